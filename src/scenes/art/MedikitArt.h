#pragma once

#include <memory>

namespace engine
{
class AnimatorController;
class GameObject;
class Scene;
class Transform;
} // namespace engine

/// The medikit in the right hand on the first-person layer, under `parent` (the weapon
/// manager): an object named "Medikit" with its animator (states "Idle", out of view, and
/// "Draw", the whole use: up into view, the cap off, the jab, away; speed parameter
/// "UsingSpeed"; events "OnDraw", "OnCapRemoved", "OnInjected", "OnThrow") and one model per
/// kind ("SurvivalMedikit", "AdrenalineInjector", "AdvancedMedikit", "MilitaryMedikit") under
/// "Pivot/Weapon", all shown until the draw picks one. The rules are added by the caller.
engine::GameObject& BuildMedikitView(engine::Scene& scene, engine::Transform* parent);

std::shared_ptr<const engine::AnimatorController> MedikitController();
