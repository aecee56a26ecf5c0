#pragma once

#include "Engine/Assets/Assets.h"
#include "Engine/Injection/Injected.h"

namespace Content {

/// Loads assets by key and keeps them. A load that fails or is cancelled is logged and gives none.
class IContentLoader {
public:
    virtual ~IContentLoader() = default;

    template <std::derived_from<Engine::Asset> T>
    Engine::Task<std::shared_ptr<T>> LoadContent(QString assetKey, std::stop_token stop = {})
    {
        co_return std::dynamic_pointer_cast<T>(co_await Load(assetKey, &Engine::Assets::Load<T>, stop));
    }

    virtual void UnloadContent(const QString& assetKey) = 0;

protected:
    using StartLoad = Engine::AssetHandle (Engine::Assets::*)(const QString& key);

    virtual Engine::Task<std::shared_ptr<Engine::Asset>> Load(QString assetKey, StartLoad start,
                                                              std::stop_token stop) = 0;
};

/// The loader of the pack's assets; what it has loaded stays until it is unloaded or the loader goes.
class ContentLoader : public IContentLoader, public Engine::Injectable {
public:
    void UnloadContent(const QString& assetKey) override { _loadedHandles.erase(assetKey); }

private:
    Engine::Task<std::shared_ptr<Engine::Asset>> Load(QString assetKey, StartLoad start, std::stop_token stop) override;

    Engine::Injected<Engine::Assets> _assets{this};
    std::map<QString, Engine::AssetHandle> _loadedHandles;
};

} // namespace Content
