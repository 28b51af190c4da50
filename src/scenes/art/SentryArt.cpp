#include "scenes/art/SentryArt.h"

#include "platform/models/Model.h"
#include "platform/render/Material.h"
#include "platform/render/SurfaceTexture.h"
#include "scenes/art/SideShapes.h"

#include <cmath>

using namespace engine;

namespace
{
constexpr Color kBody = Color::Rgb(0x4E5A3C);
constexpr Color kBodyDark = Color::Rgb(0x323A27);
constexpr Color kMobileBody = Color::Rgb(0x5C6470);
constexpr Color kMobileDark = Color::Rgb(0x3A4048);
constexpr Color kGunmetal = Color::Rgb(0x2B2D31);
constexpr Color kSteel = Color::Rgb(0x8C9096);
constexpr Color kStripe = Color::Rgb(0xE2B13C);
constexpr Color kBrass = Color::Rgb(0xC2923F);
constexpr Color kLensRim = Color::Rgb(0x15171A);
constexpr Color kLens = Color::Rgb(0x3FB8FF);
constexpr Color kAmber = Color::Rgb(0xFFB02E);
constexpr Color kRed = Color::Rgb(0xFF3324);

std::shared_ptr<Material> Painted()
{
    auto m = Material::Make("Sentry", Color::White());
    m->texture = Surface::Metal;
    m->textureScale = 2.5f;
    m->textureStrength = 0.4f;
    m->specular = 0.35f;
    return m;
}

/// The sensor's glass: a light of its own, so that the eye reads at night and across a map.
std::shared_ptr<Material> Glass()
{
    auto m = Material::Make("SentryEye", Color::White());
    m->emission = kLens;
    m->emissionIntensity = 0.8f;
    m->specular = 0.8f;
    return m;
}

/// The sizes that tell the shop-built turret from the carried one.
struct Build
{
    bool mobile = false;
    Color body, dark;
    float pivot;  // height of the turning ring above the ground
    float scale;  // of the turret and its gun against the built one
    float barrel; // from the trunnion to the muzzle
    float bore;   // the barrel's radius
};

/// Three splayed legs from a hub at `height`, each ending in a foot pad, with a centre column
/// down to a collar and a brace from the collar to each leg.
void Tripod(MeshBuilder& b, float height, float spread, float thickness, Color dark)
{
    const float tilt = glm::degrees(std::atan2(spread, height));
    const float length = std::sqrt(spread * spread + height * height);
    const float collar = height * 0.45f;
    const float reach = spread * (height - collar) / height; // where the legs pass the collar's height
    for (int i = 0; i < 3; ++i)
    {
        const float yaw = 30.0f + 120.0f * static_cast<float>(i);
        b.PushTransform(MeshBuilder::Pose({0, height, 0}, {0, yaw, 0}));
        // Positive pitch turns -Y toward -Z, so the leg leans out toward +Z by the negative.
        b.PushTransform(MeshBuilder::Pose({0, 0, 0}, {-tilt, 0, 0}));
        b.SetColor(kGunmetal);
        b.Box({0, -length / 2, 0}, {thickness, length, thickness}, thickness * 0.2f);
        // The clamp where the leg's lower half slides out.
        b.SetColor(dark);
        b.Box({0, -length * 0.72f, 0}, {thickness * 1.6f, 0.05f, thickness * 1.6f}, thickness * 0.3f);
        b.PopTransform();
        b.SetColor(kGunmetal);
        b.Box({0, collar - height, reach / 2}, {thickness * 0.55f, thickness * 0.55f, reach});
        b.SetColor(dark);
        b.Box({0, -height + 0.015f, spread}, {thickness * 2.6f, 0.03f, thickness * 3.2f}, 0.008f);
        b.SetColor(kSteel);
        b.Box({0, -height + 0.034f, spread}, {thickness * 0.9f, 0.012f, thickness * 0.9f}, 0.003f);
        b.PopTransform();
    }
    b.SetColor(kGunmetal);
    b.PushTransform(MeshBuilder::Pose({0, height, 0}));
    b.Cylinder(thickness * 1.8f, 0.14f, 10); // the hub, up to the turning ring
    b.PopTransform();
    b.PushTransform(MeshBuilder::Pose({0, (height + collar) / 2, 0}));
    b.Cylinder(thickness * 0.8f, height - collar, 10);
    b.PopTransform();
    b.PushTransform(MeshBuilder::Pose({0, collar, 0}));
    b.SetColor(dark);
    b.Cylinder(thickness * 1.4f, 0.05f, 10);
    b.PopTransform();
}

/// A barrel along +Z from the gun's pivot, with its cooling jacket and muzzle brake.
void Barrel(MeshBuilder& b, float length, float radius)
{
    b.SetColor(kGunmetal);
    RodAlongBore(b, {0, 0}, radius, -0.02f, length, 10);
    b.SetColor(kBodyDark);
    RodAlongBore(b, {0, 0}, radius * 2.1f, 0.12f, length * 0.6f, 12);
    b.SetColor(kGunmetal);
    for (float z = 0.16f; z < length * 0.58f; z += 0.05f)
        RodAlongBore(b, {0, 0}, radius * 2.35f, z, z + 0.012f, 12);
    b.SetColor(kSteel);
    AlongBore(b, {0, 0},
              {{0, length - 0.07f},
               {radius * 1.7f, length - 0.07f},
               {radius * 1.7f, length},
               {radius * 0.9f, length + 0.005f},
               {0, length + 0.005f}},
              10);
}

/// The turntable, the yoke whose cheeks carry the gun's trunnions, the ammunition box on its
/// arm at the left with the belt rising from it into the gun, the sensor eye on the right
/// cheek and the control box behind. The turret's own frame: y up from the turning ring.
void Turret(ModelPart& turret, const Build& k, float gunHeight)
{
    MeshBuilder& t = turret.shapes;
    const float s = k.scale;
    t.SetColor(kGunmetal);
    t.Lathe({{0, -0.01f}, {0.15f * s, -0.01f}, {0.15f * s, 0.025f}, {0.13f * s, 0.045f}, {0, 0.045f}}, 18);
    t.SetColor(k.dark);
    t.Lathe({{0, 0.045f}, {0.115f * s, 0.045f}, {0.115f * s, 0.06f}, {0, 0.06f}}, 16);
    // The yoke: a base plate and two cheeks that rise past the trunnions.
    t.SetColor(k.body);
    t.Box({0, 0.07f, -0.01f * s}, {0.25f * s, 0.025f, 0.3f * s}, 0.008f);
    const float cheekX = 0.085f * s;
    for (float side : {-1.0f, 1.0f})
        Extruded(t,
                 {{-0.11f * s, 0.06f},
                  {0.11f * s, 0.06f},
                  {0.075f * s, gunHeight + 0.05f * s},
                  {0.035f * s, gunHeight + 0.07f * s},
                  {-0.045f * s, gunHeight + 0.07f * s},
                  {-0.09f * s, gunHeight + 0.03f * s}},
                 0.022f * s, 0.005f, side * cheekX);
    t.SetColor(kGunmetal);
    for (float side : {-1.0f, 1.0f})
    {
        t.PushTransform(MeshBuilder::Pose({side * (cheekX + 0.014f * s), gunHeight, 0}, {0, 0, 90}));
        t.Cylinder(0.028f * s, 0.012f * s, 12); // the trunnion caps
        t.PopTransform();
    }

    // The ammunition box on a bracket off the left cheek, lid, carrying handle and stencil band.
    const glm::vec3 box{-0.2f * s, 0.1f + 0.04f * s, -0.01f};
    const glm::vec3 boxSize{0.1f * s, 0.15f * s, 0.22f * s};
    t.SetColor(kGunmetal);
    t.Box({-0.13f * s, box.y - 0.02f * s, box.z}, {0.08f * s, 0.03f * s, 0.08f * s}, 0.006f);
    t.SetColor(k.dark);
    t.Box(box, boxSize, 0.01f * s);
    t.SetColor(k.body);
    t.Box(box + glm::vec3{0, boxSize.y / 2 + 0.006f * s, 0},
          {boxSize.x + 0.008f * s, 0.014f * s, boxSize.z + 0.008f * s}, 0.004f);
    t.SetColor(kGunmetal);
    t.Box(box + glm::vec3{0, boxSize.y / 2 + 0.02f * s, 0}, {0.016f * s, 0.012f * s, 0.1f * s}, 0.003f);
    t.Box(box + glm::vec3{-boxSize.x / 2 - 0.004f, boxSize.y * 0.28f, 0}, {0.008f, 0.03f * s, 0.03f * s},
          0.002f);
    t.SetColor(kStripe);
    t.Box(box + glm::vec3{-boxSize.x / 2 - 0.002f, -boxSize.y * 0.12f, 0},
          {0.004f, 0.026f * s, boxSize.z * 0.86f});

    // The belt: rounds in their links, arching from the box's mouth into the feed on the gun's
    // left, which lies on the trunnions' line so that the gun's tilt does not tear it.
    const glm::vec3 from = box + glm::vec3{0.02f * s, boxSize.y / 2 + 0.01f * s, 0.02f * s};
    const glm::vec3 to{-0.06f * s, gunHeight + 0.02f * s, 0.02f * s};
    const int rounds = 7;
    for (int i = 0; i <= rounds; ++i)
    {
        const float u = static_cast<float>(i) / rounds;
        glm::vec3 at = from + (to - from) * u;
        at.y += 0.06f * s * std::sin(u * 3.14159f);
        const float slope = glm::degrees(
            std::atan2((to.y - from.y) + 0.06f * s * 3.14159f * std::cos(u * 3.14159f), to.x - from.x));
        t.PushTransform(MeshBuilder::Pose(at, {0, 0, slope}));
        t.SetColor(kGunmetal);
        t.Box({0, 0, 0}, {0.014f * s, 0.01f * s, 0.07f * s}, 0.002f);
        t.SetColor(kBrass);
        t.PushTransform(MeshBuilder::Pose({0, 0.002f, 0.005f * s}, {90, 0, 0}));
        t.Cylinder(0.0065f * s, 0.06f * s, 6);
        t.PopTransform();
        t.PopTransform();
    }

    // The sensor eye on the right cheek: a drum with a sun hood, its lens glowing.
    const glm::vec3 eye{cheekX + 0.035f * s, gunHeight + 0.09f * s, 0.02f * s};
    t.SetColor(kGunmetal);
    t.Box({cheekX + 0.01f * s, gunHeight + 0.06f * s, 0.01f * s}, {0.03f * s, 0.03f * s, 0.04f * s}, 0.004f);
    t.SetColor(k.dark);
    AlongBore(t, {eye.x, eye.y},
              {{0, eye.z - 0.05f * s},
               {0.028f * s, eye.z - 0.05f * s},
               {0.034f * s, eye.z - 0.02f * s},
               {0.034f * s, eye.z + 0.04f * s},
               {0, eye.z + 0.04f * s}},
              14);
    t.SetColor(kLensRim);
    AlongBore(t, {eye.x, eye.y},
              {{0.024f * s, eye.z + 0.04f * s},
               {0.036f * s, eye.z + 0.04f * s},
               {0.036f * s, eye.z + 0.055f * s},
               {0.026f * s, eye.z + 0.055f * s},
               {0.022f * s, eye.z + 0.041f * s}},
              14);
    auto& lens = turret.Add("SensorLens", {eye.x, eye.y, eye.z + 0.041f * s});
    lens.material = Glass();
    lens.shapes.SetColor(Color::Rgb(0x0E3550));
    AlongBore(lens.shapes, {0, 0}, {{0, -0.004f}, {0.022f * s, -0.004f}, {0.02f * s, 0.002f}, {0, 0.006f}},
              14);

    // The control box behind the yoke, its vents and aerial; the ammunition lamps on its top.
    const glm::vec3 control{0, 0.13f, -0.2f * s};
    t.SetColor(k.body);
    t.Box(control, {0.16f * s, 0.1f, 0.09f * s}, 0.01f);
    t.SetColor(k.dark);
    for (int i = 0; i < 4; ++i)
        t.Box(control + glm::vec3{-0.04f * s + 0.027f * s * static_cast<float>(i), 0, -0.046f * s},
              {0.012f * s, 0.06f, 0.004f});
    t.SetColor(kStripe);
    t.Box(control + glm::vec3{0, 0.036f, -0.046f * s}, {0.14f * s, 0.012f, 0.004f});
    t.SetColor(kGunmetal);
    t.PushTransform(MeshBuilder::Pose(control + glm::vec3{0.06f * s, 0.05f + 0.09f * s, 0}));
    t.Cylinder(0.004f, 0.18f * s, 6);
    t.PopTransform();

    auto& low = turret.Add("LowAmmo", control + glm::vec3{0.035f * s, 0.05f + 0.012f, 0});
    low.shapes.SetColor(kAmber);
    low.shapes.Sphere(0.02f * s, 8, 6);
    auto& none = turret.Add("NoAmmo", control + glm::vec3{-0.035f * s, 0.05f + 0.012f, 0});
    none.shapes.SetColor(kRed);
    none.shapes.Sphere(0.02f * s, 8, 6);
}

/// The gun on its trunnions: a receiver drawn from its side, a top cover with a carrying
/// handle, the feed tray on the left, the cocking lever on the right, and the barrel.
void Gun(ModelPart& gun, const Build& k)
{
    MeshBuilder& g = gun.shapes;
    const float s = k.scale;
    g.SetColor(kGunmetal);
    Extruded(g,
             {{-0.19f * s, -0.035f * s},
              {0.11f * s, -0.035f * s},
              {0.15f * s, -0.015f * s},
              {0.15f * s, 0.025f * s},
              {0.12f * s, 0.04f * s},
              {-0.16f * s, 0.04f * s},
              {-0.19f * s, 0.015f * s}},
             0.1f * s, 0.008f * s);
    // The buffer at the back and the top cover.
    g.SetColor(k.dark);
    AlongBore(g, {0, 0.002f * s},
              {{0, -0.24f * s},
               {0.022f * s, -0.235f * s},
               {0.03f * s, -0.21f * s},
               {0.03f * s, -0.18f * s},
               {0, -0.18f * s}},
              12);
    g.SetColor(k.body);
    Extruded(g,
             {{-0.15f * s, 0.038f * s},
              {0.1f * s, 0.038f * s},
              {0.085f * s, 0.055f * s},
              {-0.13f * s, 0.055f * s}},
             0.09f * s, 0.005f * s);
    // The carrying handle over the top cover.
    g.SetColor(kGunmetal);
    Extruded(g,
             {{-0.08f * s, 0.05f * s},
              {-0.06f * s, 0.05f * s},
              {-0.05f * s, 0.085f * s},
              {0.03f * s, 0.085f * s},
              {0.04f * s, 0.05f * s},
              {0.06f * s, 0.05f * s},
              {0.045f * s, 0.1f * s},
              {-0.065f * s, 0.1f * s}},
             0.018f * s, 0.004f * s);
    // The feed tray at the belt's end, and the cocking lever.
    g.SetColor(k.dark);
    g.Box({-0.058f * s, 0.015f * s, 0.02f * s}, {0.02f * s, 0.04f * s, 0.08f * s}, 0.004f * s);
    g.SetColor(kSteel);
    g.Box({0.058f * s, 0.0f, -0.08f * s}, {0.014f * s, 0.016f * s, 0.05f * s}, 0.003f * s);
    g.SetColor(kGunmetal);
    g.PushTransform(MeshBuilder::Pose({0, 0, 0}, {0, 0, 90}));
    g.Cylinder(0.026f * s, 0.17f * s, 12); // the trunnion, into the cheeks
    g.PopTransform();
    Barrel(g, k.barrel, k.bore);
    gun.Add("ShootPoint", {0, 0, k.barrel + 0.02f});
}
} // namespace

