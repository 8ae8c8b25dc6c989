#include "content/template_catalog.h"

namespace velmora::content {

// Each group of templates adds its registration here.
void RegisterContent() {
    static bool done = false;
    if (done) return;
    done = true;
}

}  // namespace velmora::content
