/*
 * Converts an exchange document to and from XML: a root IE with a HEADER of five texts and a
 * Tables element holding one rowset per table. Reading goes over the text twice, once for the
 * header and once for the tables, then checks that the required tables are present; a failure
 * leaves as a ReadError that tells loading, header and table faults apart. rowsetOfQuery supplies
 * the rowsets to be written, choosing each column's type from its declared type and widening it
 * when the data demand it.
 */
#include "data/ExchangeFile.h"

#include <QHash>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/XmlText.h"
#include "platform/db/Recordset.h"

namespace data::exchange {

namespace {

const QString kCodCC = QStringLiteral("CodCC");
const QString kDataInceput = QStringLiteral("DataInceput");
const QString kDataSfarsit = QStringLiteral("DataSfarsit");
const QString kTipPlanCont = QStringLiteral("TipPlanCont");
const QString kEsteCentru = QStringLiteral("EsteCentru");

QByteArray element(const QString& name, const QString& text) {
    // Only the text is escaped; the name goes in as it stands and must be a valid XML name.
    const QByteArray tag = name.toUtf8();
    return '<' + tag + '>' + platform::xmltext::escaped(text).toUtf8() + "</" + tag + '>';
}

// Moves the reader to the next start element inside the current one; false at its end tag.
bool nextChild(QXmlStreamReader& reader) {
    // The child returned last must have been read through to its end tag before the next call;
    // otherwise that end tag would pass for the parent's and the remaining siblings would be lost.
    // False also comes back on a parse error or at the end of the text, so callers follow up with
    // checkReader.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) return true;
        if (reader.isEndElement()) return false;
    }
    return false;
}

void checkReader(const QXmlStreamReader& reader) {
    // QXmlStreamReader throws nothing: after an error atEnd() is true and loops over it simply
    // finish. Without this check a broken text would look like a short one.
    if (reader.hasError()) platform::raiseInvalidFormat(reader.errorString());
}

// The texts of the header's elements, the first of each name.
void readHeaderTexts(QXmlStreamReader& reader, QHash<QString, QString>& texts) {
    while (nextChild(reader)) {
        const QString name = reader.name().toString();
        // An element nested inside a header element is an error here, not skipped.
        const QString text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        checkReader(reader);
        if (!texts.contains(name)) texts.insert(name, text.trimmed());
    }
}

// The one rowset that a table element holds.
Rowset readTable(QXmlStreamReader& reader, const QString& name) {
    if (!nextChild(reader)) {
        // The parser's own error goes first, so that a broken text is not reported as a table
        // without a rowset.
        checkReader(reader);
        platform::raiseInvalidFormat(QStringLiteral("table %1 holds no rowset").arg(name));
    }
    Rowset rowset;
    try {
        rowset = platform::rowsetxml::read(reader);
    } catch (const platform::Error& e) {
        // The error keeps its number and gains the table's name, which the rowset reader is not
        // given.
        throw platform::Error(e.number(),
                              e.description() + QStringLiteral(" (table %1)").arg(name));
    }
    // Besides refusing a second rowset, this call moves the reader onto the table's end tag, where
    // the caller's nextChild has to start.
    if (nextChild(reader))
        platform::raiseInvalidFormat(
            QStringLiteral("table %1 holds more than one rowset").arg(name));
    checkReader(reader);
    return rowset;
}

void readTablesOf(QXmlStreamReader& reader, std::vector<Table>& tables) {
    while (nextChild(reader)) {
        const QString name = reader.name().toString();
        // A repeated table is still read in full, and its errors count, but only the first of each
        // name is kept.
        Rowset rowset = readTable(reader, name);
        const bool seen = std::any_of(tables.begin(), tables.end(),
                                      [&name](const Table& t) { return t.name == name; });
        if (!seen) tables.push_back(Table{name, std::move(rowset)});
    }
}

// Moves the reader into the document's root, which must be IE.
void enterRoot(QXmlStreamReader& reader) {
    if (!nextChild(reader)) {
        checkReader(reader);
        platform::raiseInvalidFormat(QStringLiteral("no root element"));
    }
    // name() leaves out any prefix, so the namespace is tested separately: an IE bound to a
    // namespace is refused.
    if (reader.name() != QLatin1String("IE") || !reader.namespaceUri().isEmpty())
        platform::raiseInvalidFormat(
            QStringLiteral("the root element is %1, not IE").arg(reader.qualifiedName()));
}

// Why the text is no XML document; nothing when it is one.
std::optional<platform::Error> loadError(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    // In the loop readNext() must stay the left operand of ||. With root on the left, the first
    // start element would stop further calls and the loop would never end.
    bool root = false;
    while (!reader.atEnd()) root = reader.readNext() == QXmlStreamReader::StartElement || root;
    if (!reader.hasError() && root) return std::nullopt;
    const QString why =
        reader.hasError() ? reader.errorString() : QStringLiteral("no root element");
    return platform::Error(platform::kErrInvalidFormat,
                           QStringLiteral("Invalid file format: ") + why);
}

QString headerText(const QHash<QString, QString>& texts, const QString& name) {
    const auto found = texts.constFind(name);
    if (found == texts.constEnd())
        platform::raiseInvalidFormat(QStringLiteral("no header element ") + name);
    return *found;
}

QDate headerDate(const QHash<QString, QString>& texts, const QString& name) {
    const QString text = headerText(texts, name);
    const QDate date = parseHeaderDate(text);
    if (!date.isValid())
        platform::raiseInvalidFormat(QStringLiteral("header %1 '%2' is no date").arg(name, text));
    return date;
}

Header headerOf(const QHash<QString, QString>& texts) {
    Header header;
    // The fields are checked in this order, so with several faults the first one is reported; an
    // empty texts map ends here with "no header element CodCC".
    header.codCC = headerText(texts, kCodCC);
    header.dataInceput = headerDate(texts, kDataInceput);
    header.dataSfarsit = headerDate(texts, kDataSfarsit);
    const QString kind = headerText(texts, kTipPlanCont);
    bool ok = false;
    // toShort also fails on a number outside -32768 to 32767, so "70000" is refused just as "abc"
    // is.
    header.tipPlanCont = kind.toShort(&ok);
    if (!ok)
        platform::raiseInvalidFormat(
            QStringLiteral("header %1 '%2' is no number").arg(kTipPlanCont, kind));
    const QString centre = headerText(texts, kEsteCentru);
    // Letter case is ignored. The text False assigns nothing and relies on the member's initial
    // value.
    if (centre.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        header.esteCentru = true;
    } else if (centre.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0) {
        platform::raiseInvalidFormat(
            QStringLiteral("header %1 '%2' is neither True nor False").arg(kEsteCentru, centre));
    }
    return header;
}

// The header of the first HEADER under IE; reading stops there.
Header readHeader(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    enterRoot(reader);
    QHash<QString, QString> texts;
    while (nextChild(reader)) {
        if (reader.name() == QLatin1String("HEADER")) {
            readHeaderTexts(reader, texts);
            // Nothing after the first HEADER is parsed in this pass; damage further on is left for
            // readTables to find.
            break;
        }
        reader.skipCurrentElement();
    }
    checkReader(reader);
    return headerOf(texts);
}

// The tables of the first Tables under IE, read to the document's end.
std::vector<Table> readTables(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    enterRoot(reader);
    std::vector<Table> tables;
    bool seen = false;
    while (nextChild(reader)) {
        // A second Tables element is skipped like an unknown one, but it must still be
        // well-formed.
        if (reader.name() == QLatin1String("Tables") && !seen) {
            seen = true;
            readTablesOf(reader, tables);
        } else {
            reader.skipCurrentElement();
        }
        checkReader(reader);
    }
    while (!reader.atEnd()) reader.readNext();
    // The loop above has read past the end tag of IE, so stray content after the root is caught
    // here too.
    checkReader(reader);
    return tables;
}

int declaredLength(const QString& declaredType) {
    // "VARCHAR(50)" gives 50. A type without a bracket gives 0, and so does "NUMERIC(10,2)",
    // because "10,2" is no whole number.
    const int open = declaredType.indexOf(QLatin1Char('('));
    if (open < 0) return 0;
    return declaredType.mid(open + 1).section(QLatin1Char(')'), 0, 0).trimmed().toInt();
}

// The value as its column's type holds it; Empty when it does not fit.
platform::Variant fitted(const platform::Variant& value, const QString& type) {
    using T = platform::Variant::Type;
    const T t = value.type();
    // Null fits every type, and a string column takes any value without converting it.
    if (t == T::Null || type == QLatin1String("string")) return value;
    if (type == QLatin1String("i8")) {
        if (t == T::Integer) return value;
        // Anything but a Double becomes 0.5, a number sure to fail the whole-number test below.
        const double d = t == T::Double ? value.toDouble() : 0.5;
        // 3.0 becomes 3 and 3.5 does not fit. The bound lies just under 2^63, about 9.223e18, so
        // the cast cannot overflow; infinity fails the bound and NaN the first test.
        if (std::trunc(d) == d && std::abs(d) < 9.2e18)
            return platform::Variant(static_cast<long long>(d));
    } else if (type == QLatin1String("float")) {
        if (t == T::Integer || t == T::Double) return value;
    } else if (type == QLatin1String("date")) {
        if (t == T::Date) return value;
        // Only midnight can be dropped without loss; a DateTime with another time falls through to
        // Empty, which rowsetOfQuery takes as the sign to widen the column.
        if (t == T::DateTime && value.toDateTime().time() == QTime(0, 0)) return value.toDate();
    } else if (type == QLatin1String("dateTime")) {
        if (t == T::DateTime) return value;
        if (t == T::Date) return QDateTime(value.toDate(), QTime(0, 0));
    } else if (t == T::Boolean) {
        return value;
    }
    return platform::Variant();
}

// A date column that holds a time of day goes as dateTime, its dates at midnight.
void widenToDateTime(Rowset& rowset, std::size_t column) {
    // The type changes first because fitted reads it. Only the rows already stored are converted,
    // and in a date column these hold dates or Null, so all of them fit; the caller sets the value
    // of the row in progress itself.
    rowset.columns[column].type = QStringLiteral("dateTime");
    for (std::vector<platform::Variant>& row : rowset.rows)
        row[column] = fitted(row[column], rowset.columns[column].type);
}

void checkTables(const Document& document) {
    QStringList required = {kTerti, kPlanConturi, kCC, kJurnale};
    // A centre's document may come without kLinii. A required table only has to be present; it may
    // have no rows.
    if (!document.header.esteCentru) required.append(kLinii);
    for (const QString& name : required)
        if (!document.table(name)) platform::raiseInvalidFormat(QStringLiteral("no table ") + name);
}

}  // namespace

