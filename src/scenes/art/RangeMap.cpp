#include "scenes/art/RangeMap.h"

#include "match/SpawnPoint.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Skybox.h"
#include "scenes/GameContent.h"
#include "scenes/art/MapKit.h"
#include "scenes/art/ShopArt.h"

#include <array>
#include <string>

using engine::Color;
using engine::MeshBuilder;

namespace
{
// Lanes run along +Z from the firing line at z = 0; x = 0 is the middle of the middle lane.
constexpr int kLanes = 5;
constexpr float kLaneWidth = 4;
constexpr float kHalfWidth = kLanes * kLaneWidth / 2; // 10
constexpr float kLength = 104;                        // to the foot of the backstop
constexpr float kBerm = 13;                           // the side berms' inner foot
const std::array<int, 5> kDistances = {10, 25, 50, 75, 100};

const Color kGrass = Color::Rgb(0x6F8A3E);
const Color kDryGrass = Color::Rgb(0x94955A);
const Color kGravel = Color::Rgb(0xA89A84);
const Color kEarth = Color::Rgb(0x8A6E4E);
const Color kConcrete = Color::Rgb(0xB3AEA4);
const Color kTimber = Color::Rgb(0x8A5E3A);
const Color kPaint = Color::Rgb(0xEDEAE0);
const Color kSteel = Color::Rgb(0x5A626C);
const Color kRoof = Color::Rgb(0x7E8C96);
const Color kSandbag = Color::Rgb(0xB9A57C);
const Color kBoard = Color::Rgb(0x1F2A36);
const Color kOrange = Color::Rgb(0xF08A24);

/// Seven-segment digits on a board that faces the firing line (-Z), centred on `c`, `h` tall.
void Digits(MeshBuilder& b, const std::string& text, glm::vec3 c, float h)
{
    // Segments a..g as (x, y, horizontal) in a cell 0.55 h wide.
    static const char* const kOn[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                        "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
    const float w = 0.55f * h, t = 0.12f * h, gap = 0.2f * h;
    const float total = static_cast<float>(text.size()) * w + static_cast<float>(text.size() - 1) * gap;
    float x0 = c.x - total / 2 + w / 2; // seen from the firing line (looking along +Z) +X is right
    for (char ch : text)
    {
        const char* on = kOn[ch - '0'];
        auto seg = [&](char s) { return std::string_view(on).find(s) != std::string_view::npos; };
        const glm::vec3 o{x0, c.y, c.z};
        if (seg('a'))
            b.Box(o + glm::vec3(0, h / 2 - t / 2, 0), {w, t, 0.02f});
        if (seg('g'))
            b.Box(o, {w, t, 0.02f});
        if (seg('d'))
            b.Box(o + glm::vec3(0, -h / 2 + t / 2, 0), {w, t, 0.02f});
        // "b" and "c" are the right-hand segments.
        if (seg('b'))
            b.Box(o + glm::vec3(w / 2 - t / 2, h / 4, 0), {t, h / 2, 0.02f});
        if (seg('c'))
            b.Box(o + glm::vec3(w / 2 - t / 2, -h / 4, 0), {t, h / 2, 0.02f});
        if (seg('f'))
            b.Box(o + glm::vec3(-w / 2 + t / 2, h / 4, 0), {t, h / 2, 0.02f});
        if (seg('e'))
            b.Box(o + glm::vec3(-w / 2 + t / 2, -h / 4, 0), {t, h / 2, 0.02f});
        x0 += w + gap;
    }
}

class RangeBuilder : public MapKit
{
public:
    explicit RangeBuilder(engine::Scene& scene) : MapKit(scene)
    {
        m_Ground = Surfaced("RangeGround", engine::Surface::Grain, 0.4f, 0.55f);
        m_Wood = Surfaced("RangeTimber", engine::Surface::Planks, 0.7f, 0.7f);
        m_Stone = Surfaced("RangeConcrete", engine::Surface::Concrete, 0.5f, 0.6f);
        m_Metal = Surfaced("RangeSteel", engine::Surface::Metal, 1.0f, 0.5f);
        m_Plain = Surfaced("RangeProps", engine::Surface::Noise, 1.0f, 0.4f);
        m_Paint = engine::Material::Make("RangePaint", Color::White());
    }

    MapLayout Build()
    {
        Environment();
        Ground();
        Berms();
        FiringLine();
        Lanes();
        Backstop();
        // Behind the end booths, facing the lanes.
        Shop(ShopType::Ammo, {-kHalfWidth + 2.2f, 0, -4.7f}, 0);
        Shop(ShopType::Ammo, {kHalfWidth - 2.2f, 0, -4.7f}, 0);
        SpawnPoints();
        Finish("ShootingRange", 2.5f);
        MapLayout layout;
        layout.playerStart = {0, 0, -1.6f};
        layout.playerYaw = 0;
        layout.groundSurface = "grass";
        return layout;
    }

private:
    void Environment()
    {
        auto& env = m_Scene.CreateObject("Environment");
        auto& sky = env.AddComponent<engine::Skybox>();
        sky.zenith = Color::Rgb(0x3E6EB4);
        sky.horizon = Color::Rgb(0xC8D8E4);
        sky.ground = Color::Rgb(0x5A6044);
        sky.gradientPower = 0.6f;
        sky.sunGlow = Color::Rgb(0xFFE2A8);
        sky.sunGlowStrength = 0.5f;
        sky.sunSize = 1.6f;
        sky.ambientSky = Color::Rgb(0x8EA8CC);
        sky.ambientGround = Color::Rgb(0x6A6448);
        sky.ambientIntensity = 0.9f;
        auto& sun = m_Scene.CreateObject("Sun");
        sun.GetTransform().SetEulerAngles({38, -35, 0});
        auto& light = sun.AddComponent<engine::Light>();
        light.color = Color::Rgb(0xFFEBCC);
        light.intensity = 1.2f;
        auto& ambience = m_Scene.CreateObject("Ambience").AddComponent<engine::AudioSource>();
        ambience.clip = GameContent::Sounds().Get("range_ambience");
        ambience.loop = true;
        ambience.volume = 0.6f;
        ambience.playOnAwake = true;
        engine::RenderSettings::SetFogEnabled(true);
        engine::RenderSettings::SetFogDensity(0.008f);
    }

    void Ground()
    {
        // One solid slab under everything; drawn as grass with gravel lanes and a concrete apron.
        Solid({0, -0.5f, 45}, {60, 1, 150}, 0, "GroundSlab");
        MeshBuilder b;
        b.SetColor(kGrass);
        b.Box({0, -0.05f, 45}, {60, 0.1f, 150});
        b.SetColor(kGravel);
        b.Box({0, 0.005f, kLength / 2 + 1}, {2 * kHalfWidth, 0.02f, kLength});
        Visual("Ground", b, m_Ground, 30, false);
        MeshBuilder grass; // patches of dry grass between the lanes and the berms
        Scatter s{77};
        for (int i = 0; i < 90; ++i)
        {
            const float side = i % 2 == 0 ? -1.0f : 1.0f;
            const glm::vec3 p{side * s.Range(kHalfWidth + 0.4f, kBerm - 0.3f), 0.015f, s.Range(-6, kLength)};
            grass.SetColor(engine::Lerp(kGrass, kDryGrass, s.Next()));
            grass.PushTransform(MeshBuilder::Pose(p, {0, s.Range(0, 180), 0}));
            grass.Box({0, 0, 0}, {s.Range(0.4f, 1.2f), 0.02f, s.Range(0.3f, 0.9f)});
            grass.PopTransform();
        }
        Visual("GrassPatches", grass, m_Ground, 30, false);
    }

    void Berms()
    {
        // Earth banks along both sides and behind the firing line: nobody leaves the range.
        MeshBuilder b;
        b.SetColor(kEarth);
        for (float side : {-1.0f, 1.0f})
        {
            // A trapezoid in cross-section, 5 m at the foot, 1.5 m on top, 3.5 m high, its inner
            // foot on the lane side.
            const float x = side * (kBerm + 2.5f);
            const float len = kLength + 20;
            engine::Outline bank;
            bank.outer = {{-2.5f, 0}, {2.5f, 0}, {0.75f, 3.5f}, {-0.75f, 3.5f}};
            b.PushTransform(MeshBuilder::Pose({x, 0, kLength / 2 - 4}));
            b.Extrude(bank, len, 0.2f);
            b.PopTransform();
            Solid({x, 2, kLength / 2 - 4}, {5, 4, len}, 0, "SideBerm");
        }
        // Behind the firing line: a block wall with the range's sign.
        b.SetColor(kConcrete);
        b.Box({0, 1.5f, -7.5f}, {2 * kBerm + 6, 3, 0.5f}, 0.02f);
        Solid({0, 1.5f, -7.5f}, {2 * kBerm + 6, 3, 0.5f}, 0, "BackWall", "Concrete");
        Visual("Berms", b, m_Stone, 50);
    }

    void FiringLine()
    {
        // A concrete apron under a roof on steel posts, booths parted by timber walls, a bench
        // in each booth and a painted line where the lanes begin.
        MeshBuilder apron;
        apron.SetColor(kConcrete);
        apron.Box({0, 0.06f, -3}, {2 * kBerm, 0.12f, 8}, 0.01f);
        apron.SetColor(kPaint);
        apron.Box({0, 0.125f, 0.6f}, {2 * kHalfWidth, 0.01f, 0.12f});
        Visual("Apron", apron, m_Stone, 30, false);

        MeshBuilder steel;
        steel.SetColor(kSteel);
        for (float x = -kHalfWidth; x <= kHalfWidth + 0.01f; x += kLaneWidth)
            for (float z : {-6.4f, 0.6f})
            {
                steel.Box({x, 1.6f, z}, {0.16f, 3.2f, 0.16f});
                Solid({x, 1.6f, z}, {0.16f, 3.2f, 0.16f}, 0, "RoofPost", "Metal");
            }
        Visual("RoofPosts", steel, m_Metal);

        MeshBuilder roof;
        roof.SetColor(kRoof);
        roof.PushTransform(MeshBuilder::Pose({0, 3.35f, -2.9f}, {-6, 0, 0}));
        for (int i = 0; i < 28; ++i) // corrugation
        {
            const float x = -kBerm + 0.5f + static_cast<float>(i);
            roof.Box({x, 0, 0}, {0.5f, 0.06f, 8.4f});
            roof.Box({x + 0.5f, 0.04f, 0}, {0.5f, 0.06f, 8.4f});
        }
        roof.PopTransform();
        Visual("Roof", roof, m_Metal);

        MeshBuilder wood;
        wood.SetColor(kTimber);
        for (int i = 1; i < kLanes; ++i)
        {
            const float x = -kHalfWidth + kLaneWidth * static_cast<float>(i);
            SolidBox(wood, {0, 0, 0}, 0, {x, 1.1f, -1.3f}, {0.08f, 2.0f, 3.4f}, 0.01f, "Wood");
        }
        for (int i = 0; i < kLanes; ++i)
        {
            // A bench against the booth's left wall: a place for the ammunition, not a barrier.
            const float x = -kHalfWidth + kLaneWidth * static_cast<float>(i) + 0.55f;
            SolidBox(wood, {0, 0, 0}, 0, {x, 0.95f, -0.6f}, {0.8f, 0.06f, 1.0f}, 0, "Wood");
            wood.Box({x, 0.48f, -0.6f}, {0.06f, 0.9f, 0.06f});
            wood.SetColor(Color::Rgb(0x3C4A2C)); // an ammunition can on the bench
            wood.Box({x, 1.09f, -0.75f}, {0.28f, 0.22f, 0.16f}, 0.01f);
            wood.SetColor(kTimber);
        }
        Visual("Booths", wood, m_Wood);

        // Lamps under the roof, warm against the daylight.
        for (int i = 0; i < kLanes; ++i)
        {
            auto& lamp = m_Scene.CreateObject("BoothLamp");
            lamp.GetTransform().SetPosition(
                {-kHalfWidth + kLaneWidth * (static_cast<float>(i) + 0.5f), 3.0f, -2});
            auto& light = lamp.AddComponent<engine::Light>();
            light.type = engine::LightType::Point;
            light.color = Color::Rgb(0xFFD9A0);
            light.range = 5;
            light.intensity = 0.6f;
            light.shadows = false;
        }
    }

    void Lanes()
    {
        // Low curbs between the lanes from 3 m out, painted lines and a board at each distance
        // on both berms, and target frames at 10, 25 and 50 m.
        MeshBuilder curbs;
        curbs.SetColor(kConcrete);
        for (int i = 1; i < kLanes; ++i)
        {
            const float x = -kHalfWidth + kLaneWidth * static_cast<float>(i);
            curbs.Box({x, 0.1f, (3 + kLength) / 2}, {0.2f, 0.2f, kLength - 3});
        }
        for (float x : {-kHalfWidth, kHalfWidth})
            curbs.Box({x, 0.1f, kLength / 2}, {0.2f, 0.2f, kLength});
        Visual("Curbs", curbs, m_Stone, 30, false);

        MeshBuilder paint, boards, glow;
        for (int d : kDistances)
        {
            const float z = static_cast<float>(d);
            paint.SetColor(kPaint);
            paint.Box({0, 0.02f, z}, {2 * kHalfWidth, 0.01f, 0.25f});
            // The number's size grows with its distance, so that each reads from the firing line.
            const float h = 0.35f + 0.011f * z;
            for (float side : {-1.0f, 1.0f})
            {
                const glm::vec3 at{side * (kHalfWidth + 1.4f), 0.6f + h, z};
                boards.SetColor(kTimber);
                boards.Box(at + glm::vec3(side * 0.0f, -0.3f - h / 2, 0.05f), {0.12f, 1.2f + h, 0.12f});
                boards.SetColor(kBoard);
                boards.Box(at + glm::vec3(0, 0, 0.06f), {h * 1.7f, h * 1.35f, 0.06f}, 0.01f);
                glow.SetColor(kOrange);
                Digits(glow, std::to_string(d), at + glm::vec3(0, 0, -0.0f), h);
            }
        }
        Visual("LaneLines", paint, m_Paint, 30, false);
        Visual("DistanceBoards", boards, m_Plain);
        // Lit paint, as the shops' signs: the number reads in the shade of the berm.
        auto bright = engine::Material::Make("DistanceDigits", kOrange);
        bright->emission = kOrange;
        bright->emissionIntensity = 0.2f;
        bright->unlit = true;
        Visual("DistanceDigits", glow, bright, 30, false);
        m_Meshes.pop_back(); // lit paint: nothing to darken

        MeshBuilder frames, paper;
        for (int d : {10, 25, 50})
            for (int i = 0; i < kLanes; ++i)
            {
                const float x =
                    -kHalfWidth + kLaneWidth * (static_cast<float>(i) + 0.5f) + (i % 2 ? 0.9f : -0.9f);
                const float z = static_cast<float>(d) + 1.2f;
                frames.SetColor(kTimber);
                for (float dx : {-0.45f, 0.45f})
                    frames.Box({x + dx, 0.9f, z}, {0.08f, 1.8f, 0.08f});
                frames.Box({x, 1.75f, z}, {1.0f, 0.08f, 0.08f});
                paper.SetColor(Color::Rgb(0xE8DFC8));
                paper.Box({x, 1.2f, z - 0.05f}, {0.75f, 1.0f, 0.01f});
                paper.SetColor(Color::Rgb(0x2A2A2A)); // a silhouette: head and shoulders
                paper.Box({x, 1.5f, z - 0.06f}, {0.2f, 0.24f, 0.005f});
                paper.Box({x, 1.12f, z - 0.06f}, {0.5f, 0.5f, 0.005f});
                paper.SetColor(Color::Rgb(0xC23A2A));
                paper.Box({x, 1.2f, z - 0.065f}, {0.1f, 0.1f, 0.005f});
            }
        Visual("TargetFrames", frames, m_Wood);
        Visual("TargetPaper", paper, m_Paint, 30, false);
    }

    void Backstop()
    {
        // Sandbags stacked against an earth bank at the end of the lanes.
        MeshBuilder earth;
        earth.SetColor(kEarth);
        engine::Outline bank; // the backstop's slope, seen from the side (x along -Z here)
        bank.outer = {{0, 0}, {8, 0}, {8, 6}, {2.5f, 6}};
        earth.PushTransform(MeshBuilder::Pose({0, 0, kLength}, {0, -90, 0}));
        earth.Extrude(bank, 2 * kBerm + 6, 0.3f);
        earth.PopTransform();
        Solid({0, 3, kLength + 4}, {2 * kBerm + 6, 6, 8}, 0, "Backstop");
        Visual("Backstop", earth, m_Ground);
        MeshBuilder bags;
        Scatter s{5};
        for (int row = 0; row < 5; ++row)
            for (int i = 0; i < 26; ++i)
            {
                const float x = -kHalfWidth - 1.6f + 0.9f * static_cast<float>(i) + (row % 2 ? 0.45f : 0);
                bags.SetColor(engine::Lerp(kSandbag, kEarth, s.Range(0, 0.35f)));
                bags.PushTransform(MeshBuilder::Pose(
                    {x, 0.14f + 0.27f * static_cast<float>(row), kLength - 0.5f}, {0, s.Range(-6, 6), 0}));
                bags.Box({0, 0, 0}, {0.86f, 0.27f, 0.5f}, 0.08f);
                bags.PopTransform();
            }
        Solid({0, 0.7f, kLength - 0.5f}, {2 * kHalfWidth + 3, 1.4f, 0.6f}, 0, "Sandbags");
        Visual("Sandbags", bags, m_Plain, 60);
    }

    void Shop(ShopType type, glm::vec3 at, float yaw)
    {
        BuildShopStand(m_Scene, type, at, yaw);
        const glm::vec3 size = ShopStandSize(type);
        Solid(at + glm::vec3(0, size.y / 2, 0), size, yaw, "ShopStand", ShopStandSurface(type));
    }

    void SpawnPoints()
    {
        // The dead come down the lanes from beyond the sandbags, and out of the side gaps.
        for (int i = 0; i < kLanes; ++i)
            for (float z : {kLength - 3, 62.0f})
            {
                auto& object = m_Scene.CreateObject("SpawnPoint");
                const float x = -kHalfWidth + kLaneWidth * (static_cast<float>(i) + 0.5f);
                object.GetTransform().SetPosition({x, 0, z});
                object.GetTransform().SetEulerAngles({0, 180, 0});
                object.AddComponent<SpawnPoint>().spawnType = SpawnType::Normal;
            }
    }

    std::shared_ptr<engine::Material> m_Ground, m_Wood, m_Stone, m_Metal, m_Plain, m_Paint;
};
} // namespace

MapLayout BuildRangeMap(engine::Scene& scene)
{
    return RangeBuilder(scene).Build();
}
