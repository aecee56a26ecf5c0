#pragma once

#include "Engine/Assets/Assets.h"

#include <QImage>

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

    QImage image;
};

} // namespace Engine
