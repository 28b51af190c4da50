#include "menus/MenuScreenTest.h"

#include "foundation/LanguageManager.h"
#include "menus/MainView.h"
#include "menus/ShopView.h"
#include "menus/SkillsView.h"
#include "platform/online/HouseAdverts.h"
#include "platform/storage/SettingsStore.h"
#include "services/AdsManager.h"

#include <ctime>

using View::ShopView;

/// The shop screen in the real menu scene, with the house adverts.
class ShopViewTest : public MenuScreenTest
{
protected:
    ShopView& Shop() { return Find<ShopView>(); }
    static engine::online::HouseAdverts& House()
    {
        return static_cast<engine::online::HouseAdverts&>(engine::online::AdvertService::Client());
    }
    static int Views() { return engine::SettingsStore::Instance().GetInt(AdsManager::m_CashAdsKey, 0); }
    /// Opens the shop from the main screen's shop button.
    void OpenFromMain()
    {
        auto& main = Find<View::MainView>();
        Open(main);
        Click(main.shopButton);
        Frames(2);
        ASSERT_EQ(View::ViewManager::CurrentView(), &Shop());
    }
};

TEST_F(ShopViewTest, TheCashLineWritesThousandsWithSeparators)
{
    struct Case
    {
        int cash;
        std::string line;
    };
    for (const Case& c : {Case{0, "Cash: 0 CP"}, Case{999, "Cash: 999 CP"}, Case{12345, "Cash: 12,345 CP"},
                          Case{1000000, "Cash: 1,000,000 CP"}})
    {
        Profile().cash = c.cash;
        OpenFromMain();
        EXPECT_EQ(Shop().m_CashText->text, c.line);
    }
    const auto& menu = LanguageManager::Data().Menu;
    EXPECT_EQ(Label(Shop().m_WatchAdsButton), "Free 50 CP");
    EXPECT_EQ(Shop().m_TitleText->text, menu.Shop);
    EXPECT_EQ(Label(Shop().m_BackToArmoryButton), menu.Back);
    EXPECT_TRUE(Shop().m_DoubleExpOwned->ActiveInHierarchy());
    EXPECT_EQ(Shop().m_DoubleExpOwned->GetComponentInChildren<engine::ui::Text>(true)->text, menu.Owned);
}

// Two quick taps start one advert; watched to its end it pays 50 CP once, says so, and the
// cash is saved at once.
TEST_F(ShopViewTest, AWatchedAdvertPaysOnceAndASecondTapIsRefused)
{
    Profile().cash = 100;
    OpenFromMain();
    EXPECT_EQ(Plays(&AudioManager::confirmSound, [&] { Click(Shop().m_WatchAdsButton); }), 1);
    ASSERT_TRUE(House().IsShowing());
    EXPECT_TRUE(Shop().WatchingAds());
    EXPECT_EQ(Plays(&AudioManager::errorSound, [&] { Click(Shop().m_WatchAdsButton); }), 1);
    ASSERT_TRUE(RunUntil([] { return !House().IsShowing(); }, 20));
    Frames(2);
    EXPECT_EQ(Profile().cash, 150);
    EXPECT_EQ(Views(), 1);
    EXPECT_FALSE(Shop().WatchingAds());
    EXPECT_EQ(Shop().m_CashText->text, "Cash: 150 CP");
    ASSERT_TRUE(Dialogs().AlertActive());
    EXPECT_EQ(Dialogs().alertText->text, "Thanks for watching! +50 CP");
    CloseAlert();
    Seconds(1);
    EXPECT_EQ(Profile().cash, 150) << "paid once";

    Restart();
    ASSERT_TRUE(RunUntil([&] { return MenuOpen(); }));
    EXPECT_EQ(Profile().cash, 150);
}

// A skipped advert pays nothing but counts as a view, and the button works again after it.
TEST_F(ShopViewTest, ASkippedAdvertPaysNothingButCounts)
{
    Profile().cash = 100;
    OpenFromMain();
    Click(Shop().m_WatchAdsButton);
    ASSERT_TRUE(House().IsShowing());
    Seconds(6);
    House().Skip();
    ASSERT_TRUE(RunUntil([] { return !House().IsShowing(); }, 2));
    Frames(2);
    EXPECT_EQ(Profile().cash, 100);
    EXPECT_EQ(Views(), 1);
    EXPECT_FALSE(Dialogs().AlertActive());
    EXPECT_FALSE(Shop().WatchingAds());

    // Nothing ready: no view counted, and nothing stuck either.
    House().SetReady(false);
    Click(Shop().m_WatchAdsButton);
    EXPECT_FALSE(House().IsShowing());
    EXPECT_FALSE(Shop().WatchingAds());
    EXPECT_EQ(Views(), 1);
    House().SetReady(true);
}

