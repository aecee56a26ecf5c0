#pragma once

#include "Engine/Assets/Assets.h"
#include "ModelScene/LazyTexture/TextureGroup.h"

namespace ModelScene {

/// The lazy textures' way into the asset system.
struct TextureLoader {
    static Engine::AssetHandle GetOperationHandle(Engine::Assets& assets, const QString& assetName);

    /// Waits for the load if need be; gives none unless it succeeded.
    static Engine::Task<Texture> LoadTextureAtIndex(Engine::AssetHandle handle, std::stop_token stop);

    /// Releases the handle when the wait ends in an error or is cancelled.
    static Engine::Task<> LoadHandleAsync(Engine::AssetHandle handle, std::stop_token stop);
};

} // namespace ModelScene
