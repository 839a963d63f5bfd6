/*
 * Turns a list row into a card and a card back into the column values that are inserted into or
 * updated in Vu_TER. partnerTextColumns() drives both directions, so a text column added there is
 * read and written alike. addPartner() and savePartner() take the same path: convert the values,
 * open the transaction, test the name, write, commit, and return the written row in the form
 * showWrittenPartner() takes. The field checks at the end work on the typed text alone, without
 * the database.
 */
#include "masterdata/Partners.h"

#include <algorithm>

#include "controls/CellText.h"
#include "data/LoginState.h"
#include "data/Numbering.h"
#include "masterdata/CompanyFile.h"
#include "masterdata/PartnerColumns.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace masterdata {

using platform::Variant;

namespace {

// A column name, not a value: it serves as a key of the card's texts and as a name in the SQL.
const QString kCountryCode = QStringLiteral("CT");
// Stands for a missing CT both ways: partnerCard() shows it for Null and partnerValues() writes it
// for an empty box, so a Null CT is stored as two blanks at the next save.
const QString kNoCountryCode = QStringLiteral("  ");

// The ADO error number that goes with the message savePartner() throws when its update finds no
// row.
constexpr long kErrRowMissing = -2147217864;

// Decides between Null and "" for an empty box: an empty FAX is stored as Null, an empty RegCom as
// "".
bool isNullWhenEmpty(const QString& column) {
    return partnerContactColumns().contains(column) || column == QLatin1String("CodVechi") ||
           column == QLatin1String("PROCPEN");
}

Variant dateValue(const std::optional<QDate>& date) {
    return date ? Variant(*date) : Variant::null();
}

std::optional<QDate> storedDate(const Variant& value) {
    // Both forms of "no value" are caught before toDate(), so a missing date is never converted.
    if (value.isNull() || value.isEmpty()) return std::nullopt;
    return value.toDate();
}

// The refusals of a name before it is written: blank, or borne by another partner; names are
// compared without the blanks around them.
PartnerWrite nameRefusal(platform::db::Connection& company, const QString& typed, long long code) {
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return {QStringLiteral(
                    "Va rugam introduceti denumirea societatii ! Salvarea nu se poate efectua !"),
                platform::kMsgCritical};
    // savePartner() passes the card's own code, so a partner does not clash with itself;
    // addPartner() passes 0, as its card has no code yet. A typed " Alfa " is refused when another
    // partner is stored as "ALFA".
    const Variant taken = company.scalar(
        QStringLiteral(
            "SELECT COD FROM Vu_TER WHERE trim(NUME) = ? COLLATE RO_NOCASE AND COD <> ?"),
        {name, code});
    if (!taken.isNull())
        return {QStringLiteral("Exista tert cu numele: ") + name, platform::kMsgExclamation};
    // An empty refusal tells the caller to go on; it then fills in the row of this same result.
    return {};
}

// The written row: COD, then the values.
std::vector<std::pair<QString, Variant>> withCode(
    long long code, const std::vector<std::pair<QString, Variant>>& values) {
    std::vector<std::pair<QString, Variant>> row;
    row.reserve(values.size() + 1);
    row.emplace_back(QStringLiteral("COD"), code);
    for (const auto& value : values) row.push_back(value);
    return row;
}

FieldRefusal refused(const QString& text, int icon, const QString& title = QString()) {
    return {text, icon, title};
}

}  // namespace

// The spelling matters, since these names are the keys of PartnerCard::texts and QString compares
// letter case: text("PrenumeDelegat") finds the box, text("PRENUMEDELEGAT") returns an empty
// string. SQLite itself ignores the case of column names.
const QStringList& partnerTextColumns() {
    static const QStringList columns = partnerContactColumns() + partnerRegistryColumns() +
                                       QStringList{QStringLiteral("PROCPEN"),
                                                   QStringLiteral("Contract"),
                                                   QStringLiteral("Observatii"),
                                                   QStringLiteral("PrenumeDelegat"),
                                                   QStringLiteral("CNP"),
                                                   QStringLiteral("Mobil"),
                                                   kCountryCode};
    return columns;
}

QString PartnerCard::text(const QString& column) const {
    const auto it = texts.find(column);
    return it == texts.end() ? QString() : it->second;
}

