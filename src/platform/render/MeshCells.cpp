/*
 * Groups a mesh's triangles by ground cell in three passes: give each triangle a cell number, sort
 * the triangle order by it, then write out the indices while opening a new run at each change of
 * cell. The mesh's bounds must be up to date, since the grid is laid from their minimum corner.
 */
#include "platform/render/MeshCells.h"

#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine
{

std::vector<MeshCell> SortIntoCells(const Mesh& mesh, float cellSize, int minTriangles,
                                    std::vector<std::uint32_t>& indices)
{
    // Needs the mesh's arrays still in place: the triangle count outlives `ReleaseArrays`, but the
    // indices and positions read below do not.
    const Bounds& whole = mesh.LocalBounds();
    const int triangles = mesh.TriangleCount();
    if (triangles < minTriangles || whole.Empty() || cellSize <= 0)
        return {};
    const glm::vec3 size = whole.max - whole.min;
    // Rounded up, so 250 metres with 100 metre cells makes 3 across; a flat side still counts as
    // 1.
    const int across = std::max(1, static_cast<int>(std::ceil(size.x / cellSize)));
    const int deep = std::max(1, static_cast<int>(std::ceil(size.z / cellSize)));
    if (across * deep < 2)
        return {};

    auto cellOf = [&](int triangle)
    {
        const auto* t = &mesh.indices[static_cast<std::size_t>(triangle) * 3];
        const glm::vec3 c = (mesh.positions[t[0]] + mesh.positions[t[1]] + mesh.positions[t[2]]) / 3.0f;
        // A centre exactly on the far edge would fall one past the end: at 200 of 200 metres with
        // 100 metre cells, 2 is clamped to 1.
        const int x = std::clamp(static_cast<int>((c.x - whole.min.x) / cellSize), 0, across - 1);
        const int z = std::clamp(static_cast<int>((c.z - whole.min.z) / cellSize), 0, deep - 1);
        return z * across + x;
    };
    std::vector<int> cellOfTriangle(static_cast<std::size_t>(triangles));
    for (int i = 0; i < triangles; ++i)
        cellOfTriangle[static_cast<std::size_t>(i)] = cellOf(i);
    std::vector<int> order(static_cast<std::size_t>(triangles));
    std::iota(order.begin(), order.end(), 0);
    // Stable, so that triangles keep their drawing order within a cell.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) {
                         return cellOfTriangle[static_cast<std::size_t>(a)] <
                                cellOfTriangle[static_cast<std::size_t>(b)];
                     });

    std::vector<MeshCell> cells;
    // `indices` must not be the mesh's own array, which is still read below.
    indices.clear();
    indices.reserve(mesh.indices.size());
    int current = -1;
    for (int triangle : order)
    {
        const int cell = cellOfTriangle[static_cast<std::size_t>(triangle)];
        if (cell != current)
        {
            // The run starts where the output now ends and grows by three per triangle. Cells
            // without triangles get no entry.
            cells.push_back({{}, static_cast<std::uint32_t>(indices.size()), 0});
            current = cell;
        }
        MeshCell& c = cells.back();
        for (int k = 0; k < 3; ++k)
        {
            const std::uint32_t index =
                mesh.indices[static_cast<std::size_t>(triangle) * 3 + static_cast<std::size_t>(k)];
            indices.push_back(index);
            // The box comes from whole triangles, so it may reach past its cell and overlap a
            // neighbour's.
            c.bounds.Add(mesh.positions[index]);
        }
        c.count += 3;
    }
    return cells;
}

} // namespace engine
