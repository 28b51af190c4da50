/*
 * Builds a black image on its own canvas with an animator that drives its alpha, and hands both to
 * the FadeScreen component.
 */
#include "scenes/FadeOverlay.h"

#include "foundation/FadeScreen.h"
#include "platform/animation/Animator.h"
#include "platform/animation/FadeController.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"

void AddFadeOverlay(engine::Scene& scene)
{
    auto& canvas = engine::ui::CreateCanvas(scene, "FadeCanvas");
    canvas.sortOrder = 1000;
    auto& overlay = scene.CreateObject("FadeScreen", &canvas.GetTransform());
    auto& image = overlay.AddComponent<engine::ui::Image>();
    image.Fill();
    image.color = engine::Color::Black();
    auto& animator = overlay.AddComponent<engine::Animator>();
    // The machine begins in its covered state, matching the opaque black set above.
    engine::FadeMachine machine;
    machine.startIn = true;
    // The callback keeps a reference to the image, so the image must outlive the animator's use of
    // it.
    engine::AttachFade(
        animator, [&image](float alpha) { image.color.a = alpha; }, machine);
    auto& fade = overlay.AddComponent<FadeScreen>();
    fade.animator = &animator;
    fade.image = &image;
}
