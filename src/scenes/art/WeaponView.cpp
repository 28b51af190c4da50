#include "scenes/art/WeaponView.h"

#include "scenes/EffectTemplates.h"
#include "scenes/art/WeaponArt.h"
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
void SetActive(Transform& root, std::string_view name, bool active)
{
    if (Transform* t = root.FindDeep(name))
        t->Owner().SetActive(active);
}
} // namespace

int FirstPersonLayer()
{
    int layer = LayerMask::NameToLayer("FirstPerson");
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

    SetActive(weapon, "HologramSight", false);
    SetActive(weapon, "Grip", false);
    SetActive(weapon, "LongBarrel", false);
    if (weaponName != "M9Knife")
    {
        AddMuzzleFlash(weapon.Find("Muzzle")->Owner(), "MuzzleFlash", weaponName, layer);
        if (Transform* longBarrel = weapon.Find("LongBarrel"))
            AddMuzzleFlash(longBarrel->Find("Muzzle")->Owner(), "LongBarrelFlash", weaponName, layer);
    }

    // Where the shot leaves: the eye, looking along the view (the crosshair), not the muzzle.
    GameObject& shootPoint = scene.CreateObject("ShootPoint", &root.GetTransform());
    shootPoint.SetLayer(layer);
    const glm::quat turn = glm::inverse(Transform::EulerToQuat(pose.euler));
    shootPoint.GetTransform().SetLocalPosition(turn * -pose.position);
    shootPoint.GetTransform().SetLocalRotation(turn);

    root.AddComponent<Animator>().SetController(WeaponController(weaponName));
    return root;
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
    camera.targetTexture = main.targetTexture;
    camera.viewport = main.viewport;
    return camera;
}
