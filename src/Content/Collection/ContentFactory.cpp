/*
 * Builds the items for a model, from its single item or from the published slots of a holder.
 * AddItem picks the template and parent by kind, takes an idle controller or creates one, then
 * fills, shows and unfocuses it. UnLoad clears the views, which hides them and so makes them idle
 * for a later Load.
 */
#include "Content/Collection/ContentFactory.h"

#include "Content/Model/ContentKinds.h"
#include "Content/Model/ContentModel.h"
#include "Shell/ObjectCreation/ObjectCreators.h"

namespace Content {

const ContentControllers& ContentFactory::Load(const IContentModel& data)
{
    Engine::Required(*this, mediaPanelController, "mediaPanelController");
    _activeControllers.clear();
    if (auto item = std::dynamic_pointer_cast<IContentData>(data.Content())) {
        AddItem(std::move(item));
    } else if (const auto holder = std::dynamic_pointer_cast<IContentHolder>(data.Content())) {
        // Skipped slots count as well: if the middle one of three is unpublished, the other two
        // get the sibling indexes 0 and 2.
        for (int position = 0; const ContentReference& slot : holder->Contents()) {
            if (slot.HasPublished() && slot.Content())
                AddItem(slot.Content()).UiRect().SetSiblingIndex(position);
            ++position;
        }
    }
    return _activeControllers;
}

void ContentFactory::UnLoad()
{
    if (mediaPanelController)
        mediaPanelController->ClearData();
    for (const auto& controller : _activeControllers)
        controller->ClearContent();
}

IContentController& ContentFactory::AddItem(std::shared_ptr<IContentData> content)
{
    IContentController& controller =
        dynamic_cast<HtmlContent*>(content.get())
            ? IdleController(&Engine::Required(*this, webviewDescriptionUiTemplate, "webviewDescriptionUiTemplate"),
                             &Engine::Required(*this, fullScreenUiParent, "fullScreenUiParent"))
            : IdleController(&Engine::Required(*this, normalDescriptionUiTemplate, "normalDescriptionUiTemplate"),
                             &Engine::Required(*this, scrollableUiParent, "scrollableUiParent"));
    controller.SetData(std::move(content));
    // Showing marks the controller as active. Without it, the next AddItem of the same Load could
    // be handed this controller again and overwrite its content.
    controller.Show();
    controller.UnFocus();
    _activeControllers.emplace_back(&controller);
    return controller;
}

IContentController& ContentFactory::IdleController(QQmlComponent* source, QQuickItem* parent)
{
    auto& controllers = _controllers[source];
    // A reused view stays under the parent it was created with, which fits because AddItem pairs
    // each template with one parent.
    for (const auto& controller : controllers) {
        if (!controller->IsActive())
            return *controller;
    }
    // Throws std::bad_cast if the template's root is no UiObject, before anything is added to the
    // pool.
    auto& view = dynamic_cast<Engine::UiObject&>(_objectCreator->GetObject(source, parent));
    const auto controller = _objectFactory->Create<NormalContentController>();
    controller->Initialize(view, mediaPanelController);
    return *controllers.emplace_back(controller);
}

} // namespace Content
