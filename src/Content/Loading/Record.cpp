/*
 * Reads typed fields from a JSON object and reports errors with the place where they occurred. The
 * typed readers pass through one check that accepts the expected type, null or absence and throws
 * otherwise. Nested records carry a longer place, so a message shows the whole path from the file
 * down to the field.
 */
#include "Content/Loading/Record.h"

#include "Engine/Log.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Content {
namespace {

// The default stands for a string, the only other type this class asks for.
QString Describe(QJsonValue::Type type)
{
    switch (type) {
    case QJsonValue::Bool:
        return "true or false";
    case QJsonValue::Array:
        return "a list";
    case QJsonValue::Object:
        return "an object";
    default:
        return "a text";
    }
}

QString Element(const QString& field, qsizetype index)
{
    return QString("%1[%2]").arg(field).arg(index);
}

} // namespace

// `place` is put directly before a field name, so it must bring its own separator. Read starts
// with "a.json: ", the third child in "parts" extends it to "a.json: parts[2].", and a wrong
// "icon" there fails with "a.json: parts[2].icon: expected a text".
Record::Record(Engine::Assets& assets, QJsonObject object, QString place)
    : _assets(&assets), _object(std::move(object)), _place(std::move(place))
{}

Record Record::Read(Engine::Assets& assets, const QString& file)
{
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(assets.ReadFile(file), &error);
    if (error.error != QJsonParseError::NoError)
        throw Engine::Error(QString("%1: %2 at byte %3").arg(file, error.errorString(), QString::number(error.offset)));
    if (!document.isObject())
        throw Engine::Error(file + ": expected an object");
    return {assets, document.object(), file + ": "};
}

QString Record::Text(const QString& field) const
{
    const QJsonValue value = Value(field, QJsonValue::String);
    // Appending keeps an empty text apart from a missing one.
    return value.isString() ? QString("").append(value.toString()) : QString();
}

QStringList Record::Texts(const QString& field) const
{
    QStringList texts;
    // The size before the append is the index of the current element. A null element passes the
    // check and stays in the list as a null string, so later positions do not shift.
    for (const QJsonValue value : Value(field, QJsonValue::Array).toArray())
        texts.append(Checked(value, Element(field, texts.size()), QJsonValue::String).toString());
    return texts;
}

bool Record::Flag(const QString& field, bool byDefault) const
{
    return Value(field, QJsonValue::Bool).toBool(byDefault);
}

// Only a path that the pack rejects is logged and survived. A field of the wrong type still
// throws, because it is read outside the `try`, and an absent or empty path gives an empty address
// without a log entry.
QUrl Record::File(const QString& field) const
{
    const QString path = Text(field);
    try {
        return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(_assets->PathOf(path));
    } catch (const Engine::InvalidKey& error) {
        Engine::Log::Error(_place + field + ": " + Engine::MessageOf(error));
        return {};
    }
}

std::optional<Record> Record::Child(const QString& field) const
{
    const QJsonValue value = Value(field, QJsonValue::Object);
    if (!value.isObject())
        return std::nullopt;
    return Record(*_assets, value.toObject(), _place + field + '.');
}

std::vector<Record> Record::Children(const QString& field) const
{
    std::vector<Record> children;
    for (const QJsonValue value : Value(field, QJsonValue::Array).toArray()) {
        const QString element = Element(field, std::ssize(children));
        // A null element becomes a record of an empty object, whose fields all read as absent.
        children.push_back({*_assets, Checked(value, element, QJsonValue::Object).toObject(), _place + element + '.'});
    }
    return children;
}

void Record::Fail(const QString& field, const QString& reason) const
{
    throw Engine::Error(_place + field + ": " + reason);
}

QJsonValue Record::Value(const QString& field, QJsonValue::Type type) const
{
    // On a const object the lookup gives an undefined value for an absent field and does not
    // insert it.
    return Checked(_object[field], field, type);
}

QJsonValue Record::Checked(const QJsonValue& value, const QString& field, QJsonValue::Type type) const
{
    if (value.type() != type && !value.isNull() && !value.isUndefined())
        Fail(field, "expected " + Describe(type));
    return value;
}

qsizetype Record::PositionIn(const QStringList& names, const QString& field) const
{
    const QString name = Text(field);
    // Only an absent or null field falls back to position 0; an empty text is searched for like
    // any other. With the names "left" and "right", "right" gives 1, which Choice casts, so the
    // names must follow the enumerators' values.
    const qsizetype position = name.isNull() ? 0 : names.indexOf(name);
    if (position < 0)
        Fail(field, QString("'%1' is none of %2").arg(name, names.join(", ")));
    return position;
}

} // namespace Content
