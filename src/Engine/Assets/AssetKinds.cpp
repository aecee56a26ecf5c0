/*
 * Reads QML templates and pictures from the pack, throwing when one cannot be used.
 */
#include "Engine/Assets/AssetKinds.h"

#include <QImageReader>
#include <QQmlComponent>

namespace Engine {

std::shared_ptr<TemplateAsset> TemplateAsset::Read(Assets& assets, const QString& key)
{
    auto asset = std::make_shared<TemplateAsset>();
    // Components stay children of `assets`, named by key, so they outlive their `TemplateAsset`.
    // One that failed to compile is found again too, and throws the same error.
    asset->source = assets.findChild<QQmlComponent*>(key, Qt::FindDirectChildrenOnly);
    if (!asset->source) {
        asset->source = new QQmlComponent(&assets.Qml(), QUrl::fromLocalFile(assets.PathOf(key)), &assets);
        asset->source->setObjectName(key);
    }
    if (!asset->source->isReady())
        throw Error(asset->source->errorString().trimmed());
    return asset;
}

std::shared_ptr<TextureAsset> TextureAsset::Read(const Assets& assets, const QString& key)
{
    QImageReader reader(assets.PathOf(key));
    // Taken before scaling, so `asset->size` is the file's own. A 1024x8 picture is decoded at
    // 16x8, just to prove it readable.
    const QSize size = reader.size();
    // Scaled as it is read, so that the whole picture is never in memory.
    reader.setScaledSize(size.boundedTo({16, 16}));
    if (reader.read().isNull())
        throw Error(QString("Cannot read the texture '%1': %2").arg(key, reader.errorString()));
    auto asset = std::make_shared<TextureAsset>();
    asset->size = size;
    asset->file = assets.Url(key);
    return asset;
}

} // namespace Engine
