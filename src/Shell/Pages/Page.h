#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/UiObject.h"

namespace Shell {

/// The base of whatever a page can be opened with. A page ignores data of a type that it does not handle.
struct PageData {
    virtual ~PageData() = default;
};

class IPanel {
public:
    virtual ~IPanel() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

/// A full screen. `Open` without data shows what the page showed before.
class IPageController : public IPanel {
public:
    virtual bool IsOpen() const = 0;
    virtual Engine::UiObject* GetRootTransform() const = 0;
};

/// A page that can be given something to show. The page base is virtual, so that a `PageController` can be one.
class IPageDataController : public virtual IPageController {
public:
    using IPageController::Open;
    virtual void Open(const std::shared_ptr<PageData>& data) = 0;
};

/// The usual page: opening and closing switch its object on and off. Its root rectangle, which the safe area
/// re-anchors, is that object unless `rootTransform` is set.
class PageController : public Engine::Component, public virtual IPageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::UiObject* rootTransform MEMBER rootTransform)

public:
    void Open() override;
    void Close() override;
    bool IsOpen() const override { return _isOpen; }
    Engine::UiObject* GetRootTransform() const override { return rootTransform ? rootTransform : &Ui(); }

private:
    Engine::UiObject* rootTransform = nullptr;
    bool _isOpen = false;
};

/// A part of a page that is shown by activating its object.
class Panel : public Engine::Component, public IPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Open() override { Owner().SetActive(true); }
    Q_INVOKABLE void Close() override { ForceClose(); }
    void ForceClose() { Owner().SetActive(false); }
};

/// A panel with an animation for each way. `animator` is an item whose states carry the two names; the transition to
/// the closing state ends by calling `OnCloseAnimationComplete`.
class AnimatorPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* animator MEMBER animator)
    Q_PROPERTY(QString openAnimationName MEMBER openAnimationName)
    Q_PROPERTY(QString closeAnimationName MEMBER closeAnimationName)

public:
    void Open() override;
    void Close() override;
    Q_INVOKABLE void OnCloseAnimationComplete() { ForceClose(); }

private:
    QQuickItem& Animator() const { return Engine::Required(*this, animator, "animator"); }

    QQuickItem* animator = nullptr;
    QString openAnimationName;
    QString closeAnimationName;
};

} // namespace Shell
