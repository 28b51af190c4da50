/*
 * Prepares a run of the game: a new temporary data folder, the mode and map in `GlobalData` that a
 * scene's name stands for, and an off-screen window with its drawing passes.
 */
#include "GameRun.h"

#include "foundation/GameTypes.h"
#include "foundation/GlobalData.h"

#include <cstdlib>
#include <stdexcept>

std::filesystem::path MakeTempDataDir(const char* prefix)
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // `mkdtemp` replaces the six X's in place, so `pattern` then holds the real folder's name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary data folder");
    return pattern;
}

void SelectMatch(const std::string& scene)
{
    using namespace TessarokGame;
    // "sv_island" splits into "sv_" and "island". A name of three characters or fewer gives an
    // empty map, and an unknown prefix returns before the map is looked at.
    const std::string mode = scene.substr(0, 3);
    const std::string map = scene.size() > 3 ? scene.substr(3) : std::string();
    if (mode == "sv_")
        GlobalData::Mode = Mode::Survival;
    else if (mode == "df_")
        GlobalData::Mode = Mode::Defense;
    else if (mode == "of_")
        GlobalData::Mode = Mode::Offense;
    else
        return;
    if (map == "island")
        GlobalData::Map = Map::Island;
    else if (map == "urban")
        GlobalData::Map = Map::Urban;
    else if (map == "proto")
        GlobalData::Map = Map::Proto;
    else if (map == "labs")
        GlobalData::Map = Map::Labs;
}

namespace
{
engine::WindowOptions OffscreenOptions()
{
    engine::WindowOptions options;
    options.videoDriver = "offscreen";
    options.vsync = false;
    return options;
}
} // namespace

OffscreenDrawing::OffscreenDrawing() : window(OffscreenOptions()) {}
