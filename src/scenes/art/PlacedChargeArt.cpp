#include "scenes/art/PlacedChargeArt.h"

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
#include "scenes/art/LaunchedRoundArt.h"
#include "scenes/art/WeaponView.h"

#include <map>

using namespace engine;

namespace
{
/// How far below the view the empty hand waits.
constexpr float kDown = -0.32f;

bool IsC4(const std::string& name)
{
    return name == "C4";
}

/// Every part of `from` but those named `skip`, appended into `into` at `pose`.
void AppendModel(MeshBuilder& into, const Model& from, const glm::mat4& pose, std::string_view skip = {})
{
    for (const auto& part : from.Root().children)
        if (part->name != skip)
            into.Append(part->shapes, pose * part->LocalMatrix());
}

std::shared_ptr<Model> ViewModel(const std::string& name)
{
    static std::map<std::string, std::shared_ptr<Model>> models;
    static bool registered = StaticReset::Register([] { models.clear(); });
    (void)registered;
    if (auto found = models.find(name); found != models.end())
        return found->second;
    if (name != "C4" && name != "Claymore")
        throw Exception("No placed charge called " + name);
    auto model = std::make_shared<Model>("Pivot");
    auto material = Material::Make(name + "View", Color::White());
    material->texture = Surface::Grain;
    material->textureScale = 4;
    material->textureStrength = 0.3f;
    material->specular = 0.2f;
    model->material = material;
    auto glove = Material::Make("Glove", Color::White());

    ModelPart& weapon = model->Root().Add("Weapon");
    ModelPart& charge = weapon.Add("Charge");
    charge.creaseDegrees = 35;
    GripHand grip;
    grip.wrap = 0.45f;
    grip.thumbWrap = 0.3f;
    if (IsC4(name))
    {
        // The block stood on end in the palm, its taped face to the eye.
        AppendModel(charge.shapes, *MakeC4Model(), MeshBuilder::Pose({0, 0.06f, 0.0f}, {-90, 0, 0}));
        grip.frame = AxisFrame({0.01f, 0.035f, -0.01f}, {0, 1, 0}, {0, 0, 1});
        grip.handleRadius = 0.03f;
    }
    else
    {
        // The mine held by its top edge, its convex face away.
        AppendModel(charge.shapes, *MakeClaymoreModel(),
                    MeshBuilder::Pose({0, -0.02f, 0.03f}, {0, 0, 0}, glm::vec3(0.85f)), "Lamp");
        grip.frame = AxisFrame({0.0f, 0.06f, 0.03f}, {1, 0, 0}, {0, 1, 0});
        grip.handleRadius = 0.02f;
    }
    ModelPart& right = weapon.Add("RightArm");
    right.material = glove;
    right.creaseDegrees = 40;
    const glm::vec3 wrist = AddGripHand(right.shapes, grip);
    AddForearm(right.shapes, wrist, {0.1f, -0.12f, -0.3f});

    if (IsC4(name))
    {
        // The remote in the left hand: a dark box with its aerial and the red button under the
        // thumb.
        ModelPart& remote = model->Root().Add("Detonator", {-0.2f, -0.03f, 0.02f}, {0, 15, 0});
        auto& r = remote.shapes;
        r.SetColor(Color::Rgb(0x2A2D30));
        r.Box({0, 0.07f, 0}, {0.034f, 0.07f, 0.022f}, 0.004f);
        r.SetColor(Color::Rgb(0xD8321E));
        r.PushTransform(MeshBuilder::Pose({0, 0.107f, 0}));
        r.Cylinder(0.008f, 0.006f, 10);
        r.PopTransform();
        r.SetColor(Color::Rgb(0x8C9096));
        r.PushTransform(MeshBuilder::Pose({0.011f, 0.13f, 0}));
        r.Cylinder(0.0018f, 0.05f, 6);
        r.PopTransform();
        ModelPart& left = remote.Add("LeftArm");
        left.material = glove;
        left.creaseDegrees = 40;
        GripHand l;
        l.left = true;
        l.frame = AxisFrame({0, 0.06f, 0}, {0, 1, 0}, {0, 0, 1});
        l.handleRadius = 0.015f;
        l.wrap = 0.55f;
        l.thumbWrap = 0.4f;
        const glm::vec3 w = AddGripHand(left.shapes, l);
        AddForearm(left.shapes, w, {-0.08f, -0.12f, -0.3f});
    }
    model->Finish({.rays = 12, .distance = 0.03f});
    models[name] = model;
    return model;
}

/// A curve that holds the charge in hand shrunk to nothing (it has left the hand).
void HideCharge(AnimationClip& clip)
{
    clip.AddCurve("Pivot/Weapon/Charge/localScale",
                  {{0, 0, Interpolation::Linear}, {clip.Length(), 0, Interpolation::Linear}});
}
} // namespace

