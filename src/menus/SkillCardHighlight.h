#pragma once

#include "menus/Skill.h"
#include "platform/core/Component.h"

namespace engine
{
class GameObject;
}

namespace View
{
class SkillsView;

/// Shows a skill card's selection frame while the skills screen has that card's skill chosen.
class SkillCardHighlight : public engine::Component
{
public:
    const SkillsView* view = nullptr;
    Skill skill = Skill::None;
    engine::GameObject* frame = nullptr;

    void OnLateFrame() override;
};

} // namespace View
