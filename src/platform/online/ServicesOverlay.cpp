/*
 * Builds the achievements screen, the leaderboards screen and the unlock notice as UI objects in
 * the active scene, all working on one shared state. SetCatalogue supplies the titles and texts
 * that the later calls read, so it has to run before them. Opening a screen closes the former one,
 * builds the frame, then adds either the signed-out message or one row per catalogue entry. Rows
 * are also recorded as strings, which can be read back while the screen exists. The notice is
 * independent of the screens: its own timer component fades it and destroys it.
 */
#include "platform/online/ServicesOverlay.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace engine::online
{

namespace
{
using namespace engine::ui;
using namespace engine::ui::style;

// Over every screen and the house advert, under the scene fade.
constexpr int kScreenOrder = 950;
// Higher than kScreenOrder, so an unlock that arrives while a screen is open still shows over it.
constexpr int kNoticeOrder = 960;
constexpr float kNoticeSeconds = 3.5f;
constexpr glm::vec2 kNoticeSize{640, 120};
constexpr float kNoticeTop = 340;
constexpr glm::vec2 kPanelSize{1300, 900};
constexpr float kRowHeight = 128;

// The scene's objects are watched through Refs: the code asks Get() each time and takes null as
// "not shown", because an object can go without this state being told.
struct State
{
    std::vector<ServicesOverlay::Entry> achievements, leaderboards;
    ServicesOverlay::Texts texts;
    Ref<GameObject> screen;
    Ref<GameObject> notice;
    std::string noticeId;
    std::vector<std::string> rows;
};

State& S()
{
    // Built on first use, so it does not depend on the order in which static objects of other
    // source files are initialised.
    static State state;
    return state;
}

/// Fades the notice in and out on real time (a paused match still shows it), then removes it.
class NoticeTimer : public Component
{
public:
    // Set by Notify just after the component is added. It sits on the same object as the timer, so
    // the two go together.
    CanvasGroup* group = nullptr;
    void OnFrame() override
    {
        m_Age += Time::UnscaledDeltaTime();
        // The smaller of the two ramps wins: at 0.1 s the alpha is 0.4 (fading in), at 3.3 s it is
        // 0.5 (fading out), and in between both are 1.
        const float in = std::min(1.0f, m_Age / 0.25f);
        const float out = std::clamp((kNoticeSeconds - m_Age) / 0.4f, 0.0f, 1.0f);
        if (group)
            group->alpha = std::min(in, out);
        if (m_Age >= kNoticeSeconds)
        {
            S().noticeId.clear();
            Engine::Current().Destroy(Owner());
        }
    }

private:
    float m_Age = 0;
};

Image& Plain(Transform& parent, const std::string& name, Color color)
{
    Image& image = parent.Owner().GetScene().CreateObject(name, &parent).AddComponent<Image>();
    image.color = color;
    // Decoration must not catch presses meant for what lies around it; the veil turns this back on
    // for itself.
    image.raycastTarget = false;
    return image;
}

Text& Label(Transform& parent, const std::string& name, const std::string& value, float size, Font& font,
            Color color)
{
    Text& text = CreateText(parent, value, size, &font, name);
    text.color = color;
    text.vertical = VerticalAlign::Middle;
    return text;
}

// Returns null for an unknown id. The pointer leads into the vector, so it holds only until the
// catalogue is replaced.
const ServicesOverlay::Entry* Find(const std::vector<ServicesOverlay::Entry>& list, const std::string& id)
{
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.id == id; });
    return it == list.end() ? nullptr : &*it;
}

/// The screen's frame: a veil that takes every pointer, the panel, its title, a summary line and
/// the close button. Returns the panel.
Transform& OpenFrame(const std::string& title, const std::string& summary)
{
    // Must come before the new canvas is stored: once S().screen is overwritten, nothing here
    // could find the old screen to destroy it.
    ServicesOverlay::Close();
    Scene& scene = Engine::Current().ActiveScene();
    Canvas& canvas = CreateCanvas(scene, "ServicesScreen");
    canvas.sortOrder = kScreenOrder;
    S().screen = &canvas.Owner();
    S().rows.clear();
    Image& veil = Plain(canvas.GetTransform(), "Veil", Color::Rgb(0x0B0E13, 0.78f));
    veil.Fill();
    veil.raycastTarget = true;
    Image& panel = CreatePanel(canvas.GetTransform(), "Panel");
    panel.Place({0.5f, 0.5f}, {0, 0}, kPanelSize);
    panel.color = kPanelRaised;
    Text& heading = Label(panel.GetTransform(), "Title", title, kHeadingSize, Fonts::Display(), kText);
    // The 300 taken off the width leaves room for the close button, which is 260 wide.
    heading.Place({0, 0}, {kSpace5, kSpace4}, {kPanelSize.x - 2 * kSpace5 - 300, 80});
    heading.wrap = false;
    heading.bestFit = true;
    Image& rule = Plain(heading.GetTransform(), "Rule", kAccent);
    rule.Place({0, 1}, {0, 0}, {120, 6});
    rule.cornerRadius = 3;
    Text& line = Label(panel.GetTransform(), "Summary", summary, kBodySize, Fonts::Body(), kTextDim);
    line.Place({0, 0}, {kSpace5, 120}, {kPanelSize.x - 2 * kSpace5, 48});
    Button& close = CreateButton(panel.GetTransform(), S().texts.close, false, "CloseButton");
    close.Place({1, 0}, {-kSpace5, kSpace4}, {260, kTouchTarget * 0.8f});
    close.onClick.AddListener(canvas, [] { ServicesOverlay::Close(); });
    return panel.GetTransform();
}

