/*
 * Routes a document by its type to the page that shows it. A chapter is wrapped in a content model
 * and opened directly. The other types share one path that loads the holder by the document's
 * name, parses the index and then opens the page with both.
 */
#include "Content/Document/DocumentPresenter.h"

#include "Content/Loading/ContentLoader.h"
#include "Content/Model/ContentKinds.h"
#include "Content/Model/ContentModel.h"
#include "Shell/Pages/PageHandler.h"

namespace Content {

using Shell::PageName;

void DocumentPresenter::OpenDocument(const DocumentModel& document)
{
    if (document.Type == DocumentType::ManualBook)
        OpenManualBook(document);
    else if (document.Type == DocumentType::DashboardDisplay)
        OpenDashboardDisplay(document);
    else
        OpenContentList(document);
}

Engine::Task<> DocumentPresenter::OpenContentList(DocumentModel document)
{
    co_await OpenHolder(std::move(document), PageName::SimulationContent);
}

Engine::Task<> DocumentPresenter::OpenDashboardDisplay(DocumentModel document)
{
    co_await OpenHolder(std::move(document), PageName::DashboardDisplay);
}

void DocumentPresenter::OpenManualBook(const DocumentModel& document)
{
    const auto chapter = std::make_shared<HtmlContent>(document.Name, document.Title, document.Index, "");
    _pageHandler->Open(PageName::ManualBookContent, std::make_shared<ContentModel>(chapter, 0));
}

// Takes the document by value, because the coroutine still reads it after the load, when the
// caller's own may be gone.
Engine::Task<> DocumentPresenter::OpenHolder(DocumentModel document, PageName page)
{
    // A load that was overtaken, cancelled or failed gives null and ends here without touching the
    // current page.
    const auto holder = co_await LoadContentHolder(document.Name);
    if (!holder)
        co_return;
    bool isNumber = false;
    const int index = document.Index.toInt(&isNumber);
    // `toInt` returns 0 for a text it cannot parse, so without the flag an empty or non-numeric
    // index would pass for the first item.
    if (!isNumber)
        throw Engine::Error(QString("The index '%1' of '%2' is not a number.").arg(document.Index, document.Name));
    co_await _pageHandler->OpenAsync(page, std::make_shared<ContentModel>(holder, index));
}

Engine::Task<std::shared_ptr<ContentHolderAsset>> DocumentPresenter::LoadContentHolder(QString assetKey)
{
    co_return co_await _contentLoader->LoadContent<ContentHolderAsset>(assetKey, _holderLoad.Restart());
}

} // namespace Content
