#pragma once
// An object template: a named factory that fills a fresh root object with its
// components and children. Instantiate calls it; pools grow by calling it.

#include <functional>
#include <string>

namespace velmora {

class GameObject;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
    // What the built object is for ("car", "obstacle", ...), so that data naming
    // a template can be checked to name one of the right kind; empty: unchecked.
    std::string kind;
    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace velmora
