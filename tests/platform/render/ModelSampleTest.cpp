/*
 * Instantiates the sample revolver and shamblers in the fixture's scene, checks their parts by
 * name, and draws the scene twice. The first pass is a full frame through the main camera, saved
 * for viewing and checked by its shadow statistics. The second is a single camera drawn on demand
 * into a small target, whose pixels are read back to show that the gun stands out from a plain
 * background. Last, the log must hold no errors from the whole run.
 */
#include "SceneFixture.h"

#include "platform/render/BlobShadow.h"

using namespace engine;

namespace
{
// Returns null both when no descendant has the name and when the one found has no MeshRenderer, so
// one null check in the test covers a missing part and an empty one.
MeshRenderer* FindRenderer(GameObject& root, const std::string& name)
{
    Transform* t = root.GetTransform().FindDeep(name);
    return t ? t->Owner().GetComponent<MeshRenderer>() : nullptr;
}
} // namespace

// The kit's sample models in a lit scene with sky, fog and the sun's shadow: pictures to look
// at, and the parts that animation needs, each its own object.
TEST_F(SceneTest, SampleModelsStandInALitSceneWithNamedParts)
{
    Scene& scene = Active();
    auto& sky = Sky({35, -50, 0});
    sky.horizon = Color::Rgb(0xCFE0EA);
    sky.zenith = Color::Rgb(0x3C78C0);
    auto grass = Material::Make("Ground", Color::Rgb(0x7E9A58));
    grass->texture = Surface::Noise;
    grass->mapping = TextureMapping::World;
    grass->textureScale = 0.1f;
    MeshBuilder ground;
    ground.Plane({120, 120}, 30, 30);
    Shape("Ground", ground, {0, 0, 0}, grass);

    auto revolver = samples::Revolver();
    revolver->Finish({.rays = 32, .distance = 0.03f});
    GameObject& gun = revolver->Instantiate(scene);
    // The gun is about 0.3 m long, so at 8 times its size it spans about 2.4 m and shows its
    // detail beside the figures.
    gun.GetTransform().SetLocalScale(glm::vec3(8));
    gun.GetTransform().SetLocalPosition({-1.3f, 1.4f, 4});
    gun.GetTransform().SetLocalEulerAngles({0, 90, 0});
    for (const char* part : {"Frame", "Barrel", "Cylinder", "Grip", "Hammer", "Trigger"})
        EXPECT_NE(FindRenderer(gun, part), nullptr) << part;

    auto shambler = samples::Shambler();
    shambler->Finish({.rays = 32, .distance = 0.3f, .ground = true});
    for (int i = 0; i < 3; ++i)
    {
        GameObject& z = shambler->Instantiate(scene);
        const glm::vec3 places[] = {{1.3f, 0, 3.5f}, {-3.0f, 0, 9}, {4.5f, 0, 12}};
        z.GetTransform().SetLocalPosition(places[i]);
        // The yaw falls by 35 degrees for each figure: 235, 200 and 165.
        z.GetTransform().SetLocalEulerAngles({0, 235.0f - static_cast<float>(i) * 35, 0});
        if (i != 0)
            continue;
        for (const char* part : {"Hips", "Torso", "Head", "LeftArm", "LeftForearm", "RightArm",
                                 "RightForearm", "LeftLeg", "LeftShin", "RightLeg", "RightShin"})
            EXPECT_NE(FindRenderer(z, part), nullptr) << part;
    }
    GameObject& far = shambler->Instantiate(scene);
    far.GetTransform().SetLocalPosition({6, 0, 40});
    far.GetTransform().SetLocalEulerAngles({0, 200, 0});
    EXPECT_LT(shambler->TriangleCount(), 3000) << "low poly";

    MainCamera({0, 1.5f, -1}, {6, 0, 0}).Owner().AddComponent<FxaaFilter>();
    RenderSettings::SetQualityLevel(4);
    Draw();
    m_Scene->SaveScreenshot(PicturePath("models.png"));
    EXPECT_GT(m_Scene->Stats().shadowCasters, 10);

    // A picture of the model alone, as the shop and the armory show weapons: one camera into
    // its own target, on a plain background.
    RenderTarget picture(256, 128);
    auto& photographer = scene.CreateObject("PictureCamera");
    photographer.GetTransform().SetLocalPosition({-0.5f, 1.15f, 0.9f});
    photographer.GetTransform().SetLocalEulerAngles({-4, 0, 0});
    auto& lens = photographer.AddComponent<Camera>();
    lens.clearFlags = CameraClear::SolidColor;
    lens.backgroundColor = Color::Rgb(0x202830);
    lens.fieldOfView = 45;
    lens.SetEnabled(false); // drawn on request only
    m_Scene->RenderCamera(lens, picture);
    // ReadPixels takes no target, so an empty pass on the picture selects it for reading. Nothing
    // is cleared here, as that would wipe what RenderCamera has just drawn.
    m_Renderer->Begin({}, &picture);
    m_Renderer->End();
    auto px = m_Renderer->ReadPixels();
    auto at = [&](int x, int y)
    {
        // Four bytes a pixel in rows of 256: at(2, 2) starts at byte (2 * 256 + 2) * 4 = 2056. The
        // 256 must match the target's width.
        auto i = (static_cast<std::size_t>(y) * 256 + static_cast<std::size_t>(x)) * 4;
        return Pixel{px[i], px[i + 1], px[i + 2], px[i + 3]};
    };
    EXPECT_TRUE(Near(at(2, 2), Color::Rgb(0x202830))) << "background";
    int model = 0;
    // Every fourth pixel both ways gives 64 * 32 = 2048 samples, so the limit of 100 asks for
    // about 5% of the picture. The tolerance of 6 keeps slight colour differences in the
    // background from counting as model.
    for (int y = 0; y < 128; y += 4)
        for (int x = 0; x < 256; x += 4)
            model += !Near(at(x, y), Color::Rgb(0x202830), 6);
    EXPECT_GT(model, 100) << "the revolver fills part of the picture";
    m_Renderer->SaveScreenshot(PicturePath("revolver-picture.png"));
    EXPECT_EQ(Log::ErrorCount(), 0);
}
