/*
 * Loads the game's configuration file and checks its contents, then feeds the loader altered
 * copies to see what it ignores and what it rejects. The altered copies are either the shipped
 * text with one replacement, which keeps everything else valid, or tiny hand-written texts. They
 * are written to a temporary folder under the real file name, because error messages are expected
 * to name the file.
 */
#include "foundation/GameConfig.h"
#include "platform/core/Errors.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace
{
std::filesystem::path Shipped()
{
    return std::filesystem::path(TESSAROK_CONTENT_DIR) / "config.json";
}

/// The shipped file's text with `from` replaced by `to` (once).
std::string ShippedWith(const std::string& from, const std::string& to)
{
    // If the text to replace is not found, the file comes back unchanged. A test that expects an
    // error then fails, as the unchanged file loads.
    std::ifstream in(Shipped());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}
} // namespace

TEST(GameConfig, TheShippedConfigHoldsEveryServiceId)
{
    const GameConfig config = GameConfig::Load(Shipped());
    EXPECT_EQ(config.passPhrase.size(), 17u);
    EXPECT_FALSE(config.advertId.empty());
    EXPECT_EQ(config.achievements.size(), 59u);
    EXPECT_EQ(config.leaderboards.size(), 12u);
    // 4 maps times 3 modes make the 12 leaderboards counted above, so there is no room for any
    // other name, as the tutorial check confirms.
    for (const char* map : {"island", "urban", "proto", "labs"})
        for (const char* mode : {"sv_", "df_", "of_"})
            EXPECT_TRUE(config.HasLeaderboard(std::string(mode) + map));
    EXPECT_FALSE(config.HasLeaderboard("Tutorial"));
    EXPECT_FALSE(config.AchievementId("Kills100").empty());
    EXPECT_THROW(config.AchievementId("NoSuchFeat"), engine::Exception);
}

TEST(GameConfig, UnknownKeysAreIgnored)
{
    TempFolder folder;
    // The first brace opens the whole document, so the unknown key lands at the top level, with a
    // nested object as its value.
    TempFolder::Write(folder / "config.json", ShippedWith("{", R"({"later": {"x": 1},)"));
    EXPECT_EQ(GameConfig::Load(folder / "config.json").passPhrase.size(), 17u);
}

TEST(GameConfig, ServiceIdsMustBeCompleteAndDistinct)
{
    // In turn: an achievement id used twice, a leaderboard name used twice, an empty id, and a
    // required key that is missing because it was renamed.
    for (const auto& text : {ShippedWith(R"("id": "ach_kills_100")", R"("id": "ach_kills_500")"),
                             ShippedWith(R"("name": "sv_urban")", R"("name": "sv_island")"),
                             ShippedWith(R"("id": "lb_of_labs")", R"("id": "")"),
                             ShippedWith(R"("advertId")", R"("advertIdWas")")})
    {
        TempFolder folder;
        TempFolder::Write(folder / "config.json", text);
        EXPECT_THROW(GameConfig::Load(folder / "config.json"), engine::FormatError);
    }
}

TEST(GameConfig, FaultsNameTheFileAndTheKeyButNeverThePhrase)
{
    // Each text is paired with what the message must contain. Where the phrase itself is at fault
    // the key is named; for a root that is not an object, or text that breaks off, the file name
    // is enough. The third phrase is 17 letters plus a newline, 18 characters once parsed.
    const struct
    {
        const char* text;
        const char* says;
    } cases[] = {
        {R"({})", "'passPhrase' is missing"},
        {R"({"passPhrase": "Secret"})", "'passPhrase'"},
        {R"({"passPhrase": "SecretSecretSecre\n"})", "'passPhrase'"},
        {R"({"passPhrase": 17})", "'passPhrase'"},
        {R"(["passPhrase"])", "config.json"},
        {R"({"passPhrase": )", "config.json"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        TempFolder folder;
        TempFolder::Write(folder / "config.json", c.text);
        try
        {
            GameConfig::Load(folder / "config.json");
            ADD_FAILURE() << "accepted";
        }
        catch (const engine::FormatError& e)
        {
            const std::string message = e.what();
            EXPECT_NE(message.find("config.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
            // The bad phrases are built from this word, so its absence shows that the message does
            // not quote them.
            EXPECT_EQ(message.find("Secret"), std::string::npos) << message;
        }
    }
    // A file that cannot be opened raises the same error type as a malformed one.
    EXPECT_THROW(GameConfig::Load("/nonexistent/config.json"), engine::FormatError);
}
