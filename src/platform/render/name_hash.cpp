#include "platform/render/name_hash.h"

#include <cstdint>
#include <unordered_map>

namespace velmora {

namespace {
// Grows only; an id and its name never change, so it is shared by every runtime.
std::unordered_map<int, std::string>& Names() {
    static std::unordered_map<int, std::string> names;
    return names;
}
}  // namespace

int NameHash(std::string_view name) {
    // 32-bit FNV-1a.
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    int id = static_cast<int>(h);
    Names().try_emplace(id, name);
    return id;
}

std::string NameOfHash(int id) {
    auto it = Names().find(id);
    return it == Names().end() ? "#" + std::to_string(id) : it->second;
}

}  // namespace velmora
