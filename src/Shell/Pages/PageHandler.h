#pragma once

#include "Device/Ar/IArEngine.h"
#include "Shell/CameraPermission/CameraPermissionController.h"
#include "Shell/ObjectCreation/ObjectCreators.h"
#include "Shell/Orientation/OrientationController.h"
#include "Shell/Pages/Page.h"
#include "Shell/Pages/PageConfig.h"
#include "Shell/SceneHandler/SceneHandler.h"

#include <QQmlListProperty>

#include <cstdint>
#include <map>

namespace Shell {

/// The navigator: every page change goes through it. It switches scenes behind the loading overlay, shows the variant
/// for the device's orientation, and keeps the history. Variants made from templates come from its own pool, as
/// children of its object; each page therefore needs a template of its own, or a closed page would be handed to
/// another.
class PageHandler : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Shell::PageConfig> pageConfigs READ PageConfigs)
    Q_PROPERTY(Engine::UiObject* loading MEMBER loading)
    Q_PROPERTY(Shell::PageName startingPage MEMBER startingPage)
    Q_PROPERTY(Shell::OrientationController* orientationController MEMBER orientationController)
    Q_PROPERTY(bool showOrientationPanelIfAutoRotateFails MEMBER showOrientationPanelIfAutoRotateFails)

public:
    /// False when the page is unknown, is open already, or is an AR page whose camera cannot be had. True does not mean
    /// that the page is visible: it may be waiting for the device to be turned.
    Engine::Task<bool> OpenAsync(PageName pageName, std::shared_ptr<PageData> data = {}, bool addToHistory = true);
    void Open(PageName pageName, std::shared_ptr<PageData> data = {}, bool addToHistory = true);

    /// Reopens the previous page, without data; does nothing when there is none.
    void Back();

    PageName CurrentPageName() const { return _currentPageName; }

    /// None during a transition and behind the rotate-device overlay.
    IPageController* CurrentPage() const { return _currentPageController; }

    /// True while the device's turn closes one variant of the current page to open the other: the page itself stays
    /// open, so what its closing would end must go on.
    bool IsSwitchingVariant() const { return _isSwitchingVariant; }

signals:
    void pageChanged(Shell::IPageController* page);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    QQmlListProperty<PageConfig> PageConfigs() { return {this, &pageConfigs}; }
    const PageConfig* TryGetPageConfig(PageName pageName) const;
    bool IsCurrentPage(PageName pageName) const { return pageName == _currentPageName && _currentPageController; }

    /// `back` numbers a request made by a back, 0 any other.
    Engine::Task<bool> ChangePage(PageName pageName, std::shared_ptr<PageData> data, bool addToHistory,
                                  std::uint64_t back);
    Engine::Task<bool> CanProceedWithOpening(PageName pageName);
    Engine::Task<bool> CheckPermissions();
    Engine::Task<bool> InitializePagesDependency();
    Engine::Task<> TransitionToPage(const PageConfig* config, bool addToHistory);
    void UpdateCurrentPageInfo(const PageConfig& config, std::shared_ptr<PageData> data);

    void HandleOrientationChange(bool isOrientationCorrect);
    void LoadCurrentPage(bool isLandscape);
    void OpenCurrentPage();
    void CloseCurrentPage(bool addToHistory);
    IPageController* GetPageController(const PageConfig& config, bool isLandscape);
    Engine::SceneObject* GetPageObject(const PageConfig& config, bool isLandscape);
    /// Whether the page has a variant for the orientation, without making it.
    bool HasVariant(const PageConfig& config, bool isLandscape) const;

    QList<PageConfig*> pageConfigs;
    Engine::UiObject* loading = nullptr;
    PageName startingPage = PageName::MainMenu;
    OrientationController* orientationController = nullptr;
    bool showOrientationPanelIfAutoRotateFails = true;

    Engine::Injected<SceneHandler> _sceneHandler{this};
    Engine::Injected<ISceneObjectCreator> _objectCreator{this};
    Engine::Injected<CameraPermissionController> _cameraPermissionController{this};
    Engine::Injected<Device::IArEngine> _arEngine{this};

    std::map<PageName, const PageConfig*> _pageConfigMap;
    std::map<std::pair<PageName, bool>, Engine::Ref<IPageController>> _pageControllers;
    PageName _currentPageName = PageName::MainMenu;
    Engine::Ref<IPageController> _currentPageController;
    std::shared_ptr<PageData> _currentPageData;
    std::vector<PageName> _pageHistory;
    std::uint64_t _backs = 0;
    bool _isAwaitingPage = false;
    bool _isChangingPage = false;
    bool _isSwitchingVariant = false;
};

} // namespace Shell