// At the limit the shop says how long until the next video, and asks for none.
TEST_F(ShopViewTest, AtTheLimitTheShopTellsWhenTheNextVideoComes)
{
    const std::time_t now = 1'800'000'000;
    AdsManager::SetClock([] { return now; });
    auto& store = engine::SettingsStore::Instance();
    store.SetInt(AdsManager::m_CashAdsKey, 20);
    store.SetString(AdsManager::m_CashAdsLastTimeKey, AdsManager::FormatTime(now - 20 * 60));
    Profile().cash = 100;
    View::ViewManager::SwitchView(Shop());
    Frames(2);
    EXPECT_EQ(Plays(&AudioManager::errorSound, [&] { Click(Shop().m_WatchAdsButton); }), 1);
    EXPECT_FALSE(House().IsShowing());
    ASSERT_TRUE(Dialogs().AlertActive());
    EXPECT_EQ(Dialogs().alertText->text, "No more videos for now. Next one in 0h 40m.");
    EXPECT_EQ(Views(), 20);
    EXPECT_EQ(Profile().cash, 100);
}

// The back button and the back key return to whichever screen opened the shop.
TEST_F(ShopViewTest, BackReturnsToTheScreenThatOpenedTheShop)
{
    auto& main = Find<View::MainView>();
    auto& skills = Find<View::SkillsView>();
    struct Case
    {
        const char* from;
        View::ViewBase* sender;
        bool key;
    };
    for (const Case& c : {Case{"main, button", &main, false}, Case{"main, key", &main, true},
                          Case{"skills, button", &skills, false}, Case{"skills, key", &skills, true}})
    {
        SCOPED_TRACE(c.from);
        if (c.sender == &main)
            OpenFromMain();
        else
        {
            Profile().level = 5;
            Profile().cash = 0;
            Open(skills);
            skills.SetSkillScout();
            skills.BuySkill();
            AnswerConfirm(true);
            Frames(2);
        }
        ASSERT_EQ(View::ViewManager::CurrentView(), &Shop());
        EXPECT_EQ(Plays(&AudioManager::confirmSound,
                        [&]
                        {
                            if (c.key)
                                View::ViewManager::HandleEscape();
                            else
                                Click(Shop().m_BackToArmoryButton);
                        }),
                  1);
        EXPECT_EQ(View::ViewManager::CurrentView(), c.sender);
        EXPECT_TRUE(c.sender->Shown());
        EXPECT_FALSE(Shop().Shown());
    }
}

namespace
{
/// An advert service that answers only when told to, as a network may after the screen has gone.
class LateAdverts final : public engine::online::AdvertServiceClient
{
public:
    std::function<void(engine::online::AdvertResult)> pending;
    void Initialize(const std::string&) override {}
    bool IsInitialized() const override { return true; }
    bool IsReady(const std::string&) const override { return !pending; }
    void Show(const std::string&, std::function<void(engine::online::AdvertResult)> done) override
    {
        pending = std::move(done);
    }
};
} // namespace

// An advert finished after the player left the menu still pays and is saved, and the missing
// screen and dialogs are left alone.
TEST_F(ShopViewTest, AnAdvertThatEndsAfterTheMenuHasGoneStillPays)
{
    auto client = std::make_unique<LateAdverts>();
    LateAdverts& late = *client;
    engine::online::AdvertService::Install(std::move(client));
    Profile().cash = 100;
    OpenFromMain();
    Click(Shop().m_WatchAdsButton);
    ASSERT_TRUE(late.pending);

    Eng().RegisterScene("Elsewhere", [](engine::Scene&) {});
    Eng().LoadScene("Elsewhere");
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Elsewhere"; }, 5));
    ASSERT_EQ(View::DialogsView::Instance(), nullptr);
    late.pending(engine::online::AdvertResult::Finished);
    EXPECT_EQ(Profile().cash, 150);
    EXPECT_EQ(Views(), 1);
    engine::online::AdvertService::Reset();

    Restart();
    ASSERT_TRUE(RunUntil([&] { return MenuOpen(); }));
    EXPECT_EQ(Profile().cash, 150);
}
