#include "scenes/art/ProtoMap.h"

#include "match/SpawnPoint.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/models/MeshBuilder.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Skybox.h"
#include "scenes/GameContent.h"
#include "scenes/art/MapKit.h"
#include "scenes/art/ModeProps.h"
#include "scenes/art/ShopArt.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

using engine::Color;
using engine::Material;
using engine::MeshBuilder;
using namespace ProtoGround;

namespace
{
constexpr float kPi = std::numbers::pi_v<float>;

// The palette: khaki earth and pale concrete under a cool sky, olive and navy steel, one
// signal orange for what the range paints, white and red on the tower.
const Color kEarth = Color::Rgb(0x967E5E);
const Color kEarthDark = Color::Rgb(0x806A4C);
const Color kConcrete = Color::Rgb(0xB4B7B4);
const Color kConcreteDark = Color::Rgb(0x969A98);
const Color kOlive = Color::Rgb(0x5E6B45);
const Color kNavy = Color::Rgb(0x34507A);
const Color kRust = Color::Rgb(0x9A5638);
const Color kSand = Color::Rgb(0xC8B48A);
const Color kSignal = Color::Rgb(0xE8702A);
const Color kWhite = Color::Rgb(0xEEEEEA);
const Color kRed = Color::Rgb(0xC43A30);
const Color kSteel = Color::Rgb(0x6E767C);
const Color kDarkSteel = Color::Rgb(0x3E4448);
const Color kYellow = Color::Rgb(0xF0C030);
const Color kBlack = Color::Rgb(0x25282B);
const Color kPaleSteel = Color::Rgb(0x9EA6AA);
const Color kField = Color::Rgb(0xA89A80);
const Color kFieldDark = Color::Rgb(0x8E8068);

constexpr float kWallHeight = 3.4f;
constexpr float kJerseyHeight = 1.1f;

/// A round pole from `foot` straight up, in short lengths so that the light and the baked
/// shade have vertices to work with along it.
void Pole(MeshBuilder& b, glm::vec3 foot, float height, float bottom, float top, int segments = 8)
{
    const int pieces = std::max(1, static_cast<int>(std::ceil(height / 1.2f)));
    const float piece = height / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i)
    {
        const float t0 = static_cast<float>(i) / static_cast<float>(pieces),
                    t1 = static_cast<float>(i + 1) / static_cast<float>(pieces);
        b.PushTransform(MeshBuilder::Pose(foot + glm::vec3(0, piece * (static_cast<float>(i) + 0.5f), 0)));
        b.Cone(glm::mix(bottom, top, t0), glm::mix(bottom, top, t1), piece, segments);
        b.PopTransform();
    }
}

class ProtoBuilder : public MapKit
{
public:
    explicit ProtoBuilder(engine::Scene& scene) : MapKit(scene)
    {
        m_Earth = Surfaced("PackedEarth", engine::Surface::Noise, 0.5f, 0.6f);
        m_Grid = Surfaced("GridConcrete", engine::Surface::Grid, 0.25f, 0.6f);
        m_Concrete = Surfaced("Concrete", engine::Surface::Concrete, 0.45f, 0.6f);
        m_Metal = Surfaced("Steel", engine::Surface::Metal, 0.8f, 0.5f);
        m_Painted = Surfaced("Paint", engine::Surface::Noise, 1.0f, 0.3f);
        m_Canvas = Surfaced("Canvas", engine::Surface::Grain, 1.3f, 0.5f);
        m_Wood = Surfaced("Timber", engine::Surface::Planks, 0.9f, 0.7f);
        // The training ground's rolled surface: a survey grid of 8 m squares with 2 m lines.
        m_Field = Surfaced("TrainingGround", engine::Surface::Grid, 0.125f, 0.55f);
        m_Glass = Material::Make("Glass", Color::Rgb(0x2A4A64));
        m_Glass->specular = 0.9f;
        m_Mesh = Material::Make("FenceMesh", Color::Rgb(0x9AA2A6, 0.55f));
        m_Mesh->blend = engine::BlendMode::Transparent;
        m_Mesh->doubleSided = true;
        m_Mesh->texture = engine::Surface::Grid;
        m_Mesh->mapping = engine::TextureMapping::World;
        m_Mesh->textureScale = 2.0f;
        m_Mesh->vertexColors = false;
    }

    MapLayout Build(MatchMode mode);

private:
    void Environment();
    void Ground();
    void Fence();
    /// A run of blast walls (T-walls) from `a` to `b` on the ground, solid along its length.
    void BlastWall(glm::vec2 a, glm::vec2 b);
    /// A run of low concrete barriers, waist high: cover to fire over.
    void Jersey(glm::vec2 a, glm::vec2 b);
    void Compound(MatchMode mode);
    void Spokes(MatchMode mode);
    void Headquarters();
    void FlagPole(glm::vec3 at, Color flag, float height);
    void Hangar(glm::vec3 at);
    void Container(MeshBuilder& b, glm::vec3 at, float yaw, Color colour, bool open, bool solid = true);
    void ContainerYard();
    void Ramp(glm::vec3 foot, float yaw, float rise, float length, float width);
    void Tower(glm::vec3 at);
    void Gallery(glm::vec3 at);
    void ShootHouse(glm::vec3 at);
    void Berm(glm::vec3 at, float yaw, glm::vec2 base, float height, float slopeRun);
    void VehicleRange();
    void Truck(glm::vec3 at, float yaw, Color body);
    void Tank(glm::vec3 at, float yaw);
    void Crates(glm::vec3 at, float yaw, int count);
    void Sandbags(glm::vec3 at, float yaw, int length, int rows);
    void Drums(glm::vec3 at, int count);
    /// A store of pallets, wrapped loads, drums and a crate along the fence: drawn only, it
    /// stands where nobody walks.
    void FenceStore(glm::vec3 at, float yaw, int kind);
    void Shop(ShopType type, glm::vec3 at, float yaw);
    void SpawnPoints(MatchMode mode);
    void DefenseLayout();
    void OffenseLayout(MapLayout& layout);
    /// A solid box turned by all three Euler angles (a ramp), also an obstacle of the
    /// navigation mesh and walkable on top.
    void TiltedSolid(glm::vec3 center, glm::vec3 size, glm::vec3 euler, const char* name,
                     const char* surface);
    /// Triangles that are both collider and walkable ground of the navigation mesh.
    void MeshGround(const char* name, std::shared_ptr<engine::TriangleMesh> mesh);

    std::shared_ptr<Material> m_Earth, m_Grid, m_Concrete, m_Metal, m_Painted, m_Canvas, m_Wood, m_Field,
        m_Glass, m_Mesh;
    MeshBuilder m_Walls; // every blast wall and barrier, drawn as one
};

void ProtoBuilder::Environment()
{
    auto& env = m_Scene.CreateObject("Environment");
    auto& sky = env.AddComponent<engine::Skybox>();
    sky.zenith = Color::Rgb(0x1E58B8);
    sky.horizon = Color::Rgb(0xC4DAEC);
    sky.ground = Color::Rgb(0x56643A);
    sky.gradientPower = 0.45f;
    sky.sunGlow = Color::Rgb(0xF4F6FF);
    sky.sunGlowStrength = 0.35f;
    sky.sunSize = 1.3f;
    sky.ambientSky = Color::Rgb(0x9CB6DA);
    sky.ambientGround = Color::Rgb(0x7E7464);
    sky.ambientIntensity = 0.85f;
    // A high sun in the south-east: short, crisp shadows and a cool white light.
    auto& sun = m_Scene.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({58, -30, 0});
    auto& light = sun.AddComponent<engine::Light>();
    light.color = Color::Rgb(0xF4F4FF);
    light.intensity = 1.05f;
    // Wind over open ground, flags and cables, a far generator and metal knocking somewhere.
    auto& ambience = m_Scene.CreateObject("Ambience").AddComponent<engine::AudioSource>();
    ambience.clip = GameContent::Sounds().Get("proto_ambience");
    ambience.loop = true;
    ambience.volume = 0.7f;
    ambience.playOnAwake = true;
    // The fog of the middle draw distance; the graphics settings change it with the distance.
    engine::RenderSettings::SetFogEnabled(true);
    engine::RenderSettings::SetFogDensity(0.05f);
}

