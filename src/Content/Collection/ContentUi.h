#pragma once

#include "Content/Player/RenderPlayerUi.h"
#include "Content/Player/TimeBasedPlayerUi.h"
#include "Content/Webview/WebviewController.h"
#include "Engine/Ui/Graphics.h"

namespace Content {

class IContentData;

/// The view of one item of a collection.
class IContentUi {
public:
    virtual ~IContentUi() = default;
    virtual void SetData(const IContentData& content) = 0;
    virtual void Show() = 0;
    virtual void Focus() = 0;
    virtual void UnFocus() = 0;
    virtual void Hide() = 0;
    virtual void Clear() = 0;

    /// Whether it is in use, even on a page that is closed.
    virtual bool IsVisible() const = 0;
};

/// Shows and hides with its object, and shows focus by its opacity.
class BaseContentUi : public Engine::Component, public IContentUi {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Engine::CanvasGroup* canvasGroup MEMBER canvasGroup)

public:
    void Show() override { Owner().SetActive(true); }
    void Focus() override { Engine::Required(*this, canvasGroup, "canvasGroup").SetAlpha(1); }
    void UnFocus() override { Engine::Required(*this, canvasGroup, "canvasGroup").SetAlpha(UnfocusedAlpha); }
    void Hide() override { Owner().SetActive(false); }
    void Clear() override { Hide(); }
    bool IsVisible() const override { return Owner().IsActive(); }

private:
    static constexpr qreal UnfocusedAlpha = 0.1;

    Engine::CanvasGroup* canvasGroup = nullptr;
};

/// The title and description of an item of any kind. A view on a panel that shows the title needs no `titleText`.
class TextContentUi : public BaseContentUi {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::TextWidget* titleText MEMBER titleText)
    Q_PROPERTY(Engine::TextWidget* descriptionText MEMBER descriptionText)

public:
    void SetData(const IContentData& content) override;

private:
    Engine::TextWidget* titleText = nullptr;
    Engine::TextWidget* descriptionText = nullptr;
};

/// The text view of a list.
class NormalContentUi : public TextContentUi {
    Q_OBJECT
    QML_ELEMENT
};

/// The text view that accompanies what is shown on the car.
class AnimationContentUi : public TextContentUi {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* animationSpot MEMBER AnimationSpot)

public:
    /// Where the scene places what goes with the text; the view itself leaves it alone.
    QPointer<QQuickItem> AnimationSpot;
};

/// A text view that also plays its item's medium, on a player of its own.
class MediaContentUi : public TextContentUi {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void UnFocus() override;
    void Clear() override;

protected:
    virtual PlayerUi& Player() const = 0;
};

/// The texts of a sound item, and its sound on a player of the view's own. Items of other kinds are refused.
class AudioContentUi : public MediaContentUi {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Content::AudioPlayerUi* player MEMBER player)

public:
    void SetData(const IContentData& content) override;
    void Focus() override;
    void UnFocus() override;

private:
    PlayerUi& Player() const override { return Engine::Required(*this, player, "player"); }
    /// The player starts a sound once it has arrived; an item that has lost the focus meanwhile stays silent.
    Engine::Task<> Load(std::shared_ptr<AudioAddressable> clip);

    AudioPlayerUi* player = nullptr;
    bool _hasFocus = true;
};

/// The texts of a picture item, and its picture on a player of the view's own. Items of other kinds are refused.
class ImageContentUi : public MediaContentUi {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Content::ImagePlayerUi* player MEMBER player)

public:
    void SetData(const IContentData& content) override;

private:
    PlayerUi& Player() const override { return Engine::Required(*this, player, "player"); }

    ImagePlayerUi* player = nullptr;
};

/// The texts of a video item, and its video on a player of the view's own. Items of other kinds are refused.
class VideoContentUi : public MediaContentUi {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Content::VideoPlayerUi* player MEMBER player)

public:
    void SetData(const IContentData& content) override;

private:
    PlayerUi& Player() const override { return Engine::Required(*this, player, "player"); }

    VideoPlayerUi* player = nullptr;
};

/// The texts of an item that is shown on the car, and its clip on a player of the view's own. Items of other kinds
/// are refused.
class RenderContentUi : public MediaContentUi {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Content::RenderPlayerUi* player MEMBER player)

public:
    void SetData(const IContentData& content) override;

private:
    PlayerUi& Player() const override { return Engine::Required(*this, player, "player"); }

    RenderPlayerUi* player = nullptr;
};

/// A chapter of the manual in a web view.
class WebViewContentUi : public BaseContentUi {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* uiRect MEMBER uiRect)
    Q_PROPERTY(bool hasLoadingPanel MEMBER hasLoadingPanel)
    Q_PROPERTY(Engine::UiObject* loadingPanel MEMBER loadingPanel)

public:
    void SetData(const IContentData& content) override;
    void Clear() override;

private:
    /// Whatever the status, since an error page is a page too.
    void OnLoadPageFinished() { SetLoading(false); }
    void SetLoading(bool isLoading);

    QQuickItem* uiRect = nullptr;
    bool hasLoadingPanel = false;
    Engine::UiObject* loadingPanel = nullptr;
    std::optional<WebviewController> _webview;
};

} // namespace Content
