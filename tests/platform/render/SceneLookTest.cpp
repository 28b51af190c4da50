/*
 * Assembles one dusk scene from most of the drawing features: sky, textured ground, crates, a
 * glowing sign, a point light, figures, fog and particles. The same scene then runs on through
 * three quality levels, with a screenshot after each, so the pictures can be compared. No pixel is
 * checked; the test itself fails only on logged errors or on what the fixture and calls raise.
 */
#include "SceneFixture.h"

#include "platform/render/BlobShadow.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"

using namespace engine;

TEST_F(SceneTest, AYardAtDuskLooksLikeAGame)
{
    Scene& scene = Active();
    auto& sky = Sky({28, -35, 0});
    sky.zenith = Color::Rgb(0x2F4C7A);
    sky.horizon = Color::Rgb(0xE9B48A);
    sky.ground = Color::Rgb(0x6B5648);
    sky.ambientSky = Color::Rgb(0x6F86B0);
    sky.ambientGround = Color::Rgb(0x5C4A40);
    sky.sunGlow = Color::Rgb(0xFFB070);
    // Sky creates the sun, so this must come after the call above.
    m_Sun->color = Color::Rgb(0xFFD2A0);
    m_Sun->intensity = 1.05f;

    auto sand = Material::Make("Sand", Color::Rgb(0xC9A878));
    sand->texture = Surface::Sand;
    sand->mapping = TextureMapping::World;
    sand->textureScale = 0.25f;
    MeshBuilder ground;
    ground.Plane({200, 200}, 40, 40);
    Shape("Ground", ground, {0, 0, 0}, sand);

    auto planks = Material::Make("Crate", Color::White());
    planks->texture = Surface::Planks;
    planks->mapping = TextureMapping::World;
    planks->textureScale = 0.8f;
    // Each entry is a crate's centre and edge length. A crate on the ground has its centre at half
    // its size, and the third stands on the first: 1.4 - 0.4 = 1.0, the top of the crate at 0.5.
    // Only the first entry names std::pair, and the others take their type from it.
    for (auto [p, s] : {std::pair{glm::vec3(-2.2f, 0.5f, 6), 1.0f},
                        {glm::vec3(-1.1f, 0.4f, 6.4f), 0.8f},
                        {glm::vec3(-1.8f, 1.4f, 6.1f), 0.8f},
                        {glm::vec3(3.5f, 0.6f, 9), 1.2f}})
    {
        MeshBuilder crate;
        crate.SetColor(Color::Rgb(0xA8743F));
        crate.Box({0, 0, 0}, glm::vec3(s), 0.04f);
        crate.SetColor(Color::Rgb(0x6E4526));
        // A band 2% wider than the crate, so its faces lie just outside the crate's and stay
        // visible.
        crate.Box({0, 0, 0}, {s * 1.02f, s * 0.16f, s * 1.02f}, 0.01f);
        Shape("Crate", crate, p, planks, 0);
    }

    auto concrete = Material::Make("Wall", Color::Rgb(0x9A9186));
    concrete->texture = Surface::Concrete;
    concrete->mapping = TextureMapping::World;
    concrete->textureScale = 0.3f;
    MeshBuilder wall;
    wall.Box({0, 2, 0}, {14, 4, 0.6f}, 0.05f);
    wall.SetColor(Color::Rgb(0x8E877C));
    // The coping spans 3.95 to 4.25 and so sinks 5 cm into the wall, whose top is at 4, leaving no
    // gap.
    wall.Box({0, 4.1f, 0}, {14.4f, 0.3f, 0.8f}, 0.05f);
    Shape("Wall", wall, {1, 0, 18}, concrete, 0);

    auto glow = Material::Make("Shop", Color::Rgb(0x1C5F6B));
    glow->emission = Color::Rgb(0x38E0D0);
    glow->emissionIntensity = 0.9f;
    glow->unlit = true;
    MeshBuilder sign;
    sign.Box({0, 0, 0}, {3.2f, 0.8f, 0.15f}, 0.05f);
    // The layers stand 2.5 cm apart towards the camera: the wall's face is at 17.7, the sign fills
    // 17.525 to 17.675, and the label floats at 17.5. Moving one of them means moving all three.
    Shape("ShopSign", sign, {-2, 3, 17.6f}, glow, 0);
    auto& label = scene.CreateObject("ShopLabel");
    label.GetTransform().SetLocalPosition({-2, 3, 17.5f});
    auto& text = label.AddComponent<TextMesh>();
    text.text = "AMMO";
    text.characterSize = 0.7f;
    text.color = Color::Rgb(0x0B2226);

    auto& lampObject = scene.CreateObject("Lamp");
    lampObject.GetTransform().SetLocalPosition({-2, 2.4f, 16.5f});
    auto& lamp = lampObject.AddComponent<Light>();
    lamp.type = LightType::Point;
    lamp.color = Color::Rgb(0x48E8D8);
    lamp.intensity = 1.2f;
    lamp.range = 7;

    for (int i = 0; i < 5; ++i)
    {
        // Variants 3 and 4 wrap to the looks of 0 and 1. The model is destroyed at the end of each
        // pass while its instance stays in the scene, so instances must not depend on the model
        // still existing.
        auto shambler = samples::Shambler(i);
        shambler->Finish({.rays = 24, .distance = 0.3f, .ground = true});
        GameObject& z = shambler->Instantiate(scene);
        z.GetTransform().SetLocalPosition(
            {-3.5f + static_cast<float>(i) * 2.1f, 0, 9.0f + static_cast<float>(i % 2) * 2.5f});
        // The yaw runs from 156 to 204 degrees in steps of 12, centred on 180, which faces the
        // camera.
        z.GetTransform().SetLocalEulerAngles({0, 180 + static_cast<float>(i) * 12 - 24, 0});
        z.AddComponent<BlobShadow>().radius = 0.45f;
    }
    // Far ones, to show the fog.
    for (int i = 0; i < 4; ++i)
    {
        auto shambler = samples::Shambler(i);
        GameObject& z = shambler->Instantiate(scene);
        // These stand at z = 35, 47, 59 and 71. Seen from the camera at z = 2 the last is about 70
        // m away, still inside the far plane of 100.
        z.GetTransform().SetLocalPosition(
            {-12.0f + static_cast<float>(i) * 9, 0, 35.0f + static_cast<float>(i) * 12});
        z.GetTransform().SetLocalEulerAngles({0, 180, 0});
    }

    auto revolver = samples::Revolver();
    revolver->Finish({.rays = 24, .distance = 0.03f});
    GameObject& gun = revolver->Instantiate(scene);
    // The second crate's top is at 0.4 + 0.4 = 0.8. The gun lies on its side 4 cm above that,
    // which leaves room for the cylinder's radius of about 2 cm.
    gun.GetTransform().SetLocalPosition({-1.1f, 0.84f, 6.2f});
    gun.GetTransform().SetLocalEulerAngles({0, 120, 90});

    auto& fire = scene.CreateObject("Smoke");
    fire.GetTransform().SetLocalPosition({4.5f, 0.2f, 12});
    // Particles leave along the object's forward axis, and this pitch turns it straight up.
    fire.GetTransform().SetLocalEulerAngles({-90, 0, 0});
    auto& smoke = fire.AddComponent<ParticleSystem>();
    smoke.simulationSpace = ParticleSpace::World;
    smoke.blend = BlendMode::Transparent;
    smoke.rateOverTime = 30;
    smoke.startLifetime = {2.5f, 3.5f};
    smoke.startSpeed = {0.6f, 1.2f};
    smoke.startSize = {0.6f, 1.0f};
    smoke.angle = 12;
    smoke.startColorA = Color::Rgb(0x5A5550, 0.5f);
    smoke.startColorB = Color::Rgb(0x3E3A38, 0.5f);
    smoke.sizeOverLifetime.keys = {{0, 0.5f}, {1, 2.2f}};
    // Times are fractions of a particle's life. With a life of 3 s the smoke fades in over the
    // first 0.45 s and then thins out until it ends, so no puff pops in or out.
    smoke.colorOverLifetime.keys = {
        {0, Color::White().WithAlpha(0)}, {0.15f, Color::White()}, {1, Color::White().WithAlpha(0)}};
    smoke.noisy = true;
    auto& sparkObject = scene.CreateObject("Sparks");
    sparkObject.GetTransform().SetLocalPosition({4.5f, 0.3f, 12});
    sparkObject.GetTransform().SetLocalEulerAngles({-90, 0, 0});
    auto& sparks = sparkObject.AddComponent<ParticleSystem>();
    sparks.simulationSpace = ParticleSpace::World;
    sparks.rateOverTime = 40;
    sparks.startLifetime = {0.4f, 0.9f};
    sparks.startSpeed = {2, 4};
    sparks.startSize = {0.04f, 0.07f};
    sparks.gravityModifier = 0.4f;
    sparks.renderMode = ParticleRenderMode::Stretched;
    sparks.startColorA = Color::Rgb(0xFFD070);
    sparks.startColorB = Color::Rgb(0xFF7A20);
    sparks.colorOverLifetime.keys = {{0, Color::White()}, {1, Color::White().WithAlpha(0)}};

    Camera& camera = MainCamera({0, 1.7f, 2}, {6, 0, 0});
    camera.Owner().AddComponent<FxaaFilter>();

    // The scene is not rebuilt between levels: 30 frames of 1/30 s add one second each, so the
    // pictures show it after 1, 2 and 3 seconds. The wait also lets smoke and sparks build up
    // before the first picture, and lets the emitters run under the new level before the next.
    for (int level : {4, 2, 0})
    {
        RenderSettings::SetQualityLevel(level);
        for (int i = 0; i < 30; ++i)
            m_Engine->Frame(1.0f / 30);
        m_Scene->SaveScreenshot(PicturePath("yard-quality" + std::to_string(level) + ".png"));
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}
