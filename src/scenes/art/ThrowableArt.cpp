/*
 * Builds the first-person view of a hand-thrown item: a gloved arm, the item in its palm and the
 * clips that throw it. BuildThrowableView ties these together by placing the hand under a new
 * root, hanging the caller's item from the hand's "Weapon" part and attaching a controller whose
 * clips are made against that same hand. The item needs no clips of its own, since moving "Weapon"
 * carries it along. Hand and controller are kept in statics and shared between views until
 * StaticReset runs their callbacks.
 */
#include "scenes/art/ThrowableArt.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Transform.h"
#include "platform/models/Model.h"
#include "platform/render/Material.h"
#include "platform/render/SurfaceTexture.h"
#include "scenes/art/ClipMaker.h"
#include "scenes/art/HandArt.h"
#include "scenes/art/WeaponView.h"

using namespace engine;

namespace
{
constexpr Color kCanister = Color::Rgb(0x2E3236);
constexpr Color kBand = Color::Rgb(0x9AA2A8);
constexpr Color kVent = Color::Rgb(0x121416);
constexpr Color kSteel = Color::Rgb(0x8C9096);
constexpr Color kLabel = Color::Rgb(0xE6E2D0);

/// The glove alone, with an empty "Weapon" part in its palm for the item.
std::shared_ptr<Model> HandModel()
{
    static std::shared_ptr<Model> model;
    // A static initializer runs once, so the reset callback is registered on the first call and
    // not again when the model is rebuilt after a reset.
    static bool registered = StaticReset::Register([] { model.reset(); });
    (void)registered;
    if (model)
        return model;
    model = std::make_shared<Model>("Pivot");
    model->material = Material::Make("Glove", Color::White());
    // The name is a contract: the "Draw" clip moves this part and BuildThrowableView looks it up
    // to attach the item.
    model->Root().Add("Weapon", {0, 0.06f, 0.005f});
    GripHand grip;
    // The grip centres at height 0.085 and the item's origin sits at 0.06, so the fingers close
    // 0.025 above the item's base.
    grip.frame = AxisFrame({0, 0.085f, 0}, {0, 1, 0}, {0, 0, 1});
    grip.handleRadius = 0.03f;
    grip.wrap = 0.45f;
    grip.thumbWrap = 0.25f;
    AddArm(model->Root(), "RightArm", grip, {0.08f, -0.1f, -0.32f}, nullptr);
    model->Finish({.rays = 12, .distance = 0.03f});
    return model;
}
} // namespace

std::shared_ptr<Model> MakeFlashbangModel()
{
    auto model = std::make_shared<Model>("Flashbang");
    auto material = Material::Make("Flashbang", Color::White());
    material->texture = Surface::Metal;
    material->textureScale = 3;
    material->textureStrength = 0.4f;
    material->specular = 0.35f;
    model->material = material;
    auto& body = model->Root().Add("Body");
    auto& b = body.shapes;
    b.SetColor(kCanister);
    // Points are radius, then height: the origin is the centre of the base and the body tops out
    // at 0.1, where the fuze starts.
    b.Lathe({{0, 0}, {0.022f, 0}, {0.025f, 0.004f}, {0.025f, 0.094f}, {0.021f, 0.1f}, {0, 0.1f}}, 16);
    b.SetColor(kBand);
    // The bands lie 0.0005 outside the 0.025 wall; at an equal radius the two surfaces would
    // coincide.
    b.Lathe({{0.0255f, 0.012f}, {0.0255f, 0.02f}}, 16);
    b.Lathe({{0.0255f, 0.078f}, {0.0255f, 0.086f}}, 16);
    b.SetColor(kLabel);
    b.Lathe({{0.0254f, 0.03f}, {0.0254f, 0.038f}}, 16);
    // Two rows of vents between the bands.
    b.SetColor(kVent);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 8; ++i)
        {
            // Eight vents per row, 45 degrees apart, with the second row turned by half a step: 0,
            // 45, 90 below and 22.5, 67.5, 112.5 above.
            const float a = glm::radians(45.0f * static_cast<float>(i) + 22.5f * static_cast<float>(row));
            const glm::vec3 at{std::sin(a) * 0.0252f, 0.048f + 0.016f * static_cast<float>(row),
                               std::cos(a) * 0.0252f};
            // Turning each box by its own angle keeps its thin side pointing out from the axis.
            b.PushTransform(MeshBuilder::Pose(at, {0, glm::degrees(a), 0}));
            b.Box({0, 0, 0}, {0.007f, 0.007f, 0.002f}, 0.001f);
            b.PopTransform();
        }
    auto& fuze = model->Root().Add("Fuze", {0, 0.1f, 0});
    auto& f = fuze.shapes;
    f.SetColor(kSteel);
    f.Cylinder(0.01f, 0.018f, 10);
    f.Box({0.013f, -0.026f, 0}, {0.007f, 0.058f, 0.015f}, 0.002f); // the spoon down the side
    f.Box({0.006f, 0.011f, 0}, {0.019f, 0.006f, 0.015f}, 0.002f);
    // A child of the root, not of the fuze, so the fuze's height of 0.1 is added here by hand.
    auto& ring = model->Root().Add("Ring", {-0.019f, 0.006f + 0.1f, 0}, {90, 0, 0});
    ring.shapes.SetColor(kSteel);
    Outline loop{Outline::Circle({0, 0}, 0.013f, 14), {Outline::Circle({0, 0}, 0.0105f, 14)}};
    ring.shapes.Extrude(loop, 0.003f);
    model->Finish();
    return model;
}

