#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class Camera;
class Engine;
class RenderTarget;

/// What the last frame drew, for tests, benchmarks and the developer overlay.
struct RenderStats
{
    int cameras = 0;
    int drawCalls = 0;
    int triangles = 0;
    int culled = 0;
    int shadowCasters = 0;
    int shadowMapSize = 0;
    int blobShadows = 0;
    int particles = 0;
    int texts = 0;
    bool fxaa = false;
    /// The size the 3D scene was drawn at, before scaling to the screen.
    glm::ivec2 sceneSize{0};
    /// Milliseconds of each part of the frame, measured only while timing is on.
    float shadowMs = 0, opaqueMs = 0, blendedMs = 0, resolveMs = 0;
};

/// Draws the 3D scene with OpenGL ES 3.0: every enabled camera in increasing depth, each with
/// its opaque meshes (front to back), the sky, then blob shadows, blended meshes, particles and
/// world text (back to front). The quality level of `RenderSettings` picks the resolution
/// scale, the lighting path, shadows, texture detail, particle budget and draw distance every
/// frame. Needs a current context for its whole life; installed into the engine's Draw phase
/// before the interface, which then draws over the finished 3D frame:
///
///     Window window(options);
///     SceneRenderer scene;                   // the 3D pass
///     Renderer2D renderer;
///     Engine engine;
///     scene.Install(engine);                 // before the UI: steps of a phase run in order
///     ui::EventSystem::Install(engine, &renderer);
///     ... engine.Frame(dt); scene.SaveScreenshot(path) when asked; window.Swap();
class SceneRenderer
{
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Draws in `engine`'s Draw phase until either goes; into `output` instead of the window
    /// when given.
    void Install(Engine& engine, RenderTarget* output = nullptr);
    void SetOutput(RenderTarget* output) { m_Output = output; }
    RenderTarget* Output() const { return m_Output; }
    /// The window's drawable size in pixels; zero follows the input's screen size.
    void SetScreenSize(glm::ivec2 size) { m_ScreenSize = size; }
    glm::ivec2 OutputSize() const;

    /// Draws one frame of every enabled camera into the output (cameras with a target texture
    /// into their targets).
    void Render();
    /// Draws one camera into `target` at its full size, without post effects (pictures of
    /// models, the gallery).
    void RenderCamera(Camera& camera, RenderTarget& target);

    /// The output's pixels as they are now (after the interface has drawn: the whole frame),
    /// straight RGBA, top row first.
    std::vector<std::uint8_t> ReadPixels();
    /// Writes the output as a PNG; throws `Exception` when the file cannot be written.
    void SaveScreenshot(const std::string& path);

    const RenderStats& Stats() const { return m_Stats; }
    /// Waits for the GPU after each part of the frame to time it (benchmarks only: it stalls).
    void SetTimed(bool timed);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
    RenderTarget* m_Output = nullptr;
    glm::ivec2 m_ScreenSize{0};
    RenderStats m_Stats;
    Engine* m_Engine = nullptr;
    int m_PhaseStep = 0;
};

} // namespace engine
