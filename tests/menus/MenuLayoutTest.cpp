/*
 * Takes the booted menu through three window sizes and checks the screen rectangles of what is
 * visible. Faults gathers every problem under one root object as text, and the first test runs it
 * on each view that has a root and on a confirm dialog, in both languages, reporting all findings
 * at the end. The second test compares the service notice with the main screen, then the ability
 * items with their viewport. Sizes are changed by pushing a resize event, and frames must pass
 * before rectangles are read, or they would still belong to the earlier layout.
 */
#include "support/GameFixture.h"

#include "foundation/LanguageManager.h"
#include "menus/AbilityView.h"
#include "menus/DialogsView.h"
#include "menus/MainView.h"
#include "menus/ViewBase.h"
#include "menus/ViewManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/online/ServicesOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

#include <fmt/format.h>

using engine::ui::Button;
using engine::ui::Text;
using engine::ui::Widget;

namespace
{
// The search starts at the parent, so a widget that clips its children is not itself exempt.
// Content below such a widget may reach past the screen, as the part outside is cut off.
bool UnderClipping(const Widget& widget)
{
    for (const Widget* w = widget.ParentWidget(); w; w = w->ParentWidget())
        if (w->clipChildren)
            return true;
    return false;
}

// Both parts are needed: a component can be enabled while an object above it is switched off.
bool Visible(const engine::Component& c)
{
    return c.Enabled() && c.Owner().ActiveInHierarchy();
}

// Names are put in front on the way up, so a Close button in an Alert panel ends in "Alert/Close".
// That tells it from other buttons with the same name.
std::string PathOf(const engine::GameObject& object)
{
    std::string path = object.Name();
    for (const engine::Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
        path = t->Owner().Name() + "/" + path;
    return path;
}
} // namespace

/// Every menu screen in both languages at a 4:3, a 16:9 and a 21:9 window: nothing leaves the
/// screen, every text fits its box, and no two buttons of a screen lie on each other.
class MenuLayoutTest : public GameTest
{
protected:
    /// The faults of what is on screen now, one line each.
    std::vector<std::string> Faults(const std::string& where, engine::GameObject& root)
    {
        std::vector<std::string> faults;
        const glm::vec2 screen = engine::Input::ScreenSize();
        // Two pixels of tolerance for rounding: on a 1024 wide screen a right edge at 1026 passes
        // and one at 1027 is a fault.
        constexpr float kSlack = 2;
        for (Widget* w : Eng().FindObjectsOfType<Widget>())
        {
            if (!Visible(*w) || !IsUnder(w->Owner(), root))
                continue;
            const engine::Rect r = w->ScreenRect();
            // Clipping excuses a widget only from this check; a text inside a scrolled list must
            // still fit its own box.
            if (!UnderClipping(*w) && (r.min.x < -kSlack || r.min.y < -kSlack ||
                                       r.max.x > screen.x + kSlack || r.max.y > screen.y + kSlack))
                faults.push_back(fmt::format("{}: {} leaves the screen ({:.0f},{:.0f})-({:.0f},{:.0f})",
                                             where, PathOf(w->Owner()), r.min.x, r.min.y, r.max.x, r.max.y));
            if (auto* text = dynamic_cast<Text*>(w); text && !text->text.empty())
            {
                const glm::vec2 size = text->Layout().size;
                // Counts only texts with a measured width. The test later asks for more than 100
                // of them, so a font that measures nothing cannot let the overflow check pass
                // unnoticed.
                if (size.x > 0)
                    ++m_Measured;
                if (size.x > r.Width() + kSlack || size.y > r.Height() + kSlack)
                    faults.push_back(fmt::format(
                        "{}: \"{}\" ({}) overflows its box: {:.0f}x{:.0f} in {:.0f}x{:.0f}", where,
                        text->text.substr(0, 40), PathOf(w->Owner()), size.x, size.y, r.Width(), r.Height()));
            }
        }
        std::vector<Button*> buttons;
        for (Button* b : Eng().FindObjectsOfType<Button>())
            if (Visible(*b) && IsUnder(b->Owner(), root) && !UnderClipping(*b))
                buttons.push_back(b);
        // Starting at i + 1 compares each pair once and never a button with itself.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
            {
                const engine::Rect overlap = buttons[i]->ScreenRect().Intersect(buttons[j]->ScreenRect());
                // The overlap must exceed the slack in both directions. Two 200 pixel wide buttons
                // that share a 1 pixel strip overlap by 200x1 and are accepted.
                if (overlap.Width() > kSlack && overlap.Height() > kSlack)
                    faults.push_back(fmt::format("{}: {} lies on {}", where, PathOf(buttons[i]->Owner()),
                                                 PathOf(buttons[j]->Owner())));
            }
        return faults;
    }
    /// Texts laid out with a real size: the check above reads real glyph metrics.
    int m_Measured = 0;

