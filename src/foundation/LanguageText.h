#pragma once

#include <string>
#include <string_view>

/// Finds a text of a language section by its key, through the section's `JsonMap`.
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

/// The text of `section` under `key`, or null when it has none.
template <typename Section>
const std::string* FindText(const Section& section, std::string_view key)
{
    TextFinder finder{key};
    JsonMap(finder, const_cast<Section&>(section));
    return finder.found;
}
