/*
 * Turns a vertex and a fragment shader body into a linked GL program and sets its uniforms by
 * name. Build composes each body for the dialect, compiles the two and links them, and answers 0
 * with a log on failure; the constructor takes the same path but checks that a program came out.
 * The setters go through Location, which remembers the driver's answers.
 */
#include "platform/desktop/gl_program.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/check.h"

namespace velmora::desktop {

namespace {

// Returns 0 on failure, with the driver's message in `log` unless that is null; the failed shader
// is already deleted, so the caller has nothing to free.
GLuint Compile(GLenum stage, const std::string& source, std::string* log) {
    GLuint shader = glCreateShader(stage);
    const char* sourceText = source.c_str();
    glShaderSource(shader, 1, &sourceText, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The reported length counts the closing null; at least one character is kept for a driver
        // that reports no message.
        std::string text(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetShaderInfoLog(shader, length, nullptr, text.data());
        if (log)
            *log = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + text;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GLuint GlProgram::Build(GlslDialect dialect, std::string_view vertexBody, std::string_view fragmentBody,
                        std::string* log) {
    GLuint vs = Compile(GL_VERTEX_SHADER, ComposeShader(dialect, ShaderStage::Vertex, vertexBody), log);
    if (!vs)
        return 0;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, ComposeShader(dialect, ShaderStage::Fragment, fragmentBody), log);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion and goes with its program, so from here on
    // the program alone needs freeing.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::string text(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(program, length, nullptr, text.data());
        if (log)
            *log = "link: " + text;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

GlProgram::GlProgram(GlslDialect dialect, std::string_view vertexBody, std::string_view fragmentBody) {
    std::string log;
    id_ = Build(dialect, vertexBody, fragmentBody, &log);
    VELMORA_CHECK(id_ != 0, "a desktop shader does not build: " + log);
}

GlProgram::~GlProgram() {
    if (id_)
        glDeleteProgram(id_);
}

// A name the program does not use gives -1, which is remembered too; GL ignores a uniform set at
// -1.
GLint GlProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end())
        return it->second;
    GLint at = glGetUniformLocation(id_, name);
    locations_.emplace(name, at);
    return at;
}

// Uniform calls act on the program in use, so Use() comes first. glm stores matrices by columns as
// GL does, hence no transpose.
void GlProgram::Set(const char* name, const glm::mat3& m) {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

void GlProgram::Set(const char* name, const Mat4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace velmora::desktop
