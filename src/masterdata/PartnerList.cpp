/*
 * Reads the partners with their computed balance into disconnected recordsets, brings such a
 * snapshot up to date after a card is written, and handles row stepping, deletion and the stored
 * balances. Both list functions go through readList(), which wraps one fixed SELECT, so their
 * columns are the same. No connection is kept between calls: a function that needs the database
 * opens the company file itself, and one that writes must reach commit() for its change to stay.
 */
#include "masterdata/PartnerList.h"

#include "data/LoginState.h"
#include "masterdata/CompanyFile.h"
#include "masterdata/PartnerColumns.h"
#include "platform/Error.h"
#include "platform/db/Transaction.h"

namespace masterdata {

using platform::Variant;
using platform::db::Recordset;

namespace {

// The ADO error number that belongs to the message thrown in endOfList().
constexpr long kErrNoCurrentRow = 3021;

// Every partner with its balance as a correlated sum of its kept totals, which SQLite evaluates
// only for the rows that pass the outer condition: the derived table is flattened into the
// query that wraps it.
const QString kList = QStringLiteral(
    "SELECT Vu_TER.COD, Vu_TER.NUME, Vu_TER.TIP, Vu_TER.CODFISCAL, Vu_TER.AD, Vu_TER.CP, "
    "Vu_TER.ORAS, Vu_TER.TARA, Vu_TER.REPREZ, Vu_TER.TELEFON, Vu_TER.FAX, Vu_TER.EMAIL, "
    "Vu_TER.ADL, Vu_TER.CPL, Vu_TER.ORASL, Vu_TER.TARAL, Vu_TER.BANCA, Vu_TER.CONTBANCAR, "
    "(SELECT round_half_even(sum(R.DEBIT - R.CREDIT), 2) FROM Vu_RULAJE_TERT R "
    "WHERE R.TERT = Vu_TER.COD) AS SOLD, "
    "Vu_TER.CodTert, Vu_TER.RegCom, Vu_TER.Judet, Vu_TER.CodVechi, Vu_TER.SerieBI, Vu_TER.NrBI, "
    "Vu_TER.EmisBI, Vu_TER.DataEmisBI, Vu_TER.PROCPEN, Vu_TER.Reprezentant, T.NUME AS Angajator, "
    "Vu_TER.Contract, T.COD AS CODAngajator, Vu_TER.ID_Angajator, Vu_TER.Observatii, "
    "Vu_TER.PRENUMEDELEGAT, Vu_TER.CNP, Vu_TER.MOBIL, Vu_TER.DATANDELEGAT, Vu_TER.UTILIZATOR, "
    "Vu_TER.DATAC, Vu_TER.CT "
    "FROM Vu_TER LEFT JOIN Vu_TER AS T ON T.COD = Vu_TER.ID_Angajator");

// Wraps kList as a derived table, so a condition can use its output names, such as SOLD or
// Angajator, which a WHERE inside it could not use as plain columns. The condition is joined in as
// SQL text; values belong in params, one for each question mark.
Recordset readList(const QString& condition, const platform::db::Params& params) {
    QString sql = QStringLiteral("SELECT * FROM (") + kList + QLatin1Char(')');
    if (!condition.isEmpty()) sql += QStringLiteral(" WHERE ") + condition;
    // RO_NOCASE is not a collation built into SQLite, so the connection has to supply it, as it
    // does round_half_even.
    sql += QStringLiteral(" ORDER BY NUME COLLATE RO_NOCASE");
    platform::db::Connection company = companyFile();
    Recordset list = company.query(sql, params);
    // The connection is local and ends with this function, so the rows are detached from it first.
    list.disconnect();
    return list;
}

// Forward names the last row, backward the first. The two blanks before "tert" come from joining
// the pieces, each with its own blank.
QString endText(bool forward) {
    return QStringLiteral("Sunteti pozitionat pe ") +
           (forward ? QStringLiteral("ultimul ") : QStringLiteral("primul ")) +
           QStringLiteral(" tert!");
}

}  // namespace

// Must name the same columns in the same order as the SELECT in kList; setUpPartnerSearch() passes
// this list on as the query's columns.
const QStringList& partnerListColumns() {
    static const QStringList columns =
        QStringList{QStringLiteral("COD")} + partnerContactColumns() +
        QStringList{QStringLiteral("SOLD")} + partnerRegistryColumns() +
        QStringList{QStringLiteral("DataEmisBI"),
                    QStringLiteral("PROCPEN"),
                    QStringLiteral("Reprezentant"),
                    QStringLiteral("Angajator"),
                    QStringLiteral("Contract"),
                    QStringLiteral("CODAngajator"),
                    QStringLiteral("ID_Angajator"),
                    QStringLiteral("Observatii"),
                    QStringLiteral("PRENUMEDELEGAT"),
                    QStringLiteral("CNP"),
                    QStringLiteral("MOBIL"),
                    QStringLiteral("DATANDELEGAT"),
                    QStringLiteral("UTILIZATOR"),
                    QStringLiteral("DATAC"),
                    QStringLiteral("CT")};
    return columns;
}

Recordset partnerList(const QString& condition, const platform::db::Params& params) {
    return readList(condition, params);
}

// COD needs no table name here: the wrapped query has a single column so called, although Vu_TER
// is joined twice inside it.
Recordset onePartnerList(long long code) { return readList(QStringLiteral("COD = ?"), {code}); }

void showWrittenPartner(Recordset& list, const std::vector<std::pair<QString, Variant>>& written,
                        const QString& employerName) {
    // Stays Empty unless the written columns include COD, which withCode() puts first in the rows
    // it builds.
    Variant code;
    Variant employer = Variant::null();
    for (const auto& [column, value] : written) {
        if (column == QLatin1String("COD")) code = value;
        if (column == QLatin1String("ID_Angajator")) employer = value;
    }
    // The search starts from the top because the cursor may stand anywhere, even past the wanted
    // row.
    list.moveFirst();
    while (!list.eof() && !(list.value(QStringLiteral("COD")) == code)) list.moveNext();
    // Reaching the end means that the snapshot has no such partner, as after addPartner().
    if (list.eof()) list.addNew();
    // SOLD is not among the columns a card writes, so an existing row keeps the balance it was
    // read with.
    for (const auto& [column, value] : written) list.setValue(column, value);
    // Angajator and CODAngajator come from the join, not from the written row, so they are filled
    // by hand. Without an employer both become Null, as the LEFT JOIN would give, and employerName
    // is ignored.
    list.setValue(QStringLiteral("Angajator"),
                  employer.isNull() ? Variant::null() : Variant(employerName));
    list.setValue(QStringLiteral("CODAngajator"), employer);
    list.update();
}

// Rows count from 0. With 3 rows, a step forward from row 2 gives next = 3 and is refused with the
// "ultimul" text; a step back from row 0 gives -1 and the "primul" text.
ListStep stepInList(int current, int count, bool forward) {
    const int next = current + (forward ? 1 : -1);
    // current is tested by itself because -1, no current row, would otherwise step forward to row
    // 0 and pass.
    if (current < 0 || next < 0 || next >= count) return {-1, endText(forward)};
    return {next, QString()};
}

// For 5 rows the last one is row 4. An empty list has neither end, so it throws instead of
// returning -1 as stepInList() does.
int endOfList(int count, bool last) {
    if (count == 0)
        throw platform::Error(
            kErrNoCurrentRow,
            QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                           "Requested operation requires a current record."));
    return last ? count - 1 : 0;
}

