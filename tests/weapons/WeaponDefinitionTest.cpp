/*
 * Checks how weapon JSON becomes a WeaponDefinition and how its values reach a live weapon. The
 * first test works with the weapons of the content folder; the other two write small files into a
 * temporary folder and load those, so bad input stays apart from the real content. Bad input
 * surfaces as a FormatError, which FaultOf turns into text that the tests search. A Folder must
 * outlive the loads that read it, because its destructor deletes the files.
 */
#include "WeaponArena.h"

#include "platform/core/Errors.h"
#include "platform/storage/FileSystem.h"

#include <filesystem>
#include <fstream>

using namespace engine;

namespace
{
/// A folder of weapon files that the test writes.
class Folder
{
public:
    // The process id keeps test processes that run side by side apart. Two Folder objects alive at
    // once in one process would share this path, so a test keeps to one.
    Folder()
        : m_Path(std::filesystem::temp_directory_path() / ("tessarok-weapons-" + std::to_string(::getpid())))
    {
        // A run that died before its destructor may have left files under a reused id; they go
        // first so that no stale file can be loaded.
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
    }
    ~Folder() { std::filesystem::remove_all(m_Path); }
    void Write(const std::string& name, const std::string& text) const
    {
        // The stream is a temporary that closes at the end of this statement, so the next Load
        // sees the whole text. Opening truncates, so writing Gun again replaces it.
        std::ofstream(m_Path / (name + ".json")) << text;
    }
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

// Only FormatError is turned into text; another exception type escapes and fails the test. "no
// fault" contains none of the expected messages, so a load that wrongly succeeds fails the search
// as well.
std::string FaultOf(const Folder& folder, const std::string& name)
{
    try
    {
        WeaponDefinition::Load(folder.Path(), name);
    }
    catch (const FormatError& e)
    {
        return e.what();
    }
    return "no fault";
}
} // namespace

class WeaponDefinitionTest : public WeaponArena
{
};

TEST_F(WeaponDefinitionTest, AWeaponIsItsFamilyPlusItsDifferences)
{
    const WeaponDefinition colt = Definition("Colt9mmSMG");
    const WeaponDefinition family = Definition("SMG");
    EXPECT_EQ(colt.weaponType, TessarokGame::Weapon::WeaponType::SMG);
    EXPECT_EQ(colt.fireType, TessarokGame::Weapon::WeaponFireType::FullAuto);
    EXPECT_FLOAT_EQ(colt.range, family.range);
    EXPECT_FLOAT_EQ(colt.damageMultiplierLong, family.damageMultiplierLong);
    EXPECT_EQ(colt.ammoPerClip, 32);
    EXPECT_NE(colt.upgrades.find("Grip"), colt.upgrades.end());

    const WeaponDefinition knife = Definition("M9Knife");
    EXPECT_EQ(knife.weaponType, TessarokGame::Weapon::WeaponType::Melee);
    EXPECT_FALSE(knife.useAmmo);
    EXPECT_EQ(knife.fireAnimations, (std::vector<std::string>{"Fire", "Fire2"}));

    // Every file of the folder loads.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(TESSAROK_CONTENT_DIR) + "/weapons"))
        EXPECT_NO_THROW(Definition(entry.path().stem().string())) << entry.path();
}

TEST_F(WeaponDefinitionTest, AFaultNamesTheFileAndTheKey)
{
    Folder folder;
    folder.Write("Family", R"({"weaponType": "SMG", "fireRate": 0.1})");
    struct Case
    {
        std::string text;
        std::string fault;
    };
    // The expected prefix is weapons/ although the folder on disk carries the process id in its
    // name, so a message built from the real path would not match.
    const std::vector<Case> cases = {
        {R"({"inherits": "Family", "damag": 20})", "weapons/Gun.json: key 'damag': unknown key"},
        {R"({"inherits": "Family", "fireRate": 0})", "weapons/Gun.json: key 'fireRate': must be above 0"},
        {R"({"inherits": "Family", "fireType": "Automatic"})",
         "weapons/Gun.json: key 'fireType': 'Automatic'"},
        {R"({"inherits": "Missing"})",
         "weapons/Gun.json: key 'inherits': weapons/Missing.json cannot be read"},
        {R"({"inherits": "Family", "ammoPerClip": "many"})", "weapons/Gun.json: JSON key 'ammoPerClip'"},
        {R"({"inherits": "Family", "ironSightOffset": [1, 2]})", "weapons/Gun.json: key 'ironSightOffset'"},
        {R"({"upgrades": {"Silencer": {}}})", "weapons/Gun.json: key 'upgrades.Silencer'"},
        {R"({"upgrades": {"Grip": {"reducingRecol": 1}}})",
         "weapons/Gun.json: key 'upgrades.Grip.reducingRecol'"},
        {R"({"inherits": "Gun"})", "weapons/Gun.json: key 'inherits'"},
    };
    for (const Case& c : cases)
    {
        folder.Write("Gun", c.text);
        const std::string fault = FaultOf(folder, "Gun");
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.text << "\n" << fault;
    }

    // A family's own fault names the family.
    folder.Write("Family", R"({"spread": 2})");
    // This Gun has nothing wrong of its own, so the fault has to come from reading the family it
    // inherits.
    folder.Write("Gun", R"({"inherits": "Family"})");
    EXPECT_NE(FaultOf(folder, "Gun").find("weapons/Family.json: key 'spread'"), std::string::npos);
}

TEST_F(WeaponDefinitionTest, UpgradeNumbersGoOnlyToUpgradesTheWeaponCarriesAndHas)
{
    Build();
    Folder folder;
    folder.Write("Gun", R"({"upgrades": {"ExMag": {"additionalBullets": 3}}})");
    EXPECT_THROW(WeaponDefinition::Load(folder.Path(), "Gun").ApplyTo(*m_Colt), FormatError)
        << "the Colt carries no extended magazine";
    folder.Write("Gun", R"({"upgrades": {"Grip": {"fireRate": 0.1}}})");
    EXPECT_THROW(WeaponDefinition::Load(folder.Path(), "Gun").ApplyTo(*m_Colt), FormatError)
        << "a grip has no delay";
    folder.Write("Gun",
                 R"({"upgrades": {"Grip": {"reducingRecoil": 0.25, "overrideAnimationSuffix": "Fore"}}})");
    WeaponDefinition::Load(folder.Path(), "Gun").ApplyTo(*m_Colt);
    // The values are read back from the component on the Colt's own object, which shows that
    // ApplyTo changed the live weapon and not just the definition.
    auto* grip = m_Colt->Owner().GetComponent<GripUpgrade>();
    EXPECT_FLOAT_EQ(grip->reducingRecoil, 0.25f);
    EXPECT_EQ(grip->overrideAnimationSuffix, "Fore");
}
