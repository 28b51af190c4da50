#include "scenes/art/LabsMap.h"

#include "foundation/EventBase.h"
#include "match/ShopBase.h"
#include "match/SpawnPoint.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/models/MeshBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Skybox.h"
#include "platform/render/TextMesh.h"
#include "scenes/GameContent.h"
#include "scenes/art/MapKit.h"
#include "scenes/art/ModeProps.h"
#include "scenes/art/ShopArt.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

using engine::Color;
using engine::Material;
using engine::MeshBuilder;

namespace
{
constexpr float kPi = std::numbers::pi_v<float>;

/// The lab's floor, where the elevator stops; its ceiling over it.
constexpr float kLab = -27.1f;
constexpr float kLabHeight = 4.2f;
/// The lab's outline (x from -30 to 30, z from -10 to 34) and the hall in its middle.
constexpr float kLabWest = -30, kLabEast = 30, kLabSouth = -10, kLabNorth = 34;
constexpr float kHallWest = -10, kHallEast = 10, kHallSouth = 2, kHallNorth = 20;
/// North of this the hall's side walls are chest high.
constexpr float kHallLow = 14;
/// The elevator: the car's middle, and the half-width of the doorways.
constexpr float kCarZ = 36;
constexpr float kDoorHalf = 0.8f;
/// The stair shaft: x from 24 to 30, z from 22 to 34, eight flights in two lanes.
constexpr float kStairWest = 24, kStairEast = 30, kStairSouth = 22, kStairNorth = 34;
constexpr float kLandingDepth = 2.5f;
constexpr int kFlights = 8;
/// The yard's fence.
constexpr float kFenceWest = -36, kFenceEast = 36, kFenceSouth = -30, kFenceNorth = 46;

// The palette: a cold dusk over olive grass and pale concrete outside; white tiles, steel and
// a sick green glow below.
const Color kGrass = Color::Rgb(0x4C5A36);
const Color kGrassDry = Color::Rgb(0x6A6A44);
const Color kGravel = Color::Rgb(0x8A8478);
const Color kConcrete = Color::Rgb(0xB8B2A6);
const Color kConcreteDark = Color::Rgb(0x6E6A62);
const Color kFacade = Color::Rgb(0xD2CEC4);
const Color kAccent = Color::Rgb(0x2E7486);
const Color kSteel = Color::Rgb(0x7C848A);
const Color kDarkSteel = Color::Rgb(0x40464C);
const Color kTile = Color::Rgb(0xCCD4D6);
const Color kWallWhite = Color::Rgb(0xDDE3E4);
const Color kWallBand = Color::Rgb(0x7E9AA4);
const Color kCeiling = Color::Rgb(0xA8B0B4);
const Color kSpecimen = Color::Rgb(0x58F07A);
const Color kWarning = Color::Rgb(0xE8B030);
const Color kHazardRed = Color::Rgb(0xC83A2A);

class LabsBuilder : public MapKit
{
public:
    explicit LabsBuilder(engine::Scene& scene) : MapKit(scene)
    {
        m_GrassMat = Surfaced("LabsGrass", engine::Surface::Noise, 0.6f, 0.6f);
        m_ConcreteMat = Surfaced("LabsConcrete", engine::Surface::Concrete, 0.5f, 0.55f);
        m_TileMat = Surfaced("LabsTile", engine::Surface::Grid, 1.0f, 0.35f);
        m_MetalMat = Surfaced("LabsSteel", engine::Surface::Metal, 1.0f, 0.5f);
        m_PlainMat = Surfaced("LabsProps", engine::Surface::Noise, 1.0f, 0.3f);
        m_GlassMat = Material::Make("LabsGlass", Color::Rgb(0x9CC8D4, 0.28f));
        m_GlassMat->blend = engine::BlendMode::Transparent;
        m_GlassMat->specular = 0.9f;
        m_GlassMat->doubleSided = true;
        m_FenceMat = Surfaced("LabsFence", engine::Surface::Grid, 3.0f, 0.9f);
        m_FenceMat->baseColor = Color::Rgb(0x9098A0, 0.5f);
        m_FenceMat->blend = engine::BlendMode::Transparent;
        m_FenceMat->doubleSided = true;
        m_GlowMat = Material::Make("LabsGlow", Color::White());
        // Unlit: each glowing part shows its own colour at full strength.
        m_GlowMat->unlit = true;
        m_LiquidMat = Material::Make("LabsSpecimen", Color::Rgb(0x3AD060, 0.55f));
        m_LiquidMat->blend = engine::BlendMode::Transparent;
        m_LiquidMat->emission = kSpecimen;
        m_LiquidMat->emissionIntensity = 0.55f;
        m_LiquidMat->vertexColors = true;
    }

    MapLayout Build(MatchMode mode);

private:
    /// What a solid drawn into `b` is made of, as its collider's tag: the concrete, tile and
    /// metal meshes' own; none for the others.
    const char* SurfaceOf(const MeshBuilder& b) const
    {
        if (&b == &m_Metal)
            return "Metal";
        if (&b == &m_Tile)
            return "Tile";
        return &b == &m_Concrete ? "Concrete" : nullptr;
    }
    /// An axis-aligned box between two corners, drawn into `b` and solid (a source of the
    /// navigation mesh); tagged `surface`, or else as what `b` draws.
    void Block(MeshBuilder& b, glm::vec3 lo, glm::vec3 hi, Color c, const char* surface = nullptr)
    {
        b.SetColor(c);
        b.Box((lo + hi) * 0.5f, hi - lo);
        Solid((lo + hi) * 0.5f, hi - lo, 0, "Solid", surface ? surface : SurfaceOf(b));
    }
    /// A collider that nobody walks on: kept out of the navigation mesh. Ceilings, lintels and
    /// the rock round the shafts are concrete to a shot.
    engine::GameObject& Barrier(glm::vec3 lo, glm::vec3 hi, const char* name = "Ceiling",
                                const char* surface = "Concrete")
    {
        auto& object = m_Scene.CreateObject(name);
        object.SetTag(surface);
        object.GetTransform().SetPosition((lo + hi) * 0.5f);
        object.AddComponent<engine::BoxCollider>().size = hi - lo;
        return object;
    }
    /// A wall along x (at `z`) or along z (at `x`) from `a` to `b`, from `y0` up `height`,
    /// with doorways (`gaps`, each from-to along the wall) `gapHeight` high; a lintel over
    /// each is drawn, and solid only where it is low enough to matter.
    void Wall(MeshBuilder& b, bool alongX, float at, float a, float bEnd, float y0, float height, float thick,
              const std::vector<std::pair<float, float>>& gaps, float gapHeight, Color c, Color band);
    engine::GameObject& Trigger(const char* name, glm::vec3 at, glm::vec3 size);
    /// A glass pane of `size` round `centre` with a frosted band across it at eye height over
    /// `floor` and a thinner one under it, so that nobody walks into it.
    void Pane(glm::vec3 centre, glm::vec3 size, float floor);

    void Lighting(MatchMode mode);
    void Yard();
    void Fence();
    void YardProps();
    void Building();
    void Floodlight(glm::vec3 at, float facing);
    void Facade();
    void LobbyWalls();
    void RoofLandmark();
    void YardSigns();
    void CallPanel(glm::vec3 at);
    /// Painted or lit lettering lying in the plane across `yaw` (0: read by someone looking
    /// along +Z), centred on `at` in `parent`'s frame (the world's without one).
    engine::TextMesh& Lettering(const char* text, glm::vec3 at, float size, Color color, float yaw = 0,
                                engine::Transform* parent = nullptr);
    void Elevator(MatchMode mode);
    void StairShaft(MatchMode mode);
    void LabShell();
    void Hall();
    void ServerRoom();
    void TankRoom();
    void BenchLabs();
    void Landing();
    void Ceiling();
    void Shop(ShopType type, glm::vec3 at, float yaw);
    void Spawn(glm::vec3 at, SpawnType type);
    void Tank(glm::vec3 at, float radius, float height);
    void Rack(glm::vec3 at, float length, bool alongZ);
    void LabBench(glm::vec3 at, float yaw, float length);
    void Crates(glm::vec3 at, float yaw, int count);
    void ColdStore(float x, float z);
    void Tree(glm::vec3 at, float height, Scatter& s);
    void Shutter(bool alongX, float at, float a, float b);
    void SurvivalLayout(MapLayout& layout);
    void DefenseLayout(MapLayout& layout);
    void OffenseLayout(MapLayout& layout);
    void DrawAll();

