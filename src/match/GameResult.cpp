/*
 * Plays the reward screen after a match: it reveals the result line by line, then offers the way
 * back to the main scene and an advertisement for extra cash. The finished match arrives through
 * GlobalData, and without it, or after a Sandbox match, the screen goes straight back to "Main".
 * One start routine drives the sequence: a mode-specific part prints the cash, a shared part adds
 * the experience, and both build up the same text. Cash and experience are not worked out here but
 * read as already settled; only the advertisement's bonus is computed and paid on this screen.
 */
#include "match/GameResult.h"

#include "foundation/AsyncSceneLoader.h"
#include "foundation/AudioManager.h"
#include "foundation/DependencyController.h"
#include "foundation/GameSettings.h"
#include "foundation/GlobalData.h"
#include "foundation/LanguageManager.h"
#include "match/MobileButton.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/GameResultData.h"
#include "profile/PlayerDataManager.h"
#include "services/AdsManager.h"
#include "services/PlayGamesManager.h"

#include <fmt/format.h>

#include <cmath>

using TessarokGame::Mode;

namespace
{
/// The factors of the match controller's cash reward, shown in the formula line.
constexpr int kCashPerWave = 15;
// Used for Defense and Offense alike. The factors here only feed the printed formula, so they have
// to match the ones the reward is really computed with, or the line will not add up.
constexpr int kCashPerArea = 25;
constexpr int kKillsPerCash = 2;
// In force while the skip button is held; releasing it, or reaching the end of the reveal,
// restores 1.
constexpr float kSkipTimeScale = 5;

// Needs a loaded language manager, so it may be used only after the wait in CoStart.
const LanguageSchemeInGame& Texts()
{
    return LanguageManager::Data().InGame;
}

// The patterns come from the language data at run time, so fmt cannot check them while compiling.
// A pattern that asks for more arguments than it is given throws fmt::format_error.
template <typename... Args>
std::string Format(const std::string& format, Args&&... args)
{
    return fmt::format(fmt::runtime(format), std::forward<Args>(args)...);
}

// Only prints: the cash is passed in, not calculated. Five waves and 40 kills with 95 cash read
// "(5x15) + (40/2) = 95".
std::string Formula(int count, int factor, int kills, int cash)
{
    return Format("\n({0}x{1}) + ({2}/{3}) = {4}", count, factor, kills, kKillsPerCash, cash);
}

void SetLabel(engine::ui::Button* button, const std::string& text)
{
    if (!button)
        return;
    if (auto* label = button->Owner().GetComponentInChildren<engine::ui::Text>(true))
        label->text = text;
}

std::string ModeName(Mode mode)
{
    switch (mode)
    {
    case Mode::Survival:
        return "Survival";
    case Mode::Defense:
        return "Defense";
    case Mode::Offense:
        return "Offense";
    case Mode::Sandbox:
        return "Sandbox";
    }
    // A value outside the enumeration still gives a readable error message, as its number.
    return std::to_string(static_cast<int>(mode));
}

void Click()
{
    AudioManager::PlaySoundOneShot(AudioManager::Instance()->clickSound);
}

bool CanWatchDoubleReward()
{
    return AdsManager::CanWatchAds(AdsType::DoubleReward);
}
} // namespace

void GameResult::OnStart()
{
    StartRoutine(CoStart());
}

engine::Routine GameResult::CoStart()
{
    // The unfinished parts are hidden before the first wait, so the scene's placeholder texts and
    // buttons are not seen while the managers load.
    if (m_ResultTitleText)
        m_ResultTitleText->Owner().SetActive(false);
    if (m_RewardText)
        m_RewardText->text.clear();
    if (m_ButtonContainer)
        m_ButtonContainer->SetActive(false);
    if (m_AdsRewardAnimator)
        m_AdsRewardAnimator->Owner().SetActive(false);

    if (!GlobalData::GameResultData)
    {
        engine::Log::Warning("Game Result Data is missing.");
        AsyncSceneLoader::LoadScene("Main");
        co_return;
    }
    // Has to precede the switch further down, whose default branch would raise an error for
    // Sandbox.
    if (GlobalData::Mode == Mode::Sandbox)
    {
        engine::Log::Warning("Sandbox Mode has no reward.");
        AsyncSceneLoader::LoadScene("Main");
        co_return;
    }

    // The music, the click sound and the texts below dereference these managers without a check.
    co_await DependencyController::WaitUntilDependenciesLoadedOf<AudioManager, LanguageManager>();
    auto* music = AudioManager::MusicChannel();
    const auto& resultMusic = AudioManager::Instance()->resultMusic;
    // The track is started only if it is not already playing, so music carried over into this
    // scene does not jump back to its beginning.
    if (!music || music->clip != resultMusic || !music->IsPlaying())
        AudioManager::PlayMusic(resultMusic);
    InitInteractions();
    UpdateTexts();
    if (m_ResultTitleText)
        m_ResultTitleText->Owner().SetActive(true);
    Click();
    co_await engine::Seconds(1);

    switch (GlobalData::Mode)
    {
    case Mode::Survival:
        co_await CoDisplayRewardSurvival();
        break;
    case Mode::Defense:
        co_await CoDisplayRewardDefense();
        break;
    case Mode::Offense:
        co_await CoDisplayRewardOffense();
        break;
    default:
        throw engine::Exception("Invalid Game Mode: " + ModeName(GlobalData::Mode));
    }
    // Relies on the text left by the mode's routine and appends to it, so it cannot run first or
    // alone.
    co_await CoDisplayRewardExp();

    // The skip button goes before the time scale is set to 1 below. If the player is still holding
    // it at this point, the scale is restored without waiting for a release.
    if (m_RewardSkipButton)
        m_RewardSkipButton->Owner().SetActive(false);
    if (m_ButtonContainer)
        m_ButtonContainer->SetActive(true);
    // No cash means nothing to multiply, so the offer is withdrawn then, as well as when no
    // rewarded advertisement can be watched.
    if (m_WatchAdsButton && (GlobalData::GameResultData->TotalCash <= 0 || !CanWatchDoubleReward()))
        m_WatchAdsButton->Owner().SetActive(false);
    Click();
    SetTimeScale(1);
    m_Finished = true;
}

