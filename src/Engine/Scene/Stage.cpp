#include "Engine/Scene/Stage.h"

#include "Engine/Lifetime.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRunnable>
#include <QSemaphore>

#include <private/qquickwindow_p.h>

namespace Engine {
namespace {

Stage* current = nullptr;

} // namespace

Stage::Stage(QQuickWindow& window) : _window(window)
{
    Q_ASSERT(!current);
    current = this;
    // Qt sizes the root only once the window is shown.
    Root().setSize(window.size());
    connect(&Root(), &QQuickItem::widthChanged, this, &Stage::sizeChanged);
    connect(&Root(), &QQuickItem::heightChanged, this, &Stage::sizeChanged);
}

Stage::~Stage()
{
    current = nullptr;
}

bool Stage::Exists()
{
    return current;
}

Stage& Stage::Current()
{
    if (!current)
        ThrowMissing<Stage>();
    return *current;
}

QQuickItem& Stage::Root() const
{
    return *_window.contentItem();
}

QSizeF Stage::Size() const
{
    return Root().size();
}

void Stage::Polish()
{
    QQuickWindowPrivate::get(&_window)->polishItems();
}

void Stage::WaitForDrawing()
{
    // Qt deletes a job after running it, and also when there is no thread to run it on.
    struct Job : QRunnable {
        explicit Job(QSemaphore& done) : releaser(done) {}
        void run() override {}
        QSemaphoreReleaser releaser;
    };

    QSemaphore done;
    _window.scheduleRenderJob(new Job(done), QQuickWindow::NoStage);
    done.acquire();
}

} // namespace Engine
