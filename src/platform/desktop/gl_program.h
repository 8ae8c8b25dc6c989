#pragma once
// A linked shader program with its uniform locations looked up by name once.

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/math.h"
#include "platform/desktop/gl.h"
#include "platform/desktop/shader_source.h"

namespace velmora::desktop {

class GlProgram {
  public:
    // Compiles and links both stages in `dialect`; a fault stops with the
    // compiler's log, since the shaders are part of the program itself.
    GlProgram(GlslDialect dialect, std::string_view vertexBody, std::string_view fragmentBody);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links, or returns 0 and the compiler's log in `log`.
    static GLuint Build(GlslDialect dialect, std::string_view vertexBody, std::string_view fragmentBody,
                        std::string* log);

    void Use() const { glUseProgram(id_); }
    GLuint id() const { return id_; }
    GLint Location(const char* name);

    void Set(const char* name, int v) { glUniform1i(Location(name), v); }
    void Set(const char* name, float v) { glUniform1f(Location(name), v); }
    void Set(const char* name, const Vec2& v) { glUniform2f(Location(name), v.x, v.y); }
    void Set(const char* name, const Vec3& v) { glUniform3f(Location(name), v.x, v.y, v.z); }
    void Set(const char* name, const Vec4& v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
    void Set(const char* name, const glm::mat3& m);
    void Set(const char* name, const Mat4& m);

  private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace velmora::desktop