std::shared_ptr<Model> MakeSentryModel(bool mobile)
{
    auto model = std::make_shared<Model>(mobile ? "MobileSentryGun" : "SentryGun");
    model->material = Painted();
    const Build k = mobile ? Build{.mobile = true,
                                   .body = kMobileBody,
                                   .dark = kMobileDark,
                                   .pivot = 0.62f,
                                   .scale = 1,
                                   .barrel = 0.55f,
                                   .bore = 0.014f}
                           : Build{.mobile = false,
                                   .body = kBody,
                                   .dark = kBodyDark,
                                   .pivot = 0.9f,
                                   .scale = 1.3f,
                                   .barrel = 0.8f,
                                   .bore = 0.018f};
    const float gunHeight = mobile ? 0.14f : 0.16f;

    auto& base = model->Root().Add("Base");
    Tripod(base.shapes, k.pivot - 0.06f, mobile ? 0.42f : 0.55f, mobile ? 0.035f : 0.045f, k.dark);

    auto& turret = model->Root().Add("Turret", {0, k.pivot, 0});
    Turret(turret, k, gunHeight);
    if (mobile)
    {
        // The carried kind folds into a case: a handle arches over the gun to carry it by.
        MeshBuilder& t = turret.shapes;
        t.SetColor(kGunmetal);
        Extruded(t,
                 {{-0.16f, 0.07f},
                  {-0.13f, 0.07f},
                  {-0.11f, 0.28f},
                  {0.02f, 0.28f},
                  {0.04f, 0.07f},
                  {0.07f, 0.07f},
                  {0.045f, 0.305f},
                  {-0.135f, 0.305f}},
                 0.02f, 0.004f, 0.11f);
    }

    auto& gun = turret.Add("Gun", {0, gunHeight, 0.05f});
    Gun(gun, k);

    model->Finish();
    return model;
}
