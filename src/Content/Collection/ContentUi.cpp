/*
 * Fills the views of the item kinds and controls their players. The media views set their texts
 * first, then get their medium through OfKind and hand it to the player; losing the focus pauses
 * the player and clearing unloads it. The web view opens a page instead and keeps a loading panel
 * up until the page has finished.
 */
#include "Content/Collection/ContentUi.h"

#include "Content/Model/ContentKinds.h"

namespace Content {
namespace {

/// A view of one kind is given only items of that kind.
template <class Kind>
const Kind& OfKind(const IContentData& content, const char* view)
{
    // The pointer cast yields null for another kind, so the error can name both the view and the
    // item.
    const auto* item = dynamic_cast<const Kind*>(&content);
    if (!item)
        throw Engine::Error(QString("%1 cannot show the item '%2' of another kind.").arg(view, content.ContentName()));
    return *item;
}

} // namespace

void TextContentUi::SetData(const IContentData& content)
{
    if (titleText)
        titleText->SetText(content.ContentTitle());
    Engine::Required(*this, descriptionText, "descriptionText").SetText(content.ContentDescription());
}

void MediaContentUi::UnFocus()
{
    TextContentUi::UnFocus();
    Player().Pause();
}

void MediaContentUi::Clear()
{
    Hide();
    // Hiding alone would make the view idle while its player still held the medium.
    Player().UnLoad();
}

void AudioContentUi::SetData(const IContentData& content)
{
    TextContentUi::SetData(content);
    // The player logs a sound that cannot be loaded, and nobody waits for it.
    if (const auto clip = OfKind<IAudioContent>(content, "AudioContentUi").AudioAsset())
        Load(clip);
}

void AudioContentUi::Focus()
{
    _hasFocus = true;
    MediaContentUi::Focus();
}

void AudioContentUi::UnFocus()
{
    // A sound still loading cannot be stopped by the pause below, so Load reads this flag once the
    // sound has arrived.
    _hasFocus = false;
    MediaContentUi::UnFocus();
}

Engine::Task<> AudioContentUi::Load(std::shared_ptr<AudioAddressable> clip)
{
    // The focus may change during this wait. ContentFactory, for one, calls UnFocus right after
    // SetData, so a sound that arrives later is paused at once.
    co_await Engine::Required(*this, player, "player").Load(std::move(clip));
    if (!_hasFocus)
        player->Pause();
}

void ImageContentUi::SetData(const IContentData& content)
{
    TextContentUi::SetData(content);
    Engine::Required(*this, player, "player").Load(OfKind<IImageContent>(content, "ImageContentUi").ImageAsset());
}

void VideoContentUi::SetData(const IContentData& content)
{
    TextContentUi::SetData(content);
    Engine::Required(*this, player, "player").Load(OfKind<IVideoContent>(content, "VideoContentUi").VideoAsset());
}

void RenderContentUi::SetData(const IContentData& content)
{
    TextContentUi::SetData(content);
    // An item without a clip shows its texts and loads nothing.
    if (const auto clip = OfKind<IRenderContent>(content, "RenderContentUi").RenderClip())
        Engine::Required(*this, player, "player").Load(*clip);
}

void WebViewContentUi::SetData(const IContentData& content)
{
    const auto* chapter = dynamic_cast<const HtmlContent*>(&content);
    if (!chapter)
        return;
    // Created for the first chapter and kept for later ones; Clear closes it without destroying
    // it.
    if (!_webview)
        _webview.emplace(Owner(), uiRect);
    // Has to precede Show: if the page finished at once, the callback would take the panel down
    // first and this call would put it up for good.
    SetLoading(true);
    _webview->Show(chapter->GetHtmlPath(), [this](int, const QString&) { OnLoadPageFinished(); });
}

void WebViewContentUi::Clear()
{
    if (_webview)
        _webview->Close();
    Hide();
}

void WebViewContentUi::SetLoading(bool isLoading)
{
    if (hasLoadingPanel && loadingPanel)
        loadingPanel->SetActive(isLoading);
}

} // namespace Content
