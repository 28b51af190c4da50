/*
 * Limits rewarded adverts per type by a count and a time stamp, both kept in the settings store.
 * Showing an advert raises the count and sets the stamp to now; the update lowers the count by the
 * whole periods passed and moves the stamp on. The limit test looks only at the count, so a period
 * that has run out frees a view only once the update has run. The component itself just sets up
 * the advert service; the static methods share the store and a replaceable clock.
 */
#include "services/AdsManager.h"

#include "foundation/DependencyController.h"
#include "foundation/GameConfig.h"
#include "foundation/GameSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Transform.h"
#include "platform/online/AdvertServiceClient.h"
#include "platform/storage/SettingsStore.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

// A reference, so it empties by itself when the scene that held the manager is unloaded.
engine::Ref<AdsManager> AdsManager::m_Instance;

const std::string AdsManager::m_CashAdsKey = "cash_ads_count";
const std::string AdsManager::m_CashAdsLastTimeKey = "cash_ads_lasttime";
const std::string AdsManager::m_DoubleRewardAdsKey = "double_reward_ads_count";
const std::string AdsManager::m_DoubleRewardAdsLastTimeKey = "double_reward_lasttime";
const std::string AdsManager::m_NonSkippableAdsID = "rewardedVideo";
const std::string AdsManager::m_TimeFormat = "%Y/%m/%d %H:%M:%S";

namespace
{
// Widened before multiplying, so the product is computed in time_t and not in int.
constexpr std::time_t kPeriod = static_cast<std::time_t>(GameSettings::AdsReduceHour) * 3600;
constexpr AdsType kTypes[] = {AdsType::Cash, AdsType::DoubleReward};

AdsManager::Clock g_Clock;
// Registered during static initialization. The reset brings the system clock back, as Now() falls
// to it when g_Clock is empty.
const bool g_ResetRegistered = engine::StaticReset::Register([] { g_Clock = nullptr; });

engine::SettingsStore& Store()
{
    return engine::SettingsStore::Instance();
}

// Being noreturn, it lets the key lookups end without a return value: a number outside the
// enumeration matches no case and lands here.
[[noreturn]] void InvalidType(AdsType type)
{
    throw engine::Exception("Invalid Ads Type: " + std::to_string(static_cast<int>(type)));
}

int Count(AdsType type)
{
    return Store().GetInt(AdsManager::GetAdsKey(type), 0);
}
} // namespace

const std::string& AdsManager::GetAdsKey(AdsType type)
{
    switch (type)
    {
    case AdsType::Cash:
        return m_CashAdsKey;
    case AdsType::DoubleReward:
        return m_DoubleRewardAdsKey;
    }
    InvalidType(type);
}

const std::string& AdsManager::GetAdsLastTimeKey(AdsType type)
{
    switch (type)
    {
    case AdsType::Cash:
        return m_CashAdsLastTimeKey;
    case AdsType::DoubleReward:
        return m_DoubleRewardAdsLastTimeKey;
    }
    InvalidType(type);
}

void AdsManager::OnCreate()
{
    if (m_Instance && m_Instance.Get() != this)
    {
        // A second manager removes its own object and leaves the first in place; the test in
        // OnStart keeps the second from initializing the service.
        engine::Destroy(Owner());
        return;
    }
    GetTransform().SetParent(nullptr);
    m_Instance = this;
}

void AdsManager::OnStart()
{
    if (m_Instance.Get() != this)
        return;
    engine::online::AdvertService::Client().Initialize(GameConfig::Current().advertId);
    DependencyController::SetLoaded(kClassName, DependencyType::Global);
}

bool AdsManager::CanWatchAds(AdsType type)
{
    return Count(type) < GameSettings::DailyAdsLimit;
}

void AdsManager::ShowAds(AdsType type, const VoidCallback& onSuccess, const VoidCallback& onFailed)
{
    // The keys first: a bad type fails here, not inside the service's answer.
    const std::string countKey = GetAdsKey(type);
    const std::string stampKey = GetAdsLastTimeKey(type);
    auto& service = engine::online::AdvertService::Client();
    if (!service.IsReady(m_NonSkippableAdsID))
    {
        if (onFailed)
            onFailed();
        return;
    }
    // The lambda holds copies of the keys and callbacks and uses no instance, so it can still run
    // after this call has returned.
    service.Show(m_NonSkippableAdsID,
                 [countKey, stampKey, onSuccess, onFailed](engine::online::AdvertResult result)
                 {
                     // Whatever the end, the view counts.
                     Store().SetInt(countKey, Store().GetInt(countKey, 0) + 1);
                     Store().SetString(stampKey, FormatTime(Now()));
                     // Saved before the callbacks, so that one asking CanWatchAds already finds
                     // this view counted.
                     Store().Save();
                     if (result == engine::online::AdvertResult::Finished)
                     {
                         if (onSuccess)
                             onSuccess();
                     }
                     else if (onFailed)
                         onFailed();
                 });
}

