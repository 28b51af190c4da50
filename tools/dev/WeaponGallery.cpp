/*
 * Photographs weapons, the hands that hold them and the game's effects in small throwaway scenes.
 * A Shot owns the engine, scene renderer and target of one scene; the picture functions fill it
 * with a yard or a plain sky, add a camera, run it for some fixed steps and save it with a
 * caption. HoldWeapon sets up a weapon in first person, with its clips' events answered. The entry
 * points at the end make the window and the 2D renderer once, before the first Shot, and reset the
 * render settings that each Shot changes.
 */
#include "WeaponGallery.h"

#include "GalleryStudio.h"

#include "foundation/HitSurface.h"
#include "scenes/EffectTemplates.h"
#include "scenes/art/CarriedSentryArt.h"
#include "scenes/art/CaseArt.h"
#include "scenes/art/PickupArt.h"
#include "scenes/art/ThrowableArt.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClips.h"
#include "scenes/art/WeaponView.h"

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/models/MeshBuilder.h"
#include "platform/models/Model.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Skybox.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <tuple>

using namespace engine;

namespace
{
// Length of every frame run here. Being fixed, it makes the moment a picture shows depend on the
// number of frames and not on the speed of the machine.
constexpr float kStep = 1.0f / 60.0f;

/// One picture: a fresh engine and scene, drawn into a target, labelled and written.
class Shot
{
public:
    // The 2D renderer is borrowed and shared by all shots, so it has to outlive them; the target,
    // engine and scene renderer belong to this shot.
    Shot(Renderer2D& renderer2d, glm::ivec2 size) : m_Renderer2D(renderer2d), m_Target(size.x, size.y)
    {
        m_Engine = std::make_unique<Engine>();
        m_Scene = std::make_unique<SceneRenderer>();
        m_Scene->Install(*m_Engine, &m_Target);
        // This setting is global and outlasts the shot, which is why the entry points call
        // RenderSettings::Reset at their end.
        RenderSettings::SetQualityLevel(4);
    }
    ~Shot()
    {
        // Members are destroyed in reverse order, which would take the scene renderer first. The
        // engine it is installed on goes before it here, and the target that it draws into goes
        // last.
        m_Engine.reset();
        m_Scene.reset();
    }

    Scene& Active() { return m_Engine->ActiveScene(); }

    // Adds the sky and a sun, and returns the sky so that the caller can recolour it. Call it once
    // per shot, and not together with Yard, which calls it too: a second call would add a second
    // sun.
    Skybox& Sky(glm::vec3 sunEuler = {38, 30, 0})
    {
        auto& sky = Active().CreateObject("Environment").AddComponent<Skybox>();
        auto& sun = Active().CreateObject("Sun");
        sun.GetTransform().SetLocalEulerAngles(sunEuler);
        sun.AddComponent<Light>().intensity = 1.05f;
        return sky;
    }

    // Angles are in degrees, pitch first and then yaw; a positive pitch looks down.
    Camera& MainCamera(glm::vec3 position, glm::vec3 euler, float fov)
    {
        auto& object = Active().CreateObject("Main Camera");
        object.SetTag("MainCamera");
        object.GetTransform().SetLocalPosition(position);
        object.GetTransform().SetLocalEulerAngles(euler);
        auto& camera = object.AddComponent<Camera>();
        camera.fieldOfView = fov;
        // The near plane of 2 cm leaves room for the closest pictures, such as the cases, which
        // lie less than 20 cm from the camera.
        camera.nearClipPlane = 0.02f;
        camera.farClipPlane = 120;
        return camera;
    }

    // A textured box centred on `at`, with `size` as its full edge lengths: a crate 1 m high at y
    // = 0.5 stands on the ground at 0.
    GameObject& Block(const std::string& name, glm::vec3 at, glm::vec3 size, Color color, Surface surface,
                      float scale = 1)
    {
        MeshBuilder b;
        // The tint goes into the mesh while the material below stays white, so the colour is given
        // in one place only.
        b.SetColor(color);
        b.Box({0, 0, 0}, size, 0.01f);
        auto material = Material::Make(name, Color::White());
        material->texture = surface;
        material->mapping = TextureMapping::World;
        material->textureScale = scale;
        auto& object = Active().CreateObject(name);
        object.GetTransform().SetLocalPosition(at);
        object.AddComponent<MeshRenderer>(b.Build(0), material);
        return object;
    }

