/*
 * Runs QML text as a live scene without the app: the text gets its imports, becomes a component,
 * and is instantiated below the stage's root with the services in `scope`. Frames pass when a test
 * steps the loop, either by a count or until a condition holds. At the end the scene's objects are
 * destroyed first, and then the log is checked for QML warnings.
 */
#include "Support/SceneTest.h"

#include "Engine/InputActions.h"
#include "Engine/Scene/Scenes.h"
#include "Shell/ObjectCreation/ObjectCreators.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTimer>

namespace Testing {
namespace {

// Called in the initializer of `stage`, which is declared after `window`, so the stage is built on
// a window that has its size already.
QQuickWindow& Sized(QQuickWindow& window)
{
    window.resize(360, 640);
    return window;
}

QString Imports()
{
    // Importing a module that nobody has registered is an error, and a test may have no types of
    // its own. The static makes this happen once in a process.
    static const int testModule = (qmlRegisterModule(SceneTest::TestModule, 1, 0), 0);
    Q_UNUSED(testModule);
    QString imports =
        QString("import QtQuick; import QtQuick.Layouts; import QtQuick3D; import %1; ").arg(SceneTest::TestModule);
    for (const QString& module : QDir(":/qml").entryList())
        imports += "import " + module + "; ";
    return imports + '\n';
}

} // namespace

SceneTest::SceneTest() : stage(Sized(window))
{
    using enum Engine::ServiceLifetime;
    qml.addImportPath(":/qml");
    scope->RegisterInstance<Engine::Assets>(&assets);
    scope->RegisterInstance<Device::ISettings>(settings);
    scope->RegisterInstance<Device::IScreen>(screen);
    scope->Register<Engine::InputActions>(Singleton);
    scope->Register<Shell::ObjectFactory>(Singleton);
    scope->Register<Shell::ISceneObjectCreator, Shell::SceneObjectCreator>(Transient);
    scope->Register<Shell::ILimitedSceneObjectCreator, Shell::LimitedSizeSceneObjectCreator>(Transient);
}

SceneTest::~SceneTest()
{
    // Destroying an object can change the root's list of children, so the loop goes over a copy.
    for (QObject* child : QObjectList(stage.Root().children())) {
        if (auto* root = dynamic_cast<Engine::SceneObject*>(child))
            root->Destroy();
    }
    EXPECT_THAT(log.Warnings().filter(".qml"), testing::IsEmpty());
}

QQmlComponent* SceneTest::Template(const QString& text)
{
    auto* source = new QQmlComponent(&qml, &assets);
    // The text gets an address inside the pack, so that relative addresses in it lead to files
    // from `WritePackFile`.
    source->setData((Imports() + text).toUtf8(), QUrl::fromLocalFile(pack.filePath("Inline.qml")));
    return source;
}

Engine::SceneObject& SceneTest::Create(const QString& text)
{
    return Engine::Instantiate(Template(text), &stage.Root(), *scope);
}

void SceneTest::Step(int frames, double frameTime)
{
    for (int frame = 0; frame < frames; ++frame)
        loop.Step(frameTime);
}

void SceneTest::StepUntil(const std::function<bool()>& condition)
{
    // Very short frames, so that slow background work does not use up a time limit that is counted in frame time.
    for (const QDeadlineTimer patience(60'000); !condition();) {
        // This limit of 60 s is real time, unlike the frame time below. The condition is tested
        // first, so one that already holds costs no frame.
        if (patience.hasExpired())
            throw Engine::Error("The condition never came to hold.");
        QEventLoop events;
        QTimer::singleShot(1, &events, &QEventLoop::quit);
        events.exec();
        loop.WaitForWorkers();
        loop.Step(0.001);
    }
}

QUrl SceneTest::WritePackFile(const QString& path, const QByteArray& content)
{
    QFile file(pack.filePath(path));
    // Opening a file for writing does not create its folders: "a/b.png" needs "a" first.
    QFileInfo(file).dir().mkpath(".");
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw Engine::Error(file.errorString());
    return QUrl::fromLocalFile(file.fileName());
}

} // namespace Testing
