#include "WeaponViewFixture.h"

#include "scenes/art/HandArt.h"

#include "platform/models/Model.h"
#include "platform/render/Mesh.h"

#include <functional>

using namespace engine;
using namespace weapon_view;

// The view carries its named points, a flash on a gun's muzzle, its upgrade parts hidden,
// and lies on the layer that only the weapon camera draws.
TEST_F(WeaponViewTest, ViewCarriesItsPointsAndLiesOnTheWeaponLayer)
{
    for (const auto& expected : kWeapons)
    {
        SCOPED_TRACE(expected.weapon);
        auto view = Hold(expected.weapon);
        Transform& root = view->root->GetTransform();
        EXPECT_EQ(view->root->Name(), expected.weapon);
        Transform* weapon = root.Find("Pivot")->Find("Weapon");
        ASSERT_NE(weapon, nullptr);
        ASSERT_EQ(weapon->Find("Muzzle") != nullptr, !kCharges.count(expected.weapon));
        EXPECT_EQ(weapon->Find("CaseSpawnPoint") != nullptr, !kNoCases.count(expected.weapon))
            << "where cases leave, on the guns that eject them";
        ASSERT_NE(root.Find("Pivot")->Find("RightArm"), nullptr);
        bool gun = kFlameless.count(expected.weapon) == 0 && kCharges.count(expected.weapon) == 0;
        Transform* muzzle = weapon->Find("Muzzle");
        Transform* flash = muzzle ? muzzle->Find("MuzzleFlash") : nullptr;
        EXPECT_EQ(flash != nullptr, gun);
        if (flash)
        {
            auto* particles = flash->Owner().GetComponent<ParticleSystem>();
            ASSERT_NE(particles, nullptr);
            EXPECT_FALSE(particles->IsPlaying()) << "waits for the first shot";
            particles->Stop();
            particles->Play();
            Frames(1);
            EXPECT_GT(particles->ParticleCount(), 0);
            EXPECT_TRUE(flash->Owner().GetComponent<Light>()->Enabled()) << "glows while the flash plays";
            Frames(30);
            EXPECT_FALSE(flash->Owner().GetComponent<Light>()->Enabled()) << "and only then";
        }
        // The parts that only upgrades show start hidden, each one there to be shown.
        for (const std::string& hidden : GetWeaponArt(expected.weapon).upgradeParts)
        {
            Transform* t = weapon->FindDeep(hidden);
            ASSERT_NE(t, nullptr) << hidden;
            EXPECT_FALSE(t->Owner().ActiveSelf()) << hidden;
        }
        std::vector<Transform*> all{&root};
        for (std::size_t i = 0; i < all.size(); ++i)
        {
            EXPECT_EQ(all[i]->Owner().Layer(), FirstPersonLayer()) << all[i]->Owner().Name();
            for (auto* c : all[i]->Children())
                all.push_back(c);
        }
    }
}

// The player's camera leaves the weapon layer to the weapon camera, which draws it after the
// world over a cleared depth.
TEST_F(WeaponViewTest, WeaponCameraDrawsOnlyTheWeaponLayerAfterTheWorld)
{
    auto& main = Active().CreateObject("Main Camera").AddComponent<Camera>();
    Camera& weapon = AddWeaponCamera(main);
    const std::uint32_t bit = 1u << FirstPersonLayer();
    EXPECT_EQ(main.cullingMask & bit, 0u);
    EXPECT_NE(main.cullingMask & 1u, 0u) << "the world stays the main camera's";
    EXPECT_EQ(weapon.cullingMask, bit);
    EXPECT_EQ(weapon.clearFlags, CameraClear::DepthOnly);
    EXPECT_GT(weapon.depth, main.depth);
    EXPECT_EQ(weapon.GetTransform().Parent(), &main.GetTransform()) << "it looks where the eye looks";
}

TEST_F(WeaponViewTest, UnknownWeaponIsAnError)
{
    EXPECT_THROW(WeaponController("NoSuchGun"), Exception);
    EXPECT_THROW(BuildWeaponView(Active(), "NoSuchGun", nullptr), Exception);
}

namespace
{
/// The vertices of `part` and everything below it, in the space of `part`'s parent, leaving
/// out the parts named in `skip`; `keep` chooses vertices by their colour.
void Gather(const ModelPart& part, const glm::mat4& parent, const std::vector<std::string>& skip,
            const std::function<bool(const Color&)>& keep, std::vector<glm::vec3>& out)
{
    if (std::find(skip.begin(), skip.end(), part.name) != skip.end())
        return;
    const glm::mat4 m = parent * part.LocalMatrix();
    if (part.mesh)
        for (std::size_t i = 0; i < part.mesh->positions.size(); ++i)
            if (keep(part.mesh->colors[i]))
                out.push_back(glm::vec3(m * glm::vec4(part.mesh->positions[i], 1)));
    for (const auto& child : part.children)
        Gather(*child, m, skip, keep, out);
}

glm::vec3 Extent(const std::vector<glm::vec3>& points)
{
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& p : points)
        lo = glm::min(lo, p), hi = glm::max(hi, p);
    return hi - lo;
}
} // namespace

// A handgun's hands are a grown man's against the gun: a fist about 0.09 m across the knuckles
// and 0.1 m from the heel to the knuckles round a grip, which a snub revolver (0.16 m) outgrows
// and a big magnum dwarfs; the gun, not the glove, is the larger.
TEST_F(WeaponViewTest, HandgunHandsAreInProportionToTheGun)
{
    const GlovePalette palette;
    const auto glove = [&](const Color& c)
    {
        return c == palette.glove || c == palette.knuckles || c == palette.stitching ||
               c == Lerp(palette.glove, palette.knuckles, 0.4f) ||
               c == Lerp(palette.glove, palette.knuckles, 0.5f);
    };
    for (const char* name : {"M36", "Glock17", "M1911", "DesertEagle", "PPK", "USP", "M500", "Judge"})
    {
        SCOPED_TRACE(name);
        auto model = WeaponViewModel(name);
        ModelPart& pivot = *model->Root().Find("Pivot");
        std::vector<glm::vec3> gun, hand;
        Gather(
            *pivot.Find("Weapon"), glm::mat4(1), GetWeaponArt(name).upgradeParts,
            [](const Color&) { return true; }, gun);
        Gather(*pivot.Find("RightArm"), glm::mat4(1), {}, glove, hand);
        ASSERT_FALSE(hand.empty());
        const glm::vec3 g = Extent(gun), h = Extent(hand);
        const float fist = std::max({h.x, h.y, h.z});
        EXPECT_GT(std::min({h.x, h.y, h.z}), 0.06f) << "no doll's hand";
        EXPECT_LT(fist, 0.12f) << "a man's fist closed round a grip";
        EXPECT_LT(fist, 0.8f * g.z) << "the gun outgrows the hand that holds it";
    }
}
