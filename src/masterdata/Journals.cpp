/*
 * Checks and stores journals, and translates between the texts shown in the window and the values
 * kept in Vu_JUR. Kind texts shrink to one letter for TIP, and regime texts become their position
 * in kRegimes for FEL. These translations return an optional whose empty state means the text is
 * not in the list, and the refusals, the insert and the list of changes are all built on them. The
 * grid follows its own path: journalCellCheck judges one new cell value against the row's other
 * values and says whether to refuse it or set a field to 0.
 */
#include "masterdata/Journals.h"

#include <iterator>

#include "data/LoginState.h"
#include "data/Lookups.h"
#include "masterdata/AccountText.h"
#include "platform/MessageCodes.h"
#include "platform/db/Transaction.h"

namespace masterdata {

using platform::Variant;

namespace {

// Position is meaning here: the index is what FEL stores, and entries 1 to 21 repeat it as their
// last number. Inserting or reordering entries would change the regime of journals already stored.
// The first letter is read as well, by regimeFitsKind, and the last hyphen is where
// vatRegimeValueList cuts the text.
const char* const kRegimes[] = {
    " -",
    "C-Bunuri de capital taxabile-1",
    "C-Bunuri destinate revanzarii taxabile-2",
    "C-Bunuri pt. nevoile firmei taxabile-3",
    "C-Bunuri scutite-4",
    "C-Intracomunitare destinate revanzarii taxabile-5",
    "C-Intracomunitare destinate revanzarii scutite-6",
    "C-Intracomunitare destinate revanzarii neimpozabile-7",
    "C-Intracomunitare pt. nevoile firmei taxabile-8",
    "C-Intracomunitare pt. nevoile firmeii scutite-9",
    "C-Intracomunitare pt. nevoile firmei neimpozabile-10",
    "C-Bunuri taxabile obligatoriu-11",
    "V-Bunuri taxabile-12",
    "V-Bunuri taxabile cu taxa inversa-13",
    "V-Bunuri livrate in afara Romaniei cu drept de deducere-14",
    "V-Bunuri livrate in afara Romaniei fara drept de deducere-15",
    "V-Bunuri livrate in UE scutite (143/a,d)-16",
    "V-Bunuri livrate in UE scutite (143/b,c)-17",
    "V-Bunuri livrate in UE cu drept de deducere-18",
    "V-Bunuri scutite cu drept de deducere-19",
    "V-Operatiuni neimpozabile-20",
    "O-Casa-21",
};
// Derived from the array, 22 entries, so valid indexes run from 0 to 21.
constexpr int kRegimeCount = static_cast<int>(std::size(kRegimes));

// A text of spaces is not blank here, since nothing is trimmed.
bool isBlank(const Variant& value) {
    return value.isNull() || value.isEmpty() || (value.isText() && value.toText().isEmpty());
}

// A value that is blank or not a number counts as 0, so a stored receipt number that is not
// numeric can still be compared.
double numberOf(const Variant& value) {
    return !isBlank(value) && value.isNumeric() ? value.toDouble() : 0;
}

CellCheck refused(const QString& text, int icon) {
    CellCheck check;
    check.refusal = text;
    check.icon = icon;
    return check;
}

// The refusal stays empty, so the caller keeps the typed value and sets the named field to 0.
CellCheck zeroed(const QString& field) {
    CellCheck check;
    check.zeroField = field;
    return check;
}

// Whether a regime text's first letter belongs to a journal kind.
bool regimeFitsKind(const QString& regime, const QString& tip) {
    const QString letter = regime.left(1);
    return (letter == QLatin1String("C") && tip == QLatin1String("C")) ||
           (letter == QLatin1String("V") && tip == QLatin1String("V")) ||
           (letter == QLatin1String("O") && tip == QLatin1String("R"));
}

}  // namespace

QString journalsQuery() {
    return QStringLiteral(
        "SELECT COD, TITLU, CONT, TIP, BANCA, ADRESA, ORAS, CONTBN, CODOPER, SerieChitante, "
        "NrInceput, NrSfarsit, FEL FROM Vu_JUR ORDER BY COD");
}

QStringList journalKindTexts() {
    return {QStringLiteral("B (Banca)"),   QStringLiteral("C (Cumparari)"),
            QStringLiteral("D (Diverse)"), QStringLiteral("R (Casa)"),
            QStringLiteral("V (Vanzari)"), QStringLiteral("I(Import)")};
}

std::optional<QString> journalKind(const QString& kind) {
    // Only the first letter counts: "banca" gives "B", and a typed "Casa" gives "C", the letter of
    // purchases, while the list's "R (Casa)" gives "R".
    const QString letter = kind.trimmed().left(1).toUpper();
    // An empty letter is a valid answer, a journal without a kind, and differs from the nullopt
    // returned for an unknown letter.
    if (letter.isEmpty()) return letter;
    for (const QString& entry : journalKindTexts())
        if (entry.startsWith(letter)) return letter;
    return std::nullopt;
}

QString kindRefusal(const QString& kind) {
    // Tests whether the optional holds a value, not whether the letter is empty, so an empty kind
    // is accepted.
    return journalKind(kind) ? QString()
                             : QStringLiteral("Va rugam selectati un tip de jurnal din lista !");
}

QStringList vatRegimeTexts() {
    QStringList texts;
    for (const char* text : kRegimes) texts << QString::fromLatin1(text);
    return texts;
}

std::vector<controls::ValueItem> vatRegimeValueList() {
    // Entry 0 is written out because cutting " -" at its last hyphen would leave just a blank.
    std::vector<controls::ValueItem> items{{Variant(0), QStringLiteral("-")}};
    for (int i = 1; i < kRegimeCount; ++i) {
        const QString entry = QString::fromLatin1(kRegimes[i]);
        // Cuts at the last hyphen because the first one follows the letter: "V-Bunuri taxabile-12"
        // becomes "V-Bunuri taxabile".
        items.push_back({Variant(i), entry.left(entry.lastIndexOf(QLatin1Char('-')))});
    }
    return items;
}

std::optional<int> vatRegimeEntry(const Variant& fel) {
    if (isBlank(fel)) return 0;
    if (!fel.isNumeric()) return std::nullopt;
    const double index = fel.toDouble();
    // The range is tested before the cast, as casting a double too large for int is undefined. The
    // last test refuses fractions: 2.5 casts to 2 and differs. A stored -1 passes and is returned
    // as -1, so callers must not use the result as an index unchecked.
    if (index < -1 || index >= kRegimeCount || index != static_cast<int>(index))
        return std::nullopt;
    return static_cast<int>(index);
}

std::optional<int> vatRegimeIndex(const QString& regime) {
    const QString text = regime.trimmed();
    if (text.isEmpty()) return 0;
    // Both sides are trimmed because entry 0 starts with a blank; a typed "-" therefore gives 0,
    // and "v-bunuri taxabile-12" gives 12.
    for (int i = 0; i < kRegimeCount; ++i)
        if (text.compare(QString::fromLatin1(kRegimes[i]).trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return std::nullopt;
}

QString regimeRefusal(const QString& regime) {
    return vatRegimeIndex(regime) ? QString()
                                  : QStringLiteral("Va rugam selectati un regim TVA din lista !");
}

std::vector<int> regimeEntriesOfKind(const QString& kind) {
    // An unknown kind is treated like an empty one, and the list then offers entry 0 alone. "R
    // (Casa)" gives 0 and 21, and a kind starting with C gives 0 to 11.
    const QString tip = journalKind(kind).value_or(QString());
    std::vector<int> entries{0};
    for (int i = 1; i < kRegimeCount; ++i)
        if (regimeFitsKind(QString::fromLatin1(kRegimes[i]), tip)) entries.push_back(i);
    return entries;
}

// The checks that need no database run first, in the order of the boxes, so the first faulty box
// gets the focus. The two refusals made inside the transaction name no box.
JournalRefusal addJournal(const JournalInput& input) {
    const QString code = input.code.trimmed();
    const QString title = input.title.trimmed();
    if (code.isEmpty())
        return {QStringLiteral("Va rugam completati codul jurnalului  !"), JournalBox::Code};
    if (title.isEmpty())
        return {QStringLiteral("Va rugam completati titlul  !"), JournalBox::Title};
    if (input.account.isEmpty())
        return {QStringLiteral("Va rugam selectati un cont"), JournalBox::Account};
    // This check and the regime check below guarantee that the optionals dereferenced in the
    // insert hold a value.
    if (const QString refusal = kindRefusal(input.kind); !refusal.isEmpty())
        return {refusal, JournalBox::Kind};
    if (const QString refusal = regimeRefusal(input.regime); !refusal.isEmpty())
        return {refusal, JournalBox::Regime};
    // Taken before the connection is opened, so an account text that raises an error does so with
    // no transaction begun.
    const QString account = chosenAccountCode(input.account);

    platform::db::Connection company(platform::db::pathFromConnectionString(data::StrConexiune));
    platform::db::Transaction transaction(company);
    if (data::Exista(code, QStringLiteral("CodJurnal")))
        return {
            QStringLiteral("Acest cod de jurnal exista deja ! Adaugarea nu se poate efectua !")};
    // An empty account code passes this test and is stored as it is; only a code that is present
    // but too short is refused.
    if (!account.isEmpty() && account.size() < kMinAccountLength)
        return {QStringLiteral("Va rugam selectati un cont corespunzator (minim 3 caractere) !")};
    company.execute(
        QStringLiteral("INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP, FEL) VALUES (?, ?, ?, ?, ?)"),
        {code, title, account, *journalKind(input.kind), *vatRegimeIndex(input.regime)});
    transaction.commit();
    return {};
}

std::vector<std::pair<QString, Variant>> journalChanges(const JournalInput& input) {
    std::vector<std::pair<QString, Variant>> changes;
    const QString title = input.title.trimmed();
    if (!title.isEmpty()) changes.emplace_back(QStringLiteral("TITLU"), title);
    // An account text that yields no code leaves CONT out of the changes, so the stored account
    // stays.
    if (const std::optional<QString> account = accountCode(input.account))
        changes.emplace_back(QStringLiteral("CONT"), *account);
    // A kind that names no TIP would become an empty TIP here, which is why it has to be refused
    // before this call.
    const QString tip = journalKind(input.kind).value_or(QString());
    changes.emplace_back(QStringLiteral("TIP"), tip);
    const std::optional<int> regime = vatRegimeIndex(input.regime);
    // Leaving FEL out keeps the stored regime: entry 12, a "V" text, is dropped when TIP is "C".
    // Entry 0 fits no kind, so choosing " -" adds no FEL either.
    if (regime && regimeFitsKind(QString::fromLatin1(kRegimes[*regime]), tip))
        changes.emplace_back(QStringLiteral("FEL"), *regime);
    return changes;
}

QString deleteJournalQuestion(const QString& code) {
    return QStringLiteral("Sunteti sigur ca doriti sa stergeti jurnalul cu codul : ") + code +
           QStringLiteral(" ?");
}

QString deleteJournal(const QString& code) {
    platform::db::Connection company(platform::db::pathFromConnectionString(data::StrConexiune));
    platform::db::Transaction transaction(company);
    // The use test runs on the same connection as the delete, inside its transaction, so both see
    // the same state of the file.
    if (data::existsIn(company, code, QStringLiteral("JurnalLinii")))
        return QStringLiteral(
            "Jurnalul nu se poate sterge deoarece este utilizat in Inregistrari !");
    company.execute(QStringLiteral("DELETE FROM Vu_JUR WHERE COD = ?"), {code});
    transaction.commit();
    return QString();
}

CellCheck journalCellCheck(const QString& field, const Variant& value, const Variant& from,
                           const Variant& to) {
    const auto is = [&field](const char* name) {
        return field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is("CONT")) {
        if (isBlank(value) || value.toText().size() < kMinAccountLength)
            return refused(QStringLiteral("Introduceti un cont format din minim 3 caractere !"),
                           platform::kMsgCritical);
        return {};
    }
    if (is("TIP")) {
        const QString tip = isBlank(value) ? QString() : value.toText();
        // The value must already be in stored form. "b" gives "B" and "B (Banca)" gives "B", both
        // different from what was typed, so both are refused; "X" gives nullopt, which equals no
        // text. An empty value gives an empty letter and passes.
        if (journalKind(tip) != tip)
            return refused(QStringLiteral("Va rugam selectati un tip de jurnal din lista !"),
                           platform::kMsgCritical);
        return {};
    }
    const bool editsFrom = is("NrInceput");
    // Fields without a rule of their own are accepted as typed.
    if (!editsFrom && !is("NrSfarsit")) return {};
    // Tests the typed value alone; the row's other number is taken as stored.
    if (!isBlank(value) && !value.isNumeric())
        return refused(QStringLiteral("Va rog introduceti o valoare numerica!"),
                       platform::kMsgInformation);
    // Builds the pair as it would stand after the edit: the typed value takes the place of its own
    // field, and the other comes from the row.
    const Variant& newFrom = editsFrom ? value : from;
    const Variant& newTo = editsFrom ? to : value;
    // With both numbers blank, just NrInceput is set to 0 by this call, since the first blank
    // found ends the check. The comparison below is skipped whenever one is blank.
    if (isBlank(newFrom)) return zeroed(QStringLiteral("NrInceput"));
    if (isBlank(newTo)) return zeroed(QStringLiteral("NrSfarsit"));
    // Equal numbers pass: 5 to 5 is kept, 10 to 5 is refused.
    if (numberOf(newFrom) > numberOf(newTo))
        return refused(QStringLiteral("Nr de la trebuie sa fie mai mic decat Nr pana la"),
                       platform::kMsgInformation);
    return {};
}

QString journalCodeChangeRefusal(const QString& oldCode) {
    // A row without an old code has no lines to look up, so no connection is opened.
    if (oldCode.isEmpty()) return QString();
    platform::db::Connection company(platform::db::pathFromConnectionString(data::StrConexiune));
    if (!data::existsIn(company, oldCode, QStringLiteral("JurnalLinii"))) return QString();
    return QStringLiteral(
        "Codul jurnalului nu se poate modifica deoarece este utilizat in Inregistrari !");
}

}  // namespace masterdata
