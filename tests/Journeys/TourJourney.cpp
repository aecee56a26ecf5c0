#include "Support/Journey.h"
#include "Support/Tour.h"

#include <QQuickWindow>

namespace {

/// Visits every page, and every one that can turn in both orientations.
void SeeEverything(Journey& app, QSize size)
{
    app.options.desktop.size = size;
    app.LaunchToMenu();
    Testing::Tour tour(app);
    for (const Shell::PageName page : Testing::Tour::Pages()) {
        const QString name = QString("tour-%1-%2").arg(size.width()).arg(Shell::NameOf(page));
        tour.GoTo(page);
        app.Wait(1);
        app.Screenshot(name);
        app.TurnDevice();
        app.WaitForPage(page);
        if (app.Window().size() != size) {
            app.Wait(1);
            app.Screenshot(name + "-landscape");
        }
        app.TurnDevice();
        tour.ReturnToMenu();
    }
    app.Tap("chatbotTab");
    app.WaitFor("the chatbot", [&] { return !app.IsShown("chatbotLoading"); });
    app.Wait(1);
    app.Screenshot(QString("tour-%1-Chatbot").arg(size.width()));
}

} // namespace

TEST_F(Journey, TourOnSmallPhone)
{
    SeeEverything(*this, {360, 640});
}

TEST_F(Journey, TourOnTallPhone)
{
    SeeEverything(*this, {412, 915});
}

TEST_F(Journey, TourOnTablet)
{
    SeeEverything(*this, {800, 1280});
}
