/*
 * Builds complete shader source from a shared body for one GLSL dialect, and scans a body for a
 * fixed list of words. Composing does not run the scan, so a caller has to ask for it.
 */
#include "platform/desktop/shader_source.h"

#include <array>
#include <cctype>

namespace velmora::desktop {

std::string ComposeShader(GlslDialect dialect, ShaderStage stage, std::string_view body) {
    std::string out;
    if (dialect == GlslDialect::Core330) {
        out = "#version 330 core\n";
    } else {
        out = "#version 300 es\n";
        // Vertex shaders have highp by default; fragment shaders have no float default at all.
        out +=
            stage == ShaderStage::Fragment
                ? "precision highp float;\nprecision mediump sampler2D;\nprecision highp sampler2DShadow;\n"
                : "precision highp float;\n";
    }
    // The body goes last, as GLSL lets only blanks and comments stand before #version.
    out += body;
    return out;
}

std::string_view FindNonPortableWord(std::string_view body) {
    static constexpr std::array<std::string_view, 10> kWords = {
        "attribute", "varying",       "texture2D", "gl_FragColor", "gl_FragData",
        "#version",  "noperspective", "double",    "dvec",         "textureRect"};
    auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    // List order decides, not place in the text: a body with "varying" ahead of "attribute"
    // reports "attribute".
    for (std::string_view word : kWords) {
        for (size_t at = body.find(word); at != std::string_view::npos; at = body.find(word, at + 1)) {
            bool startsWord = at == 0 || !isWordChar(body[at - 1]) || word[0] == '#';
            size_t end = at + word.size();
            // "dvec" is a prefix, so dvec3 counts although a digit follows it.
            bool endsWord = end >= body.size() || !isWordChar(body[end]) || word == "dvec";
            if (startsWord && endsWord)
                return word;
        }
    }
    return {};
}

}  // namespace velmora::desktop
