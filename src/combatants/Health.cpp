/*
 * Sends damage up a chain of linked healths to the one without a parent, where it is scaled,
 * subtracted and announced. Reading the value climbs the same chain, while healing acts on the
 * object it is called on.
 */
#include "combatants/Health.h"

#include "platform/core/GameObject.h"

#include <algorithm>

float Health::Value() const
{
    const Health* root = this;
    while (root->parentHealth)
        root = root->parentHealth;
    return root->m_Value;
}

void Health::SetValue(float value)
{
    m_Value = std::min(value, m_MaxValue);
}

Health& Health::GetRootHealth()
{
    Health* root = this;
    while (root->parentHealth)
        root = root->parentHealth;
    return *root;
}

void Health::OnStart()
{
    // The content's starting value becomes the maximum.
    m_MaxValue = m_Value;
}

void Health::TakeDamage(float damage, DamageType damageType)
{
    if (parentHealth)
    {
        // The part's factor comes before the root's: 10 on a part with factor 2 arrives as 20, and
        // a root factor of 0.5 makes it 10 again.
        parentHealth->TakeDamageFromChild(damage * generalDamageFactor, damageType, *this);
        return;
    }
    if (isDead)
        return;
    if (m_DamageParameterFunction)
        damage = m_DamageParameterFunction(damage);
    damage *= damageFactor.GetByDamageType(damageType); // an invalid type raises before any change
    damage *= generalDamageFactor;
    m_Value -= damage;
    // Hit listeners run before the clamp and the death flag, so on a killing blow they can read a
    // negative value with isDead still false.
    m_OnHit.Invoke(*this, damageType, damage);
    if (m_Value <= 0)
    {
        isDead = true;
        m_Value = 0;
        m_OnDead.Invoke(*this);
    }
}

void Health::TakeDamagePastHook(float damage, DamageType damageType)
{
    Health& root = GetRootHealth();
    ParameterFunction hook = std::move(root.m_DamageParameterFunction);
    root.m_DamageParameterFunction = nullptr;
    root.TakeDamage(damage, damageType);
    root.m_DamageParameterFunction = std::move(hook);
}

void Health::TakeDamageFromChild(float damage, DamageType damageType, Health& childHealth)
{
    TakeDamage(damage, damageType);
    // Also holds when the parent was dead already: its value was left at 0, so a later hit still
    // hides the part.
    if (m_Value <= 0 && childHealth.destroyObjectOnDead)
        childHealth.destroyObjectOnDead->SetActive(false);
}

void Health::Heal(float amount)
{
    if (isDead)
        return;
    m_Value = std::min(m_Value + amount, m_MaxValue);
    m_OnHeal.Invoke(*this);
}

void Health::Kill()
{
    if (!isDead)
        TakeDamage(99999, DamageType::BallisticPistol);
}
