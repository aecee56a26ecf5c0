#pragma once

#include "Engine/Assets/Assets.h"

#include <QSize>

class QQmlComponent;

namespace Engine {

/// A scene-object template; its key is the path of a QML file. A key gives the same `source` for the whole run.
struct TemplateAsset : Asset {
    static std::shared_ptr<TemplateAsset> Read(Assets& assets, const QString& key);

    QQmlComponent* source = nullptr;
};

/// A picture for a material; its key is the path of an image file.
struct TextureAsset : Asset {
    static constexpr bool ReadsOnWorker = true;
    static std::shared_ptr<TextureAsset> Read(const Assets& assets, const QString& key);

    QSize size;
    /// RGBA, from the bottom row up. Materials share these bytes.
    QByteArray pixels;
};

} // namespace Engine
