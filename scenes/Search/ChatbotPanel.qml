import QtQuick
import Engine
import Search
import Scenes

// The main menu's chatbot tab.
UiObject {
    readonly property alias panel: controller

    ChatbotTabController {
        id: controller

        chatbotAddress: "Chatbot/index"
        uiRectTransform: frame
        hasLoadingPanel: true
        loadingPanel: loading
    }
    UiObject { id: frame; anchors.fill: parent }
    LoadingPanel { id: loading; objectName: "chatbotLoading"; active: false }
}