/// The scrolling list under the summary line.
Transform& List(Transform& panel)
{
    ScrollView& list = CreateScrollView(panel, "List");
    list.anchorMin = {0, 0};
    list.anchorMax = {1, 1};
    list.SetOffsets({kSpace5, 184}, {-kSpace5, -kSpace5});
    list.color = kPanel;
    return ScrollContent(list);
}

/// One row: a badge, the title and the text on the left, the state or score on the right.
void Row(Transform& list, const std::string& title, const std::string& text, const std::string& state,
         bool lit)
{
    Widget& row = CreateWidget(list, "Row");
    row.sizeDelta = {0, kRowHeight};
    Image& back = Plain(row.GetTransform(), "Back", lit ? kPanelRaised : kPanel);
    back.Fill();
    back.cornerRadius = kCornerRadius;
    Image& badge = Plain(row.GetTransform(), "Badge", lit ? kAccent : kOutline);
    badge.Place({0, 0.5f}, {kSpace4, 0}, {72, 72});
    // Half of the 72 side, which makes the square a circle.
    badge.cornerRadius = 36;
    Text& mark = Label(badge.GetTransform(), "Mark", lit ? "★" : "☆", kButtonSize, Fonts::Body(),
                       lit ? kTextOnAccent : kTextDim);
    mark.Fill();
    mark.horizontal = HorizontalAlign::Center;
    Text& name =
        Label(row.GetTransform(), "Name", title, kButtonSize - 6, Fonts::Display(), lit ? kText : kTextDim);
    name.Place({0, 0}, {kSpace4 + 72 + kSpace4, kSpace2}, {760, 60});
    name.wrap = false;
    name.bestFit = true;
    // Leaderboard rows come without text; their name is placed again, now centred on the row's
    // height instead of sitting in its upper part.
    if (text.empty())
        name.Place({0, 0.5f}, {kSpace4 + 72 + kSpace4, 0}, {760, 60});
    else
    {
        Text& body = Label(row.GetTransform(), "Text", text, kSmallSize, Fonts::Body(), kTextDim);
        body.Place({0, 0}, {kSpace4 + 72 + kSpace4, 66}, {760, 56});
        body.vertical = VerticalAlign::Top;
        body.bestFit = true;
    }
    Text& right =
        Label(row.GetTransform(), "State", state, kBodySize, Fonts::Display(), lit ? kAccent : kTextDim);
    right.Place({1, 0.5f}, {-kSpace4, 0}, {320, 60});
    right.horizontal = HorizontalAlign::Right;
    right.wrap = false;
    right.bestFit = true;
    // Recorded in the order of creation, for example "First win | Unlocked".
    S().rows.push_back(title + " | " + state);
}

// The message is recorded as the only row, without the " | " separator that list rows have.
void SignedOut(Transform& panel)
{
    Text& message = Label(panel, "SignedOut", S().texts.signedOut, kBodySize + 4, Fonts::Body(), kText);
    message.Place({0.5f, 0.5f}, {0, 40}, {kPanelSize.x - 4 * kSpace6, 300});
    message.horizontal = HorizontalAlign::Center;
    S().rows.push_back(S().texts.signedOut);
}
} // namespace

void ServicesOverlay::SetCatalogue(std::vector<Entry> achievements, std::vector<Entry> leaderboards,
                                   Texts texts)
{
    // Replaces the whole catalogue. A screen that is already open keeps the texts it was built
    // with until it is opened again.
    S().achievements = std::move(achievements);
    S().leaderboards = std::move(leaderboards);
    S().texts = std::move(texts);
}

void ServicesOverlay::OpenAchievements(const std::vector<AchievementState>& states, bool signedIn)
{
    const Texts& t = S().texts;
    std::map<std::string, bool> unlocked;
    for (const auto& s : states)
        unlocked[s.id] = s.unlocked;
    int count = 0;
    // Looking up an id that has no state inserts false, so such an entry counts as locked. States
    // outside the catalogue are not counted: with entries a, b, c and unlocked states for a and x,
    // the summary reads "1 / 3" in the default pattern.
    for (const Entry& e : S().achievements)
        count += unlocked[e.id] ? 1 : 0;
    const int total = static_cast<int>(S().achievements.size());
    // The pattern comes from the catalogue texts, so it is checked only at run time; a malformed
    // one makes fmt throw.
    Transform& panel = OpenFrame(
        t.achievements, signedIn ? fmt::format(fmt::runtime(t.progress), count, total) : std::string());
    if (!signedIn)
    {
        SignedOut(panel);
        return;
    }
    Transform& list = List(panel);
    // Unlocked first, each group in the catalogue's order.
    for (bool lit : {true, false})
        for (const Entry& e : S().achievements)
            if (unlocked[e.id] == lit)
                Row(list, e.title.empty() ? e.id : e.title, e.text, lit ? t.unlocked : t.locked, lit);
}