void ProtoBuilder::Ground()
{
    // The ground is flat and solid everywhere: rolled gravel under a surveyed grid, its colour
    // drifting in broad patches of darker, driven ground (per triangle, so the patches are
    // large and soft).
    Solid({0, -0.5f, 0}, {2 * kFence + 10, 1, 2 * kFence + 10}, 0, "GroundSlab");
    // The surveyed ground ends at the fence; both grids meet there (52 m is 13 outer cells).
    constexpr float kInside = kFence, kCell = 4, kOuter = 156, kOuterCell = 8;
    constexpr int kCells = static_cast<int>(2 * kInside / kCell);
    MeshBuilder b;
    auto tone = [](glm::vec2 p)
    {
        const float n = 0.5f + 0.25f * std::sin(p.x * 0.11f + 1.3f) * std::sin(p.y * 0.09f) +
                        0.25f * std::sin(p.x * 0.05f - p.y * 0.07f);
        return engine::Lerp(kField, kFieldDark, glm::clamp(n, 0.0f, 1.0f) * 0.6f);
    };
    for (int i = 0; i < kCells; ++i)
        for (int j = 0; j < kCells; ++j)
        {
            const float x0 = -kInside + kCell * static_cast<float>(i),
                        z0 = -kInside + kCell * static_cast<float>(j);
            const glm::vec3 a{x0, 0, z0}, c{x0, 0, z0 + kCell}, d{x0 + kCell, 0, z0},
                e{x0 + kCell, 0, z0 + kCell};
            b.SetColor(tone({x0 + 1, z0 + 1}));
            b.Triangle(a, c, d);
            b.SetColor(tone({x0 + 3, z0 + 3}));
            b.Triangle(d, c, e);
        }
    Visual("Ground", b, m_Field, 60, false);

    // Outside the fence the survey grid stops: scrub and bare earth run flat past the light
    // masts, then rise into a wooded ridge that closes the view on every side. Nobody walks
    // here (the fence is solid), so it is drawn only.
    MeshBuilder outside;
    auto rise = [](glm::vec2 p)
    {
        const float r = std::max(std::abs(p.x), std::abs(p.y));
        const float t = glm::clamp((r - 74) / 40, 0.0f, 1.0f);
        const float wobble = 1.0f + 0.35f * std::sin(p.x * 0.07f + 0.8f) * std::cos(p.y * 0.06f);
        return 16 * t * t * (3 - 2 * t) * wobble;
    };
    auto scrub = [](glm::vec2 p, float h)
    {
        const float n = 0.5f + 0.5f * std::sin(p.x * 0.13f + 2.1f) * std::sin(p.y * 0.1f + 0.4f);
        const Color low = engine::Lerp(kEarth, Color::Rgb(0x7A7A4E), n * 0.7f);
        return engine::Lerp(low, Color::Rgb(0x56643A), glm::clamp(h / 10, 0.0f, 0.8f));
    };
    constexpr int kOuterCells = static_cast<int>(2 * kOuter / kOuterCell);
    for (int i = 0; i < kOuterCells; ++i)
        for (int j = 0; j < kOuterCells; ++j)
        {
            const float x0 = -kOuter + kOuterCell * static_cast<float>(i),
                        z0 = -kOuter + kOuterCell * static_cast<float>(j);
            if (x0 >= -kInside && x0 + kOuterCell <= kInside && z0 >= -kInside && z0 + kOuterCell <= kInside)
                continue;
            auto at = [&](float x, float z) { return glm::vec3(x, rise({x, z}), z); };
            const glm::vec3 a = at(x0, z0), c = at(x0, z0 + kOuterCell), d = at(x0 + kOuterCell, z0),
                            e = at(x0 + kOuterCell, z0 + kOuterCell);
            outside.SetColor(scrub({x0 + 2, z0 + 2}, (a.y + c.y + d.y) / 3));
            outside.Triangle(a, c, d);
            outside.SetColor(scrub({x0 + 6, z0 + 6}, (d.y + c.y + e.y) / 3));
            outside.Triangle(d, c, e);
        }
    Visual("OuterGround", outside, m_Earth, 60, false);
    // A tree line of dark conifers along the foot and up the ridge, thicker further out.
    MeshBuilder trees;
    Scatter s{4127};
    for (int k = 0; k < 150; ++k)
    {
        const float side = std::floor(s.Range(0, 4));
        const float along = s.Range(-118, 118), out = 78 + 40 * std::sqrt(s.Next());
        const glm::vec3 p0 = Turned(90 * side, {along, 0, out});
        const glm::vec3 p{p0.x, rise({p0.x, p0.z}) - 0.3f, p0.z};
        const float h = s.Range(8, 13);
        trees.SetColor(engine::Lerp(Color::Rgb(0x2E4A2C), Color::Rgb(0x46603A), s.Next()));
        trees.PushTransform(MeshBuilder::Pose(p + glm::vec3(0, h * 0.3f, 0), {0, s.Range(0, 90), 0}));
        trees.Cone(h * 0.3f, h * 0.12f, h * 0.6f, 5);
        trees.PopTransform();
        trees.PushTransform(MeshBuilder::Pose(p + glm::vec3(0, h * 0.75f, 0), {0, s.Range(0, 90), 0}));
        trees.Cone(h * 0.2f, 0.0f, h * 0.5f, 5);
        trees.PopTransform();
    }
    Visual("TreeLine", trees, m_Canvas, 35, false);

    // Concrete aprons with their survey grid: the parade square, the hangar apron, the
    // container yard's hard standing and the firing line.
    MeshBuilder pads;
    auto pad = [&pads](glm::vec2 centre, glm::vec2 size, Color c)
    {
        pads.SetColor(c);
        pads.PushTransform(MeshBuilder::Pose({centre.x, 0.02f, centre.y}));
        pads.Plane(size, std::max(1, static_cast<int>(size.x / 4)),
                   std::max(1, static_cast<int>(size.y / 4)));
        pads.PopTransform();
    };
    const Color apron = Color::Rgb(0x7C807E), standing = Color::Rgb(0x72746E);
    pad({0, -1}, {31, 29}, apron);
    pad({34, 14}, {20, 56}, standing);
    pad({18, -34}, {64, 30}, standing);
    pad({-2, 24}, {22, 6}, apron);
    Visual("Aprons", pads, m_Grid, 30, false);

    // Painted lines: the parade square's border and the taxi line between the hangars.
    MeshBuilder paint;
    paint.SetColor(kYellow);
    for (float s : {-1.0f, 1.0f})
    {
        paint.Box({s * 11, 0.035f, -1}, {0.2f, 0.01f, 20});
        paint.Box({0, 0.035f, -1 + s * 10}, {22, 0.01f, 0.2f});
    }
    for (float z = -10; z < 44; z += 3)
        paint.Box({34, 0.035f, z}, {0.25f, 0.01f, 1.6f});
    // The shooting gallery's range: the firing line along the apron's edge just past the
    // roof, white lane lines from it to the backstop, yellow distance lines across at each
    // row of targets.
    paint.SetColor(kWhite);
    paint.Box({-2.05f, 0.026f, 26.8f}, {17, 0.01f, 0.25f});
    for (int i = 0; i < 5; ++i)
        paint.Box({-10.5f + 4.25f * static_cast<float>(i), 0.006f, 35.5f}, {0.15f, 0.01f, 17});
    paint.SetColor(kYellow);
    for (float z : {32.0f, 37.0f, 42.0f})
        paint.Box({-2.05f, 0.008f, z}, {17, 0.01f, 0.2f});
    // A walkway of white edge lines from the compound's middle gate to the firing line, and
    // a signal-orange hatch where the gallery's ground begins.
    for (float x : {-1.8f, 1.8f})
        paint.Box({x, 0.006f, 19.0f}, {0.15f, 0.01f, 5.6f});
    paint.SetColor(kSignal);
    for (int i = 0; i < 9; ++i)
    {
        paint.PushTransform(
            MeshBuilder::Pose({-10.5f + 2.2f * static_cast<float>(i), 0.026f, 21.4f}, {0, 45, 0}));
        paint.Box({0, 0, 0}, {0.2f, 0.01f, 1.0f});
        paint.PopTransform();
    }
    // What the vehicles left: the bays, numbers and lane lines painted on the hard standing,
    // tyre marks where trucks turned, and oil dripped where they stood.
    auto flat = [&paint](glm::vec2 centre, glm::vec2 size, float yaw, float y)
    {
        paint.PushTransform(MeshBuilder::Pose({centre.x, y, centre.y}, {0, yaw, 0}));
        const float x = size.x / 2, z = size.y / 2;
        paint.Quad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z});
        paint.PopTransform();
    };
    // A painted figure of seven bars, `h` tall, upright as read from the -Z side.
    auto digit = [&flat](glm::vec2 at, int n, float h)
    {
        static constexpr unsigned char kBars[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
        const float w = h * 0.55f, t = h * 0.13f;
        const glm::vec2 bars[] = {{0, h / 2},       {w / 2, h / 4},  {w / 2, -h / 4}, {0, -h / 2},
                                  {-w / 2, -h / 4}, {-w / 2, h / 4}, {0, 0}};
        for (int k = 0; k < 7; ++k)
            if (kBars[n] & (1 << k))
            {
                const bool across = k == 0 || k == 3 || k == 6;
                flat(at + glm::vec2(bars[k].x, bars[k].y), across ? glm::vec2(w, t) : glm::vec2(t, h / 2), 0,
                     0.036f);
            }
    };
    auto number = [&digit](glm::vec2 at, int n, float h)
    {
        digit(at + glm::vec2(-h * 0.4f, 0), n / 10, h);
        digit(at + glm::vec2(h * 0.4f, 0), n % 10, h);
    };
    paint.SetColor(kWhite);
    // The container yard's bays: a white end line and a number before each container of the
    // first and third rows, dashed yellow centre lines down the lanes.
    int bay = 1;
    for (float x : {-6.0f, 6.0f, 14.0f, 22.0f, 30.0f})
    {
        for (float s : {-1.0f, 1.0f})
            flat({x + s * 3.4f, -27.0f}, {0.15f, 3.2f}, 0, 0.034f);
        number({x, -27.6f}, bay++, 1.4f);
    }
    for (float x : {-4.0f, 10.0f, 26.0f, 40.0f})
    {
        for (float s : {-1.0f, 1.0f})
            flat({x + s * 3.4f, -37.0f}, {0.15f, 3.2f}, 0, 0.034f);
        number({x, -37.2f}, bay++, 1.4f);
    }
    paint.SetColor(kYellow);
    for (float z : {-28.2f, -43.2f})
        for (float x = -12; x < 49; x += 3)
            flat({x, z}, {1.6f, 0.15f}, 0, 0.034f);
    // Hangar bays, numbered before each door, and parking bays along the apron's west edge.
    paint.SetColor(kWhite);
    number({30.5f, 10.2f}, 1, 2.4f);
    number({30.5f, 17.8f}, 2, 2.4f);
    for (float z = -12; z <= 40; z += 4)
        flat({25.6f, z}, {2.5f, 0.15f}, 0, 0.034f);
    flat({24.35f, 14}, {0.15f, 52}, 0, 0.034f);
    // The perimeter track that the patrols drive between the spokes and the fence: two ruts
    // worn into the rolled ground, under the aprons where it crosses them.
    for (int side = 0; side < 4; ++side)
        for (float along = -44; along < 44; along += 4)
            for (float rut : {-0.9f, 0.9f})
            {
                const float yaw = 90.0f * static_cast<float>(side);
                auto edge = [&](float t, float across)
                {
                    const float wobble = 0.5f * std::sin(t * 0.13f + static_cast<float>(side) * 1.9f);
                    return Turned(yaw, {t, 0.012f, 44 + rut + wobble + across});
                };
                paint.SetColor(
                    engine::Lerp(kFieldDark, kEarthDark, 0.7f + 0.3f * std::sin(along * 0.4f + rut)));
                paint.Quad(edge(along, -0.45f), edge(along, 0.45f), edge(along + 4, 0.45f),
                           edge(along + 4, -0.45f));
            }
    // Tyre marks: pairs of dark arcs where trucks swung round on the aprons.
    struct Swing
    {
        glm::vec2 centre;
        float radius, from, to;
    };
    const Color rubber = Color::Rgb(0x5C5E5A);
    for (const Swing& w :
         {Swing{{4, -2}, 7.5f, 20, 150}, Swing{{30, 14}, 6, -80, 60}, Swing{{38, 26}, 9, 160, 250},
          Swing{{16, -28}, 5.5f, 200, 320}, Swing{{34, -36}, 7, 30, 140}, Swing{{-4, 4}, 10, 200, 260}})
        for (float track : {-0.9f, 0.9f})
        {
            const float r = w.radius + track;
            const int pieces = static_cast<int>((w.to - w.from) / 12);
            for (int i = 0; i < pieces; ++i)
            {
                const float a = glm::radians(w.from + (w.to - w.from) * (static_cast<float>(i) + 0.5f) /
                                                          static_cast<float>(pieces));
                const float fade =
                    std::sin(kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(pieces));
                paint.SetColor(engine::Lerp(Color::Rgb(0x767976), rubber, 0.3f + 0.7f * fade));
                const glm::vec2 p = w.centre + r * glm::vec2(std::cos(a), std::sin(a));
                flat(p, {0.32f, r * glm::radians(w.to - w.from) / static_cast<float>(pieces) + 0.05f},
                     -glm::degrees(a), 0.03f + 0.0005f * static_cast<float>(i % 2));
            }
        }
    // Oil stains: ragged dark pools, each with a darker heart.
    Scatter stains{811};
    for (const glm::vec2 at : {glm::vec2{24.5f, 11}, glm::vec2{27, 30}, glm::vec2{30, -6}, glm::vec2{6, -6},
                               glm::vec2{-7, 7}, glm::vec2{2, -22}, glm::vec2{20, -36}, glm::vec2{44, -28},
                               glm::vec2{-9, -34}, glm::vec2{38, 3}, glm::vec2{-30, 4}, glm::vec2{-40, -16}})
        for (int layer = 0; layer < 2; ++layer)
        {
            paint.SetColor(layer ? Color::Rgb(0x585A56) : Color::Rgb(0x6A6C68));
            const float size = stains.Range(0.5f, 1.0f) * (layer ? 0.5f : 1.0f);
            constexpr int kRim = 9;
            glm::vec3 rim[kRim];
            for (int k = 0; k < kRim; ++k)
            {
                const float a = 2 * kPi * static_cast<float>(k) / kRim;
                const float r = size * stains.Range(0.7f, 1.3f);
                rim[k] = {at.x + r * std::cos(a), 0.032f + 0.002f * static_cast<float>(layer),
                          at.y + r * std::sin(a)};
            }
            const glm::vec3 mid{at.x, rim[0].y, at.y};
            for (int k = 0; k < kRim; ++k)
                paint.Triangle(mid, rim[(k + 1) % kRim], rim[k]);
        }
    Visual("Markings", paint, m_Painted, 30, false);
}

