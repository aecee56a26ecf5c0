#pragma once

#include "Device/DeviceEnums.h"
#include "Engine/Ui/UiObject.h"
#include "Shell/ShellEnums.h"

#include <QQmlComponent>

namespace Shell {

/// Describes one page: the scenes it may live in, the orientation it needs, and its two variants. Each variant's
/// instantiate flag says whether it is made from its template on first use or is the object of the scene. Variants that
/// name the same template, or the same object, are one page.
class PageConfig : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shell::PageName pageName MEMBER pageName)
    Q_PROPERTY(Shell::CombinedSceneName sceneName MEMBER sceneName)
    Q_PROPERTY(Device::ScreenOrientation requiredOrientation MEMBER requiredOrientation)
    Q_PROPERTY(bool shouldInstantiatePortrait MEMBER shouldInstantiatePortrait)
    Q_PROPERTY(QQmlComponent* portraitPageTemplate MEMBER portraitPageTemplate)
    Q_PROPERTY(Engine::UiObject* portraitPageObject MEMBER portraitPageObject)
    Q_PROPERTY(bool shouldInstantiateLandscape MEMBER shouldInstantiateLandscape)
    Q_PROPERTY(QQmlComponent* landscapePageTemplate MEMBER landscapePageTemplate)
    Q_PROPERTY(Engine::UiObject* landscapePageObject MEMBER landscapePageObject)

public:
    bool SupportsOrientation(bool isLandscape) const;
    bool ShouldInstantiate(bool isLandscape) const;
    /// Whether both orientations are made from one template, and so are one instance.
    bool SharesTemplate() const
    {
        return shouldInstantiatePortrait && shouldInstantiateLandscape && portraitPageTemplate &&
               portraitPageTemplate == landscapePageTemplate;
    }

    /// Both log an error and give none for an orientation that the page does not have.
    QQmlComponent* GetTemplate(bool isLandscape) const;
    Engine::UiObject* GetObject(bool isLandscape) const;

    PageName pageName = PageName::MainMenu;
    CombinedSceneName sceneName = CombinedSceneName::None;
    Device::ScreenOrientation requiredOrientation = Device::ScreenOrientation::AutoRotation;

private:
    bool RequireOrientation(bool isLandscape) const;

    bool shouldInstantiatePortrait = false;
    bool shouldInstantiateLandscape = false;
    QQmlComponent* portraitPageTemplate = nullptr;
    Engine::UiObject* portraitPageObject = nullptr;
    QQmlComponent* landscapePageTemplate = nullptr;
    Engine::UiObject* landscapePageObject = nullptr;
};

} // namespace Shell
