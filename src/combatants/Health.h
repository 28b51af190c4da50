#pragma once

#include "combatants/DamageType.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <functional>

namespace engine
{
class GameObject;
}

class Health;

/// A damage hook: takes the incoming damage, returns the damage to apply.
using ParameterFunction = std::function<float(float)>;
using HealthHitEvent = engine::Event<Health&, DamageType, float>;
using HealthEvent = engine::Event<Health&>;

/// Hit points of the player, a zombie, or one of a zombie's body parts, and the one entry of all
/// damage in a match. A body part (with a `parentHealth`) passes each hit to its root after its
/// zone factor; the root applies its hook, its per-type factor and its own factor, and raises
/// the hit and death events.
class Health : public engine::Component
{
public:
    Health* parentHealth = nullptr;
    /// The part hidden when a hit on this part finds the root dead (a head that comes off).
    engine::GameObject* destroyObjectOnDead = nullptr;
    DamageFactor damageFactor;
    float generalDamageFactor = 1;
    bool isDead = false;

    /// The root's hit points. Writing sets this one's own value, capped at its maximum.
    float Value() const;
    void SetValue(float value);
    float MaxValue() const { return m_MaxValue; }
    void SetMaxValue(float value) { m_MaxValue = value; }
    const ParameterFunction& DamageParameterFunction() const { return m_DamageParameterFunction; }
    void SetDamageParameterFunction(ParameterFunction hook) { m_DamageParameterFunction = std::move(hook); }

    HealthHitEvent& OnHit() { return m_OnHit; }
    HealthEvent& OnHeal() { return m_OnHeal; }
    HealthEvent& OnDead() { return m_OnDead; }

    void TakeDamage(float damage, DamageType damageType);
    /// A hit that no damage reduction softens (a lost match's end): `TakeDamage` past the damage
    /// hook, which is kept for later hits.
    void TakeDamagePastHook(float damage, DamageType damageType);
    void TakeDamageFromChild(float damage, DamageType damageType, Health& childHealth);
    void Heal(float amount);
    /// 99999 of BallisticPistol, scaled like any damage; nothing when already dead.
    void Kill();
    /// Sets the value without the cap and without events.
    void ForceSet(float value) { m_Value = value; }
    Health& GetRootHealth();

    void OnStart() override;

private:
    HealthHitEvent m_OnHit;
    HealthEvent m_OnDead;
    HealthEvent m_OnHeal;
    ParameterFunction m_DamageParameterFunction;
    float m_Value = 100;
    float m_MaxValue = 100;
};