void ProtoBuilder::Fence()
{
    // A chain-link security fence on concrete-footed posts, barbed wire along the top; solid
    // from the ground to above the wire, so that nobody leaves the ground.
    MeshBuilder posts, mesh;
    for (int side = 0; side < 4; ++side)
    {
        const float yaw = 90.0f * static_cast<float>(side);
        posts.PushTransform(MeshBuilder::Pose({0, 0, 0}, {0, yaw, 0}));
        mesh.PushTransform(MeshBuilder::Pose({0, 0, 0}, {0, yaw, 0}));
        for (float x = -kFence; x < kFence; x += 3)
        {
            posts.SetColor(kConcreteDark);
            posts.Box({x, 0.15f, kFence}, {0.4f, 0.3f, 0.4f}, 0.04f);
            posts.SetColor(kSteel);
            posts.Box({x, 1.55f, kFence}, {0.08f, 3.1f, 0.08f});
            // The outrigger for the wire, leaning out.
            posts.PushTransform(MeshBuilder::Pose({x, 3.2f, kFence + 0.2f}, {-40, 0, 0}));
            posts.Box({0, 0, 0}, {0.05f, 0.6f, 0.05f});
            posts.PopTransform();
        }
        posts.SetColor(kSteel);
        for (float y : {0.1f, 1.5f, 3.05f})
            posts.Box({0, y, kFence}, {2 * kFence, 0.05f, 0.05f});
        posts.SetColor(kDarkSteel);
        for (float k = 0; k < 3; ++k)
            posts.Box({0, 3.2f + 0.15f * k, kFence + 0.12f + 0.12f * k}, {2 * kFence, 0.025f, 0.025f});
        mesh.Box({0, 1.55f, kFence}, {2 * kFence, 3.0f, 0.01f});
        posts.PopTransform();
        mesh.PopTransform();
        const glm::vec3 centre = Turned(yaw, {0, 2, kFence + 0.2f});
        Solid(centre, {2 * kFence + 1, 4, 0.4f}, yaw, "Fence", "Metal");
    }
    Visual("FencePosts", posts, m_Metal, 30);
    Visual("FenceMesh", mesh, m_Mesh, 0, false);
    m_Meshes.pop_back(); // see-through: it neither darkens nor is darkened

    // Beyond the fence: the ground runs on to earth banks that close the view, and light
    // masts stand along it.
    MeshBuilder masts;
    for (int side = 0; side < 4; ++side)
    {
        const float yaw = 90.0f * static_cast<float>(side);
        for (float x : {-30.0f, 10.0f, 40.0f})
        {
            const glm::vec3 p = Turned(yaw, {x + 5 * static_cast<float>(side), 0, kFence + 7});
            masts.SetColor(kConcreteDark);
            masts.Box(p + glm::vec3(0, 0.25f, 0), {0.9f, 0.5f, 0.9f}, 0.05f);
            masts.SetColor(kDarkSteel);
            masts.Box(p + glm::vec3(0, 0.52f, 0), {0.56f, 0.04f, 0.56f});
            masts.SetColor(kSteel);
            Pole(masts, p + glm::vec3(0, 0.5f, 0), 11.5f, 0.22f, 0.12f, 8);
            masts.PushTransform(MeshBuilder::Pose(p, {0, yaw, 0}));
            // The access hatch and the cable box low on the shaft.
            masts.SetColor(kDarkSteel);
            masts.Box({0, 1.4f, 0.2f}, {0.16f, 0.5f, 0.04f});
            masts.SetColor(kSignal);
            masts.Box({0, 2.0f, 0}, {0.46f, 0.08f, 0.46f});
            masts.SetColor(kDarkSteel);
            masts.Box({0, 12.2f, 0}, {1.6f, 0.5f, 0.3f}, 0.03f);
            // Four floodlights on the head frame, tilted down at the ground inside.
            for (float lx : {-0.6f, -0.2f, 0.2f, 0.6f})
            {
                masts.PushTransform(MeshBuilder::Pose({lx, 12.25f, -0.3f}, {25, 0, 0}));
                masts.SetColor(kDarkSteel);
                masts.Box({0, 0, 0}, {0.36f, 0.36f, 0.22f});
                masts.SetColor(Color::Rgb(0xF4F0D8));
                masts.Box({0, 0, -0.115f}, {0.28f, 0.28f, 0.02f});
                masts.PopTransform();
            }
            masts.PopTransform();
        }
    }
    Visual("LightMasts", masts, m_Metal, 30);
}

void ProtoBuilder::BlastWall(glm::vec2 a, glm::vec2 b)
{
    const glm::vec2 d = b - a;
    const float length = glm::length(d);
    const float yaw = glm::degrees(std::atan2(d.x, d.y));
    const glm::vec3 mid{(a.x + b.x) / 2, 0, (a.y + b.y) / 2};
    m_Walls.PushTransform(MeshBuilder::Pose(mid, {0, yaw, 0}));
    // Panels 1.2 m wide along local Z, each a tall slab on a wide foot, a lifting eye on top.
    const int panels = std::max(1, static_cast<int>(std::round(length / 1.2f)));
    const float w = length / static_cast<float>(panels);
    for (int i = 0; i < panels; ++i)
    {
        const float z = -length / 2 + w * (static_cast<float>(i) + 0.5f);
        m_Walls.SetColor(i % 7 == 3 ? kConcreteDark : kConcrete);
        m_Walls.Box({0, kWallHeight / 2 + 0.2f, z}, {0.32f, kWallHeight - 0.4f, w - 0.04f}, 0.04f);
        m_Walls.SetColor(kConcreteDark);
        m_Walls.Box({0, 0.3f, z}, {1.0f, 0.6f, w - 0.04f}, 0.05f);
        m_Walls.SetColor(kSignal);
        if (i % 4 == 1)
            m_Walls.Box({0, kWallHeight - 0.7f, z}, {0.34f, 0.3f, w - 0.1f});
        m_Walls.SetColor(kDarkSteel);
        m_Walls.Box({0, kWallHeight + 0.08f, z}, {0.08f, 0.16f, 0.3f});
    }
    m_Walls.PopTransform();
    Solid(mid + glm::vec3(0, kWallHeight / 2, 0), {1.0f, kWallHeight, length}, yaw, "BlastWall", "Concrete");
}

void ProtoBuilder::Jersey(glm::vec2 a, glm::vec2 b)
{
    const glm::vec2 d = b - a;
    const float length = glm::length(d);
    const float yaw = glm::degrees(std::atan2(d.x, d.y));
    const glm::vec3 mid{(a.x + b.x) / 2, 0, (a.y + b.y) / 2};
    m_Walls.PushTransform(MeshBuilder::Pose(mid, {0, yaw, 0}));
    const int pieces = std::max(1, static_cast<int>(std::round(length / 2.0f)));
    const float w = length / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i)
    {
        const float z = -length / 2 + w * (static_cast<float>(i) + 0.5f);
        m_Walls.SetColor(kConcrete);
        m_Walls.Box({0, 0.2f, z}, {0.8f, 0.4f, w - 0.05f}, 0.05f);
        m_Walls.Box({0, 0.75f, z}, {0.4f, 0.7f, w - 0.05f}, 0.05f);
        m_Walls.SetColor(i % 2 ? kSignal : kWhite);
        m_Walls.Box({0, 0.85f, z}, {0.42f, 0.14f, w - 0.3f});
    }
    m_Walls.PopTransform();
    Solid(mid + glm::vec3(0, kJerseyHeight / 2, 0), {0.8f, kJerseyHeight, length}, yaw, "Barrier",
          "Concrete");
}

void ProtoBuilder::Compound(MatchMode mode)
{
    // The walls round the parade square: blast walls at the corners where the spokes meet
    // them and along the headquarters, waist-high barriers elsewhere, so that the square sees
    // the ground round it and is held over the barriers. The three gates open north: the dead
    // of the other parts come round through the spokes' gaps. In Offense the middle gate holds
    // the first barrier and the other two are closed.
    const float c = kCompound, g = kGateWidth / 2, corner = c - 3, back = -9;
    BlastWall({-c, -c}, {c, -c});
    for (float s : {-1.0f, 1.0f})
    {
        BlastWall({s * c, c}, {s * corner, c});
        Jersey({s * corner, c}, {s * (kGates[2].x + g), c});
        Jersey({s * (kGates[2].x - g), c}, {s * g, c});
        BlastWall({s * c, c}, {s * c, corner});
        Jersey({s * c, corner}, {s * c, back});
        BlastWall({s * c, back}, {s * c, -c});
        if (mode == MatchMode::Offense)
            Jersey({s * (kGates[2].x + g), c}, {s * (kGates[2].x - g), c});
    }
    Headquarters();
    FlagPole({-3, 0, -8}, kNavy, 9);
    FlagPole({0, 0, -8.3f}, kRed, 10);
    FlagPole({3, 0, -8}, kOlive, 9);
    // Cover on the square: sandbag rings, crates and drums.
    Sandbags({-4.5f, 0, 11.5f}, 10, 4, 3);
    Sandbags({4.5f, 0, 11.5f}, -10, 4, 3);
    Sandbags({-12, 0, -3}, 90, 4, 3);
    Sandbags({12.5f, 0, 5}, 90, 4, 3);
    Crates({-12.5f, 0, 12}, 15, 4);
    Crates({11.5f, 0, -7.5f}, -10, 3);
    Drums({-12.5f, 0, -8}, 3);
    // A stacked container in the north-east corner: what comes in behind it is out of sight.
    // Defense leaves the corner open, for the sight lines to the north and east gates.
    if (mode == MatchMode::Defense)
        return;
    MeshBuilder stack;
    Container(stack, {12.5f, 0, 11}, 0, kOlive, false);
    Container(stack, {12.5f, 2.6f, 11}, 0, kNavy, false, false);
    Solid({12.5f, 2.6f + 1.3f, 11}, {2.44f, 2.59f, 6.06f}, 0, "ContainerStack", "Metal");
    Visual("CompoundContainers", stack, m_Metal, 30);
}

void ProtoBuilder::Headquarters()
{
    // A long single-storey block along the south wall: concrete with a flat roof, windows
    // with steel shutters, a door with a canopy and radio masts. The dead coming round its
    // ends are out of sight from the square.
    const glm::vec3 at{0, 0, -13.2f};
    const glm::vec3 size{22, 3.4f, 4.6f};
    MeshBuilder b, glass;
    b.SetColor(kSand);
    b.Box(at + glm::vec3(0, size.y / 2, 0), size, 0.05f);
    b.SetColor(kConcreteDark);
    b.Box(at + glm::vec3(0, size.y + 0.15f, 0), {size.x + 0.4f, 0.3f, size.z + 0.4f}, 0.04f);
    b.Box(at + glm::vec3(0, 0.15f, 0), {size.x + 0.1f, 0.3f, size.z + 0.1f});
    for (float x = -9; x <= 9; x += 3)
    {
        if (std::abs(x) < 1)
            continue;
        glass.SetColor(Color::White());
        glass.Box(at + glm::vec3(x, 2.0f, size.z / 2 + 0.01f), {1.6f, 0.9f, 0.05f});
        b.SetColor(kOlive);
        b.Box(at + glm::vec3(x, 2.55f, size.z / 2 + 0.12f), {1.8f, 0.12f, 0.25f}, 0.02f);
    }
    b.SetColor(kDarkSteel);
    b.Box(at + glm::vec3(0, 1.1f, size.z / 2 + 0.02f), {1.4f, 2.2f, 0.06f});
    // The door's canopy: ribbed olive sheet on a steel frame, an orange fascia, two posts
    // on footings and brackets back to the wall.
    const glm::vec3 porch = at + glm::vec3(0, 0, size.z / 2);
    b.SetColor(kOlive);
    b.Box(porch + glm::vec3(0, 2.62f, 0.8f), {2.6f, 0.06f, 1.6f}, 0.01f);
    b.SetColor(engine::Lerp(kOlive, kBlack, 0.2f));
    for (float x = -1.2f; x <= 1.25f; x += 0.3f)
        b.Box(porch + glm::vec3(x, 2.665f, 0.8f), {0.07f, 0.03f, 1.6f});
    b.SetColor(kSignal);
    b.Box(porch + glm::vec3(0, 2.6f, 1.61f), {2.64f, 0.18f, 0.04f});
    for (float x : {-1.31f, 1.31f})
        b.Box(porch + glm::vec3(x, 2.6f, 0.8f), {0.04f, 0.18f, 1.64f});
    b.SetColor(kPaleSteel);
    b.Box(porch + glm::vec3(0, 2.5f, 1.5f), {2.5f, 0.14f, 0.1f});
    for (float x : {-1.2f, 1.2f})
    {
        b.Box(porch + glm::vec3(x, 1.25f, 1.5f), {0.1f, 2.4f, 0.1f});
        b.Box(porch + glm::vec3(x, 2.5f, 0.75f), {0.08f, 0.12f, 1.5f});
        b.SetColor(kConcreteDark);
        b.Box(porch + glm::vec3(x, 0.04f, 1.5f), {0.22f, 0.08f, 0.2f}, 0.01f);
        b.SetColor(kPaleSteel);
    }
    // Air conditioners and the masts on the roof.
    b.SetColor(kWhite);
    b.Box(at + glm::vec3(-6, size.y + 0.7f, -0.5f), {1.4f, 0.8f, 1.0f}, 0.05f);
    b.Box(at + glm::vec3(7, size.y + 0.7f, 0.4f), {1.4f, 0.8f, 1.0f}, 0.05f);
    b.SetColor(kSteel);
    for (float x : {-9.0f, 3.0f})
    {
        b.SetColor(kDarkSteel);
        b.Box(at + glm::vec3(x, size.y + 0.33f, -1), {0.4f, 0.06f, 0.4f});
        b.SetColor(kSteel);
        Pole(b, at + glm::vec3(x, size.y + 0.3f, -1), 6, 0.06f, 0.04f, 6);
    }
    Visual("Headquarters", b, m_Concrete, 30);
    Visual("HeadquartersGlass", glass, m_Glass, 30);
    Solid(at + glm::vec3(0, size.y / 2, 0), size, 0, "Headquarters", "Concrete");
    Solid(at + glm::vec3(0, 1.3f, size.z / 2 + 1.5f), {2.5f, 2.6f, 0.2f}, 0, "CanopyPosts", "Metal");
}

