/*
 * Switches a model's renderers off and on as a group, exchanging their materials on the way.
 * `OnCreated` has to note the original materials before the first `HideAll` overwrites them,
 * because `ShowAll` restores from that record.
 */
#include "Content/RenderHandler/RenderHandler.h"

#include "Shell/Camera/CameraHub.h"

namespace Content {

void RenderHandler::OnCreated()
{
    for (Engine::MeshRenderer* renderer : renderers)
        _defaultMaterials[renderer] = renderer->Material();
    if (_cameraHub->Mode() != Shell::CameraMode::Simulation)
        HideAll();
}

void RenderHandler::HideAll()
{
    // A repeated call does nothing, so a renderer switched on while the model is hidden stays on.
    if (std::exchange(_isHide, true))
        return;
    for (Engine::MeshRenderer* renderer : renderers) {
        renderer->SetEnabled(false);
        renderer->SetMaterial(highlightMaterial);
    }
}

void RenderHandler::ShowAll()
{
    if (!std::exchange(_isHide, false))
        return;
    for (Engine::MeshRenderer* renderer : renderers) {
        renderer->SetEnabled(true);
        renderer->SetMaterial(_defaultMaterials.value(renderer));
    }
}

Engine::MeshRenderer* RenderHandler::Renderer(const QString& name) const
{
    // If several renderers share the name, the first in the list is taken.
    const auto found = std::ranges::find(renderers, name, &QObject::objectName);
    return found == renderers.end() ? nullptr : *found;
}

} // namespace Content
