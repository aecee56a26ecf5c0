#pragma once

#include "Engine/Assets/Assets.h"

#include <QSize>
#include <QUrl>

class QQmlComponent;

namespace Engine {

/// A scene-object template; its key is the path of a QML file. A key gives the same `source` for the whole run.
struct TemplateAsset : Asset {
    static std::shared_ptr<TemplateAsset> Read(Assets& assets, const QString& key);

    QQmlComponent* source = nullptr;
};

/// A picture for a material; its key is the path of an image file. Loading only proves that it can be read: the
/// renderer takes the pixels from the file when it first draws them, so that they are in memory once, or not at all.
struct TextureAsset : Asset {
    static constexpr bool ReadsOnWorker = true;
    static std::shared_ptr<TextureAsset> Read(const Assets& assets, const QString& key);

    QSize size;
    QUrl file;
};

} // namespace Engine
