#include "foundation/GameConfig.h"
#include "platform/core/Errors.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

TEST(GameConfig, TheShippedConfigHoldsAValidPassPhrase)
{
    const GameConfig config = GameConfig::Load(std::filesystem::path(TESSAROK_CONTENT_DIR) / "config.json");
    EXPECT_EQ(config.passPhrase.size(), 17u);
}

TEST(GameConfig, UnknownKeysAreIgnored)
{
    TempFolder folder;
    TempFolder::Write(folder / "config.json", R"({"later": {"x": 1}, "passPhrase": "TestPassPhrase123"})");
    EXPECT_EQ(GameConfig::Load(folder / "config.json").passPhrase, "TestPassPhrase123");
}

TEST(GameConfig, FaultsNameTheFileAndTheKeyButNeverThePhrase)
{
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
            EXPECT_EQ(message.find("Secret"), std::string::npos) << message;
        }
    }
    EXPECT_THROW(GameConfig::Load("/nonexistent/config.json"), engine::FormatError);
}
