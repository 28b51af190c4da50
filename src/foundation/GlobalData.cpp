/*
 * Defines the statics with the same values that Reset restores, and registers Reset with the
 * engine's static reset.
 */
#include "foundation/GlobalData.h"

#include "platform/core/StaticReset.h"

TessarokGame::Difficulty GlobalData::Difficulty = TessarokGame::Difficulty::Standard;
TessarokGame::Mode GlobalData::Mode = TessarokGame::Mode::Survival;
TessarokGame::Map GlobalData::Map = TessarokGame::Map::Island;
std::optional<std::string> GlobalData::TestingWeaponName;
std::shared_ptr<TessarokGame::GameResultData> GlobalData::GameResultData;

void GlobalData::Reset()
{
    Difficulty = TessarokGame::Difficulty::Standard;
    Mode = TessarokGame::Mode::Survival;
    Map = TessarokGame::Map::Island;
    TestingWeaponName.reset();
    // Releases only this share; the result lives on while another pointer holds it.
    GameResultData.reset();
}

namespace
{
// The variable exists so that the registration runs during static initialisation.
const bool g_Registered = engine::StaticReset::Register(&GlobalData::Reset);
}
