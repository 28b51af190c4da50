#include "platform/render/MeshCells.h"
#include "platform/models/MeshBuilder.h"
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace engine;

namespace
{
using Triangle = std::array<std::uint32_t, 3>;

std::vector<Triangle> Triangles(const std::vector<std::uint32_t>& indices)
{
    std::vector<Triangle> out;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        out.push_back({indices[i], indices[i + 1], indices[i + 2]});
    std::sort(out.begin(), out.end());
    return out;
}
} // namespace

// A street 80 m long and 20 m wide in 16 m cells: every triangle is in exactly one run, each
// run's box holds its triangles, and all of a run's centres fall in one square of the grid.
TEST(MeshCellsTest, EveryTriangleOnceInTheCellOfItsCentre)
{
    MeshBuilder b;
    for (int x = 0; x < 40; ++x)
        for (int z = 0; z < 10; ++z)
            b.Box({x * 2.0f + 1, 0.5f, z * 2.0f + 1}, {1.5f, 1, 1.5f});
    auto mesh = b.Build();
    std::vector<std::uint32_t> indices;
    auto cells = SortIntoCells(*mesh, 16, 100, indices);

    ASSERT_EQ(cells.size(), 5u * 2u); // 80 / 16 across, 20 / 16 rounded up deep
    EXPECT_EQ(Triangles(indices), Triangles(mesh->indices));
    std::uint32_t next = 0;
    for (const MeshCell& cell : cells)
    {
        EXPECT_EQ(cell.first, next) << "the runs follow each other";
        next += cell.count;
        int square = -1;
        for (std::uint32_t i = cell.first; i < cell.first + cell.count; i += 3)
        {
            glm::vec3 centre(0);
            for (std::uint32_t k = 0; k < 3; ++k)
            {
                const glm::vec3& p = mesh->positions[indices[i + k]];
                centre += p / 3.0f;
                EXPECT_TRUE(glm::all(glm::greaterThanEqual(p, cell.bounds.min)) &&
                            glm::all(glm::lessThanEqual(p, cell.bounds.max)));
            }
            const int here =
                static_cast<int>(std::floor(centre.z / 16)) * 5 + static_cast<int>(centre.x / 16);
            if (square < 0)
                square = here;
            EXPECT_EQ(here, square);
        }
    }
    EXPECT_EQ(next, mesh->indices.size());
}

// Too few triangles, or all within one cell: left whole, the indices untouched.
TEST(MeshCellsTest, SmallMeshesStayWhole)
{
    MeshBuilder wide, narrow;
    for (int x = 0; x < 40; ++x)
    {
        wide.Box({x * 2.0f, 0, 0}, {1, 1, 1});
        narrow.Box({x * 0.3f, 0, 0}, {0.2f, 1, 1});
    }
    std::vector<std::uint32_t> indices{7, 8, 9};
    EXPECT_TRUE(SortIntoCells(*wide.Build(), 16, 100000, indices).empty());
    EXPECT_TRUE(SortIntoCells(*narrow.Build(), 16, 100, indices).empty());
    EXPECT_EQ(indices, (std::vector<std::uint32_t>{7, 8, 9}));
}
