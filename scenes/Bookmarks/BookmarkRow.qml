import Content
import Scenes

// One bookmark: a tap opens it, and its toggle takes it off the list.
ListRow {
    id: row

    objectName: "bookmarkRow"
    width: parent?.width ?? implicitWidth
    onClicked: view.OnClick()
    trailing: IconToggle { id: toggle; objectName: "keep"; activeIcon: "bookmark-on"; inactiveIcon: "bookmark-off" }

    BookmarkItemUi {
        id: view

        title: row.titleLabel
        subTitle: row.subTitleLabel
        contentTypeIcon: row.image
        bookmarkToggleButton: toggle.ui
        manualBookIcon: Theme.icon("book")
        simulationIcon: Theme.icon("cube")
    }
}
