/*
 * Builds the scene in which content tests run: a scope that resolves the content services, and a
 * pack holding a few media files. Tests describe items as JSON, which Holder writes into the pack
 * and reads back as an asset, so the items take the path of real pack contents. Shown and Flip
 * then work on what the window displays.
 */
#pragma once

#include "Content/Bookmark/BookmarkController.h"
#include "Content/Collection/MultiContentCollectionView.h"
#include "Content/Model/ContentModel.h"
#include "Engine/Ui/Controls.h"
#include "Support/SceneTest.h"
#include "Support/ScriptedPlayback.h"

/// A scene with the services that content needs, a scripted playback and a few media files.
class ContentFixture : public Testing::SceneTest {
protected:
    ContentFixture()
    {
        using namespace Content;
        using enum Engine::ServiceLifetime;
        scope->Register<Device::IPlayback, Testing::ScriptedPlayback>(Transient);
        scope->Register<IBookmarkController, BookmarkController>(Singleton);
        scope->Register<NormalContentController>(Transient);
        scope->Register<IContentFocusController, ContentFocusController>(Transient);
        scope->Register<ContentScrollController>(Transient);
        scope->Register<IContentProgressController, ContentProgressController>(Transient);
        for (const char* file : {"a.ogg", "b.ogg", "v.webm"})
            WritePackFile(file, "");
        WritePackFile("p.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="5"/>)");
    }

    /// Writes a holder; in its JSON ' stands for ".
    void WriteHolder(const QString& name, QByteArray json)
    {
        // Each ' is replaced, so no text in the JSON can hold an apostrophe.
        WritePackFile("Holders/" + name + ".json", json.replace('\'', '"'));
    }

    std::shared_ptr<Content::ContentHolderAsset> Holder(const QByteArray& contents)
    {
        // The names run holder1, holder2 and so on, so a later holder never overwrites the file of
        // an earlier one.
        const QString name = QString("holder%1").arg(++_holderCount);
        WriteHolder(name, "{'title': 'Holder', 'contents': [" + contents + "]}");
        return assets.Get<Content::ContentHolderAsset>(name);
    }

    std::shared_ptr<Content::IContentData> Item(const QByteArray& json)
    {
        return Holder("{'content': " + json + "}")->GetFirstContent();
    }

    /// The shown items with this name below `parent`, in sibling order.
    static QList<QQuickItem*> Shown(const QQuickItem& parent, const QString& name)
    {
        QList<QQuickItem*> found;
        for (QQuickItem* child : parent.childItems()) {
            // A hidden child cuts off its whole subtree, and a match is not searched for further
            // matches inside it.
            if (child->isVisible())
                found += child->objectName() == name ? QList{child} : Shown(*child, name);
        }
        return found;
    }

    QList<QQuickItem*> Shown(const QString& name) const { return Shown(*window.contentItem(), name); }

    void Flip(const QString& toggleName, int position = 0) const
    {
        // The position counts shown toggles only; an item of another type makes the cast throw
        // std::bad_cast.
        auto& toggle = dynamic_cast<Engine::Toggle&>(*Shown(toggleName).at(position));
        toggle.SetIsOn(!toggle.IsOn());
    }

private:
    int _holderCount = 0;
};
