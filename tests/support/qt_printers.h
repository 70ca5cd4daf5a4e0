/*
 * Prints strings quoted and JSON values as text; argument-dependent lookup finds these overloads
 * beside Qt's global types.
 */
#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariant>

#include <ostream>

// How GoogleTest shows Qt's values in a failure.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// An array or object has no string form and prints as nothing.
inline void PrintTo(const QJsonValue& value, std::ostream* out) {
    *out << (value.isNull() ? "null" : value.toVariant().toString().toStdString());
}

inline void PrintTo(const QJsonValueRef& value, std::ostream* out) {
    PrintTo(QJsonValue(value), out);
}
