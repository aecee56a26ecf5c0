#pragma once

#include "Content/Collection/ContentUi.h"
#include "Content/Player/TimeBasedPlayerUi.h"

namespace Content {

/// A text view with a player of its own, for collections of one kind: `SetData` throws for an item of another.
class MediaContentUi : public TextContentUi {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Content::PlayerUi* player MEMBER player)

public:
    void UnFocus() override;
    void Clear() override;

protected:
    template <class Kind>
    Kind& Player() const
    {
        return dynamic_cast<Kind&>(*player);
    }

private:
    PlayerUi* player = nullptr;
};

class AudioContentUi : public MediaContentUi {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetData(const IContentData& content) override;
};

class ImageContentUi : public MediaContentUi {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetData(const IContentData& content) override;
};

class VideoContentUi : public MediaContentUi {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetData(const IContentData& content) override;
};

class RenderContentUi : public MediaContentUi {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetData(const IContentData& content) override;
};

} // namespace Content
