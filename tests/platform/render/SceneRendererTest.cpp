#include "SceneFixture.h"

#include "platform/models/MeshBuilder.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/TextMesh.h"

using namespace engine;

namespace
{
std::shared_ptr<Material> Flat(Color c)
{
    return Material::Make("Flat", c);
}
} // namespace

// A lit scene: sky at the top, the distance fogged into the horizon's colour, a model lit on
// the side that faces the sun.
TEST_F(SceneTest, SkyAtTheTopFogAtDistanceAndTheSunSideLit)
{
    auto& sky = Sky({30, 90, 0}); // the sun shines towards +X, from the left
    sky.zenith = Color::Rgb(0x2050C0);
    sky.horizon = Color::Rgb(0xE0C0A0);
    sky.sunSize = 0;
    MeshBuilder ball;
    ball.SetColor(Color::Rgb(0xB0B0B0));
    ball.Sphere(1, 24, 16);
    Shape("Ball", ball, {0, 1.5f, 6}, Flat(Color::White()), 60);
    // Two equal grey walls, near and far.
    Box("Near", {-6, 1.5f, 12}, {2, 3, 0.5f}, Color::Rgb(0x404040));
    Box("Far", {60, 1.5f, 85}, {12, 14, 0.5f}, Color::Rgb(0x404040));
    MainCamera({0, 1.5f, 0}).farClipPlane = 100;
    RenderSettings::SetFogDensity(0.05f);

    auto px = Draw();
    Pixel top = At(px, 640, 5);
    EXPECT_GT(top[2], top[0] + 60) << "the zenith is blue: " << ToString(top);
    // The ball: its left (sunward) side brighter than its right.
    Pixel lit = At(px, 640 - 70, 360), shade = At(px, 640 + 70, 360);
    EXPECT_GT(Luma(lit), Luma(shade) + 40) << ToString(lit) << " vs " << ToString(shade);
    // The far wall has nearly the horizon's colour; the near one keeps its grey.
    glm::vec3 farPoint =
        m_Engine->ActiveScene().FindObjectOfType<Camera>()->WorldToViewportPoint({60, 1.5f, 85}, 16.0f / 9);
    Pixel far = At(px, static_cast<int>(farPoint.x * 1280), static_cast<int>((1 - farPoint.y) * 720));
    EXPECT_TRUE(Near(far, Color::Rgb(0xE0C0A0), 20)) << "fogged: " << ToString(far);
    glm::vec3 nearPoint = m_Engine->ActiveScene().FindObjectOfType<Camera>()->WorldToViewportPoint(
        {-6, 1.5f, 11.7f}, 16.0f / 9);
    Pixel near = At(px, static_cast<int>(nearPoint.x * 1280), static_cast<int>((1 - nearPoint.y) * 720));
    EXPECT_LT(Luma(near), 150) << "near is clear: " << ToString(near);
    m_Scene->SaveScreenshot(PicturePath("lit-scene.png"));
}

// Height fog: below its base the haze is as thick as even fog, so the eye on the ground keeps
// it; from high above, the same distance looks through thin air.
TEST_F(SceneTest, HeightFogThinsAboveItsBase)
{
    auto& sky = Sky({30, 90, 0});
    sky.horizon = sky.ground = Color::Rgb(0xE0C0A0); // the fog's colour either way the eye looks
    sky.sunSize = 0;
    Box("Target", {0, 1.5f, 40}, {8, 6, 8}, Color::Rgb(0x404040));
    auto& camera = MainCamera({0, 1.5f, 0});
    RenderSettings::SetFogDensity(0.05f);
    auto look = [&](float falloff, bool high)
    {
        sky.fogBase = 3;
        sky.fogFalloff = falloff;
        camera.GetTransform().SetLocalPosition(high ? glm::vec3(0, 4.5f + 46, 40) : glm::vec3(0, 1.5f, -10));
        camera.GetTransform().SetLocalEulerAngles({high ? 90.0f : 0.0f, 0, 0});
        return At(Draw(), 640, 360);
    };
    const Pixel lowEven = look(0, false), lowThinning = look(0.1f, false);
    const Pixel highEven = look(0, true), highThinning = look(0.1f, true);
    EXPECT_GT(Luma(lowEven), 130) << "fogged from the ground: " << ToString(lowEven);
    EXPECT_NEAR(Luma(lowThinning), Luma(lowEven), 4) << ToString(lowThinning) << " vs " << ToString(lowEven);
    EXPECT_GT(Luma(highEven), 130) << "even fog from above: " << ToString(highEven);
    EXPECT_LT(Luma(highThinning), Luma(highEven) - 60) << "clear from above: " << ToString(highThinning);
}

