#pragma once
// A named look that the desktop's shaders draw: a colour, a main texture offset
// and scale, and named shader properties. Renderers share materials; changing a
// shared one changes every renderer that uses it (the parking pattern's
// "_Tiling" and "_BlendCoef" are set that way).

#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/material_properties.h"

namespace velmora {

class Material {
  public:
    explicit Material(std::string name = "Default") : name(std::move(name)) {}

    std::string name;
    Color color{1, 1, 1, 1};
    Vec2 mainTextureOffset{0, 0};
    Vec2 mainTextureScale{1, 1};
    MaterialProperties properties;

    // Shorthands over `properties`.
    void SetFloat(std::string_view n, float v) { properties.SetFloat(n, v); }
    float GetFloat(std::string_view n) const { return properties.GetFloat(n); }
    void SetVector(std::string_view n, const Vec4& v) { properties.SetVector(n, v); }
    Vec4 GetVector(std::string_view n) const { return properties.GetVector(n); }
    void SetColor(std::string_view n, const Color& c) { properties.SetColor(n, c); }
    Color GetColor(std::string_view n) const { return properties.GetColor(n); }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace velmora
