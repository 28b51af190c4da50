/*
 * Poses copies of the explosive pools' templates in one dusk scene and photographs them group by
 * group. `Copy` builds a still object from a template, `RestOnGround` settles it on the sand with
 * the help of `LowestEnds`, and the studio takes the shots. The groups share the scene and the
 * camera, so the grenades and rockets are switched off once their pictures are taken. The pools
 * must be filled before the first copy is made.
 */
#include "LaunchedGallery.h"

#include "GalleryStudio.h"

#include "foundation/PoolManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/models/MeshBuilder.h"
#include "platform/models/Model.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Allocator.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Skybox.h"
#include "platform/render/SurfaceTexture.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Window.h"
#include "scenes/ExplosiveTemplates.h"
#include "weapons/ClaymoreProjectile.h"
#include "weapons/PooledGrenade.h"
#include "weapons/PooledRocket.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

using namespace engine;

namespace
{
Prefab& Template(PoolManager& pools, const std::string& name)
{
    // The first group with the name wins; an unknown name throws, so the reference returned is
    // always to a real template.
    for (auto& group : pools.m_PoolGroups)
        if (group->name == name)
            return group->targetTemplate;
    throw Exception("no pool " + name);
}

/// A copy of a pool's template, held still where it is put.
GameObject& Copy(Scene& scene, PoolManager& pools, const std::string& name, glm::vec3 at, glm::vec3 euler)
{
    GameObject& o = Template(pools, name).build(scene);
    o.GetTransform().SetPosition(at);
    o.GetTransform().SetEulerAngles(euler);
    // A kinematic body isn't moved by gravity or contacts, so the pose survives the frames drawn
    // before the shot.
    if (auto* body = o.GetComponent<Rigidbody>())
        body->isKinematic = true;
    return o;
}

/// The lowest points of `o`'s drawn meshes ahead of its origin and behind it, along its
/// forward axis.
std::pair<float, float> LowestEnds(GameObject& o)
{
    // Each vertex is taken to world space, so child transforms count too, and the sign of its
    // offset along the forward axis picks the end it belongs to. A vertex level with the origin
    // counts as behind. An end without vertices stays at INFINITY, which callers must expect.
    const glm::vec3 origin = o.GetTransform().Position();
    const glm::vec3 forward = o.GetTransform().Forward();
    float ahead = INFINITY, behind = INFINITY;
    for (auto* shown : o.GetComponentsInChildren<MeshRenderer>())
    {
        if (!shown->mesh)
            continue;
        const glm::mat4 toWorld = shown->GetTransform().LocalToWorld();
        for (const glm::vec3& p : shown->mesh->positions)
        {
            const glm::vec3 w = toWorld * glm::vec4(p, 1);
            float& low = glm::dot(w - origin, forward) > 0 ? ahead : behind;
            low = std::min(low, w.y);
        }
    }
    return {ahead, behind};
}

/// Lays `o` on the ground at y = 0 as a body at rest lies: tipped nose down until its front
/// and its back touch alike (a rocket on its open fins and its warhead), then lowered onto it.
void RestOnGround(GameObject& o)
{
    Transform& t = o.GetTransform();
    const glm::vec3 euler = t.EulerAngles();
    // Tries 121 pitches, a quarter of a degree apart, and keeps the one where the two ends' lowest
    // points differ least; yaw and roll stay as they were. Of equal gaps the first wins. If an end
    // has no vertices, the difference is infinite or NaN, never less than `gap`, and the pitch
    // stays 0.
    float best = 0, gap = INFINITY;
    for (float pitch = -15; pitch <= 15; pitch += 0.25f)
    {
        t.SetEulerAngles({pitch, euler.y, euler.z});
        const auto [ahead, behind] = LowestEnds(o);
        if (std::abs(ahead - behind) < gap)
            gap = std::abs(ahead - behind), best = pitch;
    }
    // The search leaves the object at its last trial, 15 degrees, so the best pitch is set again
    // and the ends measured anew before the height is corrected.
    t.SetEulerAngles({best, euler.y, euler.z});
    const auto [ahead, behind] = LowestEnds(o);
    const float lowest = std::min(ahead, behind);
    // Moves the lowest point to y = 0: a lowest point at 0.03 brings the object down by 0.03, one
    // at -0.02 lifts it by 0.02. An object without vertices has an infinite lowest point and stays
    // where it is.
    if (std::isfinite(lowest))
        t.SetPosition(t.Position() - glm::vec3(0, lowest, 0));
}
} // namespace

