/*
 * Declares the factory that keeps a pool of controllers per template beside the list of items now
 * in use. Load refills that list and returns a reference to it, so a caller that needs the items
 * beyond the next Load has to copy them, as ContentCollectionView does.
 */
#pragma once

#include "Content/Collection/ContentController.h"
#include "Content/MediaPanel/MediaPanelController.h"

#include <QQmlComponent>

namespace Shell {
class ISceneObjectCreator;
class ObjectFactory;
} // namespace Shell

namespace Content {

class IContentModel;

/// Turns a content model into items, reusing those of earlier collections that are idle.
class ContentFactory : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* scrollableUiParent MEMBER scrollableUiParent)
    Q_PROPERTY(QQuickItem* fullScreenUiParent MEMBER fullScreenUiParent)
    Q_PROPERTY(QQmlComponent* normalDescriptionUiTemplate MEMBER normalDescriptionUiTemplate)
    Q_PROPERTY(QQmlComponent* webviewDescriptionUiTemplate MEMBER webviewDescriptionUiTemplate)
    Q_PROPERTY(Content::MediaPanelController* mediaPanelController MEMBER mediaPanelController)

public:
    /// The items come shown and unfocused.
    const ContentControllers& Load(const IContentModel& data);
    // Leaves the list filled, so the reference from Load still lists the cleared items.
    void UnLoad();

private:
    IContentController& AddItem(std::shared_ptr<IContentData> content);
    IContentController& IdleController(QQmlComponent* source, QQuickItem* parent);

    // A parent and its template are checked when an item needs them, so a page without HtmlContent
    // can leave the web view pair unset.
    QQuickItem* scrollableUiParent = nullptr;
    QQuickItem* fullScreenUiParent = nullptr;
    QQmlComponent* normalDescriptionUiTemplate = nullptr;
    QQmlComponent* webviewDescriptionUiTemplate = nullptr;
    MediaPanelController* mediaPanelController = nullptr;
    Engine::Injected<Shell::ObjectFactory> _objectFactory{this};
    Engine::Injected<Shell::ISceneObjectCreator> _objectCreator{this};
    // Keyed by template, as a view made from one cannot stand in for another. Controllers are not
    // taken out again, so a pool grows to the largest number in use at once.
    std::map<QQmlComponent*, std::vector<Engine::Ref<NormalContentController>>> _controllers;
    ContentControllers _activeControllers;
};

} // namespace Content
