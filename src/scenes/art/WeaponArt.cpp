/*
 * Looks up weapon art by name and builds the models on first request, keeping them in a cache
 * shared by all callers. The registry supplies the build and hands callbacks, the pose and the
 * part names. The bare weapon and the held view are separate models made by the same build
 * callback, one at the root and one under a "Weapon" part.
 */
#include "scenes/art/WeaponArt.h"

#include "scenes/art/HandArt.h"
#include "scenes/art/WeaponArtRegistry.h"

#include "platform/core/Errors.h"
#include "platform/core/StaticReset.h"
#include "platform/models/Model.h"

#include <map>

using namespace engine;

namespace
{
// Either pointer stays null until its model is first asked for.
struct Entry
{
    std::shared_ptr<Model> alone;
    std::shared_ptr<Model> view;
};

// The reset hook is registered once, on first use. Clearing drops only the cache's references:
// models still held elsewhere live on, and the next request builds anew.
std::map<std::string, Entry, std::less<>>& Cache()
{
    static std::map<std::string, Entry, std::less<>> cache;
    static bool registered = StaticReset::Register([] { Cache().clear(); });
    (void)registered;
    return cache;
}

std::shared_ptr<Model> NewModel(std::string name)
{
    auto model = std::make_shared<Model>(std::move(name));
    model->material->specular = 0.45f;
    // Held weapons are seen from a hand's breadth: never switch to the coarse meshes.
    model->lowDetailDistance = 0;
    return model;
}
} // namespace

const std::vector<std::string>& WeaponArtNames()
{
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> all;
        for (const auto& entry : WeaponArtEntries())
            all.push_back(entry.name);
        return all;
    }();
    return names;
}

bool HasWeaponArt(std::string_view weaponName)
{
    for (const auto& entry : WeaponArtEntries())
        if (entry.name == weaponName)
            return true;
    return false;
}

std::shared_ptr<Model> WeaponModel(std::string_view weaponName)
{
    // Looked up before the cache is touched, so a name that throws leaves no empty entry behind.
    const WeaponArtEntry& art = GetWeaponArt(weaponName);
    Entry& e = Cache()[std::string(weaponName)];
    if (!e.alone)
    {
        e.alone = NewModel(std::string(weaponName));
        art.build(e.alone->Root());
        e.alone->Finish({.rays = 14, .distance = 0.04f});
    }
    return e.alone;
}

std::shared_ptr<Model> WeaponViewModel(std::string_view weaponName)
{
    const WeaponArtEntry& art = GetWeaponArt(weaponName);
    Entry& e = Cache()[std::string(weaponName)];
    if (!e.view)
    {
        e.view = NewModel("Pivot");
        ModelPart& pivot = e.view->Root();
        // Build comes before hands, which may look up the weapon's parts, and Finish comes last,
        // once all shapes are in.
        art.build(pivot.Add("Weapon"));
        art.hands(pivot);
        e.view->Finish({.rays = 14, .distance = 0.04f});
    }
    return e.view;
}

const WeaponViewPose& GetWeaponViewPose(std::string_view weaponName)
{
    return GetWeaponArt(weaponName).pose;
}

std::string WeaponPartName(std::string_view weaponName, std::string_view ruleName)
{
    // Checked first because GetWeaponArt throws for an unknown name, while this function returns
    // the rule's name unchanged. For "Vityaz", "HologramSight" gives "HolographicSight" and "Grip"
    // stays "Grip".
    if (HasWeaponArt(weaponName))
        for (const auto& [rule, part] : GetWeaponArt(weaponName).partNames)
            if (rule == ruleName)
                return part;
    return std::string(ruleName);
}
