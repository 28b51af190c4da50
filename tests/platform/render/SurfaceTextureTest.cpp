/*
 * Checks the generated surfaces by reading their bytes directly, four to a pixel and row after
 * row, so no frame is drawn. Both tests fetch a texture through SurfaceTexture::Get and index it
 * with a fixed side length. They differ in what they ask of it: the repeating surfaces must join
 * at their edges and stay near mid grey, while the street sheet must show contrast inside each
 * listed tile. Each test also writes a PNG into a "pictures" folder under the working directory.
 */
#include "GlFixture.h"

#include "platform/render/StreetSheet.h"
#include "platform/render/SurfaceTexture.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

using namespace engine;

// Every generated surface tiles: the step from its last column (row) back to its first is no
// bigger than steps inside it, and it sits around mid grey so a material keeps its colour.
TEST(SurfaceTexture, TilesSeamlesslyAroundMidGrey)
{
    const int n = SurfaceTexture::kSize;
    std::vector<std::uint8_t> strip;
    std::vector<Surface> all;
    // Street is left out because it is a sheet of separate pictures with its own size constant,
    // while the loops below index with kSize.
    for (int i = 1; i < static_cast<int>(Surface::Count); ++i)
        if (static_cast<Surface>(i) != Surface::Street)
            all.push_back(static_cast<Surface>(i));
    strip.resize(static_cast<std::size_t>(n) * n * all.size() * 4);
    for (std::size_t k = 0; k < all.size(); ++k)
    {
        const SurfaceTexture* t = SurfaceTexture::Get(all[k]);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(SurfaceTexture::Parse(SurfaceTexture::Name(all[k])), all[k]);
        const auto& p = t->Pixels();
        // Only the first channel is read, and it stands for the brightness of the pixel.
        auto at = [&](int x, int y)
        { return static_cast<int>(p[(static_cast<std::size_t>(y) * n + static_cast<std::size_t>(x)) * 4]); };
        // Both totals gather 2n steps, one per row and one per column, so they can be compared
        // directly.
        double wrap = 0, inside = 0, sum = 0;
        for (int y = 0; y < n; ++y)
        {
            wrap += std::abs(at(n - 1, y) - at(0, y)) + std::abs(at(y, n - 1) - at(y, 0));
            inside += std::abs(at(n / 2, y) - at(n / 2 + 1, y)) + std::abs(at(y, n / 2) - at(y, n / 2 + 1));
            for (int x = 0; x < n; ++x)
                sum += at(x, y);
        }
        // The n * 2 allows one level per step, so an almost smooth surface, whose inside total is
        // near zero, does not fail on rounding. With an average inside step of 4 the limit is 8n *
        // 2.5 + 2n = 22n, an average of 11 at the edges.
        EXPECT_LT(wrap, inside * 2.5 + n * 2) << SurfaceTexture::Name(all[k]) << " seams at its edges";
        double mean = sum / (n * n);
        EXPECT_GT(mean, 80) << SurfaceTexture::Name(all[k]);
        EXPECT_LT(mean, 160) << SurfaceTexture::Name(all[k]);
        // Places surface k as the k-th square of one wide picture: a strip row holds n *
        // all.size() pixels, so row y starts that many pixels times y in, plus k * n.
        for (int y = 0; y < n; ++y)
            std::copy_n(&p[static_cast<std::size_t>(y) * n * 4], n * 4,
                        &strip[(static_cast<std::size_t>(y) * n * all.size() + k * n) * 4]);
    }
    EXPECT_EQ(SurfaceTexture::Get(Surface::None), nullptr);
    EXPECT_FALSE(SurfaceTexture::Parse("marble"));
    auto dir = std::filesystem::current_path() / "pictures";
    std::filesystem::create_directories(dir);
    stbi_write_png((dir / "surfaces.png").string().c_str(), static_cast<int>(n * all.size()), n, 4,
                   strip.data(), static_cast<int>(n * all.size() * 4));
}

// The street sheet is a picture in each of its tiles, not a flat pane: every tile spans a wide
// range of brightness. The sheet is written beside the tests to look at.
TEST(SurfaceTexture, StreetSheetHoldsAPictureInEachTile)
{
    const SurfaceTexture* t = SurfaceTexture::Get(Surface::Street);
    ASSERT_NE(t, nullptr);
    const int n = street::kSheetSize;
    ASSERT_EQ(t->Size(), n);
    ASSERT_EQ(t->Pixels().size(), static_cast<std::size_t>(n) * n * 4);
    for (const SheetTile& tile :
         {street::kGrocer, street::kBoutique, street::kBar, street::kLooted, street::kPoster, street::kKiosk,
          street::kLightBar, street::kBusWindow, street::kBusCrazed, street::kRoom})
    {
        // Starting at the opposite ends lets the first pixel set both; a tile covering no pixels
        // would give -255 and fail.
        int lo = 255, hi = 0;
        // Tile bounds are fractions of the sheet and the end is exclusive: 0.25 to 0.5 of a 1024
        // pixel side would be pixels 256 to 511.
        for (int y = static_cast<int>(tile.v0 * n); y < static_cast<int>(tile.v1 * n); ++y)
            for (int x = static_cast<int>(tile.u0 * n); x < static_cast<int>(tile.u1 * n); ++x)
            {
                const auto* p =
                    &t->Pixels()[(static_cast<std::size_t>(y) * n + static_cast<std::size_t>(x)) * 4];
                // The weights add up to 10, so the result stays within 0 to 255; pure red gives
                // 765 / 10 = 76.
                const int luma = (p[0] * 3 + p[1] * 6 + p[2]) / 10;
                lo = std::min(lo, luma);
                hi = std::max(hi, luma);
            }
        EXPECT_GT(hi - lo, 24) << "tile at " << tile.u0 << ", " << tile.v0 << " is flat";
    }
    auto dir = std::filesystem::current_path() / "pictures";
    std::filesystem::create_directories(dir);
    stbi_write_png((dir / "street_sheet.png").string().c_str(), n, n, 4, t->Pixels().data(), n * 4);
}
