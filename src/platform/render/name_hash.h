#pragma once
// Stable integer ids for names (shader properties, animator parameters): the
// same name gives the same id in every run, so ids may be looked up once and
// kept in statics. The name of an id seen before can be read back for logs,
// tests and the desktop's shaders.

#include <string>
#include <string_view>

namespace velmora {

int NameHash(std::string_view name);
// The name that produced `id`, or "#<id>" for an id never produced here.
std::string NameOfHash(int id);

}  // namespace velmora