// The quality levels draw visibly differently: a shadow map at the top levels, blob shadows in
// the middle, a smaller scene and no textures at the bottom.
TEST_F(SceneTest, QualityLevelsChangeWhatIsDrawn)
{
    Sky({50, 60, 0}); // the sun from behind the camera's left: shadows fall forward and right
    auto ground = Material::Make("Ground", Color::Rgb(0xA0A0A0));
    ground->texture = Surface::Grid;
    ground->mapping = TextureMapping::World;
    MeshBuilder plane;
    plane.Plane({60, 60}, 20, 20);
    Shape("Ground", plane, {0, 0, 10}, ground);
    auto& caster = Box("Caster", {0, 1.2f, 8}, {1, 1, 1}, Color::Rgb(0x808080));
    auto& blob = caster.Owner().AddComponent<BlobShadow>();
    blob.radius = 0.6f;
    blob.groundHeight = 0;
    auto& camera = MainCamera({0, 6, 0}, {40, 0, 0});
    camera.Owner().AddComponent<FxaaFilter>();
    auto toPixel = [&](glm::vec3 world)
    {
        glm::vec3 v = camera.WorldToViewportPoint(world, 16.0f / 9);
        return glm::ivec2(static_cast<int>(v.x * 1280), static_cast<int>((1 - v.y) * 720));
    };
    // The box's shadow: its centre carried along the sunlight to the ground.
    glm::vec3 sun = m_Sun->GetTransform().Forward();
    glm::ivec2 shadowed = toPixel(glm::vec3(0, 1.2f, 8) + sun * (1.2f / -sun.y));
    glm::ivec2 open = toPixel({-1.5f, 0, 8.5f});
    glm::ivec2 under = toPixel({0, 0, 7.7f});
    glm::ivec2 beside = toPixel({-1.5f, 0, 7.7f});

    struct Seen
    {
        RenderStats stats;
        int shadowed, open, under, beside;
    };
    std::vector<Seen> seen;
    for (int level = 0; level <= 4; ++level)
    {
        RenderSettings::SetQualityLevel(level);
        auto px = Draw();
        auto luma = [&](glm::ivec2 p) { return Luma(At(px, p.x, p.y)); };
        seen.push_back({m_Scene->Stats(), luma(shadowed), luma(open), luma(under), luma(beside)});
        m_Scene->SaveScreenshot(PicturePath("quality" + std::to_string(level) + ".png"));
    }
    for (int level = 0; level <= 4; ++level)
    {
        const Seen& s = seen[static_cast<std::size_t>(level)];
        SCOPED_TRACE("quality " + std::to_string(level));
        EXPECT_EQ(s.stats.shadowMapSize, level == 3 ? 1024 : level == 4 ? 2048 : 0);
        EXPECT_EQ(s.stats.blobShadows, level == 1 || level == 2 ? 1 : 0);
        if (level >= 3)
        {
            EXPECT_LT(s.shadowed, s.open - 30) << "the box's shadow";
        }
        else
        {
            EXPECT_NEAR(s.shadowed, s.open, 25) << "no shadow map";
        }
        if (level == 1 || level == 2)
        {
            EXPECT_LT(s.under, s.beside - 25) << "the blob";
        }
    }
    EXPECT_EQ(seen[0].stats.sceneSize, glm::ivec2(640, 360));
    EXPECT_EQ(seen[4].stats.sceneSize, glm::ivec2(1280, 720));
    EXPECT_TRUE(seen[4].stats.fxaa);
}