// Called once, after the managers are ready; a second call would register the handlers again and
// run each action twice.
void GameResult::InitInteractions()
{
    if (m_WatchAdsButton)
        m_WatchAdsButton->onClick.AddListener(*this, [this] { HandleWatchAdsButton(); });
    if (m_BackToMainSceneButton)
        m_BackToMainSceneButton->onClick.AddListener(*this, [this] { HandleBackButton(); });
    if (m_RewardSkipButton)
    {
        m_RewardSkipButton->OnPressed().AddListener(*this, [this] { HandlePressSkipReward(); });
        m_RewardSkipButton->OnReleased().AddListener(*this, [this] { HandleReleaseSkipReward(); });
    }
    if (m_AdsRewardCloseButton)
        m_AdsRewardCloseButton->onClick.AddListener(*this, [this] { CloseAdsRewardPanel(); });
}

void GameResult::UpdateTexts()
{
    const auto& texts = Texts();
    if (m_ResultTitleText)
        m_ResultTitleText->text = texts.GameResults;
    SetLabel(m_BackToMainSceneButton.Get(), texts.BackToMain);
    // Rounded rather than cut, because a float product can land just below the whole number. A
    // rate of 0.5 shows as 50.
    const int percent = static_cast<int>(std::lround(GameSettings::AdsRewardRate * 100));
    SetLabel(m_WatchAdsButton.Get(), Format(texts.WatchAds, percent));
    SetLabel(m_AdsRewardCloseButton.Get(), texts.Close);
}

// Replaces the whole text, clicks and holds for a second, which gives the reveal its rhythm. The
// string is taken by value because the routine may outlive the caller's temporary.
engine::Routine GameResult::PrintRewardText(std::string text)
{
    if (m_RewardText)
        m_RewardText->text = text;
    Click();
    co_await engine::Seconds(1);
}

// m_Printed keeps everything shown so far, and each step prints it again with the new lines at the
// end. The mode routines clear it before their first line.
engine::Routine GameResult::Append(std::string lines)
{
    m_Printed += lines;
    co_await PrintRewardText(m_Printed);
}

engine::Routine GameResult::CoDisplayRewardSurvival()
{
    // This reference is held across the waits, so the result data must not be replaced or reset
    // until the routine ends.
    const auto& r = *GlobalData::GameResultData;
    const auto& t = Texts();
    // One less than the stored number: a ClearWaves of 6 is shown as 5 completed waves, and the
    // formula line starts with (5x15).
    const int waves = r.ClearWaves - 1;
    m_Printed.clear();
    co_await Append(t.RewardGameModeSurvival);
    co_await Append("\n" + Format(t.RewardWaveCompleted, waves));
    co_await Append("\n" + Format(t.RewardZombieKilled, r.Killed));
    co_await Append("\n\n" + Format(t.RewardTotalCash));
    co_await Append(Formula(waves, kCashPerWave, r.Killed, r.TotalCash));
    if (r.ExtraCash > 0)
        co_await Append("\n" + Format(t.ExtraBonus, r.ExtraCash));
}

engine::Routine GameResult::CoDisplayRewardDefense()
{
    const auto& r = *GlobalData::GameResultData;
    const auto& t = Texts();
    m_Printed.clear();
    co_await Append(t.RewardGameModeDefense);
    // A lost defence earns nothing for its areas: the line is left out and the formula below uses
    // 0. With 3 areas defended it reads (3x25) after a win and (0x25) after a loss.
    if (r.Cleared)
        co_await Append("\n" + Format(t.RewardDefendedAreas, r.Defended));
    co_await Append("\n" + Format(t.RewardZombieKilled, r.Killed));
    co_await Append("\n\n" + Format(t.RewardTotalCash));
    co_await Append(Formula(r.Cleared ? r.Defended : 0, kCashPerArea, r.Killed, r.TotalCash));
    if (r.ExtraCash > 0)
        co_await Append("\n" + Format(t.ExtraBonus, r.ExtraCash));
}

