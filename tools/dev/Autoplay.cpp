#include "Autoplay.h"

#include "foundation/AsyncSceneLoader.h"
#include "foundation/DependencyController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "scenes/GameBootstrap.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace
{
std::filesystem::path MakeTempDataDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tessarok-autoplay-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary data folder");
    return pattern;
}

std::string JsonString(const std::string& text)
{
    std::string out = "\"";
    for (char c : text)
    {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}
} // namespace

int RunAutoplay(const AutoplayOptions& options)
{
    bool tempData = options.dataDir.empty();
    std::filesystem::path dataDir = tempData ? MakeTempDataDir() : std::filesystem::path(options.dataDir);
    std::string endScene;
    int errors = 0;
    double gameSeconds = 0;
    {
        GameOptions game;
        game.silent = true;
        game.dataDir = dataDir;
        game.seed = options.seed;
        GameBootstrap bootstrap(game);
        engine::Engine engine;
        // Input, layout and pointer routing run as with a window; only drawing is skipped.
        engine::ui::EventSystem::Install(engine);
        bootstrap.Start(engine);

        const float dt = 1.0f / options.fps;
        // A safety limit in frames, so that a scene that never arrives cannot hang the run.
        const long limit = static_cast<long>((options.seconds + 120) * options.fps);
        bool requested = options.scene == "Main";
        bool arrived = false;
        double arrivedAt = 0;
        for (long frame = 0; frame < limit; ++frame)
        {
            engine.Frame(dt);
            const std::string& active = engine.ActiveScene().Name();
            if (!requested && active == "Main" && DependencyController::IsLoaded("PlayerDataManager"))
            {
                AsyncSceneLoader::LoadScene(options.scene);
                requested = true;
            }
            if (requested && !arrived && active == options.scene)
            {
                arrived = true;
                arrivedAt = engine::Time::GameTime();
            }
            if (arrived)
            {
                if (active != options.scene)
                    break; // the scene was left: the run ends early
                if (engine::Time::GameTime() - arrivedAt >= options.seconds - 1e-9)
                    break;
            }
        }
        gameSeconds = arrived ? engine::Time::GameTime() - arrivedAt : 0;
        endScene = engine.ActiveScene().Name();
        bootstrap.SaveSettings();
        errors = engine::Log::ErrorCount();
    }
    if (tempData)
    {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    std::cout << fmt::format("{{\"end_scene\": {}, \"errors\": {}, \"game_seconds\": {:.2f}}}",
                             JsonString(endScene), errors, gameSeconds)
              << std::endl;
    return errors == 0 ? 0 : 1;
}
