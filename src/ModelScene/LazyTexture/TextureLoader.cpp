/*
 * Starts a texture load through the asset system and waits for it on a handle, which is released
 * if the wait fails before the error goes on to the caller.
 */
#include "ModelScene/LazyTexture/TextureLoader.h"

#include "Engine/Assets/AssetKinds.h"

namespace ModelScene {

Engine::AssetHandle TextureLoader::GetOperationHandle(Engine::Assets& assets, const QString& assetName)
{
    return assets.Load<Engine::TextureAsset>(assetName);
}

Engine::Task<Texture> TextureLoader::LoadTextureAtIndex(Engine::AssetHandle handle, std::stop_token stop)
{
    // A load that is already done skips the wait, so its result is read without suspending.
    if (!handle.IsDone())
        co_await LoadHandleAsync(handle, stop);
    co_return handle.Result<Engine::TextureAsset>();
}

Engine::Task<> TextureLoader::LoadHandleAsync(Engine::AssetHandle handle, std::stop_token stop)
{
    try {
        co_await handle.Completion(stop);
    } catch (const Engine::Error&) {
        handle.Release();
        throw;
    }
}

} // namespace ModelScene