    // Starts at the object itself, so the root counts as being under itself. Objects are compared
    // by address, as names may repeat.
    static bool IsUnder(const engine::GameObject& object, const engine::GameObject& root)
    {
        for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
            if (&t->Owner() == &root)
                return true;
        return false;
    }
};

TEST_F(MenuLayoutTest, EveryScreenFitsEveryWindowInBothLanguages)
{
    ASSERT_TRUE(BootToMenu());
    std::vector<std::string> faults;
    int screens = 0;
    for (Language language : {Language::English, Language::Korean})
    {
        LanguageManager::SetLanguage(language);
        for (glm::vec2 size : {glm::vec2(1024, 768), glm::vec2(1280, 720), glm::vec2(2560, 1080)})
        {
            engine::Input::Push(engine::InputEvent::Resize(size));
            Frames(1);
            for (View::ViewBase* view : View::ViewManager::Instance()->Views())
            {
                // A view without a root object has nothing to measure, and it is not counted in
                // screens either.
                if (!view->viewObject)
                    continue;
                View::ViewManager::SwitchView(*view);
                view->Show(); // the pop-ups and first-run screens are shown, not switched to
                Frames(3);
                const std::string where =
                    fmt::format("{} {}x{} {}", language == Language::Korean ? "ko" : "en", size.x, size.y,
                                view->Owner().Name());
                for (auto& fault : Faults(where, *view->viewObject))
                    faults.push_back(fault);
                // Undoes the explicit Show(), so that a pop-up does not stay open while the next
                // screens are measured.
                view->Hide();
                ++screens;
            }
            // The two dialogs, with the longest texts the menus ask them.
            const auto& menu = LanguageManager::Data().Menu;
            View::DialogsView::Confirm({.message = menu.NotEnoughCashShopRedirectAsk,
                                        .okText = menu.MoveToShop,
                                        .closeText = menu.NextTime});
            Seconds(0.2);
            auto* dialogs = Eng().FindObjectOfType<View::DialogsView>();
            ASSERT_NE(dialogs, nullptr);
            for (auto& fault : Faults("confirm", *dialogs->viewObject))
                faults.push_back(fault);
            View::DialogsView::CloseAll();
            Frames(1);
        }
    }
    // Two languages times three sizes times at least five views makes 30. Without this floor an
    // empty list of views would pass with no faults.
    EXPECT_GE(screens, 2 * 3 * 5);
    EXPECT_GT(m_Measured, 100);
    // Faults are reported only now, so one run lists them for every language and size.
    for (const auto& fault : faults)
        ADD_FAILURE() << fault;
}

// At 4:3, 16:9 and 21:9 the unlock notice lies clear of the main screen's title and of every
// button there; the abilities list shows whole items only, the rest scrolled to.
TEST_F(MenuLayoutTest, TheUnlockNoticeAndTheAbilitiesListKeepClearOfWhatTheyCover)
{
    ASSERT_TRUE(BootToMenu());
    auto* main = Eng().FindObjectOfType<View::MainView>();
    auto* abilities = Eng().FindObjectOfType<View::AbilityView>();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(abilities, nullptr);
    // Returns the first visible match, or null if there is none, which is why callers assert on
    // the result. A null `under` searches the whole scene.
    auto named = [&](const std::string& name, const engine::GameObject* under) -> Widget*
    {
        for (Widget* w : Eng().FindObjectsOfType<Widget>())
            if (w->Owner().Name() == name && Visible(*w) && (!under || IsUnder(w->Owner(), *under)))
                return w;
        return nullptr;
    };
    for (glm::vec2 size : {glm::vec2(1024, 768), glm::vec2(1280, 720), glm::vec2(2560, 1080)})
    {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        engine::Input::Push(engine::InputEvent::Resize(size));
        View::ViewManager::SwitchView(*main);
        Frames(2);
        engine::online::ServicesOverlay::Notify("ach_first_weapon");
        Seconds(0.5);
        Widget* pill = nullptr;
        // The notice is not part of the main view's subtree, so it is searched for in the whole
        // scene and recognised by its own name together with its parent's.
        for (Widget* w : Eng().FindObjectsOfType<Widget>())
            if (w->Owner().Name() == "Pill" && w->ParentWidget() &&
                w->ParentWidget()->Owner().Name() == "ServicesNotice")
                pill = w;
        Widget* title = named("GameTitle", main->viewObject);
        ASSERT_NE(pill, nullptr);
        ASSERT_NE(title, nullptr);
        const engine::Rect notice = pill->ScreenRect();
        EXPECT_LE(notice.max.x, size.x);
        EXPECT_TRUE(notice.Intersect(title->ScreenRect()).Empty()) << "the notice lies on the title";
        for (Button* b : Eng().FindObjectsOfType<Button>())
            if (Visible(*b) && IsUnder(b->Owner(), *main->viewObject))
            {
                const engine::Rect overlap = notice.Intersect(b->ScreenRect());
                EXPECT_FALSE(overlap.Width() > 0 && overlap.Height() > 0)
                    << "the notice lies on " << PathOf(b->Owner());
            }
        // Gives the notice time to go before the next window size raises the same one again.
        Seconds(4);

        View::ViewManager::SwitchView(*abilities);
        abilities->Show();
        Frames(3);
        Widget* viewport = named("Viewport", abilities->viewObject);
        ASSERT_NE(viewport, nullptr);
        const engine::Rect port = viewport->ScreenRect();
        int whole = 0;
        for (Widget* w : Eng().FindObjectsOfType<Widget>())
        {
            // The items stand in the rows, named after their abilities.
            const Widget* row = w->ParentWidget();
            // rfind with position 0 tests for a prefix, so rows with any ending match. Only direct
            // children of a row count as items, not the widgets inside them.
            if (!row || row->Owner().Name().rfind("AbilityRow", 0) != 0 || !Visible(*w))
                continue;
            const engine::Rect r = w->ScreenRect();
            // Only the vertical extent matters, with 1 pixel of tolerance. In a viewport from 100
            // to 500, an item at 300..500 is inside and one at 500..700 outside, while one at
            // 400..600 is neither and counts as cut.
            const bool inside = r.min.y >= port.min.y - 1 && r.max.y <= port.max.y + 1;
            const bool outside = r.min.y >= port.max.y - 1 || r.max.y <= port.min.y + 1;
            EXPECT_TRUE(inside || outside) << "an ability cut at " << r.min.y << ".." << r.max.y;
            whole += inside ? 1 : 0;
        }
        // Items scrolled out of the viewport still pass Visible(), so only those counted as inside
        // are compared with the expected four, afresh for each window size.
        EXPECT_EQ(whole, 4) << "two rows of two";
    }
}
