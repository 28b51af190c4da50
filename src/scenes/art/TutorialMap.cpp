/*
 * Builds a walled training yard in the given scene in one pass and returns where its useful places
 * and objects are. A temporary TutorialBuilder makes the materials, then Build runs its steps in a
 * fixed order. The geometry steps gather shapes in a MeshBuilder for each material and hand it to
 * Visual, while colliders are added as simple boxes, mostly through Solid and SolidBox. FightYard,
 * Pads and Volumes also fill the shared m_Layout with positions and pointers to scene objects.
 */
#include "scenes/art/TutorialMap.h"

#include "foundation/EventBase.h"
#include "match/SpawnPoint.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Skybox.h"
#include "platform/render/TextMesh.h"
#include "scenes/GameContent.h"
#include "scenes/art/MapKit.h"
#include "scenes/art/ShopArt.h"

using engine::Color;
using engine::MeshBuilder;

namespace
{
// The yard runs along +Z: the start area (z < 5), the lane between container stacks (5..23),
// the fight yard (23..54). x = 0 is the lane's middle.
constexpr float kHalfWidth = 15;
constexpr float kSouth = -8, kNorth = 54;
// Measured to the middle of the lane's walls. They are 0.4 thick, so the clear width between them
// is 6.4 - 0.4 = 6. Triggers made 2 * kLaneHalf wide therefore reach into both walls and leave no
// gap to slip past.
constexpr float kLaneHalf = 3.2f;
constexpr float kLaneStart = 5, kYardStart = 23;
// The height of the visible panels only. WallRun gives its colliders a fixed height of 5, so
// changing this does not change what blocks movement.
constexpr float kWallHeight = 3.2f;

const Color kFloor = Color::Rgb(0x6E7884);
const Color kFloorDark = Color::Rgb(0x6C7682);
const Color kWall = Color::Rgb(0xC8C3B7);
const Color kYellow = Color::Rgb(0xF2C230);
const Color kBlack = Color::Rgb(0x23262B);
const Color kOrange = Color::Rgb(0xF08A24);
const Color kTeal = Color::Rgb(0x2F7F86);
const Color kRust = Color::Rgb(0xA5452E);
const Color kNavy = Color::Rgb(0x2D3E5C);
const Color kCrate = Color::Rgb(0x9C7446);
const Color kSteel = Color::Rgb(0x59616B);
const Color kWhite = Color::Rgb(0xEDEBE4);

// Used once and then dropped: the constructor makes the shared materials, Build lays everything
// out, and m_Layout collects the results on the way.
class TutorialBuilder : public MapKit
{
public:
    explicit TutorialBuilder(engine::Scene& scene) : MapKit(scene)
    {
        m_Grid = Surfaced("YardGrid", engine::Surface::Grid, 0.5f, 0.55f);
        m_Stone = Surfaced("YardConcrete", engine::Surface::Concrete, 0.5f, 0.6f);
        m_Metal = Surfaced("YardSteel", engine::Surface::Metal, 1.0f, 0.5f);
        m_Wood = Surfaced("YardTimber", engine::Surface::Planks, 0.7f, 0.7f);
        m_Paint = engine::Material::Make("YardPaint", Color::White());
        // Used by the markers. It is unlit and has its own emission, so the chevrons keep their
        // orange whatever the sun and lamps do.
        m_Glow = engine::Material::Make("YardGlow", kOrange);
        m_Glow->emission = kOrange;
        m_Glow->emissionIntensity = 0.25f;
        m_Glow->unlit = true;
    }

