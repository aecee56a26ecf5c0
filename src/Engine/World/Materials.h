#pragma once

#include "Engine/Scene/Component.h"

#include <QColor>
#include <QQuick3DTextureData>

#include <private/qquick3dtexture_p.h>

Q_MOC_INCLUDE(<private / qquick3dmodel_p.h>)

class QQuick3DModel;

namespace Engine {

struct TextureAsset;

/// A texture that is replaceable at run time: `property TextureInput _BaseMap` whose texture is a `TextureSlot` is the
/// material's slot "_BaseMap". It starts with the pack's `image`, and is one pixel of `emptyColor` while it holds none.
class TextureSlot : public QQuick3DTexture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(QColor emptyColor MEMBER emptyColor)

public:
    /// The slot of that name in a custom material; throws when there is none.
    static TextureSlot& Of(const QObject* material, const char* name);

    std::shared_ptr<TextureAsset> Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<TextureAsset> texture);

protected:
    void componentComplete() override;

private:
    QString image;
    QColor emptyColor = Qt::white;
    std::shared_ptr<TextureAsset> _texture;
    QQuick3DTextureData* _emptyPixel = new QQuick3DTextureData(this);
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
