#include "WeaponViewFixture.h"

using namespace engine;
using namespace weapon_view;

class WeaponSightsTest : public WeaponViewTest
{
};

// Aimed by the offsets of its weapon file, the SMG's rear aperture and front post tip both lie
// on the eye's axis, and the revolver's bore points along it.
TEST_F(WeaponSightsTest, AimOffsetsOfTheWeaponFilesLineUpTheSights)
{
    // With `upgrade`, by the offsets of that sight upgrade (its parts shown).
    auto aimed = [&](const std::string& name, const std::string& upgrade = "")
    {
        std::string path = TESSAROK_CONTENT_DIR;
        path += "/weapons/" + name + ".json";
        auto file = nlohmann::json::parse(std::ifstream(path));
        auto vec = [&](const char* key)
        {
            auto v = upgrade.empty() ? file.at(key) : file.at("upgrades").at(upgrade).at(key);
            return glm::vec3(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>());
        };
        auto view = Hold(name);
        Transform& t = view->root->GetTransform();
        if (!upgrade.empty())
            ShowWeaponUpgrades(*t.FindDeep("Weapon"), name, true);
        t.SetLocalPosition(t.LocalPosition() +
                           vec(upgrade.empty() ? "ironSightOffset" : "newIronSightOffset"));
        t.SetLocalEulerAngles(t.LocalEulerAngles() +
                              vec(upgrade.empty() ? "ironSightAngleOffset" : "newIronSightAngleOffset"));
        return view;
    };
    auto onAxis = [](glm::vec3 p)
    {
        EXPECT_NEAR(p.x, 0, 0.0015f);
        EXPECT_NEAR(p.y, 0, 0.0015f);
        EXPECT_GT(p.z, 0.1f) << "in front of the eye";
    };
    {
        auto colt = aimed("Colt9mmSMG");
        Transform& weapon = *colt->root->GetTransform().FindDeep("Weapon");
        onAxis(weapon.Find("DefaultSight")->TransformPoint({0, 0.062f, -0.091f}));
        onAxis(weapon.FindDeep("FrontSight")->TransformPoint({0, 0.008f, 0}));
    }
    {
        auto m36 = aimed("M36");
        Transform& muzzle = *m36->root->GetTransform().FindDeep("Muzzle");
        EXPECT_NEAR(glm::dot(muzzle.Forward(), glm::vec3(0, 0, 1)), 1, 1e-4);
        glm::vec3 p = muzzle.Position();
        EXPECT_NEAR(p.x, 0, 0.0015f);
        EXPECT_NEAR(p.y, -0.013f, 0.0015f) << "the bore just below the sight line";
    }
    auto boreAlongAxis = [](Transform& weapon)
    { EXPECT_NEAR(glm::dot(weapon.FindDeep("Muzzle")->Forward(), glm::vec3(0, 0, 1)), 1, 1e-4); };
    {
        // The bead over the receiver's top, and the ghost ring with the front blade.
        auto sg = aimed("SG500");
        Transform& weapon = *sg->root->GetTransform().FindDeep("Weapon");
        onAxis(weapon.Find("Barrel")->TransformPoint({0, 0.024f, 0.543f}));
        boreAlongAxis(weapon);
        auto ghost = aimed("SG500", "IronSight");
        Transform& sights = *ghost->root->GetTransform().FindDeep("IronSight");
        onAxis(sights.TransformPoint({0, 0.047f, -0.07f}));
        onAxis(sights.TransformPoint({0, 0.047f, 0.528f}));
    }
    // Ghost rings (or notches) and front blades that come with the gun: (part, ring centre,
    // blade tip).
    struct Ghost
    {
        const char* weapon;
        const char* ringPart;
        glm::vec3 ring;
        const char* bladePart;
        glm::vec3 blade;
    };
    for (const Ghost& g : {Ghost{"M3", "Sights", {0, 0.043f, -0.062f}, "Sights", {0, 0.043f, 0.5f}},
                           Ghost{"M4", "Receiver", {0, 0.05f, -0.085f}, "Barrel", {0, 0.05f, 0.47f}},
                           Ghost{"KSG", "Body", {0, 0.054f, -0.28f}, "Body", {0, 0.054f, 0.165f}},
                           Ghost{"Saiga12K", "Receiver", {0, 0.045f, 0.062f}, "Barrel", {0, 0.046f, 0.44f}},
                           Ghost{"AA12", "IronSight", {0, 0.066f, -0.11f}, "IronSight", {0, 0.066f, 0.14f}},
                           Ghost{"Six12", "Frame", {0, 0.05f, -0.17f}, "Frame", {0, 0.05f, 0.14f}},
                           Ghost{"Crossbow", "Rail", {0, 0.062f, -0.055f}, "Rail", {0, 0.062f, 0.33f}},
                           Ghost{"RPG7", "Sights", {0, 0.072f, -0.035f}, "Sights", {0, 0.072f, 0.25f}},
                           Ghost{"M72", "InnerTube", {0, 0.062f, -0.16f}, "FrontSight", {0, 0.028f, 0}}})
    {
        SCOPED_TRACE(g.weapon);
        auto view = aimed(g.weapon);
        Transform& weapon = *view->root->GetTransform().FindDeep("Weapon");
        onAxis(weapon.Find(g.ringPart)->TransformPoint(g.ring));
        onAxis(weapon.Find(g.bladePart)->TransformPoint(g.blade));
        boreAlongAxis(weapon);
    }
    {
        // The double's bead, over its rib; the sawn-off barrels keep the same line.
        auto dbl = aimed("DblShotgun");
        Transform& weapon = *dbl->root->GetTransform().FindDeep("Weapon");
        onAxis(weapon.FindDeep("OrigBarrel")->TransformPoint({0, 0.0175f, 0.628f}));
        onAxis(weapon.FindDeep("ShortBarrel")->TransformPoint({0, 0.0175f, 0.318f}));
        boreAlongAxis(weapon);
    }
    {
        // The launcher's leaf-sight notch and front blade; the cut-down barrel carries both.
        auto m79 = aimed("M79");
        Transform& weapon = *m79->root->GetTransform().FindDeep("Weapon");
        for (const char* barrel : {"OrigBarrel", "ShortBarrel"})
            onAxis(weapon.FindDeep(barrel)->TransformPoint({0, 0.041f, 0.071f}));
        onAxis(weapon.FindDeep("OrigBarrel")->TransformPoint({0, 0.041f, 0.341f}));
        onAxis(weapon.FindDeep("ShortBarrel")->TransformPoint({0, 0.041f, 0.201f}));
        boreAlongAxis(weapon);
    }
    {
        // The AA12's taller sights, by the offsets of the body that carries them.
        auto view = aimed("AA12", "Body");
        Transform& sights = *view->root->GetTransform().FindDeep("NewIronSight");
        onAxis(sights.TransformPoint({0, 0.078f, -0.11f}));
        onAxis(sights.TransformPoint({0, 0.078f, 0.14f}));
    }
    for (const char* name : {"KSG", "Crossbow"})
    {
        // The red dot, by the offsets of the hologram sight.
        SCOPED_TRACE(name);
        auto view = aimed(name, "HologramSight");
        onAxis(view->root->GetTransform().FindDeep("Reticle")->Position());
    }
}

