#pragma once

#include "Device/DeviceEnums.h"
#include "Engine/Ui/UiObject.h"
#include "Shell/ShellEnums.h"

#include <QQmlComponent>

namespace Shell {

/// Describes one page: the scenes it may live in, the orientation it needs, and its two variants. A variant with a
/// template is instantiated on first use, unless its instantiate flag says that it is the object of the scene; a
/// variant without a template is always that object. Variants that name the same template, or the same object, share
/// one controller.
class PageConfig : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shell::PageName pageName MEMBER pageName)
    Q_PROPERTY(Shell::CombinedSceneName sceneName MEMBER sceneName)
    Q_PROPERTY(Device::ScreenOrientation requiredOrientation MEMBER requiredOrientation)
    Q_PROPERTY(bool shouldInstantiatePortrait READ ShouldInstantiatePortrait WRITE SetShouldInstantiatePortrait)
    Q_PROPERTY(QQmlComponent* portraitPageTemplate MEMBER portraitPageTemplate)
    Q_PROPERTY(Engine::UiObject* portraitPageObject MEMBER portraitPageObject)
    Q_PROPERTY(bool shouldInstantiateLandscape READ ShouldInstantiateLandscape WRITE SetShouldInstantiateLandscape)
    Q_PROPERTY(QQmlComponent* landscapePageTemplate MEMBER landscapePageTemplate)
    Q_PROPERTY(Engine::UiObject* landscapePageObject MEMBER landscapePageObject)

public:
    bool SupportsOrientation(bool isLandscape) const;
    bool ShouldInstantiate(bool isLandscape) const;
    bool SharesTemplate() const
    {
        return ShouldInstantiatePortrait() && ShouldInstantiateLandscape() && portraitPageTemplate &&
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
    bool ShouldInstantiatePortrait() const
    {
        return shouldInstantiatePortrait.value_or(portraitPageTemplate != nullptr);
    }
    bool ShouldInstantiateLandscape() const
    {
        return shouldInstantiateLandscape.value_or(landscapePageTemplate != nullptr);
    }
    void SetShouldInstantiatePortrait(bool should) { shouldInstantiatePortrait = should; }
    void SetShouldInstantiateLandscape(bool should) { shouldInstantiateLandscape = should; }

    std::optional<bool> shouldInstantiatePortrait;
    std::optional<bool> shouldInstantiateLandscape;
    QQmlComponent* portraitPageTemplate = nullptr;
    Engine::UiObject* portraitPageObject = nullptr;
    QQmlComponent* landscapePageTemplate = nullptr;
    Engine::UiObject* landscapePageObject = nullptr;
};

} // namespace Shell
