#pragma once

#include "menus/ViewBase.h"

namespace engine::ui
{
class Button;
}

namespace View
{

/// The loadout screen: the nine slots of the profile's loadout, the lists of what fits each,
/// and the purchase of the items that are owned one by one.
class EquipmentsView : public ViewBase
{
public:
    /// The screen that the back button returns to; none means the new-game screen.
    ViewBase* m_PreivousView = nullptr;
    engine::ui::Button* nextButton = nullptr;

    /// The next button leads on to the abilities screen in the new-game flow only.
    void ShowNextButton();
    void HideNextButton();

    void OnInitialized() override {}
};

} // namespace View
