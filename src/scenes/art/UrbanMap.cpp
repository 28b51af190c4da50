#include "scenes/art/UrbanMap.h"

#include "match/SpawnPoint.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/models/MeshBuilder.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Skybox.h"
#include "platform/render/StreetSheet.h"
#include "scenes/GameContent.h"
#include "scenes/art/MapKit.h"
#include "scenes/art/ModeProps.h"
#include "scenes/art/ShopArt.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <tuple>

using engine::Color;
using engine::Material;
using engine::MeshBuilder;
using engine::Outline;

namespace
{
constexpr float kPi = std::numbers::pi_v<float>;

// The street plan, in metres from the plaza's middle. The plan turns into itself by a quarter
// turn: one quadrant (x and z positive) is laid out, the other three are the same turned.
constexpr float kPlaza = 16;                 // the plaza's facades
constexpr float kAvenue = 7;                 // an avenue's facades either side of its middle
constexpr float kRoad = 4;                   // its carriageway
constexpr float kRingIn = 38, kRingOut = 52; // the ring road between the blocks and the outer facades
constexpr float kBack = 62;                  // the back of the outer buildings
constexpr float kAlleyLo = 26, kAlleyHi = 30;
constexpr float kLane = 18;     // the lanes through the outer facades, either side of the avenues
constexpr float kLaneEnd = 59;  // where a lane is shut by its gate
constexpr float kStorey = 3.2f; // floor to floor

// The palette: wet asphalt and grey stone under cool moonlight, sodium orange at the lamps,
// brick and stucco fronts, and a few neon colours.
const Color kAsphalt = Color::Rgb(0x2C2E33);
const Color kPavement = Color::Rgb(0x64625E);
const Color kPavers = Color::Rgb(0x766A5E);
const Color kGrime = Color::Rgb(0x3C3834);
const Color kPaint = Color::Rgb(0xC8B464);
const Color kWhitePaint = Color::Rgb(0xC0C0B8);
const Color kSodium = Color::Rgb(0xFF9A3C);
const Color kPole = Color::Rgb(0x3A4440);
const Color kDarkGlass = Color::Rgb(0x161C2A);
const Color kConcrete = Color::Rgb(0x8A8882);
const Color kWalls[] = {Color::Rgb(0x7A4032), Color::Rgb(0x6E6E70), Color::Rgb(0x9C8258),
                        Color::Rgb(0x4E6A68), Color::Rgb(0xA89E8A), Color::Rgb(0x5C3A30),
                        Color::Rgb(0x7E7466), Color::Rgb(0x58606E)};
const Color kNeon[] = {Color::Rgb(0xFF3C8C), Color::Rgb(0x3CE0FF), Color::Rgb(0x7CFF6A), Color::Rgb(0xFF5A2A),
                       Color::Rgb(0xFFD23C)};
const Color kCarPaint[] = {Color::Rgb(0x8A2A22), Color::Rgb(0x2A4A7A), Color::Rgb(0xB8B4A8),
                           Color::Rgb(0xD8A82A), Color::Rgb(0x3A5A3A), Color::Rgb(0x4A4A50),
                           Color::Rgb(0x6A3A5A)};

/// A picture of the street sheet on the quad from `bl` (its bottom left as seen from the side it
/// faces) up to `tl`, across to `tr` and down to `br`; `across` of the tile's width is used, from
/// its left edge.
void Picture(MeshBuilder& b, glm::vec3 bl, glm::vec3 tl, glm::vec3 tr, glm::vec3 br, engine::SheetTile t,
             float across = 1)
{
    // Half a texel in from the tile's edges, so that the mips do not take in its neighbours.
    constexpr float kInset = 0.5f / engine::street::kSheetSize;
    const float u0 = t.u0 + kInset, u1 = t.u0 + (t.u1 - t.u0) * across - kInset;
    const float v0 = t.v0 + kInset, v1 = t.v1 - kInset;
    b.Triangle(bl, tl, tr, {u0, v1}, {u0, v0}, {u1, v0});
    b.Triangle(bl, tr, br, {u0, v1}, {u1, v0}, {u1, v1});
}

/// Vertices of this grey show the street sheet as it is painted.
const Color kAsPainted = Color::Rgb(0x808080);

/// What a building's walls are made of.
enum class WallKind
{
    Brick,
    Plaster,
    Panels
};

/// The walls' palette with what each colour is: reds and browns are brick, the greys and the
/// blue-grey precast panels, the tan and the teal stucco.
WallKind KindOf(Color wall)
{
    constexpr WallKind kinds[] = {WallKind::Brick,  WallKind::Panels, WallKind::Plaster, WallKind::Plaster,
                                  WallKind::Panels, WallKind::Brick,  WallKind::Brick,   WallKind::Panels};
    for (int i = 0; i < 8; ++i)
        if (kWalls[i].r == wall.r && kWalls[i].g == wall.g && kWalls[i].b == wall.b)
            return kinds[i];
    return WallKind::Plaster;
}

/// Faces of a building: the direction each one looks out.
enum Face : int
{
    kEast = 1,
    kWest = 2,
    kNorth = 4,
    kSouth = 8
};

/// The faces after `quarters` quarter turns: east looks south, south west, west north.
int TurnFaces(int faces, int quarters)
{
    for (int i = 0; i < quarters; ++i)
        faces = (faces & kEast ? kSouth : 0) | (faces & kSouth ? kWest : 0) | (faces & kWest ? kNorth : 0) |
                (faces & kNorth ? kEast : 0);
    return faces;
}

glm::vec3 FaceNormal(int face)
{
    switch (face)
    {
    case kEast:
        return {1, 0, 0};
    case kWest:
        return {-1, 0, 0};
    case kNorth:
        return {0, 0, 1};
    default:
        return {0, 0, -1};
    }
}

/// The yaw (degrees about +Y) that turns +Z to the flat direction `d`.
float YawOf(glm::vec3 d)
{
    return glm::degrees(std::atan2(d.x, d.z));
}

struct Rect
{
    float x0, x1, z0, z1;
    glm::vec2 Size() const { return {x1 - x0, z1 - z0}; }
    glm::vec3 Center(float y) const { return {(x0 + x1) / 2, y, (z0 + z1) / 2}; }
};

/// A plan point or rectangle of the first quadrant, turned into quadrant `q` (0 north-east,
/// then clockwise seen from above: south-east, south-west, north-west).
glm::vec3 Quarter(int q, glm::vec3 p)
{
    return Turned(90.0f * static_cast<float>(q), p);
}
Rect QuarterRect(int q, Rect r)
{
    const glm::vec3 a = Quarter(q, glm::vec3(r.x0, 0, r.z0)), b = Quarter(q, glm::vec3(r.x1, 0, r.z1));
    return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.z, b.z), std::max(a.z, b.z)};
}

enum class Ground
{
    None,
    Road,
    Walk,
    Plaza,
    Alley
};

/// What the ground is at a plan point: carriageway, pavement, the plaza's pavers, an alley or
/// lane, or nothing (under a building or beyond the map).
Ground GroundAt(float wx, float wz)
{
    glm::vec3 p{wx, 0, wz};
    for (int q = 0; q < 4; ++q)
    {
        p = Quarter(q == 0 ? 0 : -1, p);
        if (p.x >= -1e-3f && p.z >= -1e-3f)
            break;
    }
    const float x = std::max(p.x, 0.0f), z = std::max(p.z, 0.0f), m = std::max(x, z);
    if (m > kRingOut)
    {
        const float along = x > z ? z : x;
        return m < kLaneEnd && std::abs(along - kLane) < 2 ? Ground::Alley : Ground::None;
    }
    if (m >= kRingIn)
        return m < kRingIn + 3 || m > kRingOut - 3 ? Ground::Walk : Ground::Road;
    if (x <= kPlaza && z <= kPlaza)
        return Ground::Plaza;
    if (x < kAvenue)
        return x < kRoad ? Ground::Road : Ground::Walk;
    if (z < kAvenue)
        return z < kRoad ? Ground::Road : Ground::Walk;
    if (z >= kAlleyLo && z <= kAlleyHi)
        return Ground::Alley;
    return Ground::None;
}

class UrbanBuilder : public MapKit
{
public:
    explicit UrbanBuilder(engine::Scene& scene) : MapKit(scene)
    {
        m_Stone = Surfaced("UrbanStone", engine::Surface::Concrete, 0.4f, 0.65f);
        m_Stone->specular = 0.15f;
        // The fronts: brick, stucco and precast panels, each sized so that a brick, a storey
        // or a panel has its true size on any wall.
        m_Brick = Surfaced("Brick", engine::Surface::Brick, 0.375f, 0.85f);
        m_Brick->specular = 0.12f;
        m_Plaster = Surfaced("Plaster", engine::Surface::Plaster, 1 / kStorey, 0.75f);
        m_Plaster->specular = 0.1f;
        m_Panels = Surfaced("Panels", engine::Surface::Panels, 0.3f, 0.8f);
        m_Panels->specular = 0.18f;
        m_Ground = Surfaced("WetAsphalt", engine::Surface::Concrete, 0.3f, 0.55f);
        m_Ground->specular = 0.7f;
        m_Metal = Surfaced("UrbanMetal", engine::Surface::Metal, 0.8f, 0.5f);
        m_Metal->specular = 0.5f;
        m_Wood = Surfaced("Crates", engine::Surface::Planks, 0.8f, 0.6f);
        m_Leaves = Surfaced("Leaves", engine::Surface::Noise, 1, 0.5f);
        m_Lit = Material::Make("Lit", Color::White());
        m_Lit->unlit = true;
        m_Lit->emission = Color::Rgb(0x302418);
        m_Lit->emissionIntensity = 0.3f;
    }

    MapLayout Build(MatchMode mode);

private:
    void Environment();
    void Terrain();
    void Markings();
    void Puddles();
    void Building(Rect r, float height, Color wall, int faces, int shops, std::uint32_t seed);
    void Facade(const Rect& r, int face, float height, Color wall, WallKind kind, bool shops, Scatter& s);
    void Blocks();
    void Lamp(glm::vec3 at, float yaw);
    void Lamps();
    void Car(glm::vec3 at, float yaw, Color paint, bool police = false, float tilt = 0);
    void Bus(glm::vec3 at, float yaw);
    void Monument();
    void Planter(glm::vec3 at, float yaw);
    void Bench(glm::vec3 at, float yaw);
    void Shelter(glm::vec3 at, float yaw);
    void Kiosk(glm::vec3 at, float yaw);
    void Dumpster(glm::vec3 at, float yaw, Color paint);
    void Crates(glm::vec3 at, float yaw);
    void FireEscape(glm::vec3 at, float yaw, float height);
    void BurningCar(glm::vec3 at, float yaw);
    void LaneGate(glm::vec3 at, float yaw);
    void Props();
    /// A barricade of jersey barriers and a fence from `a` to `b`, solid and cut out of the paths.
    void Barricade(glm::vec3 a, glm::vec3 b);
    /// `count` jersey barriers in a row across `yaw`, waist high: cover.
    void CoverBlocks(glm::vec3 at, float yaw, int count);
    void Shop(ShopType type, glm::vec3 at, float yaw);
    engine::Transform& Spawn(glm::vec3 at, SpawnType type);

    void Survival(MapLayout& layout);
    void Defense(MapLayout& layout);
    void Offense(MapLayout& layout);

    MatchMode m_Mode = MatchMode::Survival;
    std::shared_ptr<Material> m_Stone, m_Brick, m_Plaster, m_Panels, m_Ground, m_Metal, m_Wood, m_Leaves,
        m_Lit;
    /// The trims, frames and shop fronts in stone; the walls themselves in their own surfaces.
    MeshBuilder m_Walls, m_BrickWalls, m_PlasterWalls, m_PanelWalls, m_Glow, m_Props, m_MetalParts, m_Crates,
        m_Trees, m_BusParts;
    /// The street sheet's pictures: lit glass and print (unlit), and the bus's windows (lit).
    MeshBuilder m_Pictures, m_BusGlass;
};

void UrbanBuilder::Environment()
{
    auto& env = m_Scene.CreateObject("Environment");
    auto& sky = env.AddComponent<engine::Skybox>();
    // Night over the city: deep blue overhead, a low haze lit orange-grey by the streets.
    sky.zenith = Color::Rgb(0x080C20);
    // The haze a shade lighter than the figures in the street, so that they stand off it
    // as they come out of it.
    sky.horizon = Color::Rgb(0x4A4658);
    sky.ground = Color::Rgb(0x18161A);
    sky.gradientPower = 0.7f;
    sky.sunGlow = Color::Rgb(0x9AAAD8);
    sky.sunGlowStrength = 0.35f;
    sky.sunSize = 1.3f;
    sky.ambientSky = Color::Rgb(0x4C5C8E);
    sky.ambientGround = Color::Rgb(0x4A3A2C);
    sky.ambientIntensity = 0.95f;
    // A high moon over the south-west, cool and weak: the lamps give the warm light.
    auto& moon = m_Scene.CreateObject("Moon");
    moon.GetTransform().SetEulerAngles({42, 35, 0});
    auto& light = moon.AddComponent<engine::Light>();
    light.color = Color::Rgb(0xA8BCEC);
    light.intensity = 0.6f;
    // Sirens far off, wind between the buildings, a buzzing sign, the dead somewhere.
    auto& ambience = m_Scene.CreateObject("Ambience").AddComponent<engine::AudioSource>();
    ambience.clip = GameContent::Sounds().Get("urban_ambience");
    ambience.loop = true;
    ambience.volume = 0.7f;
    ambience.playOnAwake = true;
    // The fog of the middle draw distance; the graphics settings change it with the distance.
    engine::RenderSettings::SetFogEnabled(true);
    engine::RenderSettings::SetFogDensity(0.05f);
}

void UrbanBuilder::Terrain()
{
    // The walkable ground in cells of a metre, merged along rows into runs of up to four so
    // that the lamps' light has vertices to fall on; nothing is drawn under the buildings.
    MeshBuilder b;
    constexpr int kCells = static_cast<int>(2 * kLaneEnd) + 2;
    const float origin = -kLaneEnd - 1;
    auto colour = [](Ground g)
    {
        switch (g)
        {
        case Ground::Road:
            return kAsphalt;
        case Ground::Walk:
            return kPavement;
        case Ground::Plaza:
            return kPavers;
        default:
            return kGrime;
        }
    };
    for (int j = 0; j < kCells; ++j)
    {
        const float z0 = origin + static_cast<float>(j), z1 = z0 + 1;
        int i = 0;
        while (i < kCells)
        {
            const Ground g = GroundAt(origin + static_cast<float>(i) + 0.5f, z0 + 0.5f);
            int run = 1;
            while (i + run < kCells && run < 4 &&
                   GroundAt(origin + static_cast<float>(i + run) + 0.5f, z0 + 0.5f) == g)
                ++run;
            if (g != Ground::None)
            {
                const float x0 = origin + static_cast<float>(i), x1 = x0 + static_cast<float>(run);
                b.SetColor(colour(g));
                // Faces up: -x,-z then +z then +x.
                b.Quad({x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0});
            }
            i += run;
        }
    }
    Visual("Streets", b, m_Ground, 0, false);
    // One slab under everything: the ground everyone walks on.
    Solid({0, -0.5f, 0}, {2 * kBack + 4, 1, 2 * kBack + 4}, 0, "Ground");
}

