#include "scenes/art/IslandMap.h"

#include "match/SpawnPoint.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/models/MeshBuilder.h"
#include "platform/models/OcclusionBaker.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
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
#include <string>

using engine::Color;
using engine::Material;
using engine::MeshBuilder;

namespace
{
constexpr float kPi = std::numbers::pi_v<float>;

// The palette: warm sand and timber, cool sea and shade, one hot accent in the fire.
const Color kSand = Color::Rgb(0xE2B478);
const Color kWetSand = Color::Rgb(0x9A7246);
const Color kSeaBed = Color::Rgb(0x4E8478);
const Color kDeep = Color::Rgb(0x2C5A66);
const Color kTimber = Color::Rgb(0x8A5E3A);
const Color kDarkTimber = Color::Rgb(0x5A3A24);
const Color kThatch = Color::Rgb(0xB89350);
const Color kBamboo = Color::Rgb(0xB8A064);
const Color kRock = Color::Rgb(0x7A746C);
const Color kLeaf = Color::Rgb(0x4E7A3A);
const Color kPaint = Color::Rgb(0x3E7A8A);
// Sand packed by feet: a shade darker and duller than the dry sand round it.
const Color kTrodden = Color::Rgb(0xB98A58);

/// The shore's distance from the clearing at an angle (radians).
float ShoreRadius(float angle)
{
    return 38 + 3.5f * std::sin(3 * angle + 0.4f) + 2 * std::sin(5 * angle + 1);
}

/// Ground height: level inland with low dunes, down the beach into knee-deep surf, then
/// shelving into deeper water.
float GroundHeight(float x, float z)
{
    const float r = std::sqrt(x * x + z * z);
    const float shore = ShoreRadius(std::atan2(z, x));
    const float dunes = 0.12f * std::sin(x * 0.31f) * std::sin(z * 0.27f);
    const float beach = glm::smoothstep(shore - 7, shore + 5, r);
    const float deep = glm::smoothstep(shore + 9, shore + 30, r);
    return dunes * (1 - beach) - 0.6f * beach - 1.6f * deep;
}

// The drawn and walked ground: a grid of `kGroundCell` squares over +-`kGroundHalf`, each cut
// into two flat triangles along the diagonal from its +x corner to its +z one.
constexpr float kGroundHalf = 80, kGroundCell = 2.5f;

/// The height of the ground's triangles at a point, which lies off `GroundHeight` by a few
/// centimetres between the grid's corners: what is laid flat on the sand follows this.
float TerrainHeight(float x, float z)
{
    const float gx = (x + kGroundHalf) / kGroundCell, gz = (z + kGroundHalf) / kGroundCell;
    const float i = std::floor(gx), j = std::floor(gz), u = gx - i, w = gz - j;
    auto corner = [&](float di, float dj)
    { return GroundHeight(-kGroundHalf + kGroundCell * (i + di), -kGroundHalf + kGroundCell * (j + dj)); };
    if (u + w <= 1)
        return corner(0, 0) + u * (corner(1, 0) - corner(0, 0)) + w * (corner(0, 1) - corner(0, 0));
    return corner(1, 1) + (1 - u) * (corner(0, 1) - corner(1, 1)) + (1 - w) * (corner(1, 0) - corner(1, 1));
}

/// How worn the sand is, 0 (untouched) to 1 (the middle of a trodden path), on a fine grid
/// over the island: the paths are brushed in with soft edges.
struct WearField
{
    static constexpr float kHalf = 40, kCell = 0.4f;
    static constexpr int kCells = static_cast<int>(2 * kHalf / kCell);

    std::vector<float> values = std::vector<float>((kCells + 1) * (kCells + 1), 0.0f);

    static glm::vec2 Place(int i, int j)
    {
        return {-kHalf + kCell * static_cast<float>(i), -kHalf + kCell * static_cast<float>(j)};
    }
    float At(int i, int j) const
    {
        if (i < 0 || j < 0 || i > kCells || j > kCells)
            return 0;
        return values[static_cast<std::size_t>(i * (kCells + 1) + j)];
    }
    /// Bilinear between the grid's corners.
    float Sample(glm::vec2 p) const
    {
        const float gx = (p.x + kHalf) / kCell, gz = (p.y + kHalf) / kCell;
        const int i = static_cast<int>(std::floor(gx)), j = static_cast<int>(std::floor(gz));
        const float u = gx - static_cast<float>(i), w = gz - static_cast<float>(j);
        return glm::mix(glm::mix(At(i, j), At(i + 1, j), u), glm::mix(At(i, j + 1), At(i + 1, j + 1), u), w);
    }
    /// Whether any wear lies within `radius` of `c`.
    bool Near(glm::vec2 c, float radius) const
    {
        bool found = false;
        Each(c, radius, [&](int i, int j, float) { found = found || At(i, j) > 0; });
        return found;
    }
    /// Wears the sand to `strength` within `half` of `c`, fading out over `feather` beyond it.
    void Brush(glm::vec2 c, float half, float feather, float strength)
    {
        Each(c, half + feather,
             [&](int i, int j, float d)
             {
                 float& v = values[static_cast<std::size_t>(i * (kCells + 1) + j)];
                 v = std::max(v, strength * (1 - glm::smoothstep(half - 0.3f * feather, half + feather, d)));
             });
    }

private:
    template <typename F>
    void Each(glm::vec2 c, float radius, F&& f) const
    {
        const int i0 = std::max(0, static_cast<int>((c.x - radius + kHalf) / kCell)),
                  i1 = std::min(kCells, static_cast<int>((c.x + radius + kHalf) / kCell) + 1),
                  j0 = std::max(0, static_cast<int>((c.y - radius + kHalf) / kCell)),
                  j1 = std::min(kCells, static_cast<int>((c.y + radius + kHalf) / kCell) + 1);
        for (int i = i0; i <= i1; ++i)
            for (int j = j0; j <= j1; ++j)
                if (const float d = glm::distance(Place(i, j), c); d < radius)
                    f(i, j, d);
    }
};

/// The paths trodden from each hut's door to the fire, round the fire, and out to the pier
/// and the lookout: a wide worn band with a narrower packed track down its middle, both
/// wandering a little.
WearField PathWear(const std::vector<glm::vec3>& huts)
{
    WearField wear;
    Scatter s{977};
    auto path = [&](glm::vec3 from, glm::vec3 to, float worn, float packed, float wobble)
    {
        const glm::vec2 a{from.x, from.z}, d = glm::vec2(to.x, to.z) - a;
        const float length = glm::length(d);
        const glm::vec2 side = glm::vec2(-d.y, d.x) / length;
        const float phase = s.Range(0, 6);
        const int steps = std::max(1, static_cast<int>(length / 0.25f));
        for (int k = 0; k <= steps; ++k)
        {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            const glm::vec2 c = a + d * t + side * (wobble * std::sin(t * length * 0.35f + phase));
            const float swell = 1 + 0.2f * std::sin(t * length * 1.3f + phase * 2);
            wear.Brush(c, worn / 2 * swell, 0.7f, 0.5f);
            wear.Brush(c, packed / 2 * swell, 0.45f, 1.0f);
        }
    };
    const glm::vec3 fire{3.5f, 0, 5};
    for (const glm::vec3& h : huts)
    {
        const glm::vec3 door = h - glm::normalize(h) * 3.1f;
        path(door, fire + (door - fire) * 0.25f, 1.9f, 0.9f, 0.5f);
    }
    path({8, 0, 3}, {30, 0, 0.4f}, 1.6f, 0.8f, 0.8f);
    path(fire, {-19, 0, 21}, 1.5f, 0.7f, 0.7f);
    // The ground round the fire, walked bare: an uneven ring of wear.
    for (int k = 0; k < 24; ++k)
    {
        const float a = 2 * kPi * static_cast<float>(k) / 24;
        const float r = 2.6f * (1 + 0.15f * std::sin(3 * a + 1) + 0.1f * std::sin(5 * a + 2));
        wear.Brush({fire.x + r * std::cos(a), fire.z + r * std::sin(a)}, 1.6f, 0.8f, 0.55f);
    }
    wear.Brush({fire.x, fire.z}, 2.4f, 0.8f, 0.55f);
    return wear;
}

class IslandBuilder : public MapKit
{
public:
    explicit IslandBuilder(engine::Scene& scene) : MapKit(scene)
    {
        m_Sand = Material::Make("Sand", Color::White());
        m_Sand->texture = engine::Surface::Sand;
        m_Sand->mapping = engine::TextureMapping::World;
        m_Sand->textureScale = 0.35f;
        m_Sand->textureStrength = 0.8f;
        m_Wood = Material::Make("Timber", Color::White());
        m_Wood->texture = engine::Surface::Planks;
        m_Wood->mapping = engine::TextureMapping::World;
        m_Wood->textureScale = 2.4f; // boards a hand or two wide
        m_Wood->textureStrength = 0.7f;
        m_Thatch = Material::Make("Thatch", Color::White());
        m_Thatch->texture = engine::Surface::Grain;
        m_Thatch->mapping = engine::TextureMapping::World;
        m_Thatch->textureScale = 1.2f;
        m_Stone = Material::Make("Rock", Color::White());
        m_Stone->texture = engine::Surface::Concrete;
        m_Stone->mapping = engine::TextureMapping::World;
        m_Stone->textureScale = 0.5f;
        m_Leaves = Material::Make("Leaves", Color::White());
        m_Leaves->doubleSided = true;
        m_Leaves->texture = engine::Surface::Noise;
        m_Leaves->mapping = engine::TextureMapping::World;
        m_Leaves->textureStrength = 0.5f;
        m_Plain = Material::Make("Props", Color::White());
        m_Plain->texture = engine::Surface::Noise;
        m_Plain->mapping = engine::TextureMapping::World;
        m_Plain->textureStrength = 0.4f;
    }

    MapLayout Build(MatchMode mode);
    /// The clearing's camp alone, for the menu: see BuildIslandCamp.
    void Camp();

private:
    engine::Skybox& Environment();
    void Terrain();
    void Hut(glm::vec3 at, float yaw, Color trim);
    void Palm(glm::vec3 at, float height, float leanYaw, Scatter& s);
    void Rock(glm::vec3 at, float size, Scatter& s);
    void Crates(glm::vec3 at, float yaw, int count);
    void Barrel(glm::vec3 at);
    void Fence(glm::vec3 from, glm::vec3 to);
    void Pier();
    void Boat(glm::vec3 at, float yaw, bool upturned);
    void Campfire(glm::vec3 at);
    void Lookout(glm::vec3 at, float yaw);
    void Grass(const std::vector<glm::vec3>& clear);
    void Driftwood(float angleDegrees, float length);
    /// The sand's own detail round the huts at `huts`: drawn only.
    void GroundDetail(const std::vector<glm::vec3>& huts);
    void Shoreline();
    void SpawnPoints();
    void Shop(ShopType type, glm::vec3 at);
    void Palisade(glm::vec3 from, glm::vec3 to, float height = 2.7f);
    void GatePosts(glm::vec3 left, glm::vec3 right);
    void DefenseCompound();
    void OffenseWalls();
    void OffenseAreas(MapLayout& layout);
    /// In the Offense layout, props give way to the walls between the areas.
    bool Free(glm::vec3 at, float margin = 1.6f) const;

    MatchMode m_Mode = MatchMode::Survival;