void ProtoBuilder::FlagPole(glm::vec3 at, Color flag, float height)
{
    MeshBuilder b;
    b.SetColor(kConcreteDark);
    b.Box(at + glm::vec3(0, 0.2f, 0), {0.8f, 0.4f, 0.8f}, 0.05f);
    b.SetColor(kWhite);
    Pole(b, at, height, 0.09f, 0.05f);
    b.Sphere(0.1f, 8, 5);
    b.PushTransform(MeshBuilder::Pose(at + glm::vec3(0, height + 0.05f, 0)));
    b.Sphere(0.12f, 8, 5);
    b.PopTransform();
    // The flag out on the wind, in a few folds.
    b.SetColor(flag);
    // The flag out on the wind, in folds that sag towards the fly end: the field in the
    // flag's colour with a white band across it, the halyard down the pole.
    const int folds = 8;
    for (int i = 0; i < folds; ++i)
    {
        const float fi = static_cast<float>(i);
        const float x0 = 0.1f + 0.36f * fi, x1 = x0 + 0.36f;
        const float z0 = 0.16f * std::sin(fi * 1.5f), z1 = 0.16f * std::sin((fi + 1) * 1.5f);
        const float top0 = height - 0.12f - 0.05f * fi, top1 = top0 - 0.05f;
        const float bottom0 = height - 1.85f + 0.04f * fi, bottom1 = bottom0 + 0.04f;
        const float band0 = glm::mix(top0, bottom0, 0.42f), band1 = glm::mix(top1, bottom1, 0.42f);
        const float band2 = glm::mix(top0, bottom0, 0.58f), band3 = glm::mix(top1, bottom1, 0.58f);
        auto strip = [&](float a0, float a1, float b0, float b1, Color c)
        {
            b.SetColor(c);
            const glm::vec3 p0 = at + glm::vec3(x0, a0, z0), p1 = at + glm::vec3(x1, a1, z1),
                            p2 = at + glm::vec3(x1, b1, z1), p3 = at + glm::vec3(x0, b0, z0);
            b.Quad(p0, p1, p2, p3);
            b.Quad(p0, p3, p2, p1);
        };
        strip(top0, top1, band0, band1, flag);
        strip(band0, band1, band2, band3, kWhite);
        strip(band2, band3, bottom0, bottom1, flag);
    }
    b.SetColor(kPaleSteel);
    b.Box(at + glm::vec3(0.1f, height / 2, 0), {0.015f, height - 0.3f, 0.015f});
    Visual("FlagPole", b, m_Canvas, 20);
    Solid(at + glm::vec3(0, 1.5f, 0), {0.8f, 3, 0.8f}, 0, "FlagPole", "Metal");
}

void ProtoBuilder::Hangar(glm::vec3 at)
{
    // An arched steel hangar along Z, 14 m wide, 20 m long, open at both ends under a gable
    // with a wide door opening: a loop to run through, its ribs lit by the high sun.
    constexpr float kRadius = 7, kLength = 20, kDoorHalf = 4.5f, kDoorHeight = 4.6f;
    MeshBuilder shell, ends;
    engine::Outline arch;
    constexpr int kSegs = 16;
    for (int i = 0; i <= kSegs; ++i)
    {
        const float a = kPi * static_cast<float>(i) / kSegs;
        arch.outer.push_back({kRadius * std::cos(a), kRadius * std::sin(a)});
    }
    for (int i = kSegs; i >= 0; --i)
    {
        const float a = kPi * static_cast<float>(i) / kSegs;
        arch.outer.push_back({(kRadius - 0.15f) * std::cos(a), (kRadius - 0.15f) * std::sin(a)});
    }
    shell.SetColor(Color::Rgb(0x8A9298));
    shell.PushTransform(MeshBuilder::Pose(at));
    shell.Extrude(arch, kLength);
    shell.SetColor(Color::Rgb(0x6E767C));
    engine::Outline rib;
    for (int i = 0; i <= kSegs; ++i)
    {
        const float a = kPi * static_cast<float>(i) / kSegs;
        rib.outer.push_back({(kRadius + 0.12f) * std::cos(a), (kRadius + 0.12f) * std::sin(a)});
    }
    for (int i = kSegs; i >= 0; --i)
    {
        const float a = kPi * static_cast<float>(i) / kSegs;
        rib.outer.push_back({(kRadius - 0.01f) * std::cos(a), (kRadius - 0.01f) * std::sin(a)});
    }
    for (float z = -kLength / 2 + 0.3f; z < kLength / 2; z += 2.5f)
    {
        shell.PushTransform(MeshBuilder::Pose({0, 0, z}));
        shell.Extrude(rib, 0.25f);
        shell.PopTransform();
    }
    shell.PopTransform();
    // The end walls: the half disc less the door, with a number painted above the door.
    engine::Outline end;
    end.outer.push_back({kRadius, 0});
    for (int i = 1; i < kSegs; ++i)
    {
        const float a = kPi * static_cast<float>(i) / kSegs;
        end.outer.push_back({(kRadius - 0.1f) * std::cos(a), (kRadius - 0.1f) * std::sin(a)});
    }
    end.outer.push_back({-kRadius, 0});
    end.outer.push_back({-kDoorHalf, 0});
    end.outer.push_back({-kDoorHalf, kDoorHeight});
    end.outer.push_back({kDoorHalf, kDoorHeight});
    end.outer.push_back({kDoorHalf, 0});
    for (float s : {-1.0f, 1.0f})
    {
        ends.SetColor(kWhite);
        ends.PushTransform(MeshBuilder::Pose(at + glm::vec3(0, 0, s * (kLength / 2 - 0.1f))));
        ends.Extrude(end, 0.2f);
        ends.SetColor(kSignal);
        ends.Box({0, kDoorHeight + 0.15f, s * 0.12f}, {2 * kDoorHalf + 0.3f, 0.3f, 0.06f});
        ends.SetColor(kNavy);
        ends.Box({0, kDoorHeight + 1.2f, s * 0.12f}, {1.6f, 1.2f, 0.05f});
        ends.PopTransform();
    }
    Visual("HangarShell", shell, m_Metal, 25);
    Visual("HangarEnds", ends, m_Painted, 25);
    // Solid sides where the arch meets the ground, the end walls beside the doors.
    for (float s : {-1.0f, 1.0f})
    {
        Solid(at + glm::vec3(s * (kRadius - 0.45f), 2, 0), {0.9f, 4, kLength}, 0, "HangarSide", "Metal");
        for (float e : {-1.0f, 1.0f})
            Solid(at + glm::vec3(s * (kDoorHalf + kRadius) / 2, 2.3f, e * (kLength / 2 - 0.1f)),
                  {kRadius - kDoorHalf, 4.6f, 0.3f}, 0, "HangarEnd", "Metal");
    }
    // Inside: a workbench, crates, drums and a tow tractor.
    Crates(at + glm::vec3(-4.5f, 0, 5), 90, 4);
    Drums(at + glm::vec3(4.8f, 0, -6.5f), 3);
    MeshBuilder bench;
    bench.SetColor(kOlive);
    bench.Box(at + glm::vec3(-5.6f, 0.9f, -4), {1.0f, 0.08f, 3.2f});
    bench.SetColor(kDarkSteel);
    for (float z : {-1.4f, 1.4f})
        bench.Box(at + glm::vec3(-5.6f, 0.45f, -4 + z), {0.9f, 0.9f, 0.1f});
    bench.SetColor(kRed);
    bench.Box(at + glm::vec3(-5.6f, 1.1f, -4.6f), {0.5f, 0.3f, 0.35f}, 0.03f);
    Visual("Workbench", bench, m_Metal, 30);
    Solid(at + glm::vec3(-5.6f, 0.5f, -4), {1.0f, 1.0f, 3.2f}, 0, "Workbench", "Metal");
}

void ProtoBuilder::Container(MeshBuilder& b, glm::vec3 at, float yaw, Color colour, bool open, bool solid)
{
    // A 20-foot shipping container along local Z: corrugated sides, corner posts and door
    // bars. An open one stands with both ends open, a steel tunnel with a floor of its own.
    constexpr float L = 6.06f, W = 2.44f, H = 2.59f;
    b.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    b.SetColor(colour);
    if (open)
    {
        b.Box({0, H - 0.06f, 0}, {W, 0.12f, L});
        b.Box({0, 0.08f, 0}, {W, 0.16f, L});
        for (float s : {-1.0f, 1.0f})
            b.Box({s * (W / 2 - 0.05f), H / 2, 0}, {0.1f, H, L});
    }
    else
        b.Box({0, H / 2, 0}, {W, H, L}, 0.02f);
    const Color rib = engine::Lerp(colour, kBlack, 0.25f);
    b.SetColor(rib);
    for (float z = -L / 2 + 0.35f; z < L / 2 - 0.2f; z += 0.45f)
        for (float s : {-1.0f, 1.0f})
            b.Box({s * (W / 2 + 0.02f), H / 2, z}, {0.04f, H - 0.3f, 0.16f});
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            b.Box({x * (W / 2 - 0.06f), H / 2, z * (L / 2 - 0.06f)}, {0.16f, H + 0.02f, 0.16f});
    // The frame: rails along the top and bottom of each side, cast corner blocks with their
    // twist-lock holes, and a roof panel pressed in shallow ribs.
    const Color frame = engine::Lerp(colour, kBlack, 0.4f);
    b.SetColor(frame);
    for (float s : {-1.0f, 1.0f})
        for (float y : {0.08f, H - 0.08f})
            b.Box({s * (W / 2 - 0.02f), y, 0}, {0.1f, 0.16f, L - 0.2f});
    b.SetColor(kDarkSteel);
    for (float x : {-1.0f, 1.0f})
        for (float y : {0.09f, H - 0.09f})
            for (float z : {-1.0f, 1.0f})
                b.Box({x * (W / 2 - 0.08f), y, z * (L / 2 - 0.08f)}, {0.22f, 0.2f, 0.22f});
    if (!open)
    {
        b.SetColor(rib);
        for (float z = -L / 2 + 0.9f; z < L / 2 - 0.4f; z += 1.4f)
            b.Box({0, H + 0.005f, z}, {W - 0.3f, 0.03f, 0.4f});
        b.SetColor(kSteel);
        for (float x : {-0.8f, -0.3f, 0.3f, 0.8f})
            b.Box({x, H / 2, L / 2 + 0.03f}, {0.05f, H - 0.4f, 0.05f});
        b.SetColor(frame);
        b.Box({0, H / 2, L / 2 + 0.012f}, {0.03f, H - 0.3f, 0.02f});
    }
    // Stencils on both sides: the owner's code in large letters near the top, the size and
    // weight plate low at the door end, and a warning diamond.
    const Color stencil = colour == kWhite ? kDarkSteel : kWhite;
    for (float s : {-1.0f, 1.0f})
    {
        const float x = s * (W / 2 + 0.045f);
        b.SetColor(stencil);
        for (int k = 0; k < 2; ++k)
            b.Box({x, H - 0.55f, -L / 2 + 1.05f + 0.72f * static_cast<float>(k)}, {0.01f, 0.34f, 0.6f});
        b.Box({x, H - 0.55f, -L / 2 + 3.3f}, {0.01f, 0.34f, 1.2f});
        b.Box({x, 0.62f, L / 2 - 1.1f}, {0.01f, 0.3f, 0.9f});
        b.SetColor(kSignal);
        b.PushTransform(MeshBuilder::Pose({x, 1.2f, L / 2 - 1.1f}, {45, 0, 0}));
        b.Box({0, 0, 0}, {0.01f, 0.32f, 0.32f});
        b.PopTransform();
    }
    b.PopTransform();
    if (!solid)
        return;
    if (open)
    {
        for (float s : {-1.0f, 1.0f})
            Solid(at + Turned(yaw, {s * (W / 2 - 0.05f), H / 2, 0}), {0.1f, H, L}, yaw, "ContainerSide",
                  "Metal");
        Solid(at + Turned(yaw, {0, 0.08f, 0}), {W, 0.16f, L}, yaw, "ContainerFloor", "Metal");
        Solid(at + Turned(yaw, {0, H - 0.06f, 0}), {W, 0.12f, L}, yaw, "ContainerRoof", "Metal");
    }
    else
        Solid(at + Turned(yaw, {0, H / 2, 0}), {W, H, L}, yaw, "Container", "Metal");
}

