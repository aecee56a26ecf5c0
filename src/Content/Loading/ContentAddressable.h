#pragma once

#include "Engine/Assets/AssetKinds.h"
#include "Engine/Log.h"

namespace Content {

/// A sound; its key is the path of its file.
struct AudioClip : Engine::Asset {
    static std::shared_ptr<AudioClip> Read(const Engine::Assets& assets, const QString& key)
    {
        auto clip = std::make_shared<AudioClip>();
        clip->source = QUrl::fromLocalFile(assets.PathOf(key));
        return clip;
    }

    QUrl source;
};

/// A field of a content record that names one asset. It loads the asset when first asked, and keeps it.
template <std::derived_from<Engine::Asset> T>
class ContentAddressable : public Engine::Lifetime {
public:
    ContentAddressable(Engine::Assets& assets, QString key) : _assets(&assets), _key(std::move(key)) {}

    /// Cancels whoever still waits from an earlier call. Errors are logged and passed on.
    Engine::Task<std::shared_ptr<T>> LoadContent()
    {
        try {
            const std::stop_token stop = _waiter.Restart();
            co_await GetContentAsync().Completion(stop);
            co_return _loadedContent;
        } catch (const std::exception& error) {
            Engine::Log::Error(Engine::MessageOf(error));
            throw;
        }
    }

    void Cancel() { _waiter.Cancel(); }

    /// Runs when a load completes, and whenever the loaded asset is asked for again.
    std::function<void(const std::shared_ptr<T>&)> OnContentLoaded;

private:
    Engine::AssetHandle GetContentAsync()
    {
        if (_loadedContent) {
            Keep(_loadedContent);
            return Engine::AssetHandle::Completed(_loadedContent);
        }
        const Engine::AssetHandle handle = _assets->Load<T>(_key);
        KeepWhenLoaded(handle);
        return handle;
    }

    Engine::Task<> KeepWhenLoaded(Engine::AssetHandle handle)
    {
        co_await Engine::WaitUntil([&] { return handle.IsDone(); });
        if (auto asset = handle.Result<T>())
            Keep(std::move(asset));
    }

    void Keep(std::shared_ptr<T> asset)
    {
        _loadedContent = std::move(asset);
        if (OnContentLoaded)
            OnContentLoaded(_loadedContent);
    }

    Engine::Ref<Engine::Assets> _assets;
    QString _key;
    std::shared_ptr<T> _loadedContent;
    Engine::Cancellation _waiter;
};

using AudioAddressable = ContentAddressable<AudioClip>;
using HotspotAddressable = ContentAddressable<Engine::TemplateAsset>;

} // namespace Content
