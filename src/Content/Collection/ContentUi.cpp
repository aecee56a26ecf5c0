#include "Content/Collection/ContentUi.h"

#include "Content/Document/DocumentPresenter.h"
#include "Content/Model/ContentHolder.h"
#include "Content/Model/ContentKinds.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Tasks/Waits.h"

namespace Content {

void TextContentUi::SetData(const IContentData& content)
{
    if (titleText)
        titleText->SetText(content.ContentTitle());
    descriptionText->SetText(content.ContentDescription());
}

void WebViewContentUi::SetData(const IContentData& content)
{
    const auto* chapter = dynamic_cast<const HtmlContent*>(&content);
    if (!chapter)
        return;
    if (!_webview)
        _webview.emplace(Owner(), uiRect);
    SetLoading(true);
    _shownPage = chapter->GetHtmlPath().section('#', 0, 0);
    _webview->Show(chapter->GetHtmlPath(), std::bind_front(&WebViewContentUi::OnPageFinished, this));
}

void WebViewContentUi::OnPageFinished(int statusCode, const QString& address)
{
    SetLoading(false);
    if (statusCode != Device::PageFound || !address.startsWith(Device::PackAddress))
        return;
    const QString path = address.sliced(Device::PackAddress.size());
    const QString page = path.section('#', 0, 0);
    if (page == _shownPage || linkCategory.isEmpty())
        return;
    const auto category = _assets->Find<ContentCategoryAsset>(linkCategory);
    if (!category)
        return;
    for (const auto& section : category->ContentHolders()) {
        for (const auto& content : section->PublishedContents()) {
            const auto* chapter = dynamic_cast<const HtmlContent*>(content.get());
            if (chapter && chapter->GetHtmlPath().section('#', 0, 0) == page) {
                _shownPage = page;
                OpenChapter(chapter->ContentName(), chapter->ContentTitle(), path.section('#', 1));
                return;
            }
        }
    }
}

Engine::Task<> WebViewContentUi::OpenChapter(QString name, QString title, QString anchor)
{
    co_await Engine::NextFrame();
    _presenter->OpenDocument({name, title, anchor, DocumentType::ManualBook});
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
