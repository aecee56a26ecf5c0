import QtQuick
import QtQuick.Layouts
import Engine
import Shell
import Search
import Scenes

// A search page, in either orientation: the bar or the speech panel, then the hits or the recent searches.
UiObject {
    id: page

    // A heading, under which rows are made.
    component Listing: UiObject {
        property alias title: heading.text

        active: false
        width: parent.width

        FlowLayoutGroup { spacing: Qt.point(0, 8); childControlWidth: true; childControlHeight: true; childAlignment: Qt.AlignRight }
        Label { id: heading; color: Theme.muted; font.pixelSize: Theme.captionSize }
    }

    SearchManager {
        id: manager

        resultItemTemplate: SearchRow {}
        resultItemParent: results
        historyItemParent: history
        noResultPanel: noResult
        speechToText: speech.manager
        speechToTextPanel: speech
        searchBarUi: bar.ui
        searchBarPanel: bar
        searchOnChatbotButton: askChatbot
    }

    TouchBlocker { color: Theme.background }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TopBar {
            Layout.fillWidth: true
            Layout.topMargin: 4
            title: speech.active ? "جست‌وجوی صوتی" : ""
            onBackClicked: manager.Back()

            SearchBar {
                id: bar

                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                anchors { leftMargin: Theme.barHeight; rightMargin: Theme.margin }
                onSpeechClicked: manager.OpenSpeechToText()
            }
        }
        SpeechPanel {
            id: speech

            active: false
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.bottomMargin: 6
            searchManager: manager
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollList {
                anchors.fill: parent
                topPadding: 8
                bottomPadding: Theme.margin
                rows: [
                    Listing { id: results; objectName: "searchResults"; title: "نتیجه‌ها" },
                    Listing { id: history; objectName: "recentSearches"; title: "جست‌وجوهای اخیر" }
                ]
            }
            Notice {
                active: bar.active && !results.active && !history.active && !noResult.active
                anchors { centerIn: parent; verticalCenterOffset: -parent.height / 10 }
                icon: "search"
                title: "دنبال چه می‌گردید؟"
                text: "دست‌کم سه حرف بنویسید یا میکروفون را بزنید؛ مثلاً «فشار باد» یا «روغن موتور»."
            }
            Notice {
                id: noResult

                objectName: "noResult"
                active: false
                anchors { centerIn: parent; verticalCenterOffset: -parent.height / 10 }
                icon: "search"
                iconColor: Theme.muted
                title: "چیزی پیدا نشد"
                text: "املای واژه‌ها را بررسی کنید یا واژه‌ی دیگری بنویسید."
            }
        }
        // Below the list rather than over it, so that it hides no row.
        TextButton {
            id: askChatbot

            objectName: "searchOnChatbot"
            active: bar.text !== ""
            Layout.alignment: Qt.AlignRight
            Layout.margins: Theme.margin
            Layout.topMargin: 0
            icon: "chat"
            text: "از دستیار بپرسید"
        }
    }
}