std::shared_ptr<const AnimatorController> PlacedChargeController(const std::string& name)
{
    static std::map<std::string, std::shared_ptr<const AnimatorController>> controllers;
    static bool registered = StaticReset::Register([] { controllers.clear(); });
    (void)registered;
    if (auto found = controllers.find(name); found != controllers.end())
        return found->second;
    const ModelPart& pivot = ViewModel(name)->Root();
    const bool c4 = IsC4(name);

    ClipMaker idle("Idle", 2, true, pivot);
    idle.Move("", 'y', {{0, 0}, {1, -0.004f}, {2, 0}});
    ClipMaker idleEmpty("IdleEmpty", 2, true, pivot);
    idleEmpty.Move("Weapon", 'y', {{0, kDown}, {2, kDown}}).Move("", 'y', {{0, 0}, {1, -0.004f}, {2, 0}});

    ClipMaker draw("Draw", 0.4f, false, pivot);
    draw.Move("", 'y', {{0, -0.3f}, {0.3f, 0.005f}, {0.4f, 0}})
        .Turn("", 'x', {{0, 25}, {0.3f, -2}, {0.4f, 0}})
        .Event(0.05f, "OnDraw");
    ClipMaker drawEmpty("DrawEmpty", 0.4f, false, pivot);
    drawEmpty.Move("", 'y', {{0, -0.3f}, {0.3f, 0.005f}, {0.4f, 0}})
        .Move("Weapon", 'y', {{0, kDown}, {0.4f, kDown}})
        .Event(0.05f, "OnDraw");

    // The throw: a flick forward with the charge gone at once, the hand dropping out of view.
    // The claymore is set down instead: the hand reaches forward and low.
    auto release = [&](const std::string& state)
    {
        ClipMaker m(state, 0.45f, false, pivot);
        if (c4)
            m.Move("Weapon", 'z', {{0, 0}, {0.08f, 0.09f}, {0.25f, 0.02f}})
                .Turn("Weapon", 'x', {{0, 0}, {0.08f, -28}, {0.25f, 15}, {0.45f, 30}})
                .Move("Weapon", 'y', {{0, 0}, {0.08f, 0.03f}, {0.3f, kDown}, {0.45f, kDown}});
        else
            m.Move("Weapon", 'z', {{0, 0}, {0.1f, 0.1f}, {0.3f, 0.05f}})
                .Turn("Weapon", 'x', {{0, 0}, {0.1f, 35}, {0.3f, 40}})
                .Move("Weapon", 'y', {{0, 0}, {0.1f, -0.1f}, {0.3f, kDown}, {0.45f, kDown}});
        auto clip = m.Finish();
        HideCharge(*clip);
        return clip;
    };

    ClipMaker reload("Reload", 0.6f, false, pivot);
    reload.Move("Weapon", 'y', {{0, kDown}, {0.4f, 0.005f}, {0.6f, 0}})
        .Turn("Weapon", 'x', {{0, 30}, {0.4f, -2}, {0.6f, 0}})
        .Event(0.4f, "OnMagIn")
        .Event(0.55f, "OnReloadFinish");

    ClipMaker run("RunIdle", 0.6f, true, pivot);
    run.Move("", 'y', {{0, -0.04f}, {0.15f, -0.055f}, {0.3f, -0.04f}, {0.45f, -0.055f}, {0.6f, -0.04f}})
        .Move("", 'x', {{0, 0.01f}, {0.3f, -0.01f}, {0.6f, 0.01f}})
        .Turn("", 'x', {{0, 18}, {0.6f, 18}});
    ClipMaker runEmpty("RunIdleEmpty", 0.6f, true, pivot);
    runEmpty.Move("", 'y', {{0, -0.04f}, {0.15f, -0.055f}, {0.3f, -0.04f}, {0.45f, -0.055f}, {0.6f, -0.04f}})
        .Move("Weapon", 'y', {{0, kDown}, {0.6f, kDown}})
        .Turn("", 'x', {{0, 18}, {0.6f, 18}});

    // The remote comes up and the thumb presses its button.
    auto detonate = [&](const std::string& state, bool empty)
    {
        ClipMaker m(state, 0.35f, false, pivot);
        if (c4)
            m.Move("Detonator", 'y', {{0, -0.03f}, {0.1f, 0.02f}, {0.15f, 0.005f}, {0.35f, -0.03f}})
                .Turn("Detonator", 'x', {{0, 0}, {0.1f, -10}, {0.15f, 6}, {0.35f, 0}});
        if (empty)
            m.Move("Weapon", 'y', {{0, kDown}, {0.35f, kDown}});
        return m.Finish();
    };

    auto c = std::make_shared<AnimatorController>(name);
    c->AddFloat("ReloadSpeed", 1);
    auto& base = c->AddLayer("Base");
    base.AddState("Idle", idle.Finish());
    base.AddState("IdleEmpty", idleEmpty.Finish());
    base.Entry("Idle");
    const std::pair<std::shared_ptr<AnimationClip>, const char*> oneShots[] = {
        {draw.Finish(), "Idle"},
        {drawEmpty.Finish(), "IdleEmpty"},
        {release("Fire"), "IdleEmpty"},
        {release("FireEmpty"), "IdleEmpty"},
        {reload.Finish(), "Idle"},
        {detonate("Detonate", false), "Idle"},
        {detonate("DetonateEmpty", true), "IdleEmpty"}};
    for (const auto& [clip, after] : oneShots)
    {
        auto& state = base.AddState(clip->Name(), clip);
        if (clip->Name() == "Reload")
            state.SpeedParameter("ReloadSpeed");
        base.AddTransition(clip->Name(), after).ExitTime(1).Duration(0.05f);
    }
    base.AddState("RunIdle", run.Finish()).ReleaseTo("Idle", 0.1f);
    base.AddState("RunIdleEmpty", runEmpty.Finish()).ReleaseTo("IdleEmpty", 0.1f);
    c->Build();
    controllers[name] = c;
    return c;
}

GameObject& BuildPlacedChargeView(Scene& scene, Transform* parent, const std::string& name)
{
    const int layer = FirstPersonLayer();
    GameObject& root = scene.CreateObject(name, parent);
    root.SetLayer(layer);
    root.GetTransform().SetLocalPosition({0.13f, -0.15f, 0.34f});
    root.GetTransform().SetLocalEulerAngles({-8, -14, 0});
    ViewModel(name)->Instantiate(scene, &root.GetTransform(), layer);
    GameObject& muzzle = scene.CreateObject("ShootPoint", &root.GetTransform());
    muzzle.SetLayer(layer);
    muzzle.GetTransform().SetLocalPosition({0, 0.06f, 0.25f});
    root.AddComponent<Animator>().SetController(PlacedChargeController(name));
    return root;
}
