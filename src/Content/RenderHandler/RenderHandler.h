#pragma once

#include "Engine/World/Materials.h"

#include <QQmlListProperty>
#include <QQuickItem>

namespace Shell {
class ICameraHub;
}

namespace Content {

/// Hides and shows the model of a content scene; in AR it starts hidden. A renderer that a timeline switches on while
/// the model is hidden draws with the highlight material.
class RenderHandler : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Engine::MeshRenderer> renderers READ Renderers)
    Q_PROPERTY(QObject* highlightMaterial MEMBER highlightMaterial)
    Q_PROPERTY(QQuickItem* renderTexture MEMBER renderTexture)

public:
    void HideAll();
    void ShowAll();

    /// The model's renderer with that `objectName`, or none.
    Engine::MeshRenderer* Renderer(const QString& name) const;

    /// The item that draws what the scene's active camera sees, for the render player to show.
    QQuickItem* RenderTexture() const { return renderTexture; }

protected:
    void OnCreated() override;

private:
    QQmlListProperty<Engine::MeshRenderer> Renderers() { return {this, &renderers}; }

    QList<Engine::MeshRenderer*> renderers;
    QObject* highlightMaterial = nullptr;
    QQuickItem* renderTexture = nullptr;
    Engine::Injected<Shell::ICameraHub> _cameraHub{this};
    bool _isHide = false;
    QHash<Engine::MeshRenderer*, QObject*> _defaultMaterials;
};

} // namespace Content
