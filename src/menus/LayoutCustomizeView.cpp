/*
 * Shows and hides a canvas of draggable control copies, and passes reset and refresh requests on
 * to them. OnCreate collects the copies under m_ControlCanvas, and the later loops run over that
 * list; without a canvas it stays empty and they do nothing. OnShow and OnHide work as a pair,
 * with m_Covered carrying from one to the other whether the content below was put aside.
 */
#include "menus/LayoutCustomizeView.h"

#include "foundation/LanguageScheme.h"
#include "menus/CustomLayoutButton.h"
#include "menus/ViewManager.h"
#include "platform/core/GameObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <utility>

namespace View
{

namespace
{
// Switches input and visibility together, since alpha 0 alone would leave an unseen group still
// taking touches.
void SetGroup(engine::ui::CanvasGroup* group, bool shown)
{
    if (!group)
        return;
    group->interactable = shown;
    group->blocksRaycasts = shown;
    group->alpha = shown ? 1.0f : 0.0f;
}
} // namespace

void LayoutCustomizeView::OnCreate()
{
    if (!m_ControlCanvas)
        return;
    m_ControlCanvasGroup = m_ControlCanvas->GetComponent<engine::ui::CanvasGroup>();
    m_CustomLayoutButtons = m_ControlCanvas->GetComponentsInChildren<CustomLayoutButton>(true);
    SetGroup(m_ControlCanvasGroup, false);
    for (CustomLayoutButton* button : m_CustomLayoutButtons)
        button->Initialize(m_UICamera);
}

void LayoutCustomizeView::OnInitialized()
{
    if (m_ExitButton)
        m_ExitButton->onClick.AddListener(*this, [this] { CloseView(); });
    if (m_ResetButton)
        m_ResetButton->onClick.AddListener(*this, [this] { ResetLayout(); });
}

void LayoutCustomizeView::OnShow()
{
    SetGroup(m_ControlCanvasGroup, true);
    if (m_ControlCanvas)
        m_ControlCanvas->SetActive(true);
    // Only content that was active is put aside and noted in m_Covered; content already hidden by
    // someone else stays hidden after the editor closes.
    if (m_CoveredContent && m_CoveredContent->ActiveSelf())
    {
        m_CoveredContent->SetActive(false);
        m_Covered = true;
    }
    ReinitializeButtons();
}

void LayoutCustomizeView::OnHide()
{
    if (m_ControlCanvas)
        m_ControlCanvas->SetActive(false);
    // The exchange clears the flag as it reads it, so a second OnHide without an OnShow between
    // them does not activate the content again.
    if (std::exchange(m_Covered, false) && m_CoveredContent)
        m_CoveredContent->SetActive(true);
    // The copies store their places without writing the file; leaving the editor writes it,
    // so a layout survives the game being stopped without a clean quit.
    engine::SettingsStore::Instance().Save();
}

void LayoutCustomizeView::CloseView()
{
    PlayClickSound();
    ViewManager::HidePopup();
}

void LayoutCustomizeView::ReinitializeButtons()
{
    for (CustomLayoutButton* button : m_CustomLayoutButtons)
        button->Reinitialize();
}

void LayoutCustomizeView::ResetButtons()
{
    for (CustomLayoutButton* button : m_CustomLayoutButtons)
        button->Reset();
}

void LayoutCustomizeView::ResetLayout()
{
    // Every copy is reset before the first one is reinitialized, the same refresh that OnShow ends
    // with.
    ResetButtons();
    ReinitializeButtons();
    PlayClickSound();
}

void LayoutCustomizeView::OnLanguageChanged(const LanguageScheme& locale)
{
    SetLabel(m_ExitButton, locale.Menu.Back);
    SetLabel(m_ResetButton, locale.Menu.Reset);
    SetText(m_TitleText, locale.Menu.ButtonLayout);
    SetText(m_InfoText, locale.Menu.ButtonLayoutInfo);
}

} // namespace View
