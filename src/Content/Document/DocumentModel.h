#pragma once

#include "Content/ContentEnums.h"

#include <nlohmann/json_fwd.hpp>

namespace Content {

/// A storable reference to something the user can open. Documents are told apart by `Name`.
struct DocumentModel {
    DocumentModel(QString name, QString title, QString index, DocumentType type);
    DocumentModel(QString name, QString title, DocumentType type);

    /// Throws unless `type` is the name of a `DocumentType`.
    DocumentModel(QString name, QString title, QString index, const QString& type);

    /// Reads the stored form; throws unless it is an object with members of the right types.
    explicit DocumentModel(const nlohmann::ordered_json& object);

    /// Appends the members of the stored form to `object`.
    void WriteTo(nlohmann::ordered_json& object) const;

    /// A chapter's page name, or the key of a holder.
    QString Name;
    QString Title;
    /// A chapter's anchor, or the position of the first item to show.
    QString Index;
    DocumentType Type;
};

/// The text of a stored member, whose name matches in any case. Null and absent members give a null string.
QString ReadStoredText(const nlohmann::ordered_json& object, const QString& member);

/// Stores a null string as null.
nlohmann::ordered_json StoredText(const QString& text);

} // namespace Content
