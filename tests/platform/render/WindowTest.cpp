/*
 * Checks how a window behaves without a display and how it reports its size to the input system.
 * The first test clears the display variables and expects the constructor to throw; the second
 * keeps the fixture's offscreen window while engines come and go around it.
 */
#include "GlFixture.h"

#include "platform/core/Engine.h"

#include "platform/input/Input.h"

#include <cstdlib>
#include <optional>

using namespace engine;

namespace
{
/// Sets or clears environment variables for one scope.
class Environment
{
public:
    // Unset each name only once per object: a second save would record it as missing, and since
    // the destructor restores in saving order, that entry would win.
    void Unset(const char* name)
    {
        Save(name);
        unsetenv(name);
    }
    ~Environment()
    {
        for (auto& [name, value] : m_Saved)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
    }

private:
    void Save(const char* name)
    {
        // The value is copied before the variable is removed, and an unset variable is kept apart
        // from an empty one.
        const char* v = std::getenv(name);
        m_Saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_Saved;
};
} // namespace

TEST(Window, WithoutADisplayFailsWithOneClearLine)
{
    // Declared outside the try block, so the variables come back however the test ends.
    Environment env;
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        env.Unset(name);
    try
    {
        Window window;
        FAIL() << "a window opened without a display";
    }
    catch (const Exception& e)
    {
        std::string message = e.what();
        EXPECT_NE(message.find("No display"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
    }
}

class OffscreenWindow : public GlTest
{
};

TEST_F(OffscreenWindow, ReportsItsSizeToInputAgainAfterAnEngineRestart)
{
    EXPECT_EQ(m_Window->DriverName(), "offscreen");
    EXPECT_EQ(m_Window->DrawableSize(), glm::ivec2(1280, 720));
    EXPECT_FLOAT_EQ(m_Window->PixelDensity(), 1.0f);
    // The engine is destroyed after each run but the window stays, so the second run must learn a
    // size that has not changed since the first.
    for (int run = 0; run < 2; ++run)
    {
        Engine engine;
        Input::Install(engine);
        m_Window->PollEvents();
        engine.Frame(1.0f / 60);
        EXPECT_EQ(Input::ScreenSize(), glm::vec2(1280, 720)) << "run " << run;
        // Cursor requests reach the window without harm when there is no pointer to lock.
        Input::SetCursorVisible(false);
        m_Window->PollEvents();
        EXPECT_FALSE(Input::CursorVisible());
    }
}
