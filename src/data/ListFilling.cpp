/*
 * Turns the name of a combo box into a statement and its rows into the texts to show, and opens
 * recordsets for lists bound to a column. comboList picks the statement, by partner type, by VAT
 * account or from the fixed table, and FillComboBox runs it and joins the columns through
 * itemText. LoadDataCombo takes its SQL from the caller and works on a connection of its own. Both
 * show a platform::Error to the user instead of passing it on, so callers must judge by the
 * result: a short or empty list, or a null pointer.
 */
#include "data/ListFilling.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "controls/AfiseazaMesaj.h"
#include "data/LoginState.h"
#include "data/OpenLines.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace data {

using platform::Variant;

namespace {

// A list's statement. With a separator, each item joins the first two columns of its row,
// a Null counting as empty; without one, the item is the first column.
struct ComboList {
    QString sql;
    // Bound to the question marks of sql in order, so both must be built together.
    Params params;
    QString separator;
};

struct FixedList {
    const char* names;  // the control names that share the list, separated by blanks
    const char* sql;
    const char* separator;
};

// Searched from the top, and the first row that holds the name wins. The statements run without
// parameters, so none may contain a question mark. An empty separator means one column is shown;
// any other needs at least two columns in the SELECT.
const FixedList kFixedLists[] = {
    {"cboCont cboContdela cboContla",
     "SELECT CONT, TITLU FROM vu_PC WHERE ifnull(NeUtilizabil, 0) = 0 ORDER BY CONT", "-"},
    {"cboCodTVA", "SELECT COD FROM vu_COTE", ""},
    {"cboCodJurnal", "SELECT COD, TITLU FROM Vu_JUR ORDER BY COD", "-"},
    {"cboCodDeviza cboCodDevizaDenumire", "SELECT COD, TITLU FROM vu_VAL ORDER BY COD", "-"},
    {"cboCodOperatieDeLa cboCodOperatieLa", "SELECT COD, DENUMIRE FROM vu_oper ORDER BY COD", "-"},
    {"cboJurnalCumparare",
     "SELECT COD, TITLU FROM Vu_JUR WHERE upper(TIP) = 'C' OR TIP = 'R' ORDER BY COD", "-"},
    {"cboJurnalVanzare",
     "SELECT COD, TITLU FROM Vu_JUR WHERE upper(TIP) = 'V' OR TIP = 'R' ORDER BY COD", "-"},
    {"cboJurnalBanca", "SELECT COD, TITLU FROM Vu_JUR WHERE upper(TIP) = 'B' ORDER BY COD", "-"},
    {"cboRegistruCasa", "SELECT COD, TITLU FROM Vu_JUR WHERE upper(TIP) = 'R' ORDER BY COD", "-"},
    {"cboFurnizori",
     "SELECT COD, NUME FROM Vu_TER WHERE upper(TIP) IN ('F', 'M') AND upper(UTILIZABIL) = 'D' "
     "ORDER BY COD",
     "-"},
    {"cboClienti",
     "SELECT COD, NUME FROM Vu_TER WHERE upper(TIP) IN ('C', 'M') AND upper(UTILIZABIL) = 'D' "
     "ORDER BY COD",
     "-"},
    {"cboTerti", "SELECT COD, NUME FROM Vu_TER WHERE upper(UTILIZABIL) = 'D' ORDER BY COD", "-"},
    {"cboOperatiiCumparare",
     "SELECT COD, DENUMIRE FROM vu_oper WHERE upper(TIP) = 'C' ORDER BY COD", "-"},
    {"cboOperatiiVanzare", "SELECT COD, DENUMIRE FROM vu_oper WHERE upper(TIP) = 'V' ORDER BY COD",
     "-"},
    {"cboOperatiiIncasari",
     "SELECT COD, DENUMIRE FROM vu_oper WHERE upper(TIP) IN ('I', 'V') ORDER BY COD", "-"},
    {"cboOperatiiPlati",
     "SELECT COD, DENUMIRE FROM vu_oper WHERE upper(TIP) IN ('P', 'C') ORDER BY COD", "-"},
    {"cboOpFinanciare", "SELECT COD, DENUMIRE FROM vu_oper WHERE upper(TIP) = 'O' ORDER BY COD",
     "-"},
    {"cboOperatiiCumpVanz",
     "SELECT COD, DENUMIRE FROM vu_oper WHERE upper(TIP) IN ('I', 'V', 'P', 'C', 'D') "
     "ORDER BY TIP, COD",
     "-"},
    {"cboTVA1Cumparare cboTVA2Cumparare",
     "SELECT PROCENT FROM vu_COTE WHERE upper(CONT) IN ('TVA DEDUCTIBILA', 'FARA TVA') "
     "ORDER BY COD",
     ""},
    {"cboTVA1Vanzare cboTVA2Vanzare",
     "SELECT PROCENT FROM vu_COTE WHERE upper(CONT) IN ('TVA COLECTATA', 'FARA TVA') "
     "ORDER BY COD",
     ""},
    {"cboContTVA", "SELECT CONT, PROCENT FROM vu_COTE ORDER BY CONT", "_"},
    // Treasury codes (TIP "T") are no cost centres of a line.
    {"cboCentruCost cboPrimCC cboUltimCC",
     "SELECT COD, TITLU FROM vu_cc WHERE upper(UTILIZABIL) = 'D' AND (TIP IS NULL OR TIP <> 'T') "
     "ORDER BY COD",
     "-"},
};

// Appended directly to a statement, hence the leading blank. RO_NOCASE is not a collation built
// into SQLite, so the connection that runs these statements must have it registered.
const QString kPartnerOrder = QStringLiteral(" ORDER BY NUME COLLATE RO_NOCASE");

// Partner names by type: one of the letters below (with 'M'), all, or a list of letters.
ComboList partnerNames(const QString& filter) {
    // No condition on TIP here, so partners whose type is Null are listed too.
    if (filter.isEmpty())
        return {QStringLiteral("SELECT NUME FROM Vu_TER") + kPartnerOrder, {}, {}};
    static const QStringList single = {QStringLiteral("C"), QStringLiteral("F"),
                                       QStringLiteral("D"), QStringLiteral("R"),
                                       QStringLiteral("P")};
    // Only the bare letter brings in type 'M': C gives the types C and M, while 'C' in quotes or
    // C,F goes to the list below and gives just the letters named.
    if (single.contains(filter))
        return {
            QStringLiteral("SELECT NUME FROM Vu_TER WHERE TIP = ? OR TIP = 'M'") + kPartnerOrder,
            {filter},
            {}};
    Params letters;
    QStringList marks;
    // Takes the letters with or without quotes and blanks: "'C', 'M'" splits into 'C' and 'M',
    // loses the blank and the quotes, and ends as IN (?, ?) with C and M bound.
    for (const QString& part : filter.split(QLatin1Char(','))) {
        // A lone quote both starts and ends with a quote; the length test leaves it as it is.
        QString letter = part.trimmed();
        if (letter.size() >= 2 && letter.startsWith(QLatin1Char('\'')) &&
            letter.endsWith(QLatin1Char('\'')))
            letter = letter.mid(1, letter.size() - 2);
        // One value and one mark per part, an empty part included, so their counts agree.
        letters.push_back(letter);
        marks << QStringLiteral("?");
    }
    return {QStringLiteral("SELECT NUME FROM Vu_TER WHERE TIP IN (") +
                marks.join(QStringLiteral(", ")) + QLatin1Char(')') + kPartnerOrder,
            letters,
            {}};
}

// VAT rates whose account begins with either account, by code: the first is the rate a new
// document takes.
ComboList vatRates(const QString& account, const QString& otherAccount) {
    // Both accounts are tested in one SELECT, so a rate that matches both is listed once. The
    // doubled backslash reaches SQL as a single one, the escape character of the two patterns.
    return {QStringLiteral("SELECT CONT, PROCENT FROM vu_COTE "
                           "WHERE CONT LIKE ? ESCAPE '\\' OR CONT LIKE ? ESCAPE '\\' ORDER BY COD"),
            {tiparPrefix(account), tiparPrefix(otherAccount)},
            QStringLiteral("_")};
}

// Names are compared with letter case. The filter counts only for the two partner lists and is
// ignored for the others; an unknown name gives nullopt.
std::optional<ComboList> comboList(const QString& name, const QString& filter) {
    if (name == QLatin1String("cboTertLa") || name == QLatin1String("cboTertDeLa"))
        return partnerNames(filter);
    if (name == QLatin1String("cboTVACump")) return vatRates(ContTVACumparare, ContTVANeexigibila);
    if (name == QLatin1String("cboTVAVanz")) return vatRates(ContTVAVanzare, ContTVANeexigibila);
    const auto it = std::find_if(
        std::begin(kFixedLists), std::end(kFixedLists), [&name](const FixedList& list) {
            // Split into whole names before comparing: a plain text search for cboCont would also
            // hit cboContTVA.
            return QString::fromLatin1(list.names).split(QLatin1Char(' ')).contains(name);
        });
    if (it == std::end(kFixedLists)) return std::nullopt;
    return ComboList{QString::fromLatin1(it->sql), {}, QString::fromLatin1(it->separator)};
}

// With separator "-", a row of 401 and a Null title gives "401-": the separator stays even when a
// side is empty.
QString itemText(const Recordset& row, const QString& separator) {
    if (separator.isEmpty()) return row.value(0).toText();
    return row.value(0).textOrEmpty() + separator + row.value(1).textOrEmpty();
}

void showSystemError(const platform::Error& e, const QString& title) {
    platform::Dialogs::instance().standardMessage(platform::errorText(e), platform::kMsgCritical,
                                                  title);
}

}  // namespace

