#pragma once

#include "foundation/GameTypes.h"

#include <memory>
#include <optional>
#include <string>

namespace TessarokGame
{
class GameResultData;
}

/// The player's match selection and the last match's result, carried from one scene to the
/// next. Never saved.
class GlobalData
{
public:
    static TessarokGame::Difficulty Difficulty;
    static TessarokGame::Mode Mode;
    static TessarokGame::Map Map;
    /// The weapon to try in the shooting range; unset (null) when there is none.
    static std::optional<std::string> TestingWeaponName;
    /// The last match's outcome; null until a match ends.
    static std::shared_ptr<TessarokGame::GameResultData> GameResultData;

    static void Reset();
};
