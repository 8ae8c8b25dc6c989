// Shaders are written once for desktop GL 3.3 and OpenGL ES 3.0.

#include <gtest/gtest.h>

#include "platform/desktop/shader_source.h"
#include "platform/desktop/shaders.h"

namespace velmora::desktop {
namespace {

TEST(ShaderSource, EachDialectGetsItsVersionLineFirst) {
    // Both calls pass the same stage and body, so a difference between the two results comes from
    // the dialect alone.
    std::string core = ComposeShader(GlslDialect::Core330, ShaderStage::Fragment, "void main() {}\n");
    std::string es = ComposeShader(GlslDialect::Es300, ShaderStage::Fragment, "void main() {}\n");
    // A position of 0 puts the version line at the very start. GLSL allows nothing but comments
    // and white space ahead of #version.
    EXPECT_EQ(0u, core.find("#version 330 core\n"));
    EXPECT_EQ(0u, es.find("#version 300 es\n"));
    // ES fragment shaders have no default float precision of their own.
    EXPECT_NE(std::string::npos, es.find("precision highp float;"));
    EXPECT_NE(std::string::npos, es.find("void main() {}"));
}

TEST(ShaderSource, OldAndDesktopOnlyWordsAreFound) {
    EXPECT_EQ("gl_FragColor", FindNonPortableWord("void main() { gl_FragColor = vec4(1); }"));
    EXPECT_EQ("attribute", FindNonPortableWord("attribute vec3 p;"));
    EXPECT_EQ("dvec", FindNonPortableWord("dvec3 p;"));
    // An empty answer means nothing was found. These names merely contain "attribute", "varying"
    // and "double", so a plain substring search would report them, while dvec3 above still has to
    // match by its stem.
    EXPECT_EQ("", FindNonPortableWord("in vec3 attributes_; out vec4 myvarying; float doubled;"));
}

TEST(ShaderSource, TheGameShadersArePortable) {
    for (std::string_view body : {shaders::kSceneVertex, shaders::kSceneFragment, shaders::kShadowVertex,
                                  shaders::kShadowFragment, shaders::kSpriteVertex, shaders::kSpriteFragment})
        EXPECT_EQ("", FindNonPortableWord(body));
}

}  // namespace
}  // namespace velmora::desktop