    TutorialLayout Build()
    {
        Environment();
        Ground();
        Walls();
        Containers();
        FightYard();
        Pads();
        Volumes();
        // Comes after all the steps that add solids and visuals, so the closing work sees the
        // whole yard. A new step that adds geometry belongs above this line.
        Finish("Tutorial", 2.5f);
        // The middle of the painted start pad, which Pads draws at the same x and z. Move both
        // together.
        m_Layout.map.playerStart = {0, 0, -3};
        m_Layout.map.playerYaw = 0;
        m_Layout.map.groundSurface = "concrete"; // the grid-textured yard
        // Returns a copy, so the caller's layout does not depend on the builder. Its pointers lead
        // to objects made in the scene, and hold only as long as those objects exist.
        return m_Layout;
    }

private:
    void Environment()
    {
        auto& env = m_Scene.CreateObject("Environment");
        auto& sky = env.AddComponent<engine::Skybox>();
        sky.zenith = Color::Rgb(0x4A7CC0);
        sky.horizon = Color::Rgb(0xD6E2EA);
        sky.ground = Color::Rgb(0x5C6470);
        sky.gradientPower = 0.55f;
        sky.sunGlow = Color::Rgb(0xFFE6B8);
        sky.sunGlowStrength = 0.45f;
        sky.sunSize = 1.5f;
        sky.ambientSky = Color::Rgb(0x93AACB);
        sky.ambientGround = Color::Rgb(0x6A6A66);
        sky.ambientIntensity = 0.9f;
        auto& sun = m_Scene.CreateObject("Sun");
        sun.GetTransform().SetEulerAngles({42, 35, 0});
        auto& light = sun.AddComponent<engine::Light>();
        // The light's type is left at its default here, unlike the flood and marker lamps, which
        // ask for Point.
        light.color = Color::Rgb(0xFFEBCC);
        light.intensity = 1.2f;
        auto& ambience = m_Scene.CreateObject("Ambience").AddComponent<engine::AudioSource>();
        ambience.clip = GameContent::Sounds().Get("range_ambience");
        ambience.loop = true;
        ambience.volume = 0.5f;
        ambience.playOnAwake = true;
        // Fog is set through static calls rather than on an object in m_Scene, so removing the
        // yard's objects does not by itself turn it off.
        engine::RenderSettings::SetFogEnabled(true);
        engine::RenderSettings::SetFogDensity(0.01f);
    }

    void Ground()
    {
        const float length = kNorth - kSouth;
        // The slab is 1 thick and centred at y = -0.5, which puts its top at y = 0, level with the
        // visible plane. It is 4 larger than the yard in both directions, so it runs 2 past the
        // centre line of the outer walls.
        Solid({0, -0.5f, (kNorth + kSouth) / 2}, {2 * kHalfWidth + 4, 1, length + 4}, 0, "GroundSlab");
        MeshBuilder b;
        b.SetColor(kFloor);
        b.PushTransform(MeshBuilder::Pose({0, 0, (kNorth + kSouth) / 2}));
        b.Plane({2 * kHalfWidth, length}, 15, 31);
        b.PopTransform();
        Visual("Ground", b, m_Grid, 30, false);

        // Painted guidance: a dashed centre line down the lane into the yard, yellow edge lines.
        MeshBuilder paint;
        paint.SetColor(kYellow);
        // Runs from z = 2 up to, but not including, 29: 14 dashes, the last at 28. Each is 1.1
        // long on a step of 2, which leaves gaps of 0.9.
        for (float z = kLaneStart - 3; z < kYardStart + 6; z += 2)
            paint.Box({0, 0.01f, z}, {0.18f, 0.01f, 1.1f});
        // Sets the lines at x = -2.85 and 2.85, just inside the lane's walls. One box of length 18
        // centred at z = 14 covers the lane from 5 to 23.
        for (float x : {-kLaneHalf + 0.35f, kLaneHalf - 0.35f})
            paint.Box({x, 0.01f, (kLaneStart + kYardStart) / 2}, {0.12f, 0.01f, kYardStart - kLaneStart});
        // A fight yard boundary box and hatching at its entry.
        paint.SetColor(kWhite);
        // The centre is at z = 39 and the length is 28, so these lines run from 25 to 53, clear of
        // the hatching at 23.6 and of the north wall.
        for (float x : {-kHalfWidth + 1.5f, kHalfWidth - 1.5f})
            paint.Box({x, 0.01f, (kYardStart + kNorth) / 2 + 0.5f}, {0.15f, 0.01f, kNorth - kYardStart - 3});
        for (int i = 0; i < 7; ++i)
        {
            // Seven bars from x = -2.7 to 2.7. They lie at y = 0.012 rather than 0.01 because the
            // centre dash at z = 24 crosses them, and two painted tops at the same height would
            // flicker.
            paint.PushTransform(MeshBuilder::Pose(
                {-2.7f + 0.9f * static_cast<float>(i), 0.012f, kYardStart + 0.6f}, {0, 45, 0}));
            paint.Box({0, 0, 0}, {0.2f, 0.01f, 1.3f});
            paint.PopTransform();
        }
        Visual("FloorPaint", paint, m_Paint, 30, false);
    }

