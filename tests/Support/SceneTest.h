#pragma once

#include "Device/IScreen.h"
#include "Device/ISettings.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Injection/Container.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Stage.h"
#include "Support/LogSpy.h"
#include "Support/Printing.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Testing {

/// Settings in memory, whose saving can be made to fail.
struct ScriptedSettings : Device::ISettings {
    bool HasKey(const QString& key) const override { return values.contains(key); }
    QString GetString(const QString& key) const override { return values.value(key); }
    void SetString(const QString& key, const QString& value) override { values[key] = value; }
    void Save() override { saved = isFull ? throw Engine::Error("The disk is full.") : values; }

    QMap<QString, QString> values;
    QMap<QString, QString> saved;
    bool isFull = false;
};

/// A screen that records requests and turns only when the test says so.
struct ScriptedScreen : Device::IScreen {
    Device::ScreenOrientation Orientation() const override { return orientation; }
    void RequestOrientation(Device::ScreenOrientation request) override { requests.push_back(request); }
    QSizeF Size() const override { return {1000, 2000}; }
    QRectF SafeArea() const override { return {0, 100, 1000, 1850}; }

    Device::ScreenOrientation orientation = Device::ScreenOrientation::Portrait;
    std::vector<Device::ScreenOrientation> requests;
};

/// A 360×640 stage with no app on it, an empty pack, and frames that are stepped by hand. `scope` starts out with the
/// assets, input actions, settings, screen, object factory and both creators.
class SceneTest : public testing::Test {
public:
    /// Makes a type of the test's own known to QML text. The app's modules admit no type once a scene has loaded
    /// them, and an earlier test of the same program may have, so these go into a module of their own.
    template <class T>
    static void RegisterType(const char* name)
    {
        static const int id = qmlRegisterType<T>(TestModule, 1, 0, name);
        Q_UNUSED(id);
    }
    static constexpr auto TestModule = "Testing";

protected:
    SceneTest();
    ~SceneTest() override;

    /// A template from QML text; every module of the app is imported already, and `TestModule`.
    QQmlComponent* Template(const QString& text);

    /// Puts a live instance of QML text on the stage.
    Engine::SceneObject& Create(const QString& text);

    /// The object with that `objectName`, or the first `T` when the name is empty.
    template <class T>
    T& Named(const QString& name = {}) const
    {
        return *Engine::Ref<T>(window.contentItem()->findChild<T*>(name));
    }

    void Step(int frames = 1, double frameTime = 1.0 / 60);

    /// Steps, with Qt's events and the workers in between, until `condition` holds; throws if it never does.
    void StepUntil(const std::function<bool()>& condition);

    /// Gives the file's address.
    QUrl WritePackFile(const QString& path, const QByteArray& content);

    LogSpy log;
    QTemporaryDir pack;
    QQuickWindow window;
    QQmlEngine qml;
    Engine::Stage stage;
    Engine::Assets assets{pack.path(), qml};
    std::shared_ptr<ScriptedSettings> settings = std::make_shared<ScriptedSettings>();
    std::shared_ptr<ScriptedScreen> screen = std::make_shared<ScriptedScreen>();
    std::shared_ptr<Engine::Container> scope = std::make_shared<Engine::Container>();
    Engine::FrameLoop loop;
};

} // namespace Testing
