// The hits of a shot: damage after upgrades, the direction of each pellet, the all-hits ray
// with penetration and distance bands, kills and their rewards, and the recoil.
#include "weapons/WeaponBase.h"

#include "combatants/BoostManager.h"
#include "combatants/Enemy.h"
#include "combatants/FP_CameraLook.h"
#include "combatants/FP_Input.h"
#include "combatants/Health.h"
#include "combatants/Player.h"
#include "foundation/GameSettings.h"
#include "foundation/LanguageManager.h"
#include "foundation/VFXGenerator.h"
#include "match/CrosshairController.h"
#include "match/KillReward.h"
#include "match/PointSystem.h"
#include "match/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "profile/PlayerDataManager.h"
#include "services/Achievements.h"
#include "weapons/AllUpgrades.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
/// Share of a ray's damage that each earlier target takes away.
constexpr float kPenetrationFalloff = 0.2f;
// An aimed shot reaches this much farther: a range of 100 becomes a ray of 115.
constexpr float kAimedRangeFactor = 0.15f;
// Share of the spread added while the player is tired; CalculateSpread leaves shotguns out of it.
constexpr float kTiredSpreadIncrease = 0.2f;
constexpr float kAimedRecoilReduction = 0.25f;
constexpr float kKillerInstinctTime = 5;

bool AimHeld()
{
    FP_Input* input = FP_Input::Instance();
    return input && input->Aim();
}

// Reads one boost through a member pointer. Without a manager the result is 0, and since callers
// use it as a share (x + x * boost or x - x * boost), 0 leaves their value unchanged.
float Boost(float (BoostManager::*read)() const)
{
    BoostManager* boosts = BoostManager::Instance();
    return boosts ? (boosts->*read)() : 0;
}

/// Uniform on the unit sphere.
glm::vec3 RandomOnUnitSphere()
{
    // Equal steps of z cut equal areas from a sphere, so a uniform height and a uniform angle give
    // a uniform direction without retries. For z = 0.6 the circle at that height has radius 0.8.
    const float z = engine::Random::Range(-1.0f, 1.0f);
    const float phi = engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The max keeps a tiny negative rounding result out of the square root, which would give NaN.
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

// Null when the profile holds no skill groups, so callers must test the pointer before they read a
// level.
SkillGroup* ActiveSkills()
{
    PlayerData& profile = PlayerDataManager::SavedData();
    return profile.skills.empty() ? nullptr : &profile.GetActiveSkillGroup();
}
} // namespace

// Passes the damage with upgrades only. Boost and distance depend on the single hit and are
// applied in GetDamageWithDistance; adding them here would count them twice.
void WeaponBase::HandleFire()
{
    HitDetection(range, GetDamage());
}

// Sums flat amounts from the fitted upgrades, so the order of the blocks doesn't matter. Fast fire
// is the one that takes damage away.
float WeaponBase::GetDamage() const
{
    float d = damage;
    if (IsOn(m_DamageUpgrade))
        d += m_DamageUpgrade->additionalDamage;
    if (IsOn(m_LongBarrelUpgrade))
        d += m_LongBarrelUpgrade->additionalDamage;
    if (IsOn(m_MuzzlebrakeUpgrade))
        d += m_MuzzlebrakeUpgrade->additionalDamage;
    if (IsOn(m_ExplosiveDamageUpgrade))
        d += m_ExplosiveDamageUpgrade->additionalDamage;
    if (IsOn(m_FastFireUpgrade))
        d -= m_FastFireUpgrade->damageReduction;
    return d;
}

// Tests the farthest band first, so DISTANCE_LONG must not be below DISTANCE_MIDDLE. A hit exactly
// on a limit belongs to the farther band.
float WeaponBase::GetDamageMultiplier(float x) const
{
    if (x >= DISTANCE_LONG)
        return damageMultiplierLong;
    if (x >= DISTANCE_MIDDLE)
        return damageMultiplierMiddle;
    return damageMultiplierClose;
}

// Applies the boost, then the band, then rounds down to a whole number. With d = 25, a boost of
// 0.1 and a multiplier of 0.5 this is 0.5 * 27.5 = 13.75, so 13.
float WeaponBase::GetDamageWithDistance(float d, float hitDistance) const
{
    const float boost = Boost(&BoostManager::DamageBoost);
    return std::floor(GetDamageMultiplier(hitDistance) * (d + d * boost));
}

