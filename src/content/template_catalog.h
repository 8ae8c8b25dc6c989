#pragma once
// Every object template of the game, by name. Data files (skins) name templates;
// the loader resolves the names here. Templates are registered once, at start-up,
// by RegisterContent(), and live as long as the program.

#include <string>
#include <vector>

#include "platform/core/template.h"

namespace velmora::content {

// Adds a template; a second template with the same name is a contract violation.
const Template& RegisterTemplate(Template tmpl);
// The template of that name, or nullptr.
const Template* FindTemplate(const std::string& name);
std::vector<std::string> TemplateNames();

// Registers every template of the game. Safe to call more than once.
void RegisterContent();

}  // namespace velmora::content
