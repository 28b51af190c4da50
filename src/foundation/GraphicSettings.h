/*
 * Numbers the graphics choices; GraphicManager stores these numbers, so renumbering would change
 * the meaning of saved settings.
 */
#pragma once

namespace TessarokGame::Graphic
{

enum class GraphicQuality
{
    VeryLow = 0,
    Low = 1,
    Normal = 2,
    High = 3,
    VeryHigh = 4
};

enum class GraphicRenderingDistance
{
    Short = 0,
    Medium = 1,
    Long = 2
};

enum class GraphicAAMethod
{
    None = 0,
    FXAA = 1
};

enum class GraphicVerticalSync
{
    Off = 0,
    On = 1
};

} // namespace TessarokGame::Graphic
