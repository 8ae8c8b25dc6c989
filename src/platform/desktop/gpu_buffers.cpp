/*
 * Keeps geometry on the GPU and draws it. MeshLibrary uploads the unit shapes when it is made and
 * a custom mesh at its first draw, both through Upload, which merges equal vertices into an
 * indexed buffer; Sweep later frees the copies whose mesh has gone. SpriteStream instead has one
 * buffer that it refills for every non-empty draw. The draw calls bind only their own vertex array
 * and buffers, so the program and its uniforms must be set beforehand, and a GL context must be
 * current throughout, destruction included.
 */
#include "platform/desktop/gpu_buffers.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/desktop/mesh_shapes.h"

namespace velmora::desktop {

namespace {

// Serves the map below as both hash and equality. Both work on raw bytes, so vertices merge only
// when they are identical bit for bit; 0 and -0 count as different, which costs a spare vertex but
// never a wrong one.
struct VertexBytes {
    size_t operator()(const GpuVertex& v) const {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&v);
        uint64_t h = 0xCBF29CE484222325ull;
        for (size_t i = 0; i < sizeof(GpuVertex); ++i)
            h = (h ^ bytes[i]) * 0x100000001B3ull;
        return static_cast<size_t>(h);
    }
    bool operator()(const GpuVertex& a, const GpuVertex& b) const {
        return std::memcmp(&a, &b, sizeof(GpuVertex)) == 0;
    }
};
// Padding bytes have no fixed value and would make equal vertices look different. The fields add
// up to 3 + 3 + 2 + 3 + 3 = 14 floats.
static_assert(sizeof(GpuVertex) == 14 * sizeof(float), "GpuVertex has no padding to compare");

}  // namespace

// Takes a plain triangle list, three vertices each. A flat face of two triangles comes in as 6
// vertices and goes up as 4, with 6 indices.
MeshLibrary::Gpu MeshLibrary::Upload(const std::vector<GpuVertex>& triangles) {
    std::vector<GpuVertex> vertices;
    std::vector<uint32_t> indices;
    indices.reserve(triangles.size());
    std::unordered_map<GpuVertex, uint32_t, VertexBytes, VertexBytes> seen;
    for (const GpuVertex& v : triangles) {
        // The index offered is the one the vertex would get if new; when an equal vertex is
        // already there, emplace leaves its entry alone and `at` leads to the earlier index.
        auto [at, added] = seen.emplace(v, static_cast<uint32_t>(vertices.size()));
        if (added)
            vertices.push_back(v);
        indices.push_back(at->second);
    }
    Gpu g;
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    // The vertex array records the index buffer bound while it is bound, and each attribute
    // records the current GL_ARRAY_BUFFER, so all of this must happen between the two
    // glBindVertexArray calls.
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    // With 65535 vertices the highest index is 65534, which fits 16 bits and halves the index
    // buffer; larger meshes take 32 bits. DrawGpu reads the choice from indexType.
    if (vertices.size() <= 0xFFFF) {
        std::vector<uint16_t> shortIndices(indices.begin(), indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shortIndices.size() * sizeof(uint16_t)),
                     shortIndices.data(), GL_STATIC_DRAW);
        g.indexType = GL_UNSIGNED_SHORT;
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        g.indexType = GL_UNSIGNED_INT;
    }
    const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    auto attribute = [stride](GLuint index, GLint size, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    };
    // The numbers must match the attribute locations that the shaders declare.
    attribute(0, 3, offsetof(GpuVertex, position));
    attribute(1, 3, offsetof(GpuVertex, normal));
    attribute(2, 2, offsetof(GpuVertex, uv));
    attribute(3, 3, offsetof(GpuVertex, color));
    attribute(4, 3, offsetof(GpuVertex, look));
    g.count = static_cast<GLsizei>(indices.size());
    // Unbound so that a later index buffer binding cannot change this vertex array.
    glBindVertexArray(0);
    return g;
}

// Resets the names to 0, which GL's delete calls ignore, so freeing twice does no harm.
void MeshLibrary::Free(Gpu& g) {
    glDeleteBuffers(1, &g.ibo);
    glDeleteBuffers(1, &g.vbo);
    glDeleteVertexArrays(1, &g.vao);
    g = Gpu{};
}

void MeshLibrary::DrawGpu(const Gpu& g) {
    glBindVertexArray(g.vao);
    glDrawElements(GL_TRIANGLES, g.count, g.indexType, nullptr);
}

MeshLibrary::MeshLibrary() {
    // The kind's value is its place in meshes_, and Draw indexes with it in the same way.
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

// A custom mesh is found by its id and uploaded once. It carries no uv, so that attribute is sent
// as zero.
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
        // Custom keeps only a weak pointer to the mesh, so this cache does not hold it alive and
        // Sweep can tell when it has gone.
        found = custom_.emplace(mesh->id(), Custom{mesh, Upload(vertices)}).first;
    }
    DrawGpu(found->second.gpu);
}

void MeshLibrary::Sweep() {
    for (auto it = custom_.begin(); it != custom_.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second.gpu);
            // erase returns the next entry, so the iterator moves on in only one of the two
            // branches.
            it = custom_.erase(it);
        } else {
            ++it;
        }
    }
}

// The layout is recorded once. Draw replaces the buffer's store but not its name, so the recorded
// attributes stay valid.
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
    // The vertex array does not restore the GL_ARRAY_BUFFER binding, and glBufferData writes to
    // whatever is bound there.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // A fresh store each time: the driver need not wait for the last draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(SpriteVertex)),
                 triangles.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

}  // namespace velmora::desktop