    std::shared_ptr<Material> m_GrassMat, m_ConcreteMat, m_TileMat, m_MetalMat, m_PlainMat, m_GlassMat,
        m_FenceMat, m_GlowMat, m_LiquidMat;
    MeshBuilder m_Grass, m_Concrete, m_Tile, m_Metal, m_Plain, m_Glass, m_Fence, m_Glow, m_Liquid, m_Leaves;
    engine::GameObject* m_Outside = nullptr;
    engine::GameObject* m_LabLights = nullptr;
    LabsOpening m_Opening;
};

void LabsBuilder::Wall(MeshBuilder& b, bool alongX, float at, float a, float bEnd, float y0, float height,
                       float thick, const std::vector<std::pair<float, float>>& gaps, float gapHeight,
                       Color c, Color band)
{
    auto box = [&](float from, float to, float lo, float hi, bool solid)
    {
        if (to - from < 0.01f || hi - lo < 0.01f)
            return;
        const glm::vec3 l =
            alongX ? glm::vec3(from, lo, at - thick / 2) : glm::vec3(at - thick / 2, lo, from);
        const glm::vec3 h = alongX ? glm::vec3(to, hi, at + thick / 2) : glm::vec3(at + thick / 2, hi, to);
        b.SetColor(c);
        b.Box((l + h) * 0.5f, h - l);
        // A painted band along the foot, on both faces.
        if (band.a > 0 && lo <= y0 + 0.01f)
        {
            const float bh = std::min(0.9f, hi - lo);
            const glm::vec3 bl = l + glm::vec3(alongX ? 0 : -0.01f, 0, alongX ? -0.01f : 0);
            const glm::vec3 bh3 =
                glm::vec3(h.x, lo + bh, h.z) + glm::vec3(alongX ? 0 : 0.01f, 0, alongX ? 0.01f : 0);
            b.SetColor(band);
            b.Box((bl + bh3) * 0.5f, bh3 - bl);
        }
        if (solid)
            Solid((l + h) * 0.5f, h - l, 0, "Wall", SurfaceOf(b));
    };
    float cursor = a;
    for (auto [g0, g1] : gaps)
    {
        box(cursor, g0, y0, y0 + height, true);
        // The lintel: solid when a head would meet it.
        box(g0, g1, y0 + gapHeight, y0 + height, gapHeight < 2.2f);
        cursor = g1;
    }
    box(cursor, bEnd, y0, y0 + height, true);
}

engine::GameObject& LabsBuilder::Trigger(const char* name, glm::vec3 at, glm::vec3 size)
{
    auto& zone = m_Scene.CreateObject(name);
    zone.GetTransform().SetPosition(at);
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    zone.SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    zone.AddComponent<ColliderEvent>();
    return zone;
}

void LabsBuilder::Lighting(MatchMode mode)
{
    // Outside: a cold dusk, the sun just down behind the tree line in the west, sodium lamps.
    m_Outside = &m_Scene.CreateObject("OutsideLight");
    auto& sky = m_Outside->AddComponent<engine::Skybox>();
    sky.zenith = Color::Rgb(0x161C3E);
    sky.horizon = Color::Rgb(0xB86A5C);
    sky.ground = Color::Rgb(0x283028);
    sky.gradientPower = 0.5f;
    sky.sunGlow = Color::Rgb(0xE86A40);
    sky.sunGlowStrength = 0.6f;
    sky.sunSize = 1.8f;
    // A strong blue fill from the afterglow: the dead stand out against the grass at 30 m.
    sky.ambientSky = Color::Rgb(0x6470B0);
    sky.ambientGround = Color::Rgb(0x5E5844);
    sky.ambientIntensity = 1.2f;
    auto& sun = m_Scene.CreateObject("Sun", &m_Outside->GetTransform());
    sun.GetTransform().SetEulerAngles({11, 62, 0});
    auto& light = sun.AddComponent<engine::Light>();
    light.color = Color::Rgb(0xFF9A6A);
    light.intensity = 1.0f;
    // Wind in the fence, crickets in the grass, the far hum of the plant.
    auto& yard = m_Scene.CreateObject("YardAmbience", &m_Outside->GetTransform());
    auto& wind = yard.AddComponent<engine::AudioSource>();
    wind.clip = GameContent::Sounds().Get("labs_yard_ambience");
    wind.loop = true;
    wind.volume = 0.6f;
    wind.playOnAwake = true;

    // Below: cool fluorescent light from the ceiling panels (no shadows: the yard lies above).
    m_LabLights = &m_Scene.CreateObject("LabLight");
    auto& labSky = m_LabLights->AddComponent<engine::Skybox>();
    labSky.zenith = Color::Rgb(0x56666C);
    labSky.horizon = Color::Rgb(0x74888A);
    labSky.ground = Color::Rgb(0x48585A);
    labSky.gradientPower = 0.8f;
    labSky.sunGlowStrength = 0;
    labSky.sunSize = 0;
    labSky.ambientSky = Color::Rgb(0xB4CCD8);
    labSky.ambientGround = Color::Rgb(0x6C8080);
    labSky.ambientIntensity = 0.9f;
    auto& panels = m_Scene.CreateObject("Fluorescents", &m_LabLights->GetTransform());
    panels.GetTransform().SetEulerAngles({72, 25, 0});
    auto& key = panels.AddComponent<engine::Light>();
    key.color = Color::Rgb(0xE6F2FF);
    key.intensity = 0.75f;
    key.shadows = false;
    auto& hum = m_Scene.CreateObject("LabAmbience", &m_LabLights->GetTransform());
    auto& ambience = hum.AddComponent<engine::AudioSource>();
    ambience.clip = GameContent::Sounds().Get("labs_ambience");
    ambience.loop = true;
    ambience.volume = 0.7f;
    ambience.playOnAwake = true;
    // The tanks' glow, each a light of its own.
    for (glm::vec3 at : {glm::vec3(0, kLab + 2.6f, 6), glm::vec3(16, kLab + 2.4f, 4),
                         glm::vec3(16, kLab + 2.4f, 16), glm::vec3(22, kLab + 2.4f, -4)})
    {
        auto& glow = m_Scene.CreateObject("SpecimenGlow", &m_LabLights->GetTransform());
        glow.GetTransform().SetPosition(at);
        auto& l = glow.AddComponent<engine::Light>();
        l.type = engine::LightType::Point;
        l.color = kSpecimen;
        l.range = 7;
        l.intensity = 1.1f;
    }

    // The underground is open to the yard only in Offense (down the stair), and the elevator's
    // ride switches them in Survival; Defense lies below from the start.
    const bool below = mode == MatchMode::Defense;
    m_Outside->SetActive(!below);
    m_LabLights->SetActive(below);
    engine::RenderSettings::SetFogEnabled(true);
    engine::RenderSettings::SetFogDensity(0.05f);
}

void LabsBuilder::Yard()
{
    // The ground, with holes for the building's floor and the stair shaft; a little wider
    // than the fence so that nothing shows under it.
    struct Piece
    {
        float x0, x1, z0, z1;
    };
    const Piece pieces[] = {{-44, 44, -38, 21.7f},  {-44, -10, 21.7f, 54},     {10, 23.7f, 21.7f, 54},
                            {30.3f, 44, 21.7f, 54}, {23.7f, 30.3f, 34.3f, 54}, {-10, 10, 38.3f, 54},
                            {-10, 10, 21.7f, 24}};
    for (const Piece& p : pieces)
        Solid({(p.x0 + p.x1) / 2, -0.5f, (p.z0 + p.z1) / 2}, {p.x1 - p.x0, 1, p.z1 - p.z0}, 0, "Ground");
    // Drawn as a grid of patches whose colour wanders between lush and dry.
    Scatter s{41};
    for (float x = -44; x < 44; x += 4)
        for (float z = -38; z < 54; z += 4)
        {
            const float cx = x + 2, cz = z + 2;
            if (cx > -10 && cx < 10 && cz > 24 && cz < 38.3f)
                continue;
            if (cx > 23.7f && cx < 30.3f && cz > 21.7f && cz < 34.3f)
                continue;
            const float t =
                0.5f + 0.5f * std::sin(cx * 0.13f + 1.1f) * std::cos(cz * 0.11f) + s.Range(-0.15f, 0.15f);
            m_Grass.SetColor(engine::Lerp(kGrass, kGrassDry, glm::clamp(t, 0.0f, 1.0f)));
            m_Grass.Quad({x, 0, z}, {x, 0, z + 4}, {x + 4, 0, z + 4}, {x + 4, 0, z});
        }
    // Gravel paths: gate to the door, and a branch to the stair head.
    m_Concrete.SetColor(kGravel);
    m_Concrete.Box({0, 0.015f, -3}, {3.2f, 0.03f, 54});
    m_Concrete.Box({13, 0.015f, 17.5f}, {26, 0.03f, 2.6f});
    m_Concrete.Box({25.5f, 0.015f, 19.7f}, {2.6f, 0.03f, 2.4f});
    // A concrete apron in front of the building.
    m_Concrete.SetColor(kConcrete);
    m_Concrete.Box({0, 0.02f, 21.5f}, {16, 0.04f, 5});
}

void LabsBuilder::Fence()
{
    // A chain-link fence with barbed wire round the yard; torn down in places where the dead
    // got in. An invisible wall stands in it, so that no one climbs out.
    struct Run
    {
        glm::vec2 from, to;
    };
    const Run runs[] = {{{kFenceWest, kFenceSouth}, {kFenceEast, kFenceSouth}},
                        {{kFenceEast, kFenceSouth}, {kFenceEast, kFenceNorth}},
                        {{kFenceEast, kFenceNorth}, {kFenceWest, kFenceNorth}},
                        {{kFenceWest, kFenceNorth}, {kFenceWest, kFenceSouth}}};
    // Breaches: a panel down (fallen flat inside), where the outside zombies come in.
    const glm::vec2 breaches[] = {{-30, kFenceNorth}, {-14, kFenceNorth}, {16, kFenceNorth},
                                  {31, kFenceNorth},  {kFenceWest, 27},   {kFenceEast, 40}};
    for (const Run& run : runs)
    {
        const glm::vec2 d = run.to - run.from;
        const float length = glm::length(d);
        const glm::vec2 dir = d / length;
        const float yaw = glm::degrees(std::atan2(dir.x, dir.y));
        const int posts = static_cast<int>(length / 3);
        for (int i = 0; i <= posts; ++i)
        {
            const glm::vec2 p = run.from + dir * (length * static_cast<float>(i) / static_cast<float>(posts));
            m_Metal.SetColor(kDarkSteel);
            m_Metal.PushTransform(MeshBuilder::Pose({p.x, 1.45f, p.y}));
            m_Metal.Cylinder(0.05f, 2.9f, 6);
            m_Metal.PopTransform();
            // The arm leaning out with its wires.
            m_Metal.Box({p.x, 2.95f, p.y}, {0.06f, 0.3f, 0.06f});
            if (i == posts)
                continue;
            const glm::vec2 q =
                run.from + dir * (length * (static_cast<float>(i) + 0.5f) / static_cast<float>(posts));
            const float panel = length / static_cast<float>(posts);
            bool breached = false;
            for (glm::vec2 b : breaches)
                breached = breached || glm::distance(b, q) < panel * 0.6f;
            MeshBuilder& mesh = m_Fence;
            mesh.SetColor(Color::White());
            if (!breached)
            {
                mesh.PushTransform(MeshBuilder::Pose({q.x, 1.35f, q.y}, {0, yaw, 0}));
                mesh.Box({0, 0, 0}, {0.02f, 2.5f, panel});
                mesh.PopTransform();
            }
            else
            {
                // Flat on the ground, pushed in.
                const glm::vec2 in = glm::vec2(-dir.y, dir.x) * 1.3f;
                mesh.PushTransform(MeshBuilder::Pose({q.x + in.x, 0.06f, q.y + in.y}, {0, yaw, 84}));
                mesh.Box({0, 0, 0}, {0.02f, 2.5f, panel});
                mesh.PopTransform();
            }
            m_Metal.SetColor(kSteel);
            m_Metal.PushTransform(MeshBuilder::Pose({q.x, 0, q.y}, {0, yaw, 0}));
            if (!breached)
            {
                m_Metal.Box({0, 2.62f, 0}, {0.05f, 0.05f, panel});
                m_Metal.Box({0, 0.1f, 0}, {0.04f, 0.04f, panel});
            }
            for (float h : {2.9f, 3.0f, 3.1f})
                m_Metal.Box({0, h, 0}, {0.015f, 0.015f, panel});
            m_Metal.PopTransform();
        }
        // The invisible wall in the fence's line, thick outward: a crowd pressing the player
        // against it cannot squeeze him through.
        const glm::vec2 out = glm::vec2(dir.y, -dir.x);
        const glm::vec2 mid = (run.from + run.to) * 0.5f + out * 1.3f;
        Solid({mid.x, 2, mid.y}, {3.0f, 4, length + 6}, yaw, "FenceLine", "Metal");
    }
    // The gate at the south: two closed leaves and a guard booth beside it.
    m_Metal.SetColor(Color::Rgb(0x5C6468));
    for (float x : {-1.6f, 1.6f})
        m_Metal.Box({x, 1.3f, kFenceSouth}, {3.1f, 2.4f, 0.08f});
    m_Metal.SetColor(kWarning);
    m_Metal.Box({0, 1.1f, kFenceSouth - 0.06f}, {6.2f, 0.25f, 0.04f});
}

void LabsBuilder::Tree(glm::vec3 at, float height, Scatter& s)
{
    // A dark spruce beyond the fence: a trunk and three stacked cones.
    m_Plain.SetColor(Color::Rgb(0x3A2E24));
    m_Plain.PushTransform(MeshBuilder::Pose(at + glm::vec3(0, height * 0.175f, 0)));
    m_Plain.Cylinder(0.18f, height * 0.35f, 6);
    m_Plain.PopTransform();
    for (int i = 0; i < 3; ++i)
    {
        const float f = static_cast<float>(i);
        m_Leaves.SetColor(engine::Lerp(Color::Rgb(0x1E3424), Color::Rgb(0x2E4A30), s.Next()));
        m_Leaves.PushTransform(
            MeshBuilder::Pose(at + glm::vec3(0, height * (0.425f + 0.22f * f), 0), {0, s.Range(0, 60), 0}));
        m_Leaves.Cone(height * (0.32f - 0.07f * f), 0, height * 0.45f, 7);
        m_Leaves.PopTransform();
    }
}

void LabsBuilder::Crates(glm::vec3 at, float yaw, int count)
{
    // Shipping crates with steel bands, stacked: cover in the yard and the labs.
    MeshBuilder& b = m_Plain;
    for (int i = 0; i < count; ++i)
    {
        const glm::vec3 local = i < 2 ? glm::vec3(1.15f * static_cast<float>(i), 0.5f, 0)
                                      : glm::vec3(0.55f + 1.15f * static_cast<float>(i - 2), 1.5f, 0);
        b.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
        b.SetColor(i % 2 ? Color::Rgb(0x8A7A56) : Color::Rgb(0x7A6C4C));
        b.Box(local, {1.05f, 1.0f, 1.05f}, 0.03f);
        b.SetColor(kDarkSteel);
        b.Box(local + glm::vec3(0, 0.3f, 0), {1.07f, 0.06f, 1.07f});
        b.Box(local - glm::vec3(0, 0.3f, 0), {1.07f, 0.06f, 1.07f});
        b.PopTransform();
    }
    const int base = std::min(count, 2);
    Solid(at + Turned(yaw, {0.575f * static_cast<float>(base - 1), 0.5f, 0}),
          {1.15f * static_cast<float>(base) - 0.1f, 1.0f, 1.05f}, yaw, "Crates", "Wood");
    if (count > 2)
        Solid(at + Turned(yaw, {0.55f + 0.575f * static_cast<float>(count - 3), 1.5f, 0}),
              {1.15f * static_cast<float>(count - 2) - 0.1f, 1.0f, 1.05f}, yaw, "Crates", "Wood");
}

void LabsBuilder::YardProps()
{
    Scatter s{77};
    // The tree line outside the fence.
    for (int i = 0; i < 70; ++i)
    {
        const float a = s.Range(0, 2 * kPi);
        const float r = s.Range(1, 6);
        glm::vec3 at{std::cos(a) * 48, 0, 8 + std::sin(a) * 48};
        at.x = glm::clamp(at.x, -43.0f, 43.0f);
        at.z = glm::clamp(at.z, -37.0f, 53.0f);
        if (std::abs(at.x) < 38 && at.z > -32 && at.z < 48)
            continue;
        Tree(at + glm::vec3(s.Range(-r, r), 0, s.Range(-r, r)), s.Range(7, 11), s);
    }
    // A van parked by the building: a loop to run round and cover.
    {
        const glm::vec3 at{-14, 0, 14};
        const float yaw = 15;
        m_Metal.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
        m_Metal.SetColor(Color::Rgb(0xD8D8D2));
        m_Metal.Box({0, 1.35f, -0.4f}, {2.1f, 1.9f, 4.2f}, 0.08f);
        m_Metal.Box({0, 1.05f, 2.3f}, {2.0f, 1.3f, 1.4f}, 0.1f);
        m_Metal.SetColor(kAccent);
        m_Metal.Box({0, 1.1f, -0.4f}, {2.14f, 0.25f, 4.0f});
        m_Metal.SetColor(Color::Rgb(0x1C2428));
        m_Metal.Box({0, 1.5f, 2.95f}, {1.8f, 0.6f, 0.1f});
        for (float x : {-1.0f, 1.0f})
            for (float z : {-1.7f, 1.9f})
            {
                m_Metal.PushTransform(MeshBuilder::Pose({x, 0.38f, z}, {0, 0, 90}));
                m_Metal.Cylinder(0.38f, 0.3f, 10);
                m_Metal.PopTransform();
            }
        m_Metal.PopTransform();
        Solid(at + Turned(yaw, {0, 1.2f, 0.3f}), {2.1f, 2.4f, 5.6f}, yaw, "Van", "Metal");
    }
    // Jersey barriers, crates and a generator: cover on the way to the door.
    for (auto [at, yaw] : {std::pair{glm::vec3(6, 0, -8), 80.0f}, std::pair{glm::vec3(-7, 0, 0), 100.0f},
                           std::pair{glm::vec3(9, 0, 6), 10.0f}, std::pair{glm::vec3(-22, 0, -14), 40.0f},
                           std::pair{glm::vec3(20, 0, -18), -30.0f}})
    {
        m_Concrete.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
        m_Concrete.SetColor(kConcrete);
        m_Concrete.Box({0, 0.2f, 0}, {3.2f, 0.4f, 0.8f});
        m_Concrete.Box({0, 0.6f, 0}, {3.2f, 0.4f, 0.4f});
        m_Concrete.SetColor(kHazardRed);
        m_Concrete.Box({0, 0.75f, 0}, {3.22f, 0.12f, 0.42f});
        m_Concrete.PopTransform();
        Solid(at + glm::vec3(0, 0.4f, 0), {3.2f, 0.8f, 0.7f}, yaw, "JerseyBarrier", "Concrete");
    }
    Crates({-24, 0, 28}, 20, 3);
    Crates({14, 0, -2}, -15, 2);
    Crates({-28, 0, -4}, 70, 4);
    Crates({30, 0, 40}, 5, 3);
    Crates({16, 0, 30}, -40, 2);
    {
        const glm::vec3 at{-18, 0, 34};
        m_Metal.SetColor(Color::Rgb(0x5A6A40));
        m_Metal.Box(at + glm::vec3(0, 0.8f, 0), {3.0f, 1.6f, 1.6f}, 0.05f);
        m_Metal.SetColor(kDarkSteel);
        m_Metal.Box(at + glm::vec3(0, 1.7f, 0), {2.6f, 0.2f, 1.2f});
        m_Metal.PushTransform(MeshBuilder::Pose(at + glm::vec3(1.0f, 1.8f, 0)));
        m_Metal.Cylinder(0.08f, 0.9f, 6);
        m_Metal.PopTransform();
        Solid(at + glm::vec3(0, 0.8f, 0), {3.0f, 1.6f, 1.6f}, 0, "Generator", "Metal");
    }
    // A dumpster behind the building.
    {
        const glm::vec3 at{6, 0, 42};
        m_Metal.SetColor(Color::Rgb(0x2E5A3E));
        m_Metal.Box(at + glm::vec3(0, 0.7f, 0), {2.6f, 1.4f, 1.5f}, 0.04f);
        m_Metal.SetColor(Color::Rgb(0x22262A));
        m_Metal.Box(at + glm::vec3(0, 1.45f, -0.1f), {2.6f, 0.08f, 1.6f});
        Solid(at + glm::vec3(0, 0.75f, 0), {2.6f, 1.5f, 1.5f}, 0, "Dumpster", "Metal");
    }
    // The guard booth inside the gate.
    {
        const glm::vec3 at{5, 0, -26};
        m_Concrete.SetColor(kFacade);
        m_Concrete.Box(at + glm::vec3(0, 0.5f, 0), {2.4f, 1.0f, 2.4f});
        m_Glass.SetColor(Color::White());
        m_Glass.Box(at + glm::vec3(0, 1.6f, 0), {2.3f, 1.2f, 2.3f});
        m_Concrete.SetColor(kAccent);
        m_Concrete.Box(at + glm::vec3(0, 2.35f, 0), {2.8f, 0.3f, 2.8f});
        Solid(at + glm::vec3(0, 1.2f, 0), {2.4f, 2.4f, 2.4f}, 0, "Booth", "Concrete");
    }
    // Lamp posts with sodium lamps along the path.
    for (glm::vec3 at :
         {glm::vec3(-2.6f, 0, -16), glm::vec3(2.6f, 0, 2), glm::vec3(-2.6f, 0, 16), glm::vec3(20, 0, 14)})
    {
        m_Metal.SetColor(kDarkSteel);
        m_Metal.PushTransform(MeshBuilder::Pose(at + glm::vec3(0, 2.6f, 0)));
        m_Metal.Cylinder(0.09f, 5.2f, 8);
        m_Metal.PopTransform();
        const glm::vec3 head = at + glm::vec3(at.x < 0 ? 0.6f : -0.6f, 5.1f, 0);
        m_Metal.Box((at + head) * 0.5f + glm::vec3(0, 2.55f, 0), {1.2f, 0.08f, 0.1f});
        m_Metal.Box(head, {0.5f, 0.16f, 0.3f});
        m_Glow.SetColor(Color::Rgb(0xFFB060));
        m_Glow.Box(head - glm::vec3(0, 0.1f, 0), {0.42f, 0.04f, 0.24f});
        Solid(at + glm::vec3(0, 1.5f, 0), {0.2f, 3, 0.2f}, 0, "LampPost", "Metal");
        auto& lamp = m_Scene.CreateObject("YardLamp", &m_Outside->GetTransform());
        lamp.GetTransform().SetPosition(head - glm::vec3(0, 0.4f, 0));
        auto& l = lamp.AddComponent<engine::Light>();
        l.type = engine::LightType::Point;
        l.color = Color::Rgb(0xFFA850);
        l.range = 11;
        l.intensity = 1.2f;
    }
}

void LabsBuilder::Floodlight(glm::vec3 at, float facing)
{
    // A floodlight on a wall bracket, tilted down over the yard; `at` is the bracket on the
    // wall, `facing` the yaw that the lamp looks along.
    const glm::vec3 out = Turned(facing, {0, 0, 1});
    m_Metal.SetColor(kDarkSteel);
    m_Metal.PushTransform(MeshBuilder::Pose(at, {0, facing, 0}));
    m_Metal.Box({0, 0, 0.2f}, {0.08f, 0.08f, 0.4f});
    m_Metal.Box({0, -0.05f, 0.45f}, {0.6f, 0.36f, 0.22f}, 0.03f);
    m_Metal.PopTransform();
    m_Glow.SetColor(Color::Rgb(0xFFE0B0));
    m_Glow.PushTransform(MeshBuilder::Pose(at, {0, facing, 0}));
    m_Glow.Box({0, -0.05f, 0.57f}, {0.5f, 0.28f, 0.02f});
    m_Glow.PopTransform();
    auto& lamp = m_Scene.CreateObject("Floodlight", &m_Outside->GetTransform());
    lamp.GetTransform().SetPosition(at + out * 1.5f - glm::vec3(0, 0.8f, 0));
    auto& l = lamp.AddComponent<engine::Light>();
    l.type = engine::LightType::Point;
    l.color = Color::Rgb(0xFFD2A0);
    l.range = 16;
    l.intensity = 0.9f;
}

} // namespace

namespace
{
/// A flat face of a wall: a point on it, the way along it and the way out of it.
struct Face
{
    glm::vec3 origin, along, out;
};

/// A box on `face`: `u` along it, from `y0` to `y1`, `width` wide, standing `lift` off the face
/// and `depth` deep.
void OnFace(MeshBuilder& b, const Face& face, float u, float y0, float y1, float width, float depth,
            float lift = 0)
{
    const glm::vec3 centre =
        face.origin + face.along * u + glm::vec3(0, (y0 + y1) / 2, 0) + face.out * (lift + depth / 2);
    b.Box(centre, glm::abs(face.along) * width + glm::vec3(0, y1 - y0, 0) + glm::abs(face.out) * depth);
}

/// A triangle seen from both sides.
void TwoSided(MeshBuilder& b, glm::vec3 p, glm::vec3 q, glm::vec3 r)
{
    b.Triangle(p, q, r);
    b.Triangle(p, r, q);
}

/// Yellow and black stripes slanted across a band on `face` (from `u0` to `u1`, `y0` to `y1`).
void HazardBand(MeshBuilder& b, const Face& face, float u0, float u1, float y0, float y1, float lift)
{
    b.SetColor(kWarning);
    OnFace(b, face, (u0 + u1) / 2, y0, y1, u1 - u0, 0.01f, lift);
    b.SetColor(Color::Rgb(0x1C1C1A));
    const float h = y1 - y0, w = 0.12f;
    const float z = lift + 0.012f;
    for (float u = u0 - h; u < u1; u += 2 * w)
    {
        // The stripe's corners, clipped to the band's ends.
        const float a0 = glm::clamp(u, u0, u1), a1 = glm::clamp(u + w, u0, u1);
        const float b0 = glm::clamp(u + h, u0, u1), b1 = glm::clamp(u + h + w, u0, u1);
        if (a1 - a0 < 0.001f && b1 - b0 < 0.001f)
            continue;
        auto at = [&](float along, float y)
        { return face.origin + face.along * along + glm::vec3(0, y, 0) + face.out * z; };
        TwoSided(b, at(a0, y0), at(a1, y0), at(b1, y1));
        TwoSided(b, at(a0, y0), at(b1, y1), at(b0, y1));
    }
}

/// A warning placard: a yellow triangle with a black rim and an exclamation mark, on a white
/// plate, centred at `u`, `y` on `face`.
void Placard(MeshBuilder& b, MeshBuilder& glow, const Face& face, float u, float y, float size)
{
    b.SetColor(Color::Rgb(0xE8E6E0));
    OnFace(b, face, u, y - size * 0.55f, y + size * 0.55f, size * 0.9f, 0.02f, 0.005f);
    b.SetColor(Color::Rgb(0x30363C));
    OnFace(b, face, u, y - size * 0.55f - 0.02f, y - size * 0.55f, size * 0.9f + 0.04f, 0.03f, 0.005f);
    auto at = [&](float du, float dy, float z)
    { return face.origin + face.along * (u + du) + glm::vec3(0, y + dy, 0) + face.out * z; };
    const float r = size * 0.4f;
    glow.SetColor(Color::Rgb(0x141414));
    TwoSided(glow, at(-r, -r * 0.75f, 0.027f), at(r, -r * 0.75f, 0.027f), at(0, r, 0.027f));
    glow.SetColor(kWarning);
    const float q = r * 0.78f;
    TwoSided(glow, at(-q, -q * 0.7f, 0.029f), at(q, -q * 0.7f, 0.029f), at(0, q * 0.9f, 0.029f));
    b.SetColor(Color::Rgb(0x141414));
    OnFace(b, face, u, y - r * 0.25f, y + r * 0.45f, r * 0.12f, 0.006f, 0.029f);
    OnFace(b, face, u, y - r * 0.52f, y - r * 0.4f, r * 0.12f, 0.006f, 0.029f);
}

/// A round pipe from `a` to `b` (along one axis), `r` thick, with brackets every `step`.
void Pipe(MeshBuilder& m, glm::vec3 a, glm::vec3 b, float r, Color c)
{
    const glm::vec3 d = b - a;
    const float length = glm::length(d);
    glm::vec3 euler{0};
    if (std::abs(d.x) > 0.5f * length)
        euler = {0, 0, 90};
    else if (std::abs(d.z) > 0.5f * length)
        euler = {90, 0, 0};
    m.SetColor(c);
    m.PushTransform(MeshBuilder::Pose((a + b) * 0.5f, euler));
    m.Cylinder(r, length, 10);
    // Flanges at the ends and along the run.
    m.SetColor(Color::Rgb(0x3A4046));
    for (float s = -length / 2 + 0.05f; s < length / 2; s += 2.0f)
    {
        m.PushTransform(MeshBuilder::Pose({0, s, 0}));
        m.Cylinder(r * 1.35f, 0.06f, 10);
        m.PopTransform();
    }
    m.PopTransform();
}
} // namespace

