#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Ui/UiObject.h"
#include "Shell/Pages/PageHandler.h"

#include <QQmlComponent>
#include <QString>

/// QML text of a page handler with its overlays, under a root of the type `root`, whose pages are objects of the same
/// scene. `configs` are the `Config { pageName: ...; portraitPageObject: ... }` entries and `pages` the page objects.
inline QString PageScene(const QString& root, const QString& startingPage, const QString& configs, const QString& pages)
{
    return QString(R"(%1 {
    component Config: PageConfig { sceneName: Shell.CombinedSceneName.Init }
    PageHandler {
        loading: loading
        orientationController: orientation
        startingPage: Shell.PageName.%2
        pageConfigs: [%3]
    }
    UiObject { id: loading; active: false }
    UiObject { active: false; OrientationController { id: orientation; portraitCanvas: loading; landscapeCanvas: loading } }
    %4
})")
        .arg(root, startingPage, configs, pages);
}

/// Puts a page scene under `parent` and registers its page handler before the scene is injected, since what lies on
/// its pages may need the handler.
inline Shell::PageHandler& AwakenPageScene(QQmlComponent& source, QQuickItem& parent, Engine::Container& scope)
{
    QObject* root = source.create();
    if (!root)
        throw std::runtime_error(source.errorString().toStdString());
    Engine::Attach(root, &parent);
    auto& pages = *root->findChild<Shell::PageHandler*>();
    scope.RegisterInstance<Shell::PageHandler>(&pages);
    dynamic_cast<Engine::UiObject&>(*root).Awaken(scope);
    return pages;
}
