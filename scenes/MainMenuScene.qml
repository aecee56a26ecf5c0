import QtQuick
import Engine
import Device
import Shell
import Content
import App
import Scenes

// The scene that stays for the whole run: the pages, and the overlays above them. A content scene shows through it.
AppCanvas {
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
                    portraitPageTemplate: simulationPage
                    landscapePageTemplate: simulationPage
                },
                PageConfig {
                    pageName: Shell.PageName.ManualBookMain
                    sceneName: Shell.CombinedSceneName.MainMenu
                    requiredOrientation: Device.ScreenOrientation.Portrait
                    portraitPageTemplate: SectionPage {}
                },
                PageConfig {
                    pageName: Shell.PageName.ManualBookContent
                    sceneName: Shell.CombinedSceneName.MainMenu | Shell.CombinedSceneName.Content
                               | Shell.CombinedSceneName.ContentAr
                    portraitPageTemplate: chapterPage
                    landscapePageTemplate: chapterPage
                },
                PageConfig {
                    pageName: Shell.PageName.SimulationContent
                    sceneName: Shell.CombinedSceneName.Content
                    portraitPageTemplate: ContentListPage {}
                    landscapePageTemplate: ContentSheetPage {}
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
                    portraitPageTemplate: ContentListPage {}
                    landscapePageTemplate: ContentSheetPage {}
                },
                PageConfig {
                    pageName: Shell.PageName.Bookmark
                    sceneName: Shell.CombinedSceneName.MainMenu
                    requiredOrientation: Device.ScreenOrientation.Portrait
                    portraitPageTemplate: BookmarkPage {}
                },
                PageConfig {
                    pageName: Shell.PageName.DashboardDisplay
                    sceneName: Shell.CombinedSceneName.Content | Shell.CombinedSceneName.ContentAr
                    portraitPageTemplate: dashboardPage
                    landscapePageTemplate: dashboardPage
                },
                PageConfig {
                    pageName: Shell.PageName.HotspotDetailPanel
                    sceneName: Shell.CombinedSceneName.Content | Shell.CombinedSceneName.ContentAr
                    portraitPageTemplate: hotspotDetailPage
                    landscapePageTemplate: hotspotDetailPage
                },
                PageConfig {
                    pageName: Shell.PageName.Search
                    sceneName: Shell.CombinedSceneName.MainMenu
                    requiredOrientation: Device.ScreenOrientation.Portrait
                    portraitPageTemplate: searchPage
                },
                PageConfig {
                    pageName: Shell.PageName.SimulationSearch
                    sceneName: Shell.CombinedSceneName.Content
                    portraitPageTemplate: searchPage
                    landscapePageTemplate: searchPage
                }
            ]
        }
        Component { id: simulationPage; SimulationPage {} }
        Component { id: searchPage; SearchPage {} }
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
