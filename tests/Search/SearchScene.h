#pragma once

#include "Content/Document/DocumentPresenter.h"
#include "Device/Desktop/DesktopProcess.h"
#include "Device/ISpeechService.h"
#include "Device/Permissions/IPermissions.h"
#include "Engine/Tasks/Waits.h"
#include "IndexedPack.h"
#include "Search/Page/SearchHistory.h"
#include "Search/Page/SearchResultItemController.h"

struct ScriptedPresenter : Content::IDocumentPresenter {
    void OpenDocument(const Content::DocumentModel& document) override
    {
        opened << document.Name + '#' + document.Index;
    }
    Engine::Task<> OpenContentList(Content::DocumentModel) override { co_return; }
    void OpenManualBook(const Content::DocumentModel&) override {}
    void Cancel() override {}

    QStringList opened;
};

struct ScriptedPermissions : Device::IPermissions {
    bool IsGranted(Device::Permission) const override { return false; }
    bool ShouldShowRationale(Device::Permission) const override { return false; }
    void OpenAppSettings() override {}

    Engine::Task<Device::PermissionAnswer> Request(Device::Permission) override
    {
        // Waits for as long as a test keeps the answer empty, and reads it after the wait, so a
        // late answer counts. The same answer serves whichever permission is asked for.
        co_await Engine::WaitUntil([this] { return answer.has_value(); });
        co_return *answer;
    }

    std::optional<Device::PermissionAnswer> answer = Device::PermissionAnswer::Granted;
};

struct ScriptedSpeech : Device::ISpeechService {
    bool Initialize(const QString& language) override
    {
        languages << language;
        return language != refusedLanguage;
    }
    bool IsServiceAvailable(bool) const override { return isAvailable; }
    // A listener is held exactly while a run is on: Start sets it, or clears it if the service is
    // unavailable, and ForceStop drops it.
    bool IsBusy() const override { return listener; }
    void ForceStop() override { listener = nullptr; }

    bool Start(Engine::Ref<Device::ISpeechListener> heard, bool) override
    {
        listener = isAvailable ? heard : nullptr;
        return isAvailable;
    }

    bool isAvailable = true;
    Engine::Ref<Device::ISpeechListener> listener;
    QStringList languages;
    QString refusedLanguage;
};

/// The services that a search page needs, scripted where a test steers them.
class SearchScene : public IndexedPack {
protected:
    // Registers everything before a test body can create a page. The shared pointers below are
    // initialised before this body runs.
    SearchScene()
    {
        scope->RegisterInstance<Device::IProcess>(std::make_shared<Device::DesktopProcess>(data.path()));
        scope->RegisterInstance<Device::IPermissions>(permissions);
        scope->RegisterInstance<Device::ISpeechService>(speech);
        scope->RegisterInstance<Content::IDocumentPresenter>(presenter);
        scope->Register<Search::SearchResultItemController>(Engine::ServiceLifetime::Singleton);
        scope->Register<Search::SearchHistory>(Engine::ServiceLifetime::Singleton);
    }

    std::shared_ptr<ScriptedPermissions> permissions = std::make_shared<ScriptedPermissions>();
    std::shared_ptr<ScriptedSpeech> speech = std::make_shared<ScriptedSpeech>();
    std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
};
