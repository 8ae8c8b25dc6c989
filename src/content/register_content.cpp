#include "content/environment/environment_templates.h"
#include "content/template_catalog.h"

namespace velmora::content {

// Each group of templates adds its registration here.
void RegisterContent() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterEnvironmentTemplates();
}

}  // namespace velmora::content
