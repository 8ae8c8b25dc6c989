#pragma once
// GPU copies of the mesh renderer's shapes, and a stream of sprite vertices
// (UI elements, texts, particle puffs) sent afresh for every draw.

#include <array>
#include <vector>

#include "platform/core/math.h"
#include "platform/desktop/gl.h"
#include "platform/render/mesh_renderer.h"

namespace velmora::desktop {

class MeshLibrary {
  public:
    MeshLibrary();
    ~MeshLibrary();
    MeshLibrary(const MeshLibrary&) = delete;
    MeshLibrary& operator=(const MeshLibrary&) = delete;

    void Draw(MeshKind kind) const;

  private:
    struct Gpu {
        GLuint vao = 0, vbo = 0;
        GLsizei count = 0;
    };
    static constexpr size_t kKinds = static_cast<size_t>(MeshKind::Wedge) + 1;
    std::array<Gpu, kKinds> meshes_;
};

struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
};

class SpriteStream {
  public:
    SpriteStream();
    ~SpriteStream();
    SpriteStream(const SpriteStream&) = delete;
    SpriteStream& operator=(const SpriteStream&) = delete;

    // Triangles, three vertices each, with the program and uniforms already set.
    void Draw(const std::vector<SpriteVertex>& triangles);

  private:
    GLuint vao_ = 0, vbo_ = 0;
};

}  // namespace velmora::desktop
