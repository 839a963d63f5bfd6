/*
 * Converts rowsets between memory and the attribute-per-column XML form. Reading is a single
 * forward pass: schema elements fill the columns and a map from attribute name to column index,
 * and rows after the data element are then typed through that map, so the schema has to come
 * first. Writing builds the same structure as one string, with attribute names derived identically
 * for the schema and the rows. Malformed input ends in raiseInvalidFormat, and the file functions
 * only wrap the in-memory ones.
 */
#include "platform/RowsetXml.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <algorithm>

#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/XmlText.h"

namespace platform::rowsetxml {

namespace {

// Reading compares these URIs and not the prefixes, so a file may bind other prefixes to them;
// write() binds s, dt, rs and z.
const QString kNsS = QStringLiteral("uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882");
const QString kNsDt = QStringLiteral("uuid:C2F41010-65B3-11d1-A29F-00AA00C14882");
const QString kNsRs = QStringLiteral("urn:schemas-microsoft-com:rowset");
// The part after # is the id that write() gives to its s:Schema element, so the two must stay
// equal.
const QString kNsZ = QStringLiteral("#RowsetSchema");

enum class Kind { Text, Integer, Double, Boolean, Date, DateTime };

// Chooses how a column's texts are parsed. Type names match without regard to case, and an
// unlisted one falls back to Text, so an unfamiliar type still loads with its values as strings.
Kind kindOf(const QString& type) {
    static const QStringList integers = {
        QStringLiteral("i1"),  QStringLiteral("i2"),  QStringLiteral("i4"),
        QStringLiteral("i8"),  QStringLiteral("ui1"), QStringLiteral("ui2"),
        QStringLiteral("ui4"), QStringLiteral("ui8"), QStringLiteral("int")};
    static const QStringList doubles = {QStringLiteral("r4"), QStringLiteral("r8"),
                                        QStringLiteral("float"), QStringLiteral("number"),
                                        QStringLiteral("fixed.14.4")};
    if (integers.contains(type, Qt::CaseInsensitive)) return Kind::Integer;
    if (doubles.contains(type, Qt::CaseInsensitive)) return Kind::Double;
    if (type.compare(QLatin1String("boolean"), Qt::CaseInsensitive) == 0) return Kind::Boolean;
    if (type.compare(QLatin1String("date"), Qt::CaseInsensitive) == 0) return Kind::Date;
    if (type.compare(QLatin1String("dateTime"), Qt::CaseInsensitive) == 0) return Kind::DateTime;
    return Kind::Text;
}

// Turns one attribute text into a typed value. Text columns take anything, the empty text
// included; for the other kinds a text that does not parse raises an error naming the value and
// the column, so an empty text in an i4 column is refused instead of becoming 0.
Variant parseValue(const QString& text, const Column& column) {
    bool ok = true;
    Variant value;
    switch (kindOf(column.type)) {
        case Kind::Text:
            return Variant(text);
        case Kind::Integer:
            value = Variant(text.toLongLong(&ok));
            break;
        case Kind::Double:
            value = Variant(text.toDouble(&ok));
            break;
        case Kind::Boolean: {
            // Lower-casing lets the "True" and "False" that valueText writes be read back, beside
            // 1 and 0.
            const QString t = text.toLower();
            ok = t == QLatin1String("true") || t == QLatin1String("false") ||
                 t == QLatin1String("1") || t == QLatin1String("0");
            value = Variant(t == QLatin1String("true") || t == QLatin1String("1"));
            break;
        }
        case Kind::Date: {
            // Only the first ten characters count, so a date followed by a time, such as
            // 2024-03-05T00:00:00, still gives 2024-03-05.
            const QDate d = QDate::fromString(text.left(10), Qt::ISODate);
            ok = d.isValid();
            value = Variant(d);
            break;
        }
        case Kind::DateTime: {
            const QDateTime dt = QDateTime::fromString(text, Qt::ISODate);
            ok = dt.isValid();
            value = Variant(dt);
            break;
        }
    }
    if (!ok)
        platform::raiseInvalidFormat(
            QStringLiteral("value '%1' of column %2").arg(text, column.name));
    return value;
}

// An absent attribute gives an empty value and so counts as false, as does "1"; only "true" in
// some letter case is accepted.
bool isTrue(const QXmlStreamAttributes& attributes, const QString& ns, const QString& name) {
    return attributes.value(ns, name).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// The schema part: the columns and the column of each attribute name that rows use.
struct Schema {
    Rowset rowset;
    // Indexes into rowset.columns, which stay valid because columns are only appended.
    QHash<QString, std::size_t> columnOfAttribute;
};

// Overwrites only what the attributes state. It runs once on the AttributeType element and again
// on a nested datatype element, so whatever the second leaves out keeps the value from the first
// or the default of Column.
void readDatatype(const QXmlStreamAttributes& a, Column& column) {
    if (a.hasAttribute(kNsDt, QStringLiteral("type")))
        column.type = a.value(kNsDt, QStringLiteral("type")).toString();
    if (a.hasAttribute(kNsRs, QStringLiteral("dbtype")))
        column.dbType = a.value(kNsRs, QStringLiteral("dbtype")).toString();
    if (a.hasAttribute(kNsDt, QStringLiteral("maxLength")))
        column.maxLength = a.value(kNsDt, QStringLiteral("maxLength")).toInt();
}

// Adds one column. The plain name attribute is the key that rows use, while rs:name, when present,
// is the column's real name; a file with name='c2' and rs:name='Nr. crt' gives a column "Nr. crt"
// whose values are looked up under c2.
void readAttributeType(const QXmlStreamAttributes& a, Schema& schema) {
    Column column;
    const QString attributeName = a.value(QStringLiteral("name")).toString();
    if (attributeName.isEmpty())
        platform::raiseInvalidFormat(QStringLiteral("a column without a name"));
    column.name = a.hasAttribute(kNsRs, QStringLiteral("name"))
                      ? a.value(kNsRs, QStringLiteral("name")).toString()
                      : attributeName;
    // These flags become false when the attribute is absent, although a fresh Column has them
    // true; attributeType relies on that by writing them only when true.
    column.nullable = isTrue(a, kNsRs, QStringLiteral("nullable"));
    column.writable = isTrue(a, kNsRs, QStringLiteral("write"));
    column.baseTable = a.value(kNsRs, QStringLiteral("basetable")).toString();
    column.baseColumn = a.value(kNsRs, QStringLiteral("basecolumn")).toString();
    readDatatype(a, column);
    if (schema.columnOfAttribute.contains(attributeName))
        platform::raiseInvalidFormat(QStringLiteral("column %1 declared twice").arg(attributeName));
    // The size before push_back is the index the new column is about to get, so the insertion must
    // come first.
    schema.columnOfAttribute.insert(attributeName, schema.rowset.columns.size());
    schema.rowset.columns.push_back(column);
}

// A row attribute that names no column of the schema means a damaged file.
void readRow(const QXmlStreamAttributes& a, Schema& schema) {
    // Starting from Null in each place is what turns an absent attribute into Null and gives the
    // row one value per column.
    std::vector<Variant> row(schema.rowset.columns.size(), Variant::null());
    for (const QXmlStreamAttribute& attribute : a) {
        const QString name = attribute.qualifiedName().toString();
        const auto found = schema.columnOfAttribute.constFind(name);
        if (found == schema.columnOfAttribute.constEnd())
            platform::raiseInvalidFormat(
                QStringLiteral("row value %1 of no declared column").arg(name));
        row[*found] = parseValue(attribute.value().toString(), schema.rowset.columns[*found]);
    }
    schema.rowset.rows.push_back(std::move(row));
}

// A name that can stand as an XML attribute name as it is.
bool isPlainName(const QString& name) {
    if (name.isEmpty() || !(name[0].isLetter() || name[0] == QLatin1Char('_'))) return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') ||
               c == QLatin1Char('.');
    });
}

// Gives the attribute name for a column: its own name when XML allows it, otherwise "c" and the
// zero-based index, so "Nr. crt" at index 2 becomes c2. The schema and the rows must both take the
// name from here, or read() would meet undeclared attributes.
QString attributeNameOf(const Column& column, std::size_t index) {
    return isPlainName(column.name) ? column.name : QStringLiteral("c%1").arg(index);
}

// The leading blank lets calls be chained directly behind a tag name or another attribute. The
// value is escaped here, so callers pass it raw; the name goes out unchanged and must already be
// valid.
QString attribute(const QString& name, const QString& value) {
    return QLatin1Char(' ') + name + QStringLiteral("='") + xmltext::escaped(value) +
           QLatin1Char('\'');
}

// Formats by the type the value itself carries, not by its column's dt:type. For the result to be
// read back, the two have to agree: a free text in an i4 column would be written but refused by
// parseValue.
QString valueText(const Variant& value) {
    switch (value.type()) {
        case Variant::Type::Boolean:
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case Variant::Type::Integer:
            return QString::number(value.toInt64());
        case Variant::Type::Double:
            // The shortest digits that read back as the same double, so 0.1 is written as 0.1 and
            // loses nothing.
            return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        case Variant::Type::Date:
            return value.toDate().toString(Qt::ISODate);
        case Variant::Type::DateTime:
            return value.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        default:
            return value.toText();
    }
}

QString attributeType(const Column& column, std::size_t index) {
    QString out = QStringLiteral("<s:AttributeType") +
                  attribute(QStringLiteral("name"), attributeNameOf(column, index));
    // The real name is needed only when a substitute stands in the name attribute; without rs:name
    // the reader takes that attribute as the column name.
    if (!isPlainName(column.name)) out += attribute(QStringLiteral("rs:name"), column.name);
    // rs:number counts from 1, unlike the index in the substitute names. read() ignores it and
    // goes by the order of the elements.
    out += attribute(QStringLiteral("rs:number"), QString::number(index + 1));
    if (column.nullable) out += attribute(QStringLiteral("rs:nullable"), QStringLiteral("true"));
    if (column.writable) out += attribute(QStringLiteral("rs:write"), QStringLiteral("true"));
    if (!column.baseTable.isEmpty())
        out += attribute(QStringLiteral("rs:basetable"), column.baseTable);
    if (!column.baseColumn.isEmpty())
        out += attribute(QStringLiteral("rs:basecolumn"), column.baseColumn);
    out += QStringLiteral("><s:datatype") + attribute(QStringLiteral("dt:type"), column.type);
    if (!column.dbType.isEmpty()) out += attribute(QStringLiteral("rs:dbtype"), column.dbType);
    if (column.maxLength > 0)
        out += attribute(QStringLiteral("dt:maxLength"), QString::number(column.maxLength));
    return out + QStringLiteral("/></s:AttributeType>");
}

}  // namespace

