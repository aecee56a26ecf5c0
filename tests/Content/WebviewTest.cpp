/*
 * Checks how a controller shows pages of the pack in a browser view that is created some frames
 * after a page is asked for. A scripted browser records the requests and lets a test finish a page
 * by hand; ShowForReal registers the desktop browser instead and waits for a real page to end.
 * What a test looks at is the list of requests, the visibility, and the status and address given
 * to the callback.
 */
#include "Content/Webview/WebviewController.h"
#include "Device/Desktop/DesktopBrowser.h"
#include "Support/SceneTest.h"
#include "Support/ScriptedBrowser.h"

#include <QTcpServer>

using Content::WebviewController;
using testing::IsEmpty;
using Testing::ScriptedBrowser;

namespace {

class Webview : public Testing::SceneTest {
protected:
    Webview() { scope->RegisterInstance<Device::IBrowser>(browser); }

    /// Shows a page in the real browser and gives its status once it has finished.
    int ShowForReal(const QString& path)
    {
        scope->Register<Device::IBrowser, Device::DesktopBrowser>(Engine::ServiceLifetime::Singleton);
        // 0 stands for a page that has not finished. Without the reset, a second call would end
        // its wait at once on the status of the first.
        status = 0;
        webview.Show(path, [this](int statusCode, const QString& url) {
            status = statusCode;
            address = url;
        });
        StepUntil([&] { return status != 0; });
        return status;
    }

    std::shared_ptr<ScriptedBrowser> browser = std::make_shared<ScriptedBrowser>();
    Engine::SceneObject& host = Create("UiObject { objectName: 'frame'; width: 300; height: 300 }");
    // Uses the host and the frame inside it, so it has to stay below the line that creates them:
    // members are initialised in the order of their declaration.
    WebviewController webview{host, &Named<QQuickItem>("frame")};
    int status = 0;
    QString address;
};

} // namespace

TEST_F(Webview, OfTwoPagesAskedForDuringCreationTheLaterIsShownAndAnnounced)
{
    QString told;
    webview.EvaluateJavaScript("early()");
    // Both calls come before the steps in which the view is created, so only the later address is
    // requested and only its callback runs.
    webview.Show("a.html", [&](int, const QString&) { told += 'a'; });
    webview.Show("b.html#2", [&](int, const QString&) { told += 'b'; });
    EXPECT_FALSE(browser->isVisible);
    Step(2);
    EXPECT_EQ(browser->requests, QStringList{"file:///android_asset/b.html#2"});
    EXPECT_TRUE(browser->isVisible);
    browser->finish(200, "");
    EXPECT_EQ(told, "b");
}

TEST_F(Webview, HidingEndsACreationButKeepsAPageUntilItsHostComesBack)
{
    webview.Show("a.html");
    webview.Hide();
    Step(2);
    EXPECT_FALSE(webview.WebView());
    EXPECT_THAT(browser->requests, IsEmpty());

    webview.Show("b.html");
    Step(2);
    webview.Hide();
    EXPECT_FALSE(browser->isVisible);
    host.SetActive(false);
    host.SetActive(true);
    EXPECT_TRUE(browser->isVisible);

    webview.Close();
    webview.EvaluateJavaScript("late()");
    EXPECT_FALSE(browser->isVisible);
    EXPECT_EQ(browser->requests.size(), 1);
}

TEST_F(Webview, AnAddressOutsideThePackNeverReachesTheBrowser)
{
    // These climb out with dots, start at the root, name another scheme, write the dots as %2e,
    // use a backslash, or end the path in '..' before a query.
    for (const char* path : {"Catalogue/../../x.html", "/etc/passwd", "https://example.org/", "Catalogue/%2e%2e/%2E./x",
                             "..\\x.html", "Catalogue/..?.html"}) {
        status = 0;
        webview.Show(path, [&](int statusCode, const QString&) { status = statusCode; });
        Step(2);
        EXPECT_EQ(status, Device::PageNotFound) << path;
        EXPECT_EQ(log.Take(path), 1) << path;
    }
    EXPECT_THAT(browser->requests, IsEmpty());
}

TEST_F(Webview, TheBrowserLoadsThePackAndNothingElse)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QByteArray peer = "//127.0.0.1:" + QByteArray::number(server.serverPort());
    const QTemporaryDir elsewhere;
    WritePackFile("near.js", "seen += 'near-'");
    WritePackFile("mapped.js", "seen += 'mapped-'");
    const QUrl outside = QUrl::fromLocalFile(elsewhere.filePath("outside.js"));
    ASSERT_TRUE(QFile::rename(WritePackFile("moved.js", "seen += 'outside-'").toLocalFile(), outside.toLocalFile()));
    QFile::link(outside.toLocalFile(), pack.filePath("linked.js"));
    WritePackFile("result.html", "");

    // Each script that runs adds its name to seen, so its text tells which ones were loaded and in
    // what order.
    QByteArray page = "<script>seen = ''</script><link rel=preconnect href='http:" + peer + "'>";
    for (const QByteArray& script : QByteArrayList{"near.js", "file:///android_asset/mapped.js", outside.toEncoded(),
                                                   "linked.js", "http:" + peer + "/x.js"})
        page += "<script src='" + script + "'></script>";
    WritePackFile("page.html", page);

    ASSERT_EQ(ShowForReal("page.html#1"), Device::PageFound);
    EXPECT_EQ(address, "file:///android_asset/page.html#1");

    webview.EvaluateJavaScript("location = '" + outside.toString() + "'");
    StepUntil([&] { return log.Count("is not a page of the pack") > 0; });
    // The close event also comes when no connection could be made, so the result page is opened
    // once the attempt is over. Its fragment carries seen out of the page.
    webview.EvaluateJavaScript("new WebSocket('ws:" + peer + "').onclose = () => location = 'result.html#' + seen");
    StepUntil([&] { return address.contains("result") || server.hasPendingConnections(); });
    EXPECT_EQ(address, "file:///android_asset/result.html#near-mapped-");
    EXPECT_FALSE(server.hasPendingConnections());

    EXPECT_EQ(ShowForReal("gone.html"), Device::PageNotFound);
    EXPECT_EQ(log.Count("gone.html"), 1);
}