void ServicesOverlay::OpenLeaderboards(const std::vector<LeaderboardScore>& scores, bool signedIn)
{
    const Texts& t = S().texts;
    Transform& panel = OpenFrame(t.leaderboards, std::string());
    if (!signedIn)
    {
        SignedOut(panel);
        return;
    }
    Transform& list = List(panel);
    for (const Entry& e : S().leaderboards)
    {
        // A leaderboard that has no score record and one whose record says hasScore is false look
        // the same: dimmed, with the noScore text.
        auto it = std::find_if(scores.begin(), scores.end(), [&](const auto& s) { return s.id == e.id; });
        const bool has = it != scores.end() && it->hasScore;
        Row(list, e.title.empty() ? e.id : e.title, std::string(),
            has ? fmt::format(fmt::runtime(t.best), it->best) : t.noScore, has);
    }
}

void ServicesOverlay::Notify(const std::string& achievementId)
{
    // Only one notice exists at a time; a second unlock replaces the first and starts its own full
    // fade.
    if (GameObject* old = S().notice.Get())
        Engine::Current().Destroy(*old);
    const Entry* entry = Find(S().achievements, achievementId);
    const std::string title = entry && !entry->title.empty() ? entry->title : achievementId;
    Scene& scene = Engine::Current().ActiveScene();
    Canvas& canvas = CreateCanvas(scene, "ServicesNotice");
    canvas.sortOrder = kNoticeOrder;
    auto& group = canvas.Owner().AddComponent<CanvasGroup>();
    // The notice never takes presses, so play goes on beneath it.
    group.blocksRaycasts = false;
    // Starts invisible, since the timer sets the alpha only from its first frame on; otherwise the
    // notice could flash at full strength.
    group.alpha = 0;
    Image& pill = CreatePanel(canvas.GetTransform(), "Pill");
    // At the right, under the corner where screens keep their level, cash or points: the title
    // and the menus' first rows stay clear at 4:3 as at 21:9.
    pill.Place({1, 0}, {-kSpace6, kNoticeTop}, kNoticeSize);
    pill.color = kPanelRaised;
    pill.borderColor = kAccent;
    pill.raycastTarget = false;
    Image& badge = Plain(pill.GetTransform(), "Badge", kAccent);
    badge.Place({0, 0.5f}, {kSpace4, 0}, {76, 76});
    badge.cornerRadius = 38;
    Text& mark = Label(badge.GetTransform(), "Mark", "★", kButtonSize, Fonts::Body(), kTextOnAccent);
    mark.Fill();
    mark.horizontal = HorizontalAlign::Center;
    Text& kind =
        Label(pill.GetTransform(), "Kind", S().texts.unlockNotice, kSmallSize, Fonts::Display(), kAccent);
    // What the pill's width leaves after the 76 wide badge and three gaps: before the badge, after
    // it, and at the right edge.
    const float textWidth = kNoticeSize.x - (kSpace4 + 76 + kSpace4) - kSpace4;
    kind.Place({0, 0}, {kSpace4 + 76 + kSpace4, kSpace3}, {textWidth, 36});
    kind.wrap = false;
    Text& name = Label(pill.GetTransform(), "Title", title, kButtonSize, Fonts::Display(), kText);
    name.Place({0, 0}, {kSpace4 + 76 + kSpace4, 50}, {textWidth, 60});
    name.wrap = false;
    name.bestFit = true;
    canvas.Owner().AddComponent<NoticeTimer>().group = &group;
    S().notice = &canvas.Owner();
    S().noticeId = achievementId;
}

bool ServicesOverlay::IsOpen()
{
    return S().screen.Get() != nullptr;
}

bool ServicesOverlay::Close()
{
    GameObject* screen = S().screen.Get();
    // Cleared before the Destroy call, so IsOpen is false at once, whenever the object itself is
    // removed. The pointer was fetched above for that reason.
    S().screen = nullptr;
    S().rows.clear();
    if (!screen)
        return false;
    Engine::Current().Destroy(*screen);
    return true;
}

std::string ServicesOverlay::ShownNotice()
{
    // The id alone is not proof: it stays set if the notice object goes by another way than its
    // timer, so the object is asked first.
    return S().notice.Get() ? S().noticeId : std::string();
}

std::vector<std::string> ServicesOverlay::Rows()
{
    return IsOpen() ? S().rows : std::vector<std::string>{};
}

void ServicesOverlay::Reset()
{
    // Puts the default English texts back and drops the Refs; unlike Close, it makes no Destroy
    // call for a screen or notice still shown.
    S() = State{};
}

} // namespace engine::online