void UrbanBuilder::Markings()
{
    // Dashed centre lines on the avenues and the ring, stop lines and zebra crossings where
    // the avenues meet the plaza, and kerbs along the carriageways.
    MeshBuilder paint, kerbs;
    constexpr float y = 0.012f;
    auto dash = [&](glm::vec3 from, glm::vec3 to, float width, Color c)
    {
        const glm::vec3 d = to - from;
        const float length = glm::length(d);
        const glm::vec3 along = d / length, side{-along.z * width / 2, 0, along.x * width / 2};
        paint.SetColor(c);
        for (float t = 0; t + 2 <= length; t += 5)
        {
            const glm::vec3 a = from + along * t + glm::vec3(0, y, 0), b2 = a + along * 2.0f;
            paint.Quad(a - side, a + side, b2 + side, b2 - side);
        }
    };
    auto strip = [&](glm::vec3 center, glm::vec2 size, Color c)
    {
        paint.SetColor(c);
        const float hx = size.x / 2, hz = size.y / 2;
        paint.Quad(center + glm::vec3(-hx, y, -hz), center + glm::vec3(-hx, y, hz),
                   center + glm::vec3(hx, y, hz), center + glm::vec3(hx, y, -hz));
    };
    for (int q = 0; q < 4; ++q)
    {
        dash(Quarter(q, glm::vec3{0, 0, kPlaza + 4}), Quarter(q, glm::vec3{0, 0, kRingIn + 1}), 0.14f,
             kPaint);
        dash(Quarter(q, glm::vec3{-kRingOut + 7, 0, 45}), Quarter(q, glm::vec3{kRingOut - 7, 0, 45}), 0.14f,
             kPaint);
        // The zebra crossing at the plaza's edge, across the avenue.
        for (int k = 0; k < 7; ++k)
        {
            const float x = -3.3f + 1.1f * static_cast<float>(k);
            const glm::vec3 c = Quarter(q, glm::vec3{x, 0, kPlaza + 1.6f});
            const glm::vec2 size = q % 2 == 0 ? glm::vec2(0.55f, 2.6f) : glm::vec2(2.6f, 0.55f);
            strip(c, size, kWhitePaint);
        }
        // Kerbs either side of the avenue and along the ring.
        kerbs.SetColor(kConcrete);
        for (float side : {-kRoad, kRoad})
        {
            const glm::vec3 a = Quarter(q, glm::vec3{side, 0.03f, (kPlaza + kRingIn) / 2});
            const glm::vec3 size = q % 2 == 0 ? glm::vec3(0.22f, 0.06f, kRingIn - kPlaza)
                                              : glm::vec3(kRingIn - kPlaza, 0.06f, 0.22f);
            kerbs.Box(a, size);
        }
        for (float z : {kRingIn + 3, kRingOut - 3})
        {
            const glm::vec3 a = Quarter(q, glm::vec3{0, 0.03f, z});
            const float length = 2 * z;
            kerbs.Box(a, q % 2 == 0 ? glm::vec3(length, 0.06f, 0.22f) : glm::vec3(0.22f, 0.06f, length));
        }
    }
    Visual("RoadMarkings", paint, Surfaced("RoadPaint", engine::Surface::Concrete, 0.6f, 0.5f), 0, false);
    m_Meshes.pop_back(); // paint lies flat on the road: nothing to darken
    Visual("Kerbs", kerbs, m_Stone, 30, false);
}

void UrbanBuilder::Puddles()
{
    // Rain water lying in the dips of the carriageways, darker and glossier than the asphalt.
    auto water = Material::Make("Puddles", Color::Rgb(0x141A26, 0.7f));
    water->blend = engine::BlendMode::Transparent;
    water->specular = 1.0f;
    MeshBuilder b;
    Scatter s{77};
    b.SetColor(Color::White());
    for (int placed = 0, tries = 0; placed < 46 && tries < 600; ++tries)
    {
        const float x = s.Range(-kRingOut, kRingOut), z = s.Range(-kRingOut, kRingOut);
        if (GroundAt(x, z) != Ground::Road && GroundAt(x, z) != Ground::Alley)
            continue;
        ++placed;
        const float rx = s.Range(0.6f, 1.8f), rz = s.Range(0.4f, 1.2f), turn = s.Range(0, kPi);
        constexpr int kSides = 10;
        const glm::vec3 c{x, 0.015f, z};
        for (int k = 0; k < kSides; ++k)
        {
            auto rim = [&](int n)
            {
                const float a = 2 * kPi * static_cast<float>(n) / kSides;
                const float wobble = 1 + 0.18f * std::sin(3.0f * a + turn * 5);
                const glm::vec2 e{rx * std::cos(a) * wobble, rz * std::sin(a) * wobble};
                return c + glm::vec3(e.x * std::cos(turn) - e.y * std::sin(turn), 0,
                                     e.x * std::sin(turn) + e.y * std::cos(turn));
            };
            b.Triangle(c, rim(k + 1), rim(k));
        }
    }
    Visual("Puddles", b, water, 0, false);
    m_Meshes.pop_back();
}

void UrbanBuilder::Facade(const Rect& r, int face, float height, Color wall, WallKind kind, bool shops,
                          Scatter& s)
{
    const glm::vec3 n = FaceNormal(face);
    const glm::vec2 size = r.Size();
    const float length = face == kEast || face == kWest ? size.y : size.x;
    const glm::vec3 center = r.Center(0) + glm::vec3(n.x * size.x / 2, 0, n.z * size.y / 2);
    const glm::mat4 pose = MeshBuilder::Pose(center, {0, YawOf(n), 0});
    m_Walls.PushTransform(pose);
    m_Glow.PushTransform(pose);
    m_MetalParts.PushTransform(pose);
    m_Pictures.PushTransform(pose);
    auto quad = [](MeshBuilder& b, float x0, float x1, float y0, float y1, float z) {
        b.Quad({x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z});
    };
    const Color frame = engine::Lerp(wall, Color::Black(), 0.35f);
    // Dressed stone on brick, painted render on stucco, the panels' own grey on concrete.
    const Color dressing = kind == WallKind::Brick     ? Color::Rgb(0xA49C8C)
                           : kind == WallKind::Plaster ? engine::Lerp(wall, Color::White(), 0.3f)
                                                       : engine::Lerp(wall, Color::Rgb(0x9A9890), 0.5f);
    const Color sash = s.Next() < 0.5f ? Color::Rgb(0xD8D4CA) : Color::Rgb(0x3A3430);

    // Upper floors: rows of windows in frames with a lintel over and a sill under, a few lit
    // behind the curtains, here and there a box of the air conditioning.
    const float firstFloor = shops ? 4.4f : 1.2f;
    const int columns = std::max(1, static_cast<int>((length - 1.2f) / 3.1f));
    const float spacing = length / static_cast<float>(columns);
    // A service door on the ground floor of a plain front, in place of one window.
    const int doorColumn = shops ? -1 : static_cast<int>(s.Next() * static_cast<float>(columns * 2));
    for (float y = firstFloor; y + 1.7f < height - 0.8f; y += kStorey)
    {
        // A string course along each floor on the stone-dressed and rendered fronts.
        if (kind != WallKind::Panels && y > firstFloor)
        {
            m_Walls.SetColor(dressing);
            m_Walls.Box({0, y - 0.62f, 0.03f}, {length - 0.9f, 0.14f, 0.06f});
        }
        for (int c = 0; c < columns; ++c)
        {
            const float x = -length / 2 + spacing * (static_cast<float>(c) + 0.5f);
            if (y == firstFloor && c == doorColumn)
            {
                m_Walls.SetColor(dressing);
                quad(m_Walls, x - 0.7f, x + 0.7f, 0, 2.5f, 0.02f);
                m_Walls.SetColor(Color::Rgb(0x2A2C30));
                quad(m_Walls, x - 0.55f, x + 0.55f, 0.12f, 2.3f, 0.04f);
                m_Walls.SetColor(Color::Rgb(0x1A1C20));
                for (float py : {0.6f, 1.5f})
                    quad(m_Walls, x - 0.42f, x + 0.42f, py, py + 0.65f, 0.05f);
                m_Walls.SetColor(kConcrete);
                m_Walls.Box({x, 0.06f, 0.18f}, {1.5f, 0.12f, 0.36f});
                m_Glow.SetColor(Color::Rgb(0xFFE0A8));
                m_Glow.Box({x, 2.62f, 0.1f}, {0.24f, 0.1f, 0.14f});
                continue;
            }
            m_Walls.SetColor(frame);
            quad(m_Walls, x - 0.72f, x + 0.72f, y - 0.12f, y + 1.72f, 0.02f);
            m_Walls.SetColor(dressing);
            m_Walls.Box({x, y - 0.16f, 0.07f}, {1.74f, 0.09f, 0.14f});
            m_Walls.Box({x, y + 1.82f, 0.04f}, {1.6f, 0.22f, 0.08f});
            if (kind == WallKind::Brick)
                m_Walls.Box({x, y + 1.82f, 0.06f}, {0.22f, 0.3f, 0.08f}); // the keystone
            const float roll = s.Next();
            if (roll < 0.2f)
            {
                // A room behind its curtains, lit warm, or blue by a screen.
                m_Pictures.SetColor(roll < 0.04f   ? Color::Rgb(0x6A7CA0)
                                    : roll < 0.12f ? Color::Rgb(0x8A8070)
                                                   : kAsPainted);
                Picture(m_Pictures, {x + 0.6f, y, 0.04f}, {x + 0.6f, y + 1.6f, 0.04f},
                        {x - 0.6f, y + 1.6f, 0.04f}, {x - 0.6f, y, 0.04f}, engine::street::kRoom);
            }
            else
            {
                m_Walls.SetColor(kDarkGlass);
                quad(m_Walls, x - 0.6f, x + 0.6f, y, y + 1.6f, 0.04f);
                // A blind half down behind some of the dark panes.
                if (roll > 0.75f)
                {
                    m_Walls.SetColor(roll > 0.88f ? Color::Rgb(0x6A6250) : Color::Rgb(0x4A5058));
                    quad(m_Walls, x - 0.58f, x + 0.58f, y + 0.9f - (roll - 0.75f) * 2, y + 1.58f, 0.045f);
                }
            }
            // The reveal's shade along the head and one jamb, then the sash bars.
            m_Walls.SetColor(Color::Rgb(0x08090C));
            quad(m_Walls, x - 0.6f, x + 0.6f, y + 1.5f, y + 1.6f, 0.05f);
            quad(m_Walls, x - 0.6f, x - 0.52f, y, y + 1.5f, 0.05f);
            m_Walls.SetColor(sash);
            quad(m_Walls, x - 0.025f, x + 0.025f, y, y + 1.6f, 0.06f);
            quad(m_Walls, x - 0.6f, x + 0.6f, y + 1.05f, y + 1.1f, 0.06f);
            if (y > firstFloor && s.Next() < 0.12f)
            {
                m_MetalParts.SetColor(Color::Rgb(0x9A9C98));
                m_MetalParts.Box({x + 0.2f, y - 0.55f, 0.28f}, {0.8f, 0.5f, 0.5f}, 0.02f);
                m_MetalParts.SetColor(Color::Rgb(0x2E3032));
                quad(m_MetalParts, x - 0.1f, x + 0.5f, y - 0.75f, y - 0.35f, 0.535f);
            }
        }
    }
    // The cornice along the top, the band over the ground floor, the plinth at the foot and the
    // quoins or pilasters at the corners.
    m_Walls.SetColor(engine::Lerp(wall, Color::White(), 0.15f));
    m_Walls.Box({0, height - 0.35f, 0.12f}, {length + 0.2f, 0.35f, 0.24f});
    m_Walls.SetColor(dressing);
    m_Walls.Box({0, height - 0.62f, 0.06f}, {length + 0.1f, 0.12f, 0.12f});
    if (shops)
        m_Walls.Box({0, firstFloor - 0.55f, 0.06f}, {length, 0.18f, 0.12f});
    else
    {
        // The plinth, broken by the door.
        m_Walls.SetColor(engine::Lerp(kGrime, wall, 0.35f));
        const float door = doorColumn >= 0 && doorColumn < columns
                               ? -length / 2 + spacing * (static_cast<float>(doorColumn) + 0.5f)
                               : length;
        const float a = -length / 2, b = std::min(door - 0.75f, length / 2), c = door + 0.75f, d = length / 2;
        if (b > a)
            m_Walls.Box({(a + b) / 2, 0.3f, 0.04f}, {b - a, 0.6f, 0.08f});
        if (d > c)
            m_Walls.Box({(c + d) / 2, 0.3f, 0.04f}, {d - c, 0.6f, 0.08f});
    }
    const float cornerTop = height - 0.7f, cornerFoot = shops ? firstFloor - 0.46f : 0.6f;
    for (float side : {-1.0f, 1.0f})
    {
        const float x = side * (length / 2 - 0.25f);
        if (kind == WallKind::Brick)
        {
            // Quoins: long and short stones in turn.
            m_Walls.SetColor(dressing);
            int k = 0;
            for (float qy = cornerFoot; qy + 0.3f < cornerTop; qy += 0.34f, ++k)
            {
                const float w = k % 2 == 0 ? 0.5f : 0.32f;
                m_Walls.Box({side * (length / 2 - w / 2), qy + 0.15f, 0.025f}, {w, 0.3f, 0.05f});
            }
        }
        else
        {
            m_Walls.SetColor(kind == WallKind::Panels ? engine::Lerp(wall, Color::Black(), 0.2f) : dressing);
            m_Walls.Box({x, (cornerFoot + cornerTop) / 2, 0.04f}, {0.5f, cornerTop - cornerFoot, 0.08f});
        }
    }
    // A down pipe from the gutter at one end, held by brackets.
    if (s.Next() < 0.7f)
    {
        const float x = (s.Next() < 0.5f ? -1.0f : 1.0f) * (length / 2 - 0.7f);
        m_MetalParts.SetColor(Color::Rgb(0x4A4E50));
        m_MetalParts.Box({x, height / 2 - 0.2f, 0.14f}, {0.11f, height - 0.4f, 0.11f});
        m_MetalParts.Box({x, 0.15f, 0.24f}, {0.13f, 0.1f, 0.3f});
        for (float by = 2.0f; by < height - 1; by += 2.5f)
            m_MetalParts.Box({x, by, 0.08f}, {0.16f, 0.05f, 0.1f});
    }

    if (shops)
    {
        // Shop fronts: a display window, a door, a sign board over them and here and there an
        // awning or a neon sign. Some are lit, most are dark or smashed.
        const int units = std::max(1, static_cast<int>(std::round(length / 6.5f)));
        const float unit = length / static_cast<float>(units);
        for (int u = 0; u < units; ++u)
        {
            const float x0 = -length / 2 + unit * static_cast<float>(u) + 0.35f, x1 = x0 + unit - 0.7f;
            const float door = x1 - 1.2f;
            const bool lit = s.Next() < 0.45f;
            const Color signColor = kWalls[static_cast<int>(s.Next() * 8) % 8];
            // The frame round the front, the stall riser under the window.
            m_Walls.SetColor(Color::Rgb(0x2A2622));
            quad(m_Walls, x0 - 0.1f, x1 + 0.1f, 0, 3.1f, 0.02f);
            m_Walls.SetColor(engine::Lerp(signColor, Color::Black(), 0.4f));
            m_Walls.Box({(x0 + door - 0.2f) / 2, 0.25f, 0.08f}, {door - 0.2f - x0, 0.5f, 0.16f});
            // The display window, a pane between each pair of mullions: the shop inside lit
            // (a grocer's, a boutique, a bar) or looted and dark with the street in the glass.
            {
                const float look = lit ? s.Next() : 0;
                const engine::SheetTile inside = !lit          ? engine::street::kLooted
                                                 : look < 0.3f ? engine::street::kGrocer
                                                 : look < 0.6f ? engine::street::kBar
                                                               : engine::street::kBoutique;
                m_Pictures.SetColor(!lit          ? Color::Rgb(0x707070)
                                    : look < 0.6f ? Color::Rgb(0x8A8274)
                                                  : Color::Rgb(0x7C8088));
                constexpr float kPaneWidth = 1.3f;
                for (float a = x0; a < door - 0.2f - 0.01f; a += kPaneWidth)
                {
                    const float bEnd = std::min(a + kPaneWidth, door - 0.2f);
                    Picture(m_Pictures, {bEnd, 0.5f, 0.05f}, {bEnd, 2.8f, 0.05f}, {a, 2.8f, 0.05f},
                            {a, 0.5f, 0.05f}, inside, (bEnd - a) / kPaneWidth);
                }
            }
            // Mullions across the glass.
            m_Walls.SetColor(Color::Rgb(0x2A2622));
            for (float mx = x0 + 1.3f; mx < door - 0.6f; mx += 1.3f)
                m_Walls.Box({mx, 1.65f, 0.07f}, {0.06f, 2.3f, 0.05f});
            m_Walls.SetColor(Color::Rgb(0x0C0C10));
            quad(m_Walls, door, x1, 0, 2.5f, 0.04f);
            // The sign board.
            m_Walls.SetColor(signColor);
            m_Walls.Box({(x0 + x1) / 2, 3.5f, 0.12f}, {x1 - x0, 0.7f, 0.24f}, 0.03f);
            const float roll = s.Next();
            if (roll < 0.4f)
            {
                // A neon tube round the board and a bar of letters on it.
                const Color neon = kNeon[static_cast<int>(s.Next() * 5) % 5];
                m_Glow.SetColor(neon);
                const float bx0 = x0 + 0.15f, bx1 = x1 - 0.15f;
                m_Glow.Box({(bx0 + bx1) / 2, 3.2f, 0.26f}, {bx1 - bx0, 0.05f, 0.05f});
                m_Glow.Box({(bx0 + bx1) / 2, 3.8f, 0.26f}, {bx1 - bx0, 0.05f, 0.05f});
                const int letters = std::max(3, static_cast<int>((bx1 - bx0) / 0.5f) - 2);
                for (int l = 0; l < letters; ++l)
                {
                    const float lx = bx0 + 0.4f + 0.45f * static_cast<float>(l);
                    if (lx > bx1 - 0.4f)
                        break;
                    const float tall = 0.22f + 0.12f * s.Next();
                    m_Glow.Box({lx, 3.5f, 0.26f}, {0.28f, tall, 0.04f});
                }
            }
            else if (roll < 0.8f)
            {
                // A striped awning sloping out over the pavement.
                const Color a = kNeon[u % 5], b2 = Color::Rgb(0xD8D0C0);
                m_Walls.PushTransform(MeshBuilder::Pose({0, 2.95f, 0.75f}, {-18, 0, 0}));
                const int stripes = std::max(2, static_cast<int>((x1 - x0) / 0.6f));
                const float w = (x1 - x0) / static_cast<float>(stripes);
                for (int k = 0; k < stripes; ++k)
                {
                    m_Walls.SetColor(engine::Lerp(k % 2 == 0 ? a : b2, Color::Black(), 0.45f));
                    m_Walls.Box({x0 + w * (static_cast<float>(k) + 0.5f), 0, 0}, {w, 0.06f, 1.5f});
                }
                m_Walls.PopTransform();
            }
            else
            {
                // A roller shutter pulled half down over a looted front.
                m_Walls.SetColor(Color::Rgb(0x5A5E62));
                for (float y = 1.8f; y < 3.0f; y += 0.16f)
                    m_Walls.Box({(x0 + door) / 2, y, 0.1f}, {door - x0, 0.13f, 0.06f});
            }
        }
    }
    m_Walls.PopTransform();
    m_Glow.PopTransform();
    m_MetalParts.PopTransform();
    m_Pictures.PopTransform();
}

