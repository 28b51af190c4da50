/*
 * Assembles the props that mark the Defense and Offense modes on a map: a hold line, a barrier, a
 * gateway and bare spawn points. Each builder makes a root at a world position and yaw, then hangs
 * everything else under it in local coordinates, so the whole prop turns and moves with its root.
 * Geometry is gathered in a `MeshBuilder` per material and turned into an object by `Draw`, while
 * lights, texts and trigger zones come from their own helpers. Nearly all sizes derive from the
 * width or area passed in, and -Z is the side the signs, blocks and lamps favour.
 */
#include "scenes/art/ModeProps.h"

#include "match/DefenseGameMode.h"
#include "match/OffenseGameMode.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/models/MeshBuilder.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

#include <cmath>
#include <memory>

using engine::Color;
using engine::Material;
using engine::MeshBuilder;

namespace
{
// The signal colours are shared between glowing meshes, their lamps and the sign texts, so
// changing one here keeps a prop's light and paint in step.
const Color kHazard = Color::Rgb(0xF2B22E);
const Color kHazardDark = Color::Rgb(0x2A2622);
const Color kSandbag = Color::Rgb(0xA08E68);
const Color kSteel = Color::Rgb(0x6E767C);
const Color kConcrete = Color::Rgb(0x9A968E);
const Color kAlarm = Color::Rgb(0xFF3A2A);
const Color kGuide = Color::Rgb(0x4AD8FF);

// The base colour is white so that the tint comes from the colours set on the builder; one
// material can then cover parts of several colours in a single mesh.
std::shared_ptr<Material> Surfaced(const char* name, engine::Surface surface, float scale, float strength)
{
    auto m = Material::Make(name, Color::White());
    m->texture = surface;
    m->mapping = engine::TextureMapping::World;
    m->textureScale = scale;
    m->textureStrength = strength;
    return m;
}

// Unlit and emissive: the surface looks bright whatever the lighting, but it is `Lamp` that puts
// light on the things around it, which is why the two are used in pairs.
std::shared_ptr<Material> Glow(const char* name, Color color, float intensity)
{
    auto m = Material::Make(name, color);
    m->emission = color;
    m->emissionIntensity = intensity;
    m->unlit = true;
    return m;
}

// The new object gets no offset of its own, so the builder's coordinates are read in the parent's
// space. A part that needs its own position, such as the bulb or the beacon, is created by hand
// instead.
void Draw(engine::Scene& scene, engine::Transform& parent, const char* name, const MeshBuilder& b,
          std::shared_ptr<Material> material, bool shadows = true)
{
    auto& object = scene.CreateObject(name, &parent);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = b.Build(30);
    renderer.material = std::move(material);
    renderer.castShadows = shadows;
}

engine::GameObject& Root(engine::Scene& scene, const char* name, glm::vec3 at, float yaw)
{
    auto& root = scene.CreateObject(name);
    root.GetTransform().SetPosition(at);
    root.GetTransform().SetEulerAngles({0, yaw, 0});
    return root;
}

// No string is set here, so the text starts without content from this file. It turns to the camera
// by default; a caller that wants it fixed to a surface changes the returned component.
engine::TextMesh& Sign(engine::Scene& scene, engine::Transform& parent, glm::vec3 local, Color color,
                       float size)
{
    auto& sign = scene.CreateObject("New Text", &parent);
    sign.GetTransform().SetLocalPosition(local);
    auto& text = sign.AddComponent<engine::TextMesh>();
    text.characterSize = size;
    text.color = color;
    text.faceCamera = true;
    text.wrapWidth = 4;
    return text;
}

void Lamp(engine::Scene& scene, engine::Transform& parent, glm::vec3 local, Color color, float range)
{
    auto& lamp = scene.CreateObject("Lamp", &parent);
    lamp.GetTransform().SetLocalPosition(local);
    auto& light = lamp.AddComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = color;
    light.range = range;
    light.intensity = 1.1f;
    light.shadows = false;
}

// `size` is width by depth on the ground, its y going to local Z. The box is 3 high and centered
// at 1.5, so it reaches from the root's ground level up to 3. As a trigger it reports who enters
// without blocking the way; `Entry` is the component that goes with it.
template <typename Entry>
void Trigger(engine::Scene& scene, engine::Transform& parent, glm::vec2 size)
{
    auto& zone = scene.CreateObject("Entry", &parent);
    zone.GetTransform().SetLocalPosition({0, 1.5f, 0});
    zone.SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.size = {size.x, 3, size.y};
    box.isTrigger = true;
    zone.AddComponent<Entry>();
}

/// Diagonal hazard stripes on a flat strip along local X, `length` by `depth`, just above the ground.
void Stripes(MeshBuilder& b, float length, float depth, float y)
{
    // The count is rounded down and the strips are stretched to fill the length: 4.3 gives 8
    // stripes of 0.5375. The minimum of two keeps both colours on a very short strip and the
    // division below away from zero.
    const int count = std::max(2, static_cast<int>(length / 0.5f));
    const float step = length / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
    {
        const float x0 = -length / 2 + step * static_cast<float>(i), x1 = x0 + step;
        b.SetColor(i % 2 == 0 ? kHazard : kHazardDark);
        // Only the +Z edge is shifted, by half the depth, which makes the slant. The last stripe
        // therefore reaches past `length / 2` on that edge, by 0.225 for a depth of 0.45.
        const float lean = depth * 0.5f;
        b.Quad({x0, y, -depth / 2}, {x0 + lean, y, depth / 2}, {x1 + lean, y, depth / 2},
               {x1, y, -depth / 2});
    }
}

void Sandbags(MeshBuilder& b, glm::vec3 at, int rows, int perRow)
{
    // Each bag a stuffed sack: round along its length, pressed flat by the bags above and
    // against its neighbours, its mouth folded under at one end; the sacking's shade and the
    // lie of each bag differ a little.
    const Color shades[] = {kSandbag, Color::Rgb(0x988460), Color::Rgb(0xAA9872), Color::Rgb(0x8E7C5A)};
    // Counts bags through all the rows, so that shade, turn and shift don't repeat from one row to
    // the next.
    int n = 0;
    for (int r = 0; r < rows; ++r)
        for (int i = 0; i < perRow - (r % 2); ++i, ++n)
        {
            // Odd rows have one bag fewer and are centered again, so each bag rests over a joint.
            // With three per row the first row lies at -0.62, 0 and 0.62, the second at -0.31 and
            // 0.31.
            const float x = (static_cast<float>(i) - static_cast<float>(perRow - 1 - r % 2) / 2) * 0.62f;
            const float k = static_cast<float>(n);
            // Sines of the running number stand in for random values: the pile is uneven, by up to
            // 5 degrees and 0.03, yet comes out the same at each build.
            const float turn = 5 * std::sin(k * 2.3f + 0.7f), shift = 0.03f * std::sin(k * 1.7f);
            const float end = (n % 2 == 0) ? 1.0f : -1.0f;
            b.SetColor(shades[(n * 3 + r) % 4]);
            b.PushTransform(MeshBuilder::Pose(
                at + glm::vec3(x, 0.135f + 0.25f * static_cast<float>(r), shift), {0, turn, 0}));
            // The squash and the quarter turn apply to the capsule alone. They are popped before
            // the folded mouth is added, which needs the bag's own axes and unscaled sizes.
            b.PushTransform(MeshBuilder::Pose({0, 0, 0}, {0, 0, 90}, {0.72f, 1, 1}));
            b.Capsule(0.2f, 0.62f, 10, 4);
            b.PopTransform();
            b.SetColor(engine::Lerp(shades[(n * 3 + r) % 4], Color::Rgb(0x4A3E2C), 0.3f));
            b.Box({end * 0.27f, -0.02f, 0}, {0.06f, 0.13f, 0.26f}, 0.02f); // the folded mouth
            b.PopTransform();
        }
}
} // namespace