std::optional<std::time_t> AdsManager::Stamp(AdsType type)
{
    const std::string& key = GetAdsLastTimeKey(type);
    if (!Store().HasKey(key))
        return std::nullopt;
    if (auto stamp = ParseTime(Store().GetString(key)))
        return stamp;
    // A damaged stamp gives back one view and is then replaced by a sound one.
    return Now() - kPeriod;
}

int AdsManager::GetPassedHours(AdsType type)
{
    auto stamp = Stamp(type);
    if (!stamp)
        return 0;
    return static_cast<int>((Now() - *stamp) / 3600);
}

void AdsManager::UpdateAdsCount()
{
    for (AdsType type : kTypes)
    {
        int count = Count(type);
        // A stamp in the future (the clock was set back) credits nothing.
        int periods = std::max(0, GetPassedHours(type) / GameSettings::AdsReduceHour);
        // If the period were 4 hours and 9 had passed, 9 / 4 would give 2 credits and move the
        // stamp by 8 hours, leaving 1 hour towards the next. With no whole period the stamp stays,
        // so the hours go on adding up.
        if (periods > 0)
        {
            // By every period credited, so that the same hours are never credited twice.
            std::time_t stamp = *Stamp(type) + static_cast<std::time_t>(periods) * kPeriod;
            Store().SetString(GetAdsLastTimeKey(type), FormatTime(stamp));
        }
        // Held at 0, so a long absence builds up no views beyond the limit: 3 counted views and 5
        // periods give 0.
        Store().SetInt(GetAdsKey(type), std::max(0, count - periods));
    }
    Store().Save();
}

AdsManager::TimeSpan AdsManager::GetTimeSpanForNextWatch(AdsType type)
{
    auto stamp = Stamp(type);
    // Without a stamp the wait counts from now, which gives a full period.
    std::time_t base = stamp ? *stamp : Now();
    return TimeSpan(base + kPeriod - Now());
}

int AdsManager::GetRemainHoursForNextWatch(AdsType type)
{
    if (CanWatchAds(type))
        return 0;
    auto seconds = std::max<std::int64_t>(0, GetTimeSpanForNextWatch(type).count());
    return static_cast<int>(seconds / 3600);
}

int AdsManager::GetRemainMinutesForNextWatch(AdsType type)
{
    if (CanWatchAds(type))
        return 0;
    auto seconds = std::max<std::int64_t>(0, GetTimeSpanForNextWatch(type).count());
    // With 7500 seconds left, 7500 % 3600 leaves 300, which is 5 minutes, beside the 2 hours of
    // the other method. In the last minute both give 0 while the view is still refused.
    return static_cast<int>(seconds % 3600 / 60);
}

void AdsManager::SetClock(Clock clock)
{
    g_Clock = std::move(clock);
}

std::time_t AdsManager::Now()
{
    return g_Clock ? g_Clock() : std::time(nullptr);
}

std::string AdsManager::FormatTime(std::time_t time)
{
    // Local time, which ParseTime turns back with mktime; the two must change together or stored
    // stamps are misread.
    std::tm local{};
    localtime_r(&time, &local);
    std::ostringstream out;
    out << std::put_time(&local, m_TimeFormat.c_str());
    return out.str();
}

std::optional<std::time_t> AdsManager::ParseTime(const std::string& text)
{
    std::tm local{};
    std::istringstream in(text);
    in >> std::get_time(&local, m_TimeFormat.c_str());
    if (in.fail())
        return std::nullopt;
    in >> std::ws;
    // Only white space may follow the time, so "2024/01/02 10:00:00 x" gives nothing.
    if (!in.eof())
        return std::nullopt;
    // With -1 mktime works out itself whether daylight saving time applies; the 0 from the
    // initialization would state that it does not.
    local.tm_isdst = -1;
    std::time_t time = std::mktime(&local);
    if (time == static_cast<std::time_t>(-1))
        return std::nullopt;
    return time;
}