void UrbanBuilder::Building(Rect r, float height, Color wall, int faces, int shops, std::uint32_t seed)
{
    Scatter s{seed * 2654435761u + 7};
    const glm::vec2 size = r.Size();
    const WallKind kind = KindOf(wall);
    MeshBuilder& body = kind == WallKind::Brick     ? m_BrickWalls
                        : kind == WallKind::Plaster ? m_PlasterWalls
                                                    : m_PanelWalls;
    body.SetColor(wall);
    body.Box(r.Center(height / 2), {size.x, height, size.y});
    // The roof: a parapet and, on some, a water tank or the boxes of the air conditioning.
    m_Walls.SetColor(engine::Lerp(wall, Color::Black(), 0.25f));
    const glm::vec3 mid = r.Center(height + 0.3f);
    for (float side : {-1.0f, 1.0f})
    {
        m_Walls.Box(mid + glm::vec3(side * (size.x / 2 - 0.025f), 0, 0), {0.35f, 0.6f, size.y + 0.3f});
        m_Walls.Box(mid + glm::vec3(0, 0, side * (size.y / 2 - 0.025f)), {size.x - 0.3f, 0.6f, 0.35f});
    }
    m_Walls.SetColor(Color::Rgb(0x2E2C2C));
    m_Walls.Box(r.Center(height + 0.025f), {size.x - 0.4f, 0.05f, size.y - 0.4f});
    const float roll = s.Next();
    const glm::vec3 roof = r.Center(height + 0.05f) +
                           glm::vec3(s.Range(-0.25f, 0.25f) * size.x, 0, s.Range(-0.25f, 0.25f) * size.y);
    if (roll < 0.35f)
    {
        m_Props.SetColor(Color::Rgb(0x5A4638));
        for (float x : {-0.7f, 0.7f})
            for (float z : {-0.7f, 0.7f})
                m_Props.Box(roof + glm::vec3(x, 0.9f, z), {0.12f, 1.8f, 0.12f});
        m_Props.PushTransform(MeshBuilder::Pose(roof + glm::vec3(0, 2.9f, 0)));
        m_Props.Lathe({{0, -1.1f}, {1.1f, -1.1f}, {1.1f, 0.9f}, {0.2f, 1.5f}, {0, 1.5f}}, 10);
        m_Props.PopTransform();
    }
    else if (roll < 0.7f)
    {
        m_MetalParts.SetColor(Color::Rgb(0x8A8E90));
        m_MetalParts.Box(roof + glm::vec3(0, 0.5f, 0), {1.6f, 1.0f, 1.2f}, 0.04f);
        m_MetalParts.Box(roof + glm::vec3(2.0f, 0.4f, 0.4f), {1.2f, 0.8f, 1.0f}, 0.04f);
    }
    if (height > 17)
    {
        // A red light on the tallest roofs.
        m_Glow.SetColor(Color::Rgb(0xFF2A1A));
        m_Glow.Box(r.Center(height + 1.2f), {0.25f, 0.25f, 0.25f});
        m_MetalParts.SetColor(kPole);
        m_MetalParts.Box(r.Center(height + 0.8f), {0.08f, 0.8f, 0.08f});
    }
    for (int face : {kEast, kWest, kNorth, kSouth})
        if (faces & face)
            Facade(r, face, height, wall, kind, (shops & face) != 0, s);
    Solid(r.Center(height / 2), {size.x, height, size.y}, 0, "Building");
}

void UrbanBuilder::Blocks()
{
    // One quadrant's block between the plaza, two avenues and the ring, with its alley; the
    // outer facades of that side of the ring with their two lanes.
    struct Plan
    {
        Rect r;
        float height;
        int faces, shops;
    };
    const Plan inner[] = {
        {{kAvenue, kPlaza, kPlaza, kAlleyLo}, 14, kSouth | kWest | kNorth, kSouth | kWest},
        {{kPlaza, 27, kAvenue, kPlaza}, 18, kWest | kSouth, kWest | kSouth},
        {{27, kRingIn, kAvenue, kPlaza}, 11, kSouth | kEast, kSouth | kEast},
        {{kPlaza, 27, kPlaza, kAlleyLo}, 23, kNorth | kWest | kSouth | kEast, 0},
        {{27, kRingIn, kPlaza, kAlleyLo}, 13, kEast | kNorth, kEast},
        {{kAvenue, 19, kAlleyHi, kRingIn}, 12, kWest | kSouth | kNorth, kWest | kNorth},
        {{19, 29, kAlleyHi, kRingIn}, 17, kSouth | kNorth, kNorth},
        {{29, kRingIn, kAlleyHi, kRingIn}, 10, kSouth | kNorth | kEast, kNorth | kEast},
    };
    const Plan outer[] = {
        {{-kRingOut, -kLane - 2, kRingOut, kBack}, 16, kSouth, kSouth},
        {{-kLane + 2, 0, kRingOut, kBack}, 12, kSouth, kSouth},
        {{0, kLane - 2, kRingOut, kBack}, 20, kSouth, kSouth},
        {{kLane + 2, kRingOut, kRingOut, kBack}, 14, kSouth, kSouth},
        {{kRingOut, kBack, kRingOut, kBack}, 18, 0, 0},
        // The walls that close the lanes behind their gates.
        {{-kLane - 2, -kLane + 2, kLaneEnd, kBack}, 7, kSouth, 0},
        {{kLane - 2, kLane + 2, kLaneEnd, kBack}, 7, kSouth, 0},
    };
    std::uint32_t seed = 1;
    for (int q = 0; q < 4; ++q)
    {
        int colour = q * 3;
        for (const Plan& p : inner)
            Building(QuarterRect(q, p.r), p.height, kWalls[colour++ % 8], TurnFaces(p.faces, q),
                     TurnFaces(p.shops, q), seed++);
        for (const Plan& p : outer)
        {
            const float extra = static_cast<float>((q * 5 + colour) % 4);
            const Color wall = kWalls[(colour + 3) % 8];
            ++colour;
            Building(QuarterRect(q, p.r), p.height + extra, wall, TurnFaces(p.faces, q),
                     TurnFaces(p.shops, q), seed++);
        }
        // Fire escapes up the alley walls, and the gates of the lanes.
        FireEscape(Quarter(q, glm::vec3{12, 0, kAlleyLo}), YawOf(Quarter(q, glm::vec3{0, 0, 1})), 13);
        FireEscape(Quarter(q, glm::vec3{24, 0, kAlleyHi}), YawOf(Quarter(q, glm::vec3{0, 0, -1})), 16);
        for (float x : {-kLane, kLane})
            LaneGate(Quarter(q, glm::vec3{x, 0, kLaneEnd}), YawOf(Quarter(q, glm::vec3{0, 0, -1})));
    }
    // The tallest block carries a lit hoarding on its roof: the landmark of the north-east.
    MeshBuilder frame;
    frame.SetColor(kPole);
    const glm::vec3 top{21.5f, 23, 21};
    for (float x : {-3.5f, 3.5f})
        frame.Box(top + glm::vec3(x, 2, 0), {0.2f, 4, 0.2f});
    frame.Box(top + glm::vec3(0, 1.1f, 0), {7.4f, 0.15f, 0.2f});
    m_MetalParts.Append(frame);
    m_Glow.SetColor(Color::Rgb(0xFF4A7A));
    m_Glow.Box(top + glm::vec3(0, 3.1f, -0.15f), {7.2f, 2.6f, 0.1f});
    m_Glow.SetColor(Color::Rgb(0xFFE6F0));
    for (int k = 0; k < 6; ++k)
        m_Glow.Box(top + glm::vec3(-2.6f + 1.04f * static_cast<float>(k), 3.1f, -0.22f),
                   {0.7f, 1.3f + 0.3f * static_cast<float>(k % 2), 0.04f});
}

void UrbanBuilder::FireEscape(glm::vec3 at, float yaw, float height)
{
    // Landings and stairs of black iron up a wall, starting out of reach above the alley.
    MeshBuilder& b = m_MetalParts;
    b.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    b.SetColor(Color::Rgb(0x262828));
    int flight = 0;
    for (float y = 3.6f; y < height - 1.5f; y += 3.2f, ++flight)
    {
        b.Box({0, y, 0.6f}, {3.2f, 0.08f, 1.1f});
        b.Box({0, y + 0.5f, 1.13f}, {3.2f, 0.05f, 0.05f});
        b.Box({0, y + 1.0f, 1.13f}, {3.2f, 0.05f, 0.05f});
        for (float x = -1.55f; x <= 1.6f; x += 0.775f)
            b.Box({x, y + 0.5f, 1.13f}, {0.04f, 1.0f, 0.04f});
        if (y + 3.2f < height - 1.5f)
        {
            const float side = flight % 2 == 0 ? 1.0f : -1.0f;
            b.PushTransform(MeshBuilder::Pose({0, y + 1.6f, 0.55f}, {0, 0, side * 45}));
            b.Box({0, 0, 0}, {4.4f, 0.08f, 0.7f});
            b.PopTransform();
        }
    }
    b.PopTransform();
}

