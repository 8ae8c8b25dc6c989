/*
 * Keeps floats and vectors in two maps keyed by property id. The Get functions add a default to
 * what the Find functions return, so a caller that must tell an unset value from a stored zero
 * needs Find or Has.
 */
#include "platform/render/material_properties.h"

#include "platform/render/name_hash.h"

namespace velmora {

int Shader::PropertyToID(std::string_view name) {
    return NameHash(name);
}

float MaterialProperties::GetFloat(int id) const {
    return FindFloat(id).value_or(0.0f);
}

Vec4 MaterialProperties::GetVector(int id) const {
    return FindVector(id).value_or(Vec4(0, 0, 0, 0));
}

Color MaterialProperties::GetColor(int id) const {
    // Reads the same map as GetVector, but an unset id gives a fourth component of 1 here and 0
    // there.
    Vec4 v = FindVector(id).value_or(Vec4(0, 0, 0, 1));
    return Color{v.x, v.y, v.z, v.w};
}

std::optional<float> MaterialProperties::FindFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? std::nullopt : std::optional<float>(it->second);
}

std::optional<Vec4> MaterialProperties::FindVector(int id) const {
    auto it = vectors_.find(id);
    return it == vectors_.end() ? std::nullopt : std::optional<Vec4>(it->second);
}

void MaterialProperties::Clear() {
    floats_.clear();
    vectors_.clear();
}

}  // namespace velmora