// Objects behind the camera, beyond its far clip or on layers it does not see are not drawn.
TEST_F(SceneTest, CullsWhatTheCameraCannotSee)
{
    Sky();
    Box("Ahead", {0, 0, 5}, {1, 1, 1}, Color::Rgb(0xFF0000));
    Box("Behind", {0, 0, -5}, {1, 1, 1}, Color::Rgb(0x00FF00));
    Box("Beyond", {0, 0, 150}, {1, 1, 1}, Color::Rgb(0x00FF00));
    Box("Left", {-40, 0, 5}, {1, 1, 1}, Color::Rgb(0x00FF00));
    auto& hidden = Box("OtherLayer", {0, 0, 3}, {0.5f, 0.5f, 0.5f}, Color::Rgb(0x0000FF));
    hidden.Owner().SetLayer(9);
    auto& camera = MainCamera({0, 0, 0});
    camera.cullingMask = ~(1u << 9);
    RenderSettings::SetQualityLevel(4);
    auto px = Draw();
    EXPECT_EQ(m_Scene->Stats().culled, 3);
    Pixel centre = At(px, 640, 360);
    EXPECT_GT(centre[0], 100) << "the red box, not the blue one on the hidden layer: " << ToString(centre);
    EXPECT_LT(centre[2], 60) << ToString(centre);
}

// The held weapon is drawn by a second camera after the world with its depth cleared: a wall
// nearer than the weapon does not cut into it.
TEST_F(SceneTest, HeldWeaponIsDrawnOverANearerWall)
{
    const int kWeaponLayer = 8;
    Sky();
    Box("Wall", {0, 0, 0.3f}, {4, 4, 0.1f}, Color::Rgb(0x808080));
    auto& weapon = Box("Weapon", {0.0f, 0.0f, 0.6f}, {0.1f, 0.1f, 0.3f}, Color::Rgb(0x20C020));
    weapon.material->unlit = true;
    weapon.Owner().SetLayer(kWeaponLayer);
    auto& main = MainCamera({0, 0, 0});
    main.cullingMask = ~(1u << kWeaponLayer);
    auto& holder = Active().CreateObject("WeaponCamera", &main.GetTransform());
    auto& view = holder.AddComponent<Camera>();
    view.depth = 1;
    view.clearFlags = CameraClear::DepthOnly;
    view.cullingMask = 1u << kWeaponLayer;
    view.fieldOfView = 50;
    view.nearClipPlane = 0.01f;

    auto px = Draw();
    EXPECT_TRUE(Near(At(px, 640, 360), Color::Rgb(0x20C020), 8)) << ToString(At(px, 640, 360));
    EXPECT_TRUE(Near(At(px, 100, 100), Color::Rgb(0x808080), 90)) << "the wall around it";
    EXPECT_FALSE(Near(At(px, 100, 100), Color::Rgb(0x20C020), 30));

    // Without its own depth the weapon would sit behind the wall.
    view.clearFlags = CameraClear::Nothing;
    px = Draw();
    EXPECT_FALSE(Near(At(px, 640, 360), Color::Rgb(0x20C020), 30)) << ToString(At(px, 640, 360));
}

// A screenshot holds the whole frame: the 3D scene and the interface drawn over it.
TEST_F(SceneTest, ScreenshotHoldsTheSceneAndTheInterface)
{
    Sky();
    Box("Box", {0, 0, 5}, {1, 1, 1}, Color::Rgb(0xFF0000));
    MainCamera({0, 0, 0});
    m_Engine->AddPhaseStep(FramePhase::Draw,
                           [&]
                           {
                               m_Renderer->Begin({}, m_Target.get());
                               m_Renderer->DrawRect({{20, 20}, {120, 60}}, Color::Rgb(0x00FFFF));
                               m_Renderer->End();
                           });
    Draw();
    std::string path = PicturePath("frame.png");
    m_Scene->SaveScreenshot(path);
    auto picture = Texture::FromPng(path);
    EXPECT_EQ(picture->Width(), 1280);
    EXPECT_EQ(picture->Height(), 720);
    auto px = m_Scene->ReadPixels();
    EXPECT_TRUE(Near(At(px, 50, 40), Color::Rgb(0x00FFFF))) << "interface";
    EXPECT_GT(At(px, 640, 360)[0], 120) << "scene";
    EXPECT_THROW(m_Scene->SaveScreenshot(PicturePath("no/such/folder/x.png")), Exception);
}