void ProtoBuilder::TiltedSolid(glm::vec3 center, glm::vec3 size, glm::vec3 euler, const char* name,
                               const char* surface)
{
    auto& object = m_Scene.CreateObject(name);
    if (surface)
        object.SetTag(surface);
    object.GetTransform().SetPosition(center);
    object.GetTransform().SetEulerAngles(euler);
    object.AddComponent<engine::BoxCollider>().size = size;
    engine::NavMeshBuildSource source;
    source.kind = engine::NavMeshBuildSource::Kind::Box;
    source.transform = MeshBuilder::Pose(center, euler);
    source.size = size;
    m_Sources.push_back(source);
}

void ProtoBuilder::MeshGround(const char* name, std::shared_ptr<engine::TriangleMesh> mesh)
{
    auto& object = m_Scene.CreateObject(name);
    object.AddComponent<engine::MeshCollider>().mesh = mesh;
    engine::NavMeshBuildSource source;
    source.kind = engine::NavMeshBuildSource::Kind::Mesh;
    source.mesh = std::move(mesh);
    m_Sources.push_back(source);
}

void ProtoBuilder::Ramp(glm::vec3 foot, float yaw, float rise, float length, float width)
{
    // A steel ramp of chequer plate rising along `yaw` from `foot`, with hand rails.
    const float pitch = -glm::degrees(std::asin(rise / length));
    const float run = std::sqrt(length * length - rise * rise);
    const glm::vec3 mid = foot + Turned(yaw, {0, rise / 2 - 0.06f, run / 2});
    MeshBuilder b;
    b.PushTransform(MeshBuilder::Pose(mid, {pitch, yaw, 0}));
    b.SetColor(kDarkSteel);
    b.Box({0, 0, 0}, {width, 0.12f, length});
    b.SetColor(kYellow);
    for (float s : {-1.0f, 1.0f})
    {
        b.Box({s * width / 2, 0.95f, 0}, {0.06f, 0.06f, length});
        b.Box({s * width / 2, 0.5f, 0}, {0.04f, 0.04f, length});
        for (float z = -length / 2 + 0.2f; z < length / 2; z += 1.5f)
            b.Box({s * width / 2, 0.5f, z}, {0.06f, 1.0f, 0.06f});
    }
    b.PopTransform();
    // Legs down to the ground.
    b.SetColor(kSteel);
    for (float t : {0.35f, 0.7f})
        for (float s : {-1.0f, 1.0f})
        {
            const float h = rise * t;
            b.Box(foot + Turned(yaw, {s * (width / 2 - 0.1f), h / 2, run * t}), {0.1f, h, 0.1f});
        }
    Visual("Ramp", b, m_Metal, 30);
    TiltedSolid(mid, {width, 0.12f, length}, {pitch, yaw, 0}, "Ramp", "Metal");
    for (float s : {-1.0f, 1.0f})
        TiltedSolid(mid + Turned(yaw, {s * (width / 2 + 0.05f), 0.5f, 0}), {0.1f, 1.0f, length},
                    {pitch, yaw, 0}, "RampRail", "Metal");
}

void ProtoBuilder::ContainerYard()
{
    // The container yard south of the compound: rows of containers with lanes between them,
    // some stacked two high, two open ones to run through, and a ramp up onto the middle row
    // whose tops are a walkway over the maze.
    MeshBuilder b;
    const Color colours[] = {kOlive, kNavy, kRust, kSignal, Color::Rgb(0x4E7A74), kWhite, kOlive, kRust};
    int k = 0;
    auto place = [&](glm::vec3 at, float yaw, bool open = false)
    {
        Container(b, at, yaw, colours[k % 8], open);
        ++k;
    };
    // Row one (z -24): containers across X with lanes.
    for (float x : {-6.0f, 6.0f, 14.0f, 30.0f})
        place({x, 0, -24}, 90);
    place({22, 0, -24}, 90, true);
    // Row two (z -32): the walkway row, end to end from x 0 to 24, the ramp at its west end.
    for (float x = 2.5f; x < 26; x += 6.06f)
        place({x, 0, -32}, 90);
    // Stacked pairs and a square of four further out.
    for (float x : {-12.0f, 36.0f})
    {
        place({x, 0, -32}, 0);
        Container(b, {x, 2.6f, -32}, 0, colours[(k + 3) % 8], false, false);
        ++k;
        Solid({x, 2.6f + 1.3f, -32}, {2.44f, 2.59f, 6.06f}, 0, "ContainerStack", "Metal");
    }
    for (float x : {-4.0f, 10.0f, 26.0f, 40.0f})
        place({x, 0, -40}, 90);
    place({18, 0, -40}, 0, true);
    for (float x : {2.0f, 16.0f, 32.0f, 46.0f})
        place({x, 0, -46.5f}, 90);
    // The stack at the walkway's far end, a lookout over the yard.
    Container(b, {26.6f, 2.6f, -32}, 90, kNavy, false, false);
    Solid({26.6f, 2.6f + 1.3f, -32}, {6.06f, 2.59f, 2.44f}, 0, "ContainerStack", "Metal");
    Visual("Containers", b, m_Metal, 30);
    // The ramp's top meets the first container's end.
    Ramp({2.5f - 3.03f - std::sqrt(8.6f * 8.6f - 2.6f * 2.6f), 0, -32}, 90, 2.6f, 8.6f, 2.0f);
    Crates({8, 0, -28}, 30, 3);
    Drums({28, 0, -36}, 4);
    Drums({-12, 0, -38}, 3);
}

void ProtoBuilder::Tower(glm::vec3 at)
{
    // The control tower: a white shaft with red bands, a glazed cab overhanging it, a roof
    // of antennas and a beacon; the landmark seen from everywhere on the ground.
    constexpr float kShaft = 5, kHeight = 13;
    MeshBuilder b, glass;
    b.PushTransform(MeshBuilder::Pose(at));
    b.SetColor(kConcreteDark);
    b.Box({0, 0.3f, 0}, {kShaft + 1.2f, 0.6f, kShaft + 1.2f}, 0.05f);
    for (int i = 0; i < 6; ++i)
    {
        b.SetColor(i % 2 == 0 ? kWhite : kRed);
        const float h = kHeight / 6;
        b.Box({0, h * (static_cast<float>(i) + 0.5f), 0}, {kShaft, h, kShaft}, 0.02f);
    }
    b.SetColor(kDarkSteel);
    b.Box({0, 1.1f, kShaft / 2 + 0.02f}, {1.2f, 2.2f, 0.06f});
    // The cab: a floor slab, posts between the panes, a roof slab with a parapet.
    b.SetColor(kWhite);
    b.Box({0, kHeight + 0.2f, 0}, {8, 0.4f, 8}, 0.04f);
    b.Box({0, kHeight + 0.8f, 0}, {7.6f, 0.8f, 7.6f});
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            b.Box({x * 3.7f, kHeight + 2.2f, z * 3.7f}, {0.2f, 2.2f, 0.2f});
    b.SetColor(kConcreteDark);
    b.Box({0, kHeight + 3.45f, 0}, {8.4f, 0.3f, 8.4f}, 0.04f);
    b.SetColor(kSteel);
    for (float x : {-2.5f, 1.5f})
    {
        Pole(b, {x, kHeight + 3.6f, 1.0f}, 4, 0.05f, 0.05f, 5);
    }
    b.Box({2.0f, kHeight + 4.1f, -1.8f}, {1.2f, 1.0f, 0.8f}, 0.04f);
    b.PopTransform();
    glass.PushTransform(MeshBuilder::Pose(at));
    glass.SetColor(Color::White());
    glass.Box({0, kHeight + 2.2f, 0}, {7.3f, 2.2f, 7.3f});
    glass.PopTransform();
    Visual("Tower", b, m_Concrete, 25);
    Visual("TowerGlass", glass, m_Glass, 25);
    auto beacon = Material::Make("Beacon", kRed);
    beacon->emission = Color::Rgb(0xFF4A3A);
    beacon->unlit = true;
    MeshBuilder lamp;
    lamp.PushTransform(MeshBuilder::Pose(at + glm::vec3(-2.5f, kHeight + 7.7f, 1.0f)));
    lamp.Sphere(0.18f, 8, 5);
    lamp.PopTransform();
    Visual("TowerBeacon", lamp, beacon, 30, false);
    m_Meshes.pop_back();
    Solid(at + glm::vec3(0, kHeight / 2, 0), {kShaft + 1.2f, kHeight, kShaft + 1.2f}, 0, "Tower", "Concrete");

    // A windsock on a mast beside it.
    MeshBuilder sock, mastParts;
    const glm::vec3 mast = at + glm::vec3(6, 0, -4);
    mastParts.SetColor(kConcreteDark);
    mastParts.Box(mast + glm::vec3(0, 0.15f, 0), {0.5f, 0.3f, 0.5f}, 0.04f);
    mastParts.SetColor(kSteel);
    Pole(mastParts, mast + glm::vec3(0, 0.3f, 0), 6.7f, 0.08f, 0.06f, 8);
    mastParts.SetColor(kSignal);
    for (float y : {1.6f, 3.2f})
        mastParts.Box(mast + glm::vec3(0, y, 0), {0.2f, 0.3f, 0.2f});
    for (int i = 0; i < 5; ++i)
    {
        sock.SetColor(i % 2 == 0 ? kSignal : kWhite);
        const float r0 = 0.4f - 0.05f * static_cast<float>(i);
        sock.PushTransform(MeshBuilder::Pose(
            mast + glm::vec3(0.35f + 0.5f * static_cast<float>(i), 6.7f - 0.08f * static_cast<float>(i), 0),
            {0, 0, 90 + 4.0f * static_cast<float>(i)}));
        sock.Cone(r0, r0 - 0.05f, 0.5f, 8);
        sock.PopTransform();
    }
    Visual("Windsock", sock, m_Canvas, 30);
    Visual("WindsockMast", mastParts, m_Metal, 30);
    Solid(mast + glm::vec3(0, 1.5f, 0), {0.3f, 3, 0.3f}, 0, "WindsockMast", "Metal");
}

