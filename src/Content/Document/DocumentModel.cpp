/*
 * Converts documents to and from their stored JSON form. Reading looks up members by name in any
 * case, turns texts and the type into checked values and throws when one does not fit. Writing
 * mirrors it: the two text helpers keep null and empty apart in both directions, and the type
 * travels as a number.
 */
#include "Content/Document/DocumentModel.h"

#include "Engine/Errors.h"

#include <QMetaEnum>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Content {
namespace {

using Json = nlohmann::ordered_json;

// Walks the members in their stored order, so of two names that differ only in case the first
// wins. An absent member comes back as JSON null, which callers therefore treat like a stored
// null.
Json Member(const Json& object, const QString& name)
{
    if (!object.is_object())
        throw Engine::Error(QString("A document must be an object, not %1.").arg(object.type_name()));
    for (const auto& member : object.items()) {
        if (name.compare(QString::fromStdString(member.key()), Qt::CaseInsensitive) == 0)
            return member.value();
    }
    return nullptr;
}

// Unlike member names, type names must match in case: "ContentList" gives the enumerator with
// value 1, "contentlist" throws.
DocumentType TypeNamed(const QString& name)
{
    const auto types = QMetaEnum::fromType<DocumentType>();
    for (int i = 0; i < types.keyCount(); ++i) {
        if (name == QLatin1String(types.key(i)))
            return DocumentType(types.value(i));
    }
    throw Engine::Error(QString("'%1' is not a document type.").arg(name));
}

/// Converting a number that does not fit would be undefined, so only whole numbers in range count.
std::optional<int> WholeNumber(const Json& value)
{
    using Limits = std::numeric_limits<int>;
    // Must come before the signed test, which also accepts unsigned numbers. Read as signed,
    // 18446744073709551615 would wrap to -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= std::uint64_t(Limits::max()) ? std::optional(int(number)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= Limits::min() && number <= Limits::max() ? std::optional(int(number)) : std::nullopt;
    }
    if (value.is_number_float()) {
        const auto number = value.get<double>();
        // 2.0 gives 2 and 2.5 gives none. NaN fails the comparison with itself, and infinity fails
        // the range.
        if (std::trunc(number) == number && number >= Limits::min() && number <= Limits::max())
            return int(number);
    }
    return std::nullopt;
}

DocumentType ReadType(const Json& type)
{
    // A document stored without a type counts as a chapter of the manual.
    if (type.is_null())
        return DocumentType::ManualBook;
    const std::optional<int> number = WholeNumber(type);
    if (!number)
        throw Engine::Error(QString("The type %1 is not a whole number.").arg(QString::fromStdString(type.dump())));
    return DocumentType(*number);
}

} // namespace

DocumentModel::DocumentModel(QString name, QString title, QString index, DocumentType type)
    : Name(std::move(name)), Title(std::move(title)), Index(std::move(index)), Type(type)
{}

// Starts at "0" because opening a holder requires an index that parses as a number.
DocumentModel::DocumentModel(QString name, QString title, DocumentType type)
    : DocumentModel(std::move(name), std::move(title), "0", type)
{}

DocumentModel::DocumentModel(QString name, QString title, QString index, const QString& type)
    : DocumentModel(std::move(name), std::move(title), std::move(index), TypeNamed(type))
{}

DocumentModel::DocumentModel(const Json& object)
    : DocumentModel(ReadStoredText(object, "Name"), ReadStoredText(object, "Title"), ReadStoredText(object, "Index"),
                    ReadType(Member(object, "Type")))
{}

void DocumentModel::WriteTo(Json& object) const
{
    object["Name"] = StoredText(Name);
    object["Title"] = StoredText(Title);
    object["Index"] = StoredText(Index);
    // ReadType turns this number back into the enumerator, so the enumerators' values are part of
    // the stored form.
    object["Type"] = int(Type);
}

QString ReadStoredText(const Json& object, const QString& member)
{
    const Json value = Member(object, member);
    if (value.is_null())
        return {};
    // A stored number is taken as its JSON text, so 3 reads as "3"; any other type that is not a
    // string makes `get` throw. Appending to a non-null text keeps a stored "" from turning into a
    // null string.
    return QString("").append(QString::fromStdString(value.is_number() ? value.dump() : value.get<std::string>()));
}

Json StoredText(const QString& text)
{
    return text.isNull() ? Json(nullptr) : Json(text.toStdString());
}

} // namespace Content
