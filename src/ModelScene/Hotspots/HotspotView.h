#pragma once

#include "Engine/Scene/Component.h"

namespace Content {
class ContentHolderAsset;
}
namespace Shell {
class ICameraHub;
}

namespace ModelScene {

/// Presents a hotspot and takes its taps. Its selection is only a flag.
class HotspotView : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void SetData(const std::shared_ptr<Content::ContentHolderAsset>& content, Shell::ICameraHub* cameraHub);
    virtual void SetTextVisibility(bool isVisible) = 0;

    bool IsSelected() const { return _isSelected; }

    /// What a tap does: it selects the view, or deselects it if it was selected.
    Q_INVOKABLE void Click();
    Q_INVOKABLE void Select();
    Q_INVOKABLE void Deselect();
    /// Clears the selection silently.
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide();
    Q_INVOKABLE void EnterRange();
    Q_INVOKABLE void ExitRange();

    /// Disconnects what code has connected to `select` and `deselect`; handlers written in the scene stay.
    void RemoveSelectionListeners();

signals:
    void becameVisible();
    void becameInvisible();
    void select();
    void deselect();
    void rangeEnter();
    void rangeExit();

protected:
    bool _isSelected = false;
    Engine::Ref<Shell::ICameraHub> _cameraHub;
};

} // namespace ModelScene
