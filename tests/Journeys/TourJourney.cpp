/*
 * Walks through the application's pages at three screen sizes, takes screenshots and fails where a
 * number appears in Latin digits. SeeEverything reaches each page through the tour and returns to
 * the menu after it, so every round starts from the same place. LatinNumbers reads the text of the
 * item tree, LatinNumbersOfPage asks the shown web page by script, and both use the same rule for
 * codes.
 */
#include "Support/Journey.h"
#include "Support/Tour.h"

#include <QQuickWindow>
#include <QRegularExpression>

namespace {

/// The shown texts with a number in Latin digits that is no part of a Latin code such as "5W-30" or "DOT 4".
QStringList LatinNumbers(const QQuickItem& item)
{
    // A hidden item ends the search for everything below it, as its children are not seen either.
    if (!item.isVisible() || item.opacity() == 0)
        return {};
    QStringList found;
    if (item.inherits("QQuickText") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit")) {
        static const QRegularExpression latin("[A-Za-z]");
        const QString text = item.property("text").toString();
        for (const QString& line : text.split('\n')) {
            const QStringList words = line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
            for (qsizetype at = 0; at < words.size(); ++at) {
                // Only the word itself and the one before it on the same line count. The 4 in "DOT
                // 4" is a code because of DOT, while the 12 in "12 km" is reported.
                const bool isCode = words[at].contains(latin) || (at > 0 && words[at - 1].contains(latin));
                if (!isCode && words[at].contains(QRegularExpression("[0-9]")))
                    found << text;
            }
        }
    }
    for (const QQuickItem* child : item.childItems())
        found << LatinNumbers(*child);
    return found;
}

/// The same for the text of the web page that is shown.
QString LatinNumbersOfPage(Journey& app)
{
    // The words found come back joined by spaces, so an empty string means that there are none.
    return app.AskShownPage("document.body.innerText.split('\\n').flatMap(line => {"
                            "  const words = line.split(/\\s+/).filter(Boolean);"
                            "  return words.filter((word, at) => /[0-9]/.test(word) && !/[A-Za-z]/.test(word)"
                            "                                   && !(at > 0 && /[A-Za-z]/.test(words[at - 1])));"
                            "}).join(' ')");
}

/// Visits every page, and every one that can turn in both orientations.
void SeeEverything(Journey& app, QSize size)
{
    // Must be set before the launch, which reads the options.
    app.options.desktop.size = size;
    app.LaunchToMenu();
    Testing::Tour tour(app);
    for (const Shell::PageName page : Testing::Tour::Pages()) {
        const QString name = QString("tour-%1-%2").arg(size.width()).arg(Shell::NameOf(page));
        tour.GoTo(page);
        app.Wait(1);
        app.Screenshot(name);
        EXPECT_THAT(LatinNumbers(*app.Window().contentItem()), testing::IsEmpty()) << name.toStdString();
        if (page == Shell::PageName::ManualBookContent)
            EXPECT_EQ(LatinNumbersOfPage(app), "");
        app.TurnDevice();
        app.WaitForPage(page);
        // An unchanged size means that the page does not turn, and its picture is already taken.
        if (app.Window().size() != size) {
            app.Wait(1);
            app.Screenshot(name + "-landscape");
            EXPECT_THAT(LatinNumbers(*app.Window().contentItem()), testing::IsEmpty()) << name.toStdString();
        }
        // Needed in both cases: the device was turned even if the page did not follow.
        app.TurnDevice();
        tour.ReturnToMenu();
    }
    app.Tap("chatbotTab");
    app.WaitFor("the chatbot", [&] { return !app.IsShown("chatbotLoading"); });
    app.Wait(1);
    app.Screenshot(QString("tour-%1-Chatbot").arg(size.width()));
    EXPECT_THAT(LatinNumbers(*app.Window().contentItem()), testing::IsEmpty());
    EXPECT_EQ(LatinNumbersOfPage(app), "");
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