QString rowsetType(const QString& declaredType) {
    // The length is cut off and the case evened out before the tests, so "varchar(20)" is compared
    // as "VARCHAR".
    const QString type = declaredType.section(QLatin1Char('('), 0, 0).trimmed().toUpper();
    if (type == QLatin1String("DATE")) return QStringLiteral("date");
    if (type == QLatin1String("DATETIME")) return QStringLiteral("dateTime");
    if (type == QLatin1String("BOOLEAN") || type == QLatin1String("YESNO"))
        return QStringLiteral("boolean");
    // INT counts anywhere in the name, so BIGINT and SMALLINT give i8 as well. A type that matches
    // no test, such as NUMERIC or an empty one, ends as string.
    if (type.contains(QLatin1String("INT"))) return QStringLiteral("i8");
    for (const char* real : {"REAL", "FLOA", "DOUB"})
        if (type.contains(QLatin1String(real))) return QStringLiteral("float");
    return QStringLiteral("string");
}

const Rowset* Document::table(const QString& name) const {
    const auto found = std::find_if(tables.begin(), tables.end(),
                                    [&name](const Table& t) { return t.name == name; });
    // The pointer leads into tables, so it is good only while the document lives and that vector
    // is not changed.
    return found == tables.end() ? nullptr : &found->rows;
}

