#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "platform/Variant.h"

// A reader of dBase III to 5 tables: the header, the field descriptors and the records.
namespace platform::dbf {

struct Field {
    QString name;
    char type = 'C';  // C character, N number, D date, L logical, ...
    int length = 0;
    int decimals = 0;
};

struct Table {
    std::vector<Field> fields;
    // The records not marked deleted, in file order. Each value is the field's text without
    // the blanks and NULs that pad it at its end (and any whitespace at both ends for
    // non-character fields); a blank field is Null.
    std::vector<std::vector<Variant>> records;
};

// Texts are decoded by the code page that the header's language driver names, Windows-1250
// when it names none. Bytes that are no dBase table, or hold fewer whole records than the
// header counts, raise platform::Error 321 ("Invalid file format: <what is wrong>").
Table read(const QByteArray& bytes);
// Errors 53 (file not found) or 75 (cannot be read) besides those of read(), whose
// description names the file: "Invalid file format: <path>: <what is wrong>".
Table readFile(const QString& path);

}  // namespace platform::dbf
