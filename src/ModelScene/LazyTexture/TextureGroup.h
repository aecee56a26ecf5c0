#pragma once

#include <QObject>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Engine {
struct TextureAsset;
}

namespace ModelScene {

using Texture = std::shared_ptr<Engine::TextureAsset>;

/// A material with the keys of its full textures and of their placeholders; a blank key means none.
class MaterialConfig : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* material MEMBER material)
    Q_PROPERTY(QString baseMapTexture MEMBER baseMapTexture)
    Q_PROPERTY(QString metallicMapTexture MEMBER metallicMapTexture)
    Q_PROPERTY(QString normalMapTexture MEMBER normalMapTexture)
    Q_PROPERTY(QString baseMapSprite MEMBER baseMapSprite)
    Q_PROPERTY(QString metallicMapSprite MEMBER metallicMapSprite)
    Q_PROPERTY(QString normalMapSprite MEMBER normalMapSprite)

public:
    static constexpr auto BaseMapShaderId = "_BaseMap";
    static constexpr auto BumpMapShaderId = "_BumpMap";
    static constexpr auto MetallicGlossMapShaderId = "_MetallicGlossMap";

    /// A missing texture leaves the slot as it is.
    void SetBaseMap(Texture texture) { Set(BaseMapShaderId, std::move(texture)); }
    void SetNormalMap(Texture texture) { Set(BumpMapShaderId, std::move(texture)); }
    void SetMetallicGlossMap(Texture texture) { Set(MetallicGlossMapShaderId, std::move(texture)); }

    /// Puts the placeholders back.
    void Release();

    QString baseMapTexture;
    QString metallicMapTexture;
    QString normalMapTexture;

private:
    void Set(const char* shaderId, Texture texture);

    QObject* material = nullptr;
    QString baseMapSprite;
    QString metallicMapSprite;
    QString normalMapSprite;
};

/// The materials whose textures one controller loads.
class TextureGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool resetOnDestroy MEMBER resetOnDestroy)
    Q_PROPERTY(QQmlListProperty<ModelScene::MaterialConfig> materialConfigs READ MaterialConfigs)

public:
    void ResetTexture();

    /// Puts the placeholders back if `resetOnDestroy` asks for it.
    void Release();

    QList<MaterialConfig*> materialConfigs;

private:
    QQmlListProperty<MaterialConfig> MaterialConfigs() { return {this, &materialConfigs}; }

    bool resetOnDestroy = false;
};

} // namespace ModelScene
