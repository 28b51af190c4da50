#pragma once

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

/// Finds a text of a language section by its key.
struct TextFinder
{
    std::string_view key;
    const std::string* found = nullptr;

    void Field(std::string_view name, std::string& value)
    {
        if (!found && name == key)
            found = &value;
    }
    template <typename T>
    void Field(std::string_view, T&)
    {
    }
};

/// The text of `section` under `key`; null when the section has no such key.
template <typename Section>
const std::string* FindText(const Section& section, std::string_view key)
{
    TextFinder finder{key};
    JsonMap(finder, const_cast<Section&>(section));
    return finder.found;
}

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
