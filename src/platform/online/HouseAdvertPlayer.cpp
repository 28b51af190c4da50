/*
 * Drives a showing advert's panel from its own clock and hands the outcome to the service. The
 * service clears the player's pointer before it destroys the panel itself, so only a panel that
 * goes for another reason is reported as failed.
 */
#include "platform/online/HouseAdvertPlayer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/online/HouseAdverts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine::online
{

void HouseAdvertPlayer::OnStart()
{
    Refresh();
}

void HouseAdvertPlayer::OnFrame()
{
    m_Elapsed += Time::UnscaledDeltaTime();
    Refresh();
    if (m_Elapsed >= seconds && service)
        service->Finish(AdvertResult::Finished);
}

void HouseAdvertPlayer::OnDestroy()
{
    if (service)
    {
        auto* owner = service;
        service = nullptr;
        owner->m_Panel = nullptr; // already going
        owner->Finish(AdvertResult::Failed);
    }
}

void HouseAdvertPlayer::Refresh()
{
    // Rounded up: with 15 seconds and 0.2 elapsed the text still says 15, and 0 appears only once
    // the time is up.
    int left = static_cast<int>(std::ceil(std::max(0.0f, seconds - m_Elapsed)));
    if (auto* text = countdown.Get())
        text->text = fmt::format("Reward in {} s", left);
    if (auto* button = skipButton.Get())
        if (Skippable() != button->Owner().ActiveSelf())
            button->Owner().SetActive(Skippable());
    if (auto* bar = progress.Get(); bar && bar->ParentWidget())
    {
        float share = seconds > 0 ? std::clamp(m_Elapsed / seconds, 0.0f, 1.0f) : 1.0f;
        bar->anchorMax.x = share;
    }
}

} // namespace engine::online