void UrbanBuilder::LaneGate(glm::vec3 at, float yaw)
{
    // A chain-link gate across the lane's end with the dark beyond it.
    MeshBuilder& b = m_MetalParts;
    b.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    b.SetColor(Color::Rgb(0x4A4E50));
    for (float x : {-1.9f, 0.0f, 1.9f})
        b.Box({x, 1.4f, 0}, {0.08f, 2.8f, 0.08f});
    b.Box({0, 2.75f, 0}, {3.9f, 0.06f, 0.06f});
    b.Box({0, 0.1f, 0}, {3.9f, 0.06f, 0.06f});
    b.SetColor(Color::Rgb(0x30343A));
    for (float y = 0.3f; y < 2.7f; y += 0.22f)
        b.Box({0, y, 0.02f}, {3.8f, 0.015f, 0.015f});
    for (float x = -1.8f; x < 1.85f; x += 0.22f)
        b.Box({x, 1.4f, 0.02f}, {0.015f, 2.6f, 0.015f});
    b.PopTransform();
}

void UrbanBuilder::Lamp(glm::vec3 at, float yaw)
{
    // A street lamp: a pole, an arm out over the road, a sodium head and the pool of its light.
    MeshBuilder& b = m_MetalParts;
    b.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    b.SetColor(kPole);
    b.PushTransform(MeshBuilder::Pose({0, 0.3f, 0}));
    b.Cone(0.16f, 0.12f, 0.6f, 8);
    b.PopTransform();
    b.PushTransform(MeshBuilder::Pose({0, 3.4f, 0}));
    b.Cylinder(0.07f, 6.2f, 8);
    b.PopTransform();
    b.PushTransform(MeshBuilder::Pose({0, 6.45f, 0.75f}, {-90 + 8, 0, 0}));
    b.Cylinder(0.05f, 1.6f, 6);
    b.PopTransform();
    b.Box({0, 6.5f, 1.6f}, {0.34f, 0.14f, 0.7f}, 0.04f);
    b.PopTransform();
    m_Glow.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    m_Glow.SetColor(kSodium);
    m_Glow.Box({0, 6.41f, 1.6f}, {0.26f, 0.05f, 0.56f});
    m_Glow.PopTransform();

    const glm::vec3 head = at + Turned(yaw, {0, 6.3f, 1.6f});
    auto& lamp = m_Scene.CreateObject("StreetLamp");
    lamp.GetTransform().SetPosition(head);
    auto& light = lamp.AddComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = kSodium;
    light.range = 12;
    light.intensity = 1.5f;
    light.shadows = false;
    // The warm pool on the ground, brightest under the head: an inner disc and a ring that
    // fades out (each triangle takes one colour, so the steps are kept few and soft).
    MeshBuilder pool;
    constexpr int kSides = 16;
    const glm::vec3 c{head.x, 0.02f, head.z};
    auto rim = [&](float r, int k)
    {
        const float a = 2 * kPi * static_cast<float>(k) / kSides;
        return c + glm::vec3(r * std::cos(a), 0, r * std::sin(a));
    };
    for (int k = 0; k < kSides; ++k)
    {
        pool.SetColor(Color::Rgb(0x52311A));
        pool.Triangle(c, rim(2.2f, k + 1), rim(2.2f, k));
        pool.SetColor(Color::Rgb(0x1E1206));
        pool.Quad(rim(2.2f, k), rim(2.2f, k + 1), rim(5.0f, k + 1), rim(5.0f, k));
    }
    auto glow = Material::Make("LampPool", Color::White());
    glow->blend = engine::BlendMode::Additive;
    glow->unlit = true;
    Visual("LampPool", pool, glow, 0, false);
    m_Meshes.pop_back();
    Solid(at + glm::vec3(0, 3.3f, 0), {0.3f, 6.6f, 0.3f}, yaw, "LampPost", "Metal");
}

void UrbanBuilder::Lamps()
{
    for (int q = 0; q < 4; ++q)
    {
        const float out =
            YawOf(Quarter(q, glm::vec3{-1, 0, 0})); // from the avenue's east pavement over the road
        for (float z : {22.0f, 33.0f})
            Lamp(Quarter(q, glm::vec3{kAvenue - 1.1f, 0, z}), out);
        // The ring: the inner pavement and the outer one, their arms over the road.
        Lamp(Quarter(q, glm::vec3{24, 0, kRingIn + 1.1f}), YawOf(Quarter(q, glm::vec3{0, 0, 1})));
        Lamp(Quarter(q, glm::vec3{-8, 0, kRingOut - 1.1f}), YawOf(Quarter(q, glm::vec3{0, 0, -1})));
        Lamp(Quarter(q, glm::vec3{kRingOut - 1.1f, 0, 41}), YawOf(Quarter(q, glm::vec3{-1, 0, 0})));
        // The plaza's corners.
        Lamp(Quarter(q, glm::vec3{kPlaza - 1.5f, 0, kPlaza - 1.5f}), YawOf(Quarter(q, glm::vec3{-1, 0, -1})));
    }
}

namespace
{
/// Four wheels, `track` either side of the middle, the axles `rear` behind and `front` ahead
/// of it at `axle` over the ground (a wheel of `radius` standing on it when 0): the same call
/// with a smaller radius puts hubs in tyres.
void Wheels(MeshBuilder& b, float track, float rear, float front, float radius, float width, int segments,
            float axle = 0)
{
    for (float x : {-track, track})
        for (float z : {-rear, front})
        {
            b.PushTransform(MeshBuilder::Pose({x, axle > 0 ? axle : radius, z}, {0, 0, 90}));
            b.Cylinder(radius, width, segments);
            b.PopTransform();
        }
}
} // namespace

void UrbanBuilder::Car(glm::vec3 at, float yaw, Color paint, bool police, float tilt)
{
    // A saloon left where it crashed: body, cabin with its dark glass, wheels (one flat), lamps.
    MeshBuilder& b = m_Props;
    b.PushTransform(MeshBuilder::Pose(at, {tilt, yaw, 0}));
    b.SetColor(police ? Color::Rgb(0xD8D8D4) : paint);
    b.Box({0, 0.62f, 0}, {1.8f, 0.62f, 4.4f}, 0.1f);
    b.Box({0, 1.18f, -0.25f}, {1.56f, 0.56f, 2.2f}, 0.18f);
    if (police)
    {
        b.SetColor(Color::Rgb(0x1A1C22));
        b.Box({0, 0.62f, 1.2f}, {1.82f, 0.5f, 1.6f}, 0.06f);
        b.Box({0, 0.62f, -1.6f}, {1.82f, 0.5f, 1.0f}, 0.06f);
    }
    b.SetColor(kDarkGlass);
    b.Box({0, 1.16f, -0.25f}, {1.58f, 0.26f, 1.9f}, 0.03f);
    b.Box({0, 1.14f, -0.25f}, {1.3f, 0.24f, 2.24f}, 0.03f);
    b.SetColor(Color::Rgb(0x141414));
    Wheels(b, 0.82f, 1.35f, 1.35f, 0.33f, 0.24f, 10);
    b.SetColor(Color::Rgb(0x202020));
    b.Box({0, 0.42f, 2.22f}, {1.7f, 0.22f, 0.1f}, 0.03f);
    b.Box({0, 0.42f, -2.22f}, {1.7f, 0.22f, 0.1f}, 0.03f);
    b.PopTransform();
    m_Glow.PushTransform(MeshBuilder::Pose(at, {tilt, yaw, 0}));
    m_Glow.SetColor(Color::Rgb(0x8A1A14));
    for (float x : {-0.7f, 0.7f})
        m_Glow.Box({x, 0.72f, -2.21f}, {0.3f, 0.12f, 0.04f});
    m_Glow.SetColor(Color::Rgb(0xD8D0B0));
    m_Glow.Box({-0.65f, 0.7f, 2.21f}, {0.3f, 0.14f, 0.04f});
    m_Glow.PopTransform();
    if (police)
    {
        // The light bar on its feet: a black base, and the lamps behind their ribbed lenses all
        // round, red on the near side and blue on the off side.
        b.PushTransform(MeshBuilder::Pose(at, {tilt, yaw, 0}));
        b.SetColor(Color::Rgb(0x1A1C22));
        b.Box({0, 1.475f, -0.2f}, {1.36f, 0.05f, 0.34f}, 0.01f);
        b.PopTransform();
        using engine::street::kLightBar;
        const engine::SheetTile red{kLightBar.u0, kLightBar.v0, kLightBar.u0 + 0.05f, kLightBar.v1};
        const engine::SheetTile blue{kLightBar.u1 - 0.05f, kLightBar.v0, kLightBar.u1, kLightBar.v1};
        const engine::SheetTile mirrored{kLightBar.u1, kLightBar.v0, kLightBar.u0, kLightBar.v1};
        m_Pictures.PushTransform(MeshBuilder::Pose(at, {tilt, yaw, 0}));
        m_Pictures.SetColor(kAsPainted);
        constexpr float x = 0.66f, y0 = 1.5f, y1 = 1.62f, z0 = -0.34f, z1 = -0.06f;
        Picture(m_Pictures, {-x, y0, z0}, {-x, y1, z0}, {x, y1, z0}, {x, y0, z0}, kLightBar); // the back
        Picture(m_Pictures, {x, y0, z1}, {x, y1, z1}, {-x, y1, z1}, {-x, y0, z1}, mirrored);  // the front
        Picture(m_Pictures, {-x, y1, z0}, {-x, y1, z1}, {x, y1, z1}, {x, y1, z0}, kLightBar); // the top
        Picture(m_Pictures, {-x, y0, z1}, {-x, y1, z1}, {-x, y1, z0}, {-x, y0, z0}, red);     // the ends
        Picture(m_Pictures, {x, y0, z0}, {x, y1, z0}, {x, y1, z1}, {x, y0, z1}, blue);
        m_Pictures.PopTransform();
    }
    Solid(at + glm::vec3(0, 0.75f, 0), {1.9f, 1.5f, 4.5f}, yaw, "Car", "Metal");
}

