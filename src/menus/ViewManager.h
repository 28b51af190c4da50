#pragma once

#include "platform/core/Component.h"

#include <vector>

struct LanguageScheme;

namespace View
{
class ViewBase;

/// The menu scene's screens: finds them all when the menu starts, initialises and hides them,
/// hands them the current language's texts, shows those listed in `m_ActiveViewsAfterInit`, and
/// from then on switches the one current screen, shows at most one popup over it and routes the
/// back key. The static operations need the started manager (`Instance`), which registers as
/// "ViewManager" in the readiness table once it has started.
class ViewManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "ViewManager";

    /// The screens shown at the end of start-up; set when the scene is built.
    std::vector<ViewBase*> m_ActiveViewsAfterInit;

    static ViewManager* Instance() { return m_Instance; }
    static ViewBase* CurrentView();
    /// Hides the current screen (if any), makes `newView` current and shows it; the popup stays.
    static void SwitchView(ViewBase& newView);
    /// Shows `popupView` over the current screen. A popup stored before is neither hidden nor
    /// remembered: replace one with `HidePopup` first.
    static void DisplayAsPopup(ViewBase& popupView);
    static void HidePopup();
    static ViewBase* PopupView();
    /// The back key: the popup takes it when there is one, else the current screen.
    static void HandleEscape();
    /// Hands `locale` to every screen, shown or hidden.
    void BroadcastLanguageChange(const LanguageScheme& locale);

    /// Every screen of the scene, as found at start-up.
    const std::vector<ViewBase*>& Views() const { return m_Views; }

    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine CoStart();

    static ViewManager* m_Instance;
    ViewBase* m_CurrentView = nullptr;
    ViewBase* m_PopupView = nullptr;
    std::vector<ViewBase*> m_Views;
};

} // namespace View