// Adds up flat changes only and doesn't limit the result; CalculateSpread clamps it after the
// shares are applied.
float WeaponBase::GetSpread() const
{
    float s = spread;
    auto less = [&s](const auto& upgrade)
    {
        if (IsOn(upgrade))
            s -= upgrade->additionalAccuracy;
    };
    less(m_BodyUpgrade);
    less(m_CompensatorUpgrade);
    less(m_StockUpgrade);
    less(m_SuppressorUpgrade);
    less(m_HologramSightUpgrade);
    less(m_TelescopicScopeUpgrade);
    less(m_LaserSightUpgrade);
    less(m_IronSightUpgrade);
    if (IsOn(m_ShortBarrelUpgrade))
        s += m_ShortBarrelUpgrade->lossAccuracy;
    return s;
}

// The share of the spread that aiming removes, not an absolute value: a shotgun gains less from
// aiming than the other types.
float WeaponBase::GetAimingAccuracy() const
{
    return weaponType == WeaponType::Shotgun ? 0.05f : 0.15f;
}

// Returns a direction that isn't normalized, drawn anew on each call so that the pellets of one
// shot scatter.
glm::vec3 WeaponBase::CalculateSpread(const engine::Transform& t) const
{
    // Each later step takes a share of what is left. A rifle with spread 0.1 and no boost has
    // 0.085 when aimed, and 0.102 if the player is also tired.
    float s = GetSpread();
    s -= s * Boost(&BoostManager::AccuracyBoost);
    if (AimHeld())
        s -= s * GetAimingAccuracy();
    Player* player = Player::Instance();
    if (player && player->Tired() && weaponType != WeaponType::Shotgun)
        s += s * kTiredSpreadIncrease;
    // The value is a mix factor, so it must stay in 0..1: upgrades can push it below 0 and
    // tiredness above 1.
    s = std::clamp(s, 0.0f, 1.0f);
    // The forward vector has the length of the range while the random one has length 1, so the
    // same spread gives a narrower cone on a longer range. With range 100 and s = 0.1 the forward
    // part is 90 and the random part 0.1.
    return glm::mix(t.TransformDirection({0, 0, range}), RandomOnUnitSphere(), s);
}

