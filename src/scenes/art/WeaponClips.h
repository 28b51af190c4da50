#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class AnimatorController;
}

/// The animator of a held weapon: its states with their clips, the speed parameters and the
/// events the clips fire (the weapon's public methods of those names). Built once per run and
/// shared by every copy; throws `Exception` for a name without art.
///
/// Every weapon has "Idle" (where one-shot states return) and the states its rules request:
/// "Draw", "Reload" (the guns) and "RunIdle" (the sprint pose, held only while requested), plus
/// per weapon: "Fire", "ReloadEmpty" and the "Grip" forms of all its states (Colt9mmSMG),
/// "Fire" and "FireFast" (M36), the two attacks "Fire" and "Fire2" (M9Knife). Parameters: "ReloadSpeed" on
/// every weapon, "AttackSpeed" on the knife.
std::shared_ptr<const engine::AnimatorController> WeaponController(std::string_view weaponName);

/// Per state of a weapon's controller, the events its clip fires in one pass, in time order.
struct WeaponClipEvents
{
    std::string state;
    std::vector<std::string> events;
};
std::vector<WeaponClipEvents> WeaponStateEvents(std::string_view weaponName);