void UrbanBuilder::Bus(glm::vec3 at, float yaw)
{
    // A city bus slewed across the south avenue and left: its crushed side down on two burst
    // tyres, dented and rusting, some windows smashed, its destination board still lit. The
    // front is +Z, the doors on the +X side, turned to the plaza (the collider is the same box
    // either way round).
    MeshBuilder& b = m_BusParts;
    constexpr float kRoll = 2.5f, kHalfW = 1.26f, kFront = 5.6f, kRear = -5.6f;
    constexpr float kRearAxle = -3.6f, kFrontAxle = 3.4f, kWheel = 0.5f, kArch = 0.64f;
    const glm::mat4 pose = MeshBuilder::Pose(at + glm::vec3(0, 0.04f, 0), {0, yaw + 180, kRoll});
    b.PushTransform(pose);
    m_Glow.PushTransform(pose);
    m_BusGlass.PushTransform(pose);
    const Color paint = Color::Rgb(0xC89E2A), cream = Color::Rgb(0xD6CCB2), band = Color::Rgb(0x24446A);
    const Color rubber = Color::Rgb(0x161616), trim = Color::Rgb(0x26282A), rust = Color::Rgb(0x6A3A1C);

    // The body from its side outline: square tail, a slightly raked nose, the wheel arches cut
    // out of the skirt.
    Outline side;
    auto arch = [&](float axle)
    {
        constexpr int kSteps = 8;
        for (int k = 0; k <= kSteps; ++k)
        {
            const float a = kPi * static_cast<float>(k) / kSteps;
            side.outer.push_back({axle - kArch * std::cos(a), kWheel + kArch * std::sin(a) * 0.95f});
        }
    };
    side.outer.push_back({kRear, 0.34f});
    arch(kRearAxle);
    arch(kFrontAxle);
    side.outer.push_back({kFront, 0.34f});
    side.outer.push_back({kFront + 0.02f, 1.2f});
    side.outer.push_back({kFront - 0.12f, 3.05f});
    side.outer.push_back({kFront - 0.4f, 3.22f});
    side.outer.push_back({kRear + 0.3f, 3.22f});
    side.outer.push_back({kRear, 3.0f});
    b.SetColor(paint);
    b.PushTransform(MeshBuilder::Pose({0, 0, 0}, {0, -90, 0}));
    b.Extrude(side, 2 * kHalfW, 0.05f);
    // The arches' black linings.
    b.SetColor(trim);
    for (float axle : {kRearAxle, kFrontAxle})
    {
        Outline lining;
        constexpr int kSteps = 8;
        for (int k = 0; k <= kSteps; ++k)
        {
            const float a = kPi * static_cast<float>(k) / kSteps;
            lining.outer.push_back(
                {axle - (kArch + 0.06f) * std::cos(a), kWheel + (kArch + 0.06f) * std::sin(a)});
        }
        for (int k = kSteps; k >= 0; --k)
        {
            const float a = kPi * static_cast<float>(k) / kSteps;
            lining.outer.push_back({axle - kArch * std::cos(a), kWheel + kArch * std::sin(a) * 0.95f});
        }
        std::reverse(lining.outer.begin(), lining.outer.end());
        b.Extrude(lining, 2 * kHalfW + 0.04f);
    }
    b.PopTransform();
    // The cream roof and the livery band under the windows.
    b.SetColor(cream);
    b.Box({0, 3.18f, -0.2f}, {2 * kHalfW - 0.1f, 0.1f, 10.6f}, 0.04f);
    b.SetColor(band);
    b.Box({0, 1.3f, 0}, {2 * kHalfW + 0.02f, 0.18f, 11.0f});
    b.SetColor(Color::Rgb(0x8E8C84));
    b.Box({0, 3.38f, -1.6f}, {1.6f, 0.32f, 2.4f}, 0.06f); // the air conditioning on the roof
    b.SetColor(Color::Rgb(0x4A4C4E));
    for (float z = -2.6f; z < -0.6f; z += 0.3f)
        b.Box({0, 3.55f, z}, {1.3f, 0.03f, 0.08f});

    // The side windows between their pillars, on the door side broken by the two doors. Some
    // panes are smashed: the dark inside, a few teeth of glass left in the frame.
    Scatter s{911};
    const float winLo = 1.5f, winHi = 2.7f;
    for (float x : {-1.0f, 1.0f})
    {
        const float face = x * (kHalfW + 0.012f);
        constexpr int kPanes = 8;
        constexpr float kFirst = kRear + 0.4f, kPane = (5.25f - kFirst) / kPanes;
        for (int p = 0; p < kPanes; ++p)
        {
            const float z0 = kFirst + kPane * static_cast<float>(p), z1 = z0 + kPane, zc = (z0 + z1) / 2;
            const bool door = x > 0 && (p == 4 || p == 7);
            b.SetColor(paint);
            b.Box({face, (winLo + winHi) / 2, z0}, {0.04f, winHi - winLo + 0.1f, 0.14f}); // the pillar
            if (door)
                continue;
            // The glass in its rubber: the seats inside, or crazed white round a blow.
            const float roll = s.Next();
            b.SetColor(rubber);
            b.Box({face, (winLo + winHi) / 2, zc}, {0.02f, winHi - winLo, z1 - z0 - 0.1f});
            const float f = face + x * 0.012f, w = (z1 - z0) / 2 - 0.06f;
            m_BusGlass.SetColor(roll < 0.45f && roll >= 0.3f ? Color::Rgb(0x8A8E96) : kAsPainted);
            const engine::SheetTile glass =
                roll < 0.3f ? engine::street::kBusCrazed : engine::street::kBusWindow;
            if (x > 0)
                Picture(m_BusGlass, {f, winLo, zc - w}, {f, winHi, zc - w}, {f, winHi, zc + w},
                        {f, winLo, zc + w}, glass);
            else
                Picture(m_BusGlass, {f, winLo, zc + w}, {f, winHi, zc + w}, {f, winHi, zc - w},
                        {f, winLo, zc - w}, glass);
            if (roll >= 0.3f)
            {
                // The opening top light of each pane.
                b.SetColor(Color::Rgb(0x303438));
                b.Box({face + x * 0.02f, winHi - 0.3f, zc}, {0.02f, 0.04f, z1 - z0 - 0.14f});
            }
        }
        // The pillar behind the driver's window.
        b.SetColor(paint);
        b.Box({face, (winLo + winHi) / 2, 5.25f}, {0.04f, winHi - winLo + 0.1f, 0.14f});
    }
    // The doors: two glazed leaves each, black rubber between them, the front pair forced half
    // open.
    for (auto [z0, z1, open] : {std::tuple{0.07f, 1.29f, 0.0f}, std::tuple{3.98f, 5.2f, 0.25f}})
    {
        const float zc = (z0 + z1) / 2, face = kHalfW + 0.015f;
        b.SetColor(trim);
        b.Box({face, 1.52f, zc}, {0.03f, 2.3f, z1 - z0 + 0.08f});
        for (float leaf : {-1.0f, 1.0f})
        {
            const float lz = zc + leaf * ((z1 - z0) / 4 + open * 0.5f);
            b.SetColor(Color::Rgb(0x3A3C3E));
            b.Box({face + 0.02f + open * 0.3f, 1.52f, lz}, {0.03f, 2.2f, (z1 - z0) / 2 - 0.06f});
            b.SetColor(open > 0 && leaf > 0 ? Color::Rgb(0x07080A) : kDarkGlass);
            b.Box({face + 0.04f + open * 0.3f, 1.85f, lz}, {0.02f, 1.2f, (z1 - z0) / 2 - 0.2f});
            b.Box({face + 0.04f + open * 0.3f, 0.82f, lz}, {0.02f, 0.6f, (z1 - z0) / 2 - 0.2f});
        }
        b.SetColor(Color::Rgb(0x3A3C3E));
        b.Box({kHalfW - 0.25f, 0.3f, zc}, {0.5f, 0.06f, z1 - z0}); // the step inside
    }

    // The nose: a deep windscreen in two halves, the destination board over it, the grille,
    // head lamps (one smashed) and a black bumper, its corner stove in.
    const float nose = kFront + 0.03f;
    b.SetColor(kDarkGlass);
    b.PushTransform(MeshBuilder::Pose({0, 2.05f, nose - 0.06f}, {-4, 0, 0}));
    b.Box({0, 0, 0}, {2.3f, 1.55f, 0.04f});
    b.SetColor(paint);
    b.Box({0, 0, 0.01f}, {0.08f, 1.55f, 0.04f});
    b.PopTransform();
    b.SetColor(Color::Rgb(0x101010));
    b.Box({0, 2.98f, nose - 0.1f}, {2.0f, 0.34f, 0.05f});
    b.SetColor(trim);
    b.Box({0, 0.85f, nose}, {1.2f, 0.3f, 0.04f});
    for (float y = 0.75f; y < 1.0f; y += 0.08f)
    {
        b.SetColor(Color::Rgb(0x5A5C5C));
        b.Box({0, y, nose + 0.02f}, {1.1f, 0.025f, 0.02f});
    }
    b.SetColor(rubber);
    b.Box({0.15f, 0.45f, kFront + 0.1f}, {2.2f, 0.3f, 0.22f}, 0.04f);
    b.PushTransform(MeshBuilder::Pose({-1.1f, 0.47f, kFront + 0.02f}, {0, 28, 6}));
    b.Box({0, 0, 0}, {0.5f, 0.3f, 0.2f}, 0.04f);
    b.PopTransform();
    b.SetColor(Color::Rgb(0x8E8A80));
    for (float x : {-0.85f, 0.85f})
        b.Box({x, 0.82f, nose}, {0.36f, 0.22f, 0.04f}, 0.02f); // the lamp housings
    b.SetColor(Color::Rgb(0x0A0A0A));
    b.Box({-0.85f, 0.82f, nose + 0.02f}, {0.28f, 0.15f, 0.02f}); // the smashed one
    m_Glow.SetColor(Color::Rgb(0xD8CFA8));
    m_Glow.Box({0.85f, 0.82f, nose + 0.025f}, {0.28f, 0.15f, 0.02f});
    m_Glow.SetColor(Color::Rgb(0xE07A1A));
    for (float x : {-1.13f, 1.13f})
        m_Glow.Box({x, 0.82f, nose}, {0.1f, 0.12f, 0.04f});
    // The route number and the destination, amber on black.
    m_Glow.SetColor(Color::Rgb(0xFFA23A));
    m_Glow.Box({-0.62f, 2.98f, nose - 0.07f}, {0.5f, 0.22f, 0.02f});
    for (int k = 0; k < 7; ++k)
        m_Glow.Box({-0.15f + 0.16f * static_cast<float>(k), 2.98f, nose - 0.07f},
                   {0.1f, 0.14f + 0.04f * static_cast<float>(k % 2), 0.02f});
    // The mirror arms over the nose.
    b.SetColor(trim);
    for (float x : {-1.0f, 1.0f})
    {
        b.Box({x * 1.36f, 2.6f, kFront - 0.1f}, {0.24f, 0.04f, 0.04f});
        b.Box({x * 1.48f, 2.35f, kFront - 0.1f}, {0.05f, 0.45f, 0.12f}, 0.01f);
    }

    // The tail: the engine grilles, a small rear window, the tail lamps and the bumper.
    const float tail = kRear - 0.03f;
    b.SetColor(kDarkGlass);
    b.Box({0, 2.5f, tail}, {1.9f, 0.7f, 0.04f});
    b.SetColor(trim);
    b.Box({0, 1.25f, tail}, {1.9f, 0.8f, 0.04f});
    b.SetColor(Color::Rgb(0x4A4C4C));
    for (float y = 0.95f; y < 1.6f; y += 0.1f)
        b.Box({0, y, tail - 0.02f}, {1.8f, 0.03f, 0.02f});
    b.SetColor(rubber);
    b.Box({0, 0.45f, kRear - 0.1f}, {2.4f, 0.3f, 0.2f}, 0.04f);
    m_Glow.SetColor(Color::Rgb(0x7A1410));
    for (float x : {-1.0f, 1.0f})
        m_Glow.Box({x, 1.1f, tail - 0.01f}, {0.22f, 0.4f, 0.03f});
    m_Glow.SetColor(Color::Rgb(0x6A3A10));
    for (float x : {-1.0f, 1.0f})
        m_Glow.Box({x, 1.42f, tail - 0.01f}, {0.22f, 0.14f, 0.03f});

    // Rust coming through at the skirt, the arches and the seams; scrapes and dents along the
    // sides where it hit: darker paint over the creases and bare metal in the scratches.
    for (float x : {-1.0f, 1.0f})
    {
        const float f = x * (kHalfW + 0.01f);
        for (int k = 0; k < 9; ++k)
        {
            const float z = s.Range(kRear + 0.4f, kFront - 0.5f);
            if (std::abs(z - kRearAxle) < 0.75f || std::abs(z - kFrontAxle) < 0.75f)
            {
                b.SetColor(rust);
                b.Box({f, 1.2f, z}, {0.02f, 0.2f + 0.2f * s.Next(), 0.3f + 0.4f * s.Next()});
                continue;
            }
            // A blister of rust: a few overlapping flakes along the skirt's seam.
            const float y = 0.62f + 0.3f * s.Next(), l = 0.2f + 0.4f * s.Next();
            b.SetColor(s.Next() < 0.5f ? rust : Color::Rgb(0x8A5226));
            b.Box({f, y, z}, {0.02f, 0.08f + 0.1f * s.Next(), l});
            b.Box({f, y - 0.06f, z + l * 0.3f}, {0.015f, 0.12f, l * 0.5f});
            b.Box({f, y + 0.05f, z - l * 0.25f}, {0.015f, 0.06f, l * 0.4f});
        }
        for (float axle : {kRearAxle, kFrontAxle})
        {
            b.SetColor(rust);
            b.Box({f, kWheel + kArch + 0.1f, axle - 0.2f}, {0.02f, 0.1f, 0.7f});
        }
    }
    // The dents of the crash on the -X side: creased panels in shade, the paint scraped bright.
    b.SetColor(engine::Lerp(paint, Color::Black(), 0.45f));
    for (auto [z, y, l, tilt] : {std::tuple{2.2f, 0.95f, 1.6f, 8.0f}, std::tuple{-1.4f, 0.8f, 1.1f, -6.0f},
                                 std::tuple{4.9f, 1.6f, 0.9f, 12.0f}})
    {
        b.PushTransform(MeshBuilder::Pose({-kHalfW - 0.005f, y, z}, {tilt, 0, 0}));
        b.Box({0, 0, 0}, {0.03f, 0.35f, l});
        b.PopTransform();
    }
    b.SetColor(Color::Rgb(0xA8A49A));
    for (auto [z, y, l] :
         {std::tuple{1.6f, 1.05f, 2.4f}, std::tuple{0.6f, 0.9f, 1.6f}, std::tuple{-2.2f, 0.7f, 1.2f}})
        b.Box({-kHalfW - 0.02f, y, z}, {0.02f, 0.025f, l});
    b.SetColor(rust);
    b.Box({-0.6f, 3.24f, 1.8f}, {0.7f, 0.02f, 1.1f}); // the roof

    // The wheels in their arches: tyres round steel hubs with their caps.
    // NOLINTBEGIN(readability-suspicious-call-argument): the hubs' axles stand at the tyres' radius
    b.SetColor(rubber);
    Wheels(b, 1.06f, -kRearAxle, kFrontAxle, kWheel, 0.32f, 16);
    b.SetColor(Color::Rgb(0x2A2A2A));
    Wheels(b, 1.07f, -kRearAxle, kFrontAxle, kWheel * 0.72f, 0.34f, 16, kWheel);
    b.SetColor(Color::Rgb(0x8A8A84));
    Wheels(b, 1.08f, -kRearAxle, kFrontAxle, kWheel * 0.55f, 0.36f, 12, kWheel);
    b.SetColor(Color::Rgb(0x4A4A46));
    Wheels(b, 1.09f, -kRearAxle, kFrontAxle, kWheel * 0.2f, 0.4f, 8, kWheel);
    // NOLINTEND(readability-suspicious-call-argument)
    b.PopTransform();
    m_Glow.PopTransform();
    m_BusGlass.PopTransform();
    Solid(at + glm::vec3(0, 1.7f, 0), {2.6f, 3.4f, 11.2f}, yaw, "Bus", "Metal");
}

void UrbanBuilder::Monument()
{
    // The clock column in the middle of the plaza: three steps, a fluted column, a clock with
    // four lit faces and a spire; seen down every avenue.
    MeshBuilder& b = m_Props;
    b.SetColor(Color::Rgb(0x8E887E));
    b.Box({0, 0.2f, 0}, {6, 0.4f, 6}, 0.04f);
    b.Box({0, 0.6f, 0}, {4.6f, 0.4f, 4.6f}, 0.04f);
    b.Box({0, 1.0f, 0}, {3.4f, 0.4f, 3.4f}, 0.04f);
    b.SetColor(Color::Rgb(0x9A948A));
    b.Box({0, 1.8f, 0}, {1.8f, 1.2f, 1.8f}, 0.06f);
    b.PushTransform(MeshBuilder::Pose({0, 2.4f, 0}));
    b.Lathe({{0.62f, 0}, {0.55f, 0.3f}, {0.48f, 0.5f}, {0.44f, 5.6f}, {0.6f, 5.9f}, {0.6f, 6.1f}}, 12);
    b.PopTransform();
    b.SetColor(Color::Rgb(0x3A4A44));
    b.Box({0, 9.1f, 0}, {1.6f, 1.6f, 1.6f}, 0.06f);
    b.PushTransform(MeshBuilder::Pose({0, 9.9f, 0}));
    b.Lathe({{0.95f, 0}, {0.1f, 1.8f}, {0, 1.85f}}, 4, 45);
    b.PopTransform();
    m_Glow.SetColor(Color::Rgb(0xE8E4C8));
    for (int k = 0; k < 4; ++k)
    {
        const glm::vec3 n = Turned(90.0f * static_cast<float>(k), {0, 0, 1});
        m_Glow.PushTransform(
            MeshBuilder::Pose(glm::vec3(0, 9.1f, 0) + n * 0.81f, {0, 90.0f * static_cast<float>(k), 0}));
        m_Glow.Cylinder(0.6f, 0.02f, 16);
        m_Glow.PopTransform();
        m_Props.SetColor(Color::Rgb(0x141414));
        m_Props.PushTransform(
            MeshBuilder::Pose(glm::vec3(0, 9.1f, 0) + n * 0.83f, {0, 90.0f * static_cast<float>(k), 0}));
        m_Props.Box({0, 0.2f, 0}, {0.05f, 0.42f, 0.02f});
        m_Props.PushTransform(MeshBuilder::Pose({0, 0, 0}, {0, 0, 60}));
        m_Props.Box({0, 0.14f, 0}, {0.06f, 0.3f, 0.02f});
        m_Props.PopTransform();
        m_Props.PopTransform();
    }
    Solid({0, 0.6f, 0}, {6, 1.2f, 6}, 0, "Monument", "Concrete");
    Solid({0, 5, 0}, {1.8f, 8, 1.8f}, 0, "Column", "Concrete");
    auto& lamp = m_Scene.CreateObject("ClockLight");
    lamp.GetTransform().SetPosition({0, 7.5f, 0});
    auto& light = lamp.AddComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = Color::Rgb(0xC8D0E8);
    light.range = 10;
    light.intensity = 0.9f;
    light.shadows = false;
}