Rowset rowsetOfQuery(platform::db::Connection& connection, const QString& sql,
                     const platform::db::Params& params) {
    platform::db::Recordset source = connection.query(sql, params);
    Rowset rowset;
    for (int i = 0; i < source.fieldCount(); ++i) {
        const platform::db::Field& field = source.field(i);
        platform::rowsetxml::Column column;
        column.name = field.name;
        column.type = rowsetType(field.declaredType);
        if (column.type == QLatin1String("string"))
            column.maxLength = declaredLength(field.declaredType);
        column.baseTable = field.table;
        if (!field.table.isEmpty()) column.baseColumn = field.name;
        rowset.columns.push_back(column);
    }
    for (source.moveFirst(); !source.eof(); source.moveNext()) {
        std::vector<platform::Variant> row;
        row.reserve(rowset.columns.size());
        for (std::size_t i = 0; i < rowset.columns.size(); ++i) {
            const platform::Variant& value = source.value(static_cast<int>(i));
            platform::Variant fit = fitted(value, rowset.columns[i].type);
            // Say a date column has given 2024-01-05 and then 2024-01-06 10:30: the second does
            // not fit, the column turns to dateTime, the stored first value becomes 2024-01-05
            // 00:00, and the second goes in as it is. Later plain dates are then set to midnight
            // by fitted.
            if (fit.isEmpty() && value.type() == platform::Variant::Type::DateTime &&
                rowset.columns[i].type == QLatin1String("date")) {
                widenToDateTime(rowset, i);
                fit = value;
            }
            // One misfit ends the whole query with an error; no row is left out and no value is
            // altered to fit.
            if (fit.isEmpty())
                throw platform::Error(
                    platform::kErrTypeMismatch,
                    QStringLiteral("Type mismatch: '%1' in column %2 of %3")
                        .arg(value.toText(), rowset.columns[i].name, rowset.columns[i].baseTable));
            row.push_back(std::move(fit));
        }
        rowset.rows.push_back(std::move(row));
    }
    return rowset;
}

