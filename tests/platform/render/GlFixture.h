#pragma once

#include "platform/core/Errors.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

/// An off-screen window with a drawing context, a renderer and a 1280×720 target. Tests that
/// use it skip, saying why, where no context can be made.
class GlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        try
        {
            if (!Context().window)
            {
                engine::WindowOptions options;
                options.videoDriver = "offscreen";
                options.vsync = false;
                Context().window = std::make_unique<engine::Window>(options);
            }
            m_Window = Context().window.get();
            m_Renderer = std::make_unique<engine::Renderer2D>();
            m_Target = std::make_unique<engine::RenderTarget>(1280, 720);
        }
        catch (const engine::Exception& e)
        {
            GTEST_SKIP() << "No drawing context here: " << e.what();
        }
    }
    void TearDown() override
    {
        // Drawing resources go before the context that holds them. The context itself stays
        // for the process: the software driver leaves a little behind each time one closes.
        m_Target.reset();
        m_Renderer.reset();
    }

    /// Where pictures for looking at go: beside the build, never in the sources.
    static std::string PicturePath(const std::string& name)
    {
        auto dir = std::filesystem::current_path() / "pictures";
        std::filesystem::create_directories(dir);
        return (dir / name).string();
    }

    using Pixel = std::array<int, 4>;
    Pixel At(const std::vector<std::uint8_t>& pixels, int x, int y) const
    {
        auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Target->Width()) +
                  static_cast<std::size_t>(x)) *
                 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    static bool Near(Pixel p, engine::Color c, int tolerance = 3)
    {
        auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
        return std::abs(p[0] - byte(c.r)) <= tolerance && std::abs(p[1] - byte(c.g)) <= tolerance &&
               std::abs(p[2] - byte(c.b)) <= tolerance;
    }

    struct Shared
    {
        std::unique_ptr<engine::Window> window;
    };
    static Shared& Context()
    {
        static Shared* shared = new Shared; // never freed: it outlives every test
        return *shared;
    }

    engine::Window* m_Window = nullptr;
    std::unique_ptr<engine::Renderer2D> m_Renderer;
    std::unique_ptr<engine::RenderTarget> m_Target;
};

/// Prints a pixel in failure messages.
inline std::string ToString(const std::array<int, 4>& p)
{
    return "(" + std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + "," +
           std::to_string(p[3]) + ")";
}