// A linear search; when two names differ only in letter case, the first column wins.
int Rowset::columnIndex(const QString& name) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

Rowset read(QXmlStreamReader& reader) {
    if (!reader.isStartElement() || reader.name() != QLatin1String("xml") ||
        !reader.namespaceUri().isEmpty())
        platform::raiseInvalidFormat(QStringLiteral("no root xml"));
    Schema schema;
    bool dataSeen = false;
    // Counts the open elements, beginning with the xml element the reader stands on. At 0 the loop
    // stops before another readNext(), which leaves the reader on that element's end tag for the
    // caller to go on from.
    int depth = 1;
    while (depth > 0 && reader.readNext() != QXmlStreamReader::EndDocument && !reader.hasError()) {
        if (reader.isEndElement()) --depth;
        if (!reader.isStartElement()) continue;
        ++depth;
        const QStringView ns = reader.namespaceUri();
        const QStringView name = reader.name();
        const QXmlStreamAttributes a = reader.attributes();
        if (ns == kNsS && name == QLatin1String("ElementType")) {
            schema.rowset.updatable = isTrue(a, kNsRs, QStringLiteral("updatable"));
        } else if (ns == kNsS && name == QLatin1String("AttributeType")) {
            readAttributeType(a, schema);
        } else if (ns == kNsS && name == QLatin1String("datatype")) {
            // The nested datatype belongs to the AttributeType read last, which is the last
            // column; without one, back() would have nothing to return.
            if (schema.rowset.columns.empty())
                platform::raiseInvalidFormat(QStringLiteral("a datatype outside a column"));
            readDatatype(a, schema.rowset.columns.back());
        } else if (ns == kNsRs && name == QLatin1String("data")) {
            // Rows count only once the data element has started, and its presence alone tells an
            // empty rowset from a text that holds no rowset.
            dataSeen = true;
        } else if (ns == kNsZ && name == QLatin1String("row") && dataSeen) {
            readRow(a, schema);
        }
    }
    if (reader.hasError()) platform::raiseInvalidFormat(reader.errorString());
    if (depth > 0) platform::raiseInvalidFormat(QStringLiteral("unclosed rowset"));
    if (!dataSeen) platform::raiseInvalidFormat(QStringLiteral("no rowset data"));
    // A member is not moved on return by itself, so without std::move all the rows would be
    // copied.
    return std::move(schema.rowset);
}

