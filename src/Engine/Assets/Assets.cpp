/*
 * Resolves pack paths, reads files and loads assets through a cache that does not keep them alive.
 * `Start` returns a handle at once, while `Fill` goes on and writes the outcome into the state
 * they share. `Release` empties that state for each copy of the handle, which ends waits and makes
 * `Fill` drop its outcome.
 */
#include "Engine/Assets/Assets.h"

#include "Engine/Log.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>

namespace Engine {
namespace {

constexpr auto EngineProperty = "pack";

} // namespace

AssetHandle AssetHandle::Completed(std::shared_ptr<Asset> asset)
{
    AssetHandle handle;
    handle._state = std::make_shared<State>(AssetStatus::Succeeded, std::move(asset));
    return handle;
}

void AssetHandle::Release()
{
    if (_state)
        *_state = {.isReleased = true};
}

// Takes the handle by value, so the state lives as long as the wait does.
Task<> AssetHandle::Await(AssetHandle handle, std::stop_token stop)
{
    co_await WaitUntil([&] { return handle.IsDone(); }, stop);
    // A release counts as done and so ends the wait above; here it becomes a cancellation instead
    // of a success.
    if (!handle.IsValid())
        throw Cancelled();
    if (handle._state->error)
        std::rethrow_exception(handle._state->error);
}

Assets::Assets(const QString& root, QQmlEngine& engine) : _root(QDir(root).absolutePath()), _engine(engine)
{
    // Without this the QML engine would take the singleton for its own and delete it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    engine.setProperty(EngineProperty, QVariant::fromValue(this));
}

Assets::~Assets()
{
    // Readers still running on workers hold a plain pointer to this object, so they must end
    // first.
    if (FrameLoop::Exists())
        FrameLoop::Current().WaitForWorkers();
}

Assets* Assets::create(QQmlEngine* engine, QJSEngine*)
{
    return engine->property(EngineProperty).value<Assets*>();
}

Assets& Assets::Of(const QObject& object)
{
    return *create(qmlEngine(&object), nullptr);
}

bool Assets::StaysInside(const QString& path)
{
    // The colon rules out schemes and drive letters. Only a whole ".." part is refused: "a/../b"
    // fails, "a..b/c" passes.
    const bool hasOddCharacter = std::ranges::any_of(path, [](QChar c) { return c == ':' || c == '\\' || c < u' '; });
    return !hasOddCharacter && !path.startsWith('/') && !path.split('/').contains("..");
}

QString Assets::PathOf(const QString& path) const
{
    if (!StaysInside(path))
        throw InvalidKey(QString("'%1' is not a path inside the pack.").arg(path));
    const QFileInfo file(_root + '/' + path);
    if (!file.isFile())
        throw InvalidKey(QString("The pack has no file '%1'.").arg(path));
    return file.filePath();
}

QByteArray Assets::ReadFile(const QString& path) const
{
    QFile file(PathOf(path));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QString("Cannot read '%1': %2").arg(path, file.errorString()));
    return file.readAll();
}

QUrl Assets::Url(const QString& path) const
{
    return path.isEmpty() || !StaysInside(path) ? QUrl() : QUrl::fromLocalFile(_root + '/' + path);
}

bool Assets::Has(const QString& path) const
{
    return !path.isEmpty() && StaysInside(path) && QFileInfo(_root + '/' + path).isFile();
}

void Assets::LogFailure(const QString& key, const std::exception& error)
{
    Log::Error(QString("Cannot load '%1': %2").arg(key, MessageOf(error)));
}

std::shared_ptr<Asset> Assets::Cached(const CacheKey& key) const
{
    const auto found = _cache.find(key);
    // An entry whose asset is gone locks to null, which callers treat like a missing one.
    return found == _cache.end() ? nullptr : found->second.lock();
}

std::shared_ptr<Asset> Assets::Remember(const CacheKey& key, std::shared_ptr<Asset> asset)
{
    // Of two overlapping loads the first to finish wins, so that both give the same object.
    if (auto earlier = Cached(key))
        return earlier;
    // Also overwrites an entry that has expired.
    _cache[key] = asset;
    return asset;
}

AssetHandle Assets::Start(CacheKey key, bool isOnWorker, Reader read)
{
    AssetHandle handle;
    handle._state = std::make_shared<AssetHandle::State>();
    Fill(handle._state, std::move(key), isOnWorker, std::move(read));
    return handle;
}

Task<> Assets::Fill(std::shared_ptr<AssetHandle::State> state, CacheKey key, bool isOnWorker, Reader read)
{
    AssetHandle::State outcome{AssetStatus::Succeeded, Cached(key)};
    try {
        if (isOnWorker && !outcome.asset) {
            outcome.asset = Remember(key, co_await RunOnWorker(read));
        } else {
            // Even a cached asset waits a frame here, so a load never finishes inside `Start`.
            co_await NextFrame();
            // A load released during that frame skips the read.
            if (!outcome.asset && !state->isReleased)
                outcome.asset = Remember(key, read());
        }
    } catch (const std::exception&) {
        outcome = {.status = AssetStatus::Failed, .error = std::current_exception()};
    }
    if (!state->isReleased)
        *state = std::move(outcome);
}

} // namespace Engine