std::shared_ptr<const AnimatorController> ThrowableController()
{
    static std::shared_ptr<const AnimatorController> controller;
    static bool registered = StaticReset::Register([] { controller.reset(); });
    (void)registered;
    if (controller)
        return controller;
    const ModelPart& pivot = HandModel()->Root();
    ClipMaker idle("Idle", 1, true, pivot);
    // Two equal keys hold the pose; height -0.4 and yaw -15 are also where "Draw" begins, so
    // neither jumps when the throw starts.
    idle.Move("", 'y', {{0, -0.4f}, {1, -0.4f}}).Turn("", 'y', {{0, -15}, {1, -15}});
    // Up into view, a tug at the pin, back over the shoulder, the throw out and up, and the
    // empty hand drops away. The item leaves the palm at the throw.
    ClipMaker use("Draw", 1.1f, false, pivot);
    // The last "Weapon" drop, to -5 at 0.66, shares its time with "OnThrow"; shift both together,
    // or the held item vanishes before or after the throw is signalled.
    use.Move("", 'y',
             {{0, -0.4f},
              {0.2f, -0.02f},
              {0.38f, 0},
              {0.55f, 0.08f},
              {0.68f, 0.02f},
              {0.8f, -0.1f},
              {1.1f, -0.45f}})
        .Move("", 'z', {{0, 0}, {0.38f, 0}, {0.55f, -0.12f}, {0.66f, 0.08f}, {0.8f, 0.1f}, {1.1f, 0}})
        .Move("", 'x', {{0, 0}, {0.38f, 0}, {0.55f, 0.06f}, {0.68f, -0.02f}, {1.1f, 0}})
        .Turn("", 'x',
              {{0, 15},
               {0.2f, -10},
               {0.3f, -18},
               {0.38f, -10},
               {0.55f, -50},
               {0.66f, 10},
               {0.8f, 25},
               {1.1f, 40}})
        .Turn("", 'y', {{0, -15}, {1.1f, -15}})
        .Turn("", 'z', {{0.2f, 0}, {0.3f, 12}, {0.38f, 0}})
        // Flat keys on both sides of the jump, so that the eased curve stays put until it.
        .Move("Weapon", 'y',
              {{0, 0}, {0.6f, 0}, {0.65f, 0}, {0.655f, 0}, {0.66f, -5}, {0.7f, -5}, {1.1f, -5}})
        .Event(0.3f, "OnRingRemoved")
        .Event(0.66f, "OnThrow")
        .Event(1.05f, "OnFinish");
    controller = OneUseController("Throwable", idle.Finish(), use.Finish());
    return controller;
}

GameObject& BuildThrowableView(Scene& scene, Transform* parent, const std::string& name,
                               const std::shared_ptr<Model>& item)
{
    const int layer = FirstPersonLayer();
    GameObject& root = scene.CreateObject(name, parent);
    root.SetLayer(layer);
    // Unturned, so that the root's forward is the view's: the throw follows it.
    root.GetTransform().SetLocalPosition({0.14f, -0.14f, 0.36f});
    GameObject& pivot = HandModel()->Instantiate(scene, &root.GetTransform(), layer);
    // The item becomes a child of this part, with its own origin at the part's position.
    Transform* palm = pivot.GetTransform().FindDeep("Weapon");
    item->Instantiate(scene, palm, layer);
    root.AddComponent<Animator>().SetController(ThrowableController());
    return root;
}