void ProtoBuilder::Gallery(glm::vec3 at)
{
    // The shooting gallery: a roofed firing line facing north with shooting benches between
    // the lanes, steel targets down range at three distances, and an earth backstop.
    MeshBuilder frame, roof, b, wood, targets;
    frame.PushTransform(MeshBuilder::Pose(at));
    roof.PushTransform(MeshBuilder::Pose(at));
    // The frame: steel posts on concrete footings, a beam along each row, rafters over the
    // posts and knee braces where post meets beam.
    for (float x = -8.5f; x <= 8.6f; x += 4.25f)
        for (float z : {-2.0f, 2.0f})
        {
            frame.SetColor(kConcreteDark);
            frame.Box({x, 0.03f, z}, {0.3f, 0.06f, 0.3f}, 0.01f);
            frame.SetColor(kDarkSteel);
            frame.Box({x, 0.065f, z}, {0.22f, 0.012f, 0.22f});
            frame.SetColor(kPaleSteel);
            frame.Box({x, 1.47f, z}, {0.14f, 2.8f, 0.14f});
            frame.Box({x, 1.47f, z}, {0.05f, 2.8f, 0.18f});
            // A guard band of yellow and black at shoulder height, where a body turning
            // with a gun meets the post.
            for (int k = 0; k < 4; ++k)
            {
                frame.SetColor(k % 2 ? kBlack : kYellow);
                frame.Box({x, 0.95f + 0.15f * static_cast<float>(k), z}, {0.16f, 0.15f, 0.2f});
            }
            for (float s : {-1.0f, 1.0f})
                if (std::abs(x + s * 0.6f) < 8.8f)
                {
                    frame.PushTransform(MeshBuilder::Pose({x + s * 0.32f, 2.56f, z}, {0, 0, -s * 45}));
                    frame.Box({0, 0, 0}, {0.07f, 0.8f, 0.07f});
                    frame.PopTransform();
                }
            Solid(at + glm::vec3(x, 1.5f, z), {0.2f, 3, 0.2f}, 0, "GalleryPost", "Metal");
        }
    frame.SetColor(kPaleSteel);
    for (float z : {-2.0f, 2.0f})
        frame.Box({0, 2.97f, z}, {17.6f, 0.26f, 0.14f});
    for (float x = -8.5f; x <= 8.6f; x += 4.25f)
        frame.Box({x, 3.15f, 0}, {0.12f, 0.1f, 4.6f});
    // Purlins along the roof under the sheets.
    frame.SetColor(kDarkSteel);
    for (float z = -2.1f; z <= 2.2f; z += 1.05f)
        frame.Box({0, 3.23f, z}, {18.0f, 0.06f, 0.06f});
    frame.PopTransform();
    // The roof: corrugated olive sheets across the frame with their ridges, capped all round
    // by a fascia board in the range's orange and white.
    roof.SetColor(kOlive);
    roof.Box({0, 3.28f, 0}, {18.4f, 0.04f, 4.8f});
    roof.SetColor(engine::Lerp(kOlive, kBlack, 0.2f));
    for (float x = -9.1f; x <= 9.15f; x += 0.3f)
        roof.Box({x, 3.315f, 0}, {0.07f, 0.03f, 4.8f});
    for (float z : {-2.42f, 2.42f})
    {
        for (int i = 0; i < 12; ++i)
        {
            roof.SetColor(i % 2 ? kWhite : kSignal);
            roof.Box({-9.2f + 1.5333f * (static_cast<float>(i) + 0.5f), 3.25f, z}, {1.5333f, 0.26f, 0.05f});
        }
        roof.SetColor(kDarkSteel);
        roof.Box({0, 3.39f, z}, {18.45f, 0.04f, 0.08f});
    }
    for (float x : {-9.22f, 9.22f})
    {
        roof.SetColor(kSignal);
        roof.Box({x, 3.25f, 0}, {0.05f, 0.26f, 4.9f});
    }
    // A lane number board hung from the front beam over each lane: one to four white bars.
    for (int lane = 0; lane < 4; ++lane)
    {
        const float x = -6.4f + 4.25f * static_cast<float>(lane);
        roof.SetColor(kDarkSteel);
        for (float s : {-0.35f, 0.35f})
            roof.Box({x + s, 2.78f, -2.0f}, {0.03f, 0.14f, 0.03f});
        roof.SetColor(kNavy);
        roof.Box({x, 2.5f, -2.0f}, {1.0f, 0.42f, 0.04f}, 0.01f);
        roof.SetColor(kWhite);
        for (int k = 0; k <= lane; ++k)
            roof.Box({x - 0.09f * static_cast<float>(lane) + 0.18f * static_cast<float>(k), 2.5f, -2.025f},
                     {0.08f, 0.26f, 0.01f});
    }
    roof.PopTransform();
    for (int lane = 0; lane < 4; ++lane)
    {
        const float x = at.x - 6.4f + 4.25f * static_cast<float>(lane);
        const glm::vec3 bench{x, 0, at.z + 1.0f};
        // The shooting bench: a planked top on a welded steel frame, a shelf below with an
        // ammunition box, and a rest for the gun on the top.
        b.SetColor(kDarkSteel);
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f})
                b.Box(bench + glm::vec3(sx * 1.2f, 0.44f, sz * 0.28f), {0.07f, 0.88f, 0.07f});
        for (float sz : {-1.0f, 1.0f})
        {
            b.Box(bench + glm::vec3(0, 0.84f, sz * 0.28f), {2.47f, 0.07f, 0.05f});
            b.Box(bench + glm::vec3(0, 0.22f, sz * 0.28f), {2.47f, 0.05f, 0.05f});
        }
        for (float sx : {-1.0f, 1.0f})
            b.Box(bench + glm::vec3(sx * 1.2f, 0.22f, 0), {0.05f, 0.05f, 0.56f});
        b.SetColor(Color::Rgb(0x4E5A3A));
        b.Box(bench + glm::vec3(0.55f, 0.4f, 0), {0.5f, 0.26f, 0.26f}, 0.02f);
        b.SetColor(kDarkSteel);
        b.Box(bench + glm::vec3(0.55f, 0.54f, 0), {0.16f, 0.025f, 0.04f});
        b.SetColor(kRed);
        b.Box(bench + glm::vec3(-0.5f, 1.0f, 0.15f), {0.32f, 0.11f, 0.22f}, 0.04f);
        wood.SetColor(Color::Rgb(0xB08A5C));
        wood.Box(bench + glm::vec3(0, 0.905f, 0), {2.6f, 0.07f, 0.7f}, 0.01f);
        wood.SetColor(Color::Rgb(0x9A7650));
        wood.Box(bench + glm::vec3(0, 0.255f, 0), {2.42f, 0.03f, 0.5f});
        Solid({x, 0.45f, at.z + 1.0f}, {2.6f, 0.9f, 0.7f}, 0, "GalleryCounter", "Wood");
        // Down range: a silhouette plate at each distance, on a steel post in a footing.
        for (int d = 0; d < 3; ++d)
        {
            const glm::vec3 p{x + 0.8f * static_cast<float>(d % 2) - 0.4f, 0,
                              at.z + 9 + 5 * static_cast<float>(d)};
            targets.SetColor(kConcreteDark);
            targets.Box(p + glm::vec3(0, 0.06f, 0), {0.4f, 0.12f, 0.4f}, 0.02f);
            targets.SetColor(kSteel);
            targets.Box(p + glm::vec3(0, 0.56f, 0), {0.1f, 0.9f, 0.1f});
            targets.SetColor(kYellow);
            targets.Box(p + glm::vec3(0, 0.3f, 0), {0.11f, 0.12f, 0.11f});
            targets.SetColor(d == 1 ? kSignal : kWhite);
            targets.Box(p + glm::vec3(0, 1.35f, 0), {0.7f, 0.7f, 0.05f}, 0.05f);
            targets.PushTransform(MeshBuilder::Pose(p + glm::vec3(0, 1.9f, 0), {90, 0, 0}));
            targets.Cylinder(0.25f, 0.05f, 10);
            targets.PopTransform();
            targets.SetColor(kRed);
            targets.Box(p + glm::vec3(0, 1.4f, -0.03f), {0.18f, 0.18f, 0.02f});
            Solid(p + glm::vec3(0, 0.5f, 0), {0.3f, 1, 0.3f}, 0, "TargetPost", "Metal");
        }
    }
    Visual("GalleryFrame", frame, m_Metal, 30);
    Visual("GalleryRoof", roof, m_Metal, 30);
    Visual("GalleryBenches", b, m_Metal, 30);
    Visual("GalleryBenchTops", wood, m_Wood, 30);
    Visual("GalleryTargets", targets, m_Metal, 30);
    // The range's backstop, too steep to climb (50°): its ridge was a perch out of the dead's
    // reach, too narrow and too near the fence for their walking ground.
    Berm(at + glm::vec3(0, 0, 24), 0, {22, 7}, 2.4f, 2.0f);
}

void ProtoBuilder::ShootHouse(glm::vec3 at)
{
    // The shoot house: a roofless concrete room block for clearing drills, 10 by 8 m, with
    // a doorway in each side and a wall across the middle with its own door.
    MeshBuilder b;
    constexpr float kH = 2.8f, kT = 0.3f, kX = 5, kZ = 4, kDoor = 1.6f;
    auto wall = [&](glm::vec3 from, glm::vec3 to)
    {
        const glm::vec3 d = to - from;
        const glm::vec3 mid = at + (from + to) * 0.5f + glm::vec3(0, kH / 2, 0);
        const glm::vec3 size = std::abs(d.x) > std::abs(d.z) ? glm::vec3(std::abs(d.x) + kT, kH, kT)
                                                             : glm::vec3(kT, kH, std::abs(d.z) + kT);
        b.SetColor(kConcrete);
        b.Box(mid, size, 0.03f);
        b.SetColor(kSignal);
        b.Box(mid + glm::vec3(0, kH / 2 - 0.1f, 0), size + glm::vec3(0.02f, -kH + 0.2f, 0.02f));
        Solid(mid, size, 0, "ShootHouse", "Concrete");
    };
    const float d = kDoor / 2;
    // South and north walls with a door off centre, east and west with one in the middle.
    wall({-kX, 0, -kZ}, {-1.5f - d, 0, -kZ});
    wall({-1.5f + d, 0, -kZ}, {kX, 0, -kZ});
    wall({-kX, 0, kZ}, {2 - d, 0, kZ});
    wall({2 + d, 0, kZ}, {kX, 0, kZ});
    for (float s : {-1.0f, 1.0f})
    {
        wall({s * kX, 0, -kZ}, {s * kX, 0, -d});
        wall({s * kX, 0, d}, {s * kX, 0, kZ});
    }
    wall({0, 0, -kZ + kT}, {0, 0, -d - 0.6f});
    wall({0, 0, d + 0.6f}, {0, 0, kZ - kT});
    Visual("ShootHouse", b, m_Concrete, 30);
}

void ProtoBuilder::Berm(glm::vec3 at, float yaw, glm::vec2 base, float height, float slopeRun)
{
    // A bank of packed earth: a flat-topped mound, ground for everyone where its slopes are
    // under 45° (`slopeRun` over `height`), a wall where they are steeper.
    const glm::vec2 top = base - glm::vec2(2 * slopeRun);
    const glm::vec3 b0[] = {{-base.x / 2, 0, -base.y / 2},
                            {base.x / 2, 0, -base.y / 2},
                            {base.x / 2, 0, base.y / 2},
                            {-base.x / 2, 0, base.y / 2}};
    const glm::vec3 t0[] = {{-top.x / 2, height, -top.y / 2},
                            {top.x / 2, height, -top.y / 2},
                            {top.x / 2, height, top.y / 2},
                            {-top.x / 2, height, top.y / 2}};
    auto mesh = std::make_shared<engine::TriangleMesh>();
    MeshBuilder b;
    const glm::vec3 inside = at + glm::vec3(0, height * 0.3f, 0);
    auto world = [&](glm::vec3 p) { return at + Turned(yaw, p); };
    auto tri = [&](glm::vec3 p0, glm::vec3 p1, glm::vec3 p2)
    {
        p0 = world(p0), p1 = world(p1), p2 = world(p2);
        if (glm::dot(glm::cross(p1 - p0, p2 - p0), (p0 + p1 + p2) / 3.0f - inside) < 0)
            std::swap(p1, p2);
        const auto n = static_cast<std::uint32_t>(mesh->vertices.size());
        mesh->vertices.insert(mesh->vertices.end(), {p0, p1, p2});
        mesh->indices.insert(mesh->indices.end(), {n, n + 1, n + 2});
        b.Triangle(p0, p1, p2);
    };
    b.SetColor(kEarthDark);
    for (int i = 0; i < 4; ++i)
    {
        const int j = (i + 1) % 4;
        tri(b0[i], b0[j], t0[j]);
        tri(b0[i], t0[j], t0[i]);
    }
    b.SetColor(engine::Lerp(kEarth, kOlive, 0.3f));
    tri(t0[0], t0[1], t0[2]);
    tri(t0[0], t0[2], t0[3]);
    Visual("Berm", b, m_Earth, 20, false);
    MeshGround("Berm", mesh);
}

