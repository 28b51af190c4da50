/*
 * Two closable info panels that differ in where their text comes from: WeaponInfoView takes title
 * and body from the language scheme, while LimitedWeaponInfoView keeps the body its caller sets
 * and translates only the close label.
 */
#include "menus/WeaponInfoViews.h"

#include "foundation/LanguageScheme.h"
#include "platform/ui/Button.h"

namespace View
{

void WeaponInfoView::OnInitialized()
{
    // The panel closes itself here, so it starts closed whoever initialises it.
    Hide();
    if (closeButton)
        closeButton->onClick.AddListener(*this,
                                         [this]
                                         {
                                             PlayConfirmSound();
                                             Hide();
                                         });
}

void WeaponInfoView::OnLanguageChanged(const LanguageScheme& locale)
{
    SetText(weaponInfoTitle, locale.Menu.WeaponInfoTitle);
    SetText(weaponInfoText, locale.Menu.WeaponInfoText);
    SetLabel(closeButton, locale.Menu.Close);
}

void LimitedWeaponInfoView::SetText(const std::string& text)
{
    // Qualified because the one-argument SetText hides the inherited two-argument one in this
    // class.
    ViewBase::SetText(weaponInfoText, text);
}

void LimitedWeaponInfoView::OnInitialized()
{
    Hide();
    if (closeButton)
        closeButton->onClick.AddListener(*this,
                                         [this]
                                         {
                                             PlayConfirmSound();
                                             Hide();
                                         });
}

void LimitedWeaponInfoView::OnLanguageChanged(const LanguageScheme& locale)
{
    SetLabel(closeButton, locale.Menu.Close);
}

} // namespace View
