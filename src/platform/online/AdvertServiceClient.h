#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine::online
{

/// How a shown advert ended.
enum class AdvertResult
{
    /// Watched to its end: the reward is earned.
    Finished,
    /// Closed by the player before its end.
    Skipped,
    /// Could not be shown or broke off.
    Failed
};

/// The advert service: initialised once with the application's id, it tells whether a
/// placement has an advert ready and shows one. The result arrives through the callback on the
/// main thread, on a later frame than the request. A real network replaces the house
/// implementation behind this interface.
class AdvertServiceClient
{
public:
    virtual ~AdvertServiceClient() = default;

    virtual void Initialize(const std::string& gameId) = 0;
    virtual bool IsInitialized() const = 0;
    /// False before initialisation, for an unknown placement and while an advert shows.
    virtual bool IsReady(const std::string& placementId) const = 0;
    /// Shows an advert of the placement; `done` is called exactly once.
    virtual void Show(const std::string& placementId, std::function<void(AdvertResult)> done) = 0;
};

/// The advert client in use for the process; the house one unless something else was installed.
class AdvertService
{
public:
    static AdvertServiceClient& Client();
    static void Install(std::unique_ptr<AdvertServiceClient> client);
    static void Reset();
};

} // namespace engine::online