// World text shows its glyphs in its colour where it stands; particles add their light.
TEST_F(SceneTest, WorldTextAndParticlesDraw)
{
    auto& sky = Sky();
    sky.zenith = sky.horizon = sky.ground = Color::Rgb(0x101010);
    sky.sunGlowStrength = 0;
    auto& sign = Active().CreateObject("Sign");
    sign.GetTransform().SetLocalPosition({-1.5f, 0, 5});
    auto& text = sign.AddComponent<TextMesh>();
    text.text = "HI";
    text.characterSize = 1.5f;
    text.color = Color::Rgb(0xFFFF00);
    text.faceCamera = true;
    auto& emitter = Active().CreateObject("Flash");
    emitter.GetTransform().SetLocalPosition({1.5f, 0, 5});
    auto& flash = emitter.AddComponent<ParticleSystem>();
    flash.rateOverTime = 0;
    flash.bursts = {{0, 30, 30}};
    flash.startSpeed = {0, 0};
    flash.startSize = {1, 1};
    flash.startLifetime = {5, 5};
    flash.startColorA = flash.startColorB = Color::Rgb(0xFF8020);
    MainCamera({0, 0, 0});
    auto px = Draw();
    int yellow = 0;
    for (int y = 250; y < 470; y += 2)
        for (int x = 300; x < 560; x += 2)
            yellow += Near(At(px, x, y), Color::Rgb(0xFFFF00), 40);
    EXPECT_GT(yellow, 100) << "glyph pixels";
    EXPECT_GT(m_Scene->Stats().texts, 0);
    EXPECT_EQ(m_Scene->Stats().particles, 30);
    Pixel glow = At(px, 640 + 243, 360);
    EXPECT_GT(glow[0], 200) << ToString(glow);
    EXPECT_GT(glow[0], glow[2] + 100) << ToString(glow);
}

// Sparks flying past just in front of the eye fade out instead of drawing blades across the
// screen; the same sparks a few metres off draw.
TEST_F(SceneTest, StreaksFadeOutJustInFrontOfTheEye)
{
    auto brightest = [&](float depth)
    {
        m_Engine.reset();
        m_Scene.reset();
        m_Engine = std::make_unique<Engine>();
        m_Scene = std::make_unique<SceneRenderer>();
        m_Scene->Install(*m_Engine, m_Target.get());
        auto& sky = Sky();
        sky.zenith = sky.horizon = sky.ground = Color::Rgb(0x101010);
        sky.sunGlowStrength = 0;
        auto& emitter = Active().CreateObject("Sparks");
        emitter.GetTransform().SetLocalPosition({0, 0, depth});
        emitter.GetTransform().SetLocalEulerAngles({0, 90, 0}); // flying across the view
        auto& sparks = emitter.AddComponent<ParticleSystem>();
        sparks.simulationSpace = ParticleSpace::World;
        sparks.rateOverTime = 0;
        sparks.bursts = {{0, 20, 20}};
        sparks.angle = 5;
        sparks.startSpeed = {6, 6};
        sparks.startSize = {0.02f, 0.02f};
        sparks.startLifetime = {5, 5};
        sparks.renderMode = ParticleRenderMode::Stretched;
        sparks.lengthScale = 0.035f;
        sparks.startColorA = sparks.startColorB = Color::Rgb(0xFFB040);
        MainCamera({0, 0, 0});
        auto px = Draw(0.02f);
        int best = 0;
        for (int y = 0; y < 720; y += 2)
            for (int x = 0; x < 1280; x += 2)
                best = std::max(best, Luma(At(px, x, y)));
        return best;
    };
    EXPECT_GT(brightest(3), 120);
    EXPECT_LT(brightest(0.4f), 40);
}

