/*
 * Offers two hotspot views for 2D maps, one driven by a push button and one by a toggle. Their
 * controls are heard only while the view is enabled and lead to the selection signals of the base
 * class. For the toggle, "text" means its panel and description, so a request for text visibility
 * opens or closes those.
 */
#pragma once

#include "Content/Collection/DescriptionUi.h"
#include "Engine/Ui/Graphics.h"
#include "ModelScene/Hotspots/HotspotView.h"
#include "Shell/Buttons/ButtonUi.h"
#include "Shell/Buttons/ToggleButtonUi.h"
#include "Shell/Pages/Page.h"

#include <QQmlListProperty>

namespace ModelScene {

/// Presents a hotspot as a push button on a 2D map.
class HotspotButtonView : public HotspotView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shell::ClickButtonUi* button MEMBER button)

public:
    // The button has no text to switch, so EnterRange and ExitRange only emit their signals here.
    void SetTextVisibility(bool) override {}

protected:
    void OnEnabled() override;

private:
    Shell::ClickButtonUi* button = nullptr;
};

/// Presents a hotspot as a toggle on a 2D map, which can bring up a description and a panel.
class HotspotToggleView : public HotspotView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasDescriptionUi MEMBER hasDescriptionUi)
    Q_PROPERTY(Content::DescriptionUi* descriptionUi MEMBER descriptionUi)
    Q_PROPERTY(bool hasExternalPanel MEMBER hasExternalPanel)
    Q_PROPERTY(Shell::Panel* externalPanel MEMBER externalPanel)
    Q_PROPERTY(Shell::ToggleButtonUi* button MEMBER button)
    Q_PROPERTY(QQmlListProperty<Engine::Graphic> graphics READ GraphicList)

public:
    void SetData(const std::shared_ptr<Content::ContentHolderAsset>& content, Shell::ICameraHub* cameraHub) override;
    // Not forced, so a panel that goes away here does so through its ordinary Close.
    void SetTextVisibility(bool isVisible) override { SetVisualActive(isVisible, false); }

    Shell::ToggleButtonUi* Button() const { return button; }
    // May hold graphics that other views list too, so the order in which views are shown and
    // hidden matters to the caller.
    const QList<Engine::Graphic*>& Graphics() const { return graphics; }

    // Selects or deselects the view and, on selection, fills the description. It opens nothing
    // itself; that is left to SetTextVisibility.
    void Toggled(bool selected);
    /// Closing by force skips the panel's animation.
    void SetExternalPanelActive(bool isActive, bool force);
    void SetDescriptionActive(bool isActive);
    void SetVisualActive(bool isActive, bool force);
    void SetGraphicVisibility(bool isVisible);

protected:
    void OnEnabled() override;

private:
    QQmlListProperty<Engine::Graphic> GraphicList() { return {this, &graphics}; }

    // The description is used only when this flag is set and `descriptionUi` is given.
    // `hasExternalPanel` and `externalPanel` work the same way.
    bool hasDescriptionUi = false;
    Content::DescriptionUi* descriptionUi = nullptr;
    bool hasExternalPanel = false;
    Shell::Panel* externalPanel = nullptr;
    Shell::ToggleButtonUi* button = nullptr;
    QList<Engine::Graphic*> graphics;
    std::shared_ptr<Content::ContentHolderAsset> _contentHolder;
};

} // namespace ModelScene
