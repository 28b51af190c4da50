/*
 * Drives the medikit's hand animation and applies its effect at the injection event. Starting the
 * draw clip sets off the chain: the draw event picks the model, the injection heals, starts the
 * cooldown and updates the display, and the throw has the weapon manager hide the medikit. The
 * heal amount and the cooldown belong to the medikit manager, so this class stores neither.
 */
#include "weapons/Medikit.h"

#include "combatants/Health.h"
#include "combatants/Player.h"
#include "foundation/GameSettings.h"
#include "foundation/MultiChannelAudioSource.h"
#include "match/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "profile/PlayerDataManager.h"
#include "weapons/MedikitManager.h"
#include "weapons/WeaponManager.h"

Medikit::Medikit()
{
    noneFiringWeapon = true;
}

void Medikit::AddEvents(engine::Animator& animator)
{
    animator.AddEventHandler(
        "OnCapRemoved", [this] { OnCapRemoved(); }, this);
    animator.AddEventHandler(
        "OnInjected", [this] { OnInjected(); }, this);
    animator.AddEventHandler(
        "OnThrow", [this] { OnThrow(); }, this);
}

void Medikit::PlayAnimation()
{
    if (MultiChannelAudioSource* source = AudioSource())
        for (int i = 0; i < source->ChannelLength(); ++i)
            if (engine::AudioSource* channel = source->GetChannel(i))
                channel->clip = nullptr;
    const SkillGroup& skills = PlayerDataManager::SavedData().GetActiveSkillGroup();
    if (engine::Animator* animator = GetAnimator())
    {
        // CombatMedic speeds the clip up by a percentage: a product of 20 gives 1 + 20 * 0.01 =
        // 1.2.
        animator->SetFloat(
            "UsingSpeed",
            1 + static_cast<float>(skills.CombatMedic * GameSettings::Skills::FieldMedic::CombatMedic) *
                    0.01f);
        CrossFade("Draw", 0.01f);
    }
}

void Medikit::OnDraw()
{
    // In place of the draw sound: the equipped kind's model comes into the hand.
    const std::string equipped = PlayerDataManager::SavedData().equipment.medikit.value_or("");
    // Every kind is switched on or off, not just the equipped one, so a model shown before a
    // change of medikit disappears. A kind without a child object of its name is passed over.
    for (const char* kind : m_AvailableMedikits)
        if (engine::Transform* model = GetTransform().FindDeep(kind))
            model->Owner().SetActive(equipped == kind);
}

void Medikit::OnCapRemoved()
{
    PlaySound(capRemovalSound);
}

void Medikit::OnInjected()
{
    if (Player* player = Player::Instance(); player && player->GetHealth())
        player->GetHealth()->Heal(MedikitManager::HealAmount());
    // The cooldown starts before the display is told, so the display finds the new lock and
    // remaining time already in place.
    if (MedikitManager* manager = MedikitManager::Instance())
        manager->ActivateCooldown();
    PlaySound(injectedSound);
    if (UIManager* hud = UIManager::Instance())
    {
        hud->ShowHealEffect();
        hud->ActiveMedikitCoolTime();
    }
}

void Medikit::OnThrow()
{
    if (WeaponManager* manager = WeaponManager::Instance())
        manager->HideMedikit();
}