// An unknown name is reported and gives an empty list.
QStringList FillComboBox(const QString& controlName, const QString& partnerTypeFilter) {
    const std::optional<ComboList> list = comboList(controlName, partnerTypeFilter);
    if (!list) {
        platform::Dialogs::instance().standardMessage(
            QStringLiteral("EROARE ! EROARE ! EROARE !   .....   ") + controlName,
            platform::kMsgCritical);
        return {};
    }
    // Declared outside the try, so the items read before a failure are still returned.
    QStringList items;
    try {
        RecordsetPtr rows = DeschideRecordset(list->sql, list->params);
        // Both ends at once means no rows. The caller then gets a list of one item, this notice,
        // and must not take it for a record.
        if (rows->bof() && rows->eof()) return {QStringLiteral("0_Nu exista inregistrari !")};
        for (; !rows->eof(); rows->moveNext()) items << itemText(*rows, list->separator);
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("FillComboBox"), platform::ObjectKind::Module,
                                 QStringLiteral("Module1"));
    }
    return items;
}

RecordsetPtr LoadDataCombo(const QString& recordSource, const QString& listField,
                           const QString& boundColumn, const Params& params) {
    // The connection lives only inside this block, so the rows are disconnected from it before
    // they are returned.
    try {
        platform::db::Connection connection(platform::db::pathFromConnectionString(StrConexiune));
        auto rows = std::make_unique<Recordset>(Recordset::open(connection, recordSource, params));
        rows->disconnect();
        // Both names are checked now, so a misspelt column is reported here rather than when the
        // list is first read. The throw lands in the catch below, and the caller gets null just as
        // for a failed statement.
        for (const QString& column : {listField, boundColumn}) {
            if (rows->fieldIndex(column) < 0)
                throw platform::Error(3265,
                                      QStringLiteral("Item cannot be found in the collection "
                                                     "corresponding to the requested name or "
                                                     "ordinal."),
                                      QStringLiteral("LoadDataCombo"));
        }
        return rows;
    } catch (const platform::Error& e) {
        showSystemError(e, QStringLiteral("LoadDataCombo"));
        return nullptr;
    }
}

// Returns the statement, not the rows. In SQL a Null TIP compared with 'T' is neither equal nor
// different, so the explicit IS NULL keeps those cost centres in the list. With false the text
// matches that of cboCentruCost in kFixedLists; change both together.
QString listaCentreCost(bool trezorerie) {
    return QStringLiteral("SELECT COD, TITLU FROM vu_cc WHERE upper(UTILIZABIL) = 'D' AND ") +
           (trezorerie ? QStringLiteral("TIP = 'T'")
                       : QStringLiteral("(TIP IS NULL OR TIP <> 'T')")) +
           QStringLiteral(" ORDER BY COD");
}

}  // namespace data
