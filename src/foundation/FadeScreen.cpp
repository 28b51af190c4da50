/*
 * Plays the fade animations and calls back after a fixed wait. FadeScreen drives one scene's
 * overlay, while FadeScreenManager looks that overlay up again on each scene load and forwards
 * requests to it. Until the manager has found an overlay, a request throws and the callback is not
 * run.
 */
#include "foundation/FadeScreen.h"

#include "foundation/DependencyController.h"
#include "foundation/KeptAlive.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/ui/Image.h"

FadeScreenManager* FadeScreenManager::m_Instance = nullptr;

void FadeScreen::FadeIn(TessarokGame::Callbacks::VoidCallback callbackFn)
{
    animator->SetTrigger("FadeIn");
    // Touches are caught from the start of the fade, before the screen is black.
    image->raycastTarget = true;
    StartRoutine(CoCallback(std::move(callbackFn)));
}

void FadeScreen::FadeOut(TessarokGame::Callbacks::VoidCallback callbackFn)
{
    animator->SetTrigger("FadeOut");
    image->raycastTarget = false;
    // Each fade starts its own wait and cancels no earlier one, so two fades within a second both
    // call back.
    StartRoutine(CoCallback(std::move(callbackFn)));
}

/// Calls back once the fade has run its second of game time.
engine::Routine FadeScreen::CoCallback(TessarokGame::Callbacks::VoidCallback callbackFn)
{
    // The wait is not tied to the animator, so an animation of another length would end out of
    // step with the callback.
    co_await engine::Seconds(1);
    if (callbackFn)
        callbackFn();
}

void FadeScreenManager::OnCreate()
{
    m_Kept = TessarokGame::KeepFirstInstance(*this, m_Instance);
}

void FadeScreenManager::OnStart()
{
    // A duplicate must neither listen for scenes nor report the dependency as loaded.
    if (!m_Kept)
        return;
    engine::Engine::Current().sceneLoaded.AddListener(*this,
                                                      [this](engine::Scene& scene)
                                                      {
                                                          fadeScreen = scene.FindObjectOfType<FadeScreen>();
                                                          if (fadeScreen)
                                                              fadeScreen->FadeOut(nullptr);
                                                      });
    // The scene already active gets its overlay here, since its load may precede the listener;
    // this lookup starts no fade.
    fadeScreen = engine::Engine::Current().ActiveScene().FindObjectOfType<FadeScreen>();
    DependencyController::SetLoaded(kClassName, DependencyType::Global);
}

void FadeScreenManager::OnDestroy()
{
    TessarokGame::ForgetInstance(*this, m_Instance);
}

void FadeScreenManager::FadeIn(TessarokGame::Callbacks::VoidCallback callback)
{
    if (!fadeScreen)
        throw engine::MissingReference("This scene has no fade screen");
    fadeScreen->FadeIn(std::move(callback));
}

void FadeScreenManager::FadeOut(TessarokGame::Callbacks::VoidCallback callback)
{
    if (!fadeScreen)
        throw engine::MissingReference("This scene has no fade screen");
    fadeScreen->FadeOut(std::move(callback));
}