// The rules aim with the content's sight offsets; the art knows where its sights are. The two
// must agree for every gun with art, for its own sights and for the sight an upgrade mounts, or
// the aimed view would not look through them.
TEST_F(WeaponSightsTest, TheContentsSightOffsetsAreTheArtsOwn)
{
    const std::string weapons = std::string(TESSAROK_CONTENT_DIR) + "/weapons";
    for (const std::string& name : WeaponArtNames())
    {
        SCOPED_TRACE(name);
        const WeaponArtEntry& art = GetWeaponArt(name);
        const WeaponDefinition def = WeaponDefinition::Load(weapons, name);
        if (!def.canAim)
            continue; // melee weapons and the charges do not aim
        auto near = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-3f; };
        EXPECT_TRUE(near(def.ironSightOffset, art.pose.ironSightOffset));
        EXPECT_TRUE(near(def.ironSightAngleOffset, art.pose.ironSightAngleOffset));
        for (const auto& [upgrade, tuning] : def.upgrades)
        {
            if (!tuning.values.count("newIronSightOffset"))
                continue;
            SCOPED_TRACE(upgrade);
            glm::vec3 offset{0}, angle{0};
            tuning.Take("newIronSightOffset", offset);
            tuning.Take("newIronSightAngleOffset", angle);
            EXPECT_TRUE(near(offset, art.pose.upgradeSightOffset));
            EXPECT_TRUE(near(angle, art.pose.upgradeSightAngleOffset));
        }
    }
}

