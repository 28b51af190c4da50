#pragma once

#include "platform/render/Renderer2D.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Window.h"

#include <filesystem>
#include <string>

// What the runs of the real game share (autoplay, bench): a data folder of their own, the
// choice of match the menu would have made, and an off-screen window with both drawing passes.

/// A fresh folder under the system's temporary folder, named after `prefix`; the caller removes
/// it.
std::filesystem::path MakeTempDataDir(const char* prefix = "tessarok-autoplay");

/// Sets the mode and map as the menu would for a match scene's name ("sv_island"); other names
/// change nothing.
void SelectMatch(const std::string& scene);

/// An off-screen window at 1280x720 without vertical sync, and the 3D and interface passes.
struct OffscreenDrawing
{
    engine::Window window;
    engine::SceneRenderer scene;
    engine::Renderer2D renderer;

    OffscreenDrawing();
};
