#include "GlFixture.h"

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
    for (int i = 1; i < static_cast<int>(Surface::Count); ++i)
        all.push_back(static_cast<Surface>(i));
    strip.resize(static_cast<std::size_t>(n) * n * all.size() * 4);
    for (std::size_t k = 0; k < all.size(); ++k)
    {
        const SurfaceTexture* t = SurfaceTexture::Get(all[k]);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(SurfaceTexture::Parse(SurfaceTexture::Name(all[k])), all[k]);
        const auto& p = t->Pixels();
        auto at = [&](int x, int y)
        { return static_cast<int>(p[(static_cast<std::size_t>(y) * n + static_cast<std::size_t>(x)) * 4]); };
        double wrap = 0, inside = 0, sum = 0;
        for (int y = 0; y < n; ++y)
        {
            wrap += std::abs(at(n - 1, y) - at(0, y)) + std::abs(at(y, n - 1) - at(y, 0));
            inside += std::abs(at(n / 2, y) - at(n / 2 + 1, y)) + std::abs(at(y, n / 2) - at(y, n / 2 + 1));
            for (int x = 0; x < n; ++x)
                sum += at(x, y);
        }
        EXPECT_LT(wrap, inside * 2.5 + n * 2) << SurfaceTexture::Name(all[k]) << " seams at its edges";
        double mean = sum / (n * n);
        EXPECT_GT(mean, 80) << SurfaceTexture::Name(all[k]);
        EXPECT_LT(mean, 160) << SurfaceTexture::Name(all[k]);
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
