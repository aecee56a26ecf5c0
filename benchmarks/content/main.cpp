#include "App/Application.h"
#include "Support/Driver.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

using Shell::PageName;

namespace {

/// From the tap on a chapter's row until its page has finished loading.
qint64 OpenChapter(Testing::Driver& app, int row)
{
    app.WaitForPage(PageName::ManualBookMain);
    // The time it takes to choose a chapter, in which the browser starts.
    app.Wait(1);
    QElapsedTimer clock;
    clock.start();
    app.Tap(*app.FindAll("chapterRow").at(row));
    app.WaitFor("the chapter", [&] { return app.IsShown("chapter") && !app.IsShown("chapterLoading"); });
    const qint64 elapsed = clock.elapsed();
    app.Back();
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    App::Application::Prepare();
    const QGuiApplication gui(argc, argv);
    Testing::Driver app;
    app.LaunchToMenu();
    app.Tap("manualTab");
    app.Tap(*app.FindAll("section").at(0));
    std::printf("open_chapter_ms %lld\n", OpenChapter(app, 0));
    std::printf("open_next_chapter_ms %lld\n", OpenChapter(app, 1));
}
