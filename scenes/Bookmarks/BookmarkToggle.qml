import Content
import Scenes

// Bookmarks what its page shows.
IconToggle {
    id: toggle

    readonly property alias bookmark: bookmark
    property alias documentType: view.documentType

    objectName: "bookmark"
    activeIcon: "bookmark-on"
    inactiveIcon: "bookmark-off"

    ContentBookmark { id: bookmark; bookmarkView: view }
    ContentBookmarkUi { id: view; bookmarkToggleButton: toggle.ui; documentType: Content.DocumentType.ContentList }
}
