#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

/// The match's medikit: the heal amount and reuse time of the equipped kind, with the field-medic
/// skills applied, and the cooldown after each injection, which the display reads for its button
/// fill. The values are static and set afresh at the start of every match; the cooldown counts
/// game time.
class MedikitManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "MedikitManager";

    static MedikitManager* Instance() { return m_Instance.Get(); }
    static float HealAmount() { return m_HealAmount; }
    static float ReusableTime() { return m_ReusableTime; }
    static float Cooltime() { return m_Cooltime; }
    static bool Locked() { return m_Locked; }

    /// Takes the kind's heal amount and reuse time; any other name throws "Invalid Medikit: ".
    static void SetMedikit(const std::string& medikit);
    /// Locks for the reuse time and gives the field-medic boosts of the active skill loadout.
    void ActivateCooldown();

    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Routine CoStart();

    static engine::Ref<MedikitManager> m_Instance;
    static float m_HealAmount;
    static float m_ReusableTime;
    static float m_Cooltime;
    static bool m_Locked;
};