QString deletePartnerQuestion(const QString& name) {
    return QStringLiteral("Sunteti sigur ca doriti sa stergeti societatea : ") + name +
           QStringLiteral(" ?");
}

QString deletePartner(long long code) {
    platform::db::Connection company = companyFile();
    platform::db::Transaction transaction(company);
    // A Null scalar means that no line names the partner. LIMIT 1 ends the search at the first
    // line found, since only its existence matters.
    if (!company.scalar(QStringLiteral("SELECT 1 FROM Vu_LINII WHERE TERT = ? LIMIT 1"), {code})
             .isNull())
        return QStringLiteral(
            "Societatea nu se poate sterge deoarece este utilizata in Inregistrari !");
    // A code that matches no partner deletes nothing and still ends as a success, with the empty
    // text.
    company.execute(QStringLiteral("DELETE FROM Vu_TER WHERE COD = ?"), {code});
    transaction.commit();
    return QString();
}

// The stored figure can differ from the list's SOLD, which sums the totals of every account. With
// debit 100 and credit 250 on account 401 and debit 150 on 512, this stores -150 while the list
// shows 0.
void recomputeStoredBalances() {
    platform::db::Connection company = companyFile();
    platform::db::Transaction transaction(company);
    // The grouped subquery gives one row for each partner, so the join never offers two sums for
    // the same row. A partner missing from it is not matched and not written.
    company.execute(
        QStringLiteral("UPDATE Vu_TER SET SOLD = S.SOLD FROM (SELECT TERT, "
                       "round_half_even(sum(DEBIT) - sum(CREDIT), 2) AS SOLD FROM "
                       "Vu_RULAJE_TERT WHERE substr(CONT, 1, 1) = '4' GROUP BY TERT) AS S "
                       "WHERE Vu_TER.COD = S.TERT"));
    transaction.commit();
}

}  // namespace masterdata
