/*
 * Both components poll the skills screen in the late frame and switch their object on or off only
 * when its state differs from the selection, so the screen never has to notify them.
 */
#include "menus/SkillCardHighlight.h"

#include "foundation/LanguageManager.h"
#include "menus/SkillsView.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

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

void SkillDetailHint::OnLateFrame()
{
    if (!view || !text)
        return;
    const bool shown = view->SelectedSkill() == Skill::None;
    if (text->Owner().ActiveSelf() != shown)
        text->Owner().SetActive(shown);
    // Written again on each frame it shows, so it follows the current language.
    if (shown)
        text->text = LanguageManager::Data().Skills.SelectSkillToBuy;
}

} // namespace View
