/*
 * Runs a melee attack from its animation: an attack state is picked at random, and the clip's
 * impact event, not the start of the swing, triggers the sound, the hit and the recoil. Selecting
 * the weapon sets the attack speed from the Diesel skill.
 */
#include "weapons/MeleeWeapon.h"

#include "foundation/GameSettings.h"
#include "foundation/MultiChannelAudioSource.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "profile/PlayerDataManager.h"

MeleeWeapon::MeleeWeapon()
{
    weaponType = WeaponType::Melee;
}

std::string MeleeWeapon::GetFireAnimationName() const
{
    if (fireAnimations.empty())
        return "Fire";
    return fireAnimations[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(fireAnimations.size())))];
}

void MeleeWeapon::OnHit()
{
    if (!hitSounds.empty() && AudioSource() && AudioSource()->ChannelLength() > 0)
        AudioSource()->PlayRandomAtSequence(hitSounds);
}

void MeleeWeapon::Select()
{
    WeaponBase::Select();
    PlayerData& profile = PlayerDataManager::SavedData();
    // A profile without skill loadouts counts as level 0, which gives the plain speed of 1. The
    // level is read at each selection, so a change shows the next time the weapon is selected.
    const int diesel = profile.skills.empty() ? 0 : profile.GetActiveSkillGroup().Diesel;
    if (engine::Animator* animator = GetAnimator())
        animator->SetFloat("AttackSpeed", 1 + GameSettings::Skills::MeleeCombat::Diesel *
                                                  static_cast<float>(diesel) * 0.01f);
}

void MeleeWeapon::OnMeleeAttack()
{
    PlayFireSound();
    HandleFire();
    GiveRecoil();
}

void MeleeWeapon::AddEvents(engine::Animator& animator)
{
    animator.AddEventHandler(
        "OnMeleeAttack", [this] { OnMeleeAttack(); }, this);
}
