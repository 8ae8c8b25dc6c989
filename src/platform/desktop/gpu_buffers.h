#pragma once
// GPU copies of the mesh renderer's shapes and of meshes made in code, and a
// stream of sprite vertices (UI elements, texts, particle puffs) sent afresh
// for every draw. Meshes go up indexed, each distinct vertex once, so that
// the vertex stage runs once for a corner that several triangles share.

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/desktop/gl.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace velmora::desktop {

// What the scene shaders read of a vertex: attribute 0 position, 1 normal,
// 2 uv, 3 colour, 4 (paint, shine, glow).
struct GpuVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec3 color;
    Vec3 look;
};

class MeshLibrary {
  public:
    MeshLibrary();
    ~MeshLibrary();
    MeshLibrary(const MeshLibrary&) = delete;
    MeshLibrary& operator=(const MeshLibrary&) = delete;

    // The renderer's shape: its unit shape, or its own mesh (sent to the GPU
    // the first time it is drawn).
    void Draw(const MeshRenderer& renderer);
    // Frees the GPU copies of meshes that nothing holds any more.
    void Sweep();

  private:
    struct Gpu {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
        GLenum indexType = GL_UNSIGNED_SHORT;
    };
    struct Custom {
        std::weak_ptr<const Mesh> mesh;
        Gpu gpu;
    };
    static Gpu Upload(const std::vector<GpuVertex>& vertices);
    static void Free(Gpu& gpu);
    static void DrawGpu(const Gpu& gpu);

    static constexpr size_t kKinds = static_cast<size_t>(MeshKind::Wedge) + 1;
    std::array<Gpu, kKinds> meshes_;
    std::unordered_map<uint64_t, Custom> custom_;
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
