#pragma once

#include "match/ShopType.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The guns and launchers the weapon lockers sell, each with its locker's kind and its point
/// price, read from content/shop.json. The hand grenade and the flashbang are priced by the
/// match (the grenade by the Grenadier skill), so they are not in the file.
struct ShopCatalogue
{
    struct Item
    {
        std::string name;
        std::string category;
        int price = 0;

        template <class M>
        void Map(M& m)
        {
            m.Field("name", name);
            m.Field("category", category);
            m.Field("price", price);
        }
    };

    std::vector<Item> items;

    template <class M>
    void Map(M& m)
    {
        m.Field("items", items);
    }

    /// The item of that weapon name, or none.
    const Item* Find(std::string_view name) const;
    /// The items sold by a locker of that kind, in the file's order.
    std::vector<const Item*> InCategory(ShopType type) const;

    /// The weapon lockers' kinds by their names in the file ("Handgun", "SMG", ...); none for
    /// the other kinds of shop and unknown names.
    static std::optional<ShopType> CategoryOf(std::string_view name);

    /// Reads and checks the file: an unreadable file, a bad category or a price below 1 raises
    /// engine::FormatError naming the file and the item.
    static ShopCatalogue Load(const std::filesystem::path& file);
    /// content/shop.json of the running game; read at every call (a small file).
    static ShopCatalogue Load();
};