// Traces one ray per pellet and applies damage at once, so a later pellet meets the health that
// earlier ones left. Kills are counted over all pellets and rewarded by skill and achievement
// after the loop.
void WeaponBase::HitDetection(float rayRange, float hitDamage)
{
    if (pellets <= 0 || !shootPoint)
        return;
    // Objects already marked in this shot, shared by all pellets, so that several pellets in one
    // target give one blood effect, one OnEnemyHit call and one hit mark. Damage isn't limited by
    // it.
    std::vector<const engine::GameObject*> hitList;
    hitList.reserve(static_cast<std::size_t>(pellets) * static_cast<std::size_t>(penetrationCount + 1));
    int kills = 0;
    const bool aiming = AimHeld();
    UIManager* ui = UIManager::Instance();
    auto marks = [&]
    {
        CrosshairController* crosshairs = CrosshairController::Instance();
        if (!crosshairs)
            return;
        crosshairs->MarkHit();
        // The aimed time runs down gradually after release, so a hit just after letting go still
        // gets the scope mark.
        if (m_AimedTime > 0)
            crosshairs->MarkScopeHit();
    };

    for (int k = 0; k < pellets; ++k)
    {
        const glm::vec3 origin = shootPoint->Position();
        const glm::vec3 direction = CalculateSpread(*shootPoint);
        const float length = aiming ? rayRange + rayRange * kAimedRangeFactor : rayRange;
        std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(
            origin, direction, length, weaponMask, engine::QueryTriggerInteraction::UseGlobal, true);
        // The index doubles as the number of targets already passed, so the hits must come nearest
        // first. A penetration count of 0 still allows one target.
        for (std::size_t i = 0; i < hits.size() && static_cast<int>(i) < penetrationCount + 1; ++i)
        {
            const engine::RaycastHit& hit = hits[i];
            engine::GameObject& object = hit.collider->Owner();
            // Anything not tagged as an enemy stops the ray, whatever penetration is left.
            if (object.Tag() != "Enemy")
            {
                TessarokGame::VFX::VFXGenerator::CreateRicochet(
                    hit.point, hit.normal, TessarokGame::VFX::VFXGenerator::SurfaceOf(object));
                break;
            }
            OnHit();
            Health* health = object.GetComponent<Health>();
            // An enemy part without health shows sparks and marks the hit each time, as it never
            // enters hitList. It still uses up one step of penetration.
            if (!health)
            {
                TessarokGame::VFX::VFXGenerator::CreateBlood(TessarokGame::BloodType::Spark, hit.point,
                                                             object.GetTransform().Rotation());
                marks();
                continue;
            }
            const float d = GetDamageWithDistance(hitDamage, hit.distance);
            // Each earlier target takes a fifth of the ray's damage, down to nothing: a ray never
            // heals what it passes through.
            const float factor = std::max(0.0f, 1 - kPenetrationFalloff * static_cast<float>(i));
            // Health is read before and after the damage so that only the hit that crosses zero
            // counts as a kill. Further pellets into a dead target start at 0 or less and add
            // nothing.
            const float before = health->Value();
            // The falloff comes after the rounding down, so the damage may be fractional here: 13
            // becomes 10.4 on the second target.
            health->TakeDamage(d * factor, damageType);
            const float after = health->Value();
            if (before > 0 && after <= 0)
            {
                kills += 1;
                // Without a KillReward the kill still counts towards the skill and the
                // achievements below, but brings no points and isn't added to the weapon's
                // statistics.
                if (KillReward* reward = object.GetComponentInParent<KillReward>())
                {
                    if (PointSystem* points = PointSystem::Instance())
                        points->SetPoints(points->Points() + reward->points);
                    if (ui)
                        ui->ShowPointInfo(fmt::format(
                            fmt::runtime(LanguageManager::Data().InGame.EnemyKilledReward), reward->points));
                    IncreaseWeaponKills();
                }
            }
            if (std::find(hitList.begin(), hitList.end(), &object) == hitList.end())
            {
                if (Enemy* enemy = health->Owner().GetComponentInParent<Enemy>())
                {
                    TessarokGame::VFX::VFXGenerator::CreateBlood(enemy->bloodType, hit.point,
                                                                 object.GetTransform().Rotation());
                    OnEnemyHit(*enemy);
                }
                hitList.push_back(&object);
                marks();
            }
        }
    }

    // Given once per shot however many died. The factor 0.01 turns level times percentage into a
    // share.
    if (kills >= 1)
        if (SkillGroup* skills = ActiveSkills(); skills && skills->KillerInstinct > 0)
            if (BoostManager* boosts = BoostManager::Instance())
                boosts->GiveUniqueDamageBoost(static_cast<float>(skills->KillerInstinct) *
                                                  GameSettings::Skills::Combat::KillerInstinct * 0.01f,
                                              kKillerInstinctTime, "Skill_KillerInstinct");
    // Both kills must come from the same call, through several pellets or through penetration.
    if (kills >= 2)
    {
        Achievements::Unlock("DoubleKill");
        if (weaponType == WeaponType::SniperRifle)
            Achievements::Unlock("SniperDoubleKill");
    }
}

// Const because it changes the saved profile and not the weapon. Types without a counter of their
// own fall through to the default and are not counted.
void WeaponBase::IncreaseWeaponKills() const
{
    PlayerData& p = PlayerDataManager::SavedData();
    switch (weaponType)
    {
    case WeaponType::Pistol:
        p.killsPistol += 1;
        break;
    case WeaponType::Revolver:
        p.killsRevolver += 1;
        break;
    case WeaponType::SMG:
        p.killsSMG += 1;
        break;
    case WeaponType::Shotgun:
        p.killsShotgun += 1;
        break;
    case WeaponType::Rifle:
        p.killsRifle += 1;
        break;
    case WeaponType::DMR:
        p.killsDMR += 1;
        break;
    case WeaponType::SniperRifle:
        p.killsSniperRifle += 1;
        break;
    case WeaponType::Melee:
        p.killsMelee += 1;
        break;
    default:
        break;
    }
}

// Flat upgrade amounts come first, then the shares. With recoil 2 and a grip of 0.5 there is 1.5;
// a boost of 0.2 leaves 1.2 and aiming 0.9.
void WeaponBase::GiveRecoil()
{
    float r = recoil;
    if (IsOn(m_GripUpgrade))
        r -= m_GripUpgrade->reducingRecoil;
    if (IsOn(m_CheekPadUpgrade))
        r -= m_CheekPadUpgrade->reducingRecoil;
    if (IsOn(m_ShortStockUpgrade))
        r += m_ShortStockUpgrade->additionalRecoil;
    r -= r * Boost(&BoostManager::RecoilBoost);
    if (AimHeld())
        r -= r * kAimedRecoilReduction;
    if (Player* player = Player::Instance())
        if (FP_CameraLook* look = player->GetCameraLook())
            look->GiveRecoil(r);
}