    /// A wall run of concrete panels with joints and a yellow-and-black band along the top.
    void WallRun(MeshBuilder& b, glm::vec3 from, glm::vec3 to, float height)
    {
        const glm::vec3 d = to - from;
        const float length = glm::length(d);
        // Runs must be parallel to X or Z: the panels, stripes and collider are boxes that are
        // never rotated, and this flag only picks which side is the long one.
        const bool alongX = std::abs(d.x) > std::abs(d.z);
        // Rounds down, so panels are stretched rather than squeezed: a run of 11.8 gets 3 panels
        // of about 3.93, not 4 of 2.95. The minimum of 1 keeps a run shorter than 3 from dividing
        // by zero below.
        const int panels = std::max(1, static_cast<int>(length / 3));
        const float each = length / static_cast<float>(panels);
        for (int i = 0; i < panels; ++i)
        {
            const glm::vec3 c = from + d * ((static_cast<float>(i) + 0.5f) / static_cast<float>(panels));
            // Taking 0.06 off the panel, but not off the spacing, leaves the open joint between
            // neighbours.
            const glm::vec3 size =
                alongX ? glm::vec3(each - 0.06f, height, 0.4f) : glm::vec3(0.4f, height, each - 0.06f);
            // Cycles through three slight shades (0, 0.06 and 0.12 of the way to the dark colour),
            // so that neighbouring panels can be told apart.
            b.SetColor(engine::Lerp(kWall, kFloorDark, (i % 3) * 0.06f));
            b.Box({c.x, height / 2, c.z}, size, 0.03f);
            // Stripes on the top band, alternating.
            for (int s = 0; s < 6; ++s)
            {
                // The stripe's centre as a fraction of the panel, from -5/12 to 5/12. With panels
                // of 3 the first stripe is 1.25 before the centre and 0.5 wide. Stripes use the
                // full spacing, so the band bridges the joints, and their depth of 0.44 makes it
                // stand 0.02 proud of each face.
                const float t = (static_cast<float>(s) + 0.5f) / 6 - 0.5f;
                const glm::vec3 at = c + (alongX ? glm::vec3(t * each, 0, 0) : glm::vec3(0, 0, t * each));
                b.SetColor(s % 2 ? kBlack : kYellow);
                b.Box({at.x, height - 0.18f, at.z},
                      alongX ? glm::vec3(each / 6, 0.3f, 0.44f) : glm::vec3(0.44f, 0.3f, each / 6));
            }
        }
        // One box blocks the whole run, joints included. It stands from y = 0 to 5, higher than
        // the panels, and is 0.4 longer than the run so that walls meeting at a corner overlap
        // instead of leaving a notch.
        const glm::vec3 mid = (from + to) / 2.0f;
        Solid({mid.x, 2.5f, mid.z},
              alongX ? glm::vec3(length + 0.4f, 5, 0.4f) : glm::vec3(0.4f, 5, length + 0.4f), 0, "YardWall",
              "Concrete");
    }

    void Walls()
    {
        MeshBuilder b;
        WallRun(b, {-kHalfWidth, 0, kSouth}, {kHalfWidth, 0, kSouth}, kWallHeight);
        WallRun(b, {-kHalfWidth, 0, kNorth}, {kHalfWidth, 0, kNorth}, kWallHeight);
        WallRun(b, {-kHalfWidth, 0, kSouth}, {-kHalfWidth, 0, kNorth}, kWallHeight);
        WallRun(b, {kHalfWidth, 0, kSouth}, {kHalfWidth, 0, kNorth}, kWallHeight);
        // The lane: walls on both sides, and the yard's south wall each side of its entry.
        for (float side : {-1.0f, 1.0f})
        {
            WallRun(b, {side * kLaneHalf, 0, kLaneStart}, {side * kLaneHalf, 0, kYardStart}, kWallHeight);
            WallRun(b, {side * kLaneHalf, 0, kYardStart}, {side * kHalfWidth, 0, kYardStart}, kWallHeight);
            // Closes the start area on both sides of the lane's mouth. Together with the run at
            // kYardStart it walls off the pockets where the stacks stand, so the lane is the way
            // from start to yard.
            WallRun(b, {side * kLaneHalf, 0, kLaneStart}, {side * kHalfWidth, 0, kLaneStart}, kWallHeight);
        }
        Visual("Walls", b, m_Stone, 50);
    }

