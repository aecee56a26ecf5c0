/*
 * Builds search models from typed values, from texts or from stored JSON, and turns them back into
 * JSON. DocumentModel handles the document's own members; the parent title is added here, under
 * one key shared by reading and writing.
 */
#include "Search/Searcher/SearchModel.h"

#include <QMetaEnum>

#include <nlohmann/json.hpp>

namespace Search {
namespace {

constexpr auto ParentTitleKey = "ParentTitle";

QString NameOfType(const QString& nameOrNumber)
{
    bool isNumber = false;
    const int number = nameOrNumber.toInt(&isNumber);
    // A number without an enumerator gives null, and the text then goes on unchanged, as "abc"
    // does, so that DocumentModel judges it.
    const char* name = isNumber ? QMetaEnum::fromType<Content::DocumentType>().valueToKey(number) : nullptr;
    return name ? name : nameOrNumber;
}

} // namespace

SearchModel::SearchModel(QString name, QString title, QString parentTitle, QString index, Content::DocumentType type)
    : DocumentModel(std::move(name), std::move(title), std::move(index), type), ParentTitle(std::move(parentTitle))
{}

SearchModel::SearchModel(QString name, QString title, QString parentTitle, Content::DocumentType type)
    : DocumentModel(std::move(name), std::move(title), type), ParentTitle(std::move(parentTitle))
{}

SearchModel::SearchModel(QString name, QString title, QString parentTitle, QString index, const QString& typeName)
    : DocumentModel(std::move(name), std::move(title), std::move(index), NameOfType(typeName)),
      ParentTitle(std::move(parentTitle))
{}

SearchModel::SearchModel(const nlohmann::ordered_json& object)
    : DocumentModel(object), ParentTitle(Content::ReadStoredText(object, ParentTitleKey))
{}

nlohmann::ordered_json SearchModel::ToJson() const
{
    nlohmann::ordered_json object;
    // The ordered object keeps the order of insertion, so the parent title stands before the
    // members that WriteTo adds.
    object[ParentTitleKey] = Content::StoredText(ParentTitle);
    WriteTo(object);
    return object;
}

} // namespace Search
