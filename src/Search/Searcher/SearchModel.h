#pragma once

#include "Content/Document/DocumentModel.h"

#include <vector>

namespace Search {

/// One hit, or one recent search: a document with the title of what it belongs to.
struct SearchModel : Content::DocumentModel {
    SearchModel(QString name, QString title, QString parentTitle, QString index, Content::DocumentType type);
    /// Starts at the first item.
    SearchModel(QString name, QString title, QString parentTitle, Content::DocumentType type);

    /// Throws unless `typeName` is the name or the number of a `DocumentType`.
    SearchModel(QString name, QString title, QString parentTitle, QString index, const QString& typeName);

    /// Reads the stored form; throws unless it is an object with members of the right types.
    explicit SearchModel(const nlohmann::ordered_json& object);

    nlohmann::ordered_json ToJson() const;

    QString ParentTitle;
};

/// The hits of one search, best first.
struct SearchResult {
    std::vector<SearchModel> Elements;
};

} // namespace Search
