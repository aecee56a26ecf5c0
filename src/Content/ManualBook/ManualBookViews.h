#pragma once

#include "Content/Model/ContentHolder.h"
#include "Engine/Ui/Graphics.h"

#include <QQmlComponent>

namespace Shell {
class ISceneObjectCreator;
}

namespace Content {

/// The row of a chapter, and the base of the row of a section.
class ManualBookItemView : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::TextWidget* titleText MEMBER titleText)

public:
    void Initialize(const IContent& content, std::function<void()> onClicked);
    Q_INVOKABLE void OnClick() { Engine::Guarded(std::function(_onClicked)); }
    void Deactivate() { Owner().SetActive(false); }

private:
    Engine::TextWidget* titleText = nullptr;
    std::function<void()> _onClicked;
};

/// The row of a section: its title, its icon and the titles of its chapters.
class ManualBookTabItemView : public ManualBookItemView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasSubtitle MEMBER hasSubtitle)
    Q_PROPERTY(Engine::TextWidget* subTitleText MEMBER subTitleText)
    Q_PROPERTY(Engine::ImageWidget* iconImage MEMBER iconImage)

public:
    void Initialize(const ContentHolderAsset& section, std::function<void()> onClicked);

private:
    bool hasSubtitle = false;
    Engine::TextWidget* subTitleText = nullptr;
    Engine::ImageWidget* iconImage = nullptr;
};

/// A list of pooled rows.
class ManualBookListView : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* contentParent MEMBER contentParent)
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER itemTemplate)

public:
    void Clear();

protected:
    ManualBookItemView& AddItem();

private:
    QQuickItem* contentParent = nullptr;
    QQmlComponent* itemTemplate = nullptr;
    std::vector<Engine::Ref<ManualBookItemView>> _categoryItems;
    Engine::Injected<Shell::ISceneObjectCreator> _objectCreator{this};
};

/// The published sections of the manual.
class ManualBookTabView : public ManualBookListView {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const ContentCategoryAsset& category);

signals:
    void categorySelected(const std::shared_ptr<Content::ContentHolderAsset>& section);
};

/// The published chapters of a section.
class ManualBookView : public ManualBookListView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::TextWidget* titleText MEMBER titleText)

public:
    void Show(const ContentHolderAsset& section);
    Q_INVOKABLE void Back() { emit back(); }

signals:
    void contentHolderSelected(const std::shared_ptr<Content::IContentData>& chapter);
    void back();

private:
    Engine::TextWidget* titleText = nullptr;
};

} // namespace Content
