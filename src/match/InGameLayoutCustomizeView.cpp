/*
 * Lets the player rearrange the touch controls from inside the match. Creation gathers the
 * draggable copies and the match's own controls and initialises both, and the start fills the
 * texts and wires the two buttons. After that, showing and hiding switch the frame, the copies'
 * canvas group and the covered content together. The copies hang on their own canvas, so switching
 * the frame alone would not hide them.
 */
#include "match/InGameLayoutCustomizeView.h"

#include "foundation/AudioManager.h"
#include "foundation/LanguageManager.h"
#include "menus/CustomLayoutButton.h"
#include "menus/CustomLayoutReceiver.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <utility>

namespace
{
// The object itself stays active. The input flags go down together with the alpha, so that an
// unseen group does not take touches.
void SetGroup(engine::ui::CanvasGroup* group, bool shown)
{
    if (!group)
        return;
    group->interactable = shown;
    group->blocksRaycasts = shown;
    group->alpha = shown ? 1.0f : 0.0f;
}

void PlayClickSound()
{
    if (AudioManager* audio = AudioManager::Instance())
        AudioManager::PlaySoundOneShot(audio->clickSound);
}

void SetText(engine::ui::Text* text, const std::string& value)
{
    if (text)
        text->text = value;
}

void SetLabel(engine::ui::Button* button, const std::string& value)
{
    if (button)
        SetText(button->Owner().GetComponentInChildren<engine::ui::Text>(true), value);
}
} // namespace

bool InGameLayoutCustomizeView::Visible() const
{
    return m_ViewObject && m_ViewObject->ActiveSelf();
}

void InGameLayoutCustomizeView::OnCreate()
{
    if (m_ControlCanvas)
    {
        m_ControlCanvasGroup = m_ControlCanvas->GetComponent<engine::ui::CanvasGroup>();
        m_CustomLayoutButtons = m_ControlCanvas->GetComponentsInChildren<CustomLayoutButton>(true);
    }
    // Hidden controls too: the interaction button shows only in front of a shop.
    m_CustomLayoutReceivers = Owner().GetScene().FindObjectsOfType<CustomLayoutReceiver>(true);
    // Hidden until the first Show, so that the copies do not lie over the running match.
    SetGroup(m_ControlCanvasGroup, false);
    // The copies first, so that a key not stored yet is written from the copy's place before
    // a control reads it.
    for (CustomLayoutButton* button : m_CustomLayoutButtons)
        button->Initialize(m_UICamera);
    // The layout manager's start-up polls these controls and goes on only when each one reports
    // itself initialised.
    for (CustomLayoutReceiver* receiver : m_CustomLayoutReceivers)
        receiver->Initialize();
}

void InGameLayoutCustomizeView::OnStart()
{
    UpdateTexts();
    if (m_ExitButton)
        m_ExitButton->onClick.AddListener(*this, [this] { Hide(); });
    if (m_ResetButton)
        m_ResetButton->onClick.AddListener(*this, [this] { ResetLayout(); });
}

void InGameLayoutCustomizeView::Show()
{
    if (m_ViewObject)
        m_ViewObject->SetActive(true);
    // Only content that was showing is put aside and remembered, so Hide never switches on
    // something that was already off.
    if (m_CoveredContent && m_CoveredContent->ActiveSelf())
    {
        m_CoveredContent->SetActive(false);
        m_Covered = true;
    }
    SetGroup(m_ControlCanvasGroup, true);
    ReinitializeButtons();
}

void InGameLayoutCustomizeView::Hide()
{
    PlayClickSound();
    if (m_ViewObject)
        m_ViewObject->SetActive(false);
    SetGroup(m_ControlCanvasGroup, false);
    // The exchange clears the flag while reading it, so a second Hide without a Show between them
    // leaves the covered content alone.
    if (std::exchange(m_Covered, false) && m_CoveredContent)
        m_CoveredContent->SetActive(true);
    // The copies store their places without writing the file; closing the editor writes it.
    engine::SettingsStore::Instance().Save();
}

void InGameLayoutCustomizeView::ReinitializeButtons()
{
    for (CustomLayoutButton* button : m_CustomLayoutButtons)
        button->Reinitialize();
}

void InGameLayoutCustomizeView::ResetButtons()
{
    for (CustomLayoutButton* button : m_CustomLayoutButtons)
        button->Reset();
}

void InGameLayoutCustomizeView::ResetLayout()
{
    // Every copy is reset before the first is reinitialised. The settings file is not written
    // here; that waits for Hide.
    ResetButtons();
    ReinitializeButtons();
    PlayClickSound();
}

void InGameLayoutCustomizeView::UpdateTexts()
{
    const auto& menu = LanguageManager::Data().Menu;
    SetLabel(m_ExitButton, menu.Back);
    SetLabel(m_ResetButton, menu.Reset);
    SetText(m_TitleText, menu.ButtonLayout);
    SetText(m_InfoText, menu.ButtonLayoutInfo);
}
