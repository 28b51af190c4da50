#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace engine
{
class Animator;
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine
class MobileButton;

/// The script of the result scene: prints the last match's reward line by line, one click and
/// one second of game time a step (five times faster while the skip control is held), then
/// offers the way back to the menu and, once per visit, a rewarded advert that pays a share
/// of the match's cash on top. The reward itself was added and saved at game over.
class GameResult : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> m_ResultTitleText;
    engine::Ref<engine::ui::Text> m_RewardText;
    engine::Ref<engine::GameObject> m_ButtonContainer;
    engine::Ref<engine::ui::Button> m_WatchAdsButton;
    engine::Ref<engine::ui::Button> m_BackToMainSceneButton;
    engine::Ref<MobileButton> m_RewardSkipButton;
    /// On the advert reward panel's object; its state "Show" shows the panel.
    engine::Ref<engine::Animator> m_AdsRewardAnimator;
    engine::Ref<engine::ui::Text> m_AdsRewardText;
    engine::Ref<engine::ui::Button> m_AdsRewardCloseButton;

    void InitInteractions();
    void UpdateTexts();
    /// Shows `text` whole, clicks once and waits a second of game time.
    engine::Routine PrintRewardText(std::string text);
    engine::Routine CoDisplayRewardSurvival();
    engine::Routine CoDisplayRewardDefense();
    engine::Routine CoDisplayRewardOffense();
    engine::Routine CoDisplayRewardExp();
    void HandleBackButton();
    void HandleWatchAdsButton();
    void CloseAdsRewardPanel();
    void HandlePressSkipReward();
    void HandleReleaseSkipReward();
    void ResetTimeScale();
    void SetTimeScale(float scale);

    /// True once the buttons are shown.
    bool Finished() const { return m_Finished; }

    void OnStart() override;

private:
    engine::Routine CoStart();
    engine::Routine Append(std::string lines);

    std::string m_Printed;
    bool m_Finished = false;
};