void UrbanBuilder::Planter(glm::vec3 at, float yaw)
{
    // A concrete planter with a coping, its earth under fallen leaves, and a street tree in it:
    // a trunk flared at the foot, three limbs and a crown of overlapping clusters, darker
    // underneath and lit on top by the moon.
    m_Props.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    m_Props.SetColor(kConcrete);
    m_Props.Box({0, 0.32f, 0}, {2.3f, 0.64f, 1.1f}, 0.04f);
    m_Props.SetColor(Color::Rgb(0x9A968E));
    for (float z : {-0.52f, 0.52f})
        m_Props.Box({0, 0.67f, z}, {2.44f, 0.07f, 0.16f}, 0.02f);
    for (float x : {-1.14f, 1.14f})
        m_Props.Box({x, 0.67f, 0}, {0.16f, 0.07f, 0.9f}, 0.02f);
    m_Props.SetColor(Color::Rgb(0x2A2218));
    m_Props.Box({0, 0.62f, 0}, {2.12f, 0.06f, 0.92f});
    m_Props.PopTransform();

    MeshBuilder tree;
    Scatter s{static_cast<std::uint32_t>(std::abs(at.x) * 131 + std::abs(at.z) * 71 + yaw)};
    tree.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    // Dead leaves on the earth.
    for (int k = 0; k < 14; ++k)
    {
        tree.SetColor(s.Next() < 0.5f ? Color::Rgb(0x5A4024) : Color::Rgb(0x3E4A26));
        const glm::vec3 c{s.Range(-0.95f, 0.95f), 0.66f, s.Range(-0.38f, 0.38f)};
        const float r = 0.06f + 0.05f * s.Next(), a = s.Range(0, kPi);
        const glm::vec3 u{r * std::cos(a), 0, r * std::sin(a)}, v{-u.z * 0.6f, 0, u.x * 0.6f};
        tree.Triangle(c - u, c + v, c + u);
        tree.Triangle(c - u, c + u, c - v);
    }
    // The trunk, flared into roots at the foot.
    const Color bark = Color::Rgb(0x3E3228);
    tree.SetColor(bark);
    tree.PushTransform(MeshBuilder::Pose({0, 0.62f, 0}));
    tree.Lathe(
        {{0.24f, 0}, {0.17f, 0.08f}, {0.12f, 0.3f}, {0.1f, 1.0f}, {0.09f, 1.9f}, {0.07f, 2.3f}, {0, 2.45f}},
        7);
    tree.PopTransform();
    for (int k = 0; k < 4; ++k)
    {
        tree.PushTransform(MeshBuilder::Pose({0, 0.64f, 0}, {0, 90.0f * static_cast<float>(k) + 20, 0}));
        tree.PushTransform(MeshBuilder::Pose({0.18f, 0, 0}, {0, 0, -70}));
        tree.Cone(0.07f, 0.02f, 0.34f, 4);
        tree.PopTransform();
        tree.PopTransform();
    }
    // Three limbs out of the fork and twigs off them into the crown.
    struct Limb
    {
        float turn, lean, length;
    };
    const Limb limbs[] = {{15, 38, 1.3f}, {140, 42, 1.2f}, {255, 34, 1.25f}, {200, 12, 1.0f}};
    for (const Limb& l : limbs)
    {
        tree.PushTransform(MeshBuilder::Pose({0, 2.2f, 0}, {0, l.turn, 0}));
        tree.PushTransform(MeshBuilder::Pose({0, 0, 0}, {l.lean, 0, 0}));
        tree.PushTransform(MeshBuilder::Pose({0, l.length / 2, 0}));
        tree.Cone(0.065f, 0.03f, l.length, 5);
        tree.PopTransform();
        tree.PushTransform(MeshBuilder::Pose({0, l.length * 0.7f, 0}, {-50, 0, 0}));
        tree.PushTransform(MeshBuilder::Pose({0, 0.25f, 0}));
        tree.Cone(0.03f, 0.012f, 0.5f, 4);
        tree.PopTransform();
        tree.PopTransform();
        tree.PopTransform();
        tree.PopTransform();
    }
    tree.PopTransform();

    // The crown: clusters of leaves round the limbs' ends and over the top, each a little
    // lighter the higher it sits, none quite round.
    const Color under = Color::Rgb(0x1E3420), middle = Color::Rgb(0x2E4C2A), top = Color::Rgb(0x5E8446);
    tree.PushTransform(MeshBuilder::Pose(at + glm::vec3(0, 0.62f, 0), {0, yaw, 0}));
    for (int k = 0; k < 11; ++k)
    {
        const float a = s.Range(0, 2 * kPi), height = k < 3 ? 1 : static_cast<float>(k) / 10;
        const float out = k < 3 ? s.Range(0, 0.35f) : s.Range(0.6f, 1.15f) * (1.2f - height * 0.5f);
        const glm::vec3 c{out * std::cos(a), 2.5f + 1.3f * height + s.Range(-0.15f, 0.15f),
                          out * std::sin(a)};
        const float r = k < 3 ? s.Range(0.7f, 0.85f) : s.Range(0.5f, 0.72f);
        tree.SetColor(height > 0.75f ? top : height > 0.45f ? middle : under);
        if (k < 3)
            tree.SetColor(k == 0 ? top : middle);
        tree.PushTransform(MeshBuilder::Pose(c, {s.Range(-20, 20), s.Range(0, 90), 0},
                                             {1, s.Range(0.72f, 0.88f), s.Range(0.9f, 1.1f)}));
        tree.Sphere(r, 7, 5);
        // Smaller tufts standing out of the cluster break its outline.
        for (int t = 0; t < 3; ++t)
        {
            const float ta = s.Range(0, 2 * kPi), tilt = s.Range(-0.3f, 0.8f);
            const glm::vec3 d{std::cos(ta) * std::cos(tilt), std::sin(tilt), std::sin(ta) * std::cos(tilt)};
            tree.PushTransform(MeshBuilder::Pose(d * (r * 0.85f)));
            tree.Sphere(r * s.Range(0.35f, 0.5f), 6, 4);
            tree.PopTransform();
        }
        tree.PopTransform();
    }
    tree.PopTransform();
    m_Trees.Append(tree);
    Solid(at + glm::vec3(0, 0.35f, 0), {2.4f, 0.7f, 1.2f}, yaw, "Planter", "Concrete");
}

void UrbanBuilder::Bench(glm::vec3 at, float yaw)
{
    MeshBuilder& b = m_Props;
    b.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    b.SetColor(Color::Rgb(0x5A3E2A));
    for (float z : {-0.15f, 0.0f, 0.15f})
        b.Box({0, 0.45f, z}, {1.8f, 0.05f, 0.12f}, 0.01f);
    b.PushTransform(MeshBuilder::Pose({0, 0.75f, -0.28f}, {-12, 0, 0}));
    b.Box({0, 0, 0}, {1.8f, 0.35f, 0.05f}, 0.01f);
    b.PopTransform();
    b.SetColor(Color::Rgb(0x222624));
    for (float x : {-0.75f, 0.75f})
    {
        b.Box({x, 0.22f, 0}, {0.06f, 0.44f, 0.5f});
        b.Box({x, 0.6f, -0.25f}, {0.06f, 0.6f, 0.06f});
    }
    b.PopTransform();
    Solid(at + glm::vec3(0, 0.45f, 0), {1.8f, 0.9f, 0.6f}, yaw, "Bench", "Wood");
}

void UrbanBuilder::Shelter(glm::vec3 at, float yaw)
{
    // A bus shelter: a steel frame, a roof, glass at the back and a lit advertisement at one end.
    MeshBuilder& b = m_MetalParts;
    b.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    b.SetColor(Color::Rgb(0x3A4248));
    for (float x : {-1.9f, 1.9f})
        for (float z : {-0.6f, 0.6f})
            b.Box({x, 1.25f, z}, {0.08f, 2.5f, 0.08f});
    b.Box({0, 2.55f, 0}, {4.1f, 0.1f, 1.6f}, 0.02f);
    b.SetColor(Color::Rgb(0x2A2E30));
    b.Box({0, 0.45f, -0.35f}, {3.2f, 0.06f, 0.4f});
    b.PopTransform();
    auto glass = Material::Make("ShelterGlass", Color::Rgb(0x8AA0B8, 0.3f));
    glass->blend = engine::BlendMode::Transparent;
    glass->doubleSided = true;
    glass->specular = 0.8f;
    MeshBuilder pane;
    pane.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    pane.Box({0, 1.35f, -0.62f}, {3.7f, 2.0f, 0.03f});
    pane.PopTransform();
    Visual("ShelterGlass", pane, glass, 0, false);
    m_Meshes.pop_back();
    // The lit advertisement in its case, the same poster on both faces.
    b.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    b.SetColor(Color::Rgb(0x3A4248));
    b.Box({1.9f, 1.35f, 0}, {0.12f, 1.92f, 1.22f}, 0.02f);
    b.PopTransform();
    m_Pictures.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    m_Pictures.SetColor(kAsPainted);
    constexpr float kNear = 1.9f - 0.062f, kFar = 1.9f + 0.062f, kLo = 0.45f, kHi = 2.25f, kHalf = 0.55f;
    Picture(m_Pictures, {kFar, kLo, -kHalf}, {kFar, kHi, -kHalf}, {kFar, kHi, kHalf}, {kFar, kLo, kHalf},
            engine::street::kPoster);
    Picture(m_Pictures, {kNear, kLo, kHalf}, {kNear, kHi, kHalf}, {kNear, kHi, -kHalf}, {kNear, kLo, -kHalf},
            engine::street::kPoster);
    m_Pictures.PopTransform();
    Solid(at + Turned(yaw, {0, 1.25f, -0.62f}), {3.9f, 2.5f, 0.2f}, yaw, "Shelter", "Metal");
    Solid(at + Turned(yaw, {1.9f, 1.25f, 0}), {0.3f, 2.5f, 1.3f}, yaw, "Shelter", "Metal");
    Solid(at + Turned(yaw, {0, 0.3f, -0.35f}), {3.2f, 0.6f, 0.45f}, yaw, "ShelterSeat", "Metal");
}

void UrbanBuilder::Kiosk(glm::vec3 at, float yaw)
{
    // A newspaper kiosk, its hatch open on a lit counter.
    MeshBuilder& b = m_Props;
    b.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    b.SetColor(Color::Rgb(0x2E5A4A));
    b.Box({0, 1.2f, 0}, {2.2f, 2.4f, 1.6f}, 0.05f);
    b.SetColor(Color::Rgb(0x1E3A30));
    b.PushTransform(MeshBuilder::Pose({0, 2.55f, 0.25f}, {-10, 0, 0}));
    b.Box({0, 0, 0}, {2.5f, 0.1f, 2.3f}, 0.03f);
    b.PopTransform();
    // The day's papers clipped to the front under the hatch, their front pages in the
    // colours of the titles.
    const Color papers[] = {Color::Rgb(0xD8D2C4), Color::Rgb(0xC83A2E), Color::Rgb(0xD8D2C4),
                            Color::Rgb(0x2A5A9A), Color::Rgb(0xE8C84A)};
    int k = 0;
    for (float x = -0.8f; x < 0.9f; x += 0.4f, ++k)
    {
        b.SetColor(papers[k % 5]);
        b.Box({x, 0.9f, 0.82f}, {0.3f, 0.4f, 0.04f});
        b.SetColor(Color::Rgb(0x1A1A1C));
        b.Box({x, 1.04f, 0.845f}, {0.24f, 0.06f, 0.01f});
        b.SetColor(Color::Rgb(0x6A6862));
        for (float y : {0.78f, 0.84f, 0.9f})
            b.Box({x, y, 0.845f}, {0.22f, 0.02f, 0.01f});
    }
    b.PopTransform();
    m_Pictures.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    m_Pictures.SetColor(kAsPainted);
    Picture(m_Pictures, {0.85f, 1.3f, 0.81f}, {0.85f, 2.1f, 0.81f}, {-0.85f, 2.1f, 0.81f},
            {-0.85f, 1.3f, 0.81f}, engine::street::kKiosk);
    m_Pictures.PopTransform();
    Solid(at + glm::vec3(0, 1.2f, 0), {2.2f, 2.4f, 1.6f}, yaw, "Kiosk", "Metal");
}

void UrbanBuilder::Dumpster(glm::vec3 at, float yaw, Color paint)
{
    MeshBuilder& b = m_MetalParts;
    b.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    b.SetColor(paint);
    b.Box({0, 0.62f, 0}, {1.9f, 1.05f, 1.1f}, 0.04f);
    b.SetColor(engine::Lerp(paint, Color::Black(), 0.4f));
    b.PushTransform(MeshBuilder::Pose({0, 1.2f, -0.1f}, {-8, 0, 0}));
    b.Box({0, 0, 0}, {1.95f, 0.06f, 1.2f});
    b.PopTransform();
    b.SetColor(Color::Rgb(0x141414));
    for (float x : {-0.8f, 0.8f})
        for (float z : {-0.4f, 0.4f})
            b.Box({x, 0.06f, z}, {0.1f, 0.12f, 0.1f});
    b.PopTransform();
    Solid(at + glm::vec3(0, 0.65f, 0), {1.9f, 1.3f, 1.1f}, yaw, "Dumpster", "Metal");
}

void UrbanBuilder::Crates(glm::vec3 at, float yaw)
{
    MeshBuilder b;
    b.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    b.SetColor(Color::Rgb(0x8A6A44));
    b.Box({0, 0.45f, 0}, {0.9f, 0.9f, 0.9f}, 0.03f);
    b.Box({0.95f, 0.4f, 0.1f}, {0.8f, 0.8f, 0.8f}, 0.03f);
    b.SetColor(Color::Rgb(0x7A5A38));
    b.PushTransform(MeshBuilder::Pose({0.3f, 1.25f, 0}, {0, 20, 0}));
    b.Box({0, 0, 0}, {0.7f, 0.7f, 0.7f}, 0.03f);
    b.PopTransform();
    b.PopTransform();
    m_Crates.Append(b);
    Solid(at + Turned(yaw, {0.45f, 0.8f, 0.05f}), {1.8f, 1.6f, 0.95f}, yaw, "Crates", "Wood");
}

