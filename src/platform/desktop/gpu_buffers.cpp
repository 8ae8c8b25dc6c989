#include "platform/desktop/gpu_buffers.h"

#include <cstddef>

#include "platform/desktop/mesh_shapes.h"

namespace velmora::desktop {

MeshLibrary::Gpu MeshLibrary::Upload(const std::vector<GpuVertex>& vertices) {
    Gpu g;
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    auto attribute = [stride](GLuint index, GLint size, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, offsetof(GpuVertex, position));
    attribute(1, 3, offsetof(GpuVertex, normal));
    attribute(2, 2, offsetof(GpuVertex, uv));
    attribute(3, 3, offsetof(GpuVertex, color));
    attribute(4, 3, offsetof(GpuVertex, look));
    g.count = static_cast<GLsizei>(vertices.size());
    glBindVertexArray(0);
    return g;
}

void MeshLibrary::Free(Gpu& g) {
    glDeleteBuffers(1, &g.vbo);
    glDeleteVertexArrays(1, &g.vao);
    g = Gpu{};
}

void MeshLibrary::DrawGpu(const Gpu& g) {
    glBindVertexArray(g.vao);
    glDrawArrays(GL_TRIANGLES, 0, g.count);
}

MeshLibrary::MeshLibrary() {
    for (size_t k = 0; k < kKinds; ++k) {
        std::vector<GpuVertex> vertices;
        // A unit shape is all paint: the renderer's colour, with the usual highlight.
        for (const ShapeVertex& v : BuildShape(static_cast<MeshKind>(k)))
            vertices.push_back({v.position, v.normal, v.uv, Vec3(1), Vec3(1, 1, 0)});
        meshes_[k] = Upload(vertices);
    }
}

MeshLibrary::~MeshLibrary() {
    for (Gpu& g : meshes_)
        Free(g);
    for (auto& [id, custom] : custom_)
        Free(custom.gpu);
}

void MeshLibrary::Draw(const MeshRenderer& renderer) {
    const MeshPtr& mesh = renderer.customMesh();
    if (!mesh) {
        DrawGpu(meshes_[static_cast<size_t>(renderer.mesh())]);
        return;
    }
    auto found = custom_.find(mesh->id());
    if (found == custom_.end()) {
        std::vector<GpuVertex> vertices;
        vertices.reserve(mesh->vertices().size());
        for (const MeshVertex& v : mesh->vertices())
            vertices.push_back({v.position, v.normal, Vec2(0), v.color, Vec3(v.paint, v.shine, v.glow)});
        found = custom_.emplace(mesh->id(), Custom{mesh, Upload(vertices)}).first;
    }
    DrawGpu(found->second.gpu);
}

void MeshLibrary::Sweep() {
    for (auto it = custom_.begin(); it != custom_.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second.gpu);
            it = custom_.erase(it);
        } else {
            ++it;
        }
    }
}

SpriteStream::SpriteStream() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
    glBindVertexArray(0);
}

SpriteStream::~SpriteStream() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void SpriteStream::Draw(const std::vector<SpriteVertex>& triangles) {
    if (triangles.empty())
        return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // A fresh store each time: the driver need not wait for the last draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(SpriteVertex)),
                 triangles.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

}  // namespace velmora::desktop
