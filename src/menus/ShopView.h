#pragma once

#include "menus/ViewBase.h"

namespace View
{

/// The menu's shop: free cash for a rewarded advert, the owned double-experience reward, and a
/// way back to whichever screen sent the player here.
class ShopView : public ViewBase
{
public:
    /// The screen that the back button returns to.
    static void SetDestinationView(ViewBase& view);
    ViewBase* DestinationView() const { return m_DestinationView; }

    void OnInitialized() override;

private:
    static ShopView* m_Instance;
    ViewBase* m_DestinationView = nullptr;
};

} // namespace View
