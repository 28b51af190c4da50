#include "scenes/art/TranquilizerArt.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Errors.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Transform.h"
#include "platform/models/Model.h"
#include "platform/render/Material.h"
#include "platform/render/SurfaceTexture.h"
#include "scenes/art/ClipMaker.h"
#include "scenes/art/HandArt.h"
#include "scenes/art/WeaponView.h"

#include <map>

using namespace engine;

namespace
{
constexpr Color kPolymer = Color::Rgb(0x3E4A2E);
constexpr Color kBlack = Color::Rgb(0x1E2022);
constexpr Color kSteel = Color::Rgb(0x7A8086);
constexpr Color kBrass = Color::Rgb(0xC9A24A);
constexpr Color kOrange = Color::Rgb(0xF07A22);
constexpr Color kRed = Color::Rgb(0xC62A2A);
constexpr Color kLens = Color::Rgb(0x2E5A78);

/// A cylinder along +Z centred on `at`.
void Tube(MeshBuilder& b, glm::vec3 at, float radius, float length, int segments = 12)
{
    b.PushTransform(MeshBuilder::Pose(at, {90, 0, 0}));
    b.Cylinder(radius, length, segments);
    b.PopTransform();
}

/// The dart: a brass syringe body, its needle forward and an orange tail.
void AddDart(ModelPart& weapon, glm::vec3 at)
{
    ModelPart& dart = weapon.Add("Dart", at);
    auto& d = dart.shapes;
    d.SetColor(kBrass);
    Tube(d, {0, 0, 0}, 0.0055f, 0.05f, 10);
    d.SetColor(kSteel);
    Tube(d, {0, 0, 0.033f}, 0.0012f, 0.018f, 6);
    d.SetColor(kOrange);
    d.PushTransform(MeshBuilder::Pose({0, 0, -0.033f}, {-90, 0, 0}));
    d.Cone(0.0085f, 0.003f, 0.018f, 10);
    d.PopTransform();
}

std::shared_ptr<Model> ViewModel(const std::string& name)
{
    static std::map<std::string, std::shared_ptr<Model>> models;
    static bool registered = StaticReset::Register([] { models.clear(); });
    (void)registered;
    if (auto found = models.find(name); found != models.end())
        return found->second;
    const bool rifle = name == "TranquilizerRifle";
    if (!rifle && name != "Tranquilizer")
        throw Exception("No tranquilizer gun called " + name);
    auto model = std::make_shared<Model>("Pivot");
    auto material = Material::Make(name + "View", Color::White());
    material->texture = Surface::Metal;
    material->textureScale = 3;
    material->textureStrength = 0.35f;
    material->specular = 0.3f;
    model->material = material;
    auto glove = Material::Make("Glove", Color::White());

    ModelPart& weapon = model->Root().Add("Weapon");
    ModelPart& body = weapon.Add("Body");
    body.creaseDegrees = 25;
    auto& b = body.shapes;
    ModelPart& bolt = weapon.Add("Bolt");
    bolt.shapes.SetColor(kSteel);
    if (rifle)
    {
        // A long barrel over its gas cylinder, a boxy receiver, a skeleton stock and a scope.
        b.SetColor(kBlack);
        b.Box({0, 0.0f, 0.0f}, {0.034f, 0.05f, 0.2f}, 0.005f); // receiver
        Tube(b, {0, 0.012f, 0.3f}, 0.011f, 0.42f);             // barrel
        b.SetColor(kSteel);
        Tube(b, {0, -0.014f, 0.22f}, 0.012f, 0.26f); // the gas cylinder under the barrel
        b.SetColor(kBlack);
        Tube(b, {0, 0.012f, 0.515f}, 0.014f, 0.02f); // muzzle ring
        b.SetColor(kPolymer);
        b.Box({0, -0.008f, 0.16f}, {0.04f, 0.032f, 0.16f}, 0.008f); // fore-end
        b.PushTransform(MeshBuilder::Pose({0, -0.06f, -0.06f}, {-18, 0, 0}));
        b.Box({0, 0, 0}, {0.03f, 0.09f, 0.04f}, 0.008f); // pistol grip
        b.PopTransform();
        b.Box({0, -0.01f, -0.2f}, {0.03f, 0.03f, 0.2f}, 0.006f);    // stock's upper bar
        b.Box({0, -0.05f, -0.24f}, {0.026f, 0.02f, 0.14f}, 0.005f); // lower bar
        b.Box({0, -0.03f, -0.31f}, {0.036f, 0.09f, 0.03f}, 0.008f); // butt
        b.SetColor(kBlack);
        b.Box({0, -0.028f, -0.035f}, {0.006f, 0.025f, 0.03f}, 0.002f); // trigger guard
        // The scope on its rings.
        b.SetColor(kBlack);
        Tube(b, {0, 0.06f, 0.0f}, 0.016f, 0.2f, 14);
        Tube(b, {0, 0.06f, 0.11f}, 0.021f, 0.04f, 14);
        Tube(b, {0, 0.06f, -0.1f}, 0.019f, 0.03f, 14);
        b.SetColor(kLens);
        Tube(b, {0, 0.06f, -0.116f}, 0.015f, 0.002f, 14);
        b.SetColor(kSteel);
        b.Box({0, 0.035f, 0.05f}, {0.012f, 0.02f, 0.012f});
        b.Box({0, 0.035f, -0.05f}, {0.012f, 0.02f, 0.012f});
        bolt.position = {0.018f, 0.012f, 0.0f};
        bolt.shapes.Box({0, 0, 0}, {0.01f, 0.014f, 0.05f}, 0.002f);
        bolt.shapes.PushTransform(MeshBuilder::Pose({0.012f, 0, -0.015f}, {0, 0, 90}));
        bolt.shapes.Cylinder(0.004f, 0.02f, 8); // its handle
        bolt.shapes.PopTransform();
        AddDart(weapon, {0, 0.012f, 0.02f});
    }
    else
    {
        // A stubby dart pistol: the slide, a long thin barrel and the gas cartridge below it.
        b.SetColor(kBlack);
        b.Box({0, 0.0f, 0.02f}, {0.028f, 0.036f, 0.13f}, 0.005f); // frame and slide
        Tube(b, {0, 0.005f, 0.13f}, 0.008f, 0.13f);               // barrel
        b.SetColor(kRed);
        Tube(b, {0, -0.019f, 0.11f}, 0.009f, 0.1f); // gas cartridge
        b.SetColor(kPolymer);
        b.PushTransform(MeshBuilder::Pose({0, -0.06f, -0.025f}, {-15, 0, 0}));
        b.Box({0, 0, 0}, {0.03f, 0.09f, 0.038f}, 0.008f); // grip
        b.PopTransform();
        b.SetColor(kBlack);
        b.Box({0, -0.024f, 0.015f}, {0.006f, 0.02f, 0.03f}, 0.002f); // trigger guard
        b.Box({0, 0.022f, 0.07f}, {0.004f, 0.008f, 0.004f});         // front sight
        b.Box({0, 0.022f, -0.035f}, {0.014f, 0.008f, 0.004f});       // rear sight
        bolt.position = {0.015f, 0.005f, 0.0f};
        bolt.shapes.Box({0, 0, 0}, {0.008f, 0.012f, 0.04f}, 0.002f);
        AddDart(weapon, {0, 0.005f, 0.04f});
    }

    // The right hand on the grip, finger on the trigger; the rifle's left hand under the
    // fore-end.
    ModelPart& right = model->Root().Add("RightArm");
    right.material = glove;
    right.creaseDegrees = 40;
    GripHand grip;
    grip.triggerFinger = true;
    grip.handleRadius = 0.017f;
    grip.frame = rifle ? AxisFrame({0, -0.065f, -0.07f}, {0, 0.95f, 0.31f}, {0, 0, 1})
                       : AxisFrame({0, -0.06f, -0.03f}, {0, 0.96f, 0.26f}, {0, 0, 1});
    const glm::vec3 wrist = AddGripHand(right.shapes, grip);
    AddForearm(right.shapes, wrist, {0.09f, -0.16f, -0.3f});
    if (rifle)
    {
        ModelPart& left = model->Root().Add("LeftArm");
        left.material = glove;
        left.creaseDegrees = 40;
        GripHand l;
        l.left = true;
        l.handleRadius = 0.022f;
        l.wrap = 0.5f;
        l.frame = AxisFrame({-0.005f, -0.012f, 0.17f}, {0, 0, 1}, {0, -1, 0});
        const glm::vec3 w = AddGripHand(left.shapes, l);
        AddForearm(left.shapes, w, {-0.12f, -0.2f, -0.05f});
    }
    model->Finish({.rays = 12, .distance = 0.03f});
    models[name] = model;
    return model;
}
} // namespace

