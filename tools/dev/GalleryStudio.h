#pragma once

#include "platform/core/Color.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Window.h"

#include <glm/glm.hpp>

#include <string>

namespace engine
{
class Camera;
class Engine;
class Renderer2D;
class Scene;
class Window;
struct WindowOptions;
} // namespace engine

// What the picture writers share: an off-screen window, drawing a labelled frame, the camera
// and pointing it, and the island's dusk over open sand.

/// The options of a window that draws off screen as fast as it can.
engine::WindowOptions OffscreenWindow();

/// An off-screen window with an engine that draws its scene at quality 3, for the picture
/// writers: build the scene in `engine.ActiveScene()`, then `Shoot`.
struct PictureStudio
{
    PictureStudio();
    /// Draws a frame and writes it to `path` under `label`, as `ShootPicture` does.
    void Shoot(const std::string& label, const std::string& path, float seconds = 1.0f / 240);

    engine::Window window;
    engine::Renderer2D r2d;
    engine::Engine engine;
    engine::SceneRenderer renderer;
};

/// Draws a frame of `engine` (`seconds` of game time) and writes the window's picture to `path`
/// with `label` on a dark tab in its top-left corner.
void ShootPicture(engine::Engine& engine, engine::Window& window, engine::Renderer2D& r2d,
                  const std::string& label, const std::string& path, float seconds = 1.0f / 240);

/// The main camera of a picture, with its anti-aliasing and a far plane at 100 m.
engine::Camera& StudioCamera(engine::Scene& scene);

/// Puts `camera` at `position`, looking at `lookAt`, without roll.
void PlaceCamera(engine::Camera& camera, glm::vec3 position, glm::vec3 lookAt);

/// The sun and haze of a dusk stage.
struct DuskLight
{
    glm::vec3 sunAngles{22, -140, 0};
    engine::Color sunColor = engine::Color::Rgb(0xFFB478);
    float sunIntensity = 1.15f;
    /// The sky's glow around the sun.
    bool sunGlow = true;
    /// Fog density; 0 for none.
    float fog = 0.03f;
};

/// The island's dusk sky with its sun over a wide plane of sand.
void DuskStage(engine::Scene& scene, const DuskLight& light = {});
