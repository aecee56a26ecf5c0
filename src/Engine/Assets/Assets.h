#pragma once

#include "Engine/Tasks/Waits.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <typeindex>

class QJSEngine;
class QQmlEngine;

namespace Engine {

/// Something read from the pack. A kind of asset supplies
/// `static std::shared_ptr<Kind> Read(Assets&, const QString& key)`, and `ReadsOnWorker = true` if that is slow and
/// uses nothing of `Assets` but its const functions.
struct Asset {
    static constexpr bool ReadsOnWorker = false;
    virtual ~Asset() = default;
};

/// A key that names nothing in the pack.
class InvalidKey : public Error {
public:
    using Error::Error;
};

enum class AssetStatus { Loading, Succeeded, Failed };

/// One load. Copies share it, and it keeps its asset until it is released or the last copy is gone.
class AssetHandle {
public:
    AssetHandle() = default;
    static AssetHandle Completed(std::shared_ptr<Asset> asset);

    bool IsValid() const { return _state && !_state->isReleased; }
    bool IsDone() const { return Status() != AssetStatus::Loading; }

    /// A handle that is not valid counts as failed.
    AssetStatus Status() const { return IsValid() ? _state->status : AssetStatus::Failed; }

    /// None unless the load succeeded with a `T`.
    template <class T>
    std::shared_ptr<T> Result() const
    {
        return IsValid() ? std::dynamic_pointer_cast<T>(_state->asset) : nullptr;
    }

    /// Waits until the load is done, and throws its error. Releasing the handle meanwhile cancels the wait.
    Task<> Completion(std::stop_token stop = {}) const { return Await(*this, std::move(stop)); }

    void Release();

private:
    friend class Assets;

    struct State {
        AssetStatus status = AssetStatus::Loading;
        std::shared_ptr<Asset> asset;
        std::exception_ptr error;
        bool isReleased = false;
    };

    static Task<> Await(AssetHandle handle, std::stop_token stop);

    std::shared_ptr<State> _state;
};

/// The pack: read-only files and the assets made of them. No path given to it reaches outside the pack. While an asset
/// is held anywhere, its key gives that same object. QML knows it as `Pack`.
class Assets : public QObject, public Lifetime {
    Q_OBJECT
    QML_NAMED_ELEMENT(Pack)
    QML_SINGLETON

public:
    Assets(const QString& root, QQmlEngine& engine);
    ~Assets() override;
    static Assets* create(QQmlEngine* engine, QJSEngine*);

    /// The pack of the QML engine that made `object`.
    static Assets& Of(const QObject& object);

    QQmlEngine& Qml() const { return _engine; }

    /// Whether `path` is relative, names no scheme and has no ".." in it.
    static bool StaysInside(const QString& path);

    /// The file's full path; throws `InvalidKey` unless it exists inside the pack.
    QString PathOf(const QString& path) const;
    QByteArray ReadFile(const QString& path) const;

    /// The file's address, whether it exists or not; empty for an empty path or one that leaves the pack.
    Q_INVOKABLE QUrl Url(const QString& path) const;
    /// Whether the pack has the file, for a scene that does without one that a pack may leave out.
    Q_INVOKABLE bool Has(const QString& path) const;

    /// Reads an asset now; throws when that fails.
    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Get(const QString& key)
    {
        const CacheKey cacheKey{typeid(T), key};
        auto asset = Cached(cacheKey);
        return std::static_pointer_cast<T>(asset ? asset : Remember(cacheKey, T::Read(*this, key)));
    }

    /// For keys set in a scene: gives none for an empty key, and logs the error and gives none when reading fails.
    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Find(const QString& key)
    {
        try {
            return key.isEmpty() ? nullptr : Get<T>(key);
        } catch (const std::exception& error) {
            LogFailure(key, error);
            return nullptr;
        }
    }

    /// Starts a load that ends in a later frame.
    template <std::derived_from<Asset> T>
    AssetHandle Load(const QString& key)
    {
        return Start({typeid(T), key}, T::ReadsOnWorker, [this, key] { return T::Read(*this, key); });
    }

private:
    using CacheKey = std::pair<std::type_index, QString>;
    using Reader = std::function<std::shared_ptr<Asset>()>;

    static void LogFailure(const QString& key, const std::exception& error);
    std::shared_ptr<Asset> Cached(const CacheKey& key) const;
    std::shared_ptr<Asset> Remember(const CacheKey& key, std::shared_ptr<Asset> asset);
    AssetHandle Start(CacheKey key, bool isOnWorker, Reader read);
    Task<> Fill(std::shared_ptr<AssetHandle::State> state, CacheKey key, bool isOnWorker, Reader read);

    const QString _root;
    QQmlEngine& _engine;
    std::map<CacheKey, std::weak_ptr<Asset>> _cache;
};

} // namespace Engine