engine::GameObject& BuildDefenseArea(engine::Scene& scene, glm::vec3 at, float yaw, glm::vec2 size)
{
    auto& area = Root(scene, "DefenseArea", at, yaw);
    engine::Transform& t = area.GetTransform();

    MeshBuilder line;
    // Raised 0.03 above the root's level to keep the strip from flickering against the ground.
    Stripes(line, size.x, 0.45f, 0.03f);
    Draw(scene, t, "HoldLine", line, Surfaced("HoldLine", engine::Surface::Concrete, 0.6f, 0.35f), false);

    MeshBuilder bags;
    for (float side : {-1.0f, 1.0f})
        Sandbags(bags, {side * (size.x / 2 + 0.5f), 0, 0.3f}, 3, 3);
    Draw(scene, t, "Sandbags", bags, Surfaced("Sandbag", engine::Surface::Grain, 1.4f, 0.6f));

    // A post at one end with a lamp on top and an arm out over the line, the sign board hung
    // from it: a dark face in a hazard-striped frame, read from the held side (-Z).
    const float postX = size.x / 2 + 0.5f;
    // The board spans from 2.9 to 0.2 short of the post, so it hangs wholly under the arm, which
    // is also 2.9 long.
    const glm::vec3 board{postX - 1.55f, 2.35f, 0.3f};
    constexpr float kBoardW = 2.7f, kBoardH = 0.72f;
    MeshBuilder post;
    post.SetColor(kSteel);
    post.Box({postX, 1.5f, 0.3f}, {0.12f, 3.0f, 0.12f});
    post.Box({postX - 1.45f, 2.92f, 0.3f}, {2.9f, 0.08f, 0.08f});
    post.PushTransform(MeshBuilder::Pose({postX - 0.35f, 2.65f, 0.3f}, {0, 0, -45}));
    post.Box({0, 0, 0}, {0.06f, 0.7f, 0.06f}); // the brace
    post.PopTransform();
    // Two hangers close the gap between board and arm: the board's top is at 2.71 and the arm's
    // underside at 2.88, while each hanger runs from 2.71 to 2.91 and ends inside the arm. Moving
    // the board or the arm means resizing these.
    for (float x : {-kBoardW / 2 + 0.2f, kBoardW / 2 - 0.2f})
        post.Box(board + glm::vec3(x, kBoardH / 2 + 0.1f, 0), {0.03f, 0.2f, 0.03f});
    post.SetColor(kHazard);
    post.Box({postX, 3.06f, 0.3f}, {0.26f, 0.12f, 0.26f}, 0.03f);
    Draw(scene, t, "Post", post, Surfaced("Post", engine::Surface::Metal, 0.8f, 0.4f));
    MeshBuilder plate;
    plate.SetColor(Color::Rgb(0x1A1C20));
    plate.Box(board, {kBoardW - 0.16f, kBoardH - 0.16f, 0.05f});
    // The frame: yellow and black bars leaning round the face on both sides.
    plate.PushTransform(MeshBuilder::Pose(board));
    // The face is 0.05 thick, so its surfaces lie at 0.025 on either side. Bars 0.02 deep centered
    // at 0.035 start exactly there and stand proud of it.
    for (float z : {-0.035f, 0.035f})
    {
        const int along = 18, up = 4;
        for (int i = 0; i < along; ++i)
        {
            const float w = kBoardW / static_cast<float>(along),
                        x0 = -kBoardW / 2 + w * static_cast<float>(i);
            plate.SetColor(i % 2 == 0 ? kHazard : kHazardDark);
            for (float y : {kBoardH / 2 - 0.04f, -kBoardH / 2 + 0.04f})
                plate.Box({x0 + w / 2, y, z}, {w, 0.08f, 0.02f});
        }
        for (int i = 0; i < up; ++i)
        {
            // The upright bars share the height left between the top and bottom bars, 0.08 each:
            // (0.72 - 0.16) / 4 = 0.14 per bar.
            const float h = (kBoardH - 0.16f) / static_cast<float>(up);
            plate.SetColor(i % 2 == 0 ? kHazardDark : kHazard);
            for (float x : {kBoardW / 2 - 0.04f, -kBoardW / 2 + 0.04f})
                plate.Box({x, -kBoardH / 2 + 0.08f + h * (static_cast<float>(i) + 0.5f), z},
                          {0.08f, h, 0.02f});
        }
    }
    plate.PopTransform();
    Draw(scene, t, "SignBoard", plate, Surfaced("SignBoard", engine::Surface::Metal, 0.6f, 0.25f));
    MeshBuilder bulb;
    bulb.SetColor(kHazard);
    bulb.Sphere(0.09f, 8, 6);
    auto& bulbObject = scene.CreateObject("Bulb", &t);
    bulbObject.GetTransform().SetLocalPosition({postX, 3.2f, 0.3f});
    auto& bulbRenderer = bulbObject.AddComponent<engine::MeshRenderer>();
    bulbRenderer.mesh = bulb.Build(30);
    bulbRenderer.material = Glow("HoldLamp", kHazard, 0.8f);
    bulbRenderer.castShadows = false;
    Lamp(scene, t, {postX, 3.1f, 0}, kHazard, 7);
    // The text on the board's held face, fixed to it.
    auto& sign = Sign(scene, t, board - glm::vec3(0, 0, 0.04f), kHazard, 0.36f);
    // Lies 0.04 before the board's center, which is in front of the face at 0.025 but still behind
    // the frame's outer edge at 0.045. It must not turn to the camera, or it would cut through the
    // board. The wrap width of 2.4 keeps lines inside the 2.54 wide face.
    sign.faceCamera = false;
    sign.wrapWidth = kBoardW - 0.3f;
    Trigger<DefenseEntry>(scene, t, size);
    return area;
}

