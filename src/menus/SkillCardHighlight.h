#pragma once

#include "menus/Skill.h"
#include "platform/core/Component.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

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

/// The skills screen's word in the detail panel while no skill is chosen: the language's
/// "select a skill first".
class SkillDetailHint : public engine::Component
{
public:
    const SkillsView* view = nullptr;
    engine::ui::Text* text = nullptr;

    void OnLateFrame() override;
};

} // namespace View