namespace
{
void LabsBuilder::Facade()
{
    // The building's outer faces: panel seams, window frames and sills, rain stains below them,
    // a plinth along the foot and a steel coping along the roof.
    const Face south{{0, 0, 24.0f}, {1, 0, 0}, {0, 0, -1}};
    const Face west{{-10.0f, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
    const Face east{{10.0f, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    const Face north{{0, 0, 38.3f}, {1, 0, 0}, {0, 0, 1}};
    const Color seam = Color::Rgb(0x8E8A82), stain = Color::Rgb(0xA39D90), frame = Color::Rgb(0x3A4046);
    Scatter s{913};
    auto window = [&](const Face& f, float u, float y)
    {
        m_Metal.SetColor(frame);
        OnFace(m_Metal, f, u, y - 0.72f, y + 0.72f, 0.08f, 0.07f);
        OnFace(m_Metal, f, u - 0.84f, y - 0.72f, y + 0.72f, 0.08f, 0.07f);
        OnFace(m_Metal, f, u + 0.84f, y - 0.72f, y + 0.72f, 0.08f, 0.07f);
        OnFace(m_Metal, f, u, y + 0.65f, y + 0.73f, 1.76f, 0.07f);
        // The mullion, the sill and the stains that run from its ends.
        OnFace(m_Metal, f, u, y - 0.65f, y + 0.65f, 0.05f, 0.06f);
        m_Concrete.SetColor(Color::Rgb(0xA8A296));
        OnFace(m_Concrete, f, u, y - 0.8f, y - 0.68f, 1.96f, 0.14f);
        const float floor = y < 3 ? 0.92f : 3.97f;
        for (float side : {-0.75f, 0.7f, s.Range(-0.3f, 0.3f)})
        {
            const float h = s.Range(0.5f, 1.4f);
            m_Concrete.SetColor(engine::Lerp(stain, kFacade, s.Range(0, 0.4f)));
            OnFace(m_Concrete, f, u + side, std::max(floor, y - 0.8f - h), y - 0.8f, s.Range(0.07f, 0.2f),
                   0.004f);
        }
    };
    for (float x = -8.5f; x <= 8.6f; x += 2.4f)
        for (float y : {1.6f, 5.2f})
            if (y > 3 || std::abs(x) >= 3)
                window(south, x, y);
    for (float z = 26.5f; z <= 36.6f; z += 2.4f)
    {
        window(west, z, 5.2f);
        window(east, z, 5.2f);
    }
    // Seams between the precast panels, and grime under the coping.
    for (const Face* f : {&south, &west, &east, &north})
    {
        const bool front = f == &south;
        const float u0 = f->along.x != 0 ? -10.0f : 24.0f, u1 = f->along.x != 0 ? 10.0f : 38.3f;
        const float step = 2.4f;
        const float first = front ? -7.3f : (f == &north ? -8.8f : 25.3f);
        m_Concrete.SetColor(seam);
        for (float u = first; u < u1 - 0.3f; u += step)
        {
            if (!(front && std::abs(u) < 3))
                OnFace(m_Concrete, *f, u, 0.9f, 3.45f, 0.03f, 0.006f);
            if (!(front && std::abs(std::abs(u) - 7.0f) < 0.5f))
                OnFace(m_Concrete, *f, u, 3.95f, 7.1f, 0.03f, 0.006f);
        }
        for (float y : {2.55f, 6.15f})
        {
            if (front && y < 3)
            {
                OnFace(m_Concrete, *f, -6.35f, y, y + 0.03f, 7.3f, 0.006f);
                OnFace(m_Concrete, *f, 6.35f, y, y + 0.03f, 7.3f, 0.006f);
            }
            else
                OnFace(m_Concrete, *f, (u0 + u1) / 2, y, y + 0.03f, u1 - u0, 0.006f);
        }
        for (int i = 0; i < 7; ++i)
        {
            m_Concrete.SetColor(engine::Lerp(stain, kFacade, s.Range(0, 0.3f)));
            OnFace(m_Concrete, *f, s.Range(u0 + 0.5f, u1 - 0.5f), s.Range(6.0f, 6.7f), 7.1f,
                   s.Range(0.3f, 1.2f), 0.005f);
        }
        // The plinth and the coping.
        m_Concrete.SetColor(Color::Rgb(0x5E5A54));
        if (front)
        {
            OnFace(m_Concrete, *f, -5.8f, 0, 0.4f, 8.4f, 0.06f);
            OnFace(m_Concrete, *f, 5.8f, 0, 0.4f, 8.4f, 0.06f);
        }
        else
            OnFace(m_Concrete, *f, (u0 + u1) / 2, 0, 0.4f, u1 - u0 + 0.12f, 0.06f);
        m_Metal.SetColor(Color::Rgb(0x6A7278));
        OnFace(m_Metal, *f, (u0 + u1) / 2, 7.05f, 7.35f, u1 - u0 + 0.2f, 0.1f);
    }
    // Downpipes at the front corners, from the coping's gutter into the ground.
    for (float x : {-9.62f, 9.62f})
    {
        Pipe(m_Metal, {x, 0.05f, 23.85f}, {x, 7.05f, 23.85f}, 0.07f, Color::Rgb(0x59626A));
        m_Metal.SetColor(Color::Rgb(0x3A4046));
        for (float y = 1.0f; y < 7; y += 1.6f)
            m_Metal.Box({x, y, 23.94f}, {0.2f, 0.05f, 0.12f});
    }
    // Service pipes along the east face into a valve box, and a side door with its lamp.
    Pipe(m_Metal, {10.22f, 2.9f, 24.6f}, {10.22f, 2.9f, 37.4f}, 0.09f, Color::Rgb(0xC8A030));
    Pipe(m_Metal, {10.2f, 3.18f, 24.6f}, {10.2f, 3.18f, 37.4f}, 0.06f, Color::Rgb(0x6E7A80));
    Pipe(m_Metal, {10.22f, 0.05f, 37.4f}, {10.22f, 2.9f, 37.4f}, 0.09f, Color::Rgb(0xC8A030));
    Pipe(m_Metal, {10.0f, 2.9f, 24.6f}, {10.22f, 2.9f, 24.6f}, 0.09f, Color::Rgb(0xC8A030));
    for (float z : {24.6f, 37.4f})
        Pipe(m_Metal, {10.0f, 3.18f, z}, {10.2f, 3.18f, z}, 0.06f, Color::Rgb(0x6E7A80));
    m_Metal.SetColor(Color::Rgb(0x3A4046));
    for (float z = 25.5f; z < 37.4f; z += 1.5f)
        m_Metal.Box({10.14f, 3.04f, z}, {0.28f, 0.5f, 0.06f});
    m_Metal.SetColor(Color::Rgb(0x50585E));
    m_Metal.Box({10.2f, 1.2f, 36.3f}, {0.4f, 0.9f, 0.7f}, 0.03f);
    m_Metal.SetColor(kHazardRed);
    m_Metal.PushTransform(MeshBuilder::Pose({10.44f, 1.4f, 36.3f}, {0, 0, 90}));
    m_Metal.Cylinder(0.12f, 0.05f, 10);
    m_Metal.PopTransform();
    for (const Face* f : {&west, &east})
    {
        const float u = f == &west ? 31.0f : 30.0f;
        m_Metal.SetColor(Color::Rgb(0x2E3338));
        OnFace(m_Metal, *f, u, 0, 2.3f, 1.3f, 0.06f);
        m_Metal.SetColor(Color::Rgb(0x5A6A74));
        OnFace(m_Metal, *f, u, 0.02f, 2.2f, 1.1f, 0.03f, 0.06f);
        m_Metal.SetColor(Color::Rgb(0x4A5860));
        OnFace(m_Metal, *f, u, 1.2f, 2.0f, 0.8f, 0.01f, 0.09f);
        OnFace(m_Metal, *f, u, 0.2f, 0.9f, 0.8f, 0.01f, 0.09f);
        m_Metal.SetColor(Color::Rgb(0xB0B6BA));
        OnFace(m_Metal, *f, u, 1.0f, 1.06f, 0.8f, 0.05f, 0.09f);
        HazardBand(m_Concrete, *f, u - 0.75f, u + 0.75f, 2.32f, 2.52f, 0.0f);
        Placard(m_Plain, m_Glow, *f, u + 1.2f, 1.6f, 0.5f);
        m_Metal.SetColor(Color::Rgb(0x30363C));
        OnFace(m_Metal, *f, u, 2.6f, 2.78f, 0.34f, 0.16f);
        m_Glow.SetColor(Color::Rgb(0xFFD8A0));
        OnFace(m_Glow, *f, u, 2.56f, 2.6f, 0.28f, 0.12f, 0.02f);
    }
    // At the entrance: a warning placard, the site plan, and a hazard band on the door's posts.
    Placard(m_Plain, m_Glow, south, 2.2f, 1.7f, 0.6f);
    m_Plain.SetColor(Color::Rgb(0x1E3C4A));
    OnFace(m_Plain, south, -2.25f, 1.0f, 2.2f, 0.8f, 0.03f);
    m_Plain.SetColor(Color::Rgb(0xD8DCD8));
    OnFace(m_Plain, south, -2.25f, 1.1f, 1.9f, 0.66f, 0.01f, 0.03f);
    m_Plain.SetColor(kAccent);
    OnFace(m_Plain, south, -2.25f, 1.95f, 2.12f, 0.66f, 0.01f, 0.03f);
    for (float du : {-0.2f, 0.05f, 0.22f})
        for (float dy : {1.3f, 1.55f, 1.75f})
        {
            m_Plain.SetColor(Color::Rgb(0x8A9AA4));
            OnFace(m_Plain, south, -2.25f + du, dy - 0.08f, dy, 0.14f, 0.004f, 0.04f);
        }
}

void LabsBuilder::LobbyWalls()
{
    // Inside the lobby: a dark dado with a steel rail and skirting, panel seams above, and the
    // elevator's surround clad in brushed steel with a hazard strip across its threshold.
    const Face back{{0, 0, 38.0f}, {1, 0, 0}, {0, 0, -1}};
    const Face front{{0, 0, 24.3f}, {1, 0, 0}, {0, 0, 1}};
    const Face west{{-9.7f, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    const Face east{{9.7f, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
    const Face shaftWest{{-1.95f, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
    const Face shaftEast{{1.95f, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    const Face shaftFront{{0, 0, 34.0f}, {1, 0, 0}, {0, 0, -1}};
    struct Run
    {
        const Face* face;
        float u0, u1;
    };
    const Run runs[] = {{&back, -9.7f, -1.95f},     {&back, 1.95f, 9.7f},      {&front, -9.7f, -1.62f},
                        {&front, 1.62f, 9.7f},      {&west, 24.3f, 38.0f},     {&east, 24.3f, 38.0f},
                        {&shaftWest, 34.0f, 38.0f}, {&shaftEast, 34.0f, 38.0f}};
    for (const Run& r : runs)
    {
        const float mid = (r.u0 + r.u1) / 2, w = r.u1 - r.u0;
        m_Plain.SetColor(Color::Rgb(0x4E5E68));
        OnFace(m_Plain, *r.face, mid, 0.12f, 1.0f, w, 0.02f);
        m_Plain.SetColor(Color::Rgb(0x2A3036));
        OnFace(m_Plain, *r.face, mid, 0, 0.12f, w, 0.03f);
        m_Metal.SetColor(Color::Rgb(0xA8B0B4));
        OnFace(m_Metal, *r.face, mid, 1.0f, 1.06f, w, 0.04f);
        m_Concrete.SetColor(Color::Rgb(0xA8A49A));
        for (float u = r.u0 + 1.2f; u < r.u1 - 0.3f; u += 1.2f)
        {
            OnFace(m_Concrete, *r.face, u, 1.06f, 3.5f, 0.025f, 0.005f);
            m_Plain.SetColor(Color::Rgb(0x404E58));
            OnFace(m_Plain, *r.face, u, 0.2f, 0.95f, 0.02f, 0.004f, 0.02f);
        }
    }
    // The elevator's surround.
    const Color brushed = Color::Rgb(0xB8C0C4);
    m_Metal.SetColor(brushed);
    for (float side : {-1.0f, 1.0f})
        OnFace(m_Metal, shaftFront, side * 1.435f, 0.12f, 3.45f, 1.03f, 0.012f);
    OnFace(m_Metal, shaftFront, 0, 2.52f, 3.45f, 1.84f, 0.012f);
    m_Metal.SetColor(Color::Rgb(0x6A7276));
    for (float u : {-1.5f, 1.5f})
        OnFace(m_Metal, shaftFront, u, 0.12f, 3.45f, 0.02f, 0.004f, 0.012f);
    m_Metal.SetColor(Color::Rgb(0x2A3036));
    OnFace(m_Metal, shaftFront, 0, 0, 0.12f, 3.9f, 0.03f);
    // The threshold, in hazard stripes on the floor.
    m_Plain.SetColor(kWarning);
    m_Plain.Box({0, 0.008f, 33.84f}, {1.9f, 0.006f, 0.3f});
    m_Plain.SetColor(Color::Rgb(0x1C1C1A));
    for (float x = -0.95f; x < 0.9f; x += 0.24f)
    {
        const float a = std::max(x, -0.95f), b = std::min(x + 0.12f, 0.95f);
        const float c = std::min(x + 0.3f, 0.95f), d = std::min(x + 0.42f, 0.95f);
        if (c >= d)
            continue;
        TwoSided(m_Plain, {a, 0.012f, 33.99f}, {c, 0.012f, 33.69f}, {d, 0.012f, 33.69f});
        TwoSided(m_Plain, {a, 0.012f, 33.99f}, {d, 0.012f, 33.69f}, {b, 0.012f, 33.99f});
    }
    // The lab's emblem on the back wall, left of the elevator: a lit ring of six bars round a
    // green core, over a name bar.
    m_Plain.SetColor(Color::Rgb(0x1E2A34));
    OnFace(m_Plain, back, -5.8f, 1.5f, 3.1f, 4.2f, 0.04f);
    m_Glow.SetColor(Color::Rgb(0x7AE0F0));
    for (int i = 0; i < 6; ++i)
    {
        const float a = static_cast<float>(i) * 60.0f;
        const glm::vec3 c{-7.1f + 0.42f * std::sin(glm::radians(a + 30)),
                          2.3f + 0.42f * std::cos(glm::radians(a + 30)), 37.95f};
        m_Glow.PushTransform(MeshBuilder::Pose(c, {0, 0, -a - 30}));
        m_Glow.Box({0, 0, 0}, {0.46f, 0.07f, 0.02f});
        m_Glow.PopTransform();
    }
    m_Glow.SetColor(kSpecimen);
    m_Glow.Box({-7.1f, 2.3f, 37.95f}, {0.22f, 0.22f, 0.02f});
    Lettering("VARNHOLT", {-5.25f, 2.45f, 37.93f}, 0.36f, Color::Rgb(0xDDE8EC));
    m_Glow.SetColor(Color::Rgb(0x7AE0F0));
    m_Glow.Box({-5.25f, 2.2f, 37.95f}, {2.1f, 0.03f, 0.02f});
    Lettering("BIOGENIC RESEARCH", {-5.25f, 2.02f, 37.93f}, 0.14f, Color::Rgb(0x7AE0F0));
    // To the right: a notice board and the fire hose's cabinet.
    m_Plain.SetColor(Color::Rgb(0x7A6A52));
    OnFace(m_Plain, back, 5.5f, 1.3f, 2.4f, 1.8f, 0.03f);
    Scatter s{311};
    for (int i = 0; i < 6; ++i)
    {
        m_Plain.SetColor(i % 3 == 0 ? Color::Rgb(0xE8E0C0) : Color::Rgb(0xF0F0EA));
        const float y = s.Range(1.5f, 2.1f);
        OnFace(m_Plain, back, 4.8f + 0.27f * static_cast<float>(i), y, y + s.Range(0.2f, 0.3f), 0.21f, 0.004f,
               0.03f);
    }
    m_Metal.SetColor(kHazardRed);
    OnFace(m_Metal, back, 8.3f, 0.6f, 1.6f, 0.7f, 0.16f);
    m_Glass.SetColor(Color::White());
    OnFace(m_Glass, back, 8.3f, 0.7f, 1.5f, 0.56f, 0.01f, 0.16f);
    m_Metal.SetColor(Color::Rgb(0xD04030));
    m_Metal.PushTransform(MeshBuilder::Pose({8.3f, 1.1f, 37.9f}, {90, 0, 0}));
    m_Metal.Cylinder(0.2f, 0.08f, 14);
    m_Metal.PopTransform();
}

void LabsBuilder::RoofLandmark()
{
    // Seen from the gate: a radio mast with red beacons over the roof's plant, and the lab's lit
    // emblem on a frame along the roof's front edge.
    constexpr float roof = 7.3f;
    const glm::vec3 base{6.5f, roof, 35.0f};
    constexpr float height = 14.0f;
    m_Metal.SetColor(Color::Rgb(0xB8B0A4));
    for (float dx : {-0.4f, 0.4f})
        for (float dz : {-0.4f, 0.4f})
            m_Metal.Box(base + glm::vec3(dx, height / 2, dz), {0.07f, height, 0.07f});
    for (float y = 0.6f; y < height; y += 1.2f)
    {
        const bool red = static_cast<int>(y / 1.2f) % 4 == 1;
        m_Metal.SetColor(red ? kHazardRed : Color::Rgb(0xD8D4CC));
        for (float side : {-0.4f, 0.4f})
        {
            m_Metal.PushTransform(MeshBuilder::Pose(base + glm::vec3(0, y, side), {0, 0, 56}));
            m_Metal.Box({0, 0, 0}, {1.35f, 0.04f, 0.04f});
            m_Metal.PopTransform();
            m_Metal.PushTransform(MeshBuilder::Pose(base + glm::vec3(side, y, 0), {56, 0, 0}));
            m_Metal.Box({0, 0, 0}, {0.04f, 0.04f, 1.35f});
            m_Metal.PopTransform();
        }
    }
    m_Metal.SetColor(Color::Rgb(0x5E5A54));
    m_Metal.Box(base + glm::vec3(0, 0.1f, 0), {1.3f, 0.2f, 1.3f});
    m_Metal.SetColor(Color::Rgb(0xD8D4CC));
    m_Metal.Box(base + glm::vec3(0, height + 1.0f, 0), {0.06f, 2.0f, 0.06f});
    for (float y : {height * 0.5f, height, height + 2.0f})
    {
        m_Glow.SetColor(Color::Rgb(0xFF2A1A));
        m_Glow.Box(base + glm::vec3(0, y + 0.15f, 0), {0.36f, 0.3f, 0.36f});
    }
    auto& beacon = m_Scene.CreateObject("MastBeacon", &m_Outside->GetTransform());
    beacon.GetTransform().SetPosition(base + glm::vec3(0, height + 1.6f, 0));
    auto& bl = beacon.AddComponent<engine::Light>();
    bl.type = engine::LightType::Point;
    bl.color = Color::Rgb(0xFF3020);
    bl.range = 9;
    bl.intensity = 1.4f;

    // The emblem's frame: two legs with back struts, the board and its lit face.
    const float sz = 25.2f, signY = roof + 2.4f;
    m_Metal.SetColor(kDarkSteel);
    for (float x : {-3.2f, 3.2f})
    {
        m_Metal.Box({x, roof + 1.1f, sz + 0.15f}, {0.14f, 2.2f, 0.14f});
        m_Metal.PushTransform(MeshBuilder::Pose({x, roof + 0.75f, sz + 0.75f}, {-40, 0, 0}));
        m_Metal.Box({0, 0, 0}, {0.1f, 0.1f, 1.9f});
        m_Metal.PopTransform();
        m_Metal.Box({x, roof + 0.05f, sz + 0.7f}, {0.4f, 0.1f, 1.8f});
    }
    m_Metal.SetColor(Color::Rgb(0x1A222A));
    m_Metal.Box({0, signY, sz}, {8.0f, 2.0f, 0.2f}, 0.03f);
    m_Metal.SetColor(Color::Rgb(0x8A9296));
    m_Metal.Box({0, signY + 1.04f, sz}, {8.1f, 0.08f, 0.26f});
    m_Metal.Box({0, signY - 1.04f, sz}, {8.1f, 0.08f, 0.26f});
    const float face = sz - 0.11f;
    m_Glow.SetColor(Color::Rgb(0x7AE0F0));
    for (int i = 0; i < 6; ++i)
    {
        const float a = static_cast<float>(i) * 60.0f;
        const glm::vec3 c{-2.9f + 0.62f * std::sin(glm::radians(a + 30)),
                          signY + 0.62f * std::cos(glm::radians(a + 30)), face};
        m_Glow.PushTransform(MeshBuilder::Pose(c, {0, 0, -a - 30}));
        m_Glow.Box({0, 0, 0}, {0.68f, 0.12f, 0.02f});
        m_Glow.PopTransform();
    }
    m_Glow.SetColor(kSpecimen);
    m_Glow.Box({-2.9f, signY, face}, {0.34f, 0.34f, 0.02f});
    // The company's name in light, and what the place is under it.
    Lettering("VARNHOLT", {0.75f, signY + 0.28f, face - 0.02f}, 0.95f, Color::Rgb(0xF0FAFC));
    m_Glow.SetColor(Color::Rgb(0x7AE0F0));
    m_Glow.Box({0.75f, signY - 0.28f, face}, {4.4f, 0.04f, 0.02f});
    Lettering("BIOGENIC RESEARCH", {0.75f, signY - 0.6f, face - 0.02f}, 0.46f, Color::Rgb(0x7AE0F0));
    auto& signLight = m_Scene.CreateObject("RoofSignLight", &m_Outside->GetTransform());
    signLight.GetTransform().SetPosition({0, signY, sz - 1.5f});
    auto& sl = signLight.AddComponent<engine::Light>();
    sl.type = engine::LightType::Point;
    sl.color = Color::Rgb(0x7AE0F0);
    sl.range = 8;
    sl.intensity = 0.8f;
}

void LabsBuilder::YardSigns()
{
    // The stair head: hazard bands on its door posts' faces and over its door, a warning placard
    // and a steel conduit up its side.
    const Face head{{0, 0, kStairSouth - 0.3f}, {1, 0, 0}, {0, 0, -1}};
    HazardBand(m_Concrete, head, 24.0f, 24.5f, 0.0f, 0.35f, 0.0f);
    HazardBand(m_Concrete, head, 26.5f, 30.0f, 0.0f, 0.35f, 0.0f);
    Placard(m_Plain, m_Glow, head, 27.0f, 1.6f, 0.6f);
    HazardBand(m_Concrete, head, 24.4f, 26.6f, 2.6f, 2.75f, 0.0f);
    Pipe(m_Metal, {29.8f, 0.35f, kStairSouth - 0.38f}, {29.8f, 3.4f, kStairSouth - 0.38f}, 0.05f,
         Color::Rgb(0x6E7A80));
    // The apron's edge in hazard paint before the entrance's posts.
    for (float x : {-2.6f, 2.6f})
    {
        const Face post{{0, 0, 21.23f}, {1, 0, 0}, {0, 0, -1}};
        HazardBand(m_Metal, post, x - 0.07f, x + 0.07f, 0.2f, 1.4f, 0.0f);
    }
}

engine::TextMesh& LabsBuilder::Lettering(const char* text, glm::vec3 at, float size, Color color, float yaw,
                                         engine::Transform* parent)
{
    auto& object = m_Scene.CreateObject("Lettering", parent);
    object.GetTransform().SetLocalPosition(at);
    object.GetTransform().SetLocalEulerAngles({0, yaw, 0});
    auto& lettering = object.AddComponent<engine::TextMesh>();
    lettering.text = text;
    lettering.characterSize = size;
    lettering.color = color;
    return lettering;
}

void LabsBuilder::Pane(glm::vec3 centre, glm::vec3 size, float floor)
{
    m_Glass.SetColor(Color::White());
    m_Glass.Box(centre, size);
    const bool alongX = size.x > size.z;
    const float length = (alongX ? size.x : size.z) - 0.04f, thick = (alongX ? size.z : size.x) + 0.006f;
    const float bottom = centre.y - size.y / 2, top = centre.y + size.y / 2;
    m_Plain.SetColor(Color::Rgb(0xD6E2E6));
    for (auto [height, band] : {std::pair{1.5f, 0.1f}, std::pair{1.0f, 0.035f}})
    {
        const float y = floor + height;
        if (y - band / 2 < bottom + 0.05f || y + band / 2 > top - 0.05f)
            continue;
        m_Plain.Box({centre.x, y, centre.z},
                    alongX ? glm::vec3(length, band, thick) : glm::vec3(thick, band, length));
    }
}

void LabsBuilder::CallPanel(glm::vec3 at)
{
    // The call panel: a brushed steel plate in a dark frame, two round buttons with lit arrows
    // (up in cyan, down in amber) and a small floor lamp over them. `at` is on the wall's face.
    const float z0 = at.z;
    m_Metal.SetColor(Color::Rgb(0x2A3036));
    m_Metal.Box({at.x, at.y, z0 - 0.02f}, {0.32f, 0.6f, 0.04f}, 0.008f);
    m_Metal.SetColor(Color::Rgb(0xC8CED2));
    m_Metal.Box({at.x, at.y, z0 - 0.045f}, {0.26f, 0.54f, 0.012f});
    m_Metal.SetColor(Color::Rgb(0x30363C));
    m_Metal.Box({at.x, at.y + 0.2f, z0 - 0.053f}, {0.18f, 0.07f, 0.006f});
    m_Glow.SetColor(Color::Rgb(0xFF9A40));
    m_Glow.Box({at.x, at.y + 0.2f, z0 - 0.057f}, {0.1f, 0.03f, 0.004f});
    for (float up : {1.0f, -1.0f})
    {
        const float y = at.y + (up > 0 ? 0.02f : -0.16f);
        const Color lit = up > 0 ? Color::Rgb(0x8AF0FF) : Color::Rgb(0xFFA040);
        m_Metal.SetColor(Color::Rgb(0x8A9296));
        m_Metal.PushTransform(MeshBuilder::Pose({at.x, y, z0 - 0.06f}, {90, 0, 0}));
        m_Metal.Cylinder(0.058f, 0.018f, 16);
        m_Metal.PopTransform();
        m_Glow.SetColor(engine::Lerp(Color::Rgb(0x101418), lit, 0.35f));
        m_Glow.PushTransform(MeshBuilder::Pose({at.x, y, z0 - 0.071f}, {90, 0, 0}));
        m_Glow.Cylinder(0.044f, 0.006f, 16);
        m_Glow.PopTransform();
        m_Glow.SetColor(lit);
        const float zf = z0 - 0.076f;
        TwoSided(m_Glow, {at.x - 0.028f, y - up * 0.014f, zf}, {at.x + 0.028f, y - up * 0.014f, zf},
                 {at.x, y + up * 0.026f, zf});
        m_Glow.Box({at.x, y - up * 0.022f, zf}, {0.016f, 0.018f, 0.002f});
    }
}

void LabsBuilder::Building()
{
    // The research building: x from -10 to 10, z from 24 to 38.3, two storeys, a glass door in
    // the middle of its south face and the elevator shaft in the back of the lobby.
    constexpr float kH = 7.2f, kT = 0.3f;
    Wall(m_Concrete, true, 24.15f, -10, 10, 0, kH, kT, {{-1.6f, 1.6f}}, 2.7f, kFacade, kConcreteDark);
    Wall(m_Concrete, true, 38.15f, -10, 10, 0, kH, kT, {}, 0, kFacade, kConcreteDark);
    Wall(m_Concrete, false, -9.85f, 24.3f, 38.0f, 0, kH, kT, {}, 0, kFacade, kConcreteDark);
    Wall(m_Concrete, false, 9.85f, 24.3f, 38.0f, 0, kH, kT, {}, 0, kFacade, kConcreteDark);
    // The accent band between the storeys, the roof's parapet and its plant.
    m_Concrete.SetColor(kAccent);
    m_Concrete.Box({0, 3.7f, 24.0f}, {20.4f, 0.5f, 0.1f});
    m_Concrete.Box({-10.0f, 3.7f, 31.15f}, {0.1f, 0.5f, 14.3f});
    m_Concrete.Box({10.0f, 3.7f, 31.15f}, {0.1f, 0.5f, 14.3f});
    m_Concrete.SetColor(Color::Rgb(0x9A968C));
    m_Concrete.Box({0, kH + 0.05f, 31.15f}, {20.4f, 0.1f, 14.6f});
    m_Metal.SetColor(kSteel);
    m_Metal.Box({-5, kH + 0.7f, 34}, {3, 1.3f, 2.2f}, 0.05f);
    m_Metal.Box({4, kH + 0.5f, 30}, {2, 0.9f, 2}, 0.05f);
    // Windows: dark glass strips with a faint light behind some.
    for (float x = -8.5f; x <= 8.6f; x += 2.4f)
        for (float y : {1.6f, 5.2f})
        {
            if (y < 3 && std::abs(x) < 3)
                continue;
            const bool lit = std::fmod(std::abs(x * 7 + y * 3), 5.0f) < 1.6f;
            m_Glow.SetColor(lit ? Color::Rgb(0x8AA8B0) : Color::Rgb(0x1E2A34));
            m_Glow.Box({x, y, 23.98f}, {1.6f, 1.3f, 0.04f});
        }
    for (float z = 26.5f; z <= 36.6f; z += 2.4f)
        for (float side : {-1.0f, 1.0f})
        {
            m_Glow.SetColor(Color::Rgb(0x1E2A34));
            m_Glow.Box({side * 10.02f, 5.2f, z}, {0.04f, 1.3f, 1.6f});
        }
    // Floodlights under the upper windows light the apron and the yard before it.
    for (float x : {-7.0f, 7.0f})
        Floodlight({x, 4.3f, 23.95f}, 180);
    // The entrance: a canopy on two posts, the lab's sign over it.
    m_Concrete.SetColor(kFacade);
    m_Concrete.Box({0, 3.0f, 22.6f}, {5.6f, 0.25f, 3.0f});
    m_Metal.SetColor(kDarkSteel);
    for (float x : {-2.6f, 2.6f})
    {
        m_Metal.Box({x, 1.5f, 21.3f}, {0.14f, 3.0f, 0.14f});
        Solid({x, 1.5f, 21.3f}, {0.2f, 3, 0.2f}, 0, "CanopyPost", "Metal");
    }
    m_Metal.SetColor(Color::Rgb(0x1A222A));
    m_Metal.Box({0, 3.4f, 21.14f}, {3.9f, 0.5f, 0.04f});
    m_Glow.SetColor(kSpecimen);
    m_Glow.Box({-1.65f, 3.4f, 21.1f}, {0.34f, 0.34f, 0.05f});
    Lettering("VARNHOLT BIOGENIC", {0.2f, 3.4f, 21.1f}, 0.3f, Color::Rgb(0x7AE0F0));
    // The door frame (open: the glass leaves are pushed back against the wall).
    m_Metal.SetColor(kDarkSteel);
    for (float x : {-1.62f, 1.62f})
        m_Metal.Box({x, 1.35f, 24.0f}, {0.1f, 2.7f, 0.34f});
    m_Glass.SetColor(Color::White());
    m_Glass.Box({-2.4f, 1.3f, 24.38f}, {1.5f, 2.5f, 0.04f});
    m_Glass.Box({2.4f, 1.3f, 24.38f}, {1.5f, 2.5f, 0.04f});

    // The lobby floor (tiles) with the elevator shaft cut out.
    struct Piece
    {
        float x0, x1, z0, z1;
    };
    for (const Piece& p : {Piece{-10, 10, 24, 34}, Piece{-10, -1.95f, 34, 38.3f}, Piece{1.95f, 10, 34, 38.3f},
                           Piece{-1.95f, 1.95f, 38.0f, 38.3f}})
    {
        Solid({(p.x0 + p.x1) / 2, -0.5f, (p.z0 + p.z1) / 2}, {p.x1 - p.x0, 1, p.z1 - p.z0}, 0, "LobbyFloor",
              "Tile");
        m_Tile.SetColor(Color::Rgb(0xC8CCC8));
        m_Tile.Quad({p.x0, 0.005f, p.z0}, {p.x0, 0.005f, p.z1}, {p.x1, 0.005f, p.z1}, {p.x1, 0.005f, p.z0});
    }
    // The lobby's ceiling with its light panels, and its lamps.
    m_Plain.SetColor(Color::Rgb(0xB8B8B0));
    m_Plain.Box({0, 3.55f, 29.2f}, {19.4f, 0.1f, 9.6f});
    for (float x : {-6.0f, 0.0f, 6.0f})
        for (float z : {27.0f, 31.5f})
        {
            m_Glow.SetColor(Color::Rgb(0xE8F0F4));
            m_Glow.Box({x, 3.49f, z}, {2.4f, 0.02f, 0.6f});
        }
    for (glm::vec3 at : {glm::vec3(-5, 3.1f, 29), glm::vec3(5, 3.1f, 29)})
    {
        auto& lamp = m_Scene.CreateObject("LobbyLamp");
        lamp.GetTransform().SetPosition(at);
        auto& l = lamp.AddComponent<engine::Light>();
        l.type = engine::LightType::Point;
        l.color = Color::Rgb(0xDDEBFF);
        l.range = 8;
        l.intensity = 0.9f;
    }
    // The reception desk, benches, plants and a glass screen: cover in the lobby.
    m_Plain.SetColor(Color::Rgb(0xE2DED4));
    m_Plain.Box({-5.5f, 0.55f, 28}, {3.6f, 1.1f, 0.9f}, 0.04f);
    m_Plain.SetColor(kAccent);
    m_Plain.Box({-5.5f, 1.12f, 28}, {3.7f, 0.06f, 1.0f});
    Solid({-5.5f, 0.55f, 28}, {3.6f, 1.1f, 0.9f}, 0, "Desk", "Wood");
    for (float x : {4.0f, 7.0f})
    {
        m_Plain.SetColor(Color::Rgb(0x3A4A54));
        m_Plain.Box({x, 0.25f, 27}, {2.2f, 0.5f, 0.7f}, 0.04f);
        Solid({x, 0.25f, 27}, {2.2f, 0.5f, 0.7f}, 0, "Bench", "Wood");
    }
    // The front two stand right in the corners: a gap between a pot and the walls narrower than
    // a body would be a way on the navigation mesh that a player cannot pass.
    for (glm::vec3 at : {glm::vec3(-9.25f, 0, 24.75f), glm::vec3(9.25f, 0, 24.75f), glm::vec3(-3, 0, 33.3f)})
    {
        m_Plain.SetColor(Color::Rgb(0x6A5A4A));
        m_Plain.PushTransform(MeshBuilder::Pose(at + glm::vec3(0, 0.3f, 0)));
        m_Plain.Cone(0.35f, 0.28f, 0.6f, 8);
        m_Plain.PopTransform();
        m_Leaves.SetColor(Color::Rgb(0x3E6A3A));
        m_Leaves.PushTransform(MeshBuilder::Pose(at + glm::vec3(0, 1.0f, 0)));
        m_Leaves.Sphere(0.55f, 7, 5);
        m_Leaves.PopTransform();
        Solid(at + glm::vec3(0, 0.5f, 0), {0.7f, 1.0f, 0.7f}, 0, "Plant", "Concrete");
    }
    Pane({5.5f, 1.2f, 31}, {4, 2.4f, 0.05f}, 0);
    m_Metal.SetColor(kSteel);
    m_Metal.Box({5.5f, 0.05f, 31}, {4.05f, 0.1f, 0.12f});
    Solid({5.5f, 1.2f, 31}, {4, 2.4f, 0.12f}, 0, "GlassScreen", "Tile");
}

void LabsBuilder::Elevator(MatchMode mode)
{
    // The shaft from the lab's floor to the lobby's ceiling, with a doorway at each end.
    const float bottom = kLab - 0.6f, top = 3.5f;
    const float front = kLabNorth + 0.15f;
    Wall(m_Concrete, false, -1.8f, kLabNorth + 0.3f, 37.7f, bottom, top - bottom, 0.3f, {}, 0, kConcreteDark,
         Color::Rgb(0, 0));
    Wall(m_Concrete, false, 1.8f, kLabNorth + 0.3f, 37.7f, bottom, top - bottom, 0.3f, {}, 0, kConcreteDark,
         Color::Rgb(0, 0));
    Wall(m_Concrete, true, 37.85f, -1.95f, 1.95f, bottom, top - bottom, 0.3f, {}, 0, kConcreteDark,
         Color::Rgb(0, 0));
    // The front: solid either side of the doorways, and between them.
    m_Concrete.SetColor(kConcreteDark);
    for (float side : {-1.0f, 1.0f})
    {
        const float x0 = side < 0 ? -1.95f : kDoorHalf, x1 = side < 0 ? -kDoorHalf : 1.95f;
        Block(m_Concrete, {x0, bottom, front - 0.15f}, {x1, top, front + 0.15f}, kConcreteDark);
    }
    Block(m_Concrete, {-kDoorHalf, kLab + 2.4f, front - 0.15f}, {kDoorHalf, 0, front + 0.15f}, kConcreteDark);
    m_Concrete.SetColor(kConcreteDark);
    m_Concrete.Box({0, 2.95f, front}, {2 * kDoorHalf, 1.1f, 0.3f});
    Barrier({-kDoorHalf, 2.4f, front - 0.15f}, {kDoorHalf, top, front + 0.15f}, "ShaftLintel");
    // Steel frames round both doorways, an indicator over each and the call button beside the
    // upper one.
    for (float y : {0.0f, kLab})
    {
        m_Metal.SetColor(Color::Rgb(0xA8B0B4));
        for (float x : {-kDoorHalf - 0.06f, kDoorHalf + 0.06f})
            m_Metal.Box({x, y + 1.2f, front - 0.17f}, {0.12f, 2.4f, 0.06f});
        m_Metal.Box({0, y + 2.46f, front - 0.17f}, {2 * kDoorHalf + 0.24f, 0.12f, 0.06f});
        // The floor indicator: a dark housing with a lit arrow and the floor's bars.
        m_Metal.SetColor(Color::Rgb(0x30363C));
        m_Metal.Box({0, y + 2.76f, front - 0.18f}, {0.72f, 0.3f, 0.04f}, 0.01f);
        m_Metal.SetColor(Color::Rgb(0xA8B0B4));
        m_Metal.Box({0, y + 2.92f, front - 0.18f}, {0.76f, 0.03f, 0.05f});
        m_Metal.Box({0, y + 2.6f, front - 0.18f}, {0.76f, 0.03f, 0.05f});
        m_Glow.SetColor(Color::Rgb(0x1A0E08));
        m_Glow.Box({0, y + 2.76f, front - 0.205f}, {0.6f, 0.2f, 0.01f});
        m_Glow.SetColor(Color::Rgb(0xFF8A3A));
        const float gz = front - 0.212f;
        for (float w : {1.0f, -1.0f})
        {
            // Up on the left, down on the right.
            const float ax = -0.17f * w;
            const float tip = w * 0.07f;
            m_Glow.Triangle({ax - 0.06f, y + 2.76f - tip, gz}, {ax, y + 2.76f + tip, gz},
                            {ax + 0.06f, y + 2.76f - tip, gz});
            m_Glow.Triangle({ax - 0.06f, y + 2.76f - tip, gz}, {ax + 0.06f, y + 2.76f - tip, gz},
                            {ax, y + 2.76f + tip, gz});
        }
        for (float bx : {-0.05f, 0.0f, 0.05f})
            m_Glow.Box({bx, y + 2.76f, front - 0.212f}, {0.035f, 0.12f, 0.004f});
    }
    CallPanel({1.25f, 1.2f, front - 0.15f});
    // The floor's number on an enamel plate left of each doorway.
    for (auto [y, name] : {std::pair{0.0f, "G"}, std::pair{kLab, "B7"}})
    {
        m_Metal.SetColor(Color::Rgb(0x1E3A4A));
        m_Metal.Box({-1.3f, y + 1.75f, front - 0.16f}, {0.46f, 0.46f, 0.02f}, 0.006f);
        m_Metal.SetColor(Color::Rgb(0xE8ECEE));
        m_Metal.Box({-1.3f, y + 1.75f, front - 0.173f}, {0.42f, 0.42f, 0.006f});
        m_Metal.SetColor(Color::Rgb(0x1E3A4A));
        m_Metal.Box({-1.3f, y + 1.75f, front - 0.178f}, {0.38f, 0.38f, 0.004f});
        Lettering(name, {-1.3f, y + 1.75f, front - 0.182f}, 0.3f, Color::Rgb(0xF0F4F4));
        // Under it the floor's name, on the lobby's steel surround or the lab's bare wall.
        Lettering(y == 0 ? "LOBBY" : "LAB", {-1.3f, y + 1.42f, front - (y == 0 ? 0.165f : 0.153f)}, 0.1f,
                  Color::Rgb(0xD8DCDC));
    }

    // The car: its floor collider and walls travel with it; the doors are children of an
    // animated frame.
    auto& car = m_Scene.CreateObject("ElevatorCar");
    car.GetTransform().SetPosition({0, 0, kCarZ});
    car.AddComponent<engine::AudioSource>().spatialBlend = 1;
    auto& floor = m_Scene.CreateObject("CarFloor", &car.GetTransform());
    floor.SetTag("Metal");
    floor.GetTransform().SetLocalPosition({0, -0.1f, 0});
    floor.AddComponent<engine::BoxCollider>().size = {3.2f, 0.2f, 3.2f};
    // Its floor at the top counts for the paths (the dead follow the player in); in Survival
    // so does the pit it comes down to, so that its floor is reachable in the lab too.
    {
        engine::NavMeshBuildSource source;
        source.kind = engine::NavMeshBuildSource::Kind::Box;
        source.transform = glm::translate(glm::mat4(1), {0, -0.1f, kCarZ});
        source.size = {3.2f, 0.2f, 3.2f};
        m_Sources.push_back(source);
    }
    if (mode == MatchMode::Survival)
        Solid({0, kLab - 0.3f, kCarZ}, {3.2f, 0.6f, 3.2f}, 0, "ElevatorPit", "Metal");
    MeshBuilder shell, doors;
    shell.SetColor(Color::Rgb(0x8A9296));
    shell.Box({0, -0.1f, 0}, {3.2f, 0.2f, 3.2f});
    shell.SetColor(Color::Rgb(0x8A9498));
    shell.Box({-1.58f, 1.3f, 0}, {0.04f, 2.6f, 3.2f});
    shell.Box({1.58f, 1.3f, 0}, {0.04f, 2.6f, 3.2f});
    shell.Box({0, 1.3f, 1.58f}, {3.2f, 2.6f, 0.04f});
    shell.Box({-1.2f, 1.3f, -1.58f}, {0.8f, 2.6f, 0.04f});
    shell.Box({1.2f, 1.3f, -1.58f}, {0.8f, 2.6f, 0.04f});
    shell.SetColor(Color::Rgb(0x5A6266));
    shell.Box({0, 2.62f, 0}, {3.2f, 0.04f, 3.2f});
    shell.SetColor(Color::Rgb(0x44484C));
    shell.Box({0, 0.01f, 0}, {2.6f, 0.02f, 2.6f}); // the rubber mat
    MeshBuilder lamp;
    // Inside: brushed steel panels with dark seams over a kick plate, a dark frieze under the
    // ceiling, a pale mirror panel on the back wall and round rails on brackets.
    {
        const Face left{{-1.56f, 0, 0}, {0, 0, 1}, {1, 0, 0}};
        const Face right{{1.56f, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
        const Face back{{0, 0, 1.56f}, {1, 0, 0}, {0, 0, -1}};
        for (const Face* f : {&left, &right, &back})
        {
            shell.SetColor(Color::Rgb(0x2E3338));
            OnFace(shell, *f, 0, 0, 2.6f, 3.1f, 0.006f);
            for (float u : {-1.03f, 0.0f, 1.03f})
            {
                if (f == &right && u < -0.5f)
                {
                    // The panel round the ride buttons stops short of them.
                    shell.SetColor(Color::Rgb(0x70787E));
                    OnFace(shell, *f, u + 0.33f, 0.33f, 2.27f, 0.34f, 0.012f);
                    OnFace(shell, *f, u - 0.35f, 0.33f, 2.27f, 0.28f, 0.012f);
                    OnFace(shell, *f, -0.9f, 0.33f, 0.8f, 0.38f, 0.012f);
                    OnFace(shell, *f, -0.9f, 1.7f, 2.27f, 0.38f, 0.012f);
                    continue;
                }
                // Brushed steel, darker in the middle panels; the back's middle in a walnut
                // laminate round the mirror.
                shell.SetColor(f == &back && u == 0.0f ? Color::Rgb(0x5E3E2A)
                               : u == 0.0f             ? Color::Rgb(0x5E666C)
                                                       : Color::Rgb(0x70787E));
                OnFace(shell, *f, u, 0.33f, 2.27f, 0.99f, 0.012f);
            }
            shell.SetColor(Color::Rgb(0x50585E));
            OnFace(shell, *f, 0, 0.02f, 0.3f, 3.1f, 0.016f);
            shell.SetColor(Color::Rgb(0x3A4046));
            OnFace(shell, *f, 0, 2.3f, 2.6f, 3.1f, 0.014f);
        }
        // Either side of the doors: the same panels, and steel jambs.
        const Face inFront{{0, 0, -1.56f}, {1, 0, 0}, {0, 0, 1}};
        for (float side : {-1.0f, 1.0f})
        {
            shell.SetColor(Color::Rgb(0x2E3338));
            OnFace(shell, inFront, side * 1.18f, 0, 2.6f, 0.76f, 0.006f);
            shell.SetColor(Color::Rgb(0x70787E));
            OnFace(shell, inFront, side * 1.2f, 0.33f, 2.27f, 0.68f, 0.012f);
            HazardBand(shell, inFront, side * 1.18f - 0.38f, side * 1.18f + 0.38f, 0.02f, 0.3f, 0.006f);
            shell.SetColor(Color::Rgb(0x3A4046));
            OnFace(shell, inFront, side * 1.18f, 2.3f, 2.6f, 0.76f, 0.014f);
            shell.SetColor(Color::Rgb(0x9AA2A6));
            OnFace(shell, inFront, side * 0.83f, 0, 2.6f, 0.06f, 0.03f);
        }
        // Mirror's sheen on the back wall.
        shell.SetColor(Color::Rgb(0x9AA8B0));
        OnFace(shell, back, 0, 1.35f, 2.1f, 0.6f, 0.004f, 0.012f);
        // The handrails: round bars that bend back into the walls at their ends, held off the
        // wall by stems on round wall plates.
        auto bar = [&](glm::vec3 a, glm::vec3 b, float r)
        {
            const glm::vec3 d = b - a;
            const glm::vec3 turn = std::abs(d.x) > std::abs(d.z)   ? glm::vec3(0, 0, 90)
                                   : std::abs(d.z) > std::abs(d.y) ? glm::vec3(90, 0, 0)
                                                                   : glm::vec3(0);
            shell.PushTransform(MeshBuilder::Pose((a + b) * 0.5f, turn));
            shell.Cylinder(r, glm::length(d), 10);
            shell.PopTransform();
        };
        constexpr float kRailY = 1.0f, kWall = 1.548f, kOff = 1.47f;
        shell.SetColor(Color::Rgb(0xC8CED2));
        bar({-1.25f, kRailY, kOff + 0.02f}, {1.25f, kRailY, kOff + 0.02f}, 0.025f);
        for (float x : {-1.25f, -0.4f, 0.4f, 1.25f})
            bar({x, kRailY, kOff + 0.02f}, {x, kRailY, kWall}, x == -0.4f || x == 0.4f ? 0.014f : 0.025f);
        for (float side : {-1.0f, 1.0f})
        {
            bar({side * kOff, kRailY, -0.15f}, {side * kOff, kRailY, 1.2f}, 0.025f);
            for (float z : {-0.15f, 0.52f, 1.2f})
                bar({side * kOff, kRailY, z}, {side * kWall, kRailY, z}, z == 0.52f ? 0.014f : 0.025f);
        }
        shell.SetColor(Color::Rgb(0x7A8288));
        for (float x : {-1.25f, -0.4f, 0.4f, 1.25f})
            bar({x, kRailY, kWall}, {x, kRailY, kWall + 0.012f}, 0.045f);
        for (float side : {-1.0f, 1.0f})
            for (float z : {-0.15f, 0.52f, 1.2f})
                bar({side * kWall, kRailY, z}, {side * (kWall + 0.012f), kRailY, z}, 0.045f);
        // The steel threshold and the ceiling light's frame with its diffuser bars.
        shell.SetColor(Color::Rgb(0x9AA2A6));
        shell.Box({0, 0.008f, -1.45f}, {1.6f, 0.016f, 0.16f});
        shell.SetColor(Color::Rgb(0x30363C));
        for (float side : {-1.0f, 1.0f})
        {
            shell.Box({side * 0.84f, 2.585f, 0}, {0.08f, 0.03f, 1.76f});
            shell.Box({0, 2.585f, side * 0.84f}, {1.76f, 0.03f, 0.08f});
        }
        for (float x = -0.6f; x < 0.7f; x += 0.4f)
            shell.Box({x, 2.578f, 0}, {0.025f, 0.02f, 1.6f});
        // The ride panel: a dark housing, a brushed plate, a floor display and two lit buttons
        // (up in cyan to the lobby, down in amber to the lab), with the alarm below.
        shell.SetColor(Color::Rgb(0x2A3036));
        OnFace(shell, right, -0.9f, 0.82f, 1.68f, 0.36f, 0.03f);
        shell.SetColor(Color::Rgb(0xC8CED2));
        OnFace(shell, right, -0.9f, 0.86f, 1.64f, 0.3f, 0.012f, 0.03f);
        shell.SetColor(Color::Rgb(0x1A1E22));
        OnFace(shell, right, -0.9f, 1.5f, 1.6f, 0.22f, 0.006f, 0.042f);
        lamp.SetColor(Color::Rgb(0xFF9A40));
        OnFace(lamp, right, -0.9f, 1.53f, 1.57f, 0.12f, 0.003f, 0.048f);
        for (auto [y, up] : {std::pair{1.35f, 1.0f}, std::pair{1.15f, -1.0f}})
        {
            const Color lit = up > 0 ? Color::Rgb(0x7AF0FF) : Color::Rgb(0xFF8A3A);
            shell.SetColor(Color::Rgb(0x8A9296));
            shell.PushTransform(MeshBuilder::Pose({1.56f - 0.05f, y, -0.9f}, {0, 0, 90}));
            shell.Cylinder(0.06f, 0.02f, 16);
            shell.PopTransform();
            lamp.SetColor(engine::Lerp(Color::Rgb(0x101418), lit, 0.35f));
            lamp.PushTransform(MeshBuilder::Pose({1.56f - 0.062f, y, -0.9f}, {0, 0, 90}));
            lamp.Cylinder(0.045f, 0.006f, 16);
            lamp.PopTransform();
            lamp.SetColor(lit);
            const float x = 1.56f - 0.067f;
            TwoSided(lamp, {x, y - up * 0.015f, -0.9f - 0.03f}, {x, y - up * 0.015f, -0.9f + 0.03f},
                     {x, y + up * 0.028f, -0.9f});
            lamp.Box({x, y - up * 0.024f, -0.9f}, {0.002f, 0.02f, 0.018f});
        }
        shell.SetColor(kHazardRed);
        shell.PushTransform(MeshBuilder::Pose({1.56f - 0.05f, 0.96f, -0.9f}, {0, 0, 90}));
        shell.Cylinder(0.04f, 0.02f, 12);
        shell.PopTransform();
    }
    // Over the doors inside: the car's own display, which floors it serves, and its plate.
    {
        const Face inFront{{0, 0, -1.56f}, {1, 0, 0}, {0, 0, 1}};
        shell.SetColor(Color::Rgb(0x8A9498));
        shell.Box({0, 2.51f, -1.58f}, {1.6f, 0.18f, 0.04f}); // the lintel over the doors
        shell.SetColor(Color::Rgb(0x1A1E22));
        OnFace(shell, inFront, 0, 2.44f, 2.58f, 0.7f, 0.016f);
        lamp.SetColor(Color::Rgb(0xFF9A40));
        OnFace(lamp, inFront, -0.26f, 2.48f, 2.54f, 0.08f, 0.004f, 0.016f); // the "in use" lamp
    }
    auto& carTransform = car.GetTransform();
    Lettering("G - B7", {0.06f, 2.51f, -1.56f + 0.02f}, 0.1f, Color::Rgb(0xFFA850), 180, &carTransform);
    Lettering("VARNHOLT SERVICE LIFT 1600 KG", {1.2f, 1.95f, -1.56f + 0.016f}, 0.065f, Color::Rgb(0x2A3036),
              180, &carTransform)
        .wrapWidth = 0.56f;
    Lettering("G", {1.56f - 0.05f, 1.35f, -1.0f}, 0.07f, Color::Rgb(0x1A1E22), 90, &carTransform);
    Lettering("B7", {1.56f - 0.05f, 1.15f, -1.0f}, 0.07f, Color::Rgb(0x1A1E22), 90, &carTransform);
    auto carMaterial = Surfaced("CarSteel", engine::Surface::Metal, 1.2f, 0.4f);
    auto& shellObject = m_Scene.CreateObject("CarShell", &car.GetTransform());
    shellObject.AddComponent<engine::MeshRenderer>(shell.Build(30), carMaterial);
    lamp.SetColor(Color::Rgb(0xF0F6FF));
    lamp.Box({0, 2.59f, 0}, {1.6f, 0.02f, 1.6f});
    auto& lampObject = m_Scene.CreateObject("CarLamp", &car.GetTransform());
    lampObject.AddComponent<engine::MeshRenderer>(lamp.Build(30), m_GlowMat).castShadows = false;
    auto& carLight = m_Scene.CreateObject("CarLight", &car.GetTransform());
    carLight.GetTransform().SetLocalPosition({0, 2.2f, 0});
    auto& cl = carLight.AddComponent<engine::Light>();
    cl.type = engine::LightType::Point;
    cl.color = Color::Rgb(0xFFF0DC);
    cl.range = 4.5f;
    cl.intensity = 0.6f;

    // Doors: two leaves sliding apart, each a solid panel.
    auto leaves = [&](engine::Transform& parent, float z, const char* name) -> engine::Animator&
    {
        auto& frame = m_Scene.CreateObject(name, &parent);
        frame.GetTransform().SetLocalPosition({0, 0, z});
        for (float side : {-1.0f, 1.0f})
        {
            auto& leaf = m_Scene.CreateObject(side < 0 ? "LeftDoor" : "RightDoor", &frame.GetTransform());
            leaf.SetTag("Metal");
            leaf.GetTransform().SetLocalPosition({side * kDoorHalf / 2, 0, 0});
            MeshBuilder panel;
            panel.SetColor(Color::Rgb(0xA4ACB0));
            panel.Box({0, 1.2f, 0}, {kDoorHalf + 0.02f, 2.4f, 0.06f});
            panel.SetColor(Color::Rgb(0x6A7276));
            panel.Box({-side * (kDoorHalf / 2 - 0.02f), 1.2f, 0}, {0.03f, 2.4f, 0.07f});
            panel.SetColor(kWarning);
            panel.Box({0, 0.1f, 0}, {kDoorHalf, 0.08f, 0.07f});
            leaf.AddComponent<engine::MeshRenderer>(panel.Build(30), carMaterial);
            auto& box = leaf.AddComponent<engine::BoxCollider>();
            box.size = {kDoorHalf + 0.02f, 2.4f, 0.08f};
            box.center = {0, 1.2f, 0};
        }
        auto controller = std::make_shared<engine::AnimatorController>(name);
        controller->AddTrigger("Open");
        controller->AddTrigger("Close");
        auto& layer = controller->AddLayer("Base");
        auto clip = [](const char* n, float from, float to, float length)
        {
            // A resting pose is a looping clip of one second that holds still.
            const float l = length > 0 ? length : 1.0f;
            auto c = std::make_shared<engine::AnimationClip>(n, l, length == 0);
            c->AddCurve("LeftDoor/localPosition.x", {{0, -from}, {l, -to}});
            c->AddCurve("RightDoor/localPosition.x", {{0, from}, {l, to}});
            return c;
        };
        const float shut = kDoorHalf / 2, open = kDoorHalf * 1.5f;
        layer.AddState("Closed", clip("Closed", shut, shut, 0));
        layer.AddState("Opening", clip("Opening", shut, open, 1.2f));
        layer.AddState("Opened", clip("Opened", open, open, 0));
        layer.AddState("Closing", clip("Closing", open, shut, 1.2f));
        layer.AddTransition("Opening", "Opened").ExitTime(1).Duration(0);
        layer.AddTransition("Closing", "Closed").ExitTime(1).Duration(0);
        layer.AddTransition("Closed", "Opening").If("Open").Duration(0);
        layer.AddTransition("Closing", "Opening").If("Open").Duration(0);
        layer.AddTransition("Opened", "Closing").If("Close").Duration(0);
        layer.AddTransition("Opening", "Closing").If("Close").Duration(0);
        layer.Entry("Closed");
        controller->Build();
        auto& animator = frame.AddComponent<engine::Animator>();
        animator.SetController(controller);
        return animator;
    };
    m_Opening.elevator = &car;
    m_Opening.labFloorHeight = kLab;
    m_Opening.elevatorAnimator = &leaves(car.GetTransform(), -1.52f, "CarDoors");
    auto& lower = m_Scene.CreateObject("LabDoorway");
    lower.GetTransform().SetPosition({0, kLab, kLabNorth - 0.08f});
    m_Opening.bottomElevatorAnimator = &leaves(lower.GetTransform(), 0, "LabDoors");

    if (mode != MatchMode::Survival)
        return;
    // The blocker in the lobby's doorway: nobody follows the car down the shaft.
    auto& blocker =
        Barrier({-kDoorHalf, 0, front - 0.15f}, {kDoorHalf, 2.4f, front + 0.15f}, "ElevatorBlocker", "Metal");
    auto* box = blocker.GetComponent<engine::BoxCollider>();
    box->SetEnabled(false);
    m_Opening.elevatorBlocker = box;

    // The buttons, on the "Shop" layer for the use ray: the call button by the lobby's doorway,
    // the ride button inside the car.
    auto button = [&](engine::Transform* parent, glm::vec3 at, int id) -> InteractionShop&
    {
        auto& marker = m_Scene.CreateObject("ElevatorButton", parent);
        marker.SetLayer(engine::LayerMask::NameToLayer("Shop"));
        marker.GetTransform().SetLocalPosition(at);
        auto& b = marker.AddComponent<engine::BoxCollider>();
        b.size = {0.5f, 1.2f, 0.5f};
        b.isTrigger = true;
        auto& shop = marker.AddComponent<InteractionShop>();
        shop.uniqueId = id;
        return shop;
    };
    m_Opening.callButton = &button(nullptr, {1.25f, 1.2f, front - 0.3f}, 1);
    m_Opening.rideButton = &button(&car.GetTransform(), {1.35f, 1.25f, -0.9f}, 2);
    m_Opening.buildingTrigger = &Trigger("BuildingTrigger", {0, 1.2f, 26.2f}, {3.2f, 2.4f, 2.4f});
    m_Opening.defaultLight = m_Outside;
    m_Opening.labLight = m_LabLights;
}

void LabsBuilder::StairShaft(MatchMode mode)
{
    // The emergency stair: a concrete head in the yard, then eight flights in two lanes down to
    // the tank room, landings at either end. Locked in Survival, with steel doors at the top and
    // the bottom.
    const float rise = -kLab / kFlights;
    const float mid = (kStairWest + kStairEast) / 2;
    const float top = 3.4f;
    Wall(m_Concrete, false, kStairWest - 0.15f, kStairSouth - 0.3f, kStairNorth + 0.3f, kLab, top - kLab,
         0.3f, {}, 0, kConcreteDark, Color::Rgb(0, 0));
    Wall(m_Concrete, false, kStairEast + 0.15f, kStairSouth - 0.3f, kStairNorth + 0.3f, kLab, top - kLab,
         0.3f, {}, 0, kConcreteDark, Color::Rgb(0, 0));
    Wall(m_Concrete, true, kStairNorth + 0.15f, kStairWest, kStairEast, kLab, top - kLab, 0.3f, {}, 0,
         kConcreteDark, Color::Rgb(0, 0));
    // The south wall, with the top door (lane A's side) and the bottom door (lane B's).
    const float topDoor0 = 24.5f, topDoor1 = 26.5f, lowDoor0 = 27.5f, lowDoor1 = 29.5f;
    const float south = kStairSouth - 0.15f;
    Block(m_Concrete, {kStairWest, kLab + 2.6f, south - 0.15f}, {kStairEast, -1.0f, south + 0.15f},
          kConcreteDark);
    Wall(m_Concrete, true, south, kStairWest, kStairEast, -1.0f, top + 1.0f, 0.3f, {{topDoor0, topDoor1}},
         2.6f, kConcreteDark, Color::Rgb(0, 0));
    Wall(m_Concrete, true, south, kStairWest, kStairEast, kLab, 2.6f, 0.3f, {{lowDoor0, lowDoor1}}, 2.6f,
         kWallWhite, kWallBand);
    // The head's roof and its sign.
    m_Concrete.SetColor(kConcrete);
    m_Concrete.Box({mid, top + 0.1f, (kStairSouth + kStairNorth) / 2}, {6.9f, 0.2f, 12.9f});
    m_Glow.SetColor(Color::Rgb(0x4AE07A));
    m_Glow.Box({(topDoor0 + topDoor1) / 2, 2.95f, south - 0.17f}, {1.2f, 0.35f, 0.04f});
    m_Glow.Box({(lowDoor0 + lowDoor1) / 2, kLab + 2.85f, south - 0.17f}, {1.2f, 0.35f, 0.04f});

    // A floodlight over the head's doors.
    Floodlight({28.5f, 3.0f, south - 0.15f}, 180);

    // Rock round the shaft between the lab's ceiling and the yard, behind its thin walls: the
    // dead crowding a player on a landing must not shove it through a wall into the void.
    const float rockLow = kLab + kLabHeight + 0.3f, rockHigh = -1.0f;
    Barrier({kStairEast + 0.3f, rockLow, kStairSouth - 3.3f},
            {kStairEast + 3.3f, rockHigh, kStairNorth + 3.3f}, "Rock");
    Barrier({kStairWest - 3.3f, rockLow, kStairSouth - 3.3f},
            {kStairWest - 0.3f, rockHigh, kStairNorth + 3.3f}, "Rock");
    Barrier({kStairWest - 0.3f, rockLow, kStairNorth + 0.3f},
            {kStairEast + 0.3f, rockHigh, kStairNorth + 3.3f}, "Rock");
    Barrier({kStairWest - 0.3f, rockLow, kStairSouth - 3.3f},
            {kStairEast + 0.3f, rockHigh, kStairSouth - 0.3f}, "Rock");

    // Landings and flights. Flight k runs from the landing at height -k·rise to the next; even
    // flights go north in lane A (west), odd ones south in lane B (east).
    const float laneA = kStairWest + 1.5f, laneB = kStairEast - 1.5f;
    const float flight0 = kStairSouth + kLandingDepth, flight1 = kStairNorth - kLandingDepth;
    const float run = flight1 - flight0;
    for (int k = 0; k <= kFlights; ++k)
    {
        const float h = -rise * static_cast<float>(k);
        const bool southSide = k % 2 == 0;
        if (k > 0 && k < kFlights)
        {
            const float z0 = southSide ? kStairSouth : flight1, z1 = southSide ? flight0 : kStairNorth;
            Block(m_Concrete, {kStairWest, h - 0.3f, z0}, {kStairEast, h, z1}, kConcrete, "Concrete");
        }
        else if (k == 0)
            Block(m_Concrete, {kStairWest, h - 0.3f, kStairSouth}, {kStairEast, h, flight0}, kConcrete,
                  "Concrete");
        if (k == kFlights)
            continue;
        // The ramp, tilted down along its way, with the steps' nosings drawn on it.
        const float x = southSide ? laneA : laneB;
        const glm::vec3 from{x, h, southSide ? flight0 : flight1};
        const glm::vec3 to{x, h - rise, southSide ? flight1 : flight0};
        const float length = glm::length(to - from);
        const float pitch = glm::degrees(std::atan2(rise, run));
        const float yaw = southSide ? 0.0f : 180.0f;
        const glm::mat4 pose = MeshBuilder::Pose((from + to) * 0.5f, {pitch, yaw, 0});
        const glm::vec3 centre = glm::vec3(pose * glm::vec4(0, -0.15f, 0, 1));
        auto& ramp = m_Scene.CreateObject("Flight");
        ramp.SetTag("Concrete");
        ramp.GetTransform().SetPosition(centre);
        ramp.GetTransform().SetEulerAngles({pitch, yaw, 0});
        ramp.AddComponent<engine::BoxCollider>().size = {2.9f, 0.3f, length};
        engine::NavMeshBuildSource source;
        source.kind = engine::NavMeshBuildSource::Kind::Box;
        source.transform = ramp.GetTransform().LocalToWorld();
        source.size = {2.9f, 0.3f, length};
        m_Sources.push_back(source);
        m_Concrete.PushTransform(MeshBuilder::Pose(centre, {pitch, yaw, 0}));
        m_Concrete.SetColor(kConcrete);
        m_Concrete.Box({0, 0, 0}, {2.9f, 0.3f, length});
        m_Concrete.SetColor(kWarning);
        for (float s = -length / 2 + 0.3f; s < length / 2; s += 0.6f)
            m_Concrete.Box({0, 0.155f, s}, {2.7f, 0.015f, 0.06f});
        m_Concrete.PopTransform();
    }
    // The divider between the lanes with its handrail, and the rail along the top landing's
    // open side.
    Block(m_Concrete, {mid - 0.1f, kLab, flight0}, {mid + 0.1f, top, flight1}, kConcreteDark);
    // Under the lowest flights a wall shuts the space beneath them off from the foot of the
    // stair: the dead and the player walked in there, where neither could reach the other.
    Block(m_Concrete, {kStairWest, kLab, flight0 - 0.15f}, {mid - 0.1f, -rise * 6 - 0.45f, flight0 + 0.15f},
          kConcreteDark);
    m_Metal.SetColor(kWarning);
    Block(m_Metal, {mid, -0.05f, flight0 - 0.04f}, {kStairEast, 1.1f, flight0 + 0.04f}, kWarning);
    for (int k = 0; k < kFlights; k += 2)
    {
        auto& l = m_Scene.CreateObject("StairLamp");
        l.GetTransform().SetPosition({mid, -rise * static_cast<float>(k) + 2.4f, kStairSouth + 1});
        auto& light = l.AddComponent<engine::Light>();
        light.type = engine::LightType::Point;
        light.color = Color::Rgb(0xD8F0E0);
        light.range = 7;
        light.intensity = 0.8f;
    }
    if (mode != MatchMode::Survival)
        return;
    // Locked: steel doors, chained at the top.
    for (auto [d0, d1, y, name] : {std::tuple{topDoor0, topDoor1, 0.0f, "StairDoorTop"},
                                   std::tuple{lowDoor0, lowDoor1, kLab, "StairDoorBottom"}})
    {
        m_Metal.SetColor(Color::Rgb(0x5A646A));
        m_Metal.Box({(d0 + d1) / 2, y + 1.3f, south}, {d1 - d0, 2.6f, 0.12f});
        m_Metal.SetColor(kHazardRed);
        m_Metal.Box({(d0 + d1) / 2, y + 1.0f, south - 0.08f}, {d1 - d0 - 0.2f, 0.12f, 0.05f});
        m_Metal.SetColor(kDarkSteel);
        m_Metal.PushTransform(MeshBuilder::Pose({(d0 + d1) / 2, y + 1.1f, south - 0.12f}, {0, 0, 30}));
        m_Metal.Box({0, 0, 0}, {d1 - d0 - 0.1f, 0.05f, 0.05f});
        m_Metal.PopTransform();
        Solid({(d0 + d1) / 2, y + 1.3f, south}, {d1 - d0 + 0.1f, 2.6f, 0.3f}, 0, name, "Metal");
    }
}

void LabsBuilder::LabShell()
{
    // The floor of white tiles, the outer walls, the hall's walls with its three doorways.
    Block(m_Tile, {kLabWest - 0.3f, kLab - 1, kLabSouth - 0.3f}, {kLabEast + 0.3f, kLab, kLabNorth + 0.3f},
          kTile, "Tile");
    const float h = kLabHeight;
    Wall(m_Tile, true, kLabSouth - 0.15f, kLabWest - 0.3f, kLabEast + 0.3f, kLab, h, 0.3f, {}, 0, kWallWhite,
         kWallBand);
    // North: the elevator's doorway in the middle; the shafts' own walls do the rest.
    Wall(m_Tile, true, kLabNorth + 0.15f, kLabWest - 0.3f, -1.95f, kLab, h, 0.3f, {}, 0, kWallWhite,
         kWallBand);
    Wall(m_Tile, true, kLabNorth + 0.15f, 1.95f, kStairWest - 0.3f, kLab, h, 0.3f, {}, 0, kWallWhite,
         kWallBand);
    Wall(m_Tile, false, kLabWest - 0.15f, kLabSouth, kLabNorth, kLab, h, 0.3f, {}, 0, kWallWhite, kWallBand);
    Wall(m_Tile, false, kLabEast + 0.15f, kLabSouth, kStairSouth - 0.3f, kLab, h, 0.3f, {}, 0, kWallWhite,
         kWallBand);
    // Bedrock round the outside, so that nothing is pushed through the outer walls.
    Barrier({kLabWest - 3.3f, kLab, kLabSouth - 3.3f}, {kLabEast + 3.3f, kLab + kLabHeight, kLabSouth - 0.3f},
            "Rock");
    Barrier({kLabWest - 3.3f, kLab, kLabSouth - 0.3f}, {kLabWest - 0.3f, kLab + kLabHeight, kLabNorth + 3.3f},
            "Rock");
    Barrier({kLabEast + 0.3f, kLab, kLabSouth - 0.3f}, {kLabEast + 3.3f, kLab + kLabHeight, kLabNorth + 3.3f},
            "Rock");
    // The hall.
    // Its sides: full height with a doorway, then chest high with a rail towards the north.
    for (float x : {kHallWest, kHallEast})
    {
        Wall(m_Tile, false, x, kHallSouth, kHallLow, kLab, h, 0.3f, {{9, 13}}, 2.8f, kWallWhite, kWallBand);
        Wall(m_Tile, false, x, kHallLow, kHallNorth - 0.15f, kLab, 1.1f, 0.3f, {}, 0, kWallWhite, kWallBand);
        m_Metal.SetColor(kSteel);
        m_Metal.Box({x, kLab + 1.14f, (kHallLow + kHallNorth) / 2}, {0.36f, 0.08f, kHallNorth - kHallLow});
        m_Metal.Box({x, kLab + kLabHeight / 2, (kHallLow + kHallNorth) / 2}, {0.14f, kLabHeight, 0.14f});
    }
    // The north side is a chest-high wall with a rail, open above: from the hall one sees the
    // landing and shoots over it, and the way in is through its three gaps.
    Wall(m_Tile, true, kHallNorth, kHallWest - 0.15f, kHallEast + 0.15f, kLab, 1.1f, 0.3f,
         {{-7.5f, -4.5f}, {-1.5f, 1.5f}, {4.5f, 7.5f}}, 2.8f, kWallWhite, kWallBand);
    m_Metal.SetColor(kSteel);
    for (auto [x0, x1] : {std::pair{kHallWest, -7.5f}, std::pair{-4.5f, -1.5f}, std::pair{1.5f, 4.5f},
                          std::pair{7.5f, kHallEast}})
    {
        m_Metal.Box({(x0 + x1) / 2, kLab + 1.14f, kHallNorth}, {x1 - x0, 0.08f, 0.36f});
        for (float x : {x0 + 0.1f, x1 - 0.1f})
            m_Metal.Box({x, kLab + kLabHeight / 2, kHallNorth}, {0.14f, kLabHeight, 0.14f});
    }
    // The hall's south wall: a low wall with glass over it, solid to the ceiling.
    Block(m_Tile, {kHallWest - 0.15f, kLab, kHallSouth - 0.15f},
          {kHallEast + 0.15f, kLab + 1.0f, kHallSouth + 0.15f}, kWallBand);
    Pane({0, kLab + 2.6f, kHallSouth}, {20, 3.2f, 0.05f}, kLab);
    Solid({0, kLab + 2.6f, kHallSouth}, {20.3f, 3.2f, 0.3f}, 0, "HallGlass", "Tile");
    m_Metal.SetColor(kSteel);
    for (float x = -9.9f; x <= 10; x += 2.5f)
        m_Metal.Box({x, kLab + 2.6f, kHallSouth}, {0.08f, 3.2f, 0.1f});
    // The floor's zones, laid a few millimetres over the tiles: the hall in a darker sealed
    // resin, a band of grey tile along the outer walls, and green walkway lines down the
    // aisles either side of the hall.
    // In cells, so that the occlusion bake shades it by its own corners and not the room's.
    m_Tile.SetColor(Color::Rgb(0x9AA6AC));
    m_Tile.PushTransform(MeshBuilder::Pose({0, kLab + 0.004f, (kHallSouth + kHallNorth) / 2}));
    m_Tile.Plane({19.7f, kHallNorth - kHallSouth - 0.3f}, 20, 18);
    m_Tile.PopTransform();
    m_Tile.SetColor(Color::Rgb(0xA2AAAE));
    m_Tile.Box({0, kLab + 0.002f, kLabSouth + 0.35f}, {kLabEast - kLabWest, 0.004f, 0.7f});
    m_Tile.Box({kLabWest + 0.35f, kLab + 0.002f, (kLabSouth + kLabNorth) / 2 + 0.35f},
               {0.7f, 0.004f, kLabNorth - kLabSouth - 0.7f});
    m_Tile.Box({kLabEast - 0.35f, kLab + 0.002f, (kLabSouth + 0.7f + kStairSouth - 0.3f) / 2},
               {0.7f, 0.004f, kStairSouth - 0.3f - kLabSouth - 0.7f});
    m_Tile.Box({(kLabWest + 0.7f + kStairWest - 0.3f) / 2, kLab + 0.002f, kLabNorth - 0.35f},
               {kStairWest - 0.3f - kLabWest - 0.7f, 0.004f, 0.7f});
    m_Tile.SetColor(Color::Rgb(0x3E8A5A));
    for (float x : {kHallWest - 1.6f, kHallEast + 1.6f})
        for (float side : {-0.6f, 0.6f})
            m_Tile.Box({x + side, kLab + 0.003f, (kHallSouth + kHallNorth) / 2}, {0.08f, 0.005f, 17.0f});
    // Hazard marks on the floor at the doorways.
    m_Tile.SetColor(kWarning);
    m_Tile.Box({kHallWest, kLab + 0.005f, 11}, {0.6f, 0.01f, 4});
    m_Tile.Box({kHallEast, kLab + 0.005f, 11}, {0.6f, 0.01f, 4});
    for (float x : {-6.0f, 0.0f, 6.0f})
        m_Tile.Box({x, kLab + 0.005f, kHallNorth}, {3, 0.01f, 0.6f});
}

void LabsBuilder::Ceiling()
{
    // One slab over the lab (the stair shaft left open), drawn with rows of light panels,
    // ducts and cable trays; kept out of the navigation mesh.
    const float y = kLab + kLabHeight;
    Barrier({kLabWest - 0.3f, y, kLabSouth - 0.3f}, {kLabEast + 0.3f, y + 0.3f, kStairSouth - 0.3f});
    Barrier({kLabWest - 0.3f, y, kStairSouth - 0.3f}, {kStairWest - 0.3f, y + 0.3f, kLabNorth + 0.3f});
    m_Plain.SetColor(kCeiling);
    m_Plain.Box({0, y + 0.15f, (kLabSouth + kStairSouth) / 2 - 0.15f},
                {kLabEast - kLabWest + 0.6f, 0.3f, kStairSouth - kLabSouth});
    m_Plain.Box({(kLabWest + kStairWest) / 2 - 0.3f, y + 0.15f, (kStairSouth + kLabNorth) / 2},
                {kStairWest - kLabWest, 0.3f, kLabNorth - kStairSouth + 0.6f});
    for (float x = -26; x <= 26; x += 6)
        for (float z = -7; z <= 31; z += 5.5f)
        {
            if (x > kStairWest - 1 && z > kStairSouth - 1)
                continue;
            m_Glow.SetColor(Color::Rgb(0xEAF4FF));
            m_Glow.Box({x, y - 0.02f, z}, {2.6f, 0.03f, 0.5f});
            m_Metal.SetColor(Color::Rgb(0x9AA2A6));
            m_Metal.Box({x, y - 0.01f, z}, {2.8f, 0.02f, 0.7f});
        }
    // A duct along the ring.
    m_Metal.SetColor(Color::Rgb(0x8E979C));
    m_Metal.Box({-20, y - 0.35f, 12}, {0.8f, 0.6f, 40});
    m_Metal.Box({0, y - 0.35f, -5}, {40, 0.6f, 0.8f});
    m_Metal.Box({16, y - 0.35f, 12}, {0.8f, 0.6f, 34});
}

void LabsBuilder::Tank(glm::vec3 at, float radius, float height)
{
    // A specimen tank: a steel base and cap, green liquid behind glass with something curled
    // in it, pipes into the cap.
    m_Metal.SetColor(kDarkSteel);
    m_Metal.PushTransform(MeshBuilder::Pose(at + glm::vec3(0, 0.25f, 0)));
    m_Metal.Cylinder(radius + 0.15f, 0.5f, 14);
    m_Metal.PopTransform();
    m_Metal.PushTransform(MeshBuilder::Pose(at + glm::vec3(0, height - 0.2f, 0)));
    m_Metal.Cylinder(radius + 0.12f, 0.4f, 14);
    m_Metal.PopTransform();
    m_Metal.SetColor(kSteel);
    for (int i = 0; i < 4; ++i)
    {
        const float a = kPi / 2 * static_cast<float>(i) + 0.4f;
        m_Metal.Box(at + glm::vec3(std::cos(a) * radius, height / 2, std::sin(a) * radius),
                    {0.06f, height, 0.06f});
    }
    const float pipe = kLab + kLabHeight - at.y - height;
    m_Metal.PushTransform(MeshBuilder::Pose(at + glm::vec3(0.2f, height + pipe / 2, 0)));
    m_Metal.Cylinder(0.08f, pipe, 6);
    m_Metal.PopTransform();
    m_Liquid.SetColor(Color::White());
    m_Liquid.PushTransform(MeshBuilder::Pose(at + glm::vec3(0, 0.5f + (height - 0.9f) / 2, 0)));
    m_Liquid.Cylinder(radius, height - 0.9f, 16);
    m_Liquid.PopTransform();
    // The specimen: a pale curled shape.
    m_Plain.SetColor(Color::Rgb(0x9AB89A));
    m_Plain.PushTransform(
        MeshBuilder::Pose(at + glm::vec3(0, height * 0.5f, 0), {20, 30, 0}, {0.6f, 1, 0.5f}));
    m_Plain.Sphere(radius * 0.55f, 7, 5);
    m_Plain.PopTransform();
    m_Plain.PushTransform(MeshBuilder::Pose(at + glm::vec3(0, height * 0.5f + radius * 0.6f, 0.05f)));
    m_Plain.Sphere(radius * 0.25f, 6, 4);
    m_Plain.PopTransform();
    Solid(at + glm::vec3(0, height / 2, 0), {2 * radius + 0.3f, height, 2 * radius + 0.3f}, 0, "Tank",
          "Metal");
}

void LabsBuilder::Rack(glm::vec3 at, float length, bool alongZ)
{
    // A row of server racks, their fronts speckled with lights.
    const glm::vec3 size = alongZ ? glm::vec3(0.9f, 2.3f, length) : glm::vec3(length, 2.3f, 0.9f);
    m_Metal.SetColor(Color::Rgb(0x2A3036));
    m_Metal.Box(at + glm::vec3(0, size.y / 2, 0), size);
    const int units = static_cast<int>(length / 0.7f);
    Scatter s{static_cast<std::uint32_t>(at.x * 13 + at.z * 7 + 1000)};
    for (int i = 0; i < units; ++i)
    {
        const float t = -length / 2 + 0.35f + 0.7f * static_cast<float>(i);
        m_Metal.SetColor(Color::Rgb(0x1A1E22));
        for (float side : {-1.0f, 1.0f})
        {
            const glm::vec3 face = alongZ ? glm::vec3(side * 0.46f, 0, t) : glm::vec3(t, 0, side * 0.46f);
            m_Metal.Box(at + face + glm::vec3(0, 1.15f, 0),
                        alongZ ? glm::vec3(0.02f, 2.1f, 0.62f) : glm::vec3(0.62f, 2.1f, 0.02f));
            for (int led = 0; led < 5; ++led)
            {
                const float y = 0.3f + 0.4f * static_cast<float>(led) + s.Range(0, 0.1f);
                m_Glow.SetColor(s.Next() < 0.7f   ? Color::Rgb(0x4AF08A)
                                : s.Next() < 0.5f ? Color::Rgb(0x4AB8FF)
                                                  : Color::Rgb(0xFFA040));
                const glm::vec3 p = at + face * 1.02f + glm::vec3(0, y, 0);
                m_Glow.Box(p + (alongZ ? glm::vec3(0, 0, s.Range(-0.2f, 0.2f))
                                       : glm::vec3(s.Range(-0.2f, 0.2f), 0, 0)),
                           glm::vec3(0.03f, 0.03f, 0.03f));
            }
        }
    }
    Solid(at + glm::vec3(0, size.y / 2, 0), size, 0, "Rack", "Metal");
}

void LabsBuilder::LabBench(glm::vec3 at, float yaw, float length)
{
    // A lab bench: a white top on cupboards, a shelf of glassware and a microscope.
    m_Plain.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    m_Plain.SetColor(Color::Rgb(0xC8CED0));
    m_Plain.Box({0, 0.45f, 0}, {length, 0.9f, 0.9f}, 0.02f);
    m_Plain.SetColor(Color::Rgb(0x2C3438));
    m_Plain.Box({0, 0.93f, 0}, {length + 0.05f, 0.06f, 0.95f});
    m_Plain.SetColor(Color::Rgb(0x3A4448));
    m_Plain.Box({-length * 0.3f, 1.1f, 0.1f}, {0.25f, 0.3f, 0.3f});
    m_Plain.Box({-length * 0.3f, 1.35f, 0.0f}, {0.06f, 0.3f, 0.06f});
    m_Plain.PopTransform();
    m_Glass.SetColor(Color::White());
    m_Glass.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    for (float x = 0; x < length * 0.4f; x += 0.3f)
    {
        m_Glass.PushTransform(MeshBuilder::Pose({x, 1.085f, 0.15f}));
        m_Glass.Cylinder(0.06f, 0.25f, 6);
        m_Glass.PopTransform();
    }
    m_Glass.PopTransform();
    Solid(at + glm::vec3(0, 0.5f, 0), {length, 1.0f, 0.9f}, yaw, "Bench", "Metal");
}

void LabsBuilder::Hall()
{
    // The hall: the great tank in the middle, a glass partition either side, benches as cover
    // facing the three doorways.
    Tank({0, kLab, 6}, 1.2f, 3.4f);
    m_Metal.SetColor(kSteel);
    m_Metal.Box({0, kLab + 0.05f, 6}, {4.2f, 0.1f, 4.2f});
    for (float x : {-6.5f, 6.5f})
    {
        Pane({x, kLab + 1.3f, 12.5f}, {3.2f, 2.2f, 0.05f}, kLab);
        m_Metal.SetColor(kSteel);
        m_Metal.Box({x, kLab + 0.1f, 12.5f}, {3.3f, 0.2f, 0.14f});
        m_Metal.Box({x, kLab + 2.45f, 12.5f}, {3.3f, 0.08f, 0.1f});
        Solid({x, kLab + 1.2f, 12.5f}, {3.2f, 2.4f, 0.16f}, 0, "Partition", "Metal");
    }
    LabBench({-5.5f, kLab, 6.5f}, 0, 3.2f);
    LabBench({5.5f, kLab, 6.5f}, 0, 3.2f);
}

void LabsBuilder::ServerRoom()
{
    // Rows of racks along z with gaps to run through, cable trays over them.
    for (float x : {-26.0f, -21.0f, -16.0f})
    {
        Rack({x, kLab, -3}, 8, true);
        Rack({x, kLab, 11}, 10, true);
        Rack({x, kLab, 25}, 6, true);
        m_Metal.SetColor(Color::Rgb(0x6A7276));
        m_Metal.Box({x, kLab + 2.7f, 11}, {0.6f, 0.08f, 40});
    }
    // A cooling unit on the west wall.
    m_Metal.SetColor(Color::Rgb(0xB8C0C4));
    m_Metal.Box({-29.3f, kLab + 1.1f, 18.5f}, {1.2f, 2.2f, 2.4f}, 0.03f);
    Solid({-29.3f, kLab + 1.1f, 18.5f}, {1.2f, 2.2f, 2.4f}, 0, "Cooler", "Metal");
}

void LabsBuilder::TankRoom()
{
    // Two columns of specimen tanks, glass screens and crates of supplies.
    for (float z : {-4.0f, 4.0f, 16.0f})
        for (float x : {16.0f, 22.0f})
            if (!(x == 22.0f && z == 16.0f))
                Tank({x, kLab, z}, 0.8f, 2.8f);
    Crates({26, kLab, 12}, 90, 3);
    Pane({19, kLab + 1.2f, 10}, {3, 2.4f, 0.05f}, kLab);
    Solid({19, kLab + 1.2f, 10}, {3, 2.4f, 0.14f}, 0, "Partition", "Metal");
    m_Metal.SetColor(kSteel);
    m_Metal.Box({19, kLab + 0.1f, 10}, {3.1f, 0.2f, 0.14f});
}

void LabsBuilder::BenchLabs()
{
    // The south labs: benches in bays between glass screens, fume hoods on the wall.
    for (float x : {-22.0f, -12.0f, 12.0f, 22.0f})
        LabBench({x, kLab, -3.5f}, 0, 3.6f);
    for (float x : {-5.0f, 5.0f})
    {
        Pane({x, kLab + 1.3f, -4}, {0.05f, 2.4f, 4}, kLab);
        m_Metal.SetColor(kSteel);
        m_Metal.Box({x, kLab + 0.1f, -4}, {0.14f, 0.2f, 4.1f});
        Solid({x, kLab + 1.2f, -4}, {0.16f, 2.4f, 4}, 0, "Partition", "Metal");
    }
    for (float x : {-17.0f, 17.0f})
    {
        m_Metal.SetColor(Color::Rgb(0xC0C8CC));
        m_Metal.Box({x, kLab + 1.2f, kLabSouth + 0.5f}, {2.2f, 2.4f, 1.0f}, 0.03f);
        m_Glow.SetColor(Color::Rgb(0xC8E8D8));
        m_Glow.Box({x, kLab + 1.5f, kLabSouth + 1.01f}, {1.8f, 0.8f, 0.02f});
        Solid({x, kLab + 1.2f, kLabSouth + 0.5f}, {2.2f, 2.4f, 1.0f}, 0, "FumeHood", "Metal");
    }
}

/// A cold-storage cabinet, 2.6 m wide and 2.2 m tall, its doors and read-out to the south.
void LabsBuilder::ColdStore(float x, float z)
{
    m_Metal.SetColor(Color::Rgb(0xD0D8DC));
    m_Metal.Box({x, kLab + 1.1f, z}, {2.6f, 2.2f, 1.0f}, 0.03f);
    m_Metal.SetColor(Color::Rgb(0x9AA4AA));
    m_Metal.Box({x, kLab + 1.1f, z - 0.51f}, {0.04f, 2.0f, 0.02f});
    for (float side : {-0.2f, 0.2f})
        m_Metal.Box({x + side, kLab + 1.15f, z - 0.53f}, {0.05f, 0.5f, 0.04f});
    m_Glow.SetColor(Color::Rgb(0x7AD8FF));
    m_Glow.Box({x, kLab + 1.7f, z - 0.51f}, {0.5f, 0.2f, 0.02f});
    Solid({x, kLab + 1.1f, z}, {2.6f, 2.2f, 1.0f}, 0, "ColdStore", "Metal");
}

void LabsBuilder::Landing()
{
    // The elevator landing: cold-storage cabinets, a decontamination arch, crates.
    for (float x : {-20.0f, -16.0f})
        ColdStore(x, kLabNorth - 0.5f);
    // The arch stands over the way from the hall's north door (nothing solid but its posts).
    m_Metal.SetColor(Color::Rgb(0xC8D0D4));
    for (float x : {-2.4f, 2.4f})
    {
        m_Metal.Box({x, kLab + 1.3f, 24}, {0.4f, 2.6f, 1.2f}, 0.04f);
        Solid({x, kLab + 1.3f, 24}, {0.4f, 2.6f, 1.2f}, 0, "ArchPost", "Concrete");
    }
    m_Metal.Box({0, kLab + 2.75f, 24}, {5.2f, 0.3f, 1.2f}, 0.04f);
    m_Glow.SetColor(Color::Rgb(0xFFB040));
    m_Glow.Box({0, kLab + 2.6f, 23.38f}, {3.0f, 0.08f, 0.03f});
    Crates({12, kLab, 30}, 0, 3);
    Crates({-8, kLab, 27}, 90, 2);
}

void LabsBuilder::Shop(ShopType type, glm::vec3 at, float yaw)
{
    BuildShopStand(m_Scene, type, at, yaw);
    const glm::vec3 size = ShopStandSize(type);
    Solid(at + glm::vec3(0, size.y / 2, 0), size, yaw, "ShopStand", ShopStandSurface(type));
}

void LabsBuilder::Spawn(glm::vec3 at, SpawnType type)
{
    auto& object = m_Scene.CreateObject(type == SpawnType::Normal ? "SpawnPoint" : "MutantSpawnPoint");
    object.GetTransform().SetPosition(at);
    object.AddComponent<SpawnPoint>().spawnType = type;
}

/// A steel shutter from floor to ceiling, along x (at `z` = `at`) or along z (at `x` = `at`),
/// from `a` to `b`.
void LabsBuilder::Shutter(bool alongX, float at, float a, float b)
{
    const float mid = (a + b) / 2, length = b - a;
    auto box = [&](float across, float y, float thick, float tall)
    {
        return std::pair{alongX ? glm::vec3(mid, y, at + across) : glm::vec3(at + across, y, mid),
                         alongX ? glm::vec3(length, tall, thick) : glm::vec3(thick, tall, length)};
    };
    auto draw = [&](float across, float y, float thick, float tall)
    {
        auto [centre, size] = box(across, y, thick, tall);
        m_Metal.Box(centre, size);
    };
    m_Metal.SetColor(Color::Rgb(0x6A7278));
    draw(0, kLab + kLabHeight / 2, 0.2f, kLabHeight);
    // Its slats and the warning stripe along its foot, on both faces.
    m_Metal.SetColor(Color::Rgb(0x50585E));
    for (float y = 0.5f; y < kLabHeight; y += 0.5f)
        for (float side : {-1.0f, 1.0f})
            draw(side * 0.11f, kLab + y, 0.03f, 0.05f);
    m_Metal.SetColor(kWarning);
    for (float side : {-1.0f, 1.0f})
        draw(side * 0.12f, kLab + 0.3f, 0.02f, 0.3f);
    auto [centre, size] = box(0, kLab + kLabHeight / 2, 0.3f, kLabHeight);
    Solid(centre, size, 0, "Shutter", "Metal");
}

void LabsBuilder::SurvivalLayout(MapLayout& layout)
{
    // The waves come down here, from every far corner of the ring.
    for (glm::vec3 p :
         {glm::vec3(-28, kLab, -8), glm::vec3(-28, kLab, 31), glm::vec3(-28, kLab, 14),
          glm::vec3(28, kLab, -8), glm::vec3(28, kLab, 15), glm::vec3(18, kLab, 32), glm::vec3(0, kLab, -8),
          glm::vec3(-12, kLab, 32), glm::vec3(12, kLab, -8), glm::vec3(-12, kLab, -8)})
        Spawn(p, SpawnType::Normal);
    Spawn({-19, kLab, -8}, SpawnType::Mutant);
    Spawn({22, kLab, 28}, SpawnType::Mutant);
    // Outside: the dead come in through the torn fence behind the building, and round it
    // at the player.
    for (glm::vec3 p : {glm::vec3(-30, 0, 43), glm::vec3(-14, 0, 43), glm::vec3(16, 0, 43),
                        glm::vec3(31, 0, 43), glm::vec3(-33, 0, 27), glm::vec3(33, 0, 40)})
    {
        auto& place = m_Scene.CreateObject("OutsideZombieSpawn");
        place.GetTransform().SetPosition(p);
        place.GetTransform().SetEulerAngles({0, glm::degrees(std::atan2(-p.x, -p.z)), 0});
        m_Opening.outsideZombieSpawns.push_back(&place.GetTransform());
    }
    // Shops: rounds and the small guns by the landing and in the hall, the bigger ones out in
    // the wings among the dead's ways in.
    Shop(ShopType::Ammo, {-6, kLab, kHallSouth + 1.0f}, 0);
    Shop(ShopType::Ammo, {-29.3f, kLab, 22}, 90);
    Shop(ShopType::Ammo, {4, 0, 20.5f}, 180);
    Shop(ShopType::Handgun, {-5, kLab, kLabNorth - 0.6f}, 180);
    Shop(ShopType::SMG, {5, kLab, kLabNorth - 0.6f}, 180);
    Shop(ShopType::Shotgun, {-29.3f, kLab, 6}, 90);
    Shop(ShopType::Rifle, {29.3f, kLab, 0}, -90);
    Shop(ShopType::Explosive, {29.3f, kLab, 8}, -90);
    Shop(ShopType::DMR, {-8, kLab, kLabSouth + 0.6f}, 0);
    Shop(ShopType::SniperRifle, {8, kLab, kLabSouth + 0.6f}, 0);
    Shop(ShopType::Sentry, {-9.2f, kLab, 16}, 90);
    Shop(ShopType::Sentry, {6, kLab, 4}, 0);
    layout.playerStart = {0, 0, -22};
    layout.playerYaw = 0;
    layout.pickupPlaces = {{-24, kLab + 0.2f, 18},
                           {24, kLab + 0.2f, 10},
                           {0, kLab + 0.2f, -6},
                           {-4, kLab + 0.2f, 28},
                           {6, 0.2f, 14}};
    layout.labs = m_Opening;
}

void LabsBuilder::DefenseLayout(MapLayout& layout)
{
    // The hall is held from its north-west corner, its side doorways shuttered, against the dead
    // that come down into the lab by the one long way: from the yard's far east side round to
    // the stair head and down its eight flights. They come out at the far east end of the north
    // court and cross all of it in view over the low walls, round the bench lined up north from
    // the hall's corner, to the three north doors, an entry area just inside each: some forty
    // metres in sight, but for a step or two behind each post of the arch. The long walk out of
    // sight strings them out, so that most wait far off while a few cross the court. Shutters
    // close the ring's inner bands beside the hall, blind ground from the hold.
    constexpr float kLaneEast = 23.5f, kRackWest = -21;
    Shutter(false, kHallWest, 9, 13);
    Shutter(false, kHallEast, 9, 13);
    Shutter(true, kHallLow, kHallEast + 0.15f, kLaneEast + 0.15f);
    Shutter(false, kLaneEast, kLabSouth, kHallLow - 0.15f);
    Shutter(true, kHallLow, -15.55f, kHallWest - 0.15f);
    Shutter(true, kHallLow, -20.55f, -16.45f);
    Shutter(false, kRackWest, kLabSouth, -7);
    Shutter(false, kRackWest, 1, 6);
    // Benches pushed end to end run north from the hall's corners, waist high: the dead walk
    // round the far end of the east one, in view.
    for (float side : {-1.0f, 1.0f})
        for (float z : {21.8f, 25.2f})
            LabBench({side * (kHallEast + 0.45f), kLab, z}, 90, 3.4f);
    for (float x : {-6.0f, 0.0f, 6.0f})
        BuildDefenseArea(m_Scene, {x, kLab, kHallNorth - 1.2f}, 0, {3.6f, 1.4f});
    // The yard's east side, along the fence from the far south-east corner to beside the
    // building: a pass is one zombie per point, and the farthest come first when the lab is
    // full. Seen from above, every way to the stair keeps well clear of the hall below: a
    // chaser near the player's spot on the map, even a storey apart, heads straight for it.
    for (glm::vec3 p : {glm::vec3(33, 0, -27), glm::vec3(28, 0, -24), glm::vec3(34, 0, -16),
                        glm::vec3(30, 0, -10), glm::vec3(34, 0, -2), glm::vec3(31, 0, 6)})
        Spawn(p, SpawnType::Normal);
    Spawn({33, 0, -20}, SpawnType::Mutant);
    Spawn({33, 0, 2}, SpawnType::Mutant);
    // At the hold: a crate of rounds against the west wall, so that filling up takes no step
    // away from the view; the sentry places covering the doors, a pistol and an SMG locker on
    // the side walls; outside, the rest.
    const glm::vec3 hold{-8, kLab, 16.5f};
    Shop(ShopType::Ammo, {kHallWest + 0.65f, kLab, hold.z}, 90);
    Shop(ShopType::Sentry, {-4, kLab, 14.5f}, 0);
    Shop(ShopType::Sentry, {4, kLab, 14.5f}, 0);
    Shop(ShopType::Handgun, {kHallWest + 0.8f, kLab, 7}, 90);
    Shop(ShopType::SMG, {kHallEast - 0.8f, kLab, 7}, -90);
    Shop(ShopType::Ammo, {-29.3f, kLab, 22}, 90);
    Shop(ShopType::Shotgun, {-29.3f, kLab, 6}, 90);
    Shop(ShopType::Rifle, {29.3f, kLab, 0}, -90);
    Shop(ShopType::Explosive, {29.3f, kLab, 8}, -90);
    Shop(ShopType::DMR, {-13, kLab, kLabNorth - 0.6f}, 180);
    Shop(ShopType::SniperRifle, {16, kLab, kLabNorth - 0.6f}, 180);
    layout.playerStart = hold;
    layout.playerYaw = 60;
    // Supplies at the hold itself, and out in the court and the tank room.
    layout.pickupPlaces = {{-6.6f, kLab + 0.2f, 15.6f},
                           {-7.4f, kLab + 0.2f, 14.2f},
                           {-24, kLab + 0.2f, 24},
                           {27.5f, kLab + 0.2f, 4}};
}

void LabsBuilder::OffenseLayout(MapLayout& layout)
{
    // Shutters close the ring where the corners meet, so that the way runs yard → stair →
    // tank room → hall → server room.
    Shutter(false, kHallEast, kHallNorth, kLabNorth);
    Shutter(false, kHallEast, kLabSouth, kHallSouth);
    Shutter(false, kHallWest, kHallNorth, kLabNorth);
    // Behind the west one, a steel bulkhead as deep as the aisle allows: a crowd of the hall's
    // dead in the landing's corner must not shove the player through the thin shutter into the
    // server room while the hall's barrier still shuts it off.
    m_Metal.SetColor(Color::Rgb(0x5A6268));
    Block(m_Metal, {kHallWest - 1.05f, kLab, kHallNorth + 0.15f},
          {kHallWest - 0.15f, kLab + kLabHeight, kLabNorth}, Color::Rgb(0x5A6268), "Metal");
    m_Metal.SetColor(kWarning);
    m_Metal.Box({kHallWest - 1.06f, kLab + 0.3f, (kHallNorth + kLabNorth) / 2},
                {0.02f, 0.3f, kLabNorth - kHallNorth});

    auto places = [&](std::initializer_list<glm::vec3> at, const char* name)
    {
        std::vector<engine::Transform*> out;
        for (glm::vec3 p : at)
            out.push_back(&BuildSpawnPlace(m_Scene, name, p, glm::degrees(std::atan2(-p.x, -p.z))));
        return out;
    };
    // 1: the yard. The barrier shuts the stair head's door.
    OffenseGroup yard;
    yard.offenseBlock = &BuildOffenseBlock(m_Scene, {25.5f, 0, kStairSouth - 0.05f}, 0, 2.3f, 2.6f);
    yard.enemySpawners =
        places({{-32, 0, 42}, {-33, 0, 10}, {14, 0, 43}, {33, 0, 42}, {-14, 0, 43}}, "YardSpawn");
    yard.zombiesToKill = 16;
    yard.respawnDuration = 12;
    BuildOffenseEntry(m_Scene, {25.5f, 0, kStairSouth + 1.2f}, 0, {2.6f, 1.6f});
    // 2: down the stair into the tank room. The barrier shuts the hall's east doorway.
    OffenseGroup tanks;
    tanks.offenseBlock = &BuildOffenseBlock(m_Scene, {kHallEast, kLab, 11}, -90, 4.4f, 2.8f);
    tanks.enemySpawners =
        places({{28, kLab, -8}, {14, kLab, -8}, {28, kLab, 8}, {14, kLab, 30}}, "TankSpawn");
    tanks.mutantEnemySpawners = places({{22, kLab, -8}}, "TankMutantSpawn");
    tanks.zombiesToKill = 24;
    tanks.zombieHP = 130;
    tanks.zombieSpeed = 2.3f;
    tanks.zombieMaxSpeed = 5.5f;
    tanks.killReward = 12;
    tanks.respawnDuration = 12;
    tanks.clearReward = 150;
    tanks.mutantSpawnCount = 12;
    tanks.mutantHPRate = 0.8f;
    BuildOffenseEntry(m_Scene, {kHallEast - 2.4f, kLab, 11}, -90, {4, 1.6f});
    // 3: the hall and the landing. The barrier shuts the hall's west doorway.
    OffenseGroup hall;
    hall.offenseBlock = &BuildOffenseBlock(m_Scene, {kHallWest, kLab, 11}, -90, 4.4f, 2.8f);
    // Rows of cold stores screen the landing's far corners, where the dead of this area wait
    // out of sight of the hall.
    for (float x : {-8.55f, -5.95f, 5.95f, 8.55f})
        ColdStore(x, 30.5f);
    hall.enemySpawners =
        places({{-8.6f, kLab, 32.7f}, {8.6f, kLab, 32.7f}, {7.2f, kLab, 33.3f}}, "HallSpawn");
    hall.mutantEnemySpawners = places({{-7.4f, kLab, 33.3f}}, "HallMutantSpawn");
    hall.zombiesToKill = 32;
    hall.zombieHP = 160;
    hall.zombieSpeed = 2.6f;
    hall.zombieMaxSpeed = 6;
    hall.killReward = 14;
    hall.respawnDuration = 10;
    hall.clearReward = 200;
    hall.mutantSpawnCount = 10;
    hall.mutantHPRate = 1;
    BuildOffenseEntry(m_Scene, {kHallWest - 2.4f, kLab, 11}, -90, {4, 1.6f});
    // 4: the server room and the bench labs, the last.
    OffenseGroup servers;
    servers.enemySpawners = places(
        {{-28, kLab, 31}, {-28, kLab, -8}, {-2, kLab, -8}, {8, kLab, -8}, {-28, kLab, 4}}, "ServerSpawn");
    servers.mutantEnemySpawners = places({{-23.5f, kLab, 32.5f}, {-20, kLab, -8}}, "ServerMutantSpawn");
    servers.zombiesToKill = 40;
    servers.zombieHP = 200;
    servers.zombieSpeed = 3;
    servers.zombieMaxSpeed = 6.5f;
    servers.killReward = 16;
    servers.respawnDuration = 9;
    servers.clearReward = 300;
    servers.mutantSpawnCount = 8;
    servers.mutantHPRate = 1.2f;
    layout.offenseGroups = {yard, tanks, hall, servers};

    // A normal and a mutant point for anything that spawns without an area.
    Spawn({-33, 0, 40}, SpawnType::Normal);
    Spawn({-20, kLab, 31}, SpawnType::Mutant);

    // Shops along the way.
    Shop(ShopType::Ammo, {4, 0, 20.5f}, 180);
    Shop(ShopType::Handgun, {-4, 0, 20.5f}, 180);
    Shop(ShopType::SMG, {29.3f, kLab, 0}, -90);
    Shop(ShopType::Shotgun, {29.3f, kLab, 8}, -90);
    Shop(ShopType::Ammo, {12, kLab, -9.4f}, 0);
    Shop(ShopType::Rifle, {6, kLab, kHallSouth + 1.0f}, 0);
    Shop(ShopType::Sentry, {-9.2f, kLab, 16}, 90);
    Shop(ShopType::DMR, {-3.4f, kLab, kLabNorth - 0.6f}, 180);
    Shop(ShopType::Ammo, {-29.3f, kLab, 22}, 90);
    Shop(ShopType::SniperRifle, {-29.3f, kLab, 6}, 90);
    Shop(ShopType::Explosive, {-8, kLab, kLabSouth + 0.6f}, 0);
    Shop(ShopType::Sentry, {-12, kLab, 2}, 90);

    // The lighting follows the player down the stair and back up.
    auto swap = [&](const char* name, glm::vec3 at, bool below)
    {
        auto& zone = Trigger(name, at, {5.6f, 2.4f, 2.2f});
        auto* event = zone.GetComponent<ColliderEvent>();
        event->destroyOnTriggered = false;
        if (!event->onTriggered)
            event->onTriggered = std::make_shared<engine::Event<>>();
        engine::Ref<engine::GameObject> outside(*m_Outside), lab(*m_LabLights);
        event->onTriggered->AddListener(
            [outside, lab, below]
            {
                if (outside)
                    outside->SetActive(!below);
                if (lab)
                    lab->SetActive(below);
            });
    };
    swap("LightsUp", {(kStairWest + kStairEast) / 2, 1.2f, kStairSouth + 1.2f}, false);
    swap("LightsDown", {(kStairWest + kStairEast) / 2, kLab + 1.2f, kStairSouth + 1.2f}, true);

    layout.playerStart = {0, 0, -22};
    layout.playerYaw = 0;
    // Rounds lie straight ahead of the stair's foot too: one whose guns run dry in the fight on
    // the stair finds them in the open, not behind the tanks.
    layout.pickupPlaces = {{-6, 0.2f, 10},
                           {20, kLab + 0.2f, 0},
                           {28, kLab + 0.2f, 18},
                           {-3, kLab + 0.2f, 17},
                           {-24, kLab + 0.2f, 18}};
}

void LabsBuilder::DrawAll()
{
    Visual("Grass", m_Grass, m_GrassMat, 30, false);
    Visual("Concrete", m_Concrete, m_ConcreteMat, 30);
    Visual("Tiles", m_Tile, m_TileMat, 30);
    Visual("Steel", m_Metal, m_MetalMat, 40);
    Visual("Props", m_Plain, m_PlainMat, 30);
    auto leaves = Surfaced("LabsLeaves", engine::Surface::Noise, 1.0f, 0.5f);
    Visual("Leaves", m_Leaves, leaves, 30);
    Visual("Glow", m_Glow, m_GlowMat, 0, false);
    m_Meshes.pop_back(); // light of its own: nothing to darken
    Visual("Glass", m_Glass, m_GlassMat, 0, false);
    m_Meshes.pop_back();
    Visual("Fence", m_Fence, m_FenceMat, 0, false);
    m_Meshes.pop_back();
    Visual("Specimens", m_Liquid, m_LiquidMat, 30, false);
    m_Meshes.pop_back();
}

MapLayout LabsBuilder::Build(MatchMode mode)
{
    Lighting(mode);
    Yard();
    Fence();
    YardProps();
    Building();
    Facade();
    LobbyWalls();
    RoofLandmark();
    YardSigns();
    Elevator(mode);
    StairShaft(mode);
    LabShell();
    Ceiling();
    Hall();
    ServerRoom();
    TankRoom();
    BenchLabs();
    Landing();

    MapLayout layout;
    layout.groundSurface = "grass";
    switch (mode)
    {
    case MatchMode::Survival:
        SurvivalLayout(layout);
        break;
    case MatchMode::Defense:
        DefenseLayout(layout);
        break;
    case MatchMode::Offense:
        OffenseLayout(layout);
        break;
    }
    DrawAll();
    Finish("labs", 1.6f);
    return layout;
}
} // namespace

MapLayout BuildLabsMap(engine::Scene& scene, MatchMode mode)
{
    return LabsBuilder(scene).Build(mode);
}
