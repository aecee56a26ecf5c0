import QtQuick
import Engine
import Content
import Scenes

// The view of a chapter: its page over the whole parent, with a spinner until that has loaded.
UiObject {
    anchors.fill: parent

    CanvasGroup { id: group }
    WebViewContentUi { canvasGroup: group; uiRect: frame; hasLoadingPanel: true; loadingPanel: loading }

    TouchBlocker { color: Theme.background }
    Item { id: frame; objectName: "chapter"; anchors.fill: parent }
    LoadingPanel { id: loading; objectName: "chapterLoading"; active: false }
}