engine::GameObject& BuildOffenseBlock(engine::Scene& scene, glm::vec3 at, float yaw, float width,
                                      float height)
{
    auto& block = Root(scene, "OffenseBlock", at, yaw);
    engine::Transform& t = block.GetTransform();

    // Steel shutter panels between concrete blocks, striped at the foot.
    MeshBuilder steel;
    // Rounds to the nearest whole number of panels about 1.6 wide, then fits them to the width: 6
    // gives 3.75, so 4 panels of 1.5. At least one is made, however narrow the way.
    const int panels = std::max(1, static_cast<int>(std::round(width / 1.6f)));
    const float panel = width / static_cast<float>(panels);
    for (int i = 0; i < panels; ++i)
    {
        const float x = -width / 2 + panel * (static_cast<float>(i) + 0.5f);
        steel.SetColor(i % 2 == 0 ? kSteel : engine::Lerp(kSteel, Color::Rgb(0x4A5258), 0.5f));
        steel.Box({x, height / 2, 0}, {panel - 0.06f, height, 0.12f}, 0.02f);
        steel.SetColor(Color::Rgb(0x50585E));
        // Ribs across the -Z face at every half unit, ending short of the top edge: a height of 3
        // gets five, from 0.5 to 2.5.
        for (float y = 0.5f; y < height - 0.2f; y += 0.5f)
            steel.Box({x, y, -0.08f}, {panel - 0.2f, 0.05f, 0.04f});
    }
    Draw(scene, t, "Shutters", steel, Surfaced("Shutter", engine::Surface::Metal, 0.9f, 0.5f));
    MeshBuilder blocks;
    blocks.SetColor(kConcrete);
    // Blocks 1.1 wide at a pitch of 1.3 leave gaps of 0.2. The row is laid from the left end and
    // isn't fitted to the width, so the last block may stand out a little past the right end.
    for (float x = -width / 2 + 0.5f; x < width / 2; x += 1.3f)
        blocks.Box({x, 0.45f, -0.45f}, {1.1f, 0.9f, 0.6f}, 0.05f);
    Draw(scene, t, "Blocks", blocks, Surfaced("BlockConcrete", engine::Surface::Concrete, 0.5f, 0.6f));
    MeshBuilder stripes;
    // Tips the flat strip upright and sets it 0.01 before the blocks' front face, which lies at
    // -0.75. The pose supplies the height, hence the zero passed to `Stripes`.
    stripes.PushTransform(MeshBuilder::Pose({0, 0.45f, -0.76f}, {90, 0, 0}));
    Stripes(stripes, width, 0.5f, 0);
    stripes.PopTransform();
    Draw(scene, t, "Stripes", stripes, Surfaced("BlockStripes", engine::Surface::Concrete, 0.6f, 0.3f),
         false);

    MeshBuilder beacon;
    beacon.SetColor(kAlarm);
    beacon.Cylinder(0.12f, 0.22f, 10);
    auto& beaconObject = scene.CreateObject("Beacon", &t);
    // Half the beacon's height of 0.22 is added so that it stands on the shutter's top edge.
    beaconObject.GetTransform().SetLocalPosition({0, height + 0.11f, 0});
    auto& beaconRenderer = beaconObject.AddComponent<engine::MeshRenderer>();
    beaconRenderer.mesh = beacon.Build(30);
    beaconRenderer.material = Glow("Beacon", kAlarm, 0.9f);
    beaconRenderer.castShadows = false;
    Lamp(scene, t, {0, height + 0.3f, -0.6f}, kAlarm, 6);

    auto& solid = scene.CreateObject("BlockSolid", &t);
    solid.SetTag("Metal"); // the steel shutter is what a shot strikes
    solid.GetTransform().SetLocalPosition({0, height / 2, -0.15f});
    // One box stands for shutter and blocks together, from -0.6 to 0.3 in depth. The obstacle has
    // the same size, so agents and bodies are stopped at the same place; both hang under the root
    // and go when it is destroyed.
    solid.AddComponent<engine::BoxCollider>().size = {width, height, 0.9f};
    // The way is cut out of the navigation mesh until the barrier goes.
    solid.AddComponent<engine::NavMeshObstacle>().size = {width, height, 0.9f};
    return block;
}

