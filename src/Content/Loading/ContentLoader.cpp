/*
 * Gives the asset for a key from the kept handles, or loads it and turns a failure or cancellation
 * into a log entry and a null result.
 */
#include "Content/Loading/ContentLoader.h"

#include "Engine/Log.h"

namespace Content {

using namespace Engine;

Task<std::shared_ptr<Asset>> ContentLoader::Load(QString assetKey, StartLoad start, std::stop_token stop)
{
    // A kept asset is returned even when a stop has been requested, since there is nothing to wait
    // for.
    if (const auto cached = _loadedHandles.find(assetKey); cached != _loadedHandles.end())
        co_return cached->second.Result<Asset>();

    AssetHandle handle;
    try {
        handle = std::invoke(start, *_assets, assetKey);
        co_await handle.Completion(stop);
        // Reached only if the wait did not throw, so a failed or cancelled key starts a new load
        // next time.
        _loadedHandles[assetKey] = handle;
        co_return handle.Result<Asset>();
    } catch (const Cancelled&) {
        Log::Info(QString("Content loading cancelled for key '%1'").arg(assetKey));
    } catch (const InvalidKey& error) {
        Log::Error(QString("Invalid asset key '%1': %2").arg(assetKey, MessageOf(error)));
    } catch (const std::exception& error) {
        Log::Error(QString("Unexpected error loading content with key '%1': %2").arg(assetKey, MessageOf(error)));
    }
    handle.Release();
    co_return nullptr;
}

} // namespace Content
