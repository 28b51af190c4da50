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

    /// Empties the arrays once the mesh is on the GPU, for a mesh that nothing reads again and
    /// that one drawing context draws for all its life: a map's scenery, built, baked and then
    /// only drawn with its scene. Its bounds and counts stay. A mesh let go so is not drawn
    /// again in a later context (there is nothing left to upload), and is an error there.
    bool releaseAfterUpload = false;

    /// Call after changing the arrays: recomputes the bounds and uploads the mesh again.
    void Changed();
    const Bounds& LocalBounds() const { return m_Bounds; }
    /// What is drawn: the indices, or as many as there were when the arrays were let go.
    std::size_t IndexCount() const { return m_Released ? m_ReleasedIndices : indices.size(); }
    int TriangleCount() const { return static_cast<int>(IndexCount() / 3); }
    int VertexCount() const { return m_Released ? m_ReleasedVertices : static_cast<int>(positions.size()); }
    int Version() const { return m_Version; }
    /// Whether the arrays were let go after upload.
    bool Released() const { return m_Released; }
    /// Used by the scene renderer once the GPU holds the mesh and `releaseAfterUpload` is set.
    void ReleaseArrays();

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
    bool m_Released = false;
    std::size_t m_ReleasedIndices = 0;
    int m_ReleasedVertices = 0;
};

} // namespace engine