engine::GameObject& BuildOffenseEntry(engine::Scene& scene, glm::vec3 at, float yaw, glm::vec2 size)
{
    auto& marker = Root(scene, "OffenseEntryMarker", at, yaw);
    engine::Transform& t = marker.GetTransform();
    // The posts stand 0.2 outside the trigger's half width. For a width of 4 they are centered at
    // 2.2 with inner faces at 2.12, clear of the zone's edge at 2. They get no collider.
    const float half = size.x / 2 + 0.2f, tall = 3.2f;

    MeshBuilder frame;
    frame.SetColor(kSteel);
    for (float side : {-1.0f, 1.0f})
        frame.Box({side * half, tall / 2, 0}, {0.16f, tall, 0.16f}, 0.02f);
    frame.SetColor(kHazardDark);
    frame.Box({0, tall, 0}, {2 * half + 0.3f, 0.3f, 0.18f}, 0.02f);
    Draw(scene, t, "Gateway", frame, Surfaced("Gateway", engine::Surface::Metal, 0.8f, 0.4f));

    // Chevrons on the ground pointing into the area (+Z), and a lit strip under the beam.
    MeshBuilder arrows;
    arrows.SetColor(kGuide);
    for (int i = 0; i < 3; ++i)
    {
        // Three chevrons one unit apart, starting at -1.2, -0.2 and 0.8, so the row begins before
        // the gateway and leads through it. Each is two mirrored quads meeting at x = 0, where the
        // tip lies 0.55 further along +Z than the ends.
        const float z = -1.2f + 1.0f * static_cast<float>(i), y = 0.03f;
        arrows.Quad({-0.7f, y, z}, {0, y, z + 0.55f}, {0, y, z + 0.85f}, {-0.7f, y, z + 0.3f});
        arrows.Quad({0, y, z + 0.55f}, {0.7f, y, z}, {0.7f, y, z + 0.3f}, {0, y, z + 0.85f});
    }
    // The strip's top at 3.055 just meets the beam's underside at 3.05, so it appears fixed to it.
    // It shares the chevrons' mesh because both use the glowing material.
    arrows.Box({0, tall - 0.17f, -0.1f}, {2 * half, 0.05f, 0.04f});
    Draw(scene, t, "Guide", arrows, Glow("Guide", kGuide, 0.7f), false);
    Lamp(scene, t, {0, tall - 0.4f, -0.6f}, kGuide, 8);
    Sign(scene, t, {0, tall + 0.5f, 0}, kGuide, 0.32f);
    Trigger<OffenseEntry>(scene, t, size);
    return marker;
}

// Just a named, empty object: position and facing are all it carries. The scene holds the object,
// and the reference is valid as long as it exists.
engine::Transform& BuildSpawnPlace(engine::Scene& scene, const char* name, glm::vec3 at, float yaw)
{
    return Root(scene, name, at, yaw).GetTransform();
}