void ProtoBuilder::Truck(glm::vec3 at, float yaw, Color body)
{
    // A cargo truck hulk used as a target: cab, flat bed with a canvas hood, six wheels,
    // painted rings on the doors.
    MeshBuilder b, wheels;
    b.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    b.SetColor(body);
    b.Box({0, 1.55f, 2.4f}, {2.3f, 1.7f, 1.9f}, 0.08f);
    b.Box({0, 0.9f, 0}, {2.3f, 0.35f, 6.4f}, 0.03f);
    b.SetColor(Color::Rgb(0x2A3A44));
    b.Box({0, 2.0f, 3.36f}, {1.9f, 0.6f, 0.04f});
    b.SetColor(engine::Lerp(body, kSand, 0.5f));
    b.Box({0, 1.85f, -0.8f}, {2.35f, 1.6f, 4.2f}, 0.12f);
    // The hood's hoops under the canvas, and its ropes.
    b.SetColor(engine::Lerp(body, kSand, 0.35f));
    for (float z : {-2.6f, -1.4f, -0.2f, 1.0f})
        b.Box({0, 2.62f, z}, {2.4f, 0.08f, 0.12f}, 0.03f);
    b.SetColor(kDarkSteel);
    for (float z : {-2.4f, -1.6f, -0.8f, 0.0f, 0.8f})
        for (float s : {-1.0f, 1.0f})
            b.Box({s * 1.18f, 1.5f, z}, {0.03f, 0.7f, 0.04f});
    b.SetColor(kSignal);
    for (float s : {-1.0f, 1.0f})
    {
        b.Box({s * 1.17f, 1.55f, 2.3f}, {0.02f, 0.8f, 0.8f});
        b.SetColor(kWhite);
        b.Box({s * 1.18f, 1.55f, 2.3f}, {0.02f, 0.4f, 0.4f});
        b.SetColor(kSignal);
    }
    b.PopTransform();
    wheels.SetColor(kBlack);
    for (float z : {2.3f, -0.9f, -2.3f})
        for (float s : {-1.0f, 1.0f})
        {
            wheels.PushTransform(MeshBuilder::Pose(at + Turned(yaw, {s * 1.0f, 0.5f, z}), {0, yaw, 90}));
            wheels.Cylinder(0.5f, 0.4f, 10);
            wheels.PopTransform();
        }
    Visual("Truck", b, m_Painted, 30);
    Visual("TruckWheels", wheels, m_Painted, 40);
    Solid(at + Turned(yaw, {0, 1.3f, 0.2f}), {2.4f, 2.6f, 6.6f}, yaw, "Truck", "Metal");
}

void ProtoBuilder::Tank(glm::vec3 at, float yaw)
{
    // A gutted tank on the vehicle range: hull, tracks, a turret with its gun, scorched and
    // painted with aiming rings.
    MeshBuilder b;
    b.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    b.SetColor(Color::Rgb(0x5A6048));
    b.Box({0, 1.0f, 0}, {3.0f, 1.0f, 6.6f}, 0.2f);
    b.SetColor(kBlack);
    for (float s : {-1.0f, 1.0f})
        b.Box({s * 1.65f, 0.55f, 0}, {0.7f, 1.1f, 6.8f}, 0.3f);
    b.SetColor(Color::Rgb(0x4E5440));
    b.PushTransform(MeshBuilder::Pose({0, 1.9f, -0.4f}, {0, 20, 0}));
    b.Box({0, 0, 0}, {2.4f, 0.8f, 3.0f}, 0.25f);
    b.SetColor(Color::Rgb(0x3A3E34));
    b.PushTransform(MeshBuilder::Pose({0, 0.05f, 3.4f}, {92, 0, 0}));
    b.Cylinder(0.12f, 4.2f, 8);
    b.PopTransform();
    b.SetColor(kSignal);
    b.Box({1.21f, 0, 0}, {0.02f, 0.6f, 0.6f});
    b.PopTransform();
    b.PopTransform();
    Visual("Tank", b, m_Painted, 30);
    Solid(at + glm::vec3(0, 1.1f, 0), {3.8f, 2.2f, 7.0f}, yaw, "Tank", "Metal");
}

void ProtoBuilder::VehicleRange()
{
    // The vehicle range west of the compound: target hulks among earth berms. Each berm's top
    // is over two metres across, so that the dead walk up after a player who climbs it (their
    // walking ground keeps half a metre from every edge).
    Berm({-34, 0, -2}, 0, {7.7f, 14}, 1.6f, 2.6f);
    Berm({-42, 0, -26}, 60, {7.7f, 12}, 1.6f, 2.6f);
    Berm({-26, 0, -40}, 0, {12, 7.2f}, 1.5f, 2.5f);
    Berm({-44, 0, 4}, 90, {7.2f, 10}, 1.6f, 2.4f);
    Tank({-26, 0, -16}, 35);
    Truck({-42, 0, -12}, -20, kOlive);
    Truck({-30, 0, 8}, 100, Color::Rgb(0x7A6A4A));
    Truck({-40, 0, -40}, 150, kOlive);
    Sandbags({-22, 0, 2}, 90, 4, 2);
    Drums({-36, 0, -34}, 3);
}

void ProtoBuilder::Crates(glm::vec3 at, float yaw, int count)
{
    MeshBuilder b;
    b.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    const glm::vec3 places[] = {{0, 0, 0}, {1.15f, 0, 0.1f}, {0.55f, 1.0f, 0.05f}, {-0.1f, 0, 1.1f}};
    for (int i = 0; i < count && i < 4; ++i)
    {
        const glm::vec3 c = places[i] + glm::vec3(0, 0.5f, 0);
        b.SetColor(i % 2 ? kOlive : Color::Rgb(0x6E7450));
        if (i == 2)
            b.Box(c, {1.1f, 1.0f, 1.0f}, 0.03f);
        else
            SolidBox(b, at, yaw, c, {1.1f, 1.0f, 1.0f}, 0.03f, "Wood");
        b.SetColor(kDarkSteel);
        b.Box(c, {1.13f, 0.1f, 1.03f});
        b.SetColor(kWhite);
        b.Box(c + glm::vec3(0, 0.2f, 0.503f), {0.6f, 0.2f, 0.01f});
    }
    b.PopTransform();
    Visual("Crates", b, m_Canvas, 30);
}

void ProtoBuilder::Sandbags(glm::vec3 at, float yaw, int length, int rows)
{
    MeshBuilder b;
    b.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    b.SetColor(kSand);
    for (int r = 0; r < rows; ++r)
        for (int i = 0; i < length - (r % 2); ++i)
        {
            const float x = (static_cast<float>(i) - static_cast<float>(length - 1 - r % 2) / 2) * 0.62f;
            b.SetColor(engine::Lerp(kSand, kEarthDark, 0.15f * static_cast<float>((i + r) % 3)));
            b.Box({x, 0.14f + 0.26f * static_cast<float>(r), 0}, {0.6f, 0.26f, 0.4f}, 0.09f);
        }
    b.PopTransform();
    Visual("Sandbags", b, m_Canvas, 40);
    Solid(at + glm::vec3(0, 0.13f * static_cast<float>(rows), 0),
          {0.62f * static_cast<float>(length), 0.26f * static_cast<float>(rows), 0.45f}, yaw, "Sandbags");
}

void ProtoBuilder::Drums(glm::vec3 at, int count)
{
    MeshBuilder b;
    for (int i = 0; i < count; ++i)
    {
        const float a = 2.3f * static_cast<float>(i);
        const glm::vec3 p = at + glm::vec3(0.65f * std::cos(a), 0, 0.65f * std::sin(a)) * (i ? 1.0f : 0.0f);
        b.SetColor(i % 2 ? kNavy : kSignal);
        b.PushTransform(MeshBuilder::Pose(p + glm::vec3(0, 0.45f, 0)));
        b.Cylinder(0.3f, 0.9f, 10);
        b.SetColor(kDarkSteel);
        for (float y : {-0.15f, 0.15f})
        {
            b.PushTransform(MeshBuilder::Pose({0, y, 0}));
            b.Cylinder(0.31f, 0.04f, 10);
            b.PopTransform();
        }
        b.PopTransform();
        Solid(p + glm::vec3(0, 0.45f, 0), {0.6f, 0.9f, 0.6f}, 0, "Drum", "Metal");
    }
    Visual("Drums", b, m_Metal, 40);
}

void ProtoBuilder::FenceStore(glm::vec3 at, float yaw, int kind)
{
    // Local +Z is the fence behind the store, X runs along it.
    MeshBuilder b, wood;
    b.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    wood.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    auto pallet = [&wood](glm::vec3 p)
    {
        wood.SetColor(Color::Rgb(0xA8865A));
        for (float x : {-0.5f, 0.0f, 0.5f})
            wood.Box(p + glm::vec3(x, 0.05f, 0), {0.1f, 0.1f, 1.2f});
        wood.SetColor(Color::Rgb(0xB89868));
        wood.Box(p + glm::vec3(0, 0.12f, 0), {1.0f, 0.04f, 1.2f});
    };
    auto drum = [&b](glm::vec3 p, Color c)
    {
        b.SetColor(c);
        b.PushTransform(MeshBuilder::Pose(p + glm::vec3(0, 0.45f, 0)));
        b.Cylinder(0.3f, 0.9f, 8);
        b.SetColor(kDarkSteel);
        b.Cylinder(0.31f, 0.05f, 8);
        b.PopTransform();
    };
    // A pallet of wrapped sacks two high, and an empty stack of pallets.
    pallet({-2.2f, 0, -0.7f});
    b.SetColor(Color::Rgb(0xD8D4C4));
    b.Box({-2.2f, 0.55f, -0.7f}, {0.96f, 0.76f, 1.14f}, 0.06f);
    b.SetColor(kSignal);
    b.Box({-2.2f, 0.6f, -1.28f}, {0.5f, 0.24f, 0.01f});
    for (int i = 0; i < 3; ++i)
        pallet({-0.9f, 0.15f * static_cast<float>(i), -0.7f});
    // Drums on a pallet and one standing by.
    pallet({0.4f, 0, -0.7f});
    const Color drums[] = {kNavy, kSignal, kOlive};
    for (int i = 0; i < 4; ++i)
        drum({0.1f + 0.6f * static_cast<float>(i % 2), 0.14f, -0.4f - 0.6f * static_cast<float>(i / 2)},
             drums[(i + kind) % 3]);
    drum({1.3f, 0, -1.5f}, drums[kind % 3]);
    // A crate with its stencil and steel corners.
    b.SetColor(kind % 2 ? kOlive : Color::Rgb(0x6E7450));
    b.Box({2.1f, 0.5f, -0.6f}, {1.1f, 1.0f, 1.0f}, 0.03f);
    b.SetColor(kDarkSteel);
    b.Box({2.1f, 0.5f, -0.6f}, {1.13f, 0.1f, 1.03f});
    b.SetColor(kWhite);
    b.Box({2.1f, 0.72f, -1.105f}, {0.6f, 0.2f, 0.01f});
    b.PopTransform();
    wood.PopTransform();
    Visual("FenceStore", b, m_Metal, 40);
    Visual("FenceStorePallets", wood, m_Wood, 40);
}

