/*
 * Renders every zombie look and the island map off screen into labelled PNGs, and prints triangle
 * counts and frame times to the console. The two public entry points prepare the output folders
 * and one window, then run the picture sets, each of which builds its own engine and scene. In the
 * zombie set one figure for each look is built once, and every later section only shows, moves and
 * poses those same figures, so what one section leaves behind is the next one's starting state.
 * Render settings such as the quality level are shared by all engines, which is why the entry
 * points reset them at the end.
 */
#include "ZombieGallery.h"

#include "GalleryStudio.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/models/MeshBuilder.h"
#include "platform/models/Model.h"
#include "platform/render/Allocator.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Skybox.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Window.h"
#include "scenes/ZombieTemplates.h"
#include "scenes/art/IslandMap.h"
#include "scenes/art/MutantGaits.h"
#include "scenes/art/ZombieAnimations.h"
#include "scenes/art/ZombieLook.h"
#include "scenes/art/ZombieModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

using namespace engine;

namespace
{
/// One drawing context for all the pictures; each set of pictures has its own engine.
class Studio
{
public:
    // Keeps a reference only, so the window has to outlive the studio; both picture functions get
    // theirs from a caller that holds it until they return.
    explicit Studio(Window& window) : m_Window(window) {}

    /// Draws a frame of `engine` and writes it with its label.
    void Shoot(Engine& engine, const std::string& label, const std::string& path)
    {
        ShootPicture(engine, m_Window, m_2D, label, path);
    }

private:
    Window& m_Window;
    Renderer2D m_2D;
};

/// A figure with its state machine, standing at `at` facing `yaw`.
Animator& Figure(Scene& scene, const std::string& name, glm::vec3 at, float yaw)
{
    // The root carries the place, shadow and animator, and the model hangs below it, so moving or
    // hiding the root takes the whole figure along. The scene owns the object; the returned
    // reference is good for as long as the scene keeps it.
    auto& root = scene.CreateObject(name);
    root.GetTransform().SetPosition(at);
    root.GetTransform().SetEulerAngles({0, yaw, 0});
    ZombieModel::Shared(name).Instantiate(scene, &root.GetTransform());
    root.AddComponent<BlobShadow>().radius = 0.42f * ZombieLooks::Named(name).width;
    auto& animator = root.AddComponent<Animator>();
    animator.SetController(ZombieAnimations::Controller(name));
    // No game logic listens to these figures, so the four events named here get handlers that do
    // nothing.
    for (const char* event : {"Groan", "Hurt", "Swing", "Fallen"})
        animator.AddEventHandler(event, [] {});
    return animator;
}

// Sets `animator` to one moment of `state`, with `at` as a fraction of the clip: 0.5 is halfway, 1
// its end. Layer 0 plays the state itself and layer 1 the arms over it. The arm layer has weight
// for walking, running, attacks and hits; any other state, such as a death, a stun or Roar, gets
// weight 0 and keeps the arms of its own clip.
void Pose(Animator& animator, const std::string& state, float at)
{
    const bool running = state == "Run" || state == "Charge";
    // `rfind(text, 0) == 0` is true only when the name begins with the text, so "Attack1" and
    // "Attack2" both match without being listed.
    const bool reaching =
        state == "Walk" || running || state.rfind("Attack", 0) == 0 || state.rfind("Hit", 0) == 0;
    animator.SetLayerWeight(1, reaching ? 1.0f : 0.0f);
    // The arms as the game has them: down and swinging while running, reaching otherwise.
    animator.SetBool("IsRunning", running);
    // Only ever raises the pace: a faster one set by the caller stays, a slower one becomes
    // `kRunSpeed`. Nothing here lowers it again, so a caller that walks the figure after a run has
    // to set `GaitSpeed` back itself.
    if (running)
        animator.SetFloat("GaitSpeed", std::max(animator.GetFloat("GaitSpeed"), MutantGaits::kRunSpeed));
    animator.Play(running ? "RunReach" : "Reach", 1, 0);
    animator.Play(state, 0, at);
}

/// The city's night sky and moon over the stage while it lives; the dusk comes back after.
class Night
{
public:
    // Saves the dusk in the initializer list, before the body overwrites it. The scene must
    // already hold a Skybox and a Light, as both lookups are dereferenced unchecked.
    explicit Night(Scene& scene)
        : m_Sky(*scene.FindObjectOfType<Skybox>()), m_Sun(*scene.FindObjectOfType<Light>()), m_SkyWas(m_Sky),
          m_Color(m_Sun.color), m_Intensity(m_Sun.intensity), m_Angles(m_Sun.GetTransform().EulerAngles())
    {
        m_Sky.zenith = Color::Rgb(0x080C20);
        m_Sky.horizon = Color::Rgb(0x3E3848);
        m_Sky.ground = Color::Rgb(0x18161A);
        m_Sky.sunGlow = Color::Rgb(0x9AAAD8);
        m_Sky.sunGlowStrength = 0.35f;
        m_Sky.ambientSky = Color::Rgb(0x4C5C8E);
        m_Sky.ambientGround = Color::Rgb(0x4A3A2C);
        m_Sun.GetTransform().SetEulerAngles({42, 35, 0});
        m_Sun.color = Color::Rgb(0xA8BCEC);
        m_Sun.intensity = 0.6f;
    }
    // Writes back through the references taken at the start, so the sky and the light must still
    // exist: a Night has to end before its scene does.
    ~Night()
    {
        m_Sky.zenith = m_SkyWas.zenith;
        m_Sky.horizon = m_SkyWas.horizon;
        m_Sky.ground = m_SkyWas.ground;
        m_Sky.sunGlow = m_SkyWas.sunGlow;
        m_Sky.sunGlowStrength = m_SkyWas.sunGlowStrength;
        m_Sky.ambientSky = m_SkyWas.ambientSky;
        m_Sky.ambientGround = m_SkyWas.ambientGround;
        m_Sun.color = m_Color;
        m_Sun.intensity = m_Intensity;
        m_Sun.GetTransform().SetEulerAngles(m_Angles);
    }
    // A copy would put the dusk back when it died, while the first Night was still meant to last.
    Night(const Night&) = delete;
    Night& operator=(const Night&) = delete;

private:
    // Holds just the seven sky values that the constructor changes. A further value changed for
    // the night must be added here and in the destructor too, or it would stay in the pictures
    // that follow.
    struct SkyColors
    {
        Color zenith, horizon, ground, sunGlow, ambientSky, ambientGround;
        float sunGlowStrength;
        explicit SkyColors(const Skybox& sky)
            : zenith(sky.zenith), horizon(sky.horizon), ground(sky.ground), sunGlow(sky.sunGlow),
              ambientSky(sky.ambientSky), ambientGround(sky.ambientGround),
              sunGlowStrength(sky.sunGlowStrength)
        {
        }
    };
    // The two references stand before the saved values because members are initialized in the
    // order of declaration, and the saved values are read through them.
    Skybox& m_Sky;
    Light& m_Sun;
    SkyColors m_SkyWas;
    Color m_Color;
    float m_Intensity;
    glm::vec3 m_Angles;
};

// Relies on the order of `ZombieLooks::All()`: the plain zombies at 0 to 7, then Brute, Bomber,
// Hunter, SWAT and Commando from 8 on. Line-ups, labels and the index lists further down use these
// numbers, so a look inserted in the middle would put figures under the wrong names.
void ZombiePictures(Window& window, const std::string& dir)
{
    Studio studio(window);
    Engine engine;
    SceneRenderer renderer;
    renderer.Install(engine);
    renderer.SetScreenSize(window.DrawableSize());
    RenderSettings::SetQualityLevel(3);
    Scene& scene = engine.ActiveScene();
    DuskStage(scene, {.fog = 0.05f}); // the dusk of the island, on open sand
    Camera& camera = StudioCamera(scene);

    // One figure for each look, at the same index as in `ZombieLooks::All()`. The scene owns them;
    // these are plain pointers that last as long as the engine.
    std::vector<Animator*> figures;
    std::string counts = "zombie triangles:";
    for (const auto& look : ZombieLooks::All())
        counts += " " + look.name + " " + std::to_string(ZombieModel::Shared(look.name).TriangleCount());
    std::printf("%s\n", counts.c_str());
    for (const auto& look : ZombieLooks::All())
    {
        // All start at the origin and hidden, so that a picture shows only the figures it turns
        // on.
        figures.push_back(&Figure(scene, look.name, {0, 0, 0}, 0));
        figures.back()->Owner().SetActive(false);
    }
    auto only = [&](std::size_t index)
    {
        for (std::size_t i = 0; i < figures.size(); ++i)
            figures[i]->Owner().SetActive(i == index);
    };
    const auto& looks = ZombieLooks::All();
    for (std::size_t i = 0; i < looks.size(); ++i)
    {
        only(i);
        Pose(*figures[i], "Walk", 0.3f);
        // The close views scale with the figure, so a tall and a small one fill the picture alike:
        // at 1.2 the camera stands at 1.56 and aims at 1.14. The 20 m views keep fixed heights,
        // which lets differences in size show.
        const float h = looks[i].height;
        const std::string base = dir + "/" + looks[i].name;
        PlaceCamera(camera, {0, 1.3f * h, 3}, {0, 0.95f * h, 0});
        studio.Shoot(engine, looks[i].name + " - front, 3 m", base + "_front_3m.png");
        // Sine and cosine of 35 degrees keep the camera on a circle round the figure: x is about
        // 1.72 and z about 2.46, still 3 m away.
        PlaceCamera(camera, {3 * std::sin(glm::radians(35.0f)), 1.3f * h, 3 * std::cos(glm::radians(35.0f))},
                    {0, 0.95f * h, 0});
        studio.Shoot(engine, looks[i].name + " - three-quarter, 3 m", base + "_threequarter_3m.png");
        PlaceCamera(camera, {0, 1.7f, 20}, {0, 1.2f, 0});
        studio.Shoot(engine, looks[i].name + " - front, 20 m", base + "_front_20m.png");
        PlaceCamera(camera, {20 * std::sin(glm::radians(35.0f)), 1.7f, 20 * std::cos(glm::radians(35.0f))},
                    {0, 1.2f, 0});
        studio.Shoot(engine, looks[i].name + " - three-quarter, 20 m", base + "_threequarter_20m.png");
    }

    // The brute's rage.
    for (std::size_t i = 0; i < looks.size(); ++i)
        if (looks[i].name == "Brute")
        {
            only(i);
            for (auto [state, at] : {std::pair{"Roar", 0.45f}, std::pair{"Charge", 0.3f}})
            {
                Pose(*figures[i], state, at);
                // `Pose` gives Roar no arm layer, so the weight is set after it; set earlier, it
                // would be overwritten. For Charge it is 1 already.
                figures[i]->SetLayerWeight(1, 1);
                PlaceCamera(camera, {3.2f, 1.9f, 3.6f}, {0, 1.2f, 0});
                studio.Shoot(engine, std::string("Brute - ") + state, dir + "/Brute_" + state + ".png");
            }
        }

    // Line-ups: the eight plain zombies side by side, then the mutants among plain ones at 20 m.
    for (std::size_t i = 0; i < figures.size(); ++i)
    {
        figures[i]->Owner().SetActive(i < 8);
        // Centres the first eight on the origin, from x = 3.85 for index 0 to -3.85 for index 7.
        // The phase grows by a tenth from one to the next, so that they do not walk in step.
        // Hidden figures are posed as well, and the mutants keep that pose in the line-ups after
        // this one.
        figures[i]->GetTransform().SetPosition({(3.5f - static_cast<float>(i)) * 1.1f, 0, 0});
        Pose(*figures[i], "Walk", 0.1f * static_cast<float>(i));
    }
    PlaceCamera(camera, {0, 1.5f, 7.5f}, {0, 0.95f, 0});
    studio.Shoot(engine, "The eight plain zombies", dir + "/lineup_plain.png");
    for (std::size_t i = 0; i < figures.size(); ++i)
    {
        const bool mutant = i >= 8;
        const bool shown = mutant || i == 0 || i == 3;
        figures[i]->Owner().SetActive(shown);
        // Slots run from -1 to 5 in the order of the label: plain figure 0 at -1 (x = 7.2), the
        // mutants at 0 to 4 (x = 4.8 to -4.8), plain figure 3 at 5 (x = -7.2).
        const float slot = mutant ? static_cast<float>(i - 8) : (i == 0 ? -1.0f : 5.0f);
        figures[i]->GetTransform().SetPosition({(2 - slot) * 2.4f, 0, 0}); // +x is on the left
    }
    PlaceCamera(camera, {0, 1.7f, 20}, {0, 1.1f, 0});
    studio.Shoot(engine, "At 20 m: plain, Brute, Bomber, Hunter, SWAT, Commando, plain",
                 dir + "/lineup_mutants_20m.png");
    PlaceCamera(camera, {0, 1.7f, 30}, {0, 1.1f, 0});
    studio.Shoot(engine, "At 30 m", dir + "/lineup_mutants_30m.png");
    {
        // The same line-up under the city's night sky and moon, where the mutants' markers
        // must read as well as at dusk.
        Night night(scene);
        // Only the camera moves here; the figures stand as in the dusk pictures, so the two can be
        // compared directly.
        for (float distance : {20.0f, 30.0f})
        {
            PlaceCamera(camera, {0, 1.7f, distance}, {0, 1.1f, 0});
            studio.Shoot(engine, fmt::format("At {:g} m by night", distance),
                         fmt::format("{}/lineup_mutants_{:g}m_night.png", dir, distance));
        }
    }

    // The gaits side by side, seen from the side at two moments of a stride pair and at the
    // slowest and fastest paces: a plain zombie (which has one pace), then the five mutants.
    struct Gait
    {
        const char* state;
        float speed;
    };
    // Four paces at two moments each make eight pictures; the file name holds the pace, and "a" or
    // "b" for the moment.
    for (Gait gait : {Gait{"Walk", MutantGaits::kWalkSpeed}, Gait{"Walk", MutantGaits::kFastWalkSpeed},
                      Gait{"Run", MutantGaits::kRunSpeed}, Gait{"Run", MutantGaits::kFastRunSpeed}})
        for (float at : {0.1f, 0.35f})
        {
            for (std::size_t i = 0; i < figures.size(); ++i)
            {
                const bool shown = i == 0 || i >= 8;
                figures[i]->Owner().SetActive(shown);
                // The plain zombie takes slot 0 and the mutants 1 to 5, which spreads them from x
                // = 4.25 to -4.25.
                const float slot = i == 0 ? 0.0f : static_cast<float>(i - 7);
                figures[i]->GetTransform().SetPosition({(2.5f - slot) * 1.7f, 0, 0});
                figures[i]->GetTransform().SetEulerAngles({0, -90, 0});
                // The pace goes in before `Pose`, which leaves it alone for a walk and for a run
                // keeps it unless it is below `kRunSpeed`.
                figures[i]->SetFloat("GaitSpeed", gait.speed);
                Pose(*figures[i], gait.state, at);
            }
            PlaceCamera(camera, {0, 1.3f, 8.5f}, {0, 0.9f, 0});
            studio.Shoot(
                engine,
                fmt::format("{} at {:g} m/s, {:.0f} % of a stride pair: plain, Brute, Bomber, Hunter, SWAT, "
                            "Commando",
                            gait.state, gait.speed, at * 100),
                fmt::format("{}/gaits_{}_{:g}_{}.png", dir, gait.state, gait.speed, at < 0.2f ? "a" : "b"));
        }
    // The last gait pictures left every figure at the fastest run, and `Pose` never lowers the
    // pace, so without this the strips would be drawn at that speed.
    for (std::size_t i = 0; i < figures.size(); ++i)
        figures[i]->SetFloat("GaitSpeed", MutantGaits::kWalkSpeed);
    for (std::size_t i = 0; i < figures.size(); ++i)
        figures[i]->GetTransform().SetEulerAngles({0, 0, 0});

    // Pose strips: one clip moment a figure.
    struct Moment
    {
        const char* state;
        float at;
    };
    // The place in this list, counted from 1, gives the file name and also picks the layout below,
    // where strips 1, 3 and 4 are treated as standing and 3 and 4 as cycles. Reordering or
    // inserting strips means changing those tests as well.
    const std::vector<std::pair<std::string, std::vector<Moment>>> strips = {
        {"Walk, run, attacks, hits",
         {{"Walk", 0.0f},
          {"Walk", 0.5f},
          {"Run", 0.0f},
          {"Run", 0.5f},
          {"Attack1", 0.33f},
          {"Attack1", 0.52f},
          {"Attack2", 0.6f},
          {"Hit1", 0.15f},
          {"Hit2", 0.18f}}},
        {"Stuns, dazed, deaths",
         {{"Stunned1", 1},
          {"Stunned2", 0.4f},
          {"StunnedLoop", 0.3f},
          {"Death1", 1},
          {"Death2", 1},
          {"Death3", 1},
          {"Death4", 1}}},
        {"The shamble, eighths of a stride pair",
         {{"Walk", 0.0f},
          {"Walk", 0.125f},
          {"Walk", 0.25f},
          {"Walk", 0.375f},
          {"Walk", 0.5f},
          {"Walk", 0.625f},
          {"Walk", 0.75f},
          {"Walk", 0.875f}}},
        {"The run, eighths of a stride pair",
         {{"Run", 0.0f},
          {"Run", 0.125f},
          {"Run", 0.25f},
          {"Run", 0.375f},
          {"Run", 0.5f},
          {"Run", 0.625f},
          {"Run", 0.75f},
          {"Run", 0.875f}}},
        {"Falling: Death1 to Death4 halfway",
         {{"Death1", 0.45f}, {"Death2", 0.5f}, {"Death3", 0.55f}, {"Death4", 0.4f}}},
    };
    // Eight copies of one zombie for the cycle strips, one for each eighth. They are indexed by
    // moment, so a cycle strip may not have more moments than there are twins.
    std::vector<Animator*> twins;
    twins.reserve(8);
    for (int k = 0; k < 8; ++k)
        twins.push_back(&Figure(scene, "Zombie1", {0, 0, 0}, 0));
    int number = 0;
    for (const auto& [title, moments] : strips)
    {
        ++number;
        for (auto* f : figures)
            f->Owner().SetActive(false);
        for (auto* f : twins)
            f->Owner().SetActive(false);
        // Figures that fall or lie need more room and are seen from higher up; upright ones stand
        // closer and in profile.
        const bool standing = number == 1 || number == 3 || number == 4;
        const float spacing = standing ? 1.2f : 2.2f;
        for (std::size_t k = 0; k < moments.size(); ++k)
        {
            // The cycles on one figure, so that only the phase changes along the strip.
            const bool cycle = number == 3 || number == 4;
            // Steps of five through the looks give each moment a different figure: with thirteen
            // looks, strip 1 takes 1, 6, 11, 3, 8, 0, 5, 10, 2. They must differ, since a figure
            // picked twice would appear only in its last pose and place.
            Animator& f =
                cycle ? *twins[k] : *figures[(k * 5 + static_cast<std::size_t>(number)) % figures.size()];
            f.Owner().SetActive(true);
            // +x is on the left as the camera looks: the first moment on the left.
            f.GetTransform().SetPosition(
                {(static_cast<float>(moments.size() - 1) / 2 - static_cast<float>(k)) * spacing, 0, 0});
            f.GetTransform().SetEulerAngles({0, standing ? -90.0f : 30.0f, 0}); // the right arm toward us
            Pose(f, moments[k].state, moments[k].at);
        }
        // The camera backs off with the length of the strip: nine moments at 1.2 make 10.8, so it
        // stands at 8.48.
        const float width = static_cast<float>(moments.size()) * spacing;
        PlaceCamera(camera, {0, standing ? 1.6f : 4.0f, width * 0.6f + 2}, {0, 0.5f, 0});
        std::string label = title + ":";
        for (const auto& m : moments)
            label += std::string(" ") + m.state;
        studio.Shoot(engine, label, dir + "/poses_" + std::to_string(number) + ".png");
    }

    // The joints and the falls up close, by dusk and by night: the elbows, wrists, shoulders and
    // knees in the poses that bend them most, at 3 m and 8 m, and where each death comes to rest.
    for (auto* f : twins)
        f->Owner().SetActive(false);
    // Paired by index with `kinds`: entry k is the pose of figure `kinds[k]`. The close picture
    // uses only the first three pairs, the far one all six.
    const std::vector<std::pair<std::string, float>> bent = {{"Attack1", 0.33f}, {"Attack2", 0.6f},
                                                             {"Stunned1", 1.0f}, {"Hit2", 0.2f},
                                                             {"Run", 0.3f},      {"Walk", 0.6f}};
    const std::size_t kinds[] = {0, 3, 5, 9, 10, 11}; // three plain builds, the bomber, hunter, SWAT
    const std::size_t fallers[] = {1, 6, 8, 12};      // two plain builds, the brute, the commando
    for (bool dark : {false, true})
    {
        // A pointer, so that the dusk pass can go without a Night. It is destroyed at the end of
        // its pass, which brings the dusk back.
        std::unique_ptr<Night> night = dark ? std::make_unique<Night>(scene) : nullptr;
        const std::string when = dark ? "night" : "dusk";
        for (float distance : {3.0f, 8.0f})
        {
            for (auto* f : figures)
                f->Owner().SetActive(false);
            const std::size_t shown = distance < 5 ? 3 : 6;
            for (std::size_t k = 0; k < shown; ++k)
            {
                // The remainder keeps the index in range should there be fewer looks, though a
                // different figure would then stand in.
                Animator& f = *figures[kinds[k] % figures.size()];
                f.Owner().SetActive(true);
                const float spacing = distance < 5 ? 0.95f : 1.3f;
                f.GetTransform().SetPosition(
                    {(static_cast<float>(shown - 1) / 2 - static_cast<float>(k)) * spacing, 0, 0});
                f.GetTransform().SetEulerAngles({0, -60, 0});
                Pose(f, bent[k].first, bent[k].second);
            }
            PlaceCamera(camera, {0, 1.45f, distance}, {0, 1.0f, 0});
            studio.Shoot(engine, fmt::format("Joints at {:g} m by {}", distance, when),
                         fmt::format("{}/joints_{:g}m_{}.png", dir, distance, when));
        }
        for (auto* f : figures)
            f->Owner().SetActive(false);
        for (std::size_t k = 0; k < 4; ++k)
        {
            Animator& f = *figures[fallers[k] % figures.size()];
            f.Owner().SetActive(true);
            // Spreads the four from x = 3.45 to -3.45, with every second one 0.6 nearer the
            // camera. The yaw rises from 25 to 175 degrees in steps of 50, so the bodies lie at
            // different angles.
            f.GetTransform().SetPosition({(1.5f - static_cast<float>(k)) * 2.3f, 0, (k % 2) * 0.6f});
            f.GetTransform().SetEulerAngles({0, 25.0f + 50.0f * static_cast<float>(k), 0});
            Pose(f, "Death" + std::to_string(k + 1), 1);
        }
        PlaceCamera(camera, {0, 3.2f, 6.5f}, {0, 0.2f, 0});
        studio.Shoot(engine, fmt::format("Death1 to Death4 at rest by {}", when),
                     fmt::format("{}/deaths_rest_{}.png", dir, when));
        for (std::size_t k = 0; k < 4; ++k)
        {
            // Keeps only the first faller, still in the Death1 pose from the picture before, and
            // brings it to the origin for the close view.
            Animator& f = *figures[fallers[k] % figures.size()];
            f.Owner().SetActive(k == 0);
            f.GetTransform().SetPosition({0, 0, 0});
        }
        PlaceCamera(camera, {1.6f, 1.7f, 2.4f}, {0, 0.25f, 0});
        studio.Shoot(engine, fmt::format("Death1 at rest, 3 m, by {}", when),
                     fmt::format("{}/death_close_{}.png", dir, when));
    }
}

// Builds the real map with zombies from the game's templates, takes each view at two quality
// levels, then measures frame times. The measuring comes last because it adds zombies that the
// pictures should not show.
void IslandPictures(Window& window, const std::string& dir)
{
    Studio studio(window);
    Engine engine;
    SceneRenderer renderer;
    renderer.Install(engine);
    renderer.SetScreenSize(window.DrawableSize());
    Scene& scene = engine.ActiveScene();
    const MapLayout layout = BuildIslandMap(scene);
    Camera& camera = StudioCamera(scene);

    // A crowd wading in and crossing the sand toward the clearing.
    const auto& looks = ZombieLooks::All();
    // Places on the ground, sixteen in all. The looks are dealt out in order and start again from
    // the first when they run out.
    const glm::vec3 crowd[] = {{-4, 0, 14},  {3, 0, 18},  {8, 0, 21},    {-10, 0, 20},
                               {1, 0, 27},   {-5, 0, 31}, {12, 0, 30},   {6, 0, 38},
                               {-14, 0, 34}, {18, 0, 22}, {-20, 0, 10},  {24, 0, -6},
                               {-2, 0, -14}, {30, 0, 8},  {-26, 0, -20}, {5, 0, -30}};
    int triangles = 0;
    for (std::size_t i = 0; i < std::size(crowd); ++i)
    {
        const std::string& name = looks[i % looks.size()].name;
        glm::vec3 at = crowd[i];
        auto prefab = ZombieTemplates::Template(name);
        engine.BeginBuild(); // placed before its agent joins the crowd
        GameObject& zombie = prefab.build(scene);
        zombie.GetTransform().SetPosition(at);
        // Turns each zombie toward the origin; a figure at yaw 0 faces +z. For the first, at (-4,
        // 14), atan2(4, -14) gives about 164 degrees, which points from there back to the middle.
        zombie.GetTransform().SetEulerAngles({0, glm::degrees(std::atan2(-at.x, -at.z)), 0});
        engine.EndBuild();
        // Indices 3, 7, 11 and 15 run and the others walk, each at its own phase so that the crowd
        // does not move in step.
        zombie.GetComponent<Animator>()->Play(i % 4 == 3 ? "Run" : "Walk", 0, 0.13f * static_cast<float>(i));
        triangles += ZombieModel::Shared(name).TriangleCount();
    }
    engine.Frame(1.0f / 60); // starts everything: the zombies stand on the mesh
    int sceneTriangles = 0;
    // Counts the full mesh of each renderer found, whether a camera sees it or not; the figure for
    // triangles drawn comes from the renderer's statistics later.
    for (auto* r : engine.FindObjectsOfType<MeshRenderer>())
        sceneTriangles += r->mesh->TriangleCount();
    std::printf("island: %d triangles in all (%d in %zu zombies)\n", sceneTriangles, triangles,
                std::size(crowd));

    struct View
    {
        const char* name;
        const char* label;
        glm::vec3 from, at;
    };
    // Eye height above the player start. The first view looks along +z and about 8.5 degrees down.
    const glm::vec3 eye = layout.playerStart + glm::vec3(0, 1.7f, 0);
    // The start view must stay first: the measurement below takes its camera from `views[0]`.
    const View views[] = {
        {"start", "Player start", eye, eye + glm::vec3(0, -0.15f, 1)},
        {"pier", "From the pier's end", {45, 2.1f, -0.5f}, {10, 0.5f, 2}},
        {"beach", "South beach, the surf", {4, 1.7f, -37}, {-4, 1, -10}},
        {"hut", "From a hut's doorway", {-12.2f, 1.6f, 10.2f}, {2, 1, 0}},
        {"lookout", "The lookout on the north beach", {-4, 1.7f, 8}, {-21, 3, 23}},
        {"inside", "Inside a hut", {-11.6f, 1.6f, 9.8f}, {-15, 0.7f, 12.7f}},
        {"above", "Over the island", {-46, 24, -40}, {0, 0, 0}},
        {"shops", "The shops round the clearing, from above", {0, 44, -14}, {0, 0, 1}},
    };
    for (const View& view : views)
        for (int quality : {1, 3})
        {
            RenderSettings::SetQualityLevel(quality);
            PlaceCamera(camera, view.from, view.at);
            studio.Shoot(engine,
                         std::string("sv_island - ") + view.label + " - quality " + std::to_string(quality),
                         dir + "/island_" + view.name + "_q" + std::to_string(quality) + ".png");
        }

    // The frame cost of a match: quality 2 from the player start, the crowd in view, then with
    // a wave of thirty in view.
    RenderSettings::SetQualityLevel(2);
    PlaceCamera(camera, views[0].from, views[0].at);
    // Runs five frames uncounted, so that newly built objects and first-use costs stay out of the
    // result, then times twenty. The printed figure is the median, entry 10 of the sorted times,
    // which a single slow frame hardly moves; 12.5 ms would print as 80 fps.
    auto measure = [&](const char* what)
    {
        for (int i = 0; i < 5; ++i)
        {
            engine.Frame(1.0f / 60);
            renderer.ReadPixels();
        }
        std::vector<double> ms;
        for (int i = 0; i < 20; ++i)
        {
            const auto start = std::chrono::steady_clock::now();
            engine.Frame(1.0f / 60);
            renderer.ReadPixels(); // waits for the frame to finish
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(ms.begin(), ms.end());
        // One more, timed part by part (the waits slow it: not counted above).
        renderer.SetTimed(true);
        // The triangle and draw counts printed below come from this one frame too, not from the
        // twenty timed ones.
        engine.Frame(1.0f / 60);
        renderer.SetTimed(false);
        const RenderStats& stats = renderer.Stats();
        std::printf(
            "island, quality 2, player start, %s: %.1f ms median (%.1f fps), %d triangles drawn, %d draws; "
            "shadow / opaque / blended / resolve %.1f / %.1f / %.1f / %.1f ms\n",
            what, ms[ms.size() / 2], 1000.0 / ms[ms.size() / 2], stats.triangles, stats.drawCalls,
            stats.shadowMs, stats.opaqueMs, stats.blendedMs, stats.resolveMs);
    };
    measure("the crowd");
    // Sixteen more on top of the crowd make the thirty-two in the label. They stand from x = -9 to
    // 9 in four staggered rows, z = 7 to 11.5, facing against the direction of the start view.
    for (int i = 0; i < 16; ++i)
    {
        const std::string& name = looks[static_cast<std::size_t>(i) % looks.size()].name;
        engine.BeginBuild();
        GameObject& zombie = ZombieTemplates::Template(name).build(scene);
        const glm::vec3 at{-9.0f + 1.2f * static_cast<float>(i), 0, 7.0f + 1.5f * static_cast<float>(i % 4)};
        zombie.GetTransform().SetPosition(at);
        zombie.GetTransform().SetEulerAngles({0, 180, 0});
        engine.EndBuild();
    }
    measure("thirty-two zombies");
}
} // namespace

// Both sets share one window, and the zombie pictures come first. The folders are made before any
// drawing, as the pictures are written straight into them; folders that already exist are left as
// they are.
void WriteZombieAndMapPictures(const std::string& dir)
{
    TuneAllocator();
    std::filesystem::create_directories(dir + "/zombies");
    std::filesystem::create_directories(dir + "/scenes");
    Window window(OffscreenWindow());
    // Without this, frame times could be held to the display's refresh rate and the measurement
    // would say little about the cost of drawing.
    RenderSettings::SetVSyncCount(0);
    ZombiePictures(window, dir + "/zombies");
    IslandPictures(window, dir + "/scenes");
    RenderSettings::Reset();
}

// The zombie half alone, with the same setup and the same reset at the end, for when the map
// pictures and the frame timing are not needed.
void WriteZombiePictures(const std::string& dir)
{
    TuneAllocator();
    std::filesystem::create_directories(dir + "/zombies");
    Window window(OffscreenWindow());
    RenderSettings::SetVSyncCount(0);
    ZombiePictures(window, dir + "/zombies");
    RenderSettings::Reset();
}