namespace
{
struct SightLine
{
    const char* weapon;
    /// The upgrade whose aim offsets the weapon file gives ("" for the weapon's own sights).
    const char* upgrade;
    /// Points that must lie on the eye's axis when aimed: a part below "Weapon" and a point in it
    /// (the tip of a front post, the bottom of a rear notch, a red dot).
    std::vector<std::pair<const char*, glm::vec3>> points;
};

const SightLine kSightLines[] = {
    {"Glock17", "", {{"SlideDefault", {0, 0.0235f, 0.106f}}, {"SlideDefault", {0, 0.0235f, -0.058f}}}},
    {"M1911", "", {{"Slide", {0, 0.0225f, 0.118f}}, {"Slide", {0, 0.0225f, -0.076f}}}},
    {"M1911", "HologramSight", {{"HologramSight/Reticle", {0, 0, 0}}}},
    {"PPK", "", {{"Slide", {0, 0.0195f, 0.083f}}, {"Slide", {0, 0.0195f, -0.052f}}}},
    {"USP", "", {{"Slide", {0, 0.024f, 0.108f}}, {"Slide", {0, 0.024f, -0.066f}}}},
    {"USP", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"DesertEagle", "", {{"Barrel", {0, 0.027f, 0.158f}}, {"Slide", {0, 0.027f, -0.098f}}}},
    {"DesertEagle", "HologramSight", {{"HologramSight/Reticle", {0, 0, 0}}}},
    {"BugKillerMK1", "", {{"Shroud", {0, 0.026f, 0.132f}}, {"Slide", {0, 0.026f, -0.06f}}}},
    {"M500", "", {{"ShortBarrel", {0, 0.0265f, 0.1005f}}, {"Frame", {0, 0.0265f, -0.041f}}}},
    {"Judge", "", {{"Barrel", {0, 0.0235f, 0.111f}}}},
    {"Judge", "HologramSight", {{"Aimpoint/Reticle", {0, 0, 0}}}},
    {"MP40", "", {{"Receiver", {0, 0.034f, 0.322f}}, {"Receiver", {0, 0.034f, -0.018f}}}},
    {"MP40", "HologramSight", {{"HologramSight/Reticle", {0, 0, 0}}}},
    {"MP5K", "", {{"Receiver", {0, 0.045f, 0.182f}}, {"Receiver", {0, 0.045f, -0.085f}}}},
    {"MP5K", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"Mac10", "", {{"Receiver", {0, 0.034f, 0.09f}}, {"Receiver", {0, 0.034f, -0.118f}}}},
    {"M12", "", {{"Receiver", {0, 0.04f, 0.105f}}, {"Receiver", {0, 0.04f, -0.14f}}}},
    {"M12", "HologramSight", {{"HologramSight/Reticle", {0, 0, 0}}}},
    {"MPX", "", {{"ShortBarrel", {0, 0.055f, 0.128f}}, {"Receiver", {0, 0.055f, -0.1f}}}},
    {"AKS74U", "", {{"Receiver", {0, AkSightLine, 0.063f}}, {"Receiver", {0, AkSightLine, 0.245f}}}},
    {"AKS74U", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"AKM", "", {{"Receiver", {0, AkSightLine, 0.063f}}, {"Receiver", {0, AkSightLine, 0.46f}}}},
    {"AKM", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"M16A4", "", {{"RearSight", {0, ArSightLine, 0}}, {"Receiver", {0, ArSightLine, 0.372f}}}},
    {"M16A4", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"MK18", "", {{"RearSight", {0, ArSightLine, 0}}, {"Receiver", {0, ArSightLine, 0.264f}}}},
    {"MK18", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"RecAR15", "", {{"RearSight", {0, ArSightLine, 0}}, {"Receiver", {0, ArSightLine, 0.345f}}}},
    {"MK18MOD1", "", {{"OriginalSights", {0, ArSightLine, 0}}, {"OriginalSights", {0, ArSightLine, 0.365f}}}},
    {"MK18MOD1", "HologramSight", {{"HologramSight/Reticle", {0, 0, 0}}}},
    {"AK12", "", {{"RearSight", {0, Ak12SightLine, 0}}, {"Receiver", {0, Ak12SightLine, 0.345f}}}},
    {"AK12", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"AN94", "", {{"Receiver", {0, An94SightLine, -0.14f}}, {"Receiver", {0, An94SightLine, 0.43f}}}},
    {"AN94", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"SVD", "", {{"Receiver", {0, AkSightLine, 0.063f}}, {"Receiver", {0, AkSightLine, 0.59f}}}},
    {"SVD", "TelescopicScope", {{"TelescopicScope", {0, RifleKit::kScopeAxisHeight, 0.12f}}}},
    {"M14", "", {{"Receiver", {0, M14SightLine, -0.105f}}, {"Receiver", {0, M14SightLine, 0.53f}}}},
    {"M14", "HologramSight", {{"ACOG/Reticle", {0, 0, 0}}}},
    {"M1Carbine",
     "",
     {{"Receiver", {0, M1CarbineSightLine, -0.085f}}, {"Receiver", {0, M1CarbineSightLine, 0.345f}}}},
    {"M1Carbine", "HologramSight", {{"HologramSight/Reticle", {0, 0, 0}}}},
    {"RDB", "", {{"IronSight", {0, RdbSightLine, -0.17f}}, {"IronSight", {0, RdbSightLine, 0.105f}}}},
    {"RDB", "HologramSight", {{"ACOG/Reticle", {0, 0, 0}}}},
    {"G3", "", {{"Receiver", {0, G3SightLine, -0.128f}}, {"Receiver", {0, G3SightLine, 0.433f}}}},
    {"G3", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"HuntingRifle",
     "",
     {{"IronSight", {0, HuntingSightLine, 0.2f}}, {"IronSight", {0, HuntingSightLine, 0.585f}}}},
    {"HuntingRifle",
     "TelescopicScope",
     {{"TelescopicScope", {0, RifleKit::kScopeAxisHeight, -0.15f}},
      {"TelescopicScope", {0, RifleKit::kScopeAxisHeight, 0.15f}}}},
    {"M24", "", {{"IronSight", {0, M24SightLine, -0.115f}}, {"IronSight", {0, M24SightLine, 0.64f}}}},
    {"M24", "TelescopicScope", {{"TelescopicScope", {0, RifleKit::kScopeAxisHeight, 0.18f}}}},
    {"AWM", "", {{"IronSights", {0, AwmSightLine, -0.112f}}, {"IronSights", {0, AwmSightLine, 0.072f}}}},
    {"AWM", "TelescopicScope", {{"TelescopicScope", {0, RifleKit::kScopeAxisHeight, 0.17f}}}},
    {"Thompson", "", {{"Receiver", {0, 0.045f, 0.285f}}, {"Receiver", {0, 0.045f, -0.09f}}}},
    {"Thompson", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"Vityaz", "", {{"Receiver", {0, 0.045f, 0.322f}}, {"Receiver", {0, 0.045f, 0.05f}}}},
    {"Vityaz", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"P90", "", {{"Body", {0, 0.08f, 0.095f}}, {"Body", {0, 0.08f, 0.01f}}}},
    {"P90", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"KrissVector", "", {{"Receiver", {0, 0.056f, 0.155f}}, {"Receiver", {0, 0.056f, -0.11f}}}},
    {"KrissVector", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"Evo", "", {{"Receiver", {0, 0.058f, 0.215f}}, {"Receiver", {0, 0.058f, -0.1f}}}},
    {"Evo", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"UMP45", "", {{"Receiver", {0, 0.055f, 0.17f}}, {"Receiver", {0, 0.055f, -0.09f}}}},
    {"UMP45", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    // The launchers: the grenade pistol's notch and blade, and its raised ring and post; the
    // M320's rail sights, and its leaf sight standing off the left; the grenade rifle's ring and
    // post; the XM25's two reticles and the big optic's axis.
    {"GrenadePistol", "", {{"Frame", {0, 0.038f, -0.066f}}, {"Tube", {0, 0.038f, 0.193f}}}},
    {"GrenadePistol", "IronSight", {{"IronSight", {0, 0.06f, 0.035f}}, {"IronSight", {0, 0.06f, 0.171f}}}},
    {"M320", "", {{"Receiver", {0, 0.072f, -0.075f}}, {"Receiver", {0, 0.072f, 0.239f}}}},
    {"M320",
     "IronSight",
     {{"IronSight", {-0.043f, 0.046f, -0.05f}}, {"IronSight", {-0.043f, 0.046f, 0.19f}}}},
    {"STKGW", "", {{"Receiver", {0, 0.078f, -0.15f}}, {"Handguard", {0, 0.078f, 0.352f}}}},
    {"XM25", "", {{"IronSight/Reticle", {0, 0, 0}}}},
    {"XM25",
     "TelescopicScope",
     {{"TelescopicScope/Reticle", {0, 0, 0}}, {"TelescopicScope", {0, 0.104f, 0.1f}}}},
    {"Tranquilizer", "", {{"Barrel", {0, 0.03f, 0.197f}}, {"Frame", {0, 0.03f, -0.066f}}}},
    // Along the scope's axis, from its eyepiece to its objective.
    {"TranquilizerRifle",
     "",
     {{"Scope", {0, RifleKit::kScopeAxisHeight, -0.14f}}, {"Scope", {0, RifleKit::kScopeAxisHeight, 0.14f}}}},
};
} // namespace

// Aimed by the offsets of its weapon file (its own or its sight upgrade's), every sight picture
// of the handguns, submachine guns and rifles lies on the eye's axis, the muzzle pointing along
// it.
TEST_F(WeaponSightsTest, AimOffsetsLineUpEverySightPicture)
{
    for (const auto& line : kSightLines)
    {
        SCOPED_TRACE(std::string(line.weapon) + " " + line.upgrade);
        std::string path = TESSAROK_CONTENT_DIR;
        path += "/weapons/" + std::string(line.weapon) + ".json";
        auto file = nlohmann::json::parse(std::ifstream(path));
        const auto& offsets = *line.upgrade ? file.at("upgrades").at(line.upgrade) : file;
        auto vec = [&](const char* key)
        {
            auto v = offsets.at(key);
            return glm::vec3(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>());
        };
        auto view = Hold(line.weapon);
        Transform& t = view->root->GetTransform();
        Transform& weapon = *t.FindDeep("Weapon");
        ShowWeaponUpgrades(weapon, line.weapon, *line.upgrade != 0);
        const bool upgraded = *line.upgrade != 0;
        t.SetLocalPosition(t.LocalPosition() + vec(upgraded ? "newIronSightOffset" : "ironSightOffset"));
        t.SetLocalEulerAngles(t.LocalEulerAngles() +
                              vec(upgraded ? "newIronSightAngleOffset" : "ironSightAngleOffset"));
        for (const auto& [part, point] : line.points)
        {
            SCOPED_TRACE(part);
            Transform* at = &weapon;
            for (std::string_view rest = part; at && !rest.empty();)
            {
                const std::size_t slash = rest.find('/');
                at = at->FindDeep(rest.substr(0, slash));
                rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
            }
            ASSERT_NE(at, nullptr);
            glm::vec3 p = at->TransformPoint(point);
            EXPECT_NEAR(p.x, 0, 0.0015f);
            EXPECT_NEAR(p.y, 0, 0.0015f);
            EXPECT_GT(p.z, 0.1f) << "in front of the eye";
        }
        EXPECT_NEAR(glm::dot(weapon.FindDeep("Muzzle")->Forward(), glm::vec3(0, 0, 1)), 1, 1e-4);
        engine::Destroy(*view->root);
        Frames(1);
    }
}
