/*
 * Keeps the bookmarks in memory and mirrors them to the settings as JSON. `BookmarkModel` reads
 * the list once when it is constructed and writes the whole of it after each change, catching
 * storage errors and remembering whether the write worked. `BookmarkController` passes calls on to
 * the model and then signals the change, and the first failed write as well.
 * `BookmarkSavingNotice` listens for that failure and shows its panel.
 */
#include "Content/Bookmark/BookmarkController.h"

#include "Content/Document/DocumentPresenter.h"
#include "Device/ISettings.h"
#include "Engine/Log.h"

#include <nlohmann/json.hpp>

namespace Content {
namespace {

using Json = nlohmann::ordered_json;

Bookmarks Parse(const QString& text)
{
    // Blank text becomes a JSON null, which the loop below runs over zero times, so a first run
    // gives an empty list. Malformed text throws and ends up in `Load`.
    const Json entries = text.trimmed().isEmpty() ? Json() : Json::parse(text.toStdString());
    if (!entries.is_array() && !entries.is_null())
        throw Engine::Error(QString("Expected an array, not %1.").arg(entries.type_name()));
    // One damaged entry costs only itself, so the others survive the next save.
    Bookmarks bookmarks;
    for (const Json& entry : entries) {
        try {
            if (!entry.is_null())
                bookmarks.emplace_back(entry);
        } catch (const std::exception& error) {
            Engine::Log::Error("Error loading bookmarks: " + Engine::MessageOf(error));
        }
    }
    return bookmarks;
}

} // namespace

using Engine::Log;

BookmarkModel::BookmarkModel(Engine::Ref<Device::ISettings> settings) : _settings(std::move(settings))
{
    Load();
}

std::optional<DocumentModel> BookmarkModel::GetBookmark(const QString& documentName) const
{
    const auto found = std::ranges::find(_bookmarks, documentName, &DocumentModel::Name);
    return found == _bookmarks.end() ? std::nullopt : std::optional(*found);
}

void BookmarkModel::AddBookmark(DocumentModel bookmark)
{
    _bookmarks.push_back(std::move(bookmark));
    Save();
}

bool BookmarkModel::RemoveBookmark(const QString& documentName)
{
    const auto found = std::ranges::find(_bookmarks, documentName, &DocumentModel::Name);
    if (found == _bookmarks.end())
        return false;
    _bookmarks.erase(found);
    Save();
    return true;
}

void BookmarkModel::Load()
{
    try {
        const QString text = _settings->GetString(BookmarkKey);
        // Assigned only once parsing has succeeded; if it throws, the list stays empty as
        // constructed.
        _bookmarks = Parse(text);
        Log::Info("Bookmarks loaded: " + text);
    } catch (const std::exception& error) {
        Log::Error("Error loading bookmarks: " + Engine::MessageOf(error));
    }
}

void BookmarkModel::Save()
{
    try {
        // Starting from an array makes an empty list be stored as `[]` rather than `null`.
        Json entries = Json::array();
        for (const DocumentModel& bookmark : _bookmarks)
            bookmark.WriteTo(entries.emplace_back());
        const QString text = QString::fromStdString(entries.dump(2));
        _settings->SetString(BookmarkKey, text);
        _settings->Save();
        // Reached only when no step above threw. The exception goes no further than this method,
        // so callers learn of a failure through `IsSaved`.
        _isSaved = true;
        Log::Info("Bookmarks saved: " + text);
    } catch (const std::exception& error) {
        _isSaved = false;
        Log::Error("Error saving bookmarks: " + Engine::MessageOf(error));
    }
}

std::optional<DocumentModel> BookmarkController::GetBookmark(const QString& documentName) const
{
    // `_model` is created in `OnInjected`, so the methods that use it must not be called before
    // injection.
    return _model->GetBookmark(documentName);
}

void BookmarkController::AddBookmark(const DocumentModel& bookmark)
{
    _model->AddBookmark(bookmark);
    Announce();
}

void BookmarkController::RemoveBookmark(const QString& documentName)
{
    // Removing an unknown name changes and saves nothing, so nothing is announced.
    if (_model->RemoveBookmark(documentName))
        Announce();
}

void BookmarkController::Announce()
{
    emit bookmarksUpdated();
    // `exchange` runs only after a failed save. The first time it returns false and sets the flag,
    // so the signal goes out; after that it returns true and the signal stays silent.
    if (!_model->IsSaved() && !std::exchange(_hasToldOfFailure, true))
        emit savingFailed();
}

void BookmarkController::OpenBookmark(const DocumentModel& bookmark)
{
    _documentPresenter->OpenDocument(bookmark);
}

} // namespace Content

namespace Content {

void BookmarkSavingNotice::OnCreated()
{
    if (!panel)
        throw Engine::Error("BookmarkSavingNotice has no panel.");
    Engine::Listen(_controller.get(), &IBookmarkController::savingFailed, this, [this] { panel->SetActive(true); });
}

void BookmarkSavingNotice::Close()
{
    // Unlike `OnCreated`, this tolerates a missing panel.
    if (panel)
        panel->SetActive(false);
}

} // namespace Content
