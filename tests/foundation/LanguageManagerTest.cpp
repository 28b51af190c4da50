/*
 * Checks that both language files are complete and that the chosen language is stored, announced
 * and restored. Completeness is tested by a visitor that goes through the text record with the
 * same field mapping the JSON code uses, so a newly mapped field is covered without a change here.
 * The other tests boot the game, wait for the manager to load, and compare its state with the
 * settings store.
 */
#include "support/GameFixture.h"

#include "foundation/DependencyController.h"
#include "foundation/LanguageManager.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"

namespace
{
/// Walks a text record and collects the path of every empty text.
struct EmptyTextFinder
{
    // The prefix of the record being walked, empty at the top and otherwise ending in a dot.
    std::string path;
    std::vector<std::string> empty;
    int texts = 0;

    void Field(std::string_view key, std::string& value)
    {
        ++texts;
        if (value.empty())
            empty.push_back(Join(key));
    }
    // An empty list is reported once under its own key. For strings and lists these plain
    // overloads win over the template below, which would otherwise treat them as records.
    void Field(std::string_view key, std::vector<std::string>& values)
    {
        texts += static_cast<int>(values.size());
        if (values.empty())
            empty.push_back(Join(key));
    }
    template <typename R>
    void Field(std::string_view key, R& record)
    {
        // The prefix is put back after the nested record, so that its siblings get the right path.
        // From an empty path, key Menu gives "Menu.", a field inside is reported as
        // "Menu.NewGame", and the path is then empty again.
        std::string saved = path;
        path = Join(key);
        path.push_back('.');
        JsonMap(*this, record);
        path = saved;
    }
    std::string Join(std::string_view key) const
    {
        std::string joined = path;
        joined.append(key);
        return joined;
    }
};

engine::SettingsStore& Store()
{
    return engine::SettingsStore::Instance();
}
} // namespace

class LanguageManagerTest : public GameTest
{
protected:
    void Ready()
    {
        ASSERT_TRUE(RunUntil([] { return DependencyController::IsLoaded(LanguageManager::kClassName); }));
    }
};

TEST_F(LanguageManagerTest, EveryTextOfBothFilesIsFilled)
{
    Boot();
    Ready();
    for (auto language : {Language::English, Language::Korean})
    {
        auto texts = LanguageManager::LoadTexts(language);
        EmptyTextFinder finder;
        JsonMap(finder, *texts);
        EXPECT_TRUE(finder.empty.empty())
            << LanguageManager::ResourcePath(language) << " lacks " << ::testing::PrintToString(finder.empty);
        // A mapping that visited nothing would also report no empty text, so the count must show
        // that the walk took place.
        EXPECT_GT(finder.texts, 500);
        EXPECT_GE(texts->Tips.size(), 12u);
    }
}

TEST_F(LanguageManagerTest, FreshStoreStartsInEnglishAndStoresTheChoice)
{
    Boot();
    Ready();
    EXPECT_EQ(LanguageManager::GetLanguage(), Language::English);
    EXPECT_EQ(Store().GetInt("Language", -1), 0);
    // This marker records that the first-run step is done; without it a stored language is
    // overwritten.
    EXPECT_EQ(Store().GetInt("LanguageSet", -1), 1);
    EXPECT_FALSE(LanguageManager::Data().Menu.NewGame.empty());
}

TEST_F(LanguageManagerTest, SettingTheSameLanguageStillReloadsAndTells)
{
    Boot();
    Ready();
    int told = 0;
    std::string title;
    LanguageManager::OnLanguageChanged().AddListener(
        [&](const LanguageScheme& texts)
        {
            ++told;
            title = texts.Menu.NewGame;
        });
    LanguageManager::SetLanguage(Language::Korean);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(title, LanguageManager::Data().Menu.NewGame);
    std::string korean = title;
    // The same language again is not skipped: listeners are told a second time, with the same
    // texts.
    LanguageManager::SetLanguage(Language::Korean);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(LanguageManager::Data().Menu.NewGame, korean);
    // Nothing is saved explicitly, so the restart shows that setting the language also stores it.
    Restart();
    Ready();
    EXPECT_EQ(LanguageManager::GetLanguage(), Language::Korean);
}

TEST_F(LanguageManagerTest, StoredValuesFromDamagedOrOldStores)
{
    struct Case
    {
        bool hasMarker;
        int stored;
        Language expected;
    };
    // A store with Korean but no marker is reset by the first-run step; an unknown value
    // starts in English.
    for (auto c : {Case{false, 1, Language::English}, Case{true, 7, Language::English},
                   Case{true, 1, Language::Korean}})
    {
        Boot();
        // The store is cleared and filled between Boot and Ready, so the manager finds these
        // values when it first loads.
        Store().DeleteAll();
        Store().SetInt("Language", c.stored);
        if (c.hasMarker)
            Store().SetInt("LanguageSet", 1);
        Ready();
        EXPECT_EQ(LanguageManager::GetLanguage(), c.expected) << c.stored;
        EXPECT_FALSE(LanguageManager::Data().Menu.Start.empty());
        // Both are dropped so that the next round boots afresh.
        m_Engine.reset();
        m_Bootstrap.reset();
    }
}
