#pragma once

#include <QDebug>

#include <ostream>

// How Qt's values appear in the message of a failed expectation.
template <class T>
    requires(std::same_as<T, QString> || std::same_as<T, QStringList> || std::same_as<T, QPointF> ||
             std::same_as<T, QSizeF> || std::same_as<T, QRectF>)
std::ostream& operator<<(std::ostream& stream, const T& value)
{
    return stream << QDebug::toString(value).toStdString();
}

inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << text;
}
