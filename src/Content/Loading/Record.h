#pragma once

#include "Engine/Assets/Assets.h"

#include <QJsonObject>

namespace Content {

/// A JSON object of the pack. A field that is absent or null gives its default; one of the wrong type throws an error
/// that names file and field.
class Record {
public:
    static Record Read(Engine::Assets& assets, const QString& file);

    Engine::Assets& Pack() const { return *_assets; }

    /// A null string when absent.
    QString Text(const QString& field) const;
    QStringList Texts(const QString& field) const;
    bool Flag(const QString& field, bool byDefault) const;

    /// The enumerator at the position of the field's text in `names`; the first when absent.
    template <class Enumeration>
    Enumeration Choice(const QString& field, const QStringList& names) const
    {
        return Enumeration(PositionIn(names, field));
    }

    /// The address of the file that the field names. A file that the pack lacks is logged and gives an empty one.
    QUrl File(const QString& field) const;

    std::optional<Record> Child(const QString& field) const;
    std::vector<Record> Children(const QString& field) const;

    [[noreturn]] void Fail(const QString& field, const QString& reason) const;

private:
    Record(Engine::Assets& assets, QJsonObject object, QString place);

    QJsonValue Value(const QString& field, QJsonValue::Type type) const;
    QJsonValue Checked(const QJsonValue& value, const QString& field, QJsonValue::Type type) const;
    qsizetype PositionIn(const QStringList& names, const QString& field) const;

    Engine::Assets* _assets;
    QJsonObject _object;
    QString _place;
};

} // namespace Content
