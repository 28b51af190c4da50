/*
 * Gives menu screens their common life: switching the root object on and off, running the hooks
 * that go with it, and helpers for labels and sounds. Show defers its hook through a timed call
 * while Hide runs its own at once, so a Hide right after a Show runs OnHide before OnShow.
 */
#include "menus/ViewBase.h"

#include "foundation/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace View
{

void ViewBase::Show()
{
    if (viewObject)
        viewObject->SetActive(true);
    // Calls under one name queue side by side: each Show runs the hook once.
    Invoke("OnShow", engine::Time::DeltaTime(), [this] { OnShow(); });
}

void ViewBase::Hide()
{
    if (viewObject)
        viewObject->SetActive(false);
    OnHide();
}

void ViewBase::Initialize()
{
    if (m_Initialized)
        return;
    // Set before the hook, so an Initialize called from within OnInitialized returns instead of
    // recursing.
    m_Initialized = true;
    OnInitialized();
}

void ViewBase::Escape()
{
    OnEscaped();
}

bool ViewBase::Shown() const
{
    return viewObject && viewObject->ActiveSelf();
}

void ViewBase::SetText(engine::ui::Text* text, const std::string& value)
{
    if (text)
        text->text = value;
}

engine::ui::Text* ViewBase::LabelOf(engine::ui::Button* button)
{
    return button ? button->Owner().GetComponentInChildren<engine::ui::Text>(true) : nullptr;
}

void ViewBase::SetLabel(engine::ui::Button* button, const std::string& label)
{
    SetText(LabelOf(button), label);
}

namespace
{
// Takes a pointer to member, so the clip is read from the manager at play time; without a manager
// nothing plays.
void Play(engine::AudioClipPtr AudioManager::*sound)
{
    if (AudioManager* audio = AudioManager::Instance())
        AudioManager::PlaySoundOneShot(audio->*sound);
}
} // namespace

void ViewBase::PlayCancelSound()
{
    Play(&AudioManager::cancelSound);
}
void ViewBase::PlayConfirmSound()
{
    Play(&AudioManager::confirmSound);
}
void ViewBase::PlayErrorSound()
{
    Play(&AudioManager::errorSound);
}
void ViewBase::PlayClickSound()
{
    Play(&AudioManager::clickSound);
}
void ViewBase::PlayPurchasedSound()
{
    Play(&AudioManager::purchasedSound);
}

} // namespace View
