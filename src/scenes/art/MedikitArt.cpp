#include "scenes/art/MedikitArt.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Transform.h"
#include "platform/models/Model.h"
#include "platform/render/Material.h"
#include "scenes/art/ClipMaker.h"
#include "scenes/art/HandArt.h"
#include "scenes/art/WeaponView.h"

using namespace engine;

namespace
{
struct Kind
{
    const char* name;
    Color body, band, cap;
    float length, radius;
};
// Pens of one shape in four dresses: orange-capped survival pen, a slim yellow adrenaline
// shot, a fat blue advanced injector, an olive military one with the red cross band.
constexpr Kind kKinds[] = {
    {"SurvivalMedikit", Color::Rgb(0xD9DDE0), Color::Rgb(0x2F9E5B), Color::Rgb(0xF07A22), 0.15f, 0.011f},
    {"AdrenalineInjector", Color::Rgb(0xE8C532), Color::Rgb(0x2B2F33), Color::Rgb(0xC4302B), 0.14f, 0.009f},
    {"AdvancedMedikit", Color::Rgb(0x3A6FB0), Color::Rgb(0xE6E9EC), Color::Rgb(0x1E2A38), 0.16f, 0.014f},
    {"MilitaryMedikit", Color::Rgb(0x5A6238), Color::Rgb(0xC62A2A), Color::Rgb(0x2C3020), 0.16f, 0.013f},
};

/// A pen along +Y: the body with a dose window, a label band, and the needle end at the bottom.
void Pen(MeshBuilder& b, const Kind& k)
{
    const float r = k.radius, h = k.length;
    b.SetColor(k.body);
    b.Lathe({{0, -h / 2},
             {r * 0.8f, -h / 2},
             {r, -h / 2 + 0.008f},
             {r, h / 2 - 0.01f},
             {r * 0.85f, h / 2},
             {0, h / 2}},
            14);
    b.SetColor(k.band);
    b.Lathe({{r * 1.03f, -0.01f}, {r * 1.03f, 0.025f}}, 14);
    b.SetColor(Color::Rgb(0x8FD3E8));
    b.Box({0, -h / 2 + 0.03f, r * 0.85f}, {r * 0.9f, 0.022f, r * 0.4f}, 0.001f); // dose window
    b.SetColor(Color::Rgb(0x3A3F44));
    b.Cylinder(r * 0.55f, 0.008f, 10); // trigger ring at the top
}

std::shared_ptr<Model> ViewModel()
{
    static std::shared_ptr<Model> model;
    static bool registered = StaticReset::Register([] { model.reset(); });
    (void)registered;
    if (model)
        return model;
    model = std::make_shared<Model>("Pivot");
    model->material = Material::Make("Medikit", Color::White());
    model->material->specular = 0.3f;
    ModelPart& weapon = model->Root().Add("Weapon");
    for (const Kind& k : kKinds)
    {
        ModelPart& part = weapon.Add(k.name);
        part.creaseDegrees = 40;
        part.shapes.PushTransform(MeshBuilder::Pose({0, 0.075f - k.length / 2 + 0.075f, 0}));
        Pen(part.shapes, k);
        part.shapes.PopTransform();
    }
    // The cap over the needle end, pulled off by the left thumb's flick in the clip.
    ModelPart& cap = weapon.Add("Cap", {0, 0.0f, 0});
    cap.shapes.SetColor(kKinds[0].cap);
    cap.shapes.Cylinder(0.0125f, 0.03f, 12);

    GripHand grip;
    grip.frame = AxisFrame({0, 0.1f, 0}, {0, 1, 0}, {0, 0, 1});
    grip.handleRadius = 0.013f;
    grip.wrap = 0.6f;
    grip.thumbWrap = 0.35f;
    AddArm(model->Root(), "RightArm", grip, {0.08f, -0.1f, -0.32f}, Material::Make("Glove", Color::White()));
    model->Finish({.rays = 12, .distance = 0.03f});
    return model;
}
} // namespace

std::shared_ptr<const AnimatorController> MedikitController()
{
    static std::shared_ptr<const AnimatorController> controller;
    static bool registered = StaticReset::Register([] { controller.reset(); });
    (void)registered;
    if (controller)
        return controller;
    const ModelPart& pivot = ViewModel()->Root();
    // Rest pose is held low out of view; the use brings it up, pops the cap, jabs the thigh
    // below the view and drops away.
    ClipMaker idle("Idle", 1, true, pivot);
    idle.Move("", 'y', {{0, -0.35f}, {1, -0.35f}});
    ClipMaker use("Draw", 1.2f, false, pivot);
    use.Move("", 'y',
             {{0, -0.35f}, {0.22f, 0}, {0.55f, 0.01f}, {0.7f, -0.22f}, {0.85f, -0.24f}, {1.2f, -0.4f}})
        .Turn("", 'x', {{0, 20}, {0.22f, 0}, {0.55f, -5}, {0.7f, 35}, {0.85f, 38}, {1.2f, 45}})
        .Move("Weapon/Cap", 'y', {{0.3f, 0}, {0.38f, 0.05f}, {0.5f, 0.25f}})
        .Move("Weapon/Cap", 'x', {{0.3f, 0}, {0.5f, 0.18f}})
        .Event(0.02f, "OnDraw")
        .Event(0.36f, "OnCapRemoved")
        .Event(0.72f, "OnInjected")
        .Event(1.15f, "OnThrow");
    controller = OneUseController("Medikit", idle.Finish(), use.Finish());
    return controller;
}

GameObject& BuildMedikitView(Scene& scene, Transform* parent)
{
    const int layer = FirstPersonLayer();
    GameObject& root = scene.CreateObject("Medikit", parent);
    root.SetLayer(layer);
    root.GetTransform().SetLocalPosition({0.1f, -0.12f, 0.32f});
    root.GetTransform().SetLocalEulerAngles({-10, -15, 0});
    ViewModel()->Instantiate(scene, &root.GetTransform(), layer);
    root.AddComponent<Animator>().SetController(MedikitController());
    return root;
}
