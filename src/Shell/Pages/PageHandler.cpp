#include "Shell/Pages/PageHandler.h"

#include "Engine/Log.h"
#include "Engine/Tasks/Waits.h"

namespace Shell {
namespace {

using Engine::Log;

constexpr double ArEngineSeconds = 10;

} // namespace

Engine::Task<bool> PageHandler::OpenAsync(PageName pageName, std::shared_ptr<PageData> data, bool addToHistory)
{
    return ChangePage(pageName, std::move(data), addToHistory, 0);
}

Engine::Task<bool> PageHandler::ChangePage(PageName pageName, std::shared_ptr<PageData> data, bool addToHistory,
                                           std::uint64_t back)
{
    const PageConfig* config = TryGetPageConfig(pageName);
    if (!config || IsCurrentPage(pageName) || !co_await CanProceedWithOpening(pageName))
        co_return false;
    // A back taken while this back's page was being checked has gone past that page, and its own page may already be
    // open: opening this one now would cover it with a page that history no longer leads back from.
    if (back && back != _backs)
        co_return false;
    // One change at a time: the scenes refuse a second transition, and its page would open without them.
    co_await Engine::WaitUntil([this] { return !_isChangingPage; });
    if (IsCurrentPage(pageName))
        co_return false;
    _isChangingPage = true;
    const Engine::Finally endChange([this] { _isChangingPage = false; });
    co_await TransitionToPage(config, addToHistory);
    UpdateCurrentPageInfo(*config, std::move(data));
    co_return true;
}

void PageHandler::Open(PageName pageName, std::shared_ptr<PageData> data, bool addToHistory)
{
    OpenAsync(pageName, std::move(data), addToHistory);
}

void PageHandler::Back()
{
    if (_pageHistory.empty())
        return;
    const PageName previous = _pageHistory.back();
    _pageHistory.pop_back();
    ChangePage(previous, nullptr, false, ++_backs);
}

void PageHandler::OnCreated()
{
    for (const PageConfig* config : pageConfigs) {
        if (!_pageConfigMap.emplace(config->pageName, config).second)
            throw Engine::Error(QString("The page '%1' has two configurations.").arg(NameOf(config->pageName)));
    }
    Engine::Listen(orientationController, &OrientationController::orientationChanged, this,
                   &PageHandler::HandleOrientationChange);
}

void PageHandler::OnStarted()
{
    Open(startingPage, nullptr, false);
}

const PageConfig* PageHandler::TryGetPageConfig(PageName pageName) const
{
    if (const auto found = _pageConfigMap.find(pageName); found != _pageConfigMap.end())
        return found->second;
    Log::Error(QString("Configuration for page '%1' not found!").arg(NameOf(pageName)));
    return nullptr;
}

Engine::Task<bool> PageHandler::CanProceedWithOpening(PageName pageName)
{
    if (pageName != PageName::ArMain && pageName != PageName::ArContent)
        co_return true;
    co_return co_await CheckPermissions() && co_await InitializePagesDependency();
}

Engine::Task<bool> PageHandler::CheckPermissions()
{
    co_return co_await _cameraPermissionController->CheckPermissionAsync();
}

Engine::Task<bool> PageHandler::InitializePagesDependency()
{
    using enum Device::IArEngine::State;
    if (_arEngine->CurrentState() != Initialized)
        _arEngine->Initialize();

    const double limit = Engine::Now() + ArEngineSeconds;
    co_await Engine::WaitUntil([&] { return _arEngine->CurrentState() != Initializing || Engine::Now() >= limit; });
    if (_arEngine->CurrentState() == Initialized)
        co_return true;
    Log::Error(_arEngine->CurrentState() == Initializing ? "The AR engine was not ready in time."
                                                         : "The AR engine failed to start.");
    co_return false;
}

Engine::Task<> PageHandler::TransitionToPage(const PageConfig* config, bool addToHistory)
{
    Engine::Required(*this, loading, "loading").SetActive(true);
    const Engine::Finally hideOverlay([this] { loading->SetActive(false); });
    CloseCurrentPage(addToHistory);
    _isAwaitingPage = true;
    co_await _sceneHandler->ChangeScene(config->sceneName);
    co_await Engine::NextFrame();
}

void PageHandler::UpdateCurrentPageInfo(const PageConfig& config, std::shared_ptr<PageData> data)
{
    _currentPageData = std::move(data);
    _currentPageName = config.pageName;
    _isAwaitingPage = false;
    Engine::Required(*this, orientationController, "orientationController").SetOrientation(config.requiredOrientation);
}

void PageHandler::HandleOrientationChange(bool isOrientationCorrect)
{
    // Turning the device in mid-transition must not bring back the page that was just left.
    if (_isAwaitingPage)
        return;

    if (!isOrientationCorrect) {
        CloseCurrentPage(false);
        if (showOrientationPanelIfAutoRotateFails)
            orientationController->SetActive(true);
        return;
    }

    orientationController->SetActive(false);
    const bool isLandscape = orientationController->IsLandscape();
    if (!_currentPageController || _currentPageController != _pageControllers[{_currentPageName, isLandscape}]) {
        // Only a turn that can open the other variant leaves the page open; one that cannot closes it.
        const auto config = _pageConfigMap.find(_currentPageName);
        _isSwitchingVariant =
            _currentPageController && config != _pageConfigMap.end() && HasVariant(*config->second, isLandscape);
        const Engine::Finally switched([this] { _isSwitchingVariant = false; });
        IPageController* const shown = _currentPageController;
        CloseCurrentPage(false);
        // A page that stays open through a turn is still its template's one instance, which the pool would not hand
        // out again while it is in use; it serves the other orientation too.
        if (_isSwitchingVariant && shown && shown->IsOpen() && config->second->SharesTemplate())
            _pageControllers[{_currentPageName, isLandscape}] = shown;
        LoadCurrentPage(isLandscape);
    } else if (!_currentPageController->IsOpen()) {
        OpenCurrentPage();
    }
}

void PageHandler::LoadCurrentPage(bool isLandscape)
{
    const PageConfig* config = TryGetPageConfig(_currentPageName);
    if (!config)
        return;
    if (!config->SupportsOrientation(isLandscape)) {
        Log::Warning(QString("Page '%1' doesn't support %2 orientation")
                         .arg(NameOf(_currentPageName), isLandscape ? "landscape" : "portrait"));
        return;
    }
    _currentPageController = GetPageController(*config, isLandscape);
    OpenCurrentPage();
}

void PageHandler::OpenCurrentPage()
{
    IPageController* page = _currentPageController;
    if (!page)
        return;
    if (auto* dataPage = dynamic_cast<IPageDataController*>(page); dataPage && _currentPageData)
        dataPage->Open(_currentPageData);
    else
        page->Open();
    emit pageChanged(page);
}

void PageHandler::CloseCurrentPage(bool addToHistory)
{
    IPageController* page = std::exchange(_currentPageController, nullptr);
    if (!page)
        return;
    if (addToHistory)
        _pageHistory.push_back(_currentPageName);
    // A page that fails to close must not leave the user without the next one.
    Engine::Guarded([page] { page->Close(); });
}

IPageController* PageHandler::GetPageController(const PageConfig& config, bool isLandscape)
{
    Engine::Ref<IPageController>& cached = _pageControllers[{config.pageName, isLandscape}];
    if (cached)
        return cached;
    const Engine::SceneObject* object = GetPageObject(config, isLandscape);
    return cached = object ? object->GetComponent<IPageController>() : nullptr;
}

Engine::SceneObject* PageHandler::GetPageObject(const PageConfig& config, bool isLandscape)
{
    if (!config.ShouldInstantiate(isLandscape))
        return config.GetObject(isLandscape);
    QQmlComponent* source = config.GetTemplate(isLandscape);
    return source ? &_objectCreator->GetObject(source, Owner().Object(), true) : nullptr;
}

bool PageHandler::HasVariant(const PageConfig& config, bool isLandscape) const
{
    if (!config.SupportsOrientation(isLandscape))
        return false;
    if (const auto cached = _pageControllers.find({config.pageName, isLandscape});
        cached != _pageControllers.end() && cached->second)
        return true;
    // Made only once the shown variant is closed, so that a template for both orientations gives its one instance back.
    if (config.ShouldInstantiate(isLandscape))
        return config.GetTemplate(isLandscape) != nullptr;
    const Engine::UiObject* object = config.GetObject(isLandscape);
    return object && object->GetComponent<IPageController>();
}

} // namespace Shell
