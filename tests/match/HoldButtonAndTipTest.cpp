#include "../platform/ui/UiFixture.h"

#include "foundation/LanguageManager.h"
#include "match/DisplayTip.h"
#include "match/MobileButton.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"

#include <algorithm>

using namespace engine;

class HoldButtonAndTipTest : public UiTest
{
protected:
    void TearDown() override
    {
        UiTest::TearDown();
        SettingsStore::ResetInstance();
    }
    /// A tip on a loading cover, started in the next frame.
    DisplayTip& Tip()
    {
        Eng().BeginBuild();
        auto& text = ui::CreateText(RootT(), "old", 30);
        auto& tip = text.Owner().AddComponent<DisplayTip>();
        tip.tipText = &text;
        Eng().EndBuild();
        Frames(1);
        return tip;
    }
};

TEST_F(HoldButtonAndTipTest, TheHoldButtonIsPressedFromItsFingerDownToThatFingerUp)
{
    Eng().BeginBuild();
    auto& button = Active().CreateObject("Hold", &RootT()).AddComponent<MobileButton>();
    button.Place({0.5f, 0.5f}, {0, 0}, {200, 200});
    Eng().EndBuild();
    Frames(1);
    std::vector<std::string> heard;
    button.OnPressed().AddListener([&] { heard.push_back(button.Pressed() ? "pressed" : "?"); });
    button.OnReleased().AddListener([&] { heard.push_back(button.Pressed() ? "?" : "released"); });
    const glm::vec2 at = Px(button.GetRect().Center());
    Push(InputEvent::FingerDown(1, at));
    Frames(1);
    EXPECT_TRUE(button.Pressed());
    // The finger slides off the button and stays its own until it comes up.
    Push(InputEvent::FingerMove(1, at + glm::vec2(400, 0)));
    Frames(1);
    EXPECT_TRUE(button.Pressed());
    Push(InputEvent::FingerUp(1, at + glm::vec2(400, 0)));
    Frames(1);
    EXPECT_FALSE(button.Pressed());
    EXPECT_EQ(heard, (std::vector<std::string>{"pressed", "released"}));

    // A pointer that comes up on it without having gone down there still releases it.
    button.OnPointerUp({});
    EXPECT_EQ(heard.size(), 3u);
    // Switched off while held, it lets go: the hold's listener hears the release.
    Push(InputEvent::FingerDown(2, at));
    Frames(1);
    ASSERT_TRUE(button.Pressed());
    button.Owner().SetActive(false);
    EXPECT_FALSE(button.Pressed());
    EXPECT_EQ(heard, (std::vector<std::string>{"pressed", "released", "released", "pressed", "released"}));
}

TEST_F(HoldButtonAndTipTest, ATipIsOneOfTheLanguagesTipsAndEmptyBeforeThereIsALanguage)
{
    EXPECT_EQ(Tip().tipText->text, "");

    Application::SetContentPath(TESSAROK_CONTENT_DIR);
    SettingsStore::Instance().SetInt("LanguageSet", 1);
    Eng().BeginBuild();
    Active().CreateObject("Language").AddComponent<LanguageManager>();
    Eng().EndBuild();
    Frames(1);
    ASSERT_TRUE(LanguageManager::Instance());
    const auto& tips = LanguageManager::Data().Tips;
    ASSERT_FALSE(tips.empty());
    const std::string shown = Tip().tipText->text;
    EXPECT_NE(std::find(tips.begin(), tips.end(), shown), tips.end()) << shown;
}
