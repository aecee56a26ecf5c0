#pragma once

#include "Content/Document/DocumentModel.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Tasks/Task.h"
#include "Shell/ShellEnums.h"

namespace Shell {
class PageHandler;
}

namespace Content {

class ContentHolderAsset;
class IContentLoader;

/// Opens documents on their pages.
class IDocumentPresenter {
public:
    virtual ~IDocumentPresenter() = default;

    /// Returns at once. Of several documents that need a holder, only the latest opens.
    virtual void OpenDocument(const DocumentModel& document) = 0;

    /// Opens the document's holder on the simulation's content page, once it has loaded. Ends when the page is open,
    /// or when nothing opens.
    virtual Engine::Task<> OpenContentList(DocumentModel document) = 0;

    /// Opens the chapter that the document names, at its anchor. Returns at once.
    virtual void OpenManualBook(const DocumentModel& document) = 0;

    /// Cancels a holder load that is still running.
    virtual void Cancel() = 0;
};

class DocumentPresenter : public IDocumentPresenter, public Engine::Injectable {
public:
    void OpenDocument(const DocumentModel& document) override;
    Engine::Task<> OpenContentList(DocumentModel document) override;
    void OpenManualBook(const DocumentModel& document) override;
    void Cancel() override { _holderLoad.Cancel(); }

private:
    Engine::Task<> OpenDashboardDisplay(DocumentModel document);
    Engine::Task<> OpenHolder(DocumentModel document, Shell::PageName page);

    /// Cancels the load before it; none when the load fails or is cancelled.
    Engine::Task<std::shared_ptr<ContentHolderAsset>> LoadContentHolder(QString assetKey);

    Engine::Injected<Shell::PageHandler> _pageHandler{this};
    Engine::Injected<IContentLoader> _contentLoader{this};
    Engine::Cancellation _holderLoad;
};

} // namespace Content