int WriteLaunchedPictures(const std::string& dir)
{
    TuneAllocator();
    const std::string out = dir + "/launched";
    std::filesystem::create_directories(out);
    {
        // The block destroys the studio, and its engine and window with it, before the render
        // settings are reset below.
        PictureStudio studio;
        Engine& engine = studio.engine;
        Scene& scene = engine.ActiveScene();
        DuskStage(scene, {.sunAngles = {35, -140, 0},
                          .sunColor = Color::Rgb(0xFFD0A0),
                          .sunIntensity = 1.2f,
                          .sunGlow = false,
                          .fog = 0});
        Camera& camera = StudioCamera(scene);
        // The closest shots stand less than half a metre from their subjects, so the near plane is
        // drawn in to 2 cm.
        camera.nearClipPlane = 0.02f;
        auto& pools = scene.CreateObject("Pools").AddComponent<PoolManager>();
        ExplosiveTemplates::AddPools(pools);

        // The three grenades in a row with a gap between each, noses to the right: the longest
        // is some 11 cm.
        for (int i = 0; i < 3; ++i)
        {
            GameObject& o = Copy(scene, pools, "LauncherGrenade", {-0.14f + 0.14f * i, 0.03f, 0}, {0, 90, 0});
            // The index is cast straight to the enum, so the label's order below has to follow the
            // order of `GrenadeType`'s values 0 to 2.
            o.GetComponent<PooledGrenade>()->SetGrenadeType(static_cast<GrenadeType>(i));
            o.GetComponent<PooledGrenade>()->m_Rotate = false;
        }
        engine.Frame(1.0f / 240);
        // Resting comes after the types are set, because it measures the meshes that the object
        // holds at that moment.
        for (auto* o : scene.FindObjectsOfType<PooledGrenade>())
            RestOnGround(o->Owner());
        PlaceCamera(camera, {0.02f, 0.15f, -0.4f}, {0, 0.02f, 0});
        studio.Shoot("LauncherGrenade: 40 mm, 20 mm, STKGW", out + "/grenades.png");
        for (auto* o : scene.FindObjectsOfType<PooledGrenade>())
            o->Owner().SetActive(false);

        // The three rockets lying on the sand, fins folded in front, open behind; the open ones
        // are rolled to rest on two fins.
        std::vector<PooledRocket*> rockets;
        // Two rows of three, half a metre apart: the folded row at z = 0, nearer the camera, and
        // the open row at z = 0.5 with a roll of 45 degrees, which `RestOnGround` keeps.
        for (int open = 0; open < 2; ++open)
            for (int i = 0; i < 3; ++i)
            {
                GameObject& o = Copy(scene, pools, "LauncherRocket", {-0.5f + 0.5f * i, 0.08f, 0.5f * open},
                                     {0, 80, 45.0f * open});
                auto* rocket = o.GetComponent<PooledRocket>();
                rocket->m_SmokeRef->SetActive(false);
                rocket->m_CleanupAfterExplode[0]->SetActive(false);
                rocket->SetRocketType(static_cast<RocketType>(i));
                if (open)
                    rocket->PlayOpenWingAnimation(static_cast<RocketType>(i));
                rockets.push_back(rocket);
            }
        // Half a second of game time lets the fin animation run before the rockets are measured;
        // their resting pitch depends on where the fins are.
        for (int k = 0; k < 30; ++k)
            engine.Frame(1.0f / 60);
        for (auto* r : rockets)
            RestOnGround(r->Owner());
        PlaceCamera(camera, {0.1f, 0.9f, -1.2f}, {0, 0.05f, 0.25f});
        studio.Shoot("LauncherRocket: M72, PG-7, PG-7VR (fins folded, then open)", out + "/rockets.png");
        PlaceCamera(camera, {0.2f, 0.3f, -0.35f}, {-0.2f, 0.08f, 0.25f});
        studio.Shoot("PG-7 tails: folded (front), open (behind)", out + "/rocket_tails.png");
        for (auto* r : rockets)
            r->Owner().SetActive(false);

        // A rocket in flight, its trail behind it.
        {
            // Built without `Copy`, since this rocket gets a new pose each frame; its body is made
            // kinematic all the same, so that physics doesn't move it as well.
            GameObject& o = Template(pools, "LauncherRocket").build(scene);
            auto* rocket = o.GetComponent<PooledRocket>();
            rocket->SetRocketType(RocketType::RPG7_ORIGINAL);
            rocket->PlayOpenWingAnimation(RocketType::RPG7_ORIGINAL);
            auto* body = o.GetComponent<Rigidbody>();
            body->isKinematic = true;
            rocket->m_SmokeParticleSystem->Play();
            // Flies from x = -14 to x = 3.48 in 20 frames, 0.92 m each, and ends near the point
            // the camera looks at. Going in steps with a frame after each gives the smoke time to
            // play along the path, which a single jump would not.
            for (int k = 0; k < 20; ++k)
            {
                o.GetTransform().SetPosition({-14 + 0.92f * static_cast<float>(k), 1.5f, 4}); // 55 m/s
                o.GetTransform().SetEulerAngles({0, 90, 0});
                engine.Frame(1.0f / 60);
            }
            PlaceCamera(camera, {1, 1.6f, 0.5f}, {3, 1.5f, 4});
            studio.Shoot("A PG-7 rocket in flight", out + "/rocket_flight.png");
            o.SetActive(false);
        }

        // The charges on the ground.
        Copy(scene, pools, "C4Charge", {-0.25f, 0.018f, 0}, {0, 20, 0});
        GameObject& mine = Copy(scene, pools, "ClaymoreMine", {0.2f, 0, 0}, {0, 200, 0});
        mine.GetComponent<ClaymoreProjectile>()->m_ActivatedFeedback->SetActive(true);
        engine.Frame(1.0f / 240);
        PlaceCamera(camera, {0, 0.45f, -0.8f}, {0, 0.04f, 0});
        studio.Shoot("C4Charge and ClaymoreMine (armed)", out + "/charges.png");
        PlaceCamera(camera, {0.55f, 0.25f, -0.55f}, {0.2f, 0.06f, 0});
        studio.Shoot("ClaymoreMine (armed), its convex face", out + "/claymore.png");
    }
    // `RenderSettings` outlives the studio, so its quality and sync choices are cleared here for
    // whatever runs next.
    RenderSettings::Reset();
    return Log::ErrorCount();
}
