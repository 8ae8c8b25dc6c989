#include "platform/desktop/gpu_buffers.h"

#include <cstddef>

#include "platform/desktop/mesh_shapes.h"

namespace velmora::desktop {

MeshLibrary::MeshLibrary() {
    for (size_t k = 0; k < kKinds; ++k) {
        std::vector<MeshVertex> vertices = BuildShape(static_cast<MeshKind>(k));
        Gpu& g = meshes_[k];
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                     vertices.data(), GL_STATIC_DRAW);
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        g.count = static_cast<GLsizei>(vertices.size());
    }
    glBindVertexArray(0);
}

MeshLibrary::~MeshLibrary() {
    for (Gpu& g : meshes_) {
        glDeleteBuffers(1, &g.vbo);
        glDeleteVertexArrays(1, &g.vao);
    }
}

void MeshLibrary::Draw(MeshKind kind) const {
    const Gpu& g = meshes_[static_cast<size_t>(kind)];
    glBindVertexArray(g.vao);
    glDrawArrays(GL_TRIANGLES, 0, g.count);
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
