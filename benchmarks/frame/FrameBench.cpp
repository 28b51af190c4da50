// Frame cost of the scene renderer per quality level on this machine, at 1280x720 into an
// off-screen window: a street of ~150k triangles with 50 shamblers in view, the held revolver,
// smoke, sparks, a few lamps and a sign. Prints a table of median frame times.
//
//     tessarok-bench [frames per level] [picture folder or ""] [one level]
//
// For finding where the time goes: BENCH_MERGED=1 draws the crowd as one mesh (the cost of
// the draws themselves), BENCH_SKY=1 looks at the sky (the fixed cost of a frame),
// BENCH_NOFXAA=1 leaves the anti-aliasing off.

#include "SampleModels.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/models/MeshBuilder.h"
#include "platform/render/Allocator.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Skybox.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Window.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace
{
// Builds one fixed street and a player's view of it, then renders that scene at each quality
// level. Every level gets a few unmeasured frames, the measured ones, and a last one timed by
// part, which together make one table row. The scene is not rebuilt between levels, so simulated
// time runs on through the whole run. This layer number ties the two cameras together: the main
// camera leaves the layer out, the weapon camera draws nothing else, and the gun must be
// instantiated on it to be seen once.
constexpr int kWeaponLayer = 8;

void BuildStreet(Scene& scene)
{
    auto& env = scene.CreateObject("Environment");
    auto& sky = env.AddComponent<Skybox>();
    sky.zenith = Color::Rgb(0x2F4C7A);
    sky.horizon = Color::Rgb(0xE9B48A);
    auto& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetLocalEulerAngles({35, -40, 0});
    sun.AddComponent<Light>();

    auto ground = Material::Make("Ground", Color::Rgb(0x9A9288));
    ground->texture = Surface::Concrete;
    ground->mapping = TextureMapping::World;
    ground->textureScale = 0.25f;
    MeshBuilder plane;
    plane.Plane({200, 200}, 50, 50);
    scene.CreateObject("Ground").AddComponent<MeshRenderer>(plane.Build(0), ground).castShadows = false;

    // Houses down both sides of the street: walls, window frames, roofs, merged per house.
    auto walls = Material::Make("Houses", Color::White());
    // The material stays white because the colours come from SetColor on the builder, which lets
    // walls, windows, roof and barrels of a house share one mesh and one material.
    walls->texture = Surface::Grain;
    walls->mapping = TextureMapping::World;
    for (int i = 0; i < 30; ++i)
    {
        MeshBuilder house;
        float side = i % 2 == 0 ? -1.0f : 1.0f;
        house.SetColor(i % 3 == 0   ? Color::Rgb(0xC9B79C)
                       : i % 3 == 1 ? Color::Rgb(0xA8B4BF)
                                    : Color::Rgb(0xB98A76));
        house.Box({0, 3, 0}, {8, 6, 7}, 0.1f);
        house.SetColor(Color::Rgb(0x5A4036));
        for (int w = 0; w < 24; ++w)
        {
            // Four rows of six: window 13 is row 2, column 1, so y = 1.5 + 2.6 = 4.1 and z = -1.5.
            // The top row ends at 5.85, just under the wall's top at 6.
            float y = 1.5f + static_cast<float>(w / 6) * 1.3f;
            float z = -2.5f + static_cast<float>(w % 6) * 1.0f;
            // -side points from the house to the street. The wall face is 4 from the centre and
            // the frame reaches from 3.975 to 4.125, so it is sunk into the wall and still stands
            // out.
            house.Box({-side * 4.05f, y, z}, {0.15f, 0.9f, 0.7f}, 0.03f);
        }
        house.SetColor(Color::Rgb(0x6E3B2E));
        // Flattens the roof profile to 0.45 of its height. The pose holds until PopTransform;
        // without that the barrels below would be squashed and lifted too.
        house.PushTransform(MeshBuilder::Pose({0, 6.6f, 0}, {0, 0, 0}, {1, 0.45f, 1}));
        house.Lathe({{0, -1}, {5.6f, -1}, {5.6f, -0.8f}, {0, 1.6f}}, 4, 45);
        house.PopTransform();
        for (int b = 0; b < 6; ++b)
        {
            house.SetColor(Color::Rgb(0x4C5A44));
            // Barrels stand one unit apart and are 0.8 wide, leaving gaps of 0.2. Their near side
            // is at 4.2, clear of the window frames.
            house.PushTransform(MeshBuilder::Pose({-side * 4.6f, 0.5f, -2.5f + static_cast<float>(b)}));
            house.Lathe({{0, -0.5f}, {0.35f, -0.5f}, {0.4f, -0.2f}, {0.4f, 0.2f}, {0.35f, 0.5f}, {0, 0.5f}},
                        24);
            house.PopTransform();
        }
        auto& object = scene.CreateObject("House");
        // Even and odd houses of a pair face each other: house 5 stands at x = 12, z = 8 + 2 * 9 =
        // 26.
        object.GetTransform().SetLocalPosition({side * 12, 0, 8.0f + static_cast<float>(i / 2) * 9});
        object.AddComponent<MeshRenderer>(house.Build(30), walls);
    }

    // 50 shamblers in view.
    std::vector<std::unique_ptr<Model>> kinds;
    for (int k = 0; k < 3; ++k)
    {
        kinds.push_back(samples::Shambler(k));
        kinds.back()->Finish({.rays = 16, .distance = 0.3f, .ground = true});
    }
    if (std::getenv("BENCH_MERGED"))
    {
        // The same crowd as one mesh: what the draws themselves cost.
        MeshBuilder crowd;
        // A std::function, because the lambda has to call itself for the children. m is the
        // parent's matrix within the crowd; each part multiplies its own local matrix onto it and
        // hands the product down, so nested parts land where the model's hierarchy would put them.
        std::function<void(const ModelPart&, const glm::mat4&)> add =
            [&](const ModelPart& p, const glm::mat4& m)
        {
            glm::mat4 w = m * p.LocalMatrix();
            crowd.Append(p.shapes, w);
            for (auto& c : p.children)
                add(*c, w);
        };
        for (int i = 0; i < 50; ++i)
        {
            float row = static_cast<float>(i / 10), col = static_cast<float>(i % 10);
            // Same grid as the separate figures below, with odd rows shifted by 0.7 so that they
            // show between those in front: figure 13 is at x = -6.5 + 4.35 + 0.7 = -1.45, z =
            // 10.5. Here all face exactly 180 degrees and have no blob shadows.
            add(kinds[static_cast<std::size_t>(i % 3)]->Root(),
                MeshBuilder::Pose({-6.5f + col * 1.45f + (i / 10 % 2) * 0.7f, 0, 6 + row * 4.5f},
                                  {0, 180, 0}));
        }
        scene.CreateObject("Crowd").AddComponent<MeshRenderer>(crowd.Build(25),
                                                               Material::Make("Crowd", Color::White()));
    }
    // No separate figures when the merged crowd is drawn, or it would be there twice. Only the
    // variable's presence counts, so BENCH_MERGED=0 merges as well.
    for (int i = 0; i < (std::getenv("BENCH_MERGED") ? 0 : 50); ++i)
    {
        GameObject& z = kinds[static_cast<std::size_t>(i % 3)]->Instantiate(scene);
        float row = static_cast<float>(i / 10), col = static_cast<float>(i % 10);
        z.GetTransform().SetLocalPosition({-6.5f + col * 1.45f + (i / 10 % 2) * 0.7f, 0, 6 + row * 4.5f});
        // Turns each figure by -20 to 19 degrees from facing the camera, the same in every run:
        // figure 3 gets 180 + 31 - 20 = 191.
        z.GetTransform().SetLocalEulerAngles({0, 180 + static_cast<float>((i * 37) % 40) - 20, 0});
        z.AddComponent<BlobShadow>().radius = 0.45f;
    }

    for (int i = 0; i < 3; ++i)
    {
        auto& lamp = scene.CreateObject("Lamp");
        lamp.GetTransform().SetLocalPosition(
            {-7.5f + static_cast<float>(i) * 7.5f, 3.5f, 10 + static_cast<float>(i) * 8});
        auto& l = lamp.AddComponent<Light>();
        l.type = LightType::Point;
        l.color = Color::Rgb(0xFFB860);
        l.range = 9;
    }
    auto& sign = scene.CreateObject("Sign");
    sign.GetTransform().SetLocalPosition({-7.9f, 4, 14});
    sign.GetTransform().SetLocalEulerAngles({0, 90, 0});
    auto& text = sign.AddComponent<TextMesh>();
    text.text = "HARDWARE";
    text.characterSize = 0.8f;

    auto& fire = scene.CreateObject("Smoke");
    fire.GetTransform().SetLocalPosition({4, 0.2f, 20});
    fire.GetTransform().SetLocalEulerAngles({-90, 0, 0});
    auto& smoke = fire.AddComponent<ParticleSystem>();
    smoke.simulationSpace = ParticleSpace::World;
    smoke.blend = BlendMode::Transparent;
    // With lives of 3 to 4 seconds this settles at about 210 live particles, after some four
    // simulated seconds; the sparks settle near 120 in under one.
    smoke.rateOverTime = 60;
    smoke.startLifetime = {3, 4};
    smoke.startSize = {0.8f, 1.4f};
    smoke.startSpeed = {0.8f, 1.5f};
    smoke.startColorA = smoke.startColorB = Color::Rgb(0x55504C, 0.35f);
    smoke.noisy = true;
    auto& sparks = fire.AddComponent<ParticleSystem>();
    sparks.simulationSpace = ParticleSpace::World;
    sparks.rateOverTime = 200;
    sparks.startLifetime = {0.4f, 0.8f};
    sparks.startSpeed = {3, 6};
    sparks.startSize = {0.05f, 0.08f};
    sparks.gravityModifier = 0.5f;
    sparks.renderMode = ParticleRenderMode::Stretched;
    sparks.startColorA = Color::Rgb(0xFFD070);
}

Camera& BuildPlayer(Scene& scene)
{
    auto& head = scene.CreateObject("Main Camera");
    head.SetTag("MainCamera");
    head.GetTransform().SetLocalPosition({0, 1.7f, 0});
    head.GetTransform().SetLocalEulerAngles({std::getenv("BENCH_SKY") ? -80.0f : 8.0f, 0, 0});
    auto& camera = head.AddComponent<Camera>();
    camera.farClipPlane = 100;
    camera.cullingMask = ~(1u << kWeaponLayer);
    if (!std::getenv("BENCH_NOFXAA"))
        head.AddComponent<FxaaFilter>();
    auto& weaponView = scene.CreateObject("WeaponCamera", &head.GetTransform()).AddComponent<Camera>();
    // Drawn after the main camera. Clearing depth alone keeps the street's picture but forgets its
    // distances, so walls close by cannot cut into the gun.
    weaponView.depth = 1;
    weaponView.clearFlags = CameraClear::DepthOnly;
    weaponView.cullingMask = 1u << kWeaponLayer;
    weaponView.fieldOfView = 50;
    weaponView.nearClipPlane = 0.01f;
    static auto revolver = samples::Revolver();
    revolver->Finish({.rays = 16, .distance = 0.03f});
    GameObject& gun = revolver->Instantiate(scene, &head.GetTransform(), kWeaponLayer);
    gun.GetTransform().SetLocalPosition({0.14f, -0.13f, 0.32f});
    gun.GetTransform().SetLocalEulerAngles({0, -4, 0});
    return camera;
}
} // namespace

