#pragma once

#include "platform/core/Ref.h"
#include "platform/online/AdvertServiceClient.h"

#include <deque>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
}

namespace engine::online
{

/// One of the house's own adverts: a "coming soon" card.
struct HouseAdvertCard
{
    std::string kicker;
    std::string headline;
    std::string body;
    std::vector<std::string> tags;
};

/// The advert service of this build: it shows our own cards in a modal, full-screen panel over
/// the active scene, with a countdown and, after a few seconds, a skip button. Time counts in
/// real seconds, so the game's time scale neither hurries nor stops it. Results are answered
/// on the frame after the advert ends; a scene change under a showing advert fails it. It can
/// be made to fail or to have nothing ready, for tests.
class HouseAdverts final : public AdvertServiceClient
{
public:
    struct Options
    {
        /// The placements it serves.
        std::vector<std::string> placements{"rewardedVideo"};
        /// Length of an advert, and when the skip button appears, in real seconds.
        float seconds = 15;
        float skippableAfter = 5;
    };

    HouseAdverts();
    explicit HouseAdverts(Options options);
    ~HouseAdverts() override;

    /// A shown advert fails at once, without a panel.
    void SetFailing(bool failing) { m_Failing = failing; }
    /// No placement has an advert ready.
    void SetReady(bool ready) { m_Ready = ready; }
    const Options& GetOptions() const { return m_Options; }
    const std::string& GameId() const { return m_GameId; }

    bool IsShowing() const;
    /// The panel of the showing advert; null when none shows.
    GameObject* Panel() const;
    /// The card that the next advert shows; cards take turns.
    const HouseAdvertCard& NextCard() const;
    /// What the skip button does: ends the showing advert as skipped once it may be skipped.
    void Skip();

    static const std::vector<HouseAdvertCard>& Cards();

    void Initialize(const std::string& gameId) override;
    bool IsInitialized() const override { return m_Initialized; }
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId, std::function<void(AdvertResult)> done) override;

    /// Delivers the answers queued before this call. The engine calls it once per frame.
    void Pump();

private:
    friend class HouseAdvertPlayer;
    void Finish(AdvertResult result);
    void Answer(std::function<void()> answer);
    void EnsurePumped();

    Options m_Options;
    std::string m_GameId;
    bool m_Initialized = false;
    bool m_Failing = false;
    bool m_Ready = true;
    std::size_t m_Shown = 0;
    Ref<GameObject> m_Panel;
    std::function<void(AdvertResult)> m_Done;
    std::deque<std::function<void()>> m_Answers;
    const void* m_PumpEngine = nullptr;
    int m_PumpStep = 0;
};

} // namespace engine::online
