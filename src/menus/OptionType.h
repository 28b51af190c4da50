#pragma once

/// The pages of the settings screens, in the order of their page selector.
enum class OptionType
{
    GameSettings = 0,
    Graphics = 1,
    VolumeControl = 2
};
