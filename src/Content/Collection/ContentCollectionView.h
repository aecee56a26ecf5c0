/*
 * Common frame of the collection views: it holds the items, the progress display and the
 * connections that last while the view is shown, and leaves the layout to three hooks. Show calls
 * OnShown before the first GoTo, and ChangeIndex checks the range before it calls GoTo. Close
 * drops the connections before it calls OnClosed.
 */
#pragma once

#include "Content/Collection/ContentController.h"
#include "Content/MediaPanel/ContentProgress.h"
#include "Engine/Ui/ScrollView.h"

namespace Content {

class IContentModel;

/// Lays out the items of an open collection and decides which has the focus.
class ContentCollectionView : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Engine::ScrollView* scrollRect MEMBER scrollRect)
    Q_PROPERTY(Content::ContentProgressUi* progressUi MEMBER progressUi)

public:
    void Show(const ContentControllers& contentControllers, const IContentModel& contentModel);

    /// An index outside the items is ignored.
    void ChangeIndex(int index);
    void Close();

signals:
    void nextContent();
    void previousContent();

protected:
    // An override has to call this one too, or the progress controller is not given its display.
    void OnInjected() override { _progressController->Initialize(progressUi); }

    virtual void OnShown() = 0;
    virtual void GoTo(int index) = 0;
    virtual void OnClosed() = 0;

    // Indexes count from 0 and progress from 1, so index 2 is reported as 3.
    void MarkProgress(int index) { _progressController->SetProgress(index + 1); }

    Engine::ScrollView* scrollRect = nullptr;
    ContentControllers _contentControllers;
    Engine::Subscriptions _whileShown;

private:
    ContentProgressUi* progressUi = nullptr;
    Engine::Injected<IContentProgressController> _progressController{this};
};

} // namespace Content