    // Draws one container with its floor at the given point, 6 long in its own X. It adds no
    // collider; the caller does that, which lets two stacked containers share one.
    void Container(MeshBuilder& b, glm::vec3 at, float yaw, Color color)
    {
        b.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
        b.SetColor(color);
        b.Box({0, 1.3f, 0}, {6, 2.6f, 2.4f}, 0.04f);
        b.SetColor(engine::Lerp(color, kBlack, 0.25f));
        for (int i = 0; i < 11; ++i) // ribs
            b.Box({-2.7f + 0.54f * static_cast<float>(i), 1.3f, 0}, {0.12f, 2.4f, 2.48f});
        b.SetColor(kSteel);
        b.Box({3.02f, 1.3f, 0}, {0.06f, 2.5f, 2.3f});
        b.PopTransform();
    }

    void Containers()
    {
        // Two stacks each side of the lane: they rise over its walls and frame the way in.
        MeshBuilder b;
        const Color colors[] = {kTeal, kRust, kNavy, kOrange};
        int k = 0;
        for (float side : {-1.0f, 1.0f})
            for (float z : {9.0f, 18.0f})
            {
                const float x = side * 8.5f;
                // The increment takes effect before the next line reads k, so the upper container
                // is two colours on from the lower one: the first stack is teal under navy, the
                // second rust under orange.
                Container(b, {x, 0, z}, 0, colors[k++ % 4]);
                Container(b, {x + side * 0.4f, 2.6f, z + 0.3f}, 4 * side, colors[(k + 1) % 4]);
                // A single unrotated box stands for both containers: 5.2 is twice the height of
                // 2.6. The small shift and turn of the upper one are for looks and are not
                // followed here.
                Solid({x, 2.6f, z}, {6.4f, 5.2f, 2.8f}, 0, "Containers", "Metal");
            }
        // One in the start area as a backdrop behind the start pad.
        Container(b, {-9, 0, -5.5f}, 0, kTeal);
        Solid({-9, 1.3f, -5.5f}, {6.2f, 2.6f, 2.6f}, 0, "Container", "Metal");
        Visual("Containers", b, m_Metal, 40);
    }

    void Barrier(MeshBuilder& b, glm::vec3 at, float yaw)
    {
        // A jersey barrier, 3 m long, in profile.
        engine::Outline profile;
        profile.outer = {{-0.35f, 0},    {0.35f, 0},      {0.3f, 0.25f},  {0.12f, 0.5f},
                         {0.12f, 0.95f}, {-0.12f, 0.95f}, {-0.12f, 0.5f}, {-0.3f, 0.25f}};
        b.SetColor(kWall);
        // The profile is drawn across the barrier and extruded along its own Z, while the band and
        // the collider have their length in X. The extra 90 degrees lines the concrete up with
        // them.
        b.PushTransform(MeshBuilder::Pose(at, {0, yaw + 90, 0}));
        b.Extrude(profile, 3, 0.03f);
        b.PopTransform();
        b.SetColor(kOrange);
        b.PushTransform(MeshBuilder::Pose(at, {0, yaw, 0}));
        // At 0.26 deep, against 0.24 for the upper part of the profile, the band shows 0.01 proud
        // on both faces instead of sinking into the concrete.
        b.Box({0, 0.78f, 0}, {3.02f, 0.12f, 0.26f});
        b.PopTransform();
        Solid(at + glm::vec3(0, 0.5f, 0), {3, 1, 0.7f}, yaw, "Barrier", "Concrete");
    }

