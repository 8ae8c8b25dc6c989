/*
 * Keeps one process-wide table of templates by name, filled through RegisterTemplate and read by
 * the two lookups.
 */
#include "content/template_catalog.h"

#include <map>
#include <memory>

#include "platform/core/check.h"

namespace velmora::content {
namespace {
// Node-based: a registered template never moves, so pointers to it stay valid.
std::map<std::string, std::unique_ptr<Template>>& Catalog() {
    // Built on the first call, so registration works however early it runs.
    static std::map<std::string, std::unique_ptr<Template>> catalog;
    return catalog;
}
}  // namespace

const Template& RegisterTemplate(Template tmpl) {
    VELMORA_CHECK(!tmpl.name.empty() && tmpl.build, "a template needs a name and a build function");
    auto [it, inserted] = Catalog().emplace(tmpl.name, std::make_unique<Template>(tmpl));
    // On a repeated name emplace leaves the first template in place and reports false.
    VELMORA_CHECK(inserted, "two templates share the name " + tmpl.name);
    return *it->second;
}

const Template* FindTemplate(const std::string& name) {
    auto it = Catalog().find(name);
    return it == Catalog().end() ? nullptr : it->second.get();
}

std::vector<std::string> TemplateNames() {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted, not in order of registration.
    for (auto& [name, t] : Catalog()) names.push_back(name);
    return names;
}

}  // namespace velmora::content