// Reads through a callback, so the card does not depend on where the row is kept. The callback
// must answer for each text column and for COD, the two dates, Reprezentant and ID_Angajator.
PartnerCard partnerCard(const std::function<Variant(const QString& field)>& field) {
    PartnerCard card;
    const Variant code = field(QStringLiteral("COD"));
    card.code = code.isNull() || code.isEmpty() ? 0 : code.toInt64();
    for (const QString& column : partnerTextColumns())
        card.texts[column] = controls::editText(field(column));
    // Comes after the loop because it replaces the text the loop has just stored for a Null CT. A
    // CT stored as "" is left empty here.
    if (field(kCountryCode).isNull()) card.texts[kCountryCode] = kNoCountryCode;
    card.issueDate = storedDate(field(QStringLiteral("DataEmisBI")));
    card.birthDate = storedDate(field(QStringLiteral("DataNDelegat")));
    const Variant subAgency = field(QStringLiteral("Reprezentant"));
    // Null is tested before toBool(), so a partner without the mark counts as no sub agency.
    card.subAgency = !subAgency.isNull() && subAgency.toBool();
    const Variant employer = field(QStringLiteral("ID_Angajator"));
    // Gives "no employer" a single form, Null, which partnerValues() passes on unchanged.
    card.employer = employer.isEmpty() ? Variant::null() : employer;
    return card;
}

// The text columns come first, in the order of partnerTextColumns(), then the dates, the mark and
// the employer. COD is left out: addPartner() does not know it yet and savePartner() uses it only
// to find the row.
std::vector<std::pair<QString, Variant>> partnerValues(const PartnerCard& card) {
    std::vector<std::pair<QString, Variant>> values;
    for (const QString& column : partnerTextColumns()) {
        // The name is stored without the blanks around it.
        const QString text =
            column == QLatin1String("NUME") ? card.text(column).trimmed() : card.text(column);
        Variant value = text;
        if (text.isEmpty() && isNullWhenEmpty(column)) {
            value = Variant::null();
        } else if (column == QLatin1String("PROCPEN")) {
            value = Variant(text).toDouble();  // error 13 for a text that is no number
        } else if (column == kCountryCode && text.isEmpty()) {
            value = kNoCountryCode;
        }
        values.emplace_back(column, value);
    }
    values.emplace_back(QStringLiteral("DataEmisBI"), dateValue(card.issueDate));
    values.emplace_back(QStringLiteral("DataNDelegat"), dateValue(card.birthDate));
    values.emplace_back(QStringLiteral("Reprezentant"), card.subAgency);
    values.emplace_back(QStringLiteral("ID_Angajator"), card.employer);
    return values;
}

