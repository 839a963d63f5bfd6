#pragma once

#include <QString>
#include <ostream>

// Texts as gtest shows them in a failure.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