void UrbanBuilder::BurningCar(glm::vec3 at, float yaw)
{
    // A burnt-out car still on fire at the north-west corner of the ring: flames, sparks,
    // smoke and a flickering orange light, seen from across the ring.
    Car(at, yaw, Color::Rgb(0x2A2624), false, 0);
    auto flame = Material::Make("CarFlame", Color::White());
    flame->blend = engine::BlendMode::Additive;
    flame->unlit = true;
    flame->doubleSided = true;
    MeshBuilder tongues;
    Scatter s{5};
    for (int i = 0; i < 6; ++i)
    {
        const glm::vec3 c = at + Turned(yaw, {s.Range(-0.6f, 0.6f), 1.4f, s.Range(-1.4f, 1.2f)});
        tongues.SetColor(Color::Rgb(0xC8501A));
        tongues.PushTransform(
            MeshBuilder::Pose(c + glm::vec3(0, 0.4f, 0), {0, 40.0f * static_cast<float>(i), 0}));
        tongues.Cone(0.35f, 0.0f, 1.1f + s.Range(0, 0.6f), 6);
        tongues.PopTransform();
        tongues.SetColor(Color::Rgb(0xE8B040));
        tongues.PushTransform(MeshBuilder::Pose(c + glm::vec3(0, 0.25f, 0)));
        tongues.Cone(0.18f, 0.0f, 0.7f, 5);
        tongues.PopTransform();
    }
    Visual("CarFlames", tongues, flame, 0, false);
    m_Meshes.pop_back();
    auto& fireObject = m_Scene.CreateObject("CarFire");
    fireObject.GetTransform().SetPosition(at + glm::vec3(0, 1.5f, 0));
    fireObject.GetTransform().SetEulerAngles({-90, 0, 0});
    auto& sparks = fireObject.AddComponent<engine::ParticleSystem>();
    sparks.simulationSpace = engine::ParticleSpace::World;
    sparks.rateOverTime = 16;
    sparks.startLifetime = {0.8f, 1.8f};
    sparks.startSpeed = {1.0f, 2.2f};
    sparks.startSize = {0.03f, 0.06f};
    sparks.gravityModifier = -0.05f;
    sparks.startColorA = Color::Rgb(0xFFB050);
    sparks.startColorB = Color::Rgb(0xFF6A20);
    auto& smoke = fireObject.AddComponent<engine::ParticleSystem>();
    smoke.simulationSpace = engine::ParticleSpace::World;
    smoke.blend = engine::BlendMode::Transparent;
    smoke.rateOverTime = 7;
    smoke.startLifetime = {4, 6};
    smoke.startSize = {0.9f, 1.6f};
    smoke.startSpeed = {0.8f, 1.4f};
    smoke.startColorA = smoke.startColorB = Color::Rgb(0x2A2828, 0.35f);
    smoke.noisy = true;
    auto& light = fireObject.AddComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = Color::Rgb(0xFF7A30);
    light.range = 11;
    light.intensity = 1.6f;
    light.shadows = false;
}

void UrbanBuilder::Props()
{
    Monument();
    // The plaza: planters and benches round the column, a kiosk and a bus shelter, a police
    // car slewed by the north side.
    for (int q = 0; q < 4; ++q)
    {
        Planter(Quarter(q, glm::vec3{6.5f, 0, 6.5f}), 90.0f * static_cast<float>(q) + 45);
        Bench(Quarter(q, glm::vec3{4.2f, 0, 0}), YawOf(Quarter(q, glm::vec3{1, 0, 0})));
        Planter(Quarter(q, glm::vec3{11.5f, 0, 13.8f}), 90.0f * static_cast<float>(q));
    }
    Kiosk({11.5f, 0, -10.5f}, -90);
    Shelter({-11.5f, 0, -13.8f}, 0);
    Car({-9.5f, 0, 9.0f}, 62, Color::White(), true);

    // Wrecks along the avenues and the ring, none shutting a way.
    int paint = 0;
    for (int q = 0; q < 4; ++q)
    {
        auto next = [&] { return kCarPaint[paint++ % 7]; };
        // Pushed up onto the pavements and against the facades, the middle of each road left
        // clear to see and shoot down (and the gap beside the bus open).
        const float turn = 90.0f * static_cast<float>(q);
        // Each is close against its facade, too close for anyone to get behind it.
        // (In Defense the one up the held avenue would hide the dead behind it.)
        if (const Color paint1 = q != 2 ? next() : Color::White();
            q != 2 && (q != 0 || m_Mode != MatchMode::Defense))
            Car(Quarter(q, glm::vec3{-kAvenue + 1.5f, 0, 24}), turn + 178, paint1);
        Car(Quarter(q, glm::vec3{kRingOut - 1.5f, 0, 27}), turn + 2, next());
        // (In Defense the one on the held ring's east arm would hide the dead behind it.)
        if (const Color paint3 = q != 2 ? next() : Color::White();
            q != 2 && (q != 0 || m_Mode != MatchMode::Defense))
            Car(Quarter(q, glm::vec3{30, 0, kRingIn + 1.5f}), turn + 92, paint3);
        Car(Quarter(q, glm::vec3{-34, 0, kRingOut - 1.5f}), turn + 88, next());
        // The alley: a dumpster and crates against its walls, a buzzing sign at its mouth.
        Dumpster(Quarter(q, glm::vec3{16, 0, kAlleyLo + 0.7f}), 90.0f * static_cast<float>(q),
                 Color::Rgb(0x2E5A3A));
        Dumpster(Quarter(q, glm::vec3{31, 0, kAlleyHi - 0.7f}), 90.0f * static_cast<float>(q) + 180,
                 Color::Rgb(0x3A4A6A));
        Crates(Quarter(q, glm::vec3{22, 0, kAlleyLo + 0.55f}), 90.0f * static_cast<float>(q));
        m_Glow.SetColor(kNeon[(q + 1) % 5]);
        const glm::vec3 sign = Quarter(q, glm::vec3{kAvenue + 0.9f, 5.2f, kAlleyLo - 0.08f});
        m_Glow.PushTransform(MeshBuilder::Pose(sign, {0, 90.0f * static_cast<float>(q), 0}));
        m_Glow.Box({0, 0, 0}, {0.12f, 2.4f, 0.5f});
        m_Glow.PopTransform();
        m_MetalParts.SetColor(kPole);
        m_MetalParts.PushTransform(MeshBuilder::Pose(sign, {0, 90.0f * static_cast<float>(q), 0}));
        m_MetalParts.Box({-0.5f, 0.9f, 0.18f}, {1.0f, 0.06f, 0.06f});
        m_MetalParts.Box({-0.5f, -0.9f, 0.18f}, {1.0f, 0.06f, 0.06f});
        m_MetalParts.PopTransform();
    }
    Bus({-1.25f, 0, -21}, 78);
    BurningCar({-45, 0, kRingOut - 1.5f}, 92);
}

void UrbanBuilder::Barricade(glm::vec3 a, glm::vec3 b)
{
    // Concrete barriers along the line with a chain-link fence on top, wired and braced.
    const glm::vec3 d = b - a;
    const float length = glm::length(d), yaw = YawOf(glm::vec3(d.z, 0, -d.x));
    const glm::vec3 mid = (a + b) / 2.0f;
    MeshBuilder& m = m_Props;
    m.PushTransform(MeshBuilder::Pose(mid, {0, yaw, 0}));
    const int count = std::max(1, static_cast<int>(std::round(length / 2.0f)));
    const float step = length / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
    {
        const float x = -length / 2 + step * (static_cast<float>(i) + 0.5f);
        m.SetColor(i % 2 == 0 ? kConcrete : engine::Lerp(kConcrete, Color::Rgb(0xC8B060), 0.25f));
        m.Box({x, 0.2f, 0}, {step - 0.06f, 0.4f, 0.7f}, 0.03f);
        m.Box({x, 0.6f, 0}, {step - 0.06f, 0.45f, 0.36f}, 0.03f);
    }
    m.PopTransform();
    MeshBuilder& f = m_MetalParts;
    f.PushTransform(MeshBuilder::Pose(mid, {0, yaw, 0}));
    f.SetColor(Color::Rgb(0x50565A));
    for (float x = -length / 2 + 0.1f; x <= length / 2;
         x += std::max(0.5f, length / std::max(1.0f, std::round(length / 2.4f))))
        f.Box({x, 1.65f, 0}, {0.07f, 1.9f, 0.07f});
    f.Box({0, 2.6f, 0}, {length, 0.06f, 0.06f});
    f.Box({0, 0.9f, 0}, {length, 0.05f, 0.05f});
    f.SetColor(Color::Rgb(0x3A3E42));
    for (float y = 1.05f; y < 2.6f; y += 0.2f)
        f.Box({0, y, 0.02f}, {length, 0.015f, 0.015f});
    for (float x = -length / 2 + 0.1f; x < length / 2; x += 0.2f)
        f.Box({x, 1.75f, 0.02f}, {0.015f, 1.7f, 0.015f});
    f.PopTransform();
    Solid(mid + glm::vec3(0, 1.35f, 0), {length, 2.7f, 0.8f}, yaw, "Barricade", "Concrete");
}

void UrbanBuilder::Shop(ShopType type, glm::vec3 at, float yaw)
{
    BuildShopStand(m_Scene, type, at, yaw);
    const glm::vec3 size = ShopStandSize(type);
    Solid(at + glm::vec3(0, size.y / 2, 0), size, yaw, "ShopStand", ShopStandSurface(type));
}

engine::Transform& UrbanBuilder::Spawn(glm::vec3 at, SpawnType type)
{
    auto& object = m_Scene.CreateObject(type == SpawnType::Normal ? "SpawnPoint" : "MutantSpawnPoint");
    object.GetTransform().SetPosition(at);
    object.GetTransform().SetEulerAngles({0, YawOf(-at), 0});
    object.AddComponent<SpawnPoint>().spawnType = type;
    return object.GetTransform();
}

/// The lanes through the outer facades, where the dead come in: two on each side of the ring.
std::vector<glm::vec3> Lanes()
{
    std::vector<glm::vec3> lanes;
    for (int q = 0; q < 4; ++q)
        for (float x : {-kLane, kLane})
            lanes.push_back(Quarter(q, glm::vec3{x, 0, kRingOut + 4}));
    return lanes;
}

/// The corners of the ring.
glm::vec3 Corner(int q)
{
    return Quarter(q, glm::vec3{45, 0, 45});
}

void UrbanBuilder::Survival(MapLayout& layout)
{
    // The dead come in by the eight lanes, out of sight of the plaza, and out of the depths of
    // the four alleys, nearer; the mutants round two of the ring's corners.
    for (const glm::vec3& lane : Lanes())
        Spawn(lane, SpawnType::Normal);
    for (int q = 0; q < 4; ++q)
        Spawn(Quarter(q, glm::vec3{26, 0, (kAlleyLo + kAlleyHi) / 2}), SpawnType::Normal);
    Spawn(Corner(1), SpawnType::Mutant);
    Spawn(Corner(3), SpawnType::Mutant);
    // The rounds and the small guns at the plaza's edge; the bigger guns out along the avenues
    // and the ring, where the dead walk; the sniper rifles and launchers at far corners.
    Shop(ShopType::Ammo, {-13.5f, 0, 15.4f}, 180);
    Shop(ShopType::Handgun, {13.5f, 0, -15.4f}, 0);
    Shop(ShopType::SMG, {-15.4f, 0, 4.0f + 6.0f}, 90);
    Shop(ShopType::Sentry, {5.5f, 0, -9.5f}, 0);
    Shop(ShopType::Sentry, {-5.5f, 0, 9.5f}, 180);
    Shop(ShopType::Shotgun, {-6.4f, 0, 30}, 90);
    Shop(ShopType::Rifle, {30, 0, 6.4f}, 180);
    Shop(ShopType::DMR, {-30, 0, -6.4f}, 0);
    Shop(ShopType::SniperRifle, {kRingOut - 0.4f, 0, 8}, -90);
    Shop(ShopType::Explosive, {-kRingOut + 0.4f, 0, -30}, 90);
    Shop(ShopType::Ammo, {11, 0, -kRingOut + 0.4f}, 0);
    layout.pickupPlaces = {{20, 0.2f, 28},  {-28, 0.2f, 20}, {-20, 0.2f, -28},
                           {28, 0.2f, -20}, {45, 0.2f, 0},   {-45, 0.2f, -10}};
}