    void FightYard()
    {
        // Filled by all the loops below and handed to Visual once each, which gives one mesh per
        // material. Anything added to them after those calls would not be drawn.
        MeshBuilder stone, wood, steel;
        // Low cover the zombies walk round: barriers in a loose chevron, crates at the sides.
        Barrier(stone, {-6, 0, 31}, 20);
        Barrier(stone, {6, 0, 31}, -20);
        Barrier(stone, {-2.5f, 0, 37}, 0);
        Barrier(stone, {9, 0, 42}, 90);
        Barrier(stone, {-9.5f, 0, 44}, 70);
        for (glm::vec3 at : {glm::vec3(-11.5f, 0, 27), glm::vec3(12, 0, 49), glm::vec3(-12, 0, 50.5f)})
        {
            // SolidBox draws in the builder's current frame: the crate's own.
            wood.SetColor(kCrate);
            wood.PushTransform(MeshBuilder::Pose(at));
            SolidBox(wood, at, 0, {0, 0.6f, 0}, {1.2f, 1.2f, 1.2f}, 0.03f, "Wood");
            wood.PopTransform();
            wood.SetColor(engine::Lerp(kCrate, kBlack, 0.2f));
            // The same position and yaw go to the pushed pose and to SolidBox, and must stay equal
            // or the drawn crate and its solid box part. This crate is centred at y = 1.6 and 0.8
            // high, so it rests on the lower one's top at 1.2.
            wood.PushTransform(MeshBuilder::Pose(at, {0, 15, 0}));
            SolidBox(wood, at, 15, {0.2f, 1.6f, 0.1f}, {0.8f, 0.8f, 0.8f}, 0.03f, "Wood");
            wood.PopTransform();
        }
        // Target frames along the far wall: what the range fires at on other days.
        for (int i = 0; i < 5; ++i)
        {
            // Five frames at x = -8, -4, 0, 4 and 8. They are drawn with plain Box calls, so they
            // get no colliders here.
            const float x = -8 + 4 * static_cast<float>(i);
            steel.SetColor(kSteel);
            for (float dx : {-0.5f, 0.5f})
                steel.Box({x + dx, 0.9f, kNorth - 1.2f}, {0.08f, 1.8f, 0.08f});
            wood.SetColor(kWhite);
            wood.Box({x, 1.25f, kNorth - 1.25f}, {0.85f, 1.1f, 0.03f});
            wood.SetColor(kRust);
            wood.Box({x, 1.45f, kNorth - 1.27f}, {0.22f, 0.22f, 0.01f});
        }
        // Flood lights on masts at the yard's corners.
        for (float x : {-kHalfWidth + 1, kHalfWidth - 1})
            for (float z : {kYardStart + 1.0f, kNorth - 1})
            {
                steel.SetColor(kSteel);
                steel.PushTransform(MeshBuilder::Pose({x, 0, z}));
                SolidBox(steel, {x, 0, z}, 0, {0, 3, 0}, {0.2f, 6, 0.2f}, 0, "Metal");
                steel.PopTransform();
                steel.SetColor(kBlack);
                steel.Box({x, 6.1f, z}, {0.9f, 0.5f, 0.3f}, 0.03f);
                auto& lamp = m_Scene.CreateObject("FloodLight");
                // Pulls the light inward from the mast, from x = 14 to 12.6, and below the lamp
                // head at 6.1, so that it is not inside the head or the pole.
                lamp.GetTransform().SetPosition({x * 0.9f, 5.5f, z});
                auto& light = lamp.AddComponent<engine::Light>();
                light.type = engine::LightType::Point;
                light.color = Color::Rgb(0xFFE0B0);
                light.range = 12;
                light.intensity = 0.5f;
                light.shadows = false;
            }
        Visual("Barriers", stone, m_Stone, 40);
        Visual("Crates", wood, m_Wood, 40);
        Visual("Masts", steel, m_Metal, 40);

        // The weapon locker on the east side facing the yard, the ammunition crate on the west.
        Shop(ShopType::SMG, {kHalfWidth - 1.2f, 0, 37}, -90);
        Shop(ShopType::Ammo, {-kHalfWidth + 1.4f, 0, 37}, 90);
        m_Layout.map.pickupPlaces = {{-kHalfWidth + 1.6f, 0, 34.5f}, {kHalfWidth - 2, 0, 28}};

        // Three groups of 2, 3 and 4 places, all north of the barriers, at the far end from the
        // yard's entry.
        m_Layout.firstSpawns = {{-3, 0, 45}, {3, 0, 46}};
        m_Layout.secondSpawns = {{-6, 0, 47}, {0, 0, 49}, {6, 0, 47}};
        m_Layout.thirdSpawns = {{-9, 0, 50}, {-2, 0, 51}, {4, 0, 50}, {10, 0, 48}};
        // Only the second group also gets SpawnPoint objects; the other two exist just as
        // positions in the layout. The yaw of 180 turns them opposite to the player's starting yaw
        // of 0.
        for (glm::vec3 at : m_Layout.secondSpawns)
        {
            auto& object = m_Scene.CreateObject("SpawnPoint");
            object.GetTransform().SetPosition(at);
            object.GetTransform().SetEulerAngles({0, 180, 0});
            object.AddComponent<SpawnPoint>().spawnType = SpawnType::Normal;
        }
        // Shares its x and z with the SMG stand placed above, so the two have to be moved
        // together.
        m_Layout.buyMarker = &Marker("BuyWeaponCanvas", {kHalfWidth - 1.2f, 3.4f, 37});
    }