    std::shared_ptr<Material> m_Sand, m_Wood, m_Thatch, m_Stone, m_Leaves, m_Plain;
    /// Laid flat on the sand and kept out of the occlusion bake (they would shade the ground
    /// under them); baked on their own against the rest once it stands.
    std::vector<std::shared_ptr<engine::Mesh>> m_Overlays;
};

engine::Skybox& IslandBuilder::Environment()
{
    auto& env = m_Scene.CreateObject("Environment");
    auto& sky = env.AddComponent<engine::Skybox>();
    sky.zenith = Color::Rgb(0x222C5C);
    sky.horizon = Color::Rgb(0xEE9A62);
    // Below the horizon the sky is the haze over the sea, lit by the sunset: what the fog
    // fades into when the eye looks down.
    sky.ground = Color::Rgb(0xBE8266);
    sky.gradientPower = 0.55f;
    sky.sunGlow = Color::Rgb(0xFF8A48);
    sky.sunGlowStrength = 0.75f;
    sky.sunSize = 2.2f;
    sky.ambientSky = Color::Rgb(0x5E72AE);
    sky.ambientGround = Color::Rgb(0x5A5048);
    sky.ambientIntensity = 0.95f;
    // The haze lies low over the sand and the sea: from the ground it closes in as before,
    // from above the island stays clear and warm.
    sky.fogBase = 0.5f;
    sky.fogFalloff = 0.08f;
    // A low sun in the west, behind the pier, throwing long shadows across the clearing.
    auto& sun = m_Scene.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({16, -70, 0});
    auto& light = sun.AddComponent<engine::Light>();
    light.color = Color::Rgb(0xFFB478);
    light.intensity = 1.15f;
    // Surf, wind, cicadas and the last birds: the island's own sound, everywhere at once.
    auto& ambience = m_Scene.CreateObject("Ambience").AddComponent<engine::AudioSource>();
    ambience.clip = GameContent::Sounds().Get("island_ambience");
    ambience.loop = true;
    ambience.volume = 0.7f;
    ambience.playOnAwake = true;
    // The fog of the middle draw distance; the graphics settings change it with the distance.
    engine::RenderSettings::SetFogEnabled(true);
    engine::RenderSettings::SetFogDensity(0.05f);
    return sky;
}

void IslandBuilder::Terrain()
{
    constexpr float kHalf = kGroundHalf, kCell = kGroundCell;
    constexpr int kCells = static_cast<int>(2 * kHalf / kCell);
    auto colour = [](glm::vec3 p)
    {
        // Dry sand up top, a darker wet band at the waterline, the sea bed beneath: gentle
        // ramps, since each triangle takes one colour (of its middle).
        // The surface texture gives the grain: a colour that varied per triangle would show
        // the triangles.
        Color c = engine::Lerp(kSand, kWetSand, glm::smoothstep(0.05f, -0.4f, p.y));
        c = engine::Lerp(c, kSeaBed, glm::smoothstep(-0.3f, -1.4f, p.y));
        c = engine::Lerp(c, kDeep, glm::smoothstep(-1.2f, -2.2f, p.y));
        return c;
    };
    auto terrain = std::make_shared<engine::TriangleMesh>();
    MeshBuilder b;
    for (int i = 0; i <= kCells; ++i)
        for (int j = 0; j <= kCells; ++j)
        {
            const float x = -kHalf + kCell * static_cast<float>(i),
                        z = -kHalf + kCell * static_cast<float>(j);
            terrain->vertices.push_back({x, GroundHeight(x, z), z});
        }
    for (int i = 0; i < kCells; ++i)
        for (int j = 0; j < kCells; ++j)
        {
            const auto v = [&](int di, int dj)
            { return static_cast<std::uint32_t>((i + di) * (kCells + 1) + j + dj); };
            // Faces up: a, then +z, then +x.
            for (auto [a, c2, c3] :
                 {std::tuple{v(0, 0), v(0, 1), v(1, 0)}, std::tuple{v(1, 0), v(0, 1), v(1, 1)}})
            {
                terrain->indices.insert(terrain->indices.end(), {a, c2, c3});
                const glm::vec3 pa = terrain->vertices[a], pb = terrain->vertices[c2],
                                pc = terrain->vertices[c3];
                b.SetColor(colour((pa + pb + pc) / 3.0f));
                b.Triangle(pa, pb, pc);
            }
        }
    auto& ground = Visual("Ground", b, m_Sand, 60, false);
    ground.Owner().AddComponent<engine::MeshCollider>().mesh = terrain;
    engine::NavMeshBuildSource source;
    source.kind = engine::NavMeshBuildSource::Kind::Mesh;
    source.mesh = terrain;
    m_Sources.push_back(source);

    // The deep sea bed carried on past any view, from the edge of the walked ground (where it
    // lies at its full depth) to far beyond the far plane: drawn only, nothing stands on it.
    // Four strips round a square hole: `Quad` from a corner along +z, then across +x, faces up.
    constexpr float kFar = 1500;
    auto ring = [](MeshBuilder& m, float inner, float outer, float y)
    {
        auto strip = [&](float x0, float x1, float z0, float z1) {
            m.Quad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0});
        };
        strip(-outer, outer, inner, outer);
        strip(-outer, outer, -outer, -inner);
        strip(inner, outer, -inner, inner);
        strip(-outer, -inner, -inner, inner);
    };
    MeshBuilder bed;
    bed.SetColor(kDeep);
    ring(bed, kHalf, kFar, GroundHeight(kHalf, kHalf));
    Visual("SeaBed", bed, m_Sand, 0, false);
    m_Meshes.pop_back(); // open water all round: nothing to darken

    // The sea: a clear, tinted sheet over the shallows that fades into the horizon's fog, and
    // reaches as far as the sea bed so that no edge shows from above.
    auto sea = Material::Make("Sea", Color::Rgb(0x3E8E9A, 0.55f));
    sea->blend = engine::BlendMode::Transparent;
    sea->specular = 0.8f;
    sea->vertexColors = false;
    MeshBuilder water;
    water.Plane({400, 400}, 24, 24);
    ring(water, 200, kFar, 0);
    auto& surface = Visual("Sea", water, sea, 0, false);
    surface.GetTransform().SetPosition({0, -0.12f, 0});
    m_Meshes.pop_back(); // the water neither darkens nor is darkened

    // Foam where the surf breaks on the sand: a pale ragged band just over the water line.
    auto foam = Material::Make("Foam", Color::Rgb(0xF4F0E6, 0.45f));
    foam->blend = engine::BlendMode::Transparent;
    foam->vertexColors = false;
    MeshBuilder band;
    constexpr int kSteps = 120;
    for (int i = 0; i < kSteps; ++i)
    {
        auto edge = [](int k, float out)
        {
            const float a = 2 * kPi * static_cast<float>(k) / kSteps;
            const float ragged = 0.35f * std::sin(static_cast<float>(k) * 2.7f);
            const float r = ShoreRadius(a) - 3.5f + out + ragged * (out > 0 ? 1.0f : 0.4f);
            return glm::vec3(r * std::cos(a), -0.1f, r * std::sin(a));
        };
        const glm::vec3 in0 = edge(i, -0.5f), in1 = edge(i + 1, -0.5f), out0 = edge(i, 1.1f),
                        out1 = edge(i + 1, 1.1f);
        // Faces up: seen from above, inner edge toward the outer one turning anticlockwise.
        band.Quad(in0, in1, out1, out0);
    }
    auto& surf = Visual("Foam", band, foam, 0, false);
    m_Meshes.pop_back();
    (void)surf;
}

