/*
 * Connects run-time code to materials and models. A texture slot shows either an asset's file or a
 * single coloured pixel, shader globals merge values and signal so that bindings update, and a
 * mesh renderer turns its enabled state into the model's visibility.
 */
#include "Engine/World/Materials.h"

#include "Engine/Assets/AssetKinds.h"

#include <QQmlEngine>
#include <QQmlListReference>
#include <QQmlProperty>

#include <private/qquick3dmodel_p.h>

namespace Engine {

TextureSlot& TextureSlot::Of(const QObject* material, const char* name)
{
    // For "_BaseMap" this reads "_BaseMap.texture"; a missing property gives an invalid value,
    // which ends in the throw below.
    const QVariant data = QQmlProperty::read(material, QString("%1.texture").arg(name));
    auto* slot = qobject_cast<TextureSlot*>(data.value<QObject*>());
    if (!slot)
        throw Error(QString("The material has no texture slot '%1'.").arg(name));
    return *slot;
}

void TextureSlot::SetTexture(std::shared_ptr<TextureAsset> texture)
{
    _texture = std::move(texture);
    // Source and data are set as a pair, so one is always cleared when the other is in use.
    setSource(_texture ? _texture->file : QUrl());
    setTextureData(_texture ? nullptr : _emptyPixel);
}

void TextureSlot::componentComplete()
{
    QQuick3DTexture::componentComplete();
    const char rgba[] = {char(emptyColor.red()), char(emptyColor.green()), char(emptyColor.blue()),
                         char(emptyColor.alpha())};
    _emptyPixel->setFormat(QQuick3DTextureData::RGBA8);
    _emptyPixel->setSize({1, 1});
    _emptyPixel->setTextureData(QByteArray(rgba, sizeof rgba));
    // Without an image name, a texture set before completion is kept; with neither, this call
    // installs the empty pixel.
    SetTexture(image.isEmpty() ? _texture : Assets::Of(*this).Find<TextureAsset>(image));
}

ShaderGlobals& ShaderGlobals::Of(const QObject& object)
{
    // The object must belong to a QML engine, because the result is dereferenced unchecked.
    return *qmlEngine(&object)->singletonInstance<ShaderGlobals*>(qmlTypeId("Engine", 1, 0, "ShaderGlobals"));
}

void ShaderGlobals::Set(const QVariantMap& values)
{
    _values.insert(values);
    emit changed();
}

QObject* MeshRenderer::Material() const
{
    const QQmlListReference materials(model, "materials");
    return materials.count() > 0 ? materials.at(0) : nullptr;
}

void MeshRenderer::SetMaterial(QObject* material)
{
    const QQmlListReference materials(model, "materials");
    materials.clear();
    if (material)
        materials.append(material);
}

void MeshRenderer::OnCreated()
{
    // Applies the initial state, so a renderer that starts disabled hides its model.
    Show(IsEnabled());
}

void MeshRenderer::OnEnabled()
{
    Show(true);
}

void MeshRenderer::OnDisabled()
{
    Show(false);
}

void MeshRenderer::Show(bool isShown)
{
    if (model)
        model->setVisible(isShown);
}

} // namespace Engine