    void Pads()
    {
        // The start pad: a painted square with chevrons pointing up the lane. The finish pad
        // beside it: a checkered square under a steel arch.
        MeshBuilder paint, steel;
        paint.SetColor(kWhite);
        paint.Box({0, 0.012f, -3}, {3.2f, 0.01f, 3.2f});
        paint.SetColor(kFloorDark);
        // Laid over the white square and 0.3 smaller, which leaves a white border 0.15 wide. Each
        // layer of the pad sits a little higher than the last so that the later one shows.
        paint.Box({0, 0.015f, -3}, {2.9f, 0.01f, 2.9f});
        paint.SetColor(kYellow);
        for (float z : {-3.6f, -2.6f})
            for (float side : {-1.0f, 1.0f})
            {
                // Each arrow is two bars turned 45 degrees opposite ways. Half a bar reaches 0.6 *
                // 0.707, about 0.42, sideways, so bars centred 0.42 from the middle meet at x = 0.
                paint.PushTransform(MeshBuilder::Pose({side * 0.42f, 0.02f, z}, {0, -side * 45, 0}));
                paint.Box({0, 0, 0}, {0.22f, 0.01f, 1.2f});
                paint.PopTransform();
            }
        const glm::vec3 end{9, 0, -3};
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
            {
                paint.SetColor((i + j) % 2 ? kBlack : kWhite);
                // Six tiles of 0.5 centred from -1.25 to 1.25 make a 3 by 3 square around the
                // pad's centre.
                paint.Box(end + glm::vec3(-1.25f + 0.5f * static_cast<float>(i), 0.012f,
                                          -1.25f + 0.5f * static_cast<float>(j)),
                          {0.5f, 0.01f, 0.5f});
            }
        Visual("Pads", paint, m_Paint, 30, false);
        steel.SetColor(kOrange);
        steel.PushTransform(MeshBuilder::Pose(end));
        for (float dx : {-1.8f, 1.8f})
            SolidBox(steel, end, 0, {dx, 1.6f, 0}, {0.2f, 3.2f, 0.2f}, 0, "Metal");
        steel.PopTransform();
        // Drawn after the pose is popped, hence the added end position. The width of 3.8 reaches
        // the outer faces of the posts: 2 * 1.8 + 0.2.
        steel.Box(end + glm::vec3(0, 3.3f, 0), {3.8f, 0.25f, 0.25f});
        Visual("FinishArch", steel, m_Metal, 40);
        m_Layout.endMarker = &Marker("MoveCanvas", end + glm::vec3(0, 2.4f, 0));
        // The end trigger lives under the marker, so that it can only be met once the marker
        // shows, at the end of the last fight.
        m_Layout.endTrigger = &Trigger("TutorialOverTrigger", end + glm::vec3(0, 1.2f, 0), {3, 2.4f, 3});
        // The marker has to be made first, since it is the parent here. Marker returns it
        // inactive, so the trigger is switched off with it from the start.
        m_Layout.endTrigger->GetTransform().SetParent(&m_Layout.endMarker->GetTransform(), true);
    }

