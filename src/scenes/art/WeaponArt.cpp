#include "scenes/art/WeaponArt.h"

#include "scenes/art/HandArt.h"
#include "scenes/art/WeaponParts.h"

#include "platform/core/Errors.h"
#include "platform/core/StaticReset.h"
#include "platform/models/Model.h"

#include <map>

using namespace engine;

namespace
{
struct Entry
{
    std::shared_ptr<Model> alone;
    std::shared_ptr<Model> view;
};

std::map<std::string, Entry, std::less<>>& Cache()
{
    static std::map<std::string, Entry, std::less<>> cache;
    static bool registered = StaticReset::Register([] { Cache().clear(); });
    (void)registered;
    return cache;
}

void CheckName(std::string_view name)
{
    if (!HasWeaponArt(name))
        throw Exception("No weapon art for " + std::string(name));
}

void BuildWeapon(std::string_view name, ModelPart& weapon)
{
    if (name == "Colt9mmSMG")
        BuildColt9mmSMG(weapon);
    else if (name == "M36")
        BuildM36(weapon);
    else
        BuildM9Knife(weapon);
}

void BuildHands(std::string_view name, ModelPart& pivot)
{
    if (name == "Colt9mmSMG")
        AddColt9mmSMGHands(pivot);
    else if (name == "M36")
        AddM36Hands(pivot);
    else
        AddM9KnifeHands(pivot);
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
    static const std::vector<std::string> names = {"Colt9mmSMG", "M36", "M9Knife"};
    return names;
}

bool HasWeaponArt(std::string_view weaponName)
{
    for (const auto& n : WeaponArtNames())
        if (n == weaponName)
            return true;
    return false;
}

std::shared_ptr<Model> WeaponModel(std::string_view weaponName)
{
    CheckName(weaponName);
    Entry& e = Cache()[std::string(weaponName)];
    if (!e.alone)
    {
        e.alone = NewModel(std::string(weaponName));
        BuildWeapon(weaponName, e.alone->Root());
        e.alone->Finish({.rays = 14, .distance = 0.04f});
    }
    return e.alone;
}

std::shared_ptr<Model> WeaponViewModel(std::string_view weaponName)
{
    CheckName(weaponName);
    Entry& e = Cache()[std::string(weaponName)];
    if (!e.view)
    {
        e.view = NewModel("Pivot");
        ModelPart& pivot = e.view->Root();
        BuildWeapon(weaponName, pivot.Add("Weapon"));
        BuildHands(weaponName, pivot);
        e.view->Finish({.rays = 14, .distance = 0.04f});
    }
    return e.view;
}

const WeaponViewPose& GetWeaponViewPose(std::string_view weaponName)
{
    CheckName(weaponName);
    static const WeaponViewPose colt = []
    {
        WeaponViewPose p;
        p.position = {0.125f, -0.155f, 0.43f};
        p.euler = {1, -8, -3};
        // Aimed: the sight line (0.062 above the bore) on the eye's axis, centred.
        p.ironSightOffset = glm::vec3(-p.position.x, -0.062f - p.position.y, -0.03f);
        p.ironSightAngleOffset = -p.euler;
        p.upgradeSightOffset = glm::vec3(-p.position.x, -0.052f - p.position.y, -0.06f);
        p.upgradeSightAngleOffset = -p.euler;
        return p;
    }();
    static const WeaponViewPose revolver = []
    {
        WeaponViewPose p;
        p.position = {0.085f, -0.08f, 0.39f};
        p.euler = {-3, -5, 0};
        p.ironSightOffset = glm::vec3(-p.position.x, -0.013f - p.position.y, -0.03f);
        p.ironSightAngleOffset = -p.euler;
        p.upgradeSightOffset = p.ironSightOffset;
        p.upgradeSightAngleOffset = p.ironSightAngleOffset;
        return p;
    }();
    static const WeaponViewPose knife = []
    {
        WeaponViewPose p;
        p.position = {0.15f, -0.125f, 0.32f};
        p.euler = {-22, -14, -12};
        return p;
    }();
    if (weaponName == "Colt9mmSMG")
        return colt;
    if (weaponName == "M36")
        return revolver;
    return knife;
}