engine::Routine GameResult::CoDisplayRewardOffense()
{
    const auto& r = *GlobalData::GameResultData;
    const auto& t = Texts();
    m_Printed.clear();
    co_await Append(t.RewardGameModeOffense);
    // Unlike in Defense, secured areas are shown and counted whether or not the match was cleared.
    co_await Append("\n" + Format(t.RewardSecuredAreas, r.Secured));
    co_await Append("\n" + Format(t.RewardZombieKilled, r.Killed));
    co_await Append("\n\n" + Format(t.RewardTotalCash));
    co_await Append(Formula(r.Secured, kCashPerArea, r.Killed, r.TotalCash));
    if (r.ExtraCash > 0)
        co_await Append("\n" + Format(t.ExtraBonus, r.ExtraCash));
}

engine::Routine GameResult::CoDisplayRewardExp()
{
    const auto& r = *GlobalData::GameResultData;
    const auto& t = Texts();
    // The profile already includes this match's experience, so its level is the one reached after
    // any level-up.
    const PlayerData& profile = PlayerDataManager::SavedData();
    co_await Append("\n\n" + Format(t.RewardExp, r.TotalEXP));
    if (r.ExtraEXP > 0)
        co_await Append("\n" + Format(t.ExtraBonus, r.ExtraEXP));
    if (r.GainedLevel > 0)
    {
        co_await Append("\n\n" + Format(t.Levelup, profile.level));
        // The number of levels gained is printed as the number of skill points too, one for one.
        co_await Append("\n" + Format(t.GainedSkillpoints, r.GainedLevel));
    }
    // At the highest level there is no next one, so the line is dropped. If level 4 requires 500
    // and the profile holds 180, it names level 5 and 320 remaining.
    if (profile.level < GameSettings::MaxLevel)
        co_await Append("\n" + Format(t.ToNextLevel, profile.level + 1,
                                      GameSettings::GetREXP(profile.level) - profile.exp));
}

void GameResult::HandleBackButton()
{
    AsyncSceneLoader::LoadScene("Main");
}

void GameResult::HandleWatchAdsButton()
{
    // Asked again at the click, since the answer may have changed after the button was shown.
    if (!CanWatchDoubleReward())
    {
        engine::Log::Info("Daily Double Reward Ads Limit Reached.");
        return;
    }
    // The advertisement can end after this scene is unloaded. The reference then turns empty,
    // where a plain captured pointer would dangle.
    engine::Ref<GameResult> self(this);
    AdsManager::ShowAds(
        AdsType::DoubleReward,
        [self]
        {
            engine::Log::Info("Ads Success");
            // The fraction is dropped: at a rate of 0.5, 95 cash gives 47. Only TotalCash counts,
            // not the extra bonus line.
            const int bonus = static_cast<int>(GameSettings::AdsRewardRate *
                                               static_cast<float>(GlobalData::GameResultData->TotalCash));
            PlayerData& profile = PlayerDataManager::SavedData();
            profile.cash += bonus;
            // The payment is saved before the check on the scene below, so leaving early does not
            // cost the player the bonus.
            if (auto* store = PlayerDataManager::Instance())
                store->Save();
            if (auto* services = PlayGamesManager::Instance())
                services->Save(profile, {}, {});
            if (!self)
                return; // the scene is gone; the cash is paid all the same
            AudioManager::PlaySoundOneShot(AudioManager::Instance()->purchasedSound);
            // Taken away once paid, so the offer is no longer on screen when the panel closes.
            if (self->m_WatchAdsButton)
                self->m_WatchAdsButton->Owner().SetActive(false);
            if (auto* panel = self->m_AdsRewardAnimator.Get())
            {
                panel->Owner().SetActive(true);
                panel->CrossFade("Show", 0.01f);
            }
            if (self->m_AdsRewardText)
                self->m_AdsRewardText->text = Format(Texts().AdsReward, bonus);
        },
        [] { engine::Log::Info("Ads Failed"); });
}

void GameResult::CloseAdsRewardPanel()
{
    if (m_AdsRewardAnimator)
        m_AdsRewardAnimator->Owner().SetActive(false);
    AudioManager::PlaySound(AudioManager::Instance()->clickSound);
}

void GameResult::HandlePressSkipReward()
{
    SetTimeScale(kSkipTimeScale);
}

void GameResult::HandleReleaseSkipReward()
{
    ResetTimeScale();
}

void GameResult::ResetTimeScale()
{
    SetTimeScale(1);
}

// The scale belongs to the whole engine, not to this screen, so any change made here has to be set
// back to 1 before another scene depends on it.
void GameResult::SetTimeScale(float scale)
{
    engine::Time::SetTimeScale(scale);
}
