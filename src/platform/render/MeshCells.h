#pragma once

#include "platform/render/Bounds.h"

#include <cstdint>
#include <vector>

namespace engine
{

class Mesh;

/// A run of a mesh's triangles that lie in one cell of a grid over its ground plane (X and Z),
/// and the box round them.
struct MeshCell
{
    Bounds bounds;
    /// Offsets into the reordered indices, in indices (three per triangle).
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// Splits a large mesh (a whole map's buildings are one) into cells of `cellSize` metres, so
/// that the renderer can leave out what is behind the camera or beyond the draw distance and
/// draw the rest nearest first. Each triangle goes to the cell of its centre; `indices` gets
/// the mesh's indices reordered cell by cell. A mesh smaller than `minTriangles` or than two
/// cells across is left whole: the result is empty and `indices` untouched.
std::vector<MeshCell> SortIntoCells(const Mesh& mesh, float cellSize, int minTriangles,
                                    std::vector<std::uint32_t>& indices);

} // namespace engine
