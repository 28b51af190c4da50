#include "support/GameFixture.h"

#include "foundation/LanguageManager.h"
#include "menus/DialogsView.h"
#include "menus/ViewBase.h"
#include "menus/ViewManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

#include <fmt/format.h>

using engine::ui::Button;
using engine::ui::Text;
using engine::ui::Widget;

namespace
{
bool UnderClipping(const Widget& widget)
{
    for (const Widget* w = widget.ParentWidget(); w; w = w->ParentWidget())
        if (w->clipChildren)
            return true;
    return false;
}

bool Visible(const engine::Component& c)
{
    return c.Enabled() && c.Owner().ActiveInHierarchy();
}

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
        constexpr float kSlack = 2;
        for (Widget* w : Eng().FindObjectsOfType<Widget>())
        {
            if (!Visible(*w) || !IsUnder(w->Owner(), root))
                continue;
            const engine::Rect r = w->ScreenRect();
            if (!UnderClipping(*w) && (r.min.x < -kSlack || r.min.y < -kSlack ||
                                       r.max.x > screen.x + kSlack || r.max.y > screen.y + kSlack))
                faults.push_back(fmt::format("{}: {} leaves the screen ({:.0f},{:.0f})-({:.0f},{:.0f})",
                                             where, PathOf(w->Owner()), r.min.x, r.min.y, r.max.x, r.max.y));
            if (auto* text = dynamic_cast<Text*>(w); text && !text->text.empty())
            {
                const glm::vec2 size = text->Layout().size;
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
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
            {
                const engine::Rect overlap = buttons[i]->ScreenRect().Intersect(buttons[j]->ScreenRect());
                if (overlap.Width() > kSlack && overlap.Height() > kSlack)
                    faults.push_back(fmt::format("{}: {} lies on {}", where, PathOf(buttons[i]->Owner()),
                                                 PathOf(buttons[j]->Owner())));
            }
        return faults;
    }
    /// Texts laid out with a real size: the check above reads real glyph metrics.
    int m_Measured = 0;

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
    EXPECT_GE(screens, 2 * 3 * 5);
    EXPECT_GT(m_Measured, 100);
    for (const auto& fault : faults)
        ADD_FAILURE() << fault;
}