void IslandBuilder::Hut(glm::vec3 at, float yaw, Color trim)
{
    // A timber hut on a low deck: walls with a doorway at the front (+Z) and a window on each
    // side, a thatched roof with deep eaves. Walls are solid; the doorway and the windows are
    // open. The doorway is wide enough for the dead to follow a player inside: the navigation
    // mesh keeps half a metre from every wall, and a narrower one closed in some bakes.
    at.y = GroundHeight(at.x, at.z);
    MeshBuilder walls, roof;
    walls.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    constexpr float kSide = 5, kHeight = 2.5f, kThick = 0.2f, kDoor = 1.8f;
    walls.SetColor(kDarkTimber);
    walls.Box({0, 0.08f, 0}, {kSide + 0.6f, 0.16f, kSide + 0.6f}, 0.03f); // the deck
    walls.SetColor(kTimber);
    const float h = kHeight / 2 + 0.16f;
    // Back wall.
    SolidBox(walls, at, yaw, {0, h, -kSide / 2}, {kSide, kHeight, kThick}, 0.02f, "Wood", "HutWall");
    // Front wall either side of the door, and the lintel.
    const float part = (kSide - kDoor) / 2;
    SolidBox(walls, at, yaw, {-(kDoor + part) / 2, h, kSide / 2}, {part, kHeight, kThick}, 0.02f, "Wood",
             "HutWall");
    SolidBox(walls, at, yaw, {(kDoor + part) / 2, h, kSide / 2}, {part, kHeight, kThick}, 0.02f, "Wood",
             "HutWall");
    walls.Box({0, 0.16f + kHeight - 0.3f, kSide / 2}, {kDoor, 0.6f, kThick}, 0.02f);
    // Side walls with a window: below, above and either side of it. The pieces under and over
    // the window are drawn across the opening only: drawn the wall's length, their faces lay in
    // the planes of the full-height pieces beside them and fought those in stripes. The solid
    // under the window still runs the wall's length.
    constexpr float kWindow = 1.2f;
    for (float side : {-1.0f, 1.0f})
    {
        const float x = side * kSide / 2;
        walls.Box({x, 0.16f + 0.5f, 0}, {kThick, 1.0f, kWindow}, 0.02f);
        Solid(at + Turned(yaw, {x, 0.16f + 0.5f, 0}), {kThick, 1.0f, kSide}, yaw, "HutWall", "Wood");
        walls.Box({x, 0.16f + kHeight - 0.35f, 0}, {kThick, 0.7f, kWindow}, 0.02f);
        SolidBox(walls, at, yaw, {x, h, -1.55f}, {kThick, kHeight, 1.9f}, 0.02f, "Wood", "HutWall");
        SolidBox(walls, at, yaw, {x, h, 1.55f}, {kThick, kHeight, 1.9f}, 0.02f, "Wood", "HutWall");
        walls.SetColor(trim); // painted shutters, thrown open
        walls.Box({x + side * 0.15f, 1.45f, -0.95f}, {0.06f, 0.75f, 0.55f}, 0.01f);
        walls.Box({x + side * 0.15f, 1.45f, 0.95f}, {0.06f, 0.75f, 0.55f}, 0.01f);
        walls.SetColor(kTimber);
    }
    // Corner posts and door frame in the dark wood.
    walls.SetColor(kDarkTimber);
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            walls.Box({x * kSide / 2, kHeight / 2 + 0.16f, z * kSide / 2}, {0.3f, kHeight + 0.1f, 0.3f},
                      0.03f);
    // The door's painted frame stands proud of the wall's face, not in its plane.
    walls.SetColor(trim);
    const float frameZ = kSide / 2 + kThick / 2 + 0.04f;
    walls.Box({-kDoor / 2 - 0.05f, h, frameZ}, {0.1f, kHeight, 0.08f});
    walls.Box({kDoor / 2 + 0.05f, h, frameZ}, {0.1f, kHeight, 0.08f});
    walls.Box({0, kHeight - 0.3f, frameZ}, {kDoor + 0.2f, 0.1f, 0.08f});
    // Inside: a table knocked askew and a cot under a blanket, low cover in a tight room.
    walls.SetColor(kDarkTimber);
    walls.PushTransform(MeshBuilder::Pose({-1.25f, 0.16f, -1.1f}, {0, 14, 0}));
    walls.Box({0, 0.72f, 0}, {1.3f, 0.07f, 0.8f}, 0.015f);
    for (float x : {-0.55f, 0.55f})
        for (float z : {-0.32f, 0.32f})
            walls.Box({x, 0.36f, z}, {0.07f, 0.72f, 0.07f});
    walls.PopTransform();
    Solid(at + Turned(yaw, {-1.25f, 0.55f, -1.1f}), {1.2f, 0.8f, 0.8f}, yaw + 14, "HutTable", "Wood");
    walls.SetColor(kTimber);
    walls.Box({1.45f, 0.36f, -1.2f}, {0.85f, 0.4f, 1.9f}, 0.02f);
    walls.SetColor(trim);
    walls.Box({1.45f, 0.6f, -1.0f}, {0.87f, 0.08f, 1.3f}, 0.03f);
    walls.SetColor(Color::Rgb(0xD8D0BC));
    walls.Box({1.45f, 0.62f, -1.88f}, {0.6f, 0.12f, 0.35f}, 0.04f);
    // What a room is lived in with, all of it clear of the way from the door to the window:
    // a woven rug, a chair pulled out from the table, a shelf of bottles and tins on the back
    // wall, a lamp and a bottle on the table, a crock by the door. Drawn only: none of it is
    // more than ankle-high where anyone walks, or it stands against a wall.
    walls.SetColor(trim);
    walls.Box({0.05f, 0.166f, 0.85f}, {1.7f, 0.012f, 1.1f}, 0.004f); // the rug
    walls.SetColor(Color::Rgb(0xD8C49A));
    for (float z : {0.45f, 0.85f, 1.25f})
        walls.Box({0.05f, 0.174f, z}, {1.6f, 0.006f, 0.09f});
    walls.SetColor(Color::Rgb(0x3A2418));
    for (float x : {-0.78f, 0.88f}) // fringe at either end
        walls.Box({x, 0.17f, 0.85f}, {0.06f, 0.008f, 1.05f});
    walls.SetColor(kDarkTimber);
    walls.PushTransform(MeshBuilder::Pose({-0.55f, 0.16f, -0.45f}, {0, -28, 0}));
    walls.Box({0, 0.45f, 0}, {0.44f, 0.05f, 0.44f}, 0.01f); // seat
    for (float x : {-0.18f, 0.18f})
        for (float z : {-0.18f, 0.18f})
            walls.Box({x, 0.22f, z}, {0.045f, 0.45f, 0.045f});
    for (float x : {-0.18f, 0.18f})
        walls.Box({x, 0.72f, 0.19f}, {0.045f, 0.5f, 0.045f});
    walls.Box({0, 0.82f, 0.19f}, {0.4f, 0.14f, 0.03f}, 0.01f); // back rail
    walls.Box({0, 0.62f, 0.19f}, {0.4f, 0.05f, 0.03f});
    walls.PopTransform();
    // The shelf: two boards on brackets against the back wall, between the table and the cot.
    const float wallIn = -kSide / 2 + kThick / 2;
    for (float y : {1.25f, 1.7f})
    {
        walls.SetColor(kDarkTimber);
        walls.Box({0.2f, y, wallIn + 0.13f}, {1.1f, 0.04f, 0.26f}, 0.008f);
        for (float x : {-0.28f, 0.68f})
            walls.Box({x, y - 0.1f, wallIn + 0.05f}, {0.04f, 0.16f, 0.1f});
    }
    const Color glassy[] = {Color::Rgb(0x2E5A3A), Color::Rgb(0x6A3A1E), Color::Rgb(0x3A5A6E),
                            Color::Rgb(0xC8C0A8)};
    for (int k = 0; k < 5; ++k) // bottles on the lower board
    {
        const float x = -0.22f + 0.17f * static_cast<float>(k),
                    tall = 0.2f + 0.05f * static_cast<float>(k % 3);
        walls.SetColor(glassy[k % 4]);
        walls.PushTransform(MeshBuilder::Pose({x, 1.27f, wallIn + 0.13f}));
        walls.Lathe(
            {{0, 0}, {0.035f, 0}, {0.035f, tall * 0.65f}, {0.012f, tall * 0.85f}, {0.012f, tall}, {0, tall}},
            6);
        walls.PopTransform();
    }
    walls.SetColor(Color::Rgb(0x8A8478)); // tins and a jar on the upper board
    for (float x : {-0.15f, 0.02f})
    {
        walls.PushTransform(MeshBuilder::Pose({x, 1.72f + 0.06f, wallIn + 0.13f}));
        walls.Cylinder(0.055f, 0.12f, 8);
        walls.PopTransform();
    }
    walls.SetColor(Color::Rgb(0xB8864A));
    walls.PushTransform(MeshBuilder::Pose({0.4f, 1.72f, wallIn + 0.13f}));
    walls.Lathe({{0, 0}, {0.07f, 0}, {0.08f, 0.1f}, {0.05f, 0.17f}, {0.05f, 0.2f}, {0, 0.2f}}, 8);
    walls.PopTransform();
    // On the table: a bottle and a lamp, on the table's own turn.
    walls.PushTransform(MeshBuilder::Pose({-1.25f, 0.16f + 0.755f, -1.1f}, {0, 14, 0}));
    walls.SetColor(glassy[0]);
    walls.PushTransform(MeshBuilder::Pose({0.35f, 0, 0.1f}));
    walls.Lathe({{0, 0}, {0.04f, 0}, {0.04f, 0.18f}, {0.014f, 0.25f}, {0.014f, 0.3f}, {0, 0.3f}}, 6);
    walls.PopTransform();
    walls.SetColor(Color::Rgb(0x2A2420));
    walls.PushTransform(MeshBuilder::Pose({-0.3f, 0, -0.1f}));
    walls.Lathe({{0, 0}, {0.08f, 0}, {0.08f, 0.03f}, {0.03f, 0.05f}, {0, 0.05f}}, 8);
    walls.Box({0, 0.26f, 0}, {0.1f, 0.025f, 0.1f});
    walls.PopTransform();
    walls.PopTransform();
    walls.SetColor(Color::Rgb(0x9A6A44)); // a water crock in the corner by the door
    walls.PushTransform(MeshBuilder::Pose({-kSide / 2 + 0.45f, 0.16f, kSide / 2 - 0.5f}));
    walls.Lathe({{0, 0}, {0.16f, 0}, {0.22f, 0.22f}, {0.14f, 0.44f}, {0.1f, 0.5f}, {0, 0.5f}}, 9);
    walls.PopTransform();
    walls.PopTransform();
    Solid(at + Turned(yaw, {1.45f, 0.5f, -1.2f}), {0.85f, 0.7f, 1.9f}, yaw, "HutCot", "Wood");
    // The table lamp's chimney glows; the room's light comes from the lantern.
    {
        auto chimney = Material::Make("HutTableLamp", Color::Rgb(0xFFE0A8));
        chimney->emission = Color::Rgb(0xFFA850);
        chimney->emissionIntensity = 0.9f;
        chimney->unlit = true;
        MeshBuilder glass;
        glass.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
        glass.PushTransform(MeshBuilder::Pose({-1.25f, 0.16f + 0.755f, -1.1f}, {0, 14, 0}));
        glass.PushTransform(MeshBuilder::Pose({-0.3f, 0.05f, -0.1f}));
        glass.Lathe({{0, 0}, {0.03f, 0}, {0.055f, 0.07f}, {0.03f, 0.2f}, {0, 0.2f}}, 8);
        glass.PopTransform();
        glass.PopTransform();
        glass.PopTransform();
        Visual("HutTableLamp", glass, chimney, 40, false);
        m_Meshes.pop_back();
    }
    // Sunlight through gaps in the thatch: faint shafts slanting down from the roof to bright
    // flecks on the floor.
    {
        auto beam = Material::Make("HutSunbeam", Color::Rgb(0x18110A));
        beam->blend = engine::BlendMode::Additive;
        beam->unlit = true;
        beam->doubleSided = true;
        MeshBuilder shafts;
        shafts.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
        const glm::vec3 gaps[] = {{0.55f, 0, -0.1f}, {-0.35f, 0, 0.45f}};
        const glm::vec3 slant{0.35f, 0, 0.2f}; // from the roof to the floor
        for (const glm::vec3& g : gaps)
        {
            const glm::vec3 top = g + glm::vec3(0, 0.16f + kHeight + 0.3f, 0),
                            foot = g + slant + glm::vec3(0, 0.18f, 0);
            const glm::vec3 across{0.05f, 0, -0.03f}, deep{0.03f, 0, 0.05f};
            shafts.Quad(top - across, top + across, foot + across * 1.6f, foot - across * 1.6f);
            shafts.Quad(top - deep, top + deep, foot + deep * 1.6f, foot - deep * 1.6f);
            const glm::vec3 fleck = foot + glm::vec3(0, -0.005f, 0);
            shafts.Quad(fleck + glm::vec3(-0.1f, 0, -0.08f), fleck + glm::vec3(-0.1f, 0, 0.08f),
                        fleck + glm::vec3(0.1f, 0, 0.08f), fleck + glm::vec3(0.1f, 0, -0.08f));
        }
        shafts.PopTransform();
        Visual("HutSunbeams", shafts, beam, 0, false);
        m_Meshes.pop_back();
    }

    roof.PushTransform(MeshBuilder::Pose(at + glm::vec3(0, kHeight + 0.16f, 0), {0, yaw + 45, 0}));
    roof.SetColor(kThatch);
    roof.Lathe({{0, -0.1f}, {4.9f, -0.1f}, {4.9f, 0.05f}, {0.2f, 2.1f}, {0, 2.15f}}, 4);
    roof.SetColor(Color::Rgb(0x8A6A38));
    roof.Lathe({{0, 1.2f}, {1.7f, 1.25f}, {0.3f, 2.2f}, {0, 2.25f}}, 4);
    roof.PopTransform();
    Visual("HutWalls", walls, m_Wood, 20);
    Visual("HutRoof", roof, m_Thatch, 10);

    // A storm lantern hung from the ridge: the room under the thatch is out of the low sun
    // and would be lit by the sky through the door alone. Short reach, so that it lights the
    // room and the deck, and little of the clearing.
    const glm::vec3 hook = at + Turned(yaw, {0.2f, 0.16f + kHeight - 0.05f, 0.3f});
    MeshBuilder wire;
    wire.SetColor(Color::Rgb(0x2A2420));
    wire.Box(hook + glm::vec3(0, 0.35f, 0), {0.02f, 0.7f, 0.02f});
    wire.Box(hook + glm::vec3(0, -0.02f, 0), {0.2f, 0.04f, 0.2f}, 0.01f);
    wire.Box(hook + glm::vec3(0, -0.36f, 0), {0.22f, 0.05f, 0.22f}, 0.01f);
    Visual("HutLanternFrame", wire, m_Plain, 0, false);
    auto glass = Material::Make("HutLantern", Color::Rgb(0xFFD890));
    glass->emission = Color::Rgb(0xFFB050);
    glass->emissionIntensity = 1.1f;
    glass->unlit = true;
    MeshBuilder flame;
    flame.Box(hook + glm::vec3(0, -0.19f, 0), {0.15f, 0.3f, 0.15f}, 0.02f);
    Visual("HutLantern", flame, glass, 0, false);
    m_Meshes.pop_back();
    auto& light = m_Scene.CreateObject("HutLanternLight");
    light.GetTransform().SetPosition(hook + glm::vec3(0, -0.25f, 0));
    auto& lamp = light.AddComponent<engine::Light>();
    lamp.type = engine::LightType::Point;
    lamp.color = Color::Rgb(0xFFA858);
    lamp.range = 5;
    lamp.intensity = 2.2f;
}

