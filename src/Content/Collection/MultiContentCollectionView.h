#pragma once

#include "Content/Collection/ContentCollectionView.h"

namespace Content {

/// Gives the focus to the item that a list has scrolled to.
class IContentFocusController : public QObject {
    Q_OBJECT

public:
    virtual void Initialize(Engine::ScrollView* scrollRect) = 0;

    /// Follows the scroll view from now until `Disable`.
    virtual void SetContent(const ContentControllers& descriptions) = 0;
    virtual void HandleFocus() = 0;
    virtual void Disable() = 0;

signals:
    void focusChanged(int index);
};

/// Focuses the item with an edge nearest to a line a seventh of the viewport below its top, where moves aim.
class ContentFocusController : public IContentFocusController {
public:
    void Initialize(Engine::ScrollView* scrollRect) override { _scrollView = scrollRect; }
    void SetContent(const ContentControllers& descriptions) override;
    void HandleFocus() override;
    void Disable() override;

private:
    std::optional<int> LastInView() const;
    std::optional<int> NearestToFocusLine() const;

    ContentControllers _contentControllers;
    Engine::Ref<IContentController> _currentlyFocusedController;
    Engine::Ref<Engine::ScrollView> _scrollView;
    Engine::Subscriptions _scrolling;
};

/// Scrolls a list to an item once the list is laid out, unless the user scrolls first.
class ContentScrollController : public QObject, public Engine::Lifetime {
public:
    /// How far below the viewport's top an item is put, as a share of the viewport.
    static constexpr qreal TargetOffsetRatio = 1.0 / 7;

    void Initialize(Engine::ScrollView* scroll) { _scrollView = scroll; }
    void SetContent(const ContentControllers& contentControllers);
    Engine::Task<> Goto(int index, std::function<void()> onComplete);
    void Disable();

private:
    qreal TargetPosition(const IContentController& item) const;

    ContentControllers _contentControllers;
    Engine::Ref<Engine::ScrollView> _scrollView;
    Engine::Cancellation _move;
    Engine::Subscriptions _scrolling;
};

/// The list view: all items in one scroll view, the focus following the scrolling. The list rests where the user
/// lets it go.
class MultiContentCollectionView : public ContentCollectionView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnInjected() override;
    void OnShown() override;
    void GoTo(int index) override;
    void OnClosed() override;

private:
    Engine::Injected<IContentFocusController> _focusController{this};
    Engine::Injected<ContentScrollController> _scrollController{this};
};

} // namespace Content