Rowset read(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    // Skips the declaration, comments and the like up to the first start tag, where the other
    // read() expects the reader.
    while (reader.readNext() != QXmlStreamReader::EndDocument && !reader.hasError() &&
           !reader.isStartElement()) {
    }
    if (reader.hasError()) platform::raiseInvalidFormat(reader.errorString());
    Rowset rowset = read(reader);
    // Reads on to the end so that malformed content behind the root element is reported too,
    // instead of being passed over.
    while (reader.readNext() != QXmlStreamReader::EndDocument && !reader.hasError()) {
    }
    if (reader.hasError()) platform::raiseInvalidFormat(reader.errorString());
    return rowset;
}

Rowset readFile(const QString& path) { return read(files::readWholeFile(path)); }

QByteArray write(const Rowset& rowset) {
    QString out = QStringLiteral(
                      "<xml xmlns:s='%1'  xmlns:dt='%2'  xmlns:rs='%3'  xmlns:z='%4'>"
                      "<s:Schema id='RowsetSchema'><s:ElementType name='row' content='eltOnly'")
                      .arg(kNsS, kNsDt, kNsRs, kNsZ);
    if (rowset.updatable) out += attribute(QStringLiteral("rs:updatable"), QStringLiteral("true"));
    out += QLatin1Char('>');
    for (std::size_t i = 0; i < rowset.columns.size(); ++i)
        out += attributeType(rowset.columns[i], i);
    out += QStringLiteral("<s:extends type='rs:rowbase'/></s:ElementType></s:Schema><rs:data>");
    for (const std::vector<Variant>& row : rowset.rows) {
        out += QStringLiteral("<z:row");
        // A row shorter than the column list is written as far as it goes, and values beyond the
        // last column are dropped.
        for (std::size_t i = 0; i < rowset.columns.size() && i < row.size(); ++i) {
            // A skipped value comes back from read() as Null, the same as a place that was never
            // filled.
            if (row[i].isNull() || row[i].isEmpty()) continue;
            out += attribute(attributeNameOf(rowset.columns[i], i), valueText(row[i]));
        }
        out += QStringLiteral("/>");
    }
    out += QStringLiteral("</rs:data></xml>");
    return out.toUtf8();
}

void writeFile(const QString& path, const Rowset& rowset) {
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failure before
    // that leaves the previous file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(write(rowset)) < 0 || !file.commit())
        throw Error(kErrFileAccess, QStringLiteral("Path/File access error: ") + path);
}

// Finds the column without regard to case and raises error 3265 when there is none. The comparison
// indexes rows directly, so each row must reach at least as far as that column.
void sortRows(Rowset& rowset, const QString& column) {
    const int index = rowset.columnIndex(column);
    if (index < 0)
        throw Error(3265, QStringLiteral("Item not found in this collection: ") + column);
    std::stable_sort(rowset.rows.begin(), rowset.rows.end(),
                     [index](const std::vector<Variant>& a, const std::vector<Variant>& b) {
                         return Variant::compare(a[index], b[index]) < 0;
                     });
}

}  // namespace platform::rowsetxml
