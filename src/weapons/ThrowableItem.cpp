/*
 * Drives a throw from animation events. PlayAnimation starts the draw clip, whose events call back
 * into the pin sound, the launch and the hiding of the item. The launch takes an object from the
 * subclass's pool, and the subclass also stores the remaining count.
 */
#include "weapons/ThrowableItem.h"

#include "combatants/Player.h"
#include "foundation/GameSettings.h"
#include "foundation/MultiChannelAudioSource.h"
#include "foundation/PoolManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "profile/PlayerDataManager.h"

ThrowableItem::ThrowableItem()
{
    noneFiringWeapon = true;
    weaponType = WeaponType::Equipments;
}

void ThrowableItem::AddEvents(engine::Animator& animator)
{
    animator.AddEventHandler(
        "OnRingRemoved", [this] { OnRingRemoved(); }, this);
    animator.AddEventHandler(
        "OnThrow", [this] { OnThrow(); }, this);
    animator.AddEventHandler(
        "OnFinish", [this] { OnFinish(); }, this);
}

void ThrowableItem::PlayAnimation()
{
    if (MultiChannelAudioSource* source = AudioSource())
        for (int i = 0; i < source->ChannelLength(); ++i)
            if (engine::AudioSource* channel = source->GetChannel(i))
                channel->clip = nullptr;
    PlayerData& profile = PlayerDataManager::SavedData();
    // With no skill data the level is 0, which leaves the clip at normal speed, and the active
    // group is not asked for.
    const int level = profile.skills.empty() ? 0 : profile.GetActiveSkillGroup().Grenadier;
    if (engine::Animator* animator = GetAnimator())
    {
        // Set before the clip starts, so that it plays at the right speed from the beginning. The
        // product is a percentage: 30 gives a speed of 1.3.
        animator->SetFloat(
            "UsingSpeed",
            1 + static_cast<float>(level * GameSettings::Skills::Demolition::Grenadier::ThrowSpeed) * 0.01f);
        CrossFade("Draw", 0.01f);
    }
}

void ThrowableItem::OnRingRemoved()
{
    PlaySound(ringRemoveSound);
}

void ThrowableItem::OnThrow()
{
    PoolManager* pools = PoolManager::Instance();
    // Without pools nothing is thrown, and the count stays as it was.
    if (!pools)
        return;
    engine::Transform& from = shootPoint ? *shootPoint : GetTransform();
    engine::GameObject& thrown = pools->Get(PoolName(), from.Position(), from.Rotation());
    engine::Collider* collider = thrown.GetComponent<engine::Collider>();
    // The object appears close to the thrower, whose controller it would otherwise strike on the
    // way out.
    if (engine::CharacterController* controller = Player::characterController(); controller && collider)
        engine::Physics::IgnoreCollision(*collider, *controller);
    // VelocityChange ignores mass, so light and heavy objects leave equally fast. The direction is
    // the item's own forward, even when shootPoint supplies the place.
    if (auto* body = thrown.GetComponent<engine::Rigidbody>())
        body->AddForce(GetTransform().Forward() * kThrowSpeed, engine::ForceMode::VelocityChange);
    SetHave(Have() - 1);
}

void ThrowableItem::OnFinish()
{
    Hide();
}
