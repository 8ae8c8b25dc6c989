#pragma once
// Named shader values: floats and four-component vectors (colours are stored as
// vectors, r g b a). A material holds a set of them; a renderer's property block
// holds per-renderer overrides over its materials, as the cars' grey-out and
// highlight use ("_GrayscaleIntensity", "_Albedo").

#include <map>
#include <optional>
#include <string_view>

#include "platform/core/math.h"

namespace velmora {

namespace Shader {
// The id of a property name; the same as NameHash(name).
int PropertyToID(std::string_view name);
}  // namespace Shader

class MaterialProperties {
  public:
    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    // 0 when not set, as an unset shader value reads.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    bool HasFloat(int id) const { return floats_.count(id) > 0; }
    bool HasFloat(std::string_view name) const { return HasFloat(Shader::PropertyToID(name)); }

    void SetVector(int id, const Vec4& value) { vectors_[id] = value; }
    void SetVector(std::string_view name, const Vec4& value) { SetVector(Shader::PropertyToID(name), value); }
    Vec4 GetVector(int id) const;
    Vec4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    bool HasVector(int id) const { return vectors_.count(id) > 0; }
    bool HasVector(std::string_view name) const { return HasVector(Shader::PropertyToID(name)); }

    void SetColor(int id, const Color& c) { SetVector(id, Vec4(c.r, c.g, c.b, c.a)); }
    void SetColor(std::string_view name, const Color& c) { SetColor(Shader::PropertyToID(name), c); }
    // Opaque black when not set.
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    bool HasColor(int id) const { return HasVector(id); }
    bool HasColor(std::string_view name) const { return HasVector(name); }

    std::optional<float> FindFloat(int id) const;
    std::optional<Vec4> FindVector(int id) const;

    bool empty() const { return floats_.empty() && vectors_.empty(); }
    void Clear();
    // Ordered by id, for a stable walk by the desktop's shader binding.
    const std::map<int, float>& floats() const { return floats_; }
    const std::map<int, Vec4>& vectors() const { return vectors_; }

  private:
    std::map<int, float> floats_;
    std::map<int, Vec4> vectors_;
};

// Per-renderer overrides: copied into and out of a renderer.
using MaterialPropertyBlock = MaterialProperties;

}  // namespace velmora