PartnerWrite addPartner(const PartnerCard& card, const QString& user, const QDate& today) {
    // Done before the company file is opened, so a percent that is no number fails without
    // starting a transaction.
    std::vector<std::pair<QString, Variant>> values = partnerValues(card);
    values.emplace_back(QStringLiteral("UTILIZATOR"), user);
    values.emplace_back(QStringLiteral("DATAC"), today);

    platform::db::Connection company = companyFile();
    platform::db::Transaction transaction(company);
    PartnerWrite write = nameRefusal(company, card.text(QStringLiteral("NUME")), 0);
    // Leaves without commit(); nothing has been written at this point.
    if (!write.refusal.isEmpty()) return write;
    // Drawn only after the name has passed, and inside the transaction, so that the number is
    // still free when the row is inserted.
    const long code = data::GetUrmatorulNumar(QStringLiteral("vu_ter"));
    const std::vector<std::pair<QString, Variant>> row = withCode(code, values);
    QStringList columns;
    platform::db::Params params;
    // Names and values are filled in the same loop, so each question mark meets the value of its
    // own column.
    for (const auto& [column, value] : row) {
        columns << column;
        params.push_back(value);
    }
    // Only column names go into the SQL text; the values travel as parameters. Three columns would
    // give "?, ?, ?". The two-argument arg() replaces both places in one pass.
    company.execute(
        QStringLiteral("INSERT INTO Vu_TER (%1) VALUES (%2)")
            .arg(columns.join(QStringLiteral(", ")),
                 QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
        params);
    transaction.commit();
    // Handed over only after the commit, so the list never shows a partner that was not stored.
    write.row = row;
    return write;
}

PartnerWrite savePartner(const PartnerCard& card) {
    std::vector<std::pair<QString, Variant>> values = partnerValues(card);
    platform::db::Connection company = companyFile();
    platform::db::Transaction transaction(company);
    PartnerWrite write = nameRefusal(company, card.text(QStringLiteral("NUME")), card.code);
    if (!write.refusal.isEmpty()) return write;
    QStringList assignments;
    platform::db::Params params;
    // UTILIZATOR and DATAC are not among the values, which is why a save leaves them as they were.
    for (const auto& [column, value] : values) {
        assignments << column + QStringLiteral(" = ?");
        params.push_back(value);
    }
    // Added last because the question mark of the WHERE clause follows those of all the
    // assignments.
    params.emplace_back(card.code);
    company.execute(QStringLiteral("UPDATE Vu_TER SET %1 WHERE COD = ?")
                        .arg(assignments.join(QStringLiteral(", "))),
                    params);
    // SQLite counts the rows matched, changed or not, so saving an unaltered card still gives 1
    // and 0 means that the code is gone. The throw comes before commit().
    if (company.rowsAffected() == 0)
        throw platform::Error(kErrRowMissing,
                              QStringLiteral("Row cannot be located for updating. Some values may "
                                             "have been changed since it was last read."));
    transaction.commit();
    write.row = withCode(card.code, values);
    return write;
}

// The order is shared with the letters in partnerKindEntry(), which returns positions in this
// list; change both together.
QStringList partnerKindTexts() {
    return {QStringLiteral("C - Client"), QStringLiteral("F - Furnizor"),
            QStringLiteral("M - Mixt"), QStringLiteral("P - Persoana Fizica")};
}

// "M" gives 2. The comparison minds letter case, so "m" gives -1, as does "D", although
// partnerKindRefusal() accepts "D".
int partnerKindEntry(const QString& letter) {
    const QStringList letters = {QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("M"),
                                 QStringLiteral("P")};
    return static_cast<int>(letters.indexOf(letter));
}

// The dash must stay at entry 0, since provenanceRefusal() accepts only entries above 0.
QStringList provenanceTexts() {
    return {QStringLiteral("-"), QStringLiteral("Agentie"), QStringLiteral("Internet"),
            QStringLiteral("Sindicat"), QStringLiteral("Subagentie")};
}

// " internet " gives 2: the text is trimmed and letter case is ignored.
int provenanceEntry(const QString& text) {
    const QStringList entries = provenanceTexts();
    for (int entry = 0; entry < entries.size(); ++entry)
        if (entries[entry].compare(text.trimmed(), Qt::CaseInsensitive) == 0) return entry;
    return -1;
}

// Accepts more than the list offers: D and R pass although partnerKindEntry() has no entry for
// them. Lower-case letters are refused.
FieldRefusal partnerKindRefusal(const QString& letter) {
    static const QStringList kinds = {QStringLiteral("C"), QStringLiteral("F"),
                                      QStringLiteral("M"), QStringLiteral("P"),
                                      QStringLiteral("D"), QStringLiteral("R")};
    if (kinds.contains(letter)) return {};
    return refused(
        QStringLiteral("Va rugam completati C (de la Client)sau F (de la Furnizor) sau M "
                       "(de la Mixt - client si furnizor) !"),
        platform::kMsgCritical);
}

FieldRefusal provenanceRefusal(const QString& text) {
    // One test covers both refusals: 0 is the dash and -1 a text that is not in the list.
    if (provenanceEntry(text) > 0) return {};
    return refused(QStringLiteral("Trebuie sa alegeti provenienta clientului!"),
                   platform::kMsgExclamation);
}

// Only tests the text; partnerValues() stores CodVechi as the text typed, or Null when it is
// empty.
FieldRefusal auxiliaryCodeRefusal(const QString& text) {
    if (text.isEmpty() || Variant(text).isNumeric()) return {};
    return refused(QStringLiteral("Trebuie sa precizati o valoare numerica!"),
                   platform::kMsgExclamation, QStringLiteral("Atentie"));
}

}  // namespace masterdata
