#pragma once
// OpenGL through libepoxy: every entry point is fetched from the driver at
// first use, so the build does not rely on what libGL happens to export, and
// the same calls serve a GL 3.3 core and an OpenGL ES 3.0 context.

#include <epoxy/gl.h>
