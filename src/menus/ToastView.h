#pragma once

#include "menus/ViewBase.h"

#include <string>

namespace engine
{
class Animator;
namespace ui
{
class Text;
}
} // namespace engine

namespace View
{

/// A short message over the menu. Its root object stays on (the scene lists it among the
/// screens shown at start-up); the states "Show" and "Hide" of the animator on `viewObject`
/// decide whether it is seen.
class ToastView : public ViewBase
{
public:
    engine::ui::Text* m_ToastText = nullptr;

    static ToastView* Instance() { return m_Instance; }
    /// Shows `text` for `time` seconds of game time; a toast still showing is replaced at once
    /// and the new one lasts its own full time.
    static void Show(const std::string& text, float time);
    using ViewBase::Show;

    bool Showing() const { return m_CoShow.IsRunning(); }

    void OnInitialized() override;
    void OnLanguageChanged(const LanguageScheme&) override {}
    void OnDestroy() override;

private:
    engine::Routine CoShow(std::string text, float time);

    static ToastView* m_Instance;
    engine::Animator* m_ToastAnimator = nullptr;
    engine::RoutineHandle m_CoShow;
};

} // namespace View
