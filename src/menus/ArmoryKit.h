#pragma once

#include "foundation/LanguageText.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

// What the armory's two files share: text look-ups by key and the switches of its widgets.
namespace View::ArmoryKit
{

/// A language file's pattern ("{0}: {1}") filled in.
template <typename... Args>
std::string Format(const std::string& pattern, Args&&... args)
{
    return fmt::format(fmt::runtime(pattern), std::forward<Args>(args)...);
}

inline void SetShown(engine::GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

inline void SetShown(engine::ui::Button* button, bool shown)
{
    if (button)
        button->Owner().SetActive(shown);
}

/// The direct child of that name; none is a missing reference.
inline engine::Transform& Child(engine::GameObject& parent, std::string_view name)
{
    engine::Transform* child = parent.GetTransform().Find(name);
    if (!child)
        throw engine::MissingReference(fmt::format("{} has no child {}", parent.Name(), name));
    return *child;
}

inline engine::ui::Button& ChildButton(engine::GameObject& parent, std::string_view name)
{
    auto* button = Child(parent, name).Owner().GetComponent<engine::ui::Button>();
    if (!button)
        throw engine::MissingReference(fmt::format("{}/{} is no button", parent.Name(), name));
    return *button;
}

} // namespace View::ArmoryKit
