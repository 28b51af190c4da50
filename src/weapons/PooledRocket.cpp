/*
 * Dresses a pooled rocket as one of three models, plays the wing animation of that model, and
 * hides all three on explosion. The type is passed to both calls, because the rocket does not
 * remember it; callers must give the same value twice.
 */
#include "weapons/PooledRocket.h"

#include "platform/animation/Animator.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"

#include <string>

namespace
{
void Show(const engine::Ref<engine::GameObject>& model, bool shown)
{
    if (model)
        model->SetActive(shown);
}

// Being noreturn, it can end the switch's default branch without a break.
[[noreturn]] void Invalid(RocketType type)
{
    throw engine::Exception("Invalid Rocket Type: " + std::to_string(static_cast<int>(type)));
}
} // namespace

void PooledRocket::SetRocketType(RocketType type)
{
    if (type != RocketType::M72 && type != RocketType::RPG7_ORIGINAL && type != RocketType::RPG7_TANDOM)
        Invalid(type);
    Show(m_RocketM72, type == RocketType::M72);
    Show(m_RocketRPG7Original, type == RocketType::RPG7_ORIGINAL);
    Show(m_RocketRPG7Tandom, type == RocketType::RPG7_TANDOM);
}

void PooledRocket::PlayOpenWingAnimation(RocketType type)
{
    engine::Ref<engine::Animator> animator;
    switch (type)
    {
    case RocketType::M72:
        animator = m_RocketM72Animator;
        break;
    case RocketType::RPG7_ORIGINAL:
        animator = m_RocketRPG7OriginalAnimator;
        break;
    case RocketType::RPG7_TANDOM:
        animator = m_RocketRPG7TandomAnimator;
        break;
    default:
        Invalid(type);
    }
    if (!animator)
        return;
    // Rebind resets the animator first, so a reused rocket starts from its initial pose and not
    // from wings already open.
    animator->Rebind();
    animator->CrossFade(m_OpenWingAnimationName, 0.01f);
}

void PooledRocket::OnExplode()
{
    Show(m_RocketM72, false);
    Show(m_RocketRPG7Original, false);
    Show(m_RocketRPG7Tandom, false);
}
