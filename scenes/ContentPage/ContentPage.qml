import QtQuick
import Engine
import Content
import Scenes

// What the layouts of a content page share: the title bar with the bookmark toggle, and the wiring of the collection.
UiObject {
    readonly property alias bar: topBar
    property alias documentType: toggle.documentType
    property alias view: collection.contentView
    property alias itemParent: factory.scrollableUiParent
    property alias itemTemplate: factory.normalDescriptionUiTemplate
    property alias mediaPanel: factory.mediaPanelController

    active: false

    ContentPageController { bookmark: toggle.bookmark; contentView: pageView; contentController: collection }
    ContentPageView { id: pageView; title: topBar.titleLabel; backButton: topBar.backButton }
    ContentCollectionController { id: collection; contentFactory: factory }
    ContentFactory { id: factory; fullScreenUiParent: chapters; webviewDescriptionUiTemplate: ChapterView {} }

    TopBar { id: topBar; z: 1; actions: BookmarkToggle { id: toggle } }
    Item { id: chapters; z: 1; anchors { fill: parent; topMargin: topBar.height } }
}