int main(int argc, char** argv)
{
    // Arguments: frames per level, a folder for pictures ("" for none), one level only.
    int frames = argc > 1 ? std::max(5, std::atoi(argv[1])) : 40;
    std::string pictures = argc > 2 ? argv[2] : "";
    // -1 runs all levels. Text that is not a number reads as 0 and so picks level 0; a number
    // above 4 matches no level and prints only the headings.
    int only = argc > 3 ? std::atoi(argv[3]) : -1;
    TuneAllocator();
    WindowOptions options;
    options.videoDriver = "offscreen";
    options.vsync = false;
    options.width = 1280;
    options.height = 720;
    Window window(options);
    // Waiting for the display would round frame times up to its refresh interval and hide the
    // differences between levels.
    RenderSettings::SetVSyncCount(0);
    {
        // The inner scope ends before the window does: the engine is destroyed first, then the
        // renderer, both while the window still exists. Keep this order of declarations.
        SceneRenderer renderer;
        Engine engine;
        renderer.Install(engine);
        renderer.SetScreenSize(window.DrawableSize());
        BuildStreet(engine.ActiveScene());
        BuildPlayer(engine.ActiveScene());

        int sceneTriangles = 0;
        // Counts a mesh once for every renderer that uses it, in view or not, so this total
        // differs from the table's triangles drawn.
        for (auto* r : engine.FindObjectsOfType<MeshRenderer>())
            sceneTriangles += r->mesh->TriangleCount();
        std::printf("scene: %d triangles in %zu meshes\n", sceneTriangles,
                    engine.FindObjectsOfType<MeshRenderer>().size());
        std::printf("quality | scene size | ms median | ms p90 | fps | triangles drawn | draws | shadow "
                    "casters | blobs | particles | shadow / opaque / blended / resolve ms\n");
        std::printf("---|---|---|---|---|---|---|---|---|---|---\n");
        for (int level = 0; level <= 4; ++level)
        {
            if (only >= 0 && level != only)
                continue;
            RenderSettings::SetQualityLevel(level);
            // Eight frames settle the new level, so that one-time work after the switch stays out
            // of the measured times.
            for (int i = 0; i < 8; ++i)
            {
                engine.Frame(1.0f / 60);
                glFinish();
            }
            std::vector<double> ms;
            for (int i = 0; i < frames; ++i)
            {
                auto start = std::chrono::steady_clock::now();
                engine.Frame(1.0f / 60);
                // Waits until the GPU has finished. Without it the clock would mostly measure
                // handing over the commands, and leftover work could fall into the next frame's
                // time.
                glFinish();
                ms.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count());
            }
            // One more, timed part by part (the waits slow it: not counted above).
            renderer.SetTimed(true);
            engine.Frame(1.0f / 60);
            renderer.SetTimed(false);
            // A copy, so the part times stay those of the timed frame whatever the renderer does
            // next, such as saving the picture.
            RenderStats parts = renderer.Stats();
            if (!pictures.empty())
                renderer.SaveScreenshot(pictures + "/bench-quality" + std::to_string(level) + ".png");
            std::sort(ms.begin(), ms.end());
            // With 40 frames these are the 21st and 37th fastest. With the minimum of 5 they are
            // the third and the slowest, so p90 is then simply the maximum.
            double median = ms[ms.size() / 2], p90 = ms[ms.size() * 9 / 10];
            const RenderStats& s = renderer.Stats();
            std::printf(
                "%d | %dx%d | %.1f | %.1f | %.0f | %d | %d | %d | %d | %d | %.1f / %.1f / %.1f / %.1f\n",
                level, s.sceneSize.x, s.sceneSize.y, median, p90, 1000.0 / median, s.triangles, s.drawCalls,
                s.shadowCasters, s.blobShadows, s.particles, parts.shadowMs, parts.opaqueMs, parts.blendedMs,
                parts.resolveMs);
            // Shows each row as soon as its level is done, even when the output goes to a pipe or
            // file.
            std::fflush(stdout);
        }
    }
    return 0;
}