void IslandBuilder::Palm(glm::vec3 at, float height, float leanYaw, Scatter& s)
{
    at.y = GroundHeight(at.x, at.z);
    MeshBuilder trunk, leaves;
    // A trunk of rings that curves away from the lean, thicker at the foot.
    constexpr int kRings = 7;
    glm::vec3 p = at;
    const float lean = s.Range(8, 22);
    glm::vec3 dir{0, 1, 0};
    const glm::vec3 away{std::sin(glm::radians(leanYaw)), 0, std::cos(glm::radians(leanYaw))};
    for (int i = 0; i < kRings; ++i)
    {
        const float t = static_cast<float>(i) / kRings;
        const float tilt = lean * (0.3f + t);
        dir = glm::normalize(glm::vec3(0, 1, 0) * std::cos(glm::radians(tilt)) +
                             away * std::sin(glm::radians(tilt)));
        const float seg = height / kRings;
        const glm::vec3 mid = p + dir * (seg / 2);
        trunk.SetColor(i % 2 == 0 ? Color::Rgb(0x7A6248) : Color::Rgb(0x6A543C));
        trunk.PushTransform(MeshBuilder::Pose(mid, {tilt * away.z, 0, -tilt * away.x}));
        trunk.Cone(0.24f - 0.1f * t, 0.21f - 0.1f * t, seg * 1.02f, 7);
        trunk.PopTransform();
        p += dir * seg;
    }
    Solid(at + glm::vec3(0, 1.5f, 0), {0.45f, 3, 0.45f}, 0, "PalmTrunk", "Wood");
    // A crown of drooping fronds, each a spine of quads with leaflets, and coconuts.
    trunk.SetColor(Color::Rgb(0x5A4426));
    for (int c = 0; c < 3; ++c)
    {
        const float a = static_cast<float>(c) * 2.1f;
        trunk.PushTransform(
            MeshBuilder::Pose(p + glm::vec3(0.18f * std::cos(a), -0.2f, 0.18f * std::sin(a))));
        trunk.Sphere(0.13f, 6, 4);
        trunk.PopTransform();
    }
    const int fronds = 8;
    for (int f = 0; f < fronds; ++f)
    {
        const float yaw = 360.0f * static_cast<float>(f) / fronds + s.Range(-12, 12);
        const float length = s.Range(2.6f, 3.4f);
        const glm::vec3 out{std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
        const glm::vec3 side{out.z, 0, -out.x};
        leaves.SetColor(engine::Lerp(kLeaf, Color::Rgb(0x7A9A48), s.Next()));
        glm::vec3 q = p;
        const int segs = 4;
        for (int k = 0; k < segs; ++k)
        {
            const float t0 = static_cast<float>(k) / segs, t1 = static_cast<float>(k + 1) / segs;
            auto point = [&](float t)
            { return p + out * (length * t) + glm::vec3(0, 0.5f * t - 1.6f * t * t, 0); };
            const glm::vec3 a = point(t0), b = point(t1);
            const float w0 = 0.55f * std::sin(kPi * (0.15f + 0.85f * t0)),
                        w1 = 0.55f * std::sin(kPi * (0.15f + 0.85f * t1));
            const glm::vec3 droop0{0, -0.25f * w0, 0}, droop1{0, -0.25f * w1, 0};
            leaves.Quad(a, b, b + side * w1 + droop1, a + side * w0 + droop0);
            leaves.Quad(a, a - side * w0 + droop0, b - side * w1 + droop1, b);
            q = b;
        }
        (void)q;
    }
    Visual("PalmTrunk", trunk, m_Plain, 40);
    Visual("PalmLeaves", leaves, m_Leaves, 0);
}

void IslandBuilder::Rock(glm::vec3 at, float size, Scatter& s)
{
    at.y = GroundHeight(at.x, at.z);
    MeshBuilder b;
    for (int k = 0; k < 3; ++k)
    {
        const float r = size * (k == 0 ? 1.0f : s.Range(0.4f, 0.7f));
        const glm::vec3 off =
            k == 0 ? glm::vec3(0) : glm::vec3(s.Range(-1, 1) * size, 0, s.Range(-1, 1) * size);
        b.SetColor(engine::Lerp(kRock, Color::Rgb(0x9A8E7C), s.Next()));
        b.PushTransform(MeshBuilder::Pose(at + off + glm::vec3(0, r * 0.35f, 0),
                                          {s.Range(-15, 15), s.Range(0, 360), 0},
                                          {s.Range(1.0f, 1.4f), s.Range(0.6f, 0.85f), s.Range(0.9f, 1.2f)}));
        b.Sphere(r, 7, 4);
        b.PopTransform();
        if (k == 0)
            Solid(at + glm::vec3(0, r * 0.4f, 0), {r * 1.6f, r * 1.0f, r * 1.6f}, 0, "Rock", "Concrete");
    }
    Visual("Rock", b, m_Stone, 0);
}

void IslandBuilder::Crates(glm::vec3 at, float yaw, int count)
{
    at.y = GroundHeight(at.x, at.z);
    MeshBuilder b;
    b.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    const glm::vec3 places[] = {
        {0, 0.5f, 0}, {1.05f, 0.45f, 0.1f}, {0.45f, 1.45f, 0.05f}, {-0.2f, 0.4f, 1.0f}};
    const float sizes[] = {1.0f, 0.9f, 0.9f, 0.8f};
    for (int i = 0; i < count && i < 4; ++i)
    {
        const float s = sizes[i];
        glm::vec3 c = places[i];
        c.y = i == 2 ? 1.0f + s / 2 : s / 2;
        b.SetColor(Color::Rgb(0xA8743F));
        if (i == 2)
            b.Box(c, glm::vec3(s), 0.03f);
        else
            SolidBox(b, at, yaw, c, glm::vec3(s), 0.03f, "Wood");
        b.SetColor(Color::Rgb(0x6E4526));
        b.Box(c, {s * 1.03f, s * 0.14f, s * 1.03f}, 0.01f);
        b.Box(c, {s * 0.14f, s * 1.03f, s * 1.03f}, 0.01f);
    }
    b.PopTransform();
    Visual("Crates", b, m_Wood, 0);
}

void IslandBuilder::Barrel(glm::vec3 at)
{
    at.y = GroundHeight(at.x, at.z);
    MeshBuilder b;
    b.PushTransform(MeshBuilder::Pose(at));
    b.SetColor(Color::Rgb(0x3E6A7A));
    b.Lathe({{0, 0}, {0.3f, 0}, {0.34f, 0.25f}, {0.36f, 0.45f}, {0.34f, 0.7f}, {0.3f, 0.95f}, {0, 0.95f}},
            10);
    b.SetColor(Color::Rgb(0x3A3430));
    for (float y : {0.15f, 0.8f})
    {
        b.PushTransform(MeshBuilder::Pose({0, y, 0}));
        b.Cylinder(0.345f, 0.05f, 10);
        b.PopTransform();
    }
    b.PopTransform();
    Solid(at + glm::vec3(0, 0.47f, 0), {0.62f, 0.95f, 0.62f}, 0, "Barrel", "Metal");
    Visual("Barrel", b, m_Plain, 35);
}

void IslandBuilder::Fence(glm::vec3 from, glm::vec3 to)
{
    // Bamboo: posts every metre and two rails, waist high: cover to crouch behind.
    from.y = GroundHeight(from.x, from.z);
    to.y = GroundHeight(to.x, to.z);
    const glm::vec3 d = to - from;
    const float length = glm::length(glm::vec2(d.x, d.z));
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    MeshBuilder b;
    const int posts = static_cast<int>(length) + 1;
    for (int i = 0; i <= posts; ++i)
    {
        const glm::vec3 p = from + d * (static_cast<float>(i) / static_cast<float>(posts));
        b.SetColor(i % 2 == 0 ? kBamboo : Color::Rgb(0x9A8450));
        b.PushTransform(MeshBuilder::Pose(p + glm::vec3(0, 0.6f, 0)));
        b.Cylinder(0.06f, 1.2f, 6);
        b.PopTransform();
    }
    const glm::vec3 mid = (from + to) * 0.5f;
    b.SetColor(kBamboo);
    for (float y : {0.45f, 0.95f})
    {
        b.PushTransform(MeshBuilder::Pose(mid + glm::vec3(0, y, 0), {90, yaw, 0}));
        b.Cylinder(0.045f, length, 6);
        b.PopTransform();
    }
    Solid(mid + glm::vec3(0, 0.55f, 0), {0.2f, 1.1f, length}, yaw, "Fence", "Wood");
    Visual("Fence", b, m_Plain, 40);
}

void IslandBuilder::Pier()
{
    // From the beach on the east side out over the surf, on posts, with a ramp at its foot.
    MeshBuilder b;
    constexpr float kStart = 30, kEnd = 47, kWidth = 3, kTop = 0.32f;
    const float length = kEnd - kStart;
    b.SetColor(Color::Rgb(0x9A7450));
    for (int i = 0; i < static_cast<int>(length / 0.5f); ++i)
    {
        const float x = kStart + 0.25f + 0.5f * static_cast<float>(i);
        b.SetColor(i % 3 == 0   ? Color::Rgb(0x8A6644)
                   : i % 3 == 1 ? Color::Rgb(0x9E7A52)
                                : Color::Rgb(0x94704C));
        b.Box({x, kTop - 0.05f, 0}, {0.46f, 0.1f, kWidth}, 0.01f);
    }
    Solid({kStart + length / 2, kTop - 0.2f, 0}, {length, 0.4f, kWidth}, 0, "Pier", "Wood");
    b.SetColor(kDarkTimber);
    for (float x = kStart + 1; x <= kEnd; x += 2.5f)
        for (float z : {-kWidth / 2, kWidth / 2})
        {
            b.Box({x, -0.8f, z}, {0.22f, 2.4f, 0.22f}, 0.02f);
            b.Box({x, kTop + 0.5f, z}, {0.14f, 1.0f, 0.14f}, 0.02f); // rail posts
        }
    b.SetColor(Color::Rgb(0x7A5838));
    for (float z : {-kWidth / 2, kWidth / 2})
    {
        b.Box({kStart + length / 2 + 0.5f, kTop + 0.9f, z}, {length - 1, 0.1f, 0.1f});
        Solid({kStart + length / 2 + 0.5f, kTop + 0.55f, z}, {length - 1, 1.1f, 0.15f}, 0, "PierRail",
              "Wood");
    }
    // A short ramp down to the sand.
    b.SetColor(Color::Rgb(0x8A6644));
    const float foot = GroundHeight(kStart - 1.5f, 0);
    b.PushTransform(MeshBuilder::Pose({kStart - 0.9f, (foot + kTop) / 2 - 0.05f, 0}, {0, 0, 12}));
    b.Box({0, 0, 0}, {2, 0.12f, kWidth}, 0.01f);
    b.PopTransform();
    Solid({kStart - 0.9f, (foot + kTop) / 2 - 0.15f, 0}, {2, 0.2f, kWidth}, 0, "PierRamp", "Wood");
    // Lanterns at the end, where the boat lies.
    b.SetColor(Color::Rgb(0x3A3028));
    b.Box({kEnd - 0.3f, kTop + 1.4f, kWidth / 2}, {0.1f, 2.2f, 0.1f});
    Visual("Pier", b, m_Wood, 0);

    auto glass = Material::Make("Lantern", Color::Rgb(0xFFD080));
    glass->emission = Color::Rgb(0xFFB050);
    glass->emissionIntensity = 1.2f;
    glass->unlit = true;
    MeshBuilder lantern;
    lantern.Box({kEnd - 0.3f, kTop + 2.5f, kWidth / 2}, {0.25f, 0.32f, 0.25f}, 0.03f);
    Visual("Lantern", lantern, glass, 0, false);
    auto& light = m_Scene.CreateObject("LanternLight");
    light.GetTransform().SetPosition({kEnd - 0.3f, kTop + 2.4f, kWidth / 2});
    auto& lamp = light.AddComponent<engine::Light>();
    lamp.type = engine::LightType::Point;
    lamp.color = Color::Rgb(0xFFA850);
    lamp.range = 8;
    lamp.intensity = 1.2f;
}

void IslandBuilder::Boat(glm::vec3 at, float yaw, bool upturned)
{
    at.y = std::max(GroundHeight(at.x, at.z), -0.2f);
    MeshBuilder b;
    b.PushTransform(MeshBuilder::Pose(at + glm::vec3(0, upturned ? 0.45f : 0.2f, 0),
                                      {upturned ? 180.0f : 0, yaw, 0}, {1, 1, 2.6f}));
    b.SetColor(kPaint);
    b.Lathe({{0, -0.4f},
             {0.55f, -0.32f},
             {0.8f, -0.05f},
             {0.85f, 0.35f},
             {0.78f, 0.38f},
             {0.7f, 0.1f},
             {0, 0.05f}},
            10);
    b.SetColor(Color::Rgb(0xE8E0CC));
    b.PushTransform(MeshBuilder::Pose({0, 0.32f, 0}));
    b.Cylinder(0.86f, 0.07f, 10);
    b.PopTransform();
    b.PopTransform();
    Solid(at + glm::vec3(0, 0.45f, 0), {1.6f, 0.9f, 4.2f}, yaw, "Boat", "Wood");
    Visual("Boat", b, m_Plain, 40);
}

void IslandBuilder::Campfire(glm::vec3 at)
{
    MeshBuilder b;
    Scatter s{77};
    for (int i = 0; i < 9; ++i)
    {
        const float a = 2 * kPi * static_cast<float>(i) / 9;
        b.SetColor(engine::Lerp(kRock, Color::Rgb(0x5A5550), s.Next()));
        b.PushTransform(MeshBuilder::Pose(at + glm::vec3(0.85f * std::cos(a), 0.1f, 0.85f * std::sin(a)),
                                          {0, s.Range(0, 90), 0}, {1.2f, 0.8f, 1}));
        b.Sphere(0.2f, 5, 3);
        b.PopTransform();
    }
    // Logs leant together, their feet in the ring.
    b.SetColor(Color::Rgb(0x3A2A1E));
    for (int i = 0; i < 5; ++i)
    {
        const float yaw = 72.0f * static_cast<float>(i) + 15;
        const glm::vec3 out{std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
        b.PushTransform(MeshBuilder::Pose(at + out * 0.24f + glm::vec3(0, 0.4f, 0), {-30, yaw, 0}));
        b.Cylinder(0.06f, 0.95f, 5);
        b.PopTransform();
    }
    Visual("Campfire", b, m_Plain, 30);
    auto embers = Material::Make("Embers", Color::Rgb(0x8A2A10));
    embers->emission = Color::Rgb(0xFF5A18);
    embers->emissionIntensity = 1.0f;
    embers->unlit = true;
    MeshBuilder bed;
    bed.PushTransform(MeshBuilder::Pose(at + glm::vec3(0, 0.04f, 0), {0, 0, 0}, {1, 0.25f, 1}));
    bed.Sphere(0.4f, 7, 3);
    bed.PopTransform();
    Visual("Embers", bed, embers, 0, false);
    // Tongues of flame: nested glowing cones, yellow inside orange.
    auto flame = Material::Make("Flame", Color::White());
    flame->blend = engine::BlendMode::Additive;
    flame->unlit = true;
    flame->doubleSided = true;
    MeshBuilder tongues;
    for (int i = 0; i < 3; ++i)
    {
        const float a = 2.1f * static_cast<float>(i);
        const glm::vec3 c = at + glm::vec3(0.1f * std::cos(a), 0.35f, 0.1f * std::sin(a));
        tongues.SetColor(Color::Rgb(0xC8501A));
        tongues.PushTransform(MeshBuilder::Pose(c, {0, 40.0f * static_cast<float>(i), 0}));
        tongues.Cone(0.2f, 0.0f, 0.7f - 0.1f * static_cast<float>(i), 6);
        tongues.PopTransform();
        tongues.SetColor(Color::Rgb(0xE8B040));
        tongues.PushTransform(MeshBuilder::Pose(c - glm::vec3(0, 0.08f, 0)));
        tongues.Cone(0.1f, 0.0f, 0.45f, 5);
        tongues.PopTransform();
    }
    Visual("Flames", tongues, flame, 0, false);
    m_Meshes.pop_back(); // light of its own: nothing to darken
    auto& sparksObject = m_Scene.CreateObject("Sparks");
    sparksObject.GetTransform().SetPosition(at + glm::vec3(0, 0.5f, 0));
    sparksObject.GetTransform().SetEulerAngles({-90, 0, 0});
    auto& sparks = sparksObject.AddComponent<engine::ParticleSystem>();
    sparks.simulationSpace = engine::ParticleSpace::World;
    sparks.rateOverTime = 14;
    sparks.startLifetime = {0.8f, 1.6f};
    sparks.startSpeed = {0.8f, 1.8f};
    sparks.startSize = {0.03f, 0.05f};
    sparks.gravityModifier = -0.05f;
    sparks.startColorA = Color::Rgb(0xFFB050);
    sparks.startColorB = Color::Rgb(0xFF6A20);
    auto& smoke = sparksObject.AddComponent<engine::ParticleSystem>();
    smoke.simulationSpace = engine::ParticleSpace::World;
    smoke.blend = engine::BlendMode::Transparent;
    // Smoke: thin wisps that leave the embers small and warm, slow as they rise, swell, turn
    // and cool to a bluish grey, and thin out to nothing.
    smoke.rateOverTime = 16;
    smoke.startLifetime = {4, 6};
    smoke.startSize = {0.22f, 0.4f};
    smoke.startSpeed = {0.45f, 0.75f};
    smoke.angle = 18;
    smoke.radius = 0.15f;
    smoke.drag = 0.22f;
    smoke.gravityModifier = -0.012f;
    smoke.startRotation = {0, 360};
    smoke.angularVelocity = {-25, 25};
    smoke.startColorA = Color::Rgb(0x7A706A, 0.28f);
    smoke.startColorB = Color::Rgb(0x625C5C, 0.22f);
    smoke.colorOverLifetime.keys = {{0, Color::Rgb(0xFFD8B0, 0)},
                                    {0.1f, Color::Rgb(0xFFE0C8, 1)},
                                    {0.5f, Color::Rgb(0xE0E4EC, 0.75f)},
                                    {1, Color::Rgb(0xD0D8E4, 0)}};
    smoke.sizeOverLifetime.keys = {{0, 0.6f}, {0.4f, 1.9f}, {1, 3.8f}};
    smoke.softness = 1;
    smoke.noisy = true;
    auto& fire = m_Scene.CreateObject("FireLight");
    fire.GetTransform().SetPosition(at + glm::vec3(0, 0.8f, 0));
    auto& light = fire.AddComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = Color::Rgb(0xFF9A48);
    light.range = 9;
    light.intensity = 1.5f;
}

void IslandBuilder::Lookout(glm::vec3 at, float yaw)
{
    // A lookout on stilts over the north beach: the landmark seen from everywhere on the
    // island, its legs cover to run round.
    at.y = GroundHeight(at.x, at.z);
    MeshBuilder wood, roof;
    wood.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
    constexpr float kDeck = 4.6f, kHalf = 1.5f;
    wood.SetColor(kDarkTimber);
    for (float x : {-kHalf, kHalf})
        for (float z : {-kHalf, kHalf})
        {
            wood.PushTransform(MeshBuilder::Pose({x, kDeck / 2, z}, {z * -4, 0, x * 4}));
            wood.Box({0, 0, 0}, {0.26f, kDeck + 0.3f, 0.26f}, 0.03f);
            wood.PopTransform();
            Solid(at + Turned(yaw, {x, kDeck / 2, z}), {0.3f, kDeck, 0.3f}, yaw, "LookoutLeg", "Wood");
        }
    // Cross braces between the legs.
    wood.SetColor(kTimber);
    for (int side = 0; side < 4; ++side)
    {
        wood.PushTransform(MeshBuilder::Pose({0, 0, 0}, {0, 90.0f * static_cast<float>(side), 0}));
        wood.PushTransform(MeshBuilder::Pose({0, 1.8f, kHalf}, {0, 0, 52}));
        wood.Box({0, 0, 0}, {0.12f, 3.9f, 0.1f});
        wood.PopTransform();
        wood.PopTransform();
    }
    // The platform with its rail, and a ladder up one side.
    wood.SetColor(Color::Rgb(0x9A7450));
    wood.Box({0, kDeck, 0}, {kHalf * 2 + 0.6f, 0.16f, kHalf * 2 + 0.6f}, 0.02f);
    wood.SetColor(kTimber);
    for (int side = 0; side < 4; ++side)
    {
        wood.PushTransform(MeshBuilder::Pose({0, 0, 0}, {0, 90.0f * static_cast<float>(side), 0}));
        wood.Box({0, kDeck + 0.9f, kHalf + 0.25f}, {kHalf * 2 + 0.6f, 0.1f, 0.1f});
        wood.Box({0, kDeck + 0.45f, kHalf + 0.25f}, {kHalf * 2 + 0.6f, 0.08f, 0.08f});
        wood.PopTransform();
    }
    wood.SetColor(kDarkTimber);
    for (float x : {-0.3f, 0.3f})
        wood.Box({x, kDeck / 2, kHalf + 0.5f}, {0.08f, kDeck, 0.08f});
    for (int r = 1; r < 12; ++r)
        wood.Box({0, 0.38f * static_cast<float>(r), kHalf + 0.5f}, {0.66f, 0.06f, 0.06f});
    wood.PopTransform();
    Solid(at + glm::vec3(0, kDeck, 0), {kHalf * 2 + 0.6f, 0.16f, kHalf * 2 + 0.6f}, yaw, "LookoutDeck",
          "Wood");

    roof.PushTransform(MeshBuilder::Pose(at + glm::vec3(0, kDeck + 2.1f, 0), {0, yaw + 45, 0}));
    roof.SetColor(kThatch);
    roof.Lathe({{0, -0.1f}, {2.9f, -0.1f}, {2.9f, 0.05f}, {0.15f, 1.4f}, {0, 1.45f}}, 4);
    roof.PopTransform();
    wood.SetColor(kDarkTimber);
    for (float x : {-kHalf, kHalf})
        for (float z : {-kHalf, kHalf})
        {
            wood.Box(at + Turned(yaw, {x, kDeck + 1.05f, z}), {0.12f, 2.1f, 0.12f});
        }
    Visual("Lookout", wood, m_Wood, 20);
    Visual("LookoutRoof", roof, m_Thatch, 10);
}

void IslandBuilder::Grass(const std::vector<glm::vec3>& clear)
{
    // Tufts of dune grass over the dry sand, kept off the clearing and the huts' floors.
    MeshBuilder b;
    Scatter s{99};
    for (int placed = 0, tries = 0; placed < 120 && tries < 1000; ++tries)
    {
        const float a = s.Range(0, 2 * kPi), r = s.Range(7, 34);
        const glm::vec3 p{r * std::cos(a), 0, r * std::sin(a)};
        bool free = r < ShoreRadius(a) - 7;
        for (const glm::vec3& c : clear)
            free = free && glm::distance(glm::vec2(p.x, p.z), glm::vec2(c.x, c.z)) > 4.2f;
        if (!free)
            continue;
        ++placed;
        const glm::vec3 base{p.x, GroundHeight(p.x, p.z) - 0.02f, p.z};
        const int blades = 9 + static_cast<int>(s.Next() * 5);
        for (int k = 0; k < blades; ++k)
        {
            const float yaw = s.Range(0, 2 * kPi), lean = s.Range(0.15f, 0.45f),
                        height = s.Range(0.35f, 0.7f);
            const glm::vec3 out{std::cos(yaw), 0, std::sin(yaw)}, side{-out.z * 0.07f, 0, out.x * 0.07f};
            b.SetColor(engine::Lerp(Color::Rgb(0x8A9A4A), Color::Rgb(0xC8B070), s.Next()));
            const glm::vec3 foot = base + out * 0.08f;
            b.Triangle(foot - side, foot + out * (lean * height) + glm::vec3(0, height, 0), foot + side);
        }
    }
    Visual("DuneGrass", b, m_Leaves, 0, false);
}

void IslandBuilder::Driftwood(float angleDegrees, float length)
{
    // A sea-bleached log washed up on the beach: low cover to crouch behind.
    const float a = glm::radians(angleDegrees);
    const float r = ShoreRadius(a) - 6;
    glm::vec3 at{r * std::cos(a), 0, r * std::sin(a)};
    at.y = GroundHeight(at.x, at.z) + 0.2f;
    const float yaw = angleDegrees + 70;
    MeshBuilder b;
    b.SetColor(Color::Rgb(0xA89C88));
    b.PushTransform(MeshBuilder::Pose(at, {90, yaw, 0}));
    b.Cone(0.26f, 0.2f, length, 8);
    b.PopTransform();
    b.SetColor(Color::Rgb(0x8A7E6C));
    b.PushTransform(MeshBuilder::Pose(at + Turned(yaw, {0.1f, 0.15f, length * 0.3f}), {40, yaw + 35, 0}));
    b.Cylinder(0.07f, 0.9f, 5);
    b.PopTransform();
    Solid(at, {0.45f, 0.4f, length}, yaw, "Driftwood", "Wood");
    Visual("Driftwood", b, m_Plain, 40);
}

void IslandBuilder::GroundDetail(const std::vector<glm::vec3>& huts)
{
    // What lies on the sand, drawn a few centimetres over the ground and never solid: patches
    // of coarser and finer sand, wind ripples on the dry beach, the paths trodden between the
    // huts, the wet band the tide leaves with its line of wrack, shells and bleached sticks.
    // Each triangle takes one colour, so the tones step in narrow bands.
    MeshBuilder b;
    Scatter s{4711};
    auto onGround = [](float x, float z, float lift) { return glm::vec3(x, TerrainHeight(x, z) + lift, z); };
    auto nearHut = [&](glm::vec3 p, float margin)
    {
        for (const glm::vec3& h : huts)
            if (glm::distance(glm::vec2(p.x, p.z), glm::vec2(h.x, h.z)) < margin)
                return true;
        return false;
    };
    // A ribbon from `from` to `to` in steps of about a metre, wobbling a little, `width` wide.
    auto ribbon = [&](glm::vec3 from, glm::vec3 to, float width, float lift, float wobble)
    {
        const glm::vec2 a{from.x, from.z}, d = glm::vec2(to.x, to.z) - a;
        const float length = glm::length(d);
        const glm::vec2 along = d / length, side{-along.y, along.x};
        const int steps = std::max(1, static_cast<int>(length));
        const float phase = s.Range(0, 6);
        auto edge = [&](int k, float e)
        {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            const float w = wobble * std::sin(t * length * 0.35f + phase);
            const float half = width / 2 * (1 + 0.2f * std::sin(t * length * 1.3f + phase * 2));
            const glm::vec2 p = a + d * t + side * (w + e * half);
            return onGround(p.x, p.y, lift);
        };
        // Faces up: along one edge, then back along the other.
        for (int k = 0; k < steps; ++k)
            b.Quad(edge(k, 1), edge(k + 1, 1), edge(k + 1, -1), edge(k, -1));
    };
    // An irregular flat patch round `c` of radius `r`: a fan in two rings.
    auto patch = [&](glm::vec2 c, float r, float lift)
    {
        constexpr int kSides = 14;
        const float turn = s.Range(0, 6);
        auto rim = [&](int k, float f)
        {
            const float a = 2 * kPi * static_cast<float>(k) / kSides;
            const float w = 1 + 0.3f * std::sin(3 * a + turn) + 0.15f * std::sin(5 * a + turn * 3);
            return onGround(c.x + r * f * w * std::cos(a), c.y + r * f * w * std::sin(a), lift);
        };
        const glm::vec3 mid = onGround(c.x, c.y, lift);
        for (int k = 0; k < kSides; ++k)
        {
            b.Triangle(mid, rim(k + 1, 0.5f), rim(k, 0.5f));
            b.Quad(rim(k, 0.5f), rim(k + 1, 0.5f), rim(k + 1, 1), rim(k, 1));
        }
    };

    // Patches of the dry sand: some coarser and more orange, some pale and fine, some grey with
    // grit and crushed shell.
    const Color tones[] = {Color::Rgb(0xD8A870), Color::Rgb(0xE8BC84), Color::Rgb(0xD2AA7E),
                           Color::Rgb(0xDCA86A)};
    const WearField wear = PathWear(huts);
    for (int placed = 0, tries = 0; placed < 60 && tries < 500; ++tries)
    {
        const float a = s.Range(0, 2 * kPi), r = s.Range(4, ShoreRadius(a) - 6);
        const glm::vec2 c{r * std::cos(a), r * std::sin(a)};
        if (nearHut({c.x, 0, c.y}, 4) || wear.Near(c, 3.2f))
            continue;
        ++placed;
        b.SetColor(tones[placed % 4]);
        patch(c, s.Range(0.7f, 2.0f),
              0.02f + 0.004f * static_cast<float>(placed % 4)); // overlaps never fight
    }

    // Wind ripples: short parallel crests across the open sand, the lee of each in shade.
    for (int placed = 0, tries = 0; placed < 90 && tries < 600; ++tries)
    {
        const float a = s.Range(0, 2 * kPi), r = s.Range(9, ShoreRadius(a) - 5);
        const glm::vec3 c{r * std::cos(a), 0, r * std::sin(a)};
        if (nearHut(c, 4.5f))
            continue;
        ++placed;
        const float dir = 0.6f + s.Range(-0.25f, 0.25f); // the wind's
        const glm::vec3 along{std::cos(dir), 0, std::sin(dir)}, across{-along.z, 0, along.x};
        const int crests = 3 + static_cast<int>(s.Next() * 4);
        for (int k = 0; k < crests; ++k)
        {
            const glm::vec3 m = c + across * (0.32f * static_cast<float>(k)) + along * s.Range(-0.3f, 0.3f);
            const float half = s.Range(0.6f, 1.4f);
            b.SetColor(Color::Rgb(0xC89A62));
            ribbon(m - along * half, m + along * half, 0.06f, 0.04f, 0.08f);
            b.SetColor(Color::Rgb(0xE8C08A));
            ribbon(m - along * half + across * 0.07f, m + along * half + across * 0.07f, 0.05f, 0.04f, 0.08f);
        }
    }

    // The paths are laid last, over the patches, as a field of wear painted into a fine
    // overlay below.
    // The wet band: darker the nearer the water, its inner edge ragged where the last wave
    // reached; the wrack of weed and splinters along its top.
    constexpr int kSteps = 180;
    const struct
    {
        float inner, outer;
        Color colour;
    } bands[] = {{-7.2f, -5.6f, Color::Rgb(0xB89260)},
                 {-5.9f, -4.6f, Color::Rgb(0x9A7648)},
                 {-4.9f, -2.6f, Color::Rgb(0x7E5E3A)}};
    for (int i = 0; i < kSteps; ++i)
        for (const auto& band : bands)
        {
            auto at = [&](int k, float r)
            {
                const float a = 2 * kPi * static_cast<float>(k) / kSteps;
                const float ragged = 0.35f * std::sin(static_cast<float>(k) * 1.7f) +
                                     0.25f * std::sin(static_cast<float>(k) * 0.45f);
                const float rr = ShoreRadius(a) + r + (r == band.inner ? ragged : 0);
                return onGround(rr * std::cos(a), rr * std::sin(a), 0.03f);
            };
            b.SetColor(band.colour);
            // Faces up: inner edge toward the outer one, turning anticlockwise seen from above.
            b.Quad(at(i, band.inner), at(i + 1, band.inner), at(i + 1, band.outer), at(i, band.outer));
        }
    for (int k = 0; k < 160; ++k)
    {
        const float a = s.Range(0, 2 * kPi), r = ShoreRadius(a) - 7.0f + s.Range(-0.4f, 0.5f);
        const glm::vec3 c = onGround(r * std::cos(a), r * std::sin(a), 0.05f);
        const float l = s.Range(0.15f, 0.5f), turn = s.Range(0, kPi);
        const glm::vec3 u{l * std::cos(turn), 0, l * std::sin(turn)}, v{-u.z * 0.15f, 0, u.x * 0.15f};
        b.SetColor(k % 3 == 0   ? Color::Rgb(0x5A4A2E)
                   : k % 3 == 1 ? Color::Rgb(0x3E4228)
                                : Color::Rgb(0x8E7A5A));
        b.Quad(c - u - v, c - u + v, c + u + v, c + u - v);
    }
    m_Overlays.push_back(Visual("SandDetail", b, m_Sand, 60, false).mesh);
    m_Meshes.pop_back(); // flat on the sand: the ground's own occlusion lies under it

    // The paths: a grid of small cells laid over the sand wherever the wear reaches, each
    // corner tinted by the wear under it, so that a path fades into the sand round it instead
    // of ending at an edge. The cells never overlap, so nothing fights where paths cross.
    MeshBuilder paths;
    paths.SetColor(kSand);
    for (int i = 0; i < WearField::kCells; ++i)
        for (int j = 0; j < WearField::kCells; ++j)
        {
            if (wear.At(i, j) <= 0 && wear.At(i + 1, j) <= 0 && wear.At(i, j + 1) <= 0 &&
                wear.At(i + 1, j + 1) <= 0)
                continue;
            auto corner = [&](int di, int dj)
            {
                const glm::vec2 p = WearField::Place(i + di, j + dj);
                return onGround(p.x, p.y, 0.05f);
            };
            // Faces up: a, then +z, then +x and back.
            paths.Quad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
        }
    auto& trodden = Visual("Paths", paths, m_Sand, 60, false);
    m_Meshes.pop_back();
    engine::Mesh& mesh = *trodden.mesh;
    mesh.colors.resize(mesh.positions.size());
    for (std::size_t v = 0; v < mesh.positions.size(); ++v)
        mesh.colors[v] =
            engine::Lerp(kSand, kTrodden, wear.Sample({mesh.positions[v].x, mesh.positions[v].z}));
    mesh.Changed();
    m_Overlays.push_back(trodden.mesh);

    // Shells and bleached sticks along the tide line and here and there up the beach.
    MeshBuilder bits;
    const Color shells[] = {Color::Rgb(0xF4EEE2), Color::Rgb(0xE8C8B8), Color::Rgb(0xD8CCB0),
                            Color::Rgb(0xC89A88)};
    for (int k = 0; k < 70; ++k)
    {
        const float a = s.Range(0, 2 * kPi), r = ShoreRadius(a) - s.Range(4.5f, 11);
        const glm::vec3 c = onGround(r * std::cos(a), r * std::sin(a), 0.0f);
        bits.SetColor(shells[k % 4]);
        const float size = s.Range(0.05f, 0.11f);
        bits.PushTransform(MeshBuilder::Pose(c, {s.Range(-15, 15), s.Range(0, 360), 0}, {1, 0.45f, 1.2f}));
        if (k % 3 == 0)
            bits.Cone(size, 0.01f, size * 2.2f, 5); // a spiral
        else
            bits.Sphere(size, 6, 3); // a cockle
        bits.PopTransform();
    }
    for (int k = 0; k < 16; ++k)
    {
        const float a = s.Range(0, 2 * kPi), r = ShoreRadius(a) - s.Range(5.5f, 9);
        const glm::vec3 c = onGround(r * std::cos(a), r * std::sin(a), 0.03f);
        if (nearHut(c, 4))
            continue;
        bits.SetColor(k % 2 == 0 ? Color::Rgb(0xB8AC98) : Color::Rgb(0x9A8E7A));
        const float length = s.Range(0.6f, 1.6f), yaw = s.Range(0, 360);
        bits.PushTransform(MeshBuilder::Pose(c, {90, yaw, 0}));
        bits.Cone(0.05f, 0.03f, length, 5);
        bits.PopTransform();
        bits.PushTransform(
            MeshBuilder::Pose(c + Turned(yaw, {0.05f, 0.02f, length * 0.25f}), {90, yaw + 40, 0}));
        bits.Cone(0.025f, 0.01f, length * 0.4f, 4);
        bits.PopTransform();
    }
    Visual("BeachBits", bits, m_Plain, 30, false);
}

void IslandBuilder::Shoreline()
{
    // An invisible ring in the knee-deep surf, just beyond the spawn points, keeps everyone in
    // the shallows. It is a closed polygon: each wall runs from one corner on the ring's line to
    // the next and a little past both, so that where the shore turns fast (a bay beside a
    // point) the walls still meet.
    constexpr int kCorners = 72;
    auto corner = [](int i)
    {
        const float a = 2 * kPi * static_cast<float>(i) / kCorners;
        return IslandRingRadius(a) * glm::vec3(std::cos(a), 0, std::sin(a));
    };
    for (int i = 0; i < kCorners; ++i)
    {
        const glm::vec3 from = corner(i), to = corner(i + 1), along = to - from;
        Solid((from + to) / 2.0f + glm::vec3(0, 1, 0), {0.5f, 4, glm::length(along) + 0.8f},
              glm::degrees(std::atan2(along.x, along.z)), "Shore");
    }
}

void IslandBuilder::Shop(ShopType type, glm::vec3 at)
{
    at.y = GroundHeight(at.x, at.z);
    const float yaw = glm::degrees(std::atan2(-at.x, -at.z));
    BuildShopStand(m_Scene, type, at, yaw);
    const glm::vec3 size = ShopStandSize(type);
    Solid(at + glm::vec3(0, size.y / 2, 0), size, yaw, "ShopStand", ShopStandSurface(type));
}

void IslandBuilder::SpawnPoints()
{
    // In the knee-deep surf all round, out of sight beyond the huts and palms: the dead
    // wade in from the sea. The mutants come from the two ends of the island.
    auto point = [&](float angleDegrees, SpawnType type)
    {
        const float a = glm::radians(angleDegrees);
        const float r = ShoreRadius(a) + 5;
        const glm::vec3 p{r * std::cos(a), 0, r * std::sin(a)};
        auto& object = m_Scene.CreateObject(type == SpawnType::Normal ? "SpawnPoint" : "MutantSpawnPoint");
        object.GetTransform().SetPosition({p.x, GroundHeight(p.x, p.z), p.z});
        object.GetTransform().SetEulerAngles({0, glm::degrees(std::atan2(-p.x, -p.z)), 0});
        object.AddComponent<SpawnPoint>().spawnType = type;
    };
    if (m_Mode == MatchMode::Defense)
    {
        // Six ways in for the compound, four of them facing its gates: a pass is one zombie
        // per point, and those from the south walk round the palisade in the player's sight.
        for (float angle : {25.0f, 70.0f, 110.0f, 155.0f, 235.0f, 305.0f})
            point(angle, SpawnType::Normal);
    }
    else
        for (int i = 0; i < 10; ++i)
            point(18 + 36.0f * static_cast<float>(i), SpawnType::Normal);
    point(180, SpawnType::Mutant);
    point(270, SpawnType::Mutant);
}

namespace
{
/// Defense: the palisade's radius round the clearing and its three gates (degrees), all on the
/// landward north side, so that one spot by the south wall sees every one of them.
constexpr float kCompoundRadius = 13;
constexpr float kGateAngles[] = {40, 90, 140};
constexpr float kGateWidth = 3.6f;
/// How deep an entry area reaches in from its gate.
constexpr float kAreaDepth = 3;
/// Chest high: the player shoots over it at the dead on their way round to the gates.
constexpr float kCompoundWall = 1.2f;

/// Offense: the walls run out from the clearing at these angles (degrees) to the shore and
/// part the island into four areas fought anticlockwise from the camp: north-east, north-west,
/// south-west, south-east. The barriers stand in the second to fourth walls.
constexpr float kWallAngles[] = {10, 95, 180, 290};
constexpr float kBarrierFrom = 8, kBarrierTo = 13;

glm::vec3 Polar(float degrees, float r)
{
    const float a = glm::radians(degrees);
    return {r * std::cos(a), 0, r * std::sin(a)};
}

/// Degrees about +Y that turn local +Z to point along (x, z).
float YawOf(glm::vec3 d)
{
    return glm::degrees(std::atan2(d.x, d.z));
}
} // namespace

bool IslandBuilder::Free(glm::vec3 at, float margin) const
{
    if (m_Mode == MatchMode::Defense)
    {
        // The ways in from the gates stay open to the fire.
        for (float gate : kGateAngles)
        {
            const glm::vec3 dir = Polar(gate, 1);
            const float along = at.x * dir.x + at.z * dir.z;
            const float across = std::abs(at.x * dir.z - at.z * dir.x);
            if (along > 0 && along < kCompoundRadius + 1 && across < kGateWidth / 2 + margin)
                return false;
        }
        return true;
    }
    if (m_Mode != MatchMode::Offense)
        return true;
    for (float angle : kWallAngles)
    {
        const glm::vec3 dir = Polar(angle, 1);
        const float along = at.x * dir.x + at.z * dir.z;
        const float across = std::abs(at.x * dir.z - at.z * dir.x);
        if (along > -margin && across < margin)
            return false;
    }
    return true;
}

void IslandBuilder::Palisade(glm::vec3 from, glm::vec3 to, float tall)
{
    // Sharpened logs side by side, bound by rails; `tall` about their height. Nobody climbs
    // or jumps, so even a chest-high one keeps the dead to the gates while the player shoots
    // over it.
    const glm::vec3 d = to - from;
    const float length = glm::length(glm::vec2(d.x, d.z));
    if (length < 0.1f)
        return;
    const float yaw = YawOf(d);
    MeshBuilder b;
    Scatter s{static_cast<std::uint32_t>(std::abs(from.x * 131 + from.z * 17)) + 5};
    const int logs = std::max(1, static_cast<int>(length / 0.34f));
    for (int i = 0; i < logs; ++i)
    {
        const glm::vec3 p = from + d * ((static_cast<float>(i) + 0.5f) / static_cast<float>(logs));
        const float ground = GroundHeight(p.x, p.z);
        const float height = tall * s.Range(0.93f, 1.07f);
        b.SetColor(engine::Lerp(kDarkTimber, kTimber, s.Next()));
        b.PushTransform(
            MeshBuilder::Pose({p.x, ground - 0.3f + (height + 0.3f) / 2, p.z}, {0, s.Range(0, 90), 0}));
        b.Cylinder(0.17f, height + 0.3f, 7);
        b.PopTransform();
        b.SetColor(kDarkTimber);
        b.PushTransform(MeshBuilder::Pose({p.x, ground + height + 0.2f, p.z}));
        b.Cone(0.17f, 0.02f, 0.4f, 7);
        b.PopTransform();
    }
    const glm::vec3 mid = (from + to) * 0.5f;
    const float ground = GroundHeight(mid.x, mid.z);
    b.SetColor(kBamboo);
    for (float y : {0.26f * tall, 0.7f * tall})
    {
        b.PushTransform(MeshBuilder::Pose({mid.x, ground + y, mid.z}, {90, yaw, 0}));
        b.Cylinder(0.06f, length, 6);
        b.PopTransform();
    }
    // Solid to the logs' shoulders: a shot that clears them flies on.
    Solid({mid.x, ground + tall / 2 - 0.15f, mid.z}, {0.42f, tall + 0.3f, length + 0.1f}, yaw, "Palisade",
          "Wood");
    Visual("Palisade", b, m_Wood, 40);
}

void IslandBuilder::GatePosts(glm::vec3 left, glm::vec3 right)
{
    // Two tall posts with a lintel and a hanging lamp frame a way in.
    MeshBuilder b;
    for (glm::vec3 p : {left, right})
    {
        const float ground = GroundHeight(p.x, p.z);
        b.SetColor(kDarkTimber);
        b.PushTransform(MeshBuilder::Pose({p.x, ground + 1.7f, p.z}));
        b.Cylinder(0.24f, 3.4f, 8);
        b.PopTransform();
    }
    const glm::vec3 mid = (left + right) * 0.5f;
    const glm::vec3 d = right - left;
    b.SetColor(kTimber);
    b.PushTransform(MeshBuilder::Pose({mid.x, GroundHeight(mid.x, mid.z) + 3.3f, mid.z}, {90, YawOf(d), 0}));
    b.Cylinder(0.16f, glm::length(d) + 0.6f, 8);
    b.PopTransform();
    for (glm::vec3 p : {left, right})
        Solid({p.x, GroundHeight(p.x, p.z) + 1.7f, p.z}, {0.48f, 3.4f, 0.48f}, 0, "GatePost", "Wood");
    Visual("Gate", b, m_Wood, 40);
}

void IslandBuilder::DefenseCompound()
{
    // A ring of palisade round the clearing with three gates; each gate is an entry area. The
    // dead come from the surf all round, so every way to the fire runs through a gate.
    const float halfGate = glm::degrees(kGateWidth / 2 / kCompoundRadius);
    const int segments = 48;
    for (int i = 0; i < segments; ++i)
    {
        const float a0 = 360.0f * static_cast<float>(i) / segments,
                    a1 = 360.0f * static_cast<float>(i + 1) / segments;
        float from = a0, to = a1;
        for (float gate : kGateAngles)
        {
            // Cut the part of this piece that lies in the gate.
            if (to <= gate - halfGate || from >= gate + halfGate)
                continue;
            if (from < gate - halfGate)
                Palisade(Polar(from, kCompoundRadius), Polar(gate - halfGate, kCompoundRadius),
                         kCompoundWall);
            if (to > gate + halfGate)
                Palisade(Polar(gate + halfGate, kCompoundRadius), Polar(to, kCompoundRadius), kCompoundWall);
            from = to; // done
        }
        if (from < to)
            Palisade(Polar(from, kCompoundRadius), Polar(to, kCompoundRadius), kCompoundWall);
    }
    for (float gate : kGateAngles)
    {
        GatePosts(Polar(gate - halfGate - 0.8f, kCompoundRadius + 0.1f),
                  Polar(gate + halfGate + 0.8f, kCompoundRadius + 0.1f));
        // The area fills the way in from just inside the gate: nobody gets through the gate
        // but through it. Its front faces the fire, where the player holds.
        glm::vec3 at = Polar(gate, kCompoundRadius - 0.5f - kAreaDepth / 2);
        at.y = GroundHeight(at.x, at.z);
        BuildDefenseArea(m_Scene, at, YawOf(Polar(gate, 1)), {kGateWidth + 0.8f, kAreaDepth});
    }
}

void IslandBuilder::OffenseWalls()
{
    for (std::size_t w = 0; w < std::size(kWallAngles); ++w)
    {
        const float angle = kWallAngles[w];
        const float end = ShoreRadius(glm::radians(angle)) + 8.5f;
        // Past the shore's invisible ring, where nobody walks but paths still run, an unseen
        // wall out to the map's edge keeps the areas apart for the zombies too.
        const float far = 115;
        Solid(Polar(angle, (end + far) / 2) + glm::vec3(0, 1, 0), {0.5f, 6, far - end + 0.5f},
              YawOf(Polar(angle, 1)), "AreaWall");
        if (w == 0)
        {
            Palisade(Polar(angle, 0.3f), Polar(angle, end));
            continue;
        }
        Palisade(Polar(angle, 0.3f), Polar(angle, kBarrierFrom));
        Palisade(Polar(angle, kBarrierTo), Polar(angle, end));
        GatePosts(Polar(angle, kBarrierFrom - 0.1f), Polar(angle, kBarrierTo + 0.1f));
    }
    // The hub where the walls meet.
    MeshBuilder b;
    b.SetColor(kDarkTimber);
    b.PushTransform(MeshBuilder::Pose({0, 1.8f, 0}));
    b.Cylinder(0.5f, 3.6f, 10);
    b.PopTransform();
    Solid({0, 1.8f, 0}, {1, 3.6f, 1}, 0, "Hub", "Wood");
    Visual("Hub", b, m_Wood, 40);
}

void IslandBuilder::OffenseAreas(MapLayout& layout)
{
    struct Area
    {
        float from, to; // the sector's angles
        int zombies;
        float hp, speed, maxSpeed;
        int reward, interval, clear, mutantEvery;
        float mutantRate;
    };
    // Each area bigger, tougher and better paid than the last; mutants from the second on.
    const Area areas[] = {{10, 95, 14, 100, 2.0f, 5.0f, 10, 12, 100, 0, 1},
                          {95, 180, 22, 115, 2.3f, 5.4f, 12, 12, 150, 11, 0.6f},
                          {180, 290, 30, 130, 2.6f, 5.8f, 14, 11, 200, 10, 0.8f},
                          {290, 370, 40, 150, 2.9f, 6.2f, 16, 10, 300, 8, 1.0f}};
    for (std::size_t k = 0; k < std::size(areas); ++k)
    {
        const Area& a = areas[k];
        OffenseGroup group;
        group.zombiesToKill = a.zombies;
        group.zombieHP = a.hp;
        group.zombieSpeed = a.speed;
        group.zombieMaxSpeed = a.maxSpeed;
        group.killReward = a.reward;
        group.respawnDuration = a.interval;
        group.clearReward = a.clear;
        group.mutantSpawnCount = a.mutantEvery > 0 ? a.mutantEvery : 30;
        group.mutantHPRate = a.mutantRate;
        // The dead wade in from the surf of their own area, away from its walls.
        const int places = 4;
        for (int i = 0; i < places; ++i)
        {
            const float angle = a.from + (a.to - a.from) * (static_cast<float>(i) + 0.7f) / (places + 0.4f);
            const float r = ShoreRadius(glm::radians(angle)) + 4.5f;
            glm::vec3 at = Polar(angle, r);
            at.y = GroundHeight(at.x, at.z);
            group.enemySpawners.push_back(&BuildSpawnPlace(m_Scene, "AreaSpawn", at, YawOf(-at)));
        }
        if (a.mutantEvery > 0)
            for (float f : {0.5f, 0.25f})
            {
                const float angle = a.from + (a.to - a.from) * f;
                glm::vec3 at = Polar(angle, ShoreRadius(glm::radians(angle)) + 4.5f);
                at.y = GroundHeight(at.x, at.z);
                group.mutantEnemySpawners.push_back(
                    &BuildSpawnPlace(m_Scene, "AreaMutantSpawn", at, YawOf(-at)));
            }
        if (k + 1 < std::size(areas))
        {
            // The barrier in the wall to the next area, and that area's entry just past it.
            const float wall = a.to;
            glm::vec3 at = Polar(wall, (kBarrierFrom + kBarrierTo) / 2);
            at.y = GroundHeight(at.x, at.z);
            const glm::vec3 along = Polar(wall, 1);
            const glm::vec3 into = Polar(wall + 90, 1); // toward the next area
            group.offenseBlock = engine::Ref<engine::GameObject>(
                BuildOffenseBlock(m_Scene, at, YawOf(along) + 90, kBarrierTo - kBarrierFrom));
            glm::vec3 entry = at + into * 3.2f;
            entry.y = GroundHeight(entry.x, entry.z);
            BuildOffenseEntry(m_Scene, entry, YawOf(into), {kBarrierTo - kBarrierFrom, 1.6f});
        }
        layout.offenseGroups.push_back(group);
    }
}

MapLayout IslandBuilder::Build(MatchMode mode)
{
    m_Mode = mode;
    Environment();
    Terrain();
    Campfire({3.5f, 0, 5});

    // Huts in a loose ring round the clearing, their doors toward it, each a loop to run.
    const Color trims[] = {Color::Rgb(0x3E7A8A), Color::Rgb(0xB0503A), Color::Rgb(0x6A8A3A),
                           Color::Rgb(0xC89A3A), Color::Rgb(0x3E7A8A)};
    const glm::vec3 huts[] = {{-13, 0, 11}, {12, 0, 15}, {-15, 0, -11}, {14, 0, -13}, {-2, 0, -22}};
    for (int i = 0; i < 5; ++i)
    {
        const glm::vec3 h = huts[i];
        Hut(h, glm::degrees(std::atan2(-h.x, -h.z)), trims[i]);
    }

    Lookout({-21, 0, 23}, 40);
    Pier();
    Boat({45.5f, 0, 3.6f}, 6, false);
    Boat({-33, 0, 8}, 70, true);

    Scatter s{2024};
    const glm::vec3 palms[] = {{-6, 0, 17},  {7, 0, 24},    {20, 0, 5},   {24, 0, -4},
                               {-22, 0, 2},  {-24, 0, 16},  {-8, 0, -30}, {9, 0, -26},
                               {27, 0, 14},  {-28, 0, -14}, {20, 0, -22}, {-17, 0, 26},
                               {31, 0, -15}, {3, 0, 33},    {-33, 0, -2}, {16, 0, 28}};
    for (const auto& p : palms)
    {
        const float height = s.Range(5.5f, 8);
        if (Free(p))
            Palm(p, height, glm::degrees(std::atan2(p.x, p.z)), s);
    }
    const std::pair<glm::vec3, float> rocks[] = {
        {{-30, 0, 20}, 1.3f}, {{-36, 0, -18}, 1.6f}, {{34, 0, 22}, 1.2f},  {{8, 0, -35}, 1.5f},
        {{-4, 0, 36}, 1.1f},  {{-20, 0, -28}, 1.0f}, {{26, 0, -28}, 1.4f}, {{-8, 0, 5}, 0.7f}};
    for (const auto& [p, size] : rocks)
        if (Free(p, size + 1.5f))
            Rock(p, size, s);

    Driftwood(100, 3.2f);
    Driftwood(215, 3.8f);
    Driftwood(318, 2.8f);
    std::vector<glm::vec3> clear(std::begin(huts), std::end(huts));
    GroundDetail(clear);
    clear.push_back({-21, 0, 23}); // the lookout
    Grass(clear);

    // Cover in the clearing and round the huts.
    const std::tuple<glm::vec3, float, int> crates[] = {
        {{-6, 0, -6}, 20, 3}, {{8, 0, -5}, -35, 2}, {{-8, 0, 24}, 10, 4}, {{26, 0, 2}, 80, 3}};
    for (const auto& [p, yaw, count] : crates)
        if (Free(p, 2.2f))
            Crates(p, yaw, count);
    for (const auto& b : {glm::vec3(-11, 0, 6), glm::vec3(-10.2f, 0, 6.6f), glm::vec3(10, 0, 10),
                          glm::vec3(17, 0, -8), glm::vec3(-3, 0, -17), glm::vec3(27.5f, 0, -1.8f)})
        if (Free(b))
            Barrel(b);
    const std::pair<glm::vec3, glm::vec3> fences[] = {{{-4, 0, 10}, {2, 0, 12}},
                                                      {{-20, 0, -4}, {-19, 0, 4}},
                                                      {{6, 0, -16}, {12, 0, -18}},
                                                      {{18, 0, 8}, {21, 0, 13}},
                                                      {{-9, 0, -20}, {-14, 0, -17}}};
    for (const auto& [from, to] : fences)
        if (Free(from) && Free(to) && Free((from + to) * 0.5f))
            Fence(from, to);

    MapLayout layout;
    layout.playerStart = {0, GroundHeight(0, 0), 0};
    layout.playerYaw = 0;
    layout.pickupPlaces = {{-13, 0.2f, 11}, {12, 0.2f, 15}, {14, 0.2f, -13}, {-2, 0.2f, -22}, {36, 0.35f, 0}};

    if (mode == MatchMode::Offense)
    {
        // The camp's quarter first, then round the island to the pier. A shop or two in each
        // area, so that every kind is on the way.
        OffenseWalls();
        Shop(ShopType::Ammo, {6.5f, 0, 2.6f});
        Shop(ShopType::Handgun, {2.6f, 0, 9.8f});
        Shop(ShopType::SMG, {9.6f, 0, 7.8f});
        Shop(ShopType::Sentry, {15.5f, 0, 6.2f});
        Shop(ShopType::Shotgun, {-7.4f, 0, 14.6f});
        Shop(ShopType::Rifle, {-16.4f, 0, 6.2f});
        Shop(ShopType::Sentry, {-4.5f, 0, 5.0f});
        Shop(ShopType::DMR, {-9.0f, 0, -3.2f});
        Shop(ShopType::Explosive, {-11.7f, 0, -13.9f});
        Shop(ShopType::Ammo, {-6.5f, 0, -12.0f});
        Shop(ShopType::SniperRifle, {17.5f, 0, -4.6f});
        OffenseAreas(layout);
        layout.playerStart = {7, GroundHeight(7, 6), 6};
        layout.playerYaw = 50;
        layout.pickupPlaces = {
            {12, 0.2f, 15}, {-13, 0.2f, 11}, {-2, 0.2f, -22}, {14, 0.2f, -13}, {36, 0.35f, 0}};
    }
    else
    {
        if (mode == MatchMode::Defense)
            DefenseCompound();
        // The ammunition, the pistols and the SMGs stand at the clearing's edge in sight of the
        // start, facing the fire; the bigger guns wait beside the huts (clear of their doors),
        // nearer the surf the dead come from (outside the palisade in Defense), and the sniper
        // rifles at the foot of the lookout. Two sentry places guard the clearing, and a second
        // crate serves the south.
        // In Defense the rifles wait inside the palisade and the SMGs outside it.
        const bool defense = mode == MatchMode::Defense;
        Shop(ShopType::Ammo, {-4.6f, 0, 4.2f});
        Shop(defense ? ShopType::Rifle : ShopType::SMG, {-5.4f, 0, 1.4f});
        Shop(ShopType::Handgun, {5.4f, 0, 2.6f});
        Shop(ShopType::Shotgun, {-9.5f, 0, 13.6f});
        Shop(defense ? ShopType::SMG : ShopType::Rifle, {14.7f, 0, 11.5f});
        Shop(ShopType::DMR, {10.3f, 0, -15.5f});
        Shop(ShopType::Explosive, {-11.7f, 0, -13.9f});
        Shop(ShopType::SniperRifle, {-18.2f, 0, 19.6f});
        Shop(ShopType::Ammo, {1.6f, 0, -17.6f});
        Shop(ShopType::Sentry, {-2.2f, 0, 8.6f});
        Shop(ShopType::Sentry, {4.2f, 0, -8.4f});
        SpawnPoints();
    }
    Shoreline();

    // Occlusion between everything that stands on the island, sand included; then the paths.
    Finish(mode == MatchMode::Defense ? "df_island" : mode == MatchMode::Offense ? "of_island" : "sv_island");
    // What lies on the sand takes the sand's own shade, so that it does not stand out lighter.
    std::vector<engine::OcclusionBaker::Item> overlays, occluders;
    for (auto& mesh : m_Overlays)
        overlays.push_back({mesh.get(), glm::mat4(1)});
    for (auto& mesh : m_Meshes)
        occluders.push_back({mesh.get(), glm::mat4(1)});
    engine::OcclusionBaker::Bake(overlays, {.rays = 12, .distance = 2.0f, .strength = 0.75f}, occluders);

    for (auto& p : layout.pickupPlaces)
        p.y += std::max(GroundHeight(p.x, p.z), 0.0f);
    return layout;
}
} // namespace

void IslandBuilder::Camp()
{
    // No sun disc behind the menus: the camera circles, and behind a dimmed screen the disc
    // would pass as a grey blot. Its glow still warms that side of the sky.
    Environment().sunSize = 0;
    // A patch of the island's sand, far wider than the view, its edge lost in the fog.
    MeshBuilder ground;
    ground.SetColor(kSand);
    ground.Plane({160, 160}, 32, 32);
    Visual("Sand", ground, m_Sand, 30, false);
    Campfire({0, 0, 0});
    Hut({-2.5f, 0, 9}, 200, Color::Rgb(0xB0503A));
    Hut({10, 0, 14}, 225, Color::Rgb(0x3E7A8A));
    Scatter s{2024};
    for (const glm::vec3& p : {glm::vec3(-8, 0, 6), glm::vec3(5, 0, 9), glm::vec3(-12, 0, 16),
                               glm::vec3(16, 0, 4), glm::vec3(3, 0, 22), glm::vec3(-20, 0, 2)})
        Palm(p, s.Range(5.5f, 8), glm::degrees(std::atan2(p.x, p.z)), s);
    Crates({3.2f, 0, 1.8f}, -25, 3);
    Barrel({-2.6f, 0, 2.2f});
    Barrel({-3.1f, 0, 2.9f});
    Boat({-7, 0, -2}, 70, true);
    Rock({6, 0, -3}, 0.8f, s);
    Rock({-14, 0, 10}, 1.3f, s);
    BakeOcclusion();
}

float IslandRingRadius(float angle)
{
    return ShoreRadius(angle) + 7.5f;
}

MapLayout BuildIslandMap(engine::Scene& scene, MatchMode mode)
{
    return IslandBuilder(scene).Build(mode);
}

void BuildIslandCamp(engine::Scene& scene)
{
    IslandBuilder(scene).Camp();
}
