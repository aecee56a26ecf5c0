#pragma once

#include "ModelScene/Hotspots/HotspotView.h"

Q_MOC_INCLUDE("Engine/World/WorldObject.h")

namespace Engine {
class WorldText;
}

namespace ModelScene {

/// A marker in the 3D scene whose title faces the camera. Taps reach it through a collider on the layer "Hotspot".
class Hotspot3dView : public HotspotView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::WorldText* title MEMBER title)

public:
    void SetData(const std::shared_ptr<Content::ContentHolderAsset>& content, Shell::ICameraHub* cameraHub) override;
    void SetTextVisibility(bool isVisible) override;

protected:
    void OnUpdate() override;

private:
    Engine::WorldText* title = nullptr;
};

} // namespace ModelScene
