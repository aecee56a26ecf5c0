#include "Engine/World/Materials.h"

#include "Engine/Assets/AssetKinds.h"

#include <QQmlEngine>
#include <QQmlListReference>
#include <QQmlProperty>

#include <private/qquick3dmodel_p.h>

namespace Engine {

TextureSlot& TextureSlot::Of(const QObject* material, const char* name)
{
    const QVariant data = QQmlProperty::read(material, QString("%1.texture.textureData").arg(name));
    auto* slot = qobject_cast<TextureSlot*>(data.value<QObject*>());
    if (!slot)
        throw Error(QString("The material has no texture slot '%1'.").arg(name));
    return *slot;
}

void TextureSlot::SetTexture(std::shared_ptr<TextureAsset> texture)
{
    _texture = std::move(texture);
    const char empty[] = {char(emptyColor.red()), char(emptyColor.green()), char(emptyColor.blue()),
                          char(emptyColor.alpha())};
    setFormat(RGBA8);
    setSize(_texture ? _texture->size : QSize(1, 1));
    setTextureData(_texture ? _texture->pixels : QByteArray(empty, sizeof empty));
}

void TextureSlot::componentComplete()
{
    QQuick3DTextureData::componentComplete();
    SetTexture(source.isEmpty() ? _texture : Assets::Of(*this).Find<TextureAsset>(source));
}

ShaderGlobals& ShaderGlobals::Of(const QObject& object)
{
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