QString headerDateText(const QDate& date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }

QDate parseHeaderDate(const QString& text) {
    // The separators and their places tell the formats apart, so the order of trial cannot change
    // a result. With dots or slashes the day comes first: "05/03/2024" is 5 March.
    for (const QString& format : {QStringLiteral("dd.MM.yyyy"), QStringLiteral("dd/MM/yyyy"),
                                  QStringLiteral("yyyy-MM-dd")}) {
        const QDate date = QDate::fromString(text.trimmed(), format);
        if (date.isValid()) return date;
    }
    return QDate();
}

QByteArray write(const Document& document) {
    const Header& h = document.header;
    QByteArray out = "<?xml version=\"1.0\"?>\n<IE><HEADER>";
    out += element(kCodCC, h.codCC);
    out += element(kDataInceput, headerDateText(h.dataInceput));
    out += element(kDataSfarsit, headerDateText(h.dataSfarsit));
    out += element(kTipPlanCont, QString::number(h.tipPlanCont));
    out += element(kEsteCentru, h.esteCentru ? QStringLiteral("True") : QStringLiteral("False"));
    out += "</HEADER><Tables>";
    for (const Table& table : document.tables) {
        // Table names become tags unescaped, so they too must be valid XML names.
        const QByteArray tag = table.name.toUtf8();
        out += '<' + tag + '>' + platform::rowsetxml::write(table.rows) + "</" + tag + '>';
    }
    out += "</Tables></IE>\n";
    return out;
}

void writeFile(const QString& path, const Document& document) {
    // The text is built before the file is touched, so an error in write() leaves the disk alone.
    const QByteArray text = write(document);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only in commit(); after a
    // failure at any of the three steps an existing file keeps its old content.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw platform::Error(platform::kErrFileAccess,
                              QStringLiteral("Path/File access error: ") + path);
}

ReadError::ReadError(Fault fault, const platform::Error& error)
    : platform::Error(error), fault_(fault) {}

// The faults are told in the order the document is taken in: loaded whole, its header read,
// then its tables.
Document read(const QByteArray& xml) {
    Fault stage = Fault::Header;
    try {
        Document document;
        document.header = readHeader(xml);
        // From here on a failure belongs to the tables, including a required table that
        // checkTables does not find.
        stage = Fault::Table;
        document.tables = readTables(xml);
        checkTables(document);
        return document;
    } catch (const platform::Error& e) {
        // A text that is not well-formed counts as a load fault whichever pass stumbled first,
        // even over a missing header element. The extra parse runs only after a failure, so a good
        // document does not pay for it.
        if (const std::optional<platform::Error> notLoaded = loadError(xml))
            throw ReadError(Fault::Load, *notLoaded);
        throw ReadError(stage, e);
    }
}

Document readFile(const QString& path) {
    QByteArray text;
    try {
        text = platform::files::readWholeFile(path);
    } catch (const platform::Error& e) {
        throw ReadError(Fault::Load, e);
    }
    // This call stays outside the try: ReadError is itself a platform::Error, and the handler
    // above would turn header and table faults into load faults.
    return read(text);
}

}  // namespace data::exchange
