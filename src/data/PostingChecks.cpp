/*
 * Decides whether a posting or closing may go ahead, from its date, its header, its rows and the
 * key accounts it needs. The rules are mostly functions that return a refusal text, empty when the
 * check passes; thin wrappers read the dates from the company file, show the refusal and turn it
 * into a bool. Dates that must exist raise an error when missing, while the window and year limits
 * travel as optionals and are refused by the rule itself. The row check also writes: it stores 0
 * over blank amounts as it goes.
 */
#include "data/PostingChecks.h"

#include <cmath>
#include <optional>

#include "controls/AfiseazaMesaj.h"
#include "controls/Rate.h"
#include "data/DatabaseAccess.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Format.h"
#include "platform/MessageCodes.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace data {

namespace {

using platform::Variant;

// The value's date when it is one or a text that reads as one.
std::optional<QDate> dateOf(const Variant& value) {
    if (value.isDate()) return value.toDate();
    if (!value.isText()) return std::nullopt;
    // A text that does not read as a date counts as not set, so the caller answers with its own
    // message instead of a conversion error.
    try {
        return value.toDate();
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

// Each call opens a connection of its own on the file named in the login's connection string,
// apart from any transaction the caller has open; inside one, use the overloads that take a
// connection.
Connection companyFileOfLogin() {
    return Connection(platform::db::pathFromConnectionString(StrConexiune));
}

// Field 0 of the first row of the statement, read on `db`.
QDate requiredDate(Connection& db, const QString& sql, const QString& notSetMessage) {
    const std::optional<QDate> date = dateOf(db.query(sql).value(0));
    if (!date) throw platform::Error(platform::kErrProgramMessage, notSetMessage);
    return *date;
}

QDate fiscalYearStart(Connection& db) {
    return requiredDate(db, QStringLiteral("Select DATAIN from VU_PAR"),
                        QStringLiteral("Nu exista data inceput exercitiu !"));
}

QDate fiscalNextYearStart(Connection& db) {
    return requiredDate(
        db, QStringLiteral("Select DATAIN1 from VU_PAR"),
        QStringLiteral("Nu exista data inceput exercitiu N+1 !  Salvarea nu se poate efectua !"));
}

// "<first> - <last> !", the period a refused date lies outside.
QString periodText(const QDate& first, const QDate& last) {
    return platform::formatDate(first) + QStringLiteral(" - ") + platform::formatDate(last) +
           QStringLiteral(" !");
}

// The constant false lets a wrapper show the error and refuse in a single return.
bool reportError(const platform::Error& e, const QString& title) {
    platform::Dialogs::instance().standardMessage(platform::errorText(e), platform::kMsgCritical,
                                                  title);
    return false;
}

}  // namespace

QString closedPeriodMessage() {
    return QStringLiteral("Inregistrarea este efectuata intr-o perioada care este inchisa");
}

// The sign does not matter: -0.004 and 0.004 are both none. 10.005 - 10 becomes 0.005 after
// rounding and counts as a difference, though the raw double lies just under the limit.
bool diferentaNula(double diferenta) {
    // Sums of doubles carry binary noise in their last digits (10.005 - 10 gives
    // 0.004999999999999005): the difference is taken to the millionth first.
    return std::fabs(platform::roundHalfEven(diferenta, 6)) < 0.005;
}

bool EsteLunaInchisa(const QDate& date) {
    // The table itself, not the copy loaded at login: another program instance may have
    // closed the month since.
    Connection company(platform::db::pathFromConnectionString(StrConexiune));
    return EsteLunaInchisa(company, date);
}

// The presence of the row alone closes the month; nothing stored in it is looked at.
bool EsteLunaInchisa(Connection& db, const QDate& date) {
    // One look-up of the key (AN, ID_LUNA).
    return !db.scalar(QStringLiteral("SELECT 1 FROM VU_INCHIDERI WHERE AN = ? AND ID_LUNA = ?"),
                      {date.year(), date.month()})
                .isNull();
}

FiscalDates readFiscalDates() {
    Connection company = companyFileOfLogin();
    return readFiscalDates(company);
}

FiscalDates readFiscalDates(Connection& db) {
    FiscalDates dates;
    // Read before the current year's start, so when both are missing the message about year N+1 is
    // the one raised.
    dates.nextYearStart = fiscalNextYearStart(db);
    dates.yearStart = fiscalYearStart(db);
    const platform::db::Recordset window =
        db.query(QStringLiteral("Select DATAIC, DATASC FROM vu_par"));
    // A missing window limit raises nothing here; entryDateRefusal turns it into a refusal.
    dates.entryFirst = dateOf(window.value(0));
    dates.entryLast = dateOf(window.value(1));
    return dates;
}

// The two year starts are tested before the window, so they are refused with their own message
// even when they lie inside it or the window is not set. With a year start and window start of
// 2024-01-01, that day is refused and 2024-01-02 passes.
QString entryDateRefusal(const QDate& day, const FiscalDates& dates) {
    if (day == dates.nextYearStart)
        return QStringLiteral(
                   "Nu sunt permise inregistrari in data de inceput a exercitiului urmator : ") +
               platform::formatDate(day) + QStringLiteral(" !");
    if (day == dates.yearStart)
        return QStringLiteral(
                   "Nu sunt permise inregistrari in data de inceput a exercitiului curent : ") +
               platform::formatDate(day) + QStringLiteral(" !");
    if (!dates.entryFirst)
        return QStringLiteral(
            "Data inceput culegere nu este salvata ! Validarea datei de inregistrare nu se poate "
            "efectua !");
    if (!dates.entryLast)
        return QStringLiteral(
            "Data sfarsit culegere nu este salvata ! Validarea datei de inregistrare nu se poate "
            "efectua !");
    // Both limits are known to be set at this point, which the dereferences rely on.
    if (day < *dates.entryFirst || day > *dates.entryLast)
        return QStringLiteral("Data inregistrarii trebuie sa fie in perioada de culegere ") +
               periodText(*dates.entryFirst, *dates.entryLast);
    return QString();
}

bool EsteDataInregistrareValida(QDateTime& entryDate) {
    try {
        // Done before any reading, so the caller's value loses its time even when the date is then
        // refused or an error is shown.
        entryDate.setTime(QTime(0, 0));
        return controls::accepted(entryDateRefusal(entryDate.date(), readFiscalDates()));
    } catch (const platform::Error& e) {
        // A DATAIN or DATAIN1 that is not set arrives here as an error and ends as false, like a
        // refusal.
        return reportError(e, QStringLiteral("Este DataInregistrare Valida"));
    }
}

bool EsteDataInregistrareValida(const QDate& entryDate) {
    // The local copy takes the change of time, so the caller's date can stay const.
    QDateTime day(entryDate, QTime(0, 0));
    return EsteDataInregistrareValida(day);
}

FinancialYear readFinancialYear() {
    RecordsetPtr year = DeschideRecordset(QStringLiteral("Select DATAIN, DATASN FROM vu_par"));
    // The dates are copied out before the recordset is closed below.
    FinancialYear dates{dateOf(year->value(0)), dateOf(year->value(1))};
    InchideRecordset(year);
    return dates;
}

QString closingDateRefusal(const QDate& closingDate, const FinancialYear& year) {
    if (!year.first)
        return QStringLiteral(
            "Data inceput exercitiu nu este salvata ! Validarea nu se poate efectua !");
    if (!year.last)
        return QStringLiteral(
            "Data sfarsit exercitiu nu este salvata ! Validarea nu se poate efectua !");
    // Days equal to either limit pass; the tests above guarantee that both optionals hold a date.
    if (closingDate < *year.first || closingDate > *year.last)
        return QStringLiteral("Data inchiderii trebuie sa fie in perioada exercitiului ") +
               periodText(*year.first, *year.last);
    return QString();
}

bool EsteDataValida(const QDate& closingDate) {
    try {
        // A year limit that is not set is refused by closingDateRefusal in its own words, not
        // raised as an error.
        return controls::accepted(closingDateRefusal(closingDate, readFinancialYear()));
    } catch (const platform::Error& e) {
        return reportError(e, QStringLiteral("EsteDataValida"));
    }
}

QDate GetDataInceputExercitiu() {
    Connection company = companyFileOfLogin();
    return fiscalYearStart(company);
}

QDate GetDataInceputExercitiuUrmator() {
    Connection company = companyFileOfLogin();
    return fiscalNextYearStart(company);
}

QDate GetDataSfarsitExercitiu() {
    Connection company = companyFileOfLogin();
    return requiredDate(company, QStringLiteral("Select DATASN from VU_PAR"),
                        QStringLiteral("Nu exista data sfarsit exercitiu !"));
}

RefuzRand refuzRanduriDocument(platform::db::Connection& db, platform::db::Recordset& randuri,
                               const QString& tabel, const QString& cheie,
                               const QString& utilizator,
                               const std::function<bool(const QString& cont)>& cerePartener) {
    // The order matches `valori`: index 0 is the payment, index 1 the receipt, as
    // refuzLinieDocument takes them.
    const QString sume[2] = {QStringLiteral("PLATA"), QStringLiteral("INCASARE")};
    RefuzRand rezultat;
    // Starts at the recordset's current row without moving to the first, so `linie` counts from 0
    // at that place. The cursor is left on the refused row, or at the end when all pass.
    for (int linie = 0; !randuri.eof(); randuri.moveNext(), ++linie) {
        double valori[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            const Variant suma = randuri.value(sume[i]);
            // A blank amount needs no assignment, since `valori` starts at 0; the checks below see
            // the same 0 that is written to the table.
            if (!suma.textOrEmpty().trimmed().isEmpty()) {
                valori[i] = suma.toDouble();
                continue;
            }
            // IS also matches a Null key, which = would not. The blank test in the statement
            // leaves an amount filled in meanwhile untouched.
            db.execute(QStringLiteral("UPDATE %1 SET %2 = 0 WHERE (%2 IS NULL OR trim(%2) = '') "
                                      "AND %3 IS ? AND UserName = ? COLLATE RO_NOCASE")
                           .arg(tabel, sume[i], cheie),
                       {randuri.value(cheie), utilizator});
            // Stays set even when this or a later row is refused, because the zeros already
            // written are not taken back here.
            rezultat.randuriCitite = true;
        }
        const QString cont = randuri.value(QStringLiteral("CONT")).textOrEmpty();
        // `cerePartener` is asked for every row reached, even one without an amount; NUMETERT is
        // read only when it answers true.
        rezultat.mesaj = refuzLinieDocument(
            valori[0], valori[1], cont,
            cerePartener(cont) &&
                randuri.value(QStringLiteral("NUMETERT")).textOrEmpty().isEmpty());
        if (!rezultat.mesaj.isEmpty()) {
            rezultat.linie = linie;
            break;
        }
    }
    return rezultat;
}

bool NuExistaDiverse() {
    RecordsetPtr lines = DeschideRecordset(QStringLiteral("Select CODOPER from vu_Div LIMIT 1"));
    // A recordset that is at its beginning and its end at once has no rows; one row is enough to
    // know, hence the LIMIT 1.
    const bool none = lines->bof() && lines->eof();
    InchideRecordset(lines);
    return none;
}

RefuzAntet refuzAntetDocument(const AntetDocumentSalvat& antet, bool lunaInchisa,
                              const FiscalDates& date) {
    // Journal and currency refusals leave `camp` at Niciunul, as CampAntet has no value for those
    // boxes.
    const auto refuz = [](const QString& mesaj, CampAntet camp = CampAntet::Niciunul) {
        return RefuzAntet{mesaj, platform::kMsgCritical, camp};
    };
    // The closed month comes first and hides the rest: with the journal empty as well, only this
    // message is returned. The caller has looked the month up beforehand.
    if (lunaInchisa) return {closedPeriodMessage(), platform::kMsgInformation, CampAntet::Niciunul};
    const QString zi = entryDateRefusal(antet.dataInr, date);
    if (!zi.isEmpty()) return refuz(zi, CampAntet::DataInr);
    if (antet.jurnal.trimmed().isEmpty())
        return refuz(QStringLiteral("Va rugam introduceti codul jurnal !"));
    if (antet.doc.trimmed().isEmpty())
        return refuz(QStringLiteral("Va rugam introduceti numarul documentului !"),
                     CampAntet::Document);
    // Ends the check for a lei document before its currency code and rate are looked at.
    if (!antet.valuta) return {};
    if (antet.codValuta.trimmed().isEmpty())
        return refuz(QStringLiteral("Va rugam selectati valuta !"));
    const QString curs = controls::readRate(antet.curs).refusal;
    if (!curs.isEmpty()) return refuz(curs, CampAntet::Curs);
    return {};
}

// Amounts are compared with exactly 0, so a negative one counts as filled in: -50 and 0 pass, -50
// and 50 are refused as two amounts. The missing partner is reported only once the amounts are
// right.
QString refuzLinieDocument(double plata, double incasare, const QString& cont, bool tertLipsa) {
    if (plata == 0 && incasare == 0)
        return QStringLiteral("Va rugam adaugati o suma de platit sau incasat pentru contul ") +
               cont + QStringLiteral(" !");
    if (plata != 0 && incasare != 0)
        return QStringLiteral("Va rugam adaugati o singura suma pentru contul ") + cont +
               QStringLiteral(" !");
    if (tertLipsa)
        return QStringLiteral("Pentru contul ") + cont +
               QStringLiteral(" trebuie sa alegeti tert !");
    return QString();
}

namespace {
// Shared by contCheie, which starts its message with it, and esteRefuzContCheie, which recognises
// the message by it; both must keep using the same text.
const QString kRefuzContCheie = QStringLiteral("Va rog completati in parametrii societatii");
}  // namespace

bool faraCont(const QString& cont) {
    const QString text = cont.trimmed();
    // Only the exact text "0" counts as no account: " 0 " does after trimming, "00" does not.
    return text.isEmpty() || text == QLatin1String("0");
}

QString contCheie(const QString& cont, const ContCheie& cheie) {
    if (faraCont(cont))
        throw platform::Error(
            platform::kErrProgramMessage,
            kRefuzContCheie + QStringLiteral(", pagina \"%1\": %2")
                                  .arg(QLatin1String(cheie.pagina), QLatin1String(cheie.eticheta)));
    // Returned as it came, with any blanks around it; the trimming in faraCont serves the test
    // alone.
    return cont;
}

// The match is on the start of the text, so a message with anything put before it is no longer
// recognised.
bool esteRefuzContCheie(const QString& mesaj) { return mesaj.startsWith(kRefuzContCheie); }

}  // namespace data