std::shared_ptr<const AnimatorController> TranquilizerController(const std::string& name)
{
    static std::map<std::string, std::shared_ptr<const AnimatorController>> controllers;
    static bool registered = StaticReset::Register([] { controllers.clear(); });
    (void)registered;
    if (auto found = controllers.find(name); found != controllers.end())
        return found->second;
    const ModelPart& pivot = ViewModel(name)->Root();
    const bool rifle = name == "TranquilizerRifle";
    const float kick = rifle ? 1.4f : 1;

    ClipMaker idle("Idle", 2, true, pivot);
    idle.Move("", 'y', {{0, 0}, {1, -0.003f}, {2, 0}});
    ClipMaker draw("Draw", 0.45f, false, pivot);
    draw.Move("", 'y', {{0, -0.25f}, {0.32f, 0.004f}, {0.45f, 0}})
        .Turn("", 'x', {{0, 30}, {0.32f, -2}, {0.45f, 0}})
        .Event(0.05f, "OnDraw");
    // A soft push of gas: a short kick back and up, the dart gone from the breech.
    ClipMaker fire("Fire", 0.3f, false, pivot);
    fire.Move("", 'z', {{0, 0}, {0.04f, -0.018f * kick}, {0.3f, 0}})
        .Turn("", 'x', {{0, 0}, {0.04f, -4 * kick}, {0.3f, 0}});
    auto fireClip = fire.Finish();
    fireClip->AddCurve("Pivot/Weapon/Dart/localScale",
                       {{0, 0, Interpolation::Linear}, {fireClip->Length(), 0, Interpolation::Linear}});
    // The gun turned to show its breech, the bolt back, a new dart in, the bolt home.
    ClipMaker reload("Reload", 1.2f, false, pivot);
    reload.Turn("", 'z', {{0, 0}, {0.2f, 22}, {0.95f, 22}, {1.2f, 0}})
        .Turn("", 'x', {{0, 0}, {0.2f, -8}, {0.95f, -8}, {1.2f, 0}})
        .Move("", 'y', {{0, 0}, {0.2f, -0.02f}, {0.95f, -0.02f}, {1.2f, 0}})
        .Move("Weapon/Bolt", 'z', {{0.25f, 0}, {0.35f, -0.035f}, {0.8f, -0.035f}, {0.9f, 0}})
        .Move("Weapon/Dart", 'y', {{0.35f, 0.12f}, {0.65f, 0}})
        .Move("Weapon/Dart", 'x', {{0.35f, 0.05f}, {0.65f, 0}})
        .Event(0.3f, "OnMagOut")
        .Event(0.7f, "OnMagIn")
        .Event(1.1f, "OnReloadFinish");
    auto reloadClip = reload.Finish();
    reloadClip->AddCurve("Pivot/Weapon/Dart/localScale", {{0, 0, Interpolation::Linear},
                                                          {0.34f, 0, Interpolation::Linear},
                                                          {0.35f, 1, Interpolation::Linear},
                                                          {1.2f, 1, Interpolation::Linear}});
    ClipMaker run("RunIdle", 0.6f, true, pivot);
    run.Move("", 'y', {{0, -0.035f}, {0.15f, -0.05f}, {0.3f, -0.035f}, {0.45f, -0.05f}, {0.6f, -0.035f}})
        .Move("", 'x', {{0, 0.01f}, {0.3f, -0.01f}, {0.6f, 0.01f}})
        .Turn("", 'y', {{0, -25}, {0.6f, -25}})
        .Turn("", 'x', {{0, 12}, {0.6f, 12}});

    auto c = std::make_shared<AnimatorController>(name);
    c->AddFloat("ReloadSpeed", 1);
    auto& base = c->AddLayer("Base");
    base.AddState("Idle", idle.Finish());
    base.Entry("Idle");
    base.AddState("Draw", draw.Finish());
    base.AddTransition("Draw", "Idle").ExitTime(1).Duration(0.05f);
    base.AddState("Fire", fireClip);
    base.AddTransition("Fire", "Idle").ExitTime(1).Duration(0.05f);
    base.AddState("Reload", reloadClip).SpeedParameter("ReloadSpeed");
    base.AddTransition("Reload", "Idle").ExitTime(1).Duration(0.05f);
    base.AddState("RunIdle", run.Finish()).ReleaseTo("Idle", 0.1f);
    c->Build();
    controllers[name] = c;
    return c;
}

GameObject& BuildTranquilizerView(Scene& scene, Transform* parent, const std::string& name)
{
    const int layer = FirstPersonLayer();
    const bool rifle = name == "TranquilizerRifle";
    GameObject& root = scene.CreateObject(name, parent);
    root.SetLayer(layer);
    root.GetTransform().SetLocalPosition(rifle ? glm::vec3(0.1f, -0.1f, 0.36f)
                                               : glm::vec3(0.1f, -0.08f, 0.3f));
    ViewModel(name)->Instantiate(scene, &root.GetTransform(), layer);
    GameObject& muzzle = scene.CreateObject("ShootPoint", &root.GetTransform());
    muzzle.SetLayer(layer);
    muzzle.GetTransform().SetLocalPosition({0, rifle ? 0.012f : 0.005f, rifle ? 0.53f : 0.2f});
    root.AddComponent<Animator>().SetController(TranquilizerController(name));
    return root;
}
