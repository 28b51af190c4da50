#pragma once

#include "platform/core/Component.h"

#include <memory>

namespace engine
{
class Animator;
namespace ui
{
class Text;
}
} // namespace engine
class PlayerData;
namespace View
{
class ViewBase;
}

/// The script of the menu scene: waits for the services, reloads the control settings, starts
/// the menu music and, on the first visit of a run, signs in and reconciles the local profile
/// with the cloud copy (the one with the larger total play time wins) before the menus open.
class MainScene : public engine::Component
{
public:
    engine::Animator* startupAnimator = nullptr;
    engine::ui::Text* infoText = nullptr;
    View::ViewBase* languageSelectView = nullptr;
    View::ViewBase* fireModeSelectView = nullptr;
    View::ViewBase* mainView = nullptr;

    void StartGame();
    void ResolveConflicts();
    void MigrateNewDataAndStartGame();

    void OnCreate() override;
    void OnStart() override;

    /// True once StartGame has run in this visit.
    bool Started() const { return m_Started; }

private:
    engine::Routine CoStart();
    void ShowInfo(const char* text);
    void UseCloudCopy(const std::shared_ptr<PlayerData>& cloud);

    bool m_Started = false;
};
