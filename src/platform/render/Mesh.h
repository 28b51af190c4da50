#pragma once

#include "platform/core/Color.h"
#include "platform/render/Bounds.h"
#include "platform/render/MeshCells.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

/// Triangles with per-vertex normals, colours, baked occlusion and texture coordinates. Lives on
/// the CPU, so meshes are built and measured with no drawing context (headless runs, tests); the
/// scene renderer makes the GPU buffers the first time it draws the mesh, and again after
/// `Changed`. A mesh that was drawn frees its buffers when it goes, while that context lives.
class Mesh
{
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    /// Empty: white.
    std::vector<Color> colors;
    /// How open each vertex is to the sky, 0 (buried) to 1 (open); empty: 1. Darkens ambient
    /// light fully and sunlight by half.
    std::vector<float> occlusion;
    /// Empty: zero.
    std::vector<glm::vec2> uvs;
    /// Three per triangle. The front of a triangle a, b, c is the side its normal
    /// cross(b - a, c - a) points to; seen from there it winds clockwise on screen.
    std::vector<std::uint32_t> indices;

    /// Call after changing the arrays: recomputes the bounds and uploads the mesh again.
    void Changed();
    const Bounds& LocalBounds() const { return m_Bounds; }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    int VertexCount() const { return static_cast<int>(positions.size()); }
    int Version() const { return m_Version; }

    /// GPU state, used by the scene renderer only.
    struct Gpu
    {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int generation = 0;
        int version = -1;
        bool wideIndices = false;
        /// The triangles' runs by ground cell, in the uploaded index order; empty: drawn whole.
        std::vector<MeshCell> cells;
    };
    Gpu& GpuState() const { return m_Gpu; }
    void ReleaseGpu() const;

private:
    Bounds m_Bounds;
    int m_Version = 0;
    mutable Gpu m_Gpu;
};

} // namespace engine
