#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "platform/Variant.h"

class QXmlStreamReader;

// A rowset persisted as XML in the XML-Data rowset schema: a root `xml` holding the schema
// `s:Schema` (one element type `row` with one attribute type per column) and `rs:data` with
// one `z:row` per row, the columns being attributes of the row; an absent attribute is Null.
namespace platform::rowsetxml {

struct Column {
    QString name;
    QString type = QStringLiteral("string");  // dt:type: string, i4, r8, boolean, dateTime, ...
    QString dbType;                           // rs:dbtype, e.g. "str"; empty when not given
    int maxLength = 0;                        // dt:maxLength; 0 when not given
    bool nullable = true;
    bool writable = true;
    QString baseTable;
    QString baseColumn;
};

struct Rowset {
    std::vector<Column> columns;
    bool updatable = true;
    std::vector<std::vector<Variant>> rows;  // one value per column; Null for an absent one

    int columnIndex(const QString& name) const;  // without regard to case; -1 when absent
};

// Reads the text; values come typed by their column's dt:type (texts for unknown types).
// A text that is no such rowset raises platform::Error 321 ("Invalid file format"), and so
// does a column declared twice or a row value under an attribute that the schema does not
// declare.
Rowset read(const QByteArray& xml);
// Reads the rowset element at which the reader stands (its `xml` start tag just read, as
// part of a larger document) and leaves the reader on its end tag. Errors as read().
Rowset read(QXmlStreamReader& reader);
// Errors 53 (file not found) or 75 (cannot be read) besides those of read().
Rowset readFile(const QString& path);

// The rowset as UTF-8 text without a declaration, on one line, attributes in single quotes.
// Texts are written as platform/XmlText.h escapes them: read() gives each back as it was,
// but with a blank for each character that XML cannot hold.
QByteArray write(const Rowset& rowset);
// Replaces the file; error 75 when it cannot be written.
void writeFile(const QString& path, const Rowset& rowset);

// Sorts the rows ascending on one column, texts without regard to case, Null first; rows that
// compare equal keep their order.
void sortRows(Rowset& rowset, const QString& column);

}  // namespace platform::rowsetxml