    /// A yard to stand in: sand, a concrete wall with a doorway, crates and a far hut.
    void Yard()
    {
        Sky();
        // Its centre is at -0.05 and it is 0.1 thick, which puts the top at y = 0, the level the
        // other heights count from.
        Block("Ground", {0, -0.05f, 0}, {80, 0.1f, 80}, Color::Rgb(0xC9B48A), Surface::Sand, 0.6f);
        // This wall ends at x = -3 + 3 = 0 and the next begins at 5.5 - 2.5 = 3, which leaves the
        // doorway 3 m wide between them.
        Block("Wall", {-3, 1.4f, 9}, {6, 2.8f, 0.3f}, Color::Rgb(0xA7A196), Surface::Concrete, 0.5f);
        Block("Wall2", {5.5f, 1.4f, 9}, {5, 2.8f, 0.3f}, Color::Rgb(0xA7A196), Surface::Concrete, 0.5f);
        Block("Crate", {2.2f, 0.5f, 5.5f}, {1, 1, 1}, Color::Rgb(0x9A6A3A), Surface::Planks, 1.5f);
        Block("Crate2", {2.9f, 0.35f, 4.4f}, {0.7f, 0.7f, 0.7f}, Color::Rgb(0x8A5E34), Surface::Planks, 1.5f);
        Block("Hut", {-9, 1.6f, 22}, {6, 3.2f, 5}, Color::Rgb(0x8C6B4A), Surface::Planks, 0.8f);
        Block("Barrel", {-2.0f, 0.45f, 4.8f}, {0.6f, 0.9f, 0.6f}, Color::Rgb(0x4E6B45), Surface::Metal, 1);
    }

    /// Runs `seconds` of frames (which draw).
    void Run(float seconds)
    {
        // Runs whole steps, rounded up: 0.5 s is 30 frames and 0.06 s is 4. The 1e-4 keeps
        // rounding in the sum from adding a frame.
        for (float t = 0; t < seconds - 1e-4f; t += kStep)
            m_Engine->Frame(kStep);
    }

