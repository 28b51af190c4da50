/*
 * Assembles the first-person weapon: a posed root object holds the instantiated view model, the
 * muzzle flashes, a shoot point and the animator. The weapon's name is the key for its pose, art
 * entry, model and controller, so all four lookups must know it. Building hides the upgrade parts,
 * and ShowWeaponUpgrades later swaps them with the parts they replace. The objects and the weapon
 * camera agree on one layer, looked up by name on each call.
 */
#include "scenes/art/WeaponView.h"

#include "scenes/EffectTemplates.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClips.h"

#include "platform/animation/Animator.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/models/Model.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"

using namespace engine;

namespace
{
// A name that matches no part is skipped silently, unlike a missing muzzle, which throws.
void SetActive(Transform& root, std::string_view name, bool active)
{
    if (Transform* t = root.FindDeep(name))
        t->Owner().SetActive(active);
}
/// The part at `path` ("LongBarrel/Muzzle") below `root`.
Transform* FindPath(Transform& root, std::string_view path)
{
    Transform* at = &root;
    while (at && !path.empty())
    {
        const std::size_t slash = path.find('/');
        at = at->Find(path.substr(0, slash));
        // "LongBarrel/Muzzle" steps to LongBarrel, then Muzzle; without a slash the path becomes
        // empty and the loop ends.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}
} // namespace

int FirstPersonLayer()
{
    int layer = LayerMask::NameToLayer("FirstPerson");
    // Callers shift 1u by this value, so a negative index must not get through.
    if (layer < 0)
        throw Exception("No layer named FirstPerson");
    return layer;
}

GameObject& BuildWeaponView(Scene& scene, std::string_view weaponName, Transform* parent)
{
    const WeaponViewPose& pose = GetWeaponViewPose(weaponName);
    const int layer = FirstPersonLayer();
    GameObject& root = scene.CreateObject(std::string(weaponName), parent);
    root.SetLayer(layer);
    root.GetTransform().SetLocalPosition(pose.position);
    root.GetTransform().SetLocalEulerAngles(pose.euler);
    GameObject& view = WeaponViewModel(weaponName)->Instantiate(scene, &root.GetTransform(), layer);
    Transform& weapon = *view.GetTransform().Find("Weapon");

    const WeaponArtEntry& art = GetWeaponArt(weaponName);
    for (const auto& part : art.upgradeParts)
        SetActive(weapon, part, false);
    for (const auto& [flash, muzzle] : art.flashes)
    {
        Transform* at = FindPath(weapon, muzzle);
        if (!at)
            throw Exception(std::string(weaponName) + ": no muzzle part " + muzzle);
        AddMuzzleFlash(at->Owner(), flash, art.flashScale, layer);
    }

    // Where the shot leaves: the eye, looking along the view (the crosshair), not the muzzle.
    GameObject& shootPoint = scene.CreateObject("ShootPoint", &root.GetTransform());
    shootPoint.SetLayer(layer);
    // Undoes the root's pose so the point lands on the parent's origin and axes: with no rotation,
    // a pose at (0.1, -0.2, 0.3) gives (-0.1, 0.2, -0.3).
    const glm::quat turn = glm::inverse(Transform::EulerToQuat(pose.euler));
    shootPoint.GetTransform().SetLocalPosition(turn * -pose.position);
    shootPoint.GetTransform().SetLocalRotation(turn);

    root.AddComponent<Animator>().SetController(WeaponController(weaponName));
    return root;
}

void ShowWeaponUpgrades(Transform& weapon, std::string_view weaponName, bool upgraded)
{
    const WeaponArtEntry& art = GetWeaponArt(weaponName);
    // Hiding runs first, so a part in both lists ends up as the second loop sets it.
    for (const auto& part : art.replacedParts)
        SetActive(weapon, part, !upgraded);
    for (const auto& part : art.upgradeParts)
        SetActive(weapon, part, upgraded);
}

Camera& AddWeaponCamera(Camera& main)
{
    const int layer = FirstPersonLayer();
    main.cullingMask &= ~(1u << layer);
    GameObject& holder = main.Owner().GetScene().CreateObject("WeaponCamera", &main.GetTransform());
    Camera& camera = holder.AddComponent<Camera>();
    camera.depth = main.depth + 1;
    camera.clearFlags = CameraClear::DepthOnly;
    camera.cullingMask = 1u << layer;
    camera.fieldOfView = 54;
    camera.nearClipPlane = 0.01f;
    camera.farClipPlane = 4;
    // Copied once: assigning main a new target or viewport later does not update this camera.
    camera.targetTexture = main.targetTexture;
    camera.viewport = main.viewport;
    return camera;
}
