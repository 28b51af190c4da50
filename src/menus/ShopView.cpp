#include "menus/ShopView.h"

namespace View
{

ShopView* ShopView::m_Instance = nullptr;

void ShopView::SetDestinationView(ViewBase& view)
{
    if (m_Instance)
        m_Instance->m_DestinationView = &view;
}

void ShopView::OnInitialized()
{
    m_Instance = this;
}

} // namespace View
