#include "Content/Collection/ContentUi.h"

#include "Content/Model/ContentKinds.h"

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
    _webview->Show(chapter->GetHtmlPath(), [this](int, const QString&) { SetLoading(false); });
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
