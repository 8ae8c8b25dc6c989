#pragma once
// OpenGL 3.3 core functions, straight from the system's libGL: Mesa exports
// every core entry point, so no loader is needed.

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
