#pragma once

#include "foundation/Callbacks.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "services/AdsType.h"

#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

/// The rewarded adverts: sets the advert service up, shows an advert and keeps, per type, the
/// views counted against the limit and the stamp of the last view in the settings store. At
/// most `GameSettings::DailyAdsLimit` views count per type; one comes back per
/// `GameSettings::AdsReduceHour` hours since the stamp, credited by `UpdateAdsCount` (each
/// time the main screen shows). The rewards are granted by the callers.
///
/// One per scene that offers adverts; it is not kept across scene changes. Every operation but
/// its own set-up is static and works without an instance.
class AdsManager : public engine::Component
{
public:
    using VoidCallback = TessarokGame::Callbacks::VoidCallback;
    /// Seconds since the epoch, as the wall clock gives them.
    using Clock = std::function<std::time_t()>;
    using TimeSpan = std::chrono::seconds;

    static constexpr const char* kClassName = "AdsManager";
    static AdsManager* Instance() { return m_Instance.Get(); }

    static const std::string m_CashAdsKey;
    static const std::string m_CashAdsLastTimeKey;
    static const std::string m_DoubleRewardAdsKey;
    static const std::string m_DoubleRewardAdsLastTimeKey;
    static const std::string m_NonSkippableAdsID;
    /// The stamps' text form, local time on the 24-hour clock ("%Y/%m/%d %H:%M:%S").
    static const std::string m_TimeFormat;

    /// The settings keys of a type; another value raises "Invalid Ads Type: " + its number.
    static const std::string& GetAdsKey(AdsType type);
    static const std::string& GetAdsLastTimeKey(AdsType type);

    static bool CanWatchAds(AdsType type);
    /// Shows an advert and counts the view whatever its end; does not test the limit. Nothing
    /// ready: `onFailed` at once and nothing counted.
    static void ShowAds(AdsType type, const VoidCallback& onSuccess, const VoidCallback& onFailed);
    /// Whole hours since the type's stamp, truncated; 0 without a stamp. A stamp that does not
    /// read counts as one credit period old.
    static int GetPassedHours(AdsType type);
    /// Credits back one view per whole period passed since each type's stamp and moves the
    /// stamp forward by the periods credited.
    static void UpdateAdsCount();
    /// Stamp + one period − now (negative once the period is over).
    static TimeSpan GetTimeSpanForNextWatch(AdsType type);
    /// 0 while below the limit; else the whole hours and the minutes (0 to 59) of the span,
    /// never below 0.
    static int GetRemainHoursForNextWatch(AdsType type);
    static int GetRemainMinutesForNextWatch(AdsType type);

    /// The wall clock in use; empty restores the system clock. Reset with the engine.
    static void SetClock(Clock clock);
    static std::time_t Now();
    static std::string FormatTime(std::time_t time);
    static std::optional<std::time_t> ParseTime(const std::string& text);

    void OnCreate() override;
    void OnStart() override;

private:
    static std::optional<std::time_t> Stamp(AdsType type);
    static engine::Ref<AdsManager> m_Instance;
};
