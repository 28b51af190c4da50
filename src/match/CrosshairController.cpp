/*
 * Switches the crosshair picture by kind and plays the hit markers. The current scene's controller
 * is published in OnCreate, so Instance gives null before that.
 */
#include "match/CrosshairController.h"

#include "platform/animation/Animator.h"
#include "platform/core/Errors.h"
#include "platform/ui/Image.h"

#include <string>

engine::Ref<CrosshairController> CrosshairController::m_Instance;

std::string CrosshairName(Crosshair crosshair)
{
    switch (crosshair)
    {
    case Crosshair::Cross:
        return "Cross";
    case Crosshair::Circle:
        return "Circle";
    }
    return std::to_string(static_cast<int>(crosshair));
}

void CrosshairController::OnCreate()
{
    m_Instance = this;
}

void CrosshairController::SetCrosshair(Crosshair crosshair)
{
    for (const CrosshairInfo& info : crosshairs)
    {
        if (info.crosshair != crosshair)
            continue;
        // Both the record and the picture change only after a match, so an unknown kind leaves the
        // old crosshair in place before the exception.
        currentCrosshairInfo = info;
        crosshairImage->sprite = info.sprite;
        // Choosing a crosshair also undoes an earlier Hide.
        if (!crosshairImage->Enabled())
            crosshairImage->SetEnabled(true);
        return;
    }
    throw engine::Exception("Couldn't found matching crosshair " + CrosshairName(crosshair));
}

void CrosshairController::MarkHit()
{
    // Blends into "Show" almost at once, so the marker appears with the hit.
    crosshairAnimator->CrossFade("Show", 0.01f);
}

void CrosshairController::MarkScopeHit()
{
    scopedHitAnimator->CrossFade("Show", 0.01f);
}

void CrosshairController::Show()
{
    crosshairImage->SetEnabled(true);
}

void CrosshairController::Hide()
{
    crosshairImage->SetEnabled(false);
}