    void Volumes()
    {
        // Trigger boxes are 2.4 high and centred at 1.2, so they start at the floor. The gates
        // follow the path at z = 8, 14 and 26.
        m_Layout.rotateTrigger = &Trigger("RotateTrigger", {0, 1.2f, 8}, {2 * kLaneHalf, 2.4f, 1.2f});
        m_Layout.sprintTrigger = &Trigger("SprintTrigger", {0, 1.2f, 14}, {2 * kLaneHalf, 2.4f, 1.2f});
        // Across the whole yard: nobody walks round it into the yard.
        m_Layout.fightTrigger =
            &Trigger("FightTrigger", {0, 1.2f, kYardStart + 3}, {2 * kHalfWidth, 2.4f, 1.5f});
        // Not a source of the navigation mesh: the zombies never need to cross it.
        auto& wall = m_Scene.CreateObject("InvisibleWall");
        // Stands across the lane's end at z = 22.7, while the fight trigger begins at 25.25. A
        // player who has reached the trigger is thus already past the bar when it is switched on.
        wall.GetTransform().SetPosition({0, 2.5f, kYardStart - 0.3f});
        wall.AddComponent<engine::BoxCollider>().size = {2 * kLaneHalf, 5, 0.4f};
        wall.SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
        wall.SetActive(false);
        m_Layout.invisibleWall = &wall;
    }

    // Makes a box that reports contact through ColliderEvent without blocking movement. The given
    // position is the centre of the box, not its floor.
    engine::GameObject& Trigger(const char* name, glm::vec3 at, glm::vec3 size)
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

    /// A floating marker: a glowing ring and a downward chevron with a label over it; hidden.
    engine::GameObject& Marker(const char* name, glm::vec3 at)
    {
        auto& marker = m_Scene.CreateObject(name);
        marker.GetTransform().SetPosition(at);
        MeshBuilder b;
        b.SetColor(kOrange);
        engine::Outline chevron;
        // A V with its tip at the marker's origin, so the position passed in is the point it aims
        // at. Extruded twice, at 0 and 90 degrees, it can be read from any side.
        chevron.outer = {{-0.45f, 0.45f}, {0, 0}, {0.45f, 0.45f}, {0.45f, 0.75f}, {0, 0.3f}, {-0.45f, 0.75f}};
        for (float yaw : {0.0f, 90.0f})
        {
            b.PushTransform(MeshBuilder::Pose({0, 0, 0}, {0, yaw, 0}));
            b.Extrude(chevron, 0.08f);
            b.PopTransform();
        }
        // The mesh, label and lamp are all children of the marker, so switching the marker on or
        // off shows or hides the three together.
        auto& mesh = m_Scene.CreateObject("Chevron", &marker.GetTransform());
        auto& renderer = mesh.AddComponent<engine::MeshRenderer>();
        renderer.mesh = b.Build(30);
        renderer.material = m_Glow;
        renderer.castShadows = false;
        auto& label = m_Scene.CreateObject("Text", &marker.GetTransform());
        label.GetTransform().SetLocalPosition({0, 1.2f, 0});
        auto& text = label.AddComponent<engine::TextMesh>();
        text.characterSize = 0.24f;
        text.color = kOrange;
        text.faceCamera = true;
        text.overlay = true;
        text.wrapWidth = 3.2f;
        auto& lamp = m_Scene.CreateObject("Glow", &marker.GetTransform());
        auto& light = lamp.AddComponent<engine::Light>();
        light.type = engine::LightType::Point;
        light.color = kOrange;
        light.range = 5;
        light.intensity = 0.8f;
        light.shadows = false;
        marker.SetActive(false);
        return marker;
    }

    void Shop(ShopType type, glm::vec3 at, float yaw)
    {
        engine::GameObject& marker = BuildShopStand(m_Scene, type, at, yaw);
        // Keeps the one weapon stand for the layout. A second stand that does not sell ammunition
        // would replace the first here.
        if (type != ShopType::Ammo)
            m_Layout.weaponShop = &marker;
        const glm::vec3 size = ShopStandSize(type);
        // Solid takes the centre of the box, so half the height is added to stand it on the floor.
        // Size and surface are asked for by type, so the collider follows the kind of stand.
        Solid(at + glm::vec3(0, size.y / 2, 0), size, yaw, "ShopStand", ShopStandSurface(type));
    }

    std::shared_ptr<engine::Material> m_Grid, m_Stone, m_Metal, m_Wood, m_Paint, m_Glow;
    TutorialLayout m_Layout;
};
} // namespace

TutorialLayout BuildTutorialMap(engine::Scene& scene)
{
    // The builder lives only for this statement; what remains is the returned layout and the
    // objects in the scene. Calling this twice on one scene would add a second yard over the
    // first.
    return TutorialBuilder(scene).Build();
}