    void Save(const std::string& path, const std::string& title, const std::string& note)
    {
        // One more step is run here, so a shot that never called Run is drawn as well, and one
        // that did is saved a step later than its run ended.
        m_Engine->Frame(kStep);
        // The caption goes onto the same target on top of the finished frame, so it has to come
        // after the frame and before the screenshot.
        m_Renderer2D.Begin({}, &m_Target);
        TextSettings big;
        big.pixelSize = 34;
        big.color = Color::Rgb(0xF2F2F2);
        TextLayout heading = LayoutText(Fonts::Display(), title, big);
        TextSettings small;
        small.pixelSize = 18;
        small.color = Color::Rgb(0xD0D0D0);
        TextLayout line = LayoutText(Fonts::Body(), note, small);
        // The panel fits the wider of the two lines. It starts at x = 12 and the text at 26, so
        // the 28 leaves 14 pixels on each side.
        float w = std::max(heading.size.x, line.size.x) + 28;
        m_Renderer2D.DrawRoundedRect({{12, 12}, {w, heading.size.y + line.size.y + 22}}, 6,
                                     Color::Rgb(0x101215, 0.72f));
        m_Renderer2D.DrawText(heading, {26, 16});
        m_Renderer2D.DrawText(line, {26, 20 + heading.size.y});
        m_Renderer2D.End();
        m_Scene->SaveScreenshot(path);
        std::cout << "wrote " << path << std::endl;
    }

private:
    Renderer2D& m_Renderer2D;
    RenderTarget m_Target;
    std::unique_ptr<Engine> m_Engine;
    std::unique_ptr<SceneRenderer> m_Scene;
};

// Where a side view should look and how far away the camera should stand, in metres.
struct SideFraming
{
    glm::vec3 center;
    float distance;
};

/// Centre and camera distance that fit the weapon's side view: from the bounds of its parts.
SideFraming Framing(GameObject& gun)
{
    Bounds box;
    // What is shown, without a laser's beam, which reaches far into the room.
    for (MeshRenderer* r : gun.GetComponentsInChildren<MeshRenderer>())
        if (r->mesh && r->Owner().Name() != "LaserObject")
            box.Add(r->mesh->LocalBounds().Transformed(r->GetTransform().LocalToWorld()));
    // A model without a mesh to measure gets a fixed view of the origin, so that no distance of
    // zero comes out.
    if (box.Empty())
        return {{0, 0, 0}, 1};
    const glm::vec3 half = box.Extents();
    // A 30 degree tall view at 16:9: the length fills three quarters of the width, the height
    // at most two thirds of the height.
    const float across = std::tan(glm::radians(15.0f));
    // The larger of the two distances lets both length and height fit. A gun 0.9 m long and 0.3 m
    // high gives 0.45 / 0.357 = 1.26 and 0.15 / 0.177 = 0.85, so 1.26 m. This holds only for a
    // camera of 30 degrees, as SidePicture uses.
    return {box.Center(), std::max(half.z / (across * 16 / 9 * 0.75f), half.y / (across * 0.66f))};
}

/// The animator's states of the weapon with their clip lengths.
std::vector<std::pair<std::string, float>> StateLengths(const std::string& name)
{
    std::vector<std::pair<std::string, float>> result;
    const auto& data = WeaponController(name)->Data();
    // Only the first layer is read, and states without a clip (a negative index) are left out.
    // Callers therefore also use the result to ask whether a weapon has a state at all.
    for (const auto& state : data.layers.at(0).states)
        if (state.clip >= 0)
            result.emplace_back(state.name, data.clips[static_cast<std::size_t>(state.clip)].clip->Length());
    return result;
}

/// The blades and clubs, whose attacks have their own speed; the bow has no flash but aims.
bool IsMelee(const std::string& name)
{
    // Told by the animator's float parameters: a weapon that has an AttackSpeed counts as melee.
    const auto& floats = GetWeaponArt(name).floats;
    return std::find(floats.begin(), floats.end(), "AttackSpeed") != floats.end();
}

/// Every event of the weapon's clips answered, as the weapon's rules would.
void Listen(Animator& animator, const std::string& name)
{
    // The handlers do nothing, as the pictures need only the movement. HoldWeapon adds them before
    // any frame runs, so they are in place when the first event comes.
    for (const auto& state : WeaponStateEvents(name))
        for (const auto& event : state.events)
            animator.AddEventHandler(event, [] {});
}

// Points into the scene of the Shot that was passed to HoldWeapon, so it must not be used after
// that Shot is gone.
struct Held
{
    GameObject* root = nullptr;
    Animator* animator = nullptr;
};

// Puts the weapon's view model in front of a camera at eye height in the yard. `setup` gets the
// transform of the view's root and runs before the first frame, so what it changes holds from the
// start of the animation.
Held HoldWeapon(Shot& shot, const std::string& name, const std::function<void(Transform&)>& setup = {})
{
    shot.Yard();
    Camera& main = shot.MainCamera({0.3f, 1.62f, 0}, {2, 4, 0}, 62);
    AddWeaponCamera(main);
    Held held;
    // The view hangs under the main camera, so positions set on its root are relative to the eye
    // and not to the yard.
    held.root = &BuildWeaponView(shot.Active(), name, &main.GetTransform());
    held.animator = held.root->GetComponent<Animator>();
    Listen(*held.animator, name);
    if (setup)
        setup(held.root->GetTransform());
    return held;
}

/// The weapon from the side; with `upgraded`, with the parts its upgrades show.
void SidePicture(Renderer2D& r, const std::string& dir, const std::string& name, bool upgraded)
{
    Shot shot(r, {1280, 720});
    auto& sky = shot.Sky({30, -60, 0});
    sky.zenith = Color::Rgb(0x2A2F38);
    sky.horizon = Color::Rgb(0x59606B);
    sky.ground = Color::Rgb(0x2B2E33);
    GameObject& gun = WeaponModel(name)->Instantiate(shot.Active());
    // Parts are switched before Framing measures them, so the camera backs off for a long barrel
    // or a suppressor.
    ShowWeaponUpgrades(gun.GetTransform(), name, upgraded);
    SideFraming f = Framing(gun);
    // The camera stands on the +x side and its yaw of -90 looks back along -x, with the gun's
    // length along z running across the picture.
    shot.MainCamera(f.center + glm::vec3(f.distance, 0, 0), {0, -90, 0}, 30);
    if (upgraded)
        shot.Save(dir + "/" + name + "_side_upgrades.png", name, "with the parts of its upgrades");
    else
        shot.Save(dir + "/" + name + "_side.png", name, "side view, standard parts");
}

/// The weapon with all its upgrades' parts, at rest (held by a foregrip where it has one) and
/// aimed through the sight an upgrade mounts.
void UpgradedViewPicture(Renderer2D& r, const std::string& dir, const std::string& name)
{
    const WeaponViewPose& pose = GetWeaponViewPose(name);
    Shot shot(r, {1280, 720});
    // Upgrades are shown on the part called Weapon inside the view, not on the root, which also
    // carries the hands. The view has to contain that part.
    Held held =
        HoldWeapon(shot, name, [&](Transform& t) { ShowWeaponUpgrades(*t.FindDeep("Weapon"), name, true); });
    // Only weapons that have a clip for holding a foregrip change their hold; the others stay in
    // the state they start in.
    for (const auto& [state, seconds] : StateLengths(name))
        if (state == "IdleGrip")
            held.animator->CrossFade("IdleGrip", 0.01f);
    shot.Run(0.5f);
    shot.Save(dir + "/" + name + "_fp_upgrades.png", name, "with its upgrades, at rest");
    // Replaces the resting place with the pose plus the offsets of the mounted sight. The same
    // shot serves both pictures, so the one at rest has to be saved before this.
    held.root->GetTransform().SetLocalPosition(pose.position + pose.upgradeSightOffset);
    held.root->GetTransform().SetLocalEulerAngles(pose.euler + pose.upgradeSightAngleOffset);
    shot.Run(0.2f);
    shot.Save(dir + "/" + name + "_fp_upgrades_aimed.png", name, "with its upgrades, aimed");
}

/// The view model alone from the front right, to see the hands on the weapon.
void HandsPicture(Renderer2D& r, const std::string& dir, const std::string& name, float yaw)
{
    Shot shot(r, {1280, 720});
    auto& sky = shot.Sky({30, -30, 0});
    sky.zenith = Color::Rgb(0x2A2F38);
    sky.horizon = Color::Rgb(0x59606B);
    sky.ground = Color::Rgb(0x2B2E33);
    GameObject& view = WeaponViewModel(name)->Instantiate(shot.Active());
    ShowWeaponUpgrades(*view.GetTransform().FindDeep("Weapon"), name, false);
    // Only the weapon is measured, not the arms. The distance is then 0.8 of a side view's, held
    // between 0.6 and 1.4 m: a gun framed at 1.26 m is seen from about 1 m.
    const float d =
        std::clamp(Framing(view.GetTransform().FindDeep("Weapon")->Owner()).distance * 0.8f, 0.6f, 1.4f);
    glm::vec3 target{0, -0.08f, -0.05f};
    float a = glm::radians(yaw);
    // Circles the target at the given yaw and turns back by 180 degrees to face it. The camera is
    // 0.25 d higher at a distance of d, and atan(0.25) is the 14 degrees of pitch.
    shot.MainCamera(target + glm::vec3(d * std::sin(a), 0.25f * d, d * std::cos(a)), {14, yaw + 180, 0}, 35);
    shot.Save(dir + "/" + name + "_hands_" + std::to_string(static_cast<int>(yaw)) + ".png", name,
              "the view model with its hands");
}

// Takes the whole first-person set of one weapon. Each moment starts from a fresh Shot, so no
// animation carries over from one picture to the next.
void ViewPictures(Renderer2D& r, const std::string& dir, const std::string& name)
{
    // One from each side: a positive yaw stands at +x and a negative one at -x. The yaw is part of
    // the file name, which keeps the two apart.
    HandsPicture(r, dir, name, 60);
    HandsPicture(r, dir, name, -60);
    const WeaponViewPose& pose = GetWeaponViewPose(name);
    {
        Shot shot(r, {1280, 720});
        HoldWeapon(shot, name);
        shot.Run(0.8f);
        shot.Save(dir + "/" + name + "_fp_rest.png", name, "first person, at rest");
    }
    // Blades and clubs have no sights to look through, so they get no aimed picture.
    if (!IsMelee(name))
    {
        Shot shot(r, {1280, 720});
        HoldWeapon(shot, name,
                   [&](Transform& t)
                   {
                       // Set in the setup, so the weapon is already at the eye when the first
                       // frame runs and needs no time to get there.
                       t.SetLocalPosition(pose.position + pose.ironSightOffset);
                       t.SetLocalEulerAngles(pose.euler + pose.ironSightAngleOffset);
                   });
        shot.Run(0.8f);
        shot.Save(dir + "/" + name + "_fp_aimed.png", name, "aimed down the sights");
    }
    // Every reload state (or, on a melee weapon, every attack), at two moments each; the forms
    // that an upgrade's suffix names move the same hands and are left out.
    for (const auto& [state, length] : StateLengths(name))
    {
        // A match at position 0 means the name begins with the word, so numbered or otherwise
        // extended forms of a state are taken as well.
        const bool fits = IsMelee(name) ? state.rfind("Fire", 0) == 0 || state.rfind("AltFire", 0) == 0
                                        : state.rfind("Reload", 0) == 0;
        if (!fits || state.find("Grip") != std::string::npos || state.find("ExMag") != std::string::npos)
            continue;
        // Shares of the clip's own length, so short and long clips are caught at like points. A
        // reload of 2 s is shown at 0.7 and 1.3 s.
        for (float share : {0.35f, 0.65f})
        {
            Shot shot(r, {1280, 720});
            Held held = HoldWeapon(shot, name);
            shot.Run(0.3f);
            held.animator->CrossFade(state, 0.01f);
            shot.Run(length * share);
            const float at = length * share;
            // Hundredths of a second, which keeps a second dot out of the file name: 0.7 s becomes
            // 70.
            std::string tag = std::to_string(static_cast<int>(at * 100));
            shot.Save(dir + "/" + name + "_fp_" + state + "_" + tag + ".png", name,
                      state + " at " + std::to_string(at).substr(0, 4) + " s");
        }
    }
    {
        Shot shot(r, {1280, 720});
        Held held = HoldWeapon(shot, name);
        shot.Run(0.5f);
        held.animator->CrossFade("Fire", 0.05f);
        // A weapon with a flash is caught right after it starts, since it is soon over; one
        // without runs on for 0.2 s to get into the movement. A part of this name has to carry a
        // ParticleSystem.
        if (Transform* muzzle = held.root->GetTransform().FindDeep("MuzzleFlash"))
        {
            auto* flash = muzzle->Owner().GetComponent<ParticleSystem>();
            // Stopped and started again, so the picture shows the beginning of the flash whatever
            // it was doing before.
            flash->Stop();
            flash->Play();
            shot.Run(kStep);
        }
        else
            shot.Run(0.2f);
        shot.Save(dir + "/" + name + "_fp_fire.png", name,
                  IsMelee(name) ? "attack" : "firing, with the flash");
    }
    {
        Shot shot(r, {1280, 720});
        Held held = HoldWeapon(shot, name);
        shot.Run(0.2f);
        // Asks for the sprint on each of 40 frames, about 0.67 s, well past the 0.1 s blend.
        for (int i = 0; i < 40; ++i)
        {
            held.animator->CrossFade("RunIdle", 0.1f);
            shot.Run(kStep);
        }
        shot.Save(dir + "/" + name + "_fp_run.png", name, "sprinting");
    }
    // At rest with nothing left to fire (a slide locked back, a hand empty after its last charge),
    // and the remote pressed.
    for (const auto& [state, at, what] : {std::tuple{"IdleEmpty", 0.5f, "at rest, empty"},
                                          std::tuple{"Detonate", 0.12f, "setting the charges off"}})
        for (const auto& [own, seconds] : StateLengths(name))
            if (own == state)
            {
                // Reached only when the weapon has a clip for the state, so most of the conditions
                // on which weapon gets which picture lie in its own animator data.
                Shot shot(r, {1280, 720});
                Held held = HoldWeapon(shot, name);
                shot.Run(0.3f);
                held.animator->CrossFade(state, 0.01f);
                shot.Run(at);
                shot.Save(dir + "/" + name + "_fp_" + state + ".png", name, what);
            }
}

// Pictures that belong to no single weapon: hits, ricochets, the blood explosion and the spent
// cases, and last a weapon held close to a wall.
void EffectPictures(Renderer2D& r, const std::string& dir)
{
    {
        Shot shot(r, {1280, 720});
        shot.Yard();
        shot.Block("Target", {-0.45f, 1.2f, 2.0f}, {0.6f, 0.9f, 0.4f}, Color::Rgb(0x7D8F6A), Surface::Noise,
                   2);
        shot.Block("Plate", {0.55f, 1.2f, 2.3f}, {0.9f, 0.9f, 0.05f}, Color::Rgb(0x5E6670), Surface::Metal,
                   2);
        shot.MainCamera({0.0f, 1.35f, 0.6f}, {5, 0, 0}, 50);
        // Builds an effect and places it before any frame runs, so its first particles already
        // start from the right spot.
        auto make = [&](const Prefab& p, glm::vec3 at, glm::vec3 euler)
        {
            GameObject& o = p.build(shot.Active());
            o.GetTransform().SetLocalPosition(at);
            o.GetTransform().SetLocalEulerAngles(euler);
        };
        // The yaw of 180 turns the effects back towards the camera. Each starts just in front of
        // its block: the target's face is at z = 2.0 - 0.2 = 1.8 and the blood at 1.78.
        make(BloodTemplate(), {-0.35f, 1.3f, 1.78f}, {0, 180, 0});
        make(SparkTemplate(), {0.5f, 1.25f, 2.27f}, {0, 180, 0});
        shot.Run(0.06f);
        shot.Save(dir + "/effects_blood_and_spark.png", "Hit effects",
                  "blood burst (left), ricochet sparks and dust (right), 0.06 s in");
    }
    // The one ricochet, coloured by what it struck, on a wall of each surface.
    for (float at : {0.06f, 0.2f})
    {
        // A fresh scene for each moment, so each age is counted from the effect's first frame.
        Shot shot(r, {1280, 720});
        shot.Yard();
        struct Wall
        {
            HitSurface surface;
            Color color;
            Surface texture;
        };
        const Wall walls[] = {{HitSurface::Concrete, Color::Rgb(0x8C8A84), Surface::Concrete},
                              {HitSurface::Metal, Color::Rgb(0x5E6670), Surface::Metal},
                              {HitSurface::Wood, Color::Rgb(0x8A6A48), Surface::Planks},
                              {HitSurface::Earth, Color::Rgb(0xC8A470), Surface::Sand}};
        // Four walls 0.9 m wide at x = -1.5, -0.5, 0.5 and 1.5: centred before the camera, with
        // 0.1 m between neighbours.
        float x = -1.5f;
        for (const Wall& wall : walls)
        {
            shot.Block("Wall", {x, 1.2f, 2.6f}, {0.9f, 1.2f, 0.1f}, wall.color, wall.texture, 2);
            GameObject& o = SparkTemplate().build(shot.Active());
            o.GetTransform().SetLocalPosition({x, 1.25f, 2.54f});
            o.GetTransform().SetLocalEulerAngles({0, 180, 0});
            // The surface is chosen before the first frame, so that what flies off has its look
            // from the start. The template has to carry a HitSurfaceLook.
            o.GetComponent<HitSurfaceLook>()->Show(wall.surface, false);
            x += 1.0f;
        }
        shot.MainCamera({0.0f, 1.35f, -0.2f}, {3, 0, 0}, 60);
        shot.Run(at);
        // The first four characters give two decimals: 0.2 becomes "0.20", for the file name and
        // the caption alike.
        const std::string when = std::to_string(at).substr(0, 4);
        shot.Save(dir + "/effects_ricochet_surfaces_" + when + ".png", "Ricochet by surface",
                  "concrete chips, metal sparks, wood splinters, a puff of sand, " + when + " s in");
    }
    for (float at : {0.06f, 0.35f, 1.2f})
    {
        Shot shot(r, {1280, 720});
        shot.Yard();
        shot.MainCamera({0.0f, 1.6f, -4.5f}, {8, 0, 0}, 60);
        GameObject& burst = BloodExplosionTemplate().build(shot.Active());
        burst.GetTransform().SetLocalPosition({0, 1.2f, 0});
        shot.Run(at);
        const std::string when = std::to_string(at).substr(0, 4);
        shot.Save(dir + "/effects_blood_explosion_" + when + ".png", "BloodExplosion",
                  "the bomber's burst, " + when + " s in, from 4.5 m");
    }
    {
        Shot shot(r, {1280, 720});
        auto& sky = shot.Sky({45, -40, 0});
        sky.zenith = Color::Rgb(0x2A2F38);
        sky.horizon = Color::Rgb(0x59606B);
        shot.Block("Table", {0, -0.01f, 0}, {1, 0.02f, 1}, Color::Rgb(0x7A6A55), Surface::Planks, 6);
        // With steps of 0.03, four cases lie at -0.045, -0.015, 0.015 and 0.045, centred on the
        // table. The step is wider than the two largest radii together, 0.0112 + 0.0148 = 0.026.
        float x = -0.045f;
        for (const char* name : CaseModelNames())
        {
            GameObject& c = CaseModel(name)->Instantiate(shot.Active());
            // The table's top is at y = 0, so a case lying on its side is lifted by its radius to
            // rest on the wood. A new case of another thickness needs its own value here;
            // otherwise it gets the smallest.
            float radius = std::string_view(name) == "ShellCase"         ? 0.0112f
                           : std::string_view(name) == "XM25GrenadeCase" ? 0.0148f
                                                                         : 0.0049f;
            c.GetTransform().SetLocalPosition({x, radius, 0});
            c.GetTransform().SetLocalEulerAngles({0, 25, 0});
            x += 0.03f;
        }
        shot.MainCamera({0.0f, 0.09f, -0.16f}, {28, 0, 0}, 40);
        shot.Save(dir + "/effects_cases.png", "Cases", "pistol, rifle, shotgun shell, grenade case");
    }
    {
        Shot shot(r, {1280, 720});
        shot.Yard();
        Camera& main = shot.MainCamera({0.3f, 1.62f, 0}, {2, 4, 0}, 62);
        // Needed before the view is built, as in HoldWeapon. The near face of the wall below is at
        // z = 0.25 - 0.05 = 0.2, only 20 cm from this camera.
        AddWeaponCamera(main);
        // A wall a hand's breadth away: the weapon is drawn over it, not cut by it.
        shot.Block("NearWall", {0.3f, 1.5f, 0.25f}, {3, 3, 0.1f}, Color::Rgb(0x9C968A), Surface::Concrete, 1);
        GameObject& gun = BuildWeaponView(shot.Active(), "Colt9mmSMG", &main.GetTransform());
        Listen(*gun.GetComponent<Animator>(), "Colt9mmSMG");
        shot.Run(0.5f);
        shot.Save(dir + "/Colt9mmSMG_fp_against_wall.png", "Colt9mmSMG",
                  "standing against a wall: drawn in its own pass");
    }
}
// The blasts of both grenades at several ages, the two models side by side on a table, and the
// throw in first person.
void ExplosivePictures(Renderer2D& r, const std::string& dir)
{
    for (float at : {0.05f, 0.3f, 1.2f})
    {
        Shot shot(r, {1280, 720});
        shot.Yard();
        shot.MainCamera({0.0f, 1.7f, -7}, {8, 0, 0}, 60);
        GameObject& blast = ExplosionTemplate().build(shot.Active());
        blast.GetTransform().SetLocalPosition({0, 0.3f, 0});
        // Enlarged by a fifth before the effect runs.
        blast.GetTransform().SetLocalScale(glm::vec3(1.2f));
        shot.Run(at);
        const std::string when = std::to_string(at).substr(0, 4);
        shot.Save(dir + "/effects_explosion_" + when + ".png", "Explosion",
                  "a hand grenade's blast, " + when + " s in, from 7 m");
    }
    for (float at : {0.04f, 0.5f})
    {
        Shot shot(r, {1280, 720});
        shot.Yard();
        shot.MainCamera({0.0f, 1.7f, -7}, {8, 0, 0}, 60);
        GameObject& burst = FlashbangExplosionTemplate().build(shot.Active());
        burst.GetTransform().SetLocalPosition({0, 0.3f, 0});
        shot.Run(at);
        const std::string when = std::to_string(at).substr(0, 4);
        shot.Save(dir + "/effects_flashbang_" + when + ".png", "FlashbangExplosion",
                  "a flashbang's burst, " + when + " s in, from 7 m");
    }
    {
        Shot shot(r, {1280, 720});
        auto& sky = shot.Sky({45, -40, 0});
        sky.zenith = Color::Rgb(0x2A2F38);
        sky.horizon = Color::Rgb(0x59606B);
        shot.Block("Table", {0, -0.01f, 0}, {1, 0.02f, 1}, Color::Rgb(0x7A6A55), Surface::Planks, 6);
        GameObject& grenade = MakeHandGrenadeModel()->Instantiate(shot.Active());
        grenade.GetTransform().SetLocalPosition({-0.05f, 0, 0});
        GameObject& flashbang = MakeFlashbangModel()->Instantiate(shot.Active());
        flashbang.GetTransform().SetLocalPosition({0.05f, 0, 0});
        flashbang.GetTransform().SetLocalEulerAngles({0, 30, 0});
        shot.MainCamera({0.0f, 0.14f, -0.26f}, {22, 0, 0}, 40);
        shot.Save(dir + "/throwables.png", "Throwables", "hand grenade (left) and flashbang (right)");
    }
    // Moments counted from the start of the Draw state. Run rounds up to whole steps, so 0.64 s
    // takes 39 frames.
    for (float at : {0.25f, 0.5f, 0.64f})
    {
        Shot shot(r, {1280, 720});
        shot.Yard();
        Camera& main = shot.MainCamera({0.3f, 1.62f, 0}, {2, 4, 0}, 62);
        AddWeaponCamera(main);
        GameObject& view =
            BuildThrowableView(shot.Active(), &main.GetTransform(), "M67", MakeHandGrenadeModel());
        // The throwable's events are named by hand here, whereas Listen reads a weapon's from
        // WeaponStateEvents. They are answered with nothing, so no grenade leaves the hand as a
        // new object.
        for (const char* event : {"OnRingRemoved", "OnThrow", "OnFinish"})
            view.GetComponent<Animator>()->AddEventHandler(event, [] {});
        shot.Run(0.1f);
        view.GetComponent<Animator>()->CrossFade("Draw", 0.01f);
        shot.Run(at);
        const std::string when = std::to_string(at).substr(0, 4);
        shot.Save(dir + "/M67_fp_throw_" + when + ".png", "M67", "the throw, " + when + " s in");
    }
}
} // namespace

