#pragma once

#include "Engine/Scene/Component.h"

#include <QColor>
#include <QQuick3DTextureData>

Q_MOC_INCLUDE(<private / qquick3dmodel_p.h>)

class QQuick3DModel;

namespace Engine {

struct TextureAsset;

/// A texture's pixels, replaceable at run time: `property TextureInput _BaseMap` whose texture has a `TextureSlot` as
/// its `textureData` is the material's slot "_BaseMap". It starts with the pack's image `source`, and is one pixel of
/// `emptyColor` while it holds no texture.
class TextureSlot : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(QColor emptyColor MEMBER emptyColor)

public:
    /// The slot of that name in a custom material; throws when there is none.
    static TextureSlot& Of(const QObject* material, const char* name);

    std::shared_ptr<TextureAsset> Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<TextureAsset> texture);

protected:
    void componentComplete() override;

private:
    QString source;
    QColor emptyColor = Qt::white;
    std::shared_ptr<TextureAsset> _texture;
};

/// Parameters that any material can bind to by name: `ShaderGlobals.values._CutMargin ?? 0`.
class ShaderGlobals : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantMap values READ Values NOTIFY changed)

public:
    /// The parameters of the QML engine that made `object`.
    static ShaderGlobals& Of(const QObject& object);

    QVariantMap Values() const { return _values; }

    /// Replaces the given parameters and keeps the others.
    void Set(const QVariantMap& values);

signals:
    void changed();

private:
    QVariantMap _values;
};

/// Draws `model` while it is enabled. The model has one material, and nothing inside it.
class MeshRenderer : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuick3DModel* model MEMBER model)

public:
    QObject* Material() const;
    void SetMaterial(QObject* material);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Show(bool isShown);

    QQuick3DModel* model = nullptr;
};

} // namespace Engine
