#include "menus/EquipmentsView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace View
{

void EquipmentsView::ShowNextButton()
{
    if (nextButton)
        nextButton->Owner().SetActive(true);
}

void EquipmentsView::HideNextButton()
{
    if (nextButton)
        nextButton->Owner().SetActive(false);
}

} // namespace View
