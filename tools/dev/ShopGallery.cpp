/*
 * Stands the nine kinds of shop in one row in a dusk scene and photographs them with a single
 * studio: first the whole row from three places, then each kind by itself from two. Hiding all but
 * one stand is what turns the shared scene into close-ups, so the row pictures have to be taken
 * before that loop. The studio lives in an inner block and is gone before the render settings are
 * reset and the error count is read.
 */
#include "ShopGallery.h"

#include "GalleryStudio.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Allocator.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Window.h"
#include "scenes/art/ShopArt.h"

#include <filesystem>
#include <utility>

using namespace engine;

int WriteShopPictures(const std::string& dir)
{
    TuneAllocator();
    const std::string out = dir + "/shops";
    std::filesystem::create_directories(out);
    {
        PictureStudio studio;
        Engine& engine = studio.engine;
        Scene& scene = engine.ActiveScene();
        DuskStage(scene);
        Camera& camera = StudioCamera(scene);

        const std::pair<ShopType, const char*> kinds[] = {{ShopType::Ammo, "Ammo"},
                                                          {ShopType::Handgun, "Handgun"},
                                                          {ShopType::SMG, "SMG"},
                                                          {ShopType::Shotgun, "Shotgun"},
                                                          {ShopType::Rifle, "Rifle"},
                                                          {ShopType::DMR, "DMR"},
                                                          {ShopType::SniperRifle, "SniperRifle"},
                                                          {ShopType::Explosive, "Explosive"},
                                                          {ShopType::Sentry, "Sentry"}};
        constexpr float kSpacing = 2.0f;
        // Centres the nine stands on x = 0: they run from -2 * 4 = -8 to -8 + 2 * 8 = 8.
        const float first = -kSpacing * 4;
        std::vector<GameObject*> stands;
        for (int i = 0; i < 9; ++i)
        {
            GameObject& marker = BuildShopStand(scene, kinds[i].first, {first + kSpacing * i, 0, 0}, 0);
            // BuildShopStand hands back a marker; the object of the marker's parent is kept, so
            // that switching it off below takes away the stand and not the marker alone.
            stands.push_back(&marker.GetTransform().Parent()->Owner());
        }
        engine.Frame(1.0f / 240);

        PlaceCamera(camera, {0, 2.2f, 11}, {0, 1.0f, 0});
        studio.Shoot("Every shop - from the front, 11 m", out + "/row_front.png");
        PlaceCamera(camera, {0, 2.2f, -11}, {0, 1.0f, 0});
        studio.Shoot("Every shop - from behind, 11 m", out + "/row_back.png");
        PlaceCamera(camera, {first - 6, 1.7f, 4}, {first + 2, 1.0f, 0});
        studio.Shoot("Every shop - along the row", out + "/row_side.png");
        for (int i = 0; i < 9; ++i)
        {
            // The neighbours are only 2 m away and would crowd a close picture, so stand i alone
            // stays active.
            for (int j = 0; j < 9; ++j)
                stands[j]->SetActive(j == i);
            const float x = first + kSpacing * i;
            PlaceCamera(camera, {x + 1.6f, 1.7f, 2.6f}, {x, 1.0f, 0});
            studio.Shoot(std::string(kinds[i].second) + " - three-quarter, 3 m",
                         out + "/" + kinds[i].second + ".png");
            PlaceCamera(camera, {x - 1.8f, 1.7f, -2.4f}, {x, 1.0f, 0});
            studio.Shoot(std::string(kinds[i].second) + " - from behind, 3 m",
                         out + "/" + kinds[i].second + "_back.png");
        }
    }
    RenderSettings::Reset();
    return Log::ErrorCount();
}
