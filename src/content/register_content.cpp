#include "content/environment/environment_templates.h"
#include "content/template_catalog.h"
#include "content/traffic/traffic_templates.h"

namespace velmora::content {

// Each group of templates adds its registration here.
void RegisterContent() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterTrafficTemplates();
    RegisterEnvironmentTemplates();
}

}  // namespace velmora::content
