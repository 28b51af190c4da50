#pragma once

#include "platform/core/Component.h"

/// Marks a skill button of the skills screen. Its object is named "Skill_" + the skill's name
/// and its first text shows the skill's level in the active loadout.
class SkillButton : public engine::Component
{
};
