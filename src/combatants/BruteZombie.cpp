/*
 * Runs the rage as a loop that ticks once a second, started anew for each life. Hits, attacks and
 * the tranquilizer don't start a rage themselves: they only fill or clear the meter and flag, and
 * the loop acts on them at its next tick. A second routine slowly raises the walking speed.
 */
#include "combatants/BruteZombie.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavMeshAgent.h"

namespace
{
// Seconds between two speed gains; three rounds of 20 s add 3 * 0.5 = 1.5.
constexpr float kRampStep = 20;
constexpr float kRampGain = 0.5f;
constexpr float kWindUp = 1.5f;
} // namespace

void BruteZombie::OnStart()
{
    Enemy::OnStart();
    m_RageSpeed = maxSpeed; // later lives keep the first life's limit
}

void BruteZombie::OnSpawn()
{
    ResetRage();
    // Without this a loop left from the last life would tick beside the new one, and the meter
    // would fill twice as fast.
    StopRoutine(m_CoRage);
    m_CoRage = StartRoutine(CoRage());
}

void BruteZombie::ResetRage()
{
    m_RageMeter = 0;
    m_Rage = false;
    m_ReceivedDamageWhileNotRaged = 0;
    slowFactor = m_PrevSlowFactor;
    AnimatorComponent().SetBool("Rage", false);
    if (Agent())
        UpdateSpeed();
}

engine::Routine BruteZombie::CoRage()
{
    while (true)
    {
        co_await engine::Seconds(1);
        if (m_Dead)
            co_return;
        if (m_Tranquilized || m_Stunned)
            continue;
        ++m_RageMeter;
        // The meter goes on counting during a rage; the flag is what keeps it from starting
        // another.
        if (m_Rage || m_RageMeter < m_RageLimit)
            continue;
        // Set before the roar, so hits during the wind-up already count as hits on a raging brute.
        m_Rage = true;
        if (auto* agent = Agent())
            agent->speed = 0;
        engine::Animator& animator = AnimatorComponent();
        animator.SetTrigger("RageTrigger");
        animator.SetBool("Rage", true);
        AudioSourceComponent().PlayOneShot(rageSound);
        co_await engine::Seconds(kWindUp);
        if (m_Dead)
            continue; // the next tick ends the routine
        if (auto* agent = Agent())
            agent->speed = m_RageSpeed;
        // Saved before it is zeroed, since calming down puts this value back.
        m_PrevSlowFactor = slowFactor;
        slowFactor = 0;
    }
}

void BruteZombie::HandleHit(Health& health, DamageType type, float amount)
{
    Enemy::HandleHit(health, type, amount);
    if (m_Rage)
        return;
    // Hits of 60 and 65 reach 125 and fill the meter.
    m_ReceivedDamageWhileNotRaged += amount;
    if (m_ReceivedDamageWhileNotRaged >= m_DamageForRage)
        m_RageMeter = m_RageLimit; // it rages at the next tick
}

engine::Routine BruteZombie::CoSlowOnHit(float delay)
{
    if (!m_Rage)
        co_await Enemy::CoSlowOnHit(delay);
}

engine::Routine BruteZombie::CoEnhanceStats()
{
    while (true)
    {
        if (m_Dead)
            co_return;
        if (m_Rage)
            co_await engine::NextFrame();
        co_await engine::Seconds(kRampStep);
        if (!Agent())
            co_return;
        while (m_Attacking)
            co_await engine::NextFrame();
        // Fetched again because the agent may have gone during the waits above.
        engine::NavMeshAgent* agent = Agent();
        if (!agent)
            co_return;
        // The agent's own speed, also while tranquilized or stunned; the next `UpdateSpeed`
        // puts it back to the current speed.
        if (!m_SlowingDown)
            agent->speed += kRampGain;
        if (agent->speed >= maxSpeed)
            co_return;
    }
}

void BruteZombie::Attack()
{
    Enemy::Attack();
    ResetRage(); // also during the cooldown: in reach it stays calm
}

void BruteZombie::OnTranquilize()
{
    ResetRage();
}
