#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

#include "controls/EntrySaving.h"
#include "platform/MessageCodes.h"

// Checks a posting runs before it writes, and the fiscal-year dates of the company.
namespace platform::db {
class Connection;
class Recordset;
}  // namespace platform::db

namespace data {

// The refusal of an entry in a closed month, shown with the information icon.
QString closedPeriodMessage();

// True when the month of the date is closed: VU_INCHIDERI of the company file has its year and
// month now, whoever closed it (RsInchideri, the copy of the last load, is not read). Shows
// nothing; errors (the company file unreadable) go to the caller.
bool EsteLunaInchisa(const QDate& date);
// The same test on an open connection, inside the caller's transaction: a writer reads the lock
// under its own write lock, so that a month closed meanwhile is seen.
bool EsteLunaInchisa(platform::db::Connection& db, const QDate& date);

// The dates of vu_PAR that a posting or closing date is checked against, read once at the edge
// of the check; a date that is not set is missing.
struct FiscalDates {
    QDate nextYearStart;              // DATAIN1
    QDate yearStart;                  // DATAIN
    std::optional<QDate> entryFirst;  // DATAIC, the first day of the entry window
    std::optional<QDate> entryLast;   // DATASC, its last day
};
// Reads them; a missing DATAIN1 or DATAIN raises their getters' error (-2147220500).
FiscalDates readFiscalDates();
// The same on an open connection, inside the caller's transaction: a writer reads them under its
// own write lock, so that a year reopened meanwhile is seen.
FiscalDates readFiscalDates(platform::db::Connection& db);

// The message that refuses `day` as an entry date, or the empty text when entries are allowed
// on it: not the first day of the current or of the next financial year, and inside the entry
// window (both ends allowed).
QString entryDateRefusal(const QDate& day, const FiscalDates& dates);

// The same check as a wrapper that reads the dates and shows what refuses: true when entries
// are allowed on the date. The caller's date loses its time of day. A refusal or an error is
// shown here.
bool EsteDataInregistrareValida(QDateTime& entryDate);
bool EsteDataInregistrareValida(const QDate& entryDate);

// The financial year DATAIN..DATASN; a date that is not set is missing.
struct FinancialYear {
    std::optional<QDate> first;
    std::optional<QDate> last;
};
FinancialYear readFinancialYear();

// The message that refuses `closingDate` outside the financial year (both ends allowed), or
// the empty text.
QString closingDateRefusal(const QDate& closingDate, const FinancialYear& year);

// The same check as a wrapper that reads the year and shows what refuses: true when the
// closing date lies in the current financial year. A refusal or an error is shown here.
bool EsteDataValida(const QDate& closingDate);

// The fiscal-year dates of vu_PAR; a date that is not set raises error -2147220500.
QDate GetDataInceputExercitiu();
QDate GetDataInceputExercitiuUrmator();
QDate GetDataSfarsitExercitiu();

// Whether a difference of two amounts kept to two decimals is none: under half a ban (or cent),
// taken to the millionth first so that binary noise does not move it across. The balance rule
// of every note, posted or imported.
bool diferentaNula(double diferenta);

// The refusal of a document line (voucher, bank): no amount, two amounts, or a partner missing
// on an account that takes one (`tertLipsa`); the empty text when the line passes.
QString refuzLinieDocument(double plata, double incasare, const QString& cont, bool tertLipsa);

// The header boxes of a bank, cash or voucher document that "Salvare" reads once.
using AntetDocumentSalvat = controls::AntetSalvat;

// The box a header refusal sends the focus to.
enum class CampAntet { Niciunul, DataInr, Document, Curs };

// The window's own focus value that names the same box: its enum has the members Niciunul,
// DataInr, Document and Curs.
template <class Focus>
Focus focusAntet(CampAntet camp) {
    switch (camp) {
        case CampAntet::DataInr:
            return Focus::DataInr;
        case CampAntet::Document:
            return Focus::Document;
        case CampAntet::Curs:
            return Focus::Curs;
        case CampAntet::Niciunul:
            break;
    }
    return Focus::Niciunul;
}

struct RefuzAntet {
    QString mesaj;  // empty: the header passes
    int butoane = platform::kMsgCritical;
    CampAntet camp = CampAntet::Niciunul;
};

// The header checks of saving a cash or bank document, in order, the first failure giving the
// refusal: the closed month ("Inregistrarea este efectuata intr-o perioada care este inchisa",
// information icon); the entry date (entryDateRefusal); the journal and the document number
// empty after trimming; for a currency document the currency code, then the rate
// (controls::readRate, the focus to the rate box). A lei document passes whatever its hidden
// currency boxes hold.
RefuzAntet refuzAntetDocument(const AntetDocumentSalvat& antet, bool lunaInchisa,
                              const FiscalDates& date);

// The first refused row of a cash or bank document.
struct RefuzRand {
    QString mesaj;   // empty: every row passes
    int linie = -1;  // by its place in the rows' order
    // Empty amounts were written as 0: the grid reads its rows again.
    bool randuriCitite = false;
};

// The row checks of saving a cash or bank document, over `randuri` (the user's work rows of
// `tabel`, in the grid's order) until one fails: an empty amount (PLATA, INCASARE: Null or
// blanks) is written as 0 into the row, found by the column `cheie` and the user, and the
// checks go on with it; then refuzLinieDocument, a partner missing when `cerePartener`
// (account) holds and NUMETERT is empty. `tabel` and `cheie` are names, never typed text.
// Errors go to the caller.
RefuzRand refuzRanduriDocument(platform::db::Connection& db, platform::db::Recordset& randuri,
                               const QString& tabel, const QString& cheie,
                               const QString& utilizator,
                               const std::function<bool(const QString& cont)>& cerePartener);

// A key account of the company parameters that a posting writes a line on: its caption in the
// company parameters window and the tab it is on.
struct ContCheie {
    const char* eticheta;
    const char* pagina;
};
inline constexpr ContCheie kContClienti{"Clienti", "Configurare1"};
inline constexpr ContCheie kContTvaVanzare{"TVA Vanzare", "Configurare1"};
inline constexpr ContCheie kContFurnizori{"Furnizori ", "Configurare1"};
inline constexpr ContCheie kContTvaCumparare{"TVA Cumparare ", "Configurare1"};
inline constexpr ContCheie kContFurnizoriImobilizari{"Furnizori Imobilizari", "Configurare1"};
inline constexpr ContCheie kContTvaNeexigibila{"TVA Neexigibila", "Configurare1"};
inline constexpr ContCheie kContCDifCurs{"Cont cheltuieli diferente curs valutar", "Configurare1"};
inline constexpr ContCheie kContVDifCurs{"Cont venituri diferente curs valutar", "Configurare1"};
inline constexpr ContCheie kContCDifConversie{"Cont Cheltuieli Diferenta Conversie",
                                              "Configurare2"};
inline constexpr ContCheie kContVDifConversie{"Cont Venit Diferenta Conversie", "Configurare2"};

// An account column that is empty or "0" after trimming (an empty one reads as "0" through Nz):
// no account.
bool faraCont(const QString& cont);

// `cont` when it is set (not faraCont); otherwise raises the program's refusal
// (platform::kErrProgramMessage) naming the account's caption and tab. A posting asks for a key
// account only as it writes a line on it.
QString contCheie(const QString& cont, const ContCheie& cheie);

// True when `mesaj` is the refusal of contCheie: the company parameters window may follow it.
bool esteRefuzContCheie(const QString& mesaj);

// True when the miscellaneous-voucher work table vu_Div has no row, of any user.
bool NuExistaDiverse();

}  // namespace data
