import QtQuick
import Engine
import Device
import Shell
import Content
import App
import Scenes

// The scene that stays for the whole run: the pages, and the overlays above them. A content scene shows through it.
AppCanvas {
    // A sheet takes its heights from the page as it opens, before the safe area has fitted the page: so the page
    // covers the screen from the start.
    component SheetPage: ContentSheetPage {
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        sizeOffset: Qt.size(0, 0)
    }

    z: 1

    MainSceneScope {
        pageHandler: pageHandler
        chatbotTabController: mainMenu.chatbotTabController
        tabController: mainMenu.tabController
    }
    AnalyticsInitializer {}

    UiObject {
        anchors.fill: parent

        PageHandler {
            id: pageHandler

            loading: loadingOverlay
            orientationController: rotateOverlay.controller
            startingPage: Shell.PageName.MainMenu
            pageConfigs: [
                PageConfig {
                    pageName: Shell.PageName.MainMenu
                    sceneName: Shell.CombinedSceneName.MainMenu
                    requiredOrientation: Device.ScreenOrientation.Portrait
                    portraitPageObject: mainMenu
                },
                PageConfig {
                    pageName: Shell.PageName.SimulationMain
                    sceneName: Shell.CombinedSceneName.Content
                    shouldInstantiatePortrait: true
                    portraitPageTemplate: simulationPage
                    shouldInstantiateLandscape: true
                    landscapePageTemplate: simulationPage
                },
                PageConfig {
                    pageName: Shell.PageName.ManualBookMain
                    sceneName: Shell.CombinedSceneName.MainMenu
                    requiredOrientation: Device.ScreenOrientation.Portrait
                    shouldInstantiatePortrait: true
                    portraitPageTemplate: SectionPage {}
                },
                PageConfig {
                    pageName: Shell.PageName.ManualBookContent
                    sceneName: Shell.CombinedSceneName.MainMenu | Shell.CombinedSceneName.Content
                               | Shell.CombinedSceneName.ContentAr
                    shouldInstantiatePortrait: true
                    portraitPageTemplate: chapterPage
                    shouldInstantiateLandscape: true
                    landscapePageTemplate: chapterPage
                },
                PageConfig {
                    pageName: Shell.PageName.SimulationContent
                    sceneName: Shell.CombinedSceneName.Content
                    shouldInstantiatePortrait: true
                    portraitPageTemplate: ContentListPage {}
                    shouldInstantiateLandscape: true
                    landscapePageTemplate: SheetPage {}
                },
                PageConfig {
                    pageName: Shell.PageName.ArMain
                    sceneName: Shell.CombinedSceneName.ContentAr
                    portraitPageObject: arPage
                    landscapePageObject: arPage
                },
                PageConfig {
                    pageName: Shell.PageName.ArContent
                    sceneName: Shell.CombinedSceneName.ContentAr
                    shouldInstantiatePortrait: true
                    portraitPageTemplate: ContentListPage {}
                    shouldInstantiateLandscape: true
                    landscapePageTemplate: SheetPage {}
                },
                PageConfig {
                    pageName: Shell.PageName.Bookmark
                    sceneName: Shell.CombinedSceneName.MainMenu
                    requiredOrientation: Device.ScreenOrientation.Portrait
                    shouldInstantiatePortrait: true
                    portraitPageTemplate: BookmarkPage {}
                },
                PageConfig {
                    pageName: Shell.PageName.DashboardDisplay
                    sceneName: Shell.CombinedSceneName.Content | Shell.CombinedSceneName.ContentAr
                    shouldInstantiatePortrait: true
                    portraitPageTemplate: dashboardPage
                    shouldInstantiateLandscape: true
                    landscapePageTemplate: dashboardPage
                },
                PageConfig {
                    pageName: Shell.PageName.HotspotDetailPanel
                    sceneName: Shell.CombinedSceneName.Content | Shell.CombinedSceneName.ContentAr
                    shouldInstantiatePortrait: true
                    portraitPageTemplate: hotspotDetailPage
                    shouldInstantiateLandscape: true
                    landscapePageTemplate: hotspotDetailPage
                },
                PageConfig {
                    pageName: Shell.PageName.Search
                    sceneName: Shell.CombinedSceneName.MainMenu
                    requiredOrientation: Device.ScreenOrientation.Portrait
                    shouldInstantiatePortrait: true
                    portraitPageTemplate: searchPage
                },
                PageConfig {
                    pageName: Shell.PageName.SimulationSearch
                    sceneName: Shell.CombinedSceneName.Content
                    shouldInstantiatePortrait: true
                    portraitPageTemplate: simulationSearchPage
                    shouldInstantiateLandscape: true
                    landscapePageTemplate: simulationSearchPage
                }
            ]
        }
        Component { id: simulationPage; SimulationPage {} }
        Component { id: searchPage; SearchPage {} }
        Component { id: simulationSearchPage; SearchPage {} }
        Component { id: chapterPage; ContentListPage { documentType: Content.DocumentType.ManualBook } }
        Component { id: dashboardPage; DashboardPage {} }
        Component { id: hotspotDetailPage; HotspotDetailPage {} }

        MainMenuPage { id: mainMenu; active: false }
        // One object for both orientations, since there is one torch.
        ArPage { id: arPage }
    }

    CameraPermissionLayer {}
    BookmarkSavingDialog {}
    RotateDeviceOverlay { id: rotateOverlay; active: false }
    LoadingOverlay { id: loadingOverlay; active: false; orientationController: rotateOverlay.controller }
}
