/*
 * Makes a first-person turret view from two shared objects, a model and an animator controller,
 * each built on first use. The controller's clips are checked against that same model's parts, so
 * asking for the controller builds the model too. BuildCarriedSentryView instantiates the model
 * under a new root object and puts the Animator on that root. StaticReset empties both statics,
 * and the next call builds them again.
 */
#include "scenes/art/CarriedSentryArt.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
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
constexpr Color kCase = Color::Rgb(0x5C6470);
constexpr Color kCaseDark = Color::Rgb(0x3A4048);
constexpr Color kGunmetal = Color::Rgb(0x2B2D31);
constexpr Color kStripe = Color::Rgb(0xE2B13C);

std::shared_ptr<Model> ViewModel()
{
    static std::shared_ptr<Model> model;
    // The static initialiser runs once, so the hook is registered a single time however often the
    // model is rebuilt. The lambda needs no capture because `model` has static storage.
    static bool registered = StaticReset::Register([] { model.reset(); });
    (void)registered;
    if (model)
        return model;
    // The name has to match the "Pivot/" prefix that ClipMaker writes before every curve path.
    model = std::make_shared<Model>("Pivot");
    model->material = Material::Make("CarriedSentry", Color::White());
    model->material->texture = Surface::Metal;
    model->material->textureScale = 3;
    model->material->textureStrength = 0.35f;
    model->material->specular = 0.35f;

    // The case hangs below the handle that the hand holds; the barrel is folded along its side.
    ModelPart& weapon = model->Root().Add("Weapon");
    auto& w = weapon.shapes;
    w.SetColor(kCase);
    w.Box({0, -0.1f, 0.02f}, {0.16f, 0.13f, 0.24f}, 0.014f);
    w.SetColor(kCaseDark);
    w.Box({0, -0.032f, 0.02f}, {0.14f, 0.012f, 0.22f}, 0.004f);
    w.SetColor(kStripe);
    // Centre and full size: x runs from 0.079 to 0.083 while the case ends at 0.08, so the stripe
    // stands 3 mm proud instead of sharing a face with it.
    w.Box({0.081f, -0.1f, 0.02f}, {0.004f, 0.03f, 0.18f});
    w.SetColor(kGunmetal);
    w.Box({-0.09f, -0.09f, 0.04f}, {0.018f, 0.018f, 0.26f}, 0.004f); // folded barrel
    w.Box({0, -0.17f, -0.06f}, {0.12f, 0.02f, 0.03f}, 0.004f);       // folded legs
    w.Box({0, -0.17f, 0.1f}, {0.12f, 0.02f, 0.03f}, 0.004f);
    // Handle posts and grip.
    w.Box({0, -0.012f, -0.06f}, {0.014f, 0.03f, 0.014f});
    w.Box({0, -0.012f, 0.1f}, {0.014f, 0.03f, 0.014f});
    w.Box({0, 0.005f, 0.02f}, {0.022f, 0.018f, 0.18f}, 0.006f);
    ModelPart& button = weapon.Add("Button", {0.05f, -0.025f, -0.05f});
    button.shapes.SetColor(Color::Rgb(0xC4302B));
    button.shapes.Cylinder(0.012f, 0.012f, 10);
    ModelPart& lamp = weapon.Add("Lamp", {-0.045f, -0.025f, -0.07f});
    lamp.shapes.SetColor(Color::Rgb(0x39D46A));
    lamp.shapes.Sphere(0.008f, 8, 6);

    GripHand grip;
    // The origin repeats the centre of the grip box above; moving the handle means changing both.
    grip.frame = AxisFrame({0, 0.005f, 0.02f}, {0, 0, -1}, {0, 1, 0});
    grip.handleRadius = 0.012f;
    grip.wrap = 0.6f;
    grip.thumbWrap = 0.3f;
    // The arm is a sibling of "Weapon" under the root, so tracks on "" carry hand and case
    // together.
    AddArm(model->Root(), "RightArm", grip, {0.17f, -0.32f, -0.2f}, Material::Make("Glove", Color::White()));
    model->Finish({.rays = 12, .distance = 0.03f});
    return model;
}
} // namespace

std::shared_ptr<const AnimatorController> CarriedSentryController()
{
    static std::shared_ptr<const AnimatorController> controller;
    static bool registered = StaticReset::Register([] { controller.reset(); });
    (void)registered;
    if (controller)
        return controller;
    // The reference stays valid after the temporary pointer goes, because the static in ViewModel
    // still owns the model.
    const ModelPart& pivot = ViewModel()->Root();
    ClipMaker idle("Idle", 1, true, pivot);
    // Two equal keys hold the pivot at -0.4, the height at which "Draw" starts, so the switch does
    // not jump.
    idle.Move("", 'y', {{0, -0.4f}, {1, -0.4f}});
    ClipMaker use("Draw", 1.3f, false, pivot);
    // Up by 0.25 s, held until 0.7 s, then pushed ahead and lowered. Events are tied to these
    // keys: 0.36 is the button's deepest point, and 1.12 falls just before the pivot reaches its
    // lowest at 1.15. Retiming a track means moving its event as well.
    use.Move("", 'y',
             {{0, -0.4f}, {0.25f, 0}, {0.7f, 0.005f}, {0.95f, -0.2f}, {1.15f, -0.45f}, {1.3f, -0.45f}})
        .Move("", 'z', {{0, 0}, {0.7f, 0}, {1.1f, 0.25f}})
        .Turn("", 'x', {{0, 25}, {0.25f, 0}, {0.7f, -4}, {1.1f, 30}})
        .Move("Weapon/Button", 'y', {{0.32f, 0}, {0.36f, -0.006f}, {0.44f, 0}})
        .Event(0.36f, "OnButtonPressed")
        .Event(0.55f, "OnBoot")
        .Event(1.12f, "OnDeployed");
    controller = OneUseController("MobileSentryGun", idle.Finish(), use.Finish());
    return controller;
}

GameObject& BuildCarriedSentryView(Scene& scene, Transform* parent)
{
    const int layer = FirstPersonLayer();
    GameObject& root = scene.CreateObject("MobileSentryGun", parent);
    root.SetLayer(layer);
    // The resting place is set on the root, one level above the animated "Pivot", so the clips do
    // not overwrite it.
    root.GetTransform().SetLocalPosition({0.12f, -0.06f, 0.55f});
    root.GetTransform().SetLocalEulerAngles({6, -22, 0});
    ViewModel()->Instantiate(scene, &root.GetTransform(), layer);
    root.AddComponent<Animator>().SetController(CarriedSentryController());
    // Ahead of the player at the feet, whatever the hands do: under the weapon manager itself.
    GameObject& spawn = scene.CreateObject("SentrySpawnPoint", parent);
    spawn.GetTransform().SetLocalPosition({0, -1.2f, 1.6f});
    return root;
}
