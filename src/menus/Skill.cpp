/*
 * Turns a `Skill` into its identifier text through a table made from the skill list; "None" sits
 * at 0, so the value itself is the index.
 */
#include "menus/Skill.h"

#include <array>

std::string SkillName(Skill skill)
{
    static constexpr std::array<std::string_view, kSkillCount + 1> kNames = {
        "None",
#define TESSAROK_SKILL_NAME(group, name) #name,
        TESSAROK_SKILLS(TESSAROK_SKILL_NAME)
#undef TESSAROK_SKILL_NAME
    };
    int index = static_cast<int>(skill);
    if (index < 0 || index > kSkillCount)
        return std::to_string(index);
    return std::string(kNames[static_cast<std::size_t>(index)]);
}
