/*
 * Loads textures by key, shares running loads between requests and caches the results until they
 * are released. A key moves from the loading map to the loaded map when its load succeeds, and is
 * never in both. The asset handle is kept separately under the same key, so that either a
 * cancelled load or a finished texture can be given back through it.
 */
#include "ModelScene/LazyTexture/LazyTextureController.h"

#include "Engine/World/Materials.h"
#include "ModelScene/LazyTexture/TextureLoader.h"

namespace ModelScene {

Engine::Task<> LazyTextureController::LoadGroup()
{
    if (!textureGroup)
        Engine::ThrowMissing<TextureGroup>();
    for (MaterialConfig* config : textureGroup->materialConfigs) {
        // Each key is paired with the setter of its slot. A blank key is skipped, and each load is
        // awaited before the next begins.
        for (const auto& [key, set] : {std::pair{config->baseMapTexture, &MaterialConfig::SetBaseMap},
                                       {config->normalMapTexture, &MaterialConfig::SetNormalMap},
                                       {config->metallicMapTexture, &MaterialConfig::SetMetallicGlossMap}}) {
            if (!key.trimmed().isEmpty())
                (config->*set)(co_await LoadTexture(key));
        }
    }
}

Engine::Task<Texture> LazyTextureController::LoadTexture(QString textureKey)
{
    if (Texture cached = _loadedTextures.value(textureKey))
        co_return cached;
    // The local pointer keeps the load alive while waiting, even if a cancellation takes it out of
    // the map.
    if (const auto load = _loadingTasks.value(textureKey))
        co_return co_await load->outcome.GetTask();
    co_return co_await StartLoad(textureKey);
}

Engine::Task<Texture> LazyTextureController::StartLoad(QString textureKey)
{
    const auto handle = _usedAssets[textureKey] =
        TextureLoader::GetOperationHandle(Engine::Assets::Of(*this), textureKey);
    // Entered before the wait below, so that requests arriving in the meantime join this load.
    const auto load = _loadingTasks[textureKey] = std::make_shared<Load>();

    Texture texture;
    std::exception_ptr error;
    try {
        texture = co_await TextureLoader::LoadTextureAtIndex(handle, load->cancellation.get_token());
    } catch (...) {
        // The error is only kept here, because the cancellation check comes first: a cancelled
        // load that throws gives no texture instead of an error.
        error = std::current_exception();
    }
    // A cancelled load has been struck off already, and its key may belong to a newer one by now.
    if (load->cancellation.stop_requested())
        co_return nullptr;

    // Both maps are brought up to date before the outcome is published, so a waiter that resumes
    // and asks again finds the final state. An empty result is not cached, and a later request
    // loads anew.
    _loadingTasks.remove(textureKey);
    if (texture)
        _loadedTextures[textureKey] = texture;
    if (error)
        load->outcome.Fail(error);
    else
        load->outcome.Complete(texture);
    co_return load->outcome.GetTask().Result();
}

Engine::Task<> LazyTextureController::SetTexture(QPointer<QObject> material, QString textureKey, const char* shaderId)
{
    Texture texture = co_await LoadTexture(textureKey);
    // The material may have been destroyed during the load, in which case the texture stays in the
    // cache unused.
    if (material)
        Engine::TextureSlot::Of(material, shaderId).SetTexture(std::move(texture));
}

void LazyTextureController::ReleaseTexture(const QString& textureKey)
{
    // A key is either loading or loaded, so at most one of these calls has an effect; for an
    // unknown key neither does.
    CancelLoadingTask(textureKey);
    ReleaseLoadedTexture(textureKey);
}

void LazyTextureController::ResetLoader()
{
    // `keys()` returns a list of its own, so the loop may remove entries from the map.
    for (const QString& key : _loadedTextures.keys())
        ReleaseLoadedTexture(key);
    for (const QString& key : _loadingTasks.keys())
        CancelLoadingTask(key);
    // The handles go last because the calls above look them up by key to release them.
    _usedAssets.clear();
}

void LazyTextureController::OnDestroyed()
{
    ResetLoader();
    if (textureGroup)
        textureGroup->Release();
}

void LazyTextureController::CancelLoadingTask(const QString& textureKey)
{
    // Taking the load out of the map first frees the key for a new load. The stop request precedes
    // the outcome, so that the suspended `StartLoad` leaves the maps alone when it resumes.
    if (const auto load = _loadingTasks.take(textureKey)) {
        load->cancellation.request_stop();
        _usedAssets[textureKey].Release();
        load->outcome.Cancel();
    }
}

void LazyTextureController::ReleaseLoadedTexture(const QString& textureKey)
{
    // The handle is released only if an entry was really removed, so releasing the same key twice
    // does it once.
    if (_loadedTextures.remove(textureKey))
        _usedAssets[textureKey].Release();
}

} // namespace ModelScene
