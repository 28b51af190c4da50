#pragma once

#include <functional>

/// The calls that the match controller and the display make into the equipment managers. The
/// grenade, flashbang and medikit managers fill them in when they set up; an empty hook does
/// nothing, or answers 0 or false. Emptied when the engine shuts down.
struct MatchHooks
{
    /// `M67GrenadeManager::Have`: hand grenades held, read and written.
    static std::function<int()> grenadesHave;
    static std::function<void(int)> setGrenadesHave;
    /// `FlashbangManager::Have`: flashbangs held, read and written.
    static std::function<int()> flashbangsHave;
    static std::function<void(int)> setFlashbangsHave;
    /// `MedikitManager`: whether the medikit is cooling down, and `m_Cooltime / m_ReusableTime`.
    static std::function<bool()> medikitLocked;
    static std::function<float()> medikitCoolTimeFraction;

    static void Reset();
};
