#pragma once
// One GLSL source for two dialects: desktop GL 3.3 core and OpenGL ES 3.0 (a
// later phone or web port). Shader bodies use only what both share (in/out,
// layout locations, texture(), fwidth()); the dialect adds its version line
// and, for ES, the default precisions.

#include <string>
#include <string_view>

namespace velmora::desktop {

enum class GlslDialect { Core330, Es300 };
enum class ShaderStage { Vertex, Fragment };

std::string ComposeShader(GlslDialect dialect, ShaderStage stage, std::string_view body);

// Words of older GLSL, or of desktop-only GLSL, that a shared body must not use;
// the first one found, or empty.
std::string_view FindNonPortableWord(std::string_view body);

}  // namespace velmora::desktop