namespace
{
/// The carried turret in the hands, up and with its button pressed.
void CarriedSentryPictures(Renderer2D& r, const std::string& dir)
{
    // Three moments of one movement, each from its own scene, so that a later picture does not
    // depend on an earlier one.
    for (float at : {0.3f, 0.6f, 0.95f})
    {
        Shot shot(r, {1280, 720});
        shot.Yard();
        Camera& main = shot.MainCamera({0.3f, 1.62f, 0}, {2, 4, 0}, 62);
        AddWeaponCamera(main);
        GameObject& root = BuildCarriedSentryView(shot.Active(), &main.GetTransform());
        auto& animator = *root.GetComponent<Animator>();
        // Added before the first Run, so the handlers are there when the Draw state reaches its
        // events.
        for (const char* event : {"OnButtonPressed", "OnBoot", "OnDeployed"})
            animator.AddEventHandler(event, [] {});
        shot.Run(0.1f);
        animator.CrossFade("Draw", 0.01f);
        shot.Run(at);
        shot.Save(dir + "/MobileSentryGun_fp_" + std::to_string(static_cast<int>(at * 100)) + ".png",
                  "MobileSentryGun", "setting the turret down, at " + std::to_string(at).substr(0, 4) + " s");
    }
}
} // namespace

// Takes only the pictures of the carried turret, into the same folder and under the same names as
// the full run of WriteWeaponPictures.
int WriteCarriedSentryPictures(const std::string& dir)
{
    const std::string out = dir + "/weapons";
    std::filesystem::create_directories(out);
    // Declared before the 2D renderer and so destroyed after it; the window has to last as long as
    // anything is drawn.
    Window window(OffscreenWindow());
    Renderer2D renderer;
    CarriedSentryPictures(renderer, out);
    RenderSettings::Reset();
    return 0;
}