void UrbanBuilder::Defense(MapLayout& layout)
{
    // The player holds the top of the north avenue where it meets the ring, the outer facade at
    // its back. The ring's arms are barricaded either side; the way in is up the avenue, where a
    // police checkpoint parts it into three lanes between rows of jersey barriers, each lane
    // ending in a hold line. All three lines lie in one view from the spot, well out from it,
    // and the dead are in sight from the far side of the plaza all the way up their lanes.
    const glm::vec3 hold{0, 0, 48.5f};
    constexpr float kDivider = 2.5f, kLineZ = 37.2f;
    for (float x : {-kDivider, kDivider})
        CoverBlocks({x, 0, (kPlaza + 1 + kLineZ + 1) / 2}, 90, 11);
    for (float x : {-(kAvenue + kDivider) / 2, 0.0f, (kAvenue + kDivider) / 2})
        BuildDefenseArea(m_Scene, {x, 0, kLineZ}, 180, {x == 0 ? 4.4f : 4.2f, 2});
    // Low concrete barriers inside to crouch behind, waist high under the sight lines.
    CoverBlocks({-3.6f, 0, 41.4f}, 0, 2);
    CoverBlocks({3.6f, 0, 41.4f}, 0, 2);
    for (float side : {-1.0f, 1.0f})
        Barricade({side * 11, 0, kRingIn}, {side * 11, 0, kRingOut});
    // The side ways that would bring the dead up out of sight or by a short cut are shut: the
    // alley off the avenue's east side at the avenue, the north-west alley at the ring, the east
    // avenue at the plaza and the south avenue at the ring. Two ways lead into the plaza: the
    // west avenue, where a police line turns the dead to come up its middle, and the south
    // avenue past the bus, reached by the south-west alley. Every way is long, and the last of
    // it runs straight at the checkpoint in sight, so that the crowd about at once is strung out
    // along it.
    Barricade({kAvenue + 0.6f, 0, kAlleyLo}, {kAvenue + 0.6f, 0, kAlleyHi});
    Barricade({-kAlleyHi, 0, kRingIn - 0.6f}, {-kAlleyLo, 0, kRingIn - 0.6f});
    Barricade({kPlaza + 0.6f, 0, -kAvenue}, {kPlaza + 0.6f, 0, kAvenue});
    Barricade({-kAvenue, 0, -kRingIn + 1}, {kAvenue, 0, -kRingIn + 1});
    Barricade({-kPlaza, 0, kAvenue}, {-8.5f, 0, -9.5f});
    // The dead come in from the far ends of the south lanes, the south-west corner and the west
    // lanes, out of sight and far from the hold. The points are filled in this order when the
    // crowd is full, so those with the longest walks first.
    Spawn({-kLane, 0, -kLaneEnd + 1}, SpawnType::Normal);
    Spawn({kLane, 0, -kLaneEnd + 1}, SpawnType::Normal);
    Spawn({-kRingOut - 4, 0, -kLane}, SpawnType::Normal);
    Spawn(Corner(2), SpawnType::Normal);
    Spawn(Corner(1), SpawnType::Normal);
    Spawn({-kRingOut - 4, 0, kLane}, SpawnType::Normal);
    Spawn(Quarter(1, glm::vec3{24, 0, (kAlleyLo + kAlleyHi) / 2}), SpawnType::Mutant);
    Spawn(Quarter(2, glm::vec3{26, 0, (kAlleyLo + kAlleyHi) / 2}), SpawnType::Mutant);
    // Inside: rounds, the small guns and the rifles against the outer facade, the sentry places
    // beside the hold. Outside, down the avenue, in the plaza and along the ring: more rounds and
    // the long guns.
    Shop(ShopType::Ammo, {-2.5f, 0, kRingOut - 0.4f}, 180);
    Shop(ShopType::Rifle, {2.5f, 0, kRingOut - 0.4f}, 180);
    Shop(ShopType::SMG, {-5.5f, 0, kRingOut - 0.4f}, 180);
    Shop(ShopType::Handgun, {5.5f, 0, kRingOut - 0.4f}, 180);
    Shop(ShopType::Sentry, {-4.5f, 0, 46}, 90);
    Shop(ShopType::Sentry, {4.5f, 0, 46}, -90);
    Shop(ShopType::Shotgun, {-kAvenue + 0.6f, 0, 29}, 90);
    Shop(ShopType::Ammo, {-13.5f, 0, 15.4f}, 180);
    Shop(ShopType::DMR, {-34, 0, kRingIn + 0.4f}, 0);
    Shop(ShopType::SniperRifle, {20, 0, kRingIn + 0.4f}, 0);
    Shop(ShopType::Explosive, {13.5f, 0, -15.4f}, 0);
    layout.pickupPlaces = {{-6, 0.2f, 49}, {6, 0.2f, 43}, {20, 0.2f, 28}, {-28, 0.2f, 20}, {9, 0.2f, 9}};
    layout.playerStart = hold;
    layout.playerYaw = 180;
}

void UrbanBuilder::CoverBlocks(glm::vec3 at, float yaw, int count)
{
    for (int i = 0; i < count; ++i)
    {
        const glm::vec3 p = at + Turned(yaw, {(static_cast<float>(i) - (count - 1) / 2.0f) * 2.0f, 0, 0});
        m_Props.PushTransform(MeshBuilder::Pose(p, {0, yaw + (i % 2 == 0 ? 3.0f : -4.0f), 0}));
        m_Props.SetColor(i % 2 == 0 ? kConcrete : engine::Lerp(kConcrete, Color::Rgb(0xC8B060), 0.25f));
        m_Props.Box({0, 0.2f, 0}, {1.94f, 0.4f, 0.7f}, 0.03f);
        m_Props.Box({0, 0.62f, 0}, {1.94f, 0.45f, 0.36f}, 0.03f);
        m_Props.PopTransform();
    }
    Solid(at + glm::vec3(0, 0.43f, 0), {2.0f * static_cast<float>(count), 0.85f, 0.72f}, yaw, "Barrier",
          "Concrete");
}

void UrbanBuilder::Offense(MapLayout& layout)
{
    // Four areas round the north, west and south of the ring, fought in turn: the plaza with
    // its avenues; the north ring; the west ring; the south ring. The other ways out are shut
    // by barricades; the way on by the barrier the mode opens.
    Barricade({4.2f, 0, -20.2f}, {kAvenue, 0, -19.6f}); // beside the bus
    // The side avenues are shut where they meet the ring, not at the plaza: a zombie of a
    // later area never waits behind a barricade with the plaza's shops on its other side.
    Barricade({kRingIn - 1, 0, -kAvenue}, {kRingIn - 1, 0, kAvenue});
    Barricade({-kRingIn + 1, 0, -kAvenue}, {-kRingIn + 1, 0, kAvenue});
    Barricade({20, 0, kAlleyLo}, {20, 0, kAlleyHi});                     // the north-east alley
    Barricade({14, 0, kRingIn}, {14, 0, kRingOut});                      // the north ring, east
    Barricade({-kAlleyHi, 0, kRingIn - 1}, {-kAlleyLo, 0, kRingIn - 1}); // the north-west alley, at the ring
    Barricade({-kAlleyHi, 0, kAvenue + 0.6f}, {-kAlleyLo, 0, kAvenue + 0.6f});   // and at the west avenue
    Barricade({-kAvenue - 2, 0, -kAlleyHi}, {-kAvenue - 2, 0, -kAlleyLo});       // the south-west alley
    Barricade({-kRingIn + 0.6f, 0, -kAlleyHi}, {-kRingIn + 0.6f, 0, -kAlleyLo}); // at both ends
    Barricade({24, 0, -kRingOut}, {24, 0, -kRingIn});                            // the south ring, east
    Barricade({kAlleyLo, 0, -kAvenue - 0.6f}, {kAlleyHi, 0, -kAvenue - 0.6f});   // the south-east alley

    engine::GameObject& first = BuildOffenseBlock(m_Scene, {0, 0, kRingIn - 1}, 0, 2 * kAvenue);
    engine::GameObject& second = BuildOffenseBlock(m_Scene, {-45, 0, 10}, 180, kRingOut - kRingIn);
    engine::GameObject& third = BuildOffenseBlock(m_Scene, {-36, 0, -45}, 90, kRingOut - kRingIn);
    BuildOffenseEntry(m_Scene, {0, 0, 42.5f}, 0, {12.6f, 4});
    BuildOffenseEntry(m_Scene, {-45, 0, 5.5f}, 180, {12.6f, 4});
    BuildOffenseEntry(m_Scene, {-31.5f, 0, -45}, 90, {12.6f, 4});

    auto places = [&](const char* name, std::initializer_list<glm::vec3> at)
    {
        std::vector<engine::Transform*> out;
        for (const glm::vec3& p : at)
            out.push_back(&BuildSpawnPlace(m_Scene, name, p, YawOf(-p)));
        return out;
    };
    OffenseGroup plaza;
    plaza.offenseBlock = engine::Ref<engine::GameObject>(first);
    plaza.enemySpawners = places("PlazaSpawn", {{17, 0, 28}, {-5, 0, 35}, {11, 0, 28.5f}, {5, 0, 35}});
    plaza.zombiesToKill = 20;
    plaza.zombieHP = 100;
    plaza.zombieSpeed = 2;
    plaza.zombieMaxSpeed = 5;
    plaza.killReward = 10;
    plaza.respawnDuration = 12;
    plaza.clearReward = 150;

    OffenseGroup north;
    north.offenseBlock = engine::Ref<engine::GameObject>(second);
    north.enemySpawners = places(
        "NorthSpawn", {{-kLane, 0, kRingOut + 4}, {-50, 0, 30}, {-46, 0, 24}, {-kRingOut - 4, 0, kLane}});
    north.mutantEnemySpawners = places("NorthMutant", {{-kLane, 0, kRingOut + 5.5f}});
    north.zombiesToKill = 30;
    north.zombieHP = 130;
    north.zombieSpeed = 2.4f;
    north.zombieMaxSpeed = 5.5f;
    north.killReward = 12;
    north.respawnDuration = 11;
    north.clearReward = 250;
    north.mutantSpawnCount = 15;
    north.mutantHPRate = 0.8f;

    OffenseGroup west;
    west.offenseBlock = engine::Ref<engine::GameObject>(third);
    west.enemySpawners =
        places("WestSpawn",
               {{-kRingOut - 4, 0, -kLane}, {-40, 0, -49}, {-kRingOut - 5, 0, -kLane - 1.5f}, {-38, 0, -50}});
    west.mutantEnemySpawners = places("WestMutant", {{-kRingOut - 3, 0, -kLane + 1.5f}});
    west.zombiesToKill = 40;
    west.zombieHP = 165;
    west.zombieSpeed = 2.8f;
    west.zombieMaxSpeed = 6;
    west.killReward = 15;
    west.respawnDuration = 10;
    west.clearReward = 350;
    west.mutantSpawnCount = 10;
    west.mutantHPRate = 0.9f;

    OffenseGroup south;
    south.enemySpawners = places(
        "SouthSpawn", {{-kLane, 0, -kRingOut - 4}, {kLane, 0, -kRingOut - 4}, {0, 0, -30}, {3, 0, -26}});
    south.mutantEnemySpawners = places("SouthMutant", {{kLane, 0, -kRingOut - 3}, {-2, 0, -33}});
    south.zombiesToKill = 50;
    south.zombieHP = 200;
    south.zombieSpeed = 3.2f;
    south.zombieMaxSpeed = 6.5f;
    south.killReward = 18;
    south.respawnDuration = 9;
    south.clearReward = 500;
    south.mutantSpawnCount = 8;
    south.mutantHPRate = 1.0f;
    layout.offenseGroups = {plaza, north, west, south};

    // Rounds and guns along the way: small guns in the plaza, then the rifles, the long guns
    // and the launchers as the areas grow harder.
    // Each area has rounds of its own nearer than any other's, so that nobody stocking up walks
    // off round half the city, or up against a barrier, with the area's dead left behind.
    Shop(ShopType::Ammo, {-13.5f, 0, 15.4f}, 180);
    Shop(ShopType::Ammo, {kAvenue - 0.4f, 0, -17}, -90);
    Shop(ShopType::Ammo, {-22, 0, kAvenue - 0.4f}, 180);
    Shop(ShopType::Handgun, {13.5f, 0, -15.4f}, 0);
    Shop(ShopType::SMG, {-15.4f, 0, -10}, 90);
    Shop(ShopType::Sentry, {5.5f, 0, -9.5f}, 0);
    Shop(ShopType::Shotgun, {-6.4f, 0, 30}, 90);
    Shop(ShopType::Rifle, {-4, 0, kRingOut - 0.4f}, 180);
    Shop(ShopType::Ammo, {-24, 0, kRingOut - 0.4f}, 180);
    Shop(ShopType::Ammo, {-kRingOut + 0.4f, 0, 20}, 90);
    Shop(ShopType::Ammo, {-kRingOut + 0.4f, 0, 2}, 90);
    Shop(ShopType::Ammo, {-kRingOut + 0.4f, 0, -40}, 90);
    Shop(ShopType::DMR, {-kRingOut + 0.4f, 0, -6}, 90);
    Shop(ShopType::Sentry, {-44, 0, -20}, 90);
    Shop(ShopType::SniperRifle, {-8, 0, -kRingOut + 0.4f}, 0);
    Shop(ShopType::Explosive, {11, 0, -kRingOut + 0.4f}, 0);
    // The last area has its own rifles and marksman rifles just past its entry, so that the
    // way back to the first ones is not the only way to a better gun.
    Shop(ShopType::Rifle, {-25, 0, -kRingOut + 0.4f}, 0);
    Shop(ShopType::DMR, {-21.6f, 0, -kRingOut + 0.4f}, 0);
    Shop(ShopType::Ammo, {kAvenue - 0.4f, 0, -24.5f}, -90); // the bus between it and the plaza's
    layout.pickupPlaces = {{12, 0.2f, 28}, {-30, 0.2f, 45}, {-45, 0.2f, -30}, {-10, 0.2f, -45}};
}

MapLayout UrbanBuilder::Build(MatchMode mode)
{
    m_Mode = mode;
    Environment();
    Terrain();
    Markings();
    Puddles();
    Blocks();
    Lamps();
    Props();

    MapLayout layout;
    layout.groundSurface = "concrete";
    layout.playerStart = {0, 0, -9};
    layout.playerYaw = 0;
    switch (mode)
    {
    case MatchMode::Survival:
        Survival(layout);
        break;
    case MatchMode::Defense:
        Defense(layout);
        break;
    case MatchMode::Offense:
        Offense(layout);
        break;
    }

    Visual("Buildings", m_Walls, m_Stone, 20);
    Visual("BrickWalls", m_BrickWalls, m_Brick, 20);
    Visual("RenderedWalls", m_PlasterWalls, m_Plaster, 20);
    Visual("PanelWalls", m_PanelWalls, m_Panels, 20);
    Visual("StreetProps", m_Props, m_Stone, 30);
    // The bus in its own painted steel, glossier than the street's stone.
    auto busPaint = Surfaced("BusPaint", engine::Surface::Metal, 0.7f, 0.22f);
    busPaint->specular = 0.45f;
    Visual("Bus", m_BusParts, busPaint, 35);
    Visual("Ironwork", m_MetalParts, m_Metal, 30);
    Visual("Crates", m_Crates, m_Wood, 30);
    Visual("Trees", m_Trees, m_Leaves, 40);
    Visual("Lights", m_Glow, m_Lit, 0, false);
    m_Meshes.pop_back(); // light of its own: nothing to darken
    auto pictures = Material::Make("StreetPictures", Color::White());
    pictures->unlit = true;
    pictures->texture = engine::Surface::Street;
    Visual("LitPictures", m_Pictures, pictures, 0, false);
    m_Meshes.pop_back();
    auto busGlass = Material::Make("BusGlass", Color::White());
    busGlass->texture = engine::Surface::Street;
    busGlass->specular = 0.6f;
    Visual("BusGlass", m_BusGlass, busGlass, 0, false);
    m_Meshes.pop_back();
    Finish("urban");
    return layout;
}
} // namespace

MapLayout BuildUrbanMap(engine::Scene& scene, MatchMode mode)
{
    return UrbanBuilder(scene).Build(mode);
}
