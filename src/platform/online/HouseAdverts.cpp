/*
 * Shows one full-screen advert at a time and answers each request later, through a queue. Show
 * builds a panel whose player component runs the clock; the end of the time, the skip button or
 * the loss of the panel leads to Finish, which takes the panel down and queues the result. The
 * stored callback doubles as the mark that an advert is showing. Pump, hooked into the engine's
 * input phase when the first answer is queued, runs the callbacks, so a caller is not answered
 * from inside Show. The process-wide holder of the client makes a house client on first use.
 */
#include "platform/online/HouseAdverts.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/online/HouseAdvertPlayer.h"
#include "platform/render/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace engine::online
{
using namespace engine::ui;
using namespace engine::ui::style;

namespace
{
Text& Line(Transform& parent, const std::string& text, float size, Font& font, Color color,
           const std::string& name)
{
    Text& t = CreateText(parent, text, size, &font, name);
    t.color = color;
    t.wrap = false;
    t.vertical = VerticalAlign::Middle;
    return t;
}

/// A rounded tag with a dim outline, as used on the card's feature row.
void Tag(Transform& parent, const std::string& text, float x)
{
    Image& tag = CreatePanel(parent, "Tag");
    tag.raycastTarget = false;
    tag.color = kPanelRaised;
    tag.anchorMin = tag.anchorMax = {0, 1};
    tag.pivot = {0, 1};
    tag.anchoredPosition = {x, -kSpace6};
    // The width is estimated from the text's length, 24 units a character plus padding: "FREE
    // UPDATE" has 11 characters and gets 264 plus twice kSpace4. BuildPanel repeats this formula
    // to place the next tag, so the two must change together.
    tag.sizeDelta = {std::max(180.0f, 24.0f * static_cast<float>(text.size()) + 2 * kSpace4), 64};
    Text& label = Line(tag.GetTransform(), text, kSmallSize, Fonts::Display(), kText, "Label");
    label.Fill();
    label.horizontal = HorizontalAlign::Center;
}

/// The panel of one advert, in the house style; the player component drives it.
GameObject& BuildPanel(Scene& scene, const HouseAdvertCard& card, HouseAdverts& service)
{
    Engine::Current().BeginBuild();
    Canvas& canvas = CreateCanvas(scene, "HouseAdvert");
    canvas.sortOrder = 900; // over every screen, under the fade overlay

    // Catches every pointer: nothing under the advert can be pressed while it shows.
    Image& back =
        canvas.Owner().GetScene().CreateObject("Backdrop", &canvas.GetTransform()).AddComponent<Image>();
    back.Fill();
    back.color = Color::Rgb(0x10151D);
    back.gradientBottom = kBackground;

    Image& badge = CreatePanel(canvas.GetTransform(), "Badge");
    badge.raycastTarget = false;
    badge.color = kAccent;
    badge.borderWidth = 0;
    badge.Place({0, 0}, {kSpace6, kSpace6}, {120, 56});
    Text& badgeText = Line(badge.GetTransform(), "AD", kSmallSize, Fonts::Display(), kTextOnAccent, "Label");
    badgeText.Fill();
    badgeText.horizontal = HorizontalAlign::Center;
    Text& sponsor = Line(canvas.GetTransform(), "A MESSAGE FROM THE STUDIO", kSmallSize, Fonts::Display(),
                         kTextDim, "Sponsor");
    // Starts one gap to the right of the badge, whose width is the 120.
    sponsor.Place({0, 0}, {kSpace6 + 120 + kSpace3, kSpace6}, {700, 56});

    Text& countdown = Line(canvas.GetTransform(), "", kBodySize, Fonts::Body(), kTextDim, "Countdown");
    countdown.horizontal = HorizontalAlign::Right;
    countdown.Place({1, 0}, {-kSpace6, kSpace6}, {600, 56});

    Button& skip = CreateButton(canvas.GetTransform(), "SKIP", false, "SkipButton");
    skip.Place({1, 1}, {-kSpace6, -kSpace6}, {300, kTouchTarget});
    // Starts hidden; the player's Refresh turns it on once the advert may be skipped.
    skip.Owner().SetActive(false);

    // The card.
    Image& cardPanel = CreatePanel(canvas.GetTransform(), "Card");
    cardPanel.raycastTarget = false;
    cardPanel.Place({0.5f, 0.5f}, {0, -kSpace4}, {1240, 620});
    Image& stripe =
        canvas.Owner().GetScene().CreateObject("Stripe", &cardPanel.GetTransform()).AddComponent<Image>();
    stripe.raycastTarget = false;
    stripe.color = kAccent;
    stripe.cornerRadius = 4;
    stripe.anchorMin = {0, 0};
    stripe.anchorMax = {0, 1};
    stripe.pivot = {0, 0.5f};
    stripe.anchoredPosition = {kSpace5, 0};
    stripe.sizeDelta = {10, -2 * kSpace6};

    // The text's left edge: the stripe's offset, its width of 10, then the same gap again.
    const float left = kSpace5 + 10 + kSpace5;
    Text& kicker =
        Line(cardPanel.GetTransform(), card.kicker, kHeadingSize * 0.6f, Fonts::Display(), kAccent, "Kicker");
    kicker.anchorMin = kicker.anchorMax = kicker.pivot = {0, 0};
    kicker.anchoredPosition = {left, kSpace6};
    kicker.sizeDelta = {1000, 48};
    Text& headline = Line(cardPanel.GetTransform(), card.headline, 150, Fonts::Display(), kText, "Headline");
    headline.anchorMin = headline.anchorMax = headline.pivot = {0, 0};
    headline.anchoredPosition = {left, kSpace6 + 48 + kSpace2};
    // The card's 1240 less the text's left edge, the 300 of the emblem and a margin on both sides
    // of the emblem. The body below uses the same width.
    headline.sizeDelta = {1240 - left - 300 - 2 * kSpace6, 170};
    headline.bestFit = true;
    headline.minFontSize = kHeadingSize;
    Text& body = CreateText(cardPanel.GetTransform(), card.body, kBodySize, &Fonts::Body(), "Body");
    body.color = kTextDim;
    body.anchorMin = body.anchorMax = body.pivot = {0, 0};
    // The column adds up from the top: margin, kicker of 48, gap, headline of 170, gap. A change
    // to either height above has to be carried into this sum.
    body.anchoredPosition = {left, kSpace6 + 48 + kSpace2 + 170 + kSpace4};
    body.sizeDelta = {1240 - left - 300 - 2 * kSpace6, 150};
    // The card's emblem: its headline's initial, large, in a raised tile.
    Image& tile = CreatePanel(cardPanel.GetTransform(), "Emblem");
    tile.raycastTarget = false;
    tile.color = kPanelRaised;
    tile.borderColor = kAccent;
    tile.Place({1, 0.5f}, {-kSpace6, 0}, {300, 300});
    // Takes the first byte of the headline, so a headline has to begin with a single-byte
    // character. An empty headline gives an empty tile.
    Text& initial =
        Line(tile.GetTransform(), card.headline.substr(0, 1), 260, Fonts::Display(), kAccent, "Initial");
    initial.Fill();
    initial.horizontal = HorizontalAlign::Center;
    float x = left;
    for (const auto& tag : card.tags)
    {
        Tag(cardPanel.GetTransform(), tag, x);
        // Advances by the width that Tag gave this tag, plus a gap.
        x += std::max(180.0f, 24.0f * static_cast<float>(tag.size()) + 2 * kSpace4) + kSpace3;
    }

    // How much of the advert has run.
    Image& track =
        canvas.Owner().GetScene().CreateObject("Track", &canvas.GetTransform()).AddComponent<Image>();
    track.raycastTarget = false;
    track.color = kPanelRaised;
    track.cornerRadius = 4;
    track.anchorMin = {0, 1};
    track.anchorMax = {1, 1};
    track.pivot = {0.5f, 1};
    track.pivot = {0.5f, 0.5f};
    // Beside the skip button, on its centre line.
    track.sizeDelta = {-2 * kSpace6 - 300 - kSpace5, 8};
    // The button's room is taken from the right side alone, so the centre moves left by half of
    // it. That keeps the track's left edge exactly one margin from the canvas.
    track.anchoredPosition = {-(300 + kSpace5) / 2, -kSpace6 - kTouchTarget / 2};
    Image& fill = canvas.Owner().GetScene().CreateObject("Fill", &track.GetTransform()).AddComponent<Image>();
    fill.raycastTarget = false;
    fill.color = kAccent;
    fill.cornerRadius = 4;
    fill.anchorMin = {0, 0};
    // Both anchors start at the left edge and sizeDelta adds nothing, so the bar is empty. The
    // player moves anchorMax.x from 0 to 1; at 7.5 of 15 seconds it is 0.5 and half the track is
    // filled.
    fill.anchorMax = {0, 1};
    fill.pivot = {0, 0.5f};
    fill.sizeDelta = {0, 0};

    auto& player = canvas.Owner().AddComponent<HouseAdvertPlayer>();
    // A plain pointer that does not keep the service alive: Finish and the service's destructor
    // clear it before they destroy the panel.
    player.service = &service;
    player.seconds = service.GetOptions().seconds;
    player.skippableAfter = service.GetOptions().skippableAfter;
    player.countdown = &countdown;
    player.skipButton = &skip;
    player.progress = &fill;
    skip.onClick.AddListener(player, [&service] { service.Skip(); });
    Engine::Current().EndBuild();
    return canvas.Owner();
}
} // namespace

const std::vector<HouseAdvertCard>& HouseAdverts::Cards()
{
    // The order here is the order of showing. The list is built once and never changes, so
    // references handed out by NextCard stay valid.
    static const std::vector<HouseAdvertCard> cards = {
        {"COMING SOON",
         "NIGHT HARBOUR",
         "A new survival map: fog, cranes and a ferry that never left. Hold the docks until dawn.",
         {"NEW MAP", "SURVIVAL", "FREE UPDATE"}},
        {"COMING SOON",
         "THE WARDEN",
         "A mutant that walks through gunfire behind a riot door. Flank it, or blow the door off.",
         {"NEW MUTANT", "ALL MODES"}},
        {"IN THE WORKS",
         "WEEKLY CHALLENGES",
         "Fresh goals every week with cash prizes for the steadiest shooters. Beat your best wave to climb.",
         {"EVENTS", "CASH PRIZES"}},
    };
    return cards;
}

HouseAdverts::HouseAdverts() : HouseAdverts(Options{}) {}

HouseAdverts::HouseAdverts(Options options) : m_Options(std::move(options)) {}

HouseAdverts::~HouseAdverts()
{
    if (auto* panel = m_Panel.Get())
    {
        // Detached first, so that the player's OnDestroy does not call Finish on a service that is
        // being destroyed.
        if (auto* player = panel->GetComponent<HouseAdvertPlayer>())
            player->service = nullptr;
        if (Engine::Exists())
            Engine::Current().Destroy(*panel);
    }
    // The step's callback holds `this`, so it must not outlive the service. The step number means
    // something only to the engine that issued it, hence the comparison before removal.
    if (m_PumpEngine && Engine::Exists() && &Engine::Current() == m_PumpEngine)
        Engine::Current().RemovePhaseStep(m_PumpStep);
}

void HouseAdverts::Initialize(const std::string& gameId)
{
    m_GameId = gameId;
    m_Initialized = !gameId.empty();
    if (!m_Initialized)
        Log::Warning("House adverts: no application id; no advert will be ready");
}

bool HouseAdverts::IsReady(const std::string& placementId) const
{
    // SetFailing is not consulted here: a failing service still reports an advert as ready, and
    // the failure comes from Show.
    return m_Initialized && m_Ready && !IsShowing() &&
           std::find(m_Options.placements.begin(), m_Options.placements.end(), placementId) !=
               m_Options.placements.end();
}

bool HouseAdverts::IsShowing() const
{
    // Show stores a callback for every advert it starts and Finish empties it, so no separate flag
    // is needed.
    return static_cast<bool>(m_Done);
}

GameObject* HouseAdverts::Panel() const
{
    return m_Panel.Get();
}

const HouseAdvertCard& HouseAdverts::NextCard() const
{
    // With three cards, a count of 4 gives index 1, the second card.
    return Cards()[m_Shown % Cards().size()];
}

void HouseAdverts::Show(const std::string& placementId, std::function<void(AdvertResult)> done)
{
    // An empty callback would make IsShowing false while the panel is up, so a do-nothing one
    // takes its place.
    if (!done)
        done = [](AdvertResult) {};
    // A request made while another advert shows also ends here: it is answered as failed and the
    // showing advert goes on untouched.
    if (!IsReady(placementId) || m_Failing || !Engine::Exists())
    {
        Answer([done = std::move(done)] { done(AdvertResult::Failed); });
        return;
    }
    m_Done = std::move(done);
    // Chosen before the count moves on, since NextCard depends on it.
    const HouseAdvertCard& card = NextCard();
    ++m_Shown;
    m_Panel = &BuildPanel(Engine::Current().ActiveScene(), card, *this);
}

void HouseAdverts::Skip()
{
    auto* panel = m_Panel.Get();
    auto* player = panel ? panel->GetComponent<HouseAdvertPlayer>() : nullptr;
    // Tested again here because Skip is public and can be called without the button; a call that
    // comes too early does nothing.
    if (player && player->Skippable())
        Finish(AdvertResult::Skipped);
}

void HouseAdverts::Finish(AdvertResult result)
{
    // The first outcome wins: once the callback has been taken, a later call finds none and
    // returns.
    if (!m_Done)
        return;
    auto done = std::move(m_Done);
    // A moved-from std::function may still hold something, so it is emptied explicitly; otherwise
    // IsShowing could stay true. This also lets a new advert be requested before the answer is
    // delivered.
    m_Done = nullptr;
    if (auto* panel = m_Panel.Get())
    {
        // The player loses its service before the panel is destroyed, so its OnDestroy has no one
        // to report a failure to. When OnDestroy itself is the caller, m_Panel is already null and
        // this block is skipped.
        if (auto* player = panel->GetComponent<HouseAdvertPlayer>())
            player->service = nullptr;
        Engine::Current().Destroy(*panel);
    }
    m_Panel = nullptr;
    Answer([done = std::move(done), result] { done(result); });
}

void HouseAdverts::EnsurePumped()
{
    // Called for every answer but adds one step per engine. Without an engine the answers stay
    // queued until a later call finds one or Pump is called directly.
    if (!Engine::Exists() || m_PumpEngine == &Engine::Current())
        return;
    m_PumpEngine = &Engine::Current();
    m_PumpStep = Engine::Current().AddPhaseStep(FramePhase::Input, [this] { Pump(); });
}

void HouseAdverts::Answer(std::function<void()> answer)
{
    EnsurePumped();
    m_Answers.push_back(std::move(answer));
}

void HouseAdverts::Pump()
{
    // Answers queued by these answers wait for the next frame.
    std::size_t count = m_Answers.size();
    // If two answers wait and the first queues a third, this call runs two. The empty test covers
    // an answer that calls Pump itself and drains the queue.
    for (std::size_t i = 0; i < count && !m_Answers.empty(); ++i)
    {
        // Taken off the queue before it runs, so a nested Pump cannot run it twice.
        auto answer = std::move(m_Answers.front());
        m_Answers.pop_front();
        Engine::Current().Dispatch(nullptr, "advert answer", answer);
    }
}

// ---------------------------------------------------------------------------------------------

namespace
{
std::unique_ptr<AdvertServiceClient>& Installed()
{
    // A static inside the function is constructed on first use, so the holder works even when
    // called during static initialisation elsewhere.
    static std::unique_ptr<AdvertServiceClient> client;
    return client;
}

// The client keeps its engine's frame step and its panel: it goes with the engine.
const bool g_ResetRegistered = StaticReset::Register([] { AdvertService::Reset(); });
} // namespace

AdvertServiceClient& AdvertService::Client()
{
    auto& client = Installed();
    // A client made here has had no Initialize call, so no placement is ready until the caller
    // makes one.
    if (!client)
        client = std::make_unique<HouseAdverts>();
    return *client;
}

void AdvertService::Install(std::unique_ptr<AdvertServiceClient> client)
{
    // Destroys the previous client, so references obtained from Client earlier must not be kept
    // across this call. After installing null, the next Client call makes a house client.
    Installed() = std::move(client);
}

void AdvertService::Reset()
{
    Installed().reset();
}

} // namespace engine::online
