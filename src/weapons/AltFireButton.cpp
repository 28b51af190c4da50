/*
 * Swaps two touch buttons, alternate fire and aim, so that one is shown while the other is hidden.
 * Both calls look the controls up afresh through the player, and each Show needs a later Hide to
 * bring the aim button back.
 */
#include "weapons/AltFireButton.h"

#include "combatants/FP_Button.h"
#include "combatants/FP_Input.h"
#include "combatants/Player.h"
#include "match/UIManager.h"
#include "platform/core/GameObject.h"

namespace
{
// The result points into the player's input object, so use it at once and don't keep it.
Inputs* Controls()
{
    Player* player = Player::Instance();
    FP_Input* input = player ? player->GetInput() : nullptr;
    return input ? &input->mobileInputs : nullptr;
}

void SetShown(const engine::Ref<FP_Button>& button, bool shown)
{
    if (button)
        button->Owner().SetActive(shown);
}
} // namespace

void AltFireButton::Show(std::shared_ptr<const engine::Sprite> icon)
{
    Inputs* controls = Controls();
    if (!controls)
        return;
    // A null icon leaves the sprite as it was, but the buttons are still swapped.
    if (UIManager* ui = UIManager::Instance(); ui && icon)
        ui->SetAltFireButtomSprite(std::move(icon));
    SetShown(controls->altFireButton, true);
    SetShown(controls->aimButton, false);
}

void AltFireButton::Hide()
{
    Inputs* controls = Controls();
    if (!controls)
        return;
    SetShown(controls->altFireButton, false);
    SetShown(controls->aimButton, true);
}