void ProtoBuilder::Spokes(MatchMode mode)
{
    // Four blast-wall runs from the compound's corners to the fence, each with two gaps.
    // Offense walls up every gap but the one its barrier stands in.
    const float c = kCompound, f = kFence;
    struct Spoke
    {
        glm::vec2 from, dir;
    };
    const Spoke spokes[] = {{{c, c}, {0, 1}}, {{c, -c}, {1, 0}}, {{-c, -c}, {0, -1}}, {{-c, c}, {-1, 0}}};
    for (int i = 0; i < 4; ++i)
    {
        const Spoke& s = spokes[i];
        auto at = [&](float t) { return s.from + s.dir * t; };
        // Gaps at 7.5..12.5 and 25.5..30.5 along the spoke (the first is the near gap).
        const float gaps[][2] = {{7.5f, 12.5f}, {25.5f, 30.5f}};
        BlastWall(at(0), at(gaps[0][0]));
        BlastWall(at(gaps[0][1]), at(gaps[1][0]));
        BlastWall(at(gaps[1][1]), at(f - c));
        if (mode == MatchMode::Offense)
        {
            // The far gap of the north-east, south-east and south-west spokes holds a barrier;
            // the rest close.
            BlastWall(at(gaps[0][0]), at(gaps[0][1]));
            if (i == 3)
                BlastWall(at(gaps[1][0]), at(gaps[1][1]));
        }
    }
}

void ProtoBuilder::Shop(ShopType type, glm::vec3 at, float yaw)
{
    BuildShopStand(m_Scene, type, at, yaw);
    const glm::vec3 size = ShopStandSize(type);
    Solid(at + glm::vec3(0, size.y / 2, 0), size, yaw, "ShopStand", ShopStandSurface(type));
}

void ProtoBuilder::SpawnPoints(MatchMode mode)
{
    // At the fence all round, each behind what stands in its part of the ground; the mutants
    // come from three far corners. Defense spawns one zombie at every point each pass, so it
    // uses six of them, none in the north: every zombie walks the long way round through the
    // spokes' gaps to the gates, in sight of the square for the last stretch.
    auto point = [&](glm::vec3 p, SpawnType type)
    {
        auto& object = m_Scene.CreateObject(type == SpawnType::Normal ? "SpawnPoint" : "MutantSpawnPoint");
        object.GetTransform().SetPosition(p);
        object.GetTransform().SetEulerAngles({0, glm::degrees(std::atan2(-p.x, -p.z)), 0});
        object.AddComponent<SpawnPoint>().spawnType = type;
    };
    struct Place
    {
        glm::vec3 at;
        bool defense;
    };
    for (const Place& p : {Place{{-22, 0, 48}, false}, Place{{-47, 0, 47}, false}, Place{{48, 0, 47}, true},
                           Place{{48, 0, -12}, true}, Place{{47, 0, -50}, true}, Place{{-12, 0, -49}, true},
                           Place{{-48, 0, -48}, true}, Place{{-48, 0, 12}, true}, Place{{-48, 0, 24}, false},
                           Place{{28, 0, -50}, false}})
        if (p.defense || mode != MatchMode::Defense)
            point(p.at, SpawnType::Normal);
    for (const glm::vec3& p : {glm::vec3(48, 0, 26), glm::vec3(-48, 0, -24), glm::vec3(-18, 0, 49)})
        if (mode != MatchMode::Defense || p.z < 40)
            point(p, SpawnType::Mutant);
}

void ProtoBuilder::DefenseLayout()
{
    // The three gates of the compound are the entry areas; the dead come at them from all
    // round the ground.
    for (const glm::vec3& gate : kGates)
        BuildDefenseArea(m_Scene, gate + glm::vec3(0, 0, 0.8f), 0, {kGateWidth, 2.4f});
}

void ProtoBuilder::OffenseLayout(MapLayout& layout)
{
    // Out of the compound's middle gate to the tower and the gallery, then clockwise round
    // the ground: the hangars, the container yard, and the vehicle range last. Each barrier stands in the one
    // way on, the next area's gateway just past it.
    const float c = kCompound;
    struct Group
    {
        std::vector<glm::vec3> spawns, mutants;
        int zombies;
        float hp, speed, maxSpeed;
        int reward, respawn, clearReward, mutantEvery;
        float mutantHp;
    };
    const Group groups[] = {
        {{{14.5f, 0, 13.5f}, {14, 0, -14.5f}, {-14, 0, -14.5f}}, {}, 16, 100, 2.0f, 5.0f, 10, 12, 100, 30, 1},
        {{{-16, 0, 42}, {-22, 0, 49}, {-46, 0, 40.6f}, {-12, 0, 47}},
         {{-47, 0, 42}, {-18, 0, 44}},
         24,
         115,
         2.2f,
         5.3f,
         12,
         11,
         150,
         12,
         1},
        {{{48, 0, -12}, {46, 0, 16}, {47, 0, 4}, {40, 0, -13}},
         {{48, 0, 26}, {44, 0, -6}},
         28,
         130,
         2.4f,
         5.6f,
         14,
         10,
         200,
         10,
         1},
        {{{-12, 0, -49}, {-14, 0, -46}, {8, 0, -49}, {24, 0, -50}},
         {{-4, 0, -50}, {-13, 0, -28}},
         32,
         150,
         2.6f,
         6.0f,
         16,
         9,
         250,
         8,
         1.1f},
        {{{-48, 0, 12}, {-30, 0, 13}, {-48, 0, -4}, {-38, 0, 12}},
         {{-46, 0, 10}, {-36, 0, 12}},
         40,
         170,
         2.8f,
         6.4f,
         18,
         8,
         300,
         6,
         1.2f},
    };
    // Barrier i closes the way from area i into area i + 1; the gateway stands 3.5 m past it.
    struct Way
    {
        glm::vec3 at;
        float yaw, width;
        glm::vec3 ahead;
    };
    const Way ways[] = {{kGates[1], 0, kGateWidth + 0.4f, {0, 0, 1}},
                        {{c, 0, 44}, 90, 5.4f, {1, 0, 0}},
                        {{44, 0, -c}, 180, 5.4f, {0, 0, -1}},
                        {{-c, 0, -44}, -90, 5.4f, {-1, 0, 0}}};
    std::vector<glm::vec3> entries = {layout.playerStart};
    for (int i = 0; i < 5; ++i)
    {
        const Group& g = groups[i];
        OffenseGroup group;
        if (i < 4)
        {
            const Way& w = ways[i];
            group.offenseBlock = &BuildOffenseBlock(m_Scene, w.at, w.yaw, w.width);
            BuildOffenseEntry(m_Scene, w.at + w.ahead * 3.5f, w.yaw, {w.width, 2.5f});
            entries.push_back(w.at + w.ahead * 3.5f);
        }
        auto towards = [&](glm::vec3 p)
        {
            const glm::vec3 to = entries[static_cast<std::size_t>(i)] - p;
            return glm::degrees(std::atan2(to.x, to.z));
        };
        for (const glm::vec3& p : g.spawns)
            group.enemySpawners.push_back(&BuildSpawnPlace(m_Scene, "OffenseSpawn", p, towards(p)));
        for (const glm::vec3& p : g.mutants)
            group.mutantEnemySpawners.push_back(
                &BuildSpawnPlace(m_Scene, "OffenseMutantSpawn", p, towards(p)));
        group.zombiesToKill = g.zombies;
        group.zombieHP = g.hp;
        group.zombieSpeed = g.speed;
        group.zombieMaxSpeed = g.maxSpeed;
        group.killReward = g.reward;
        group.respawnDuration = g.respawn;
        group.clearReward = g.clearReward;
        group.mutantSpawnCount = g.mutantEvery;
        group.mutantHPRate = g.mutantHp;
        layout.offenseGroups.push_back(group);
    }
}

MapLayout ProtoBuilder::Build(MatchMode mode)
{
    Environment();
    Ground();
    Fence();
    Compound(mode);
    Spokes(mode);
    Hangar({34, 0, -2});
    Hangar({34, 0, 30});
    ContainerYard();
    VehicleRange();
    Tower({-36, 0, 36});
    Gallery({-2, 0, 24});
    ShootHouse({-16, 0, 42});
    // Outside cover on the hangar apron and along the north.
    Truck({24, 0, 14}, 10, kNavy);
    Sandbags({46, 0, 8}, 0, 5, 3);
    Crates({46, 0, -6}, 40, 3);
    Drums({22, 0, 44}, 4);
    Crates({-24, 0, 26}, -20, 4);
    Sandbags({-25, 0, 38}, 70, 5, 3);
    // Stores along the fence in the quiet stretches between the spawn points.
    FenceStore({8, 0, 50.6f}, 0, 0);
    FenceStore({26, 0, 50.6f}, 0, 1);
    FenceStore({50.6f, 0, 36}, 90, 2);
    FenceStore({-30, 0, -50.6f}, 180, 1);
    FenceStore({38, 0, -50.6f}, 180, 0);
    FenceStore({-50.6f, 0, -36}, -90, 2);
    FenceStore({-50.6f, 0, 32}, -90, 0);
    Visual("BlastWalls", m_Walls, m_Concrete, 30);

    // The compound holds the ammunition, the pistols, the sub-machine guns and the two
    // sentry places in every mode. Survival puts the bigger guns out on the ground: the
    // shotguns in the south hangar, the rifles by the tank, the explosives in the container
    // yard, the marksman rifles at the tower's foot and the sniper rifles on the firing line,
    // and a second crate on the apron between the hangars. Defense keeps the sub-machine guns and the
    // rifles beside the headquarters, so that a better gun is bought without leaving the held
    // ground. Offense sells every gun by the end of its second area (a locker further on could
    // not be reached yet) and puts its crates along the way.
    struct Stand
    {
        ShopType type;
        glm::vec3 at;
        float yaw;
    };
    std::vector<Stand> stands = {
        {ShopType::Ammo, {-5, 0, -9.8f}, 0},   {ShopType::Handgun, {5, 0, -9.8f}, 0},
        {ShopType::Sentry, {-7, 0, 3}, 0},     {ShopType::Sentry, {7, 0, 3}, 0},
        {ShopType::DMR, {-36, 0, 31.8f}, 180}, {ShopType::SniperRifle, {8.6f, 0, 24}, -90},
        {ShopType::Ammo, {40.5f, 0, 14}, -90}};
    if (mode == MatchMode::Survival)
        stands.insert(stands.end(), {{ShopType::SMG, {-14.6f, 0, 6}, 90},
                                     {ShopType::Rifle, {-22, 0, -12}, 90},
                                     {ShopType::Shotgun, {39.6f, 0, -2}, -90},
                                     {ShopType::Explosive, {20, 0, -27.4f}, 180}});
    else if (mode == MatchMode::Defense)
        stands.insert(stands.end(), {{ShopType::SMG, {-9, 0, -6.5f}, 60},
                                     {ShopType::Rifle, {9, 0, -6.5f}, -60},
                                     {ShopType::Shotgun, {39.6f, 0, -2}, -90},
                                     {ShopType::Explosive, {20, 0, -27.4f}, 180}});
    else
        stands.insert(stands.end(), {{ShopType::SMG, {-14.6f, 0, 6}, 90},
                                     {ShopType::Rifle, {9, 0, -6.5f}, -60},
                                     {ShopType::Shotgun, {-6.5f, 0, 19.3f}, 0},
                                     {ShopType::Explosive, {-14, 0, 24}, 90},
                                     {ShopType::Ammo, {-11, 0, -42}, 90}});
    for (const Stand& stand : stands)
        Shop(stand.type, stand.at, stand.yaw);

    MapLayout layout;
    layout.playerStart = {0, 0, 0};
    layout.playerYaw = 0;
    layout.groundSurface = "dirt";
    layout.pickupPlaces = {{-12, 0.2f, -6},  {12, 0.2f, 10}, {34, 0.2f, -8},  {34, 0.2f, 24}, {10, 0.2f, -36},
                           {-34, 0.2f, -30}, {-40, 0.2f, 0}, {-20, 0.2f, 32}, {4, 0.2f, 40}};
    // Offense fights from its own places; the points stay for the spawner's lists.
    SpawnPoints(mode);
    if (mode == MatchMode::Defense)
        DefenseLayout();
    else if (mode == MatchMode::Offense)
        OffenseLayout(layout);
    Finish("proto");
    return layout;
}
} // namespace

MapLayout BuildProtoMap(engine::Scene& scene, MatchMode mode)
{
    return ProtoBuilder(scene).Build(mode);
}
