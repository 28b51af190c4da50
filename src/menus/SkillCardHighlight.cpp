#include "menus/SkillCardHighlight.h"

#include "menus/SkillsView.h"
#include "platform/core/GameObject.h"

namespace View
{

void SkillCardHighlight::OnLateFrame()
{
    if (!view || !frame)
        return;
    const bool selected = view->SelectedSkill() == skill;
    if (frame->ActiveSelf() != selected)
        frame->SetActive(selected);
}

} // namespace View