// A figure's rim light: against a dark night, the edge of a dark ball turned away from the eye
// is lit by the sky's ambient colour, at every quality level (by pixel and by vertex).
TEST_F(SceneTest, ARimLightsTheEdgesOfAFigure)
{
    auto& sky = Sky({-30, 35, 0}); // the sun below the horizon
    sky.zenith = sky.horizon = sky.ground = Color::Rgb(0x080808);
    sky.sunGlowStrength = 0;
    sky.ambientSky = Color::Rgb(0x30405A);
    sky.ambientGround = Color::Rgb(0x101010);
    m_Sun->intensity = 0;
    MeshBuilder ball;
    ball.SetColor(Color::Rgb(0x303030));
    ball.Sphere(1, 32, 16);
    auto plain = Material::Make("Plain", Color::White());
    auto rimmed = Material::Make("Rimmed", Color::White());
    rimmed->rim = 1.6f;
    Shape("Plain", ball, {-1.3f, 0, 6}, plain);
    Shape("Rimmed", ball, {1.3f, 0, 6}, rimmed);
    MainCamera({0, 0, 0});
    for (int level : {4, 0})
    {
        RenderSettings::SetQualityLevel(level);
        auto px = Draw();
        // Each ball stands about 138 pixels off the middle with a radius of about 105; look
        // just inside its outer side and at its centre.
        const int plainX = 640 - 138, rimX = 640 + 138;
        const int plainEdge = Luma(At(px, plainX - 96, 360)), rimEdge = Luma(At(px, rimX + 96, 360));
        EXPECT_GT(rimEdge, plainEdge + 15) << "level " << level;
        EXPECT_GT(rimEdge, Luma(At(px, rimX, 360)) + 15) << "level " << level;
    }
}

// Under a dark sky a figure (a material with a rim) is lit at least as a dim sky would light it,
// where a plain surface keeps the night's own light; under a bright sky the two draw alike.
TEST_F(SceneTest, AFigureKeepsALeastLightUnderADarkSkyOnly)
{
    auto& sky = Sky({90, 0, 0}); // overhead, lighting both balls alike
    sky.zenith = sky.horizon = sky.ground = Color::Rgb(0x080808);
    sky.sunGlowStrength = 0;
    MeshBuilder ball;
    ball.SetColor(Color::Rgb(0x808080));
    ball.Sphere(1, 32, 16);
    auto plain = Material::Make("Plain", Color::White());
    auto rimmed = Material::Make("Rimmed", Color::White());
    rimmed->rim = 0.01f; // a figure, but with next to no edge light of its own
    Shape("Plain", ball, {-1.3f, 0, 6}, plain);
    Shape("Rimmed", ball, {1.3f, 0, 6}, rimmed);
    MainCamera({0, 0, 0});
    const int plainX = 640 - 138, rimX = 640 + 138;
    struct Case
    {
        const char* name;
        Color ambientSky, ambientGround;
        float sun;
        bool lifted;
    };
    for (const Case& c : {Case{"night", Color::Rgb(0x30405A), Color::Rgb(0x101010), 0, true},
                          Case{"day", Color::Rgb(0xA8C0E0), Color::Rgb(0x807060), 1, false}})
    {
        sky.ambientSky = c.ambientSky;
        sky.ambientGround = c.ambientGround;
        m_Sun->intensity = c.sun;
        for (int level : {4, 0})
        {
            SCOPED_TRACE(std::string(c.name) + ", level " + std::to_string(level));
            RenderSettings::SetQualityLevel(level);
            auto px = Draw();
            const int plainMiddle = Luma(At(px, plainX, 360)), rimMiddle = Luma(At(px, rimX, 360));
            if (c.lifted)
                EXPECT_GT(rimMiddle, plainMiddle + 25);
            else
                EXPECT_NEAR(rimMiddle, plainMiddle, 3);
        }
    }
}
