#pragma once

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Component.h"
#include "ModelScene/LazyTexture/TextureGroup.h"

namespace ModelScene {

/// Replaces the placeholders of a texture group with the full textures, one after another, once its object is created.
class LazyTextureController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ModelScene::TextureGroup* textureGroup MEMBER textureGroup)

public:
    /// Requests for one key share one load. When that is cancelled the first gets none and the others `Cancelled`.
    Engine::Task<Texture> LoadTexture(QString textureKey);

    /// Clears the slot when there is no texture.
    Engine::Task<> SetTexture(QPointer<QObject> material, QString textureKey, const char* shaderId);

    /// Gives a texture back, loaded or not. A material that holds it keeps it.
    void ReleaseTexture(const QString& textureKey);
    void ResetLoader();

protected:
    void OnCreated() override { LoadGroup(); }
    void OnDestroyed() override;

private:
    struct Load {
        Engine::CompletionSource<Texture> outcome;
        std::stop_source cancellation;
    };

    Engine::Task<> LoadGroup();
    Engine::Task<Texture> StartLoad(QString textureKey);
    void CancelLoadingTask(const QString& textureKey);
    void ReleaseLoadedTexture(const QString& textureKey);

    TextureGroup* textureGroup = nullptr;
    QHash<QString, Engine::AssetHandle> _usedAssets;
    QHash<QString, Texture> _loadedTextures;
    QHash<QString, std::shared_ptr<Load>> _loadingTasks;
};

} // namespace ModelScene