// An empty `only` means every weapon and, after them, the effects, explosives and carried turret.
// With names given, just those weapons are drawn.
int WriteWeaponPictures(const std::string& dir, const std::vector<std::string>& only)
{
    const std::string out = dir + "/weapons";
    std::filesystem::create_directories(out);
    Window window(OffscreenWindow());
    Renderer2D renderer;
    for (const auto& name : WeaponArtNames())
    {
        // Names must match exactly; one that belongs to no weapon is passed over without a
        // message.
        if (!only.empty() && std::find(only.begin(), only.end(), name) == only.end())
            continue;
        SidePicture(renderer, out, name, false);
        // A weapon without upgrade parts would look the same in these pictures as in the standard
        // ones.
        if (!GetWeaponArt(name).upgradeParts.empty())
        {
            SidePicture(renderer, out, name, true);
            UpgradedViewPicture(renderer, out, name);
        }
        ViewPictures(renderer, out, name);
    }
    if (!only.empty())
    {
        // This early way out has to undo the shots' quality level as well, just as the end of the
        // function does.
        RenderSettings::Reset();
        return 0;
    }
    EffectPictures(renderer, out);
    ExplosivePictures(renderer, out);
    CarriedSentryPictures(renderer, out);
    RenderSettings::Reset();
    return 0;
}
