#include "MapPictures.h"

#include "GalleryStudio.h"

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Window.h"
#include "scenes/ZombieTemplates.h"
#include "scenes/art/IslandMap.h"
#include "scenes/art/LabsMap.h"
#include "scenes/art/ProtoMap.h"
#include "scenes/art/UrbanMap.h"
#include "scenes/art/ZombieLook.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

using namespace engine;

namespace
{
struct MapShot
{
    const char* file;
    std::function<void(Scene&)> build;
    glm::vec3 from, at;
    /// Where a few zombies stand in the picture.
    std::vector<glm::vec3> zombies;
};

void Shoot(Window& window, const MapShot& shot, const std::string& dir)
{
    Engine engine;
    SceneRenderer renderer;
    renderer.Install(engine);
    renderer.SetScreenSize(window.DrawableSize());
    Scene& scene = engine.ActiveScene();
    shot.build(scene);
    auto& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = 50;
    camera.farClipPlane = 160;
    cameraObject.GetTransform().SetPosition(shot.from);
    cameraObject.GetTransform().LookAt(shot.at);

    const auto& looks = ZombieLooks::All();
    for (std::size_t i = 0; i < shot.zombies.size(); ++i)
    {
        glm::vec3 at = shot.zombies[i];
        engine.BeginBuild();
        GameObject& zombie = ZombieTemplates::Template(looks[i % looks.size()].name).build(scene);
        zombie.GetTransform().SetPosition(at);
        glm::vec3 to = shot.from - at;
        zombie.GetTransform().SetEulerAngles({0, glm::degrees(std::atan2(to.x, to.z)), 0});
        engine.EndBuild();
        zombie.GetComponent<Animator>()->Play(i % 3 == 2 ? "Run" : "Walk", 0, 0.21f * static_cast<float>(i));
    }
    RenderSettings::SetQualityLevel(4);
    for (int i = 0; i < 3; ++i)
        engine.Frame(1.0f / 60);
    const std::string path = dir + "/" + shot.file;
    renderer.SaveScreenshot(path);
    std::printf("  %s\n", path.c_str());
}
} // namespace

int WriteMapPictures(const std::string& dir)
{
    std::filesystem::create_directories(dir);
    WindowOptions options = OffscreenWindow();
    options.width = 960;
    options.height = 540;
    Window window(options);
    RenderSettings::SetVSyncCount(0);
    const int errors = Log::ErrorCount();
    // The island from above its south-west beach, the huts round the clearing and the pier,
    // a crowd coming up out of the surf.
    Shoot(window,
          {"MapIsland.png",
           [](Scene& scene) { BuildIslandMap(scene); },
           {-24, 5.5f, -22},
           {0, 1.5f, 2},
           {{-13, 0, -12}, {-9, 0, -15}, {-16, 0, -8}, {-6, 0, -10}, {-11, 0, -18}, {-4, 0, -5}}},
          dir);
    // Downtown from the north avenue's pavement, down past the wrecks to the clock column and
    // the lit fronts of the plaza, the dead coming up the road.
    Shoot(window,
          {"MapUrban.png",
           [](Scene& scene) { BuildUrbanMap(scene); },
           {4.5f, 2.6f, 36},
           {-1, 2.5f, 4},
           {{-1, 0, 24}, {2.5f, 0, 21}, {-3.5f, 0, 19}, {0.5f, 0, 16.5f}, {-2, 0, 28}, {3.5f, 0, 26}}},
          dir);
    // The proving ground from above the compound's east gate: the hangars, the tower over
    // the blast walls, the dead coming across the apron.
    Shoot(window,
          {"MapProto.png",
           [](Scene& scene) { BuildProtoMap(scene); },
           {12, 6.5f, -6},
           {32, 2.5f, 16},
           {{22, 0, 6}, {26, 0, 10}, {20, 0, 12}, {28, 0, 4}, {24, 0, 15}, {30, 0, 9}}},
          dir);
    // The lab's yard at dusk: the research building with its lit door, the dead coming round it.
    Shoot(window,
          {"MapLabs.png",
           [](Scene& scene) { BuildLabsMap(scene); },
           {-13, 3.2f, -4},
           {3, 2.6f, 22},
           {{-4, 0, 12}, {2, 0, 16}, {-8, 0, 18}, {5, 0, 10}, {-1, 0, 20}, {8, 0, 17}}},
          dir);
    RenderSettings::Reset();
    return Log::ErrorCount() - errors;
}
