#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

#include "platform/Error.h"
#include "platform/RowsetXml.h"
#include "platform/db/Connection.h"

// The branch exchange file: one XML document
//   <IE><HEADER>CodCC, DataInceput, DataSfarsit, TipPlanCont, EsteCentru</HEADER>
//       <Tables><Terti>rowset</Terti><PlanConturi>..</PlanConturi>[<Linii>..</Linii>]
//               <CC>..</CC><Jurnale>..</Jurnale></Tables></IE>
// with each table's rows as a persisted rowset (platform/RowsetXml.h), built and read in memory.
// Errors raise platform::Error; a file that cannot be read whole is refused whole.
namespace data::exchange {

using platform::rowsetxml::Rowset;

// The table elements, in the order the writer puts them under Tables.
inline const QString kTerti = QStringLiteral("Terti");
inline const QString kPlanConturi = QStringLiteral("PlanConturi");
inline const QString kLinii = QStringLiteral("Linii");  // only in a branch's file
inline const QString kCC = QStringLiteral("CC");
inline const QString kJurnale = QStringLiteral("Jurnale");

struct Header {
    QString codCC;            // the writer's company code: the branch code of what is imported
    QDate dataInceput;        // first day of the period
    QDate dataSfarsit;        // last day of the period
    int tipPlanCont = 0;      // chart-of-accounts kind: 0 general, 1 public sector, 2 non-profit
    bool esteCentru = false;  // the writer is a head office: its file has no Linii
};

struct Table {
    QString name;  // one of the element names above
    Rowset rows;
};

struct Document {
    Header header;
    std::vector<Table> tables;  // written in this order; read in the file's order

    // The table of that element name (exact case); null when the document has none.
    const Rowset* table(const QString& name) const;
};

// Dates of the header: written "dd.MM.yyyy" whatever the machine's settings; read from
// "dd.MM.yyyy", "dd/MM/yyyy" or "yyyy-MM-dd" (an invalid QDate for any other text).
QString headerDateText(const QDate& date);
QDate parseHeaderDate(const QString& text);

// The rowset type of a declared column type: integer "i8", real "float", DATE "date", DATETIME
// "dateTime", BOOLEAN "boolean", anything else "string".
QString rowsetType(const QString& declaredType);

// The rows of a statement as a rowset: the result columns with their names, typed after the
// declared type of their table column (rowsetType(), a "string" with the TEXT(n) length); a
// DATE column that holds a time of day in some row goes as "dateTime", its dates at midnight.
// A value that does not fit its column's type (a text in a DATE column, say) raises error 13
// naming it.
Rowset rowsetOfQuery(platform::db::Connection& connection, const QString& sql,
                     const platform::db::Params& params = {});

// The document as UTF-8 text with an XML declaration; its texts escaped by platform/XmlText.h,
// with a blank for each character that XML cannot hold.
QByteArray write(const Document& document);
// Writes the document to a temporary file beside `path` and renames it over `path`: the file
// is either complete or not touched. Error 75 when it cannot be written; the folder must exist.
void writeFile(const QString& path, const Document& document);

// The part of a file that made read() refuse it, in the order the file is taken in.
enum class Fault {
    Load,    // the file cannot be read, or its text is no XML document
    Header,  // the root is not IE, or a header element is missing or does not convert
    Table,   // a table element is missing or does not hold one whole rowset
};

// Error 321 ("Invalid file format: <what>"), or 53 and 75 when the file cannot be read, with
// the part of the file that failed; a file with several faults is refused for the first part.
class ReadError : public platform::Error {
public:
    ReadError(Fault fault, const platform::Error& error);
    Fault fault() const { return fault_; }

private:
    Fault fault_;
};

// Reads a whole document; raises ReadError when the text is no well-formed XML (a truncated
// file), the root is not IE, a header element is missing or does not convert (dates as above,
// TipPlanCont a 16-bit integer, EsteCentru "True"/"False" in any case), a table element does
// not hold exactly one rowset or its rowset is damaged (see platform::rowsetxml::read), or one
// of Terti, PlanConturi, CC, Jurnale is missing, or Linii is missing from a file whose
// EsteCentru is false. Whitespace between elements is ignored; table elements of other names
// are kept; a repeated HEADER, Tables or table element counts once (the first).
Document read(const QByteArray& xml);
// Besides those of read(): errors 53 (file not found) and 75 (cannot be read), as Fault::Load.
Document readFile(const QString& path);

}  // namespace data::exchange
