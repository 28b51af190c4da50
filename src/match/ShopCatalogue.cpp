/*
 * Turns a JSON price list into checked items and answers lookups by weapon name or locker kind.
 * Loading reads the text, maps it onto the items and rejects the whole file at the first bad
 * entry, so a loaded catalogue holds only known categories and prices of at least 1. The lookups
 * scan the items in order and hand out pointers into them, which stay valid only while the
 * catalogue lives and its items are unchanged.
 */
#include "match/ShopCatalogue.h"

#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Json.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace
{
constexpr std::array<std::pair<std::string_view, ShopType>, 7> kCategories = {{
    {"Handgun", ShopType::Handgun},
    {"SMG", ShopType::SMG},
    {"Shotgun", ShopType::Shotgun},
    {"Rifle", ShopType::Rifle},
    {"DMR", ShopType::DMR},
    {"SniperRifle", ShopType::SniperRifle},
    {"Explosive", ShopType::Explosive},
}};
} // namespace

const ShopCatalogue::Item* ShopCatalogue::Find(std::string_view name) const
{
    // With duplicate names the first entry wins.
    for (const Item& item : items)
        if (item.name == name)
            return &item;
    return nullptr;
}

std::vector<const ShopCatalogue::Item*> ShopCatalogue::InCategory(ShopType type) const
{
    std::vector<const Item*> found;
    // An unknown category gives an empty optional, which equals no ShopType, so such an item is
    // left out.
    for (const Item& item : items)
        if (CategoryOf(item.category) == type)
            found.push_back(&item);
    return found;
}

std::optional<ShopType> ShopCatalogue::CategoryOf(std::string_view name)
{
    for (const auto& [key, type] : kCategories)
        if (key == name)
            return type;
    return std::nullopt;
}

ShopCatalogue ShopCatalogue::Load(const std::filesystem::path& file)
{
    const auto read = engine::FileSystem::ReadText(file);
    if (read.status != engine::FileSystem::ReadResult::Status::Ok)
        throw engine::FormatError(file.string() + ": cannot be read: " + read.error);
    ShopCatalogue catalogue;
    try
    {
        catalogue = engine::FromJson<ShopCatalogue>(read.text);
    }
    catch (const engine::FormatError& e)
    {
        // The parser is given just the text, so the path is put in front of its message here.
        throw engine::FormatError(file.string() + ": " + e.what());
    }
    // The index in the messages counts from 0: items[2] is the third entry.
    for (std::size_t i = 0; i < catalogue.items.size(); ++i)
    {
        const Item& item = catalogue.items[i];
        if (!CategoryOf(item.category))
            throw engine::FormatError(fmt::format("{}: items[{}].category: '{}' is no weapon locker",
                                                  file.string(), i, item.category));
        if (item.price < 1)
            throw engine::FormatError(
                fmt::format("{}: items[{}].price: must be at least 1", file.string(), i));
    }
    return catalogue;
}

ShopCatalogue ShopCatalogue::Load()
{
    return Load(std::filesystem::path(engine::Application::ContentPath()) / "shop.json");
}
