#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "closing/VatClosing.h"
#include "company/SyntheticCompany.h"
#include "data/LoginState.h"
#include "data/VatClosingNote.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/JournalTotals.h"
#include "support/LoggedInCompany.h"
#include "support/TempCompany.h"
#include "vat/declarations/ReturnRun.h"
#include "vouchers/Posting.h"

using bench::CompanyOptions;
using bench::CompanySummary;
using platform::Variant;
using platform::db::Connection;
using platform::db::Params;

namespace {

struct Case {
    const char* name;
    std::int64_t lines;
    std::int64_t notes;
    int partners;
    int years;
    QDate until;
    std::uint64_t seed;
    std::int64_t cashTransfers;
};

// A year counted in lines up to the middle of a month, and the same with cash transfers; two
// years counted in notes, ending on the last day of a month, so its VAT closing is the last
// note; the smallest journal there is.
const Case kCases[] = {
    {"LinesOfOneYear", 3000, 0, 60, 1, QDate(2025, 6, 13), 1, 0},
    {"LinesOfOneYearWithCashTransfers", 3000, 0, 60, 1, QDate(2025, 6, 13), 1, 400},
    {"NotesOfTwoYearsToAMonthEnd", 0, 900, 6, 2, QDate(2024, 12, 31), 7, 0},
    {"OneNoteOfTwoLines", 2, 0, 6, 1, QDate(2025, 3, 3), 3, 0},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

CompanyOptions optionsFor(const Case& c, const QString& output) {
    CompanyOptions options;
    options.output = output;
    options.templateFile = testsupport::templatePath();
    options.lines = c.lines;
    options.notes = c.notes;
    options.partners = c.partners;
    options.years = c.years;
    options.until = c.until;
    options.seed = c.seed;
    options.cashTransfers = c.cashTransfers;
    return options;
}

std::int64_t count(Connection& db, const QString& sql, const Params& params = {}) {
    return db.scalar(sql, params).toInt64();
}

// Every row of the tables the generator writes, as text.
QStringList rows(const QString& path) {
    Connection db(path);
    QStringList out;
    for (const char* table : {"Vu_LINII", "Vu_TER", "vu_PC", "vu_VAL", "vu_VAL2", "Vu_JUR",
                              "vu_COTE", "vu_cc", "vu_CC_VAL", "vu_PAR", "Vu_Info"}) {
        auto rs = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
        for (; !rs.eof(); rs.moveNext()) {
            QStringList fields;
            for (int i = 0; i < rs.fieldCount(); ++i)
                fields << (rs.value(i).isNull() ? QStringLiteral("<null>") : rs.value(i).toText());
            out << QLatin1String(table) + QLatin1Char(':') + fields.join(QLatin1Char('|'));
        }
    }
    return out;
}

class SyntheticCompany : public ::testing::TestWithParam<Case> {
protected:
    QString path() const { return dir.filePath(QStringLiteral("Synthetic.mdb")); }
    QTemporaryDir dir;
};

TEST_P(SyntheticCompany, WritesABalancedJournalThatTheSummaryDescribes) {
    const Case& c = GetParam();
    const CompanySummary made = bench::makeCompany(optionsFor(c, path()));
    Connection db(path());

    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toText(), QStringLiteral("ok"));
    // The journal has the template's indexes, those of the partners' balances among them.
    const QString indexes = QStringLiteral(
        "SELECT group_concat(sql, '; ') FROM (SELECT sql FROM sqlite_schema WHERE type = 'index' "
        "AND tbl_name = 'Vu_LINII' ORDER BY name)");
    Connection templateFile(testsupport::templatePath());
    EXPECT_EQ(db.scalar(indexes), templateFile.scalar(indexes));
    EXPECT_TRUE(db.scalar(indexes).toText().contains(QStringLiteral("TertSolduri ON Vu_LINII")));
    // The journal totals agree with the lines, with the template's tables, indexes and triggers.
    EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
    const QString totals = QStringLiteral(
        "SELECT group_concat(sql, '; ') FROM (SELECT sql FROM sqlite_schema WHERE tbl_name LIKE "
        "'Vu_RULAJE%' OR type = 'trigger' ORDER BY name)");
    EXPECT_EQ(db.scalar(totals), templateFile.scalar(totals));
    EXPECT_EQ(count(db, QStringLiteral("SELECT count(*) FROM Vu_LINII")), made.lines);
    EXPECT_EQ(count(db, QStringLiteral("SELECT count(DISTINCT NDI) FROM Vu_LINII")), made.notes);
    EXPECT_EQ(c.lines > 0 ? made.lines : made.notes, c.lines > 0 ? c.lines : c.notes);
    EXPECT_EQ(count(db, QStringLiteral("SELECT count(*) FROM Vu_TER")), c.partners);
    EXPECT_EQ(count(db, QStringLiteral("SELECT count(*) FROM vu_PC")), made.accounts);

    // Each note balances to the cent, its lines numbered 1 to n, on one date and one journal.
    EXPECT_EQ(
        count(db, QStringLiteral(
                      "SELECT count(*) FROM (SELECT NDI FROM Vu_LINII GROUP BY NDI HAVING "
                      "round_half_even(sum(DEBIT) - sum(CREDIT), 2) <> 0 OR min(NRLINIE) <> 1 "
                      "OR max(NRLINIE) <> count(*) OR count(DISTINCT NRLINIE) <> count(*) "
                      "OR count(DISTINCT DATAINR) <> 1 OR count(DISTINCT JURNAL) <> 1)")),
        0);
    // Notes are numbered 1, 2, ... in the order of their dates and moments of posting.
    EXPECT_EQ(count(db, QStringLiteral("SELECT min(NDI) = 1 AND max(NDI) = count(DISTINCT NDI) "
                                       "FROM Vu_LINII")),
              1);
    EXPECT_EQ(count(db, QStringLiteral(
                            "SELECT count(*) FROM Vu_LINII a JOIN Vu_LINII b ON b.NDI = a.NDI + 1 "
                            "AND b.NRLINIE = 1 WHERE a.NRLINIE = 1 AND "
                            "(b.DATAINR < a.DATAINR OR b.TIMP < a.TIMP)")),
              0);

    // A settlement group is marked as a whole or not at all, and a marked one lies within one
    // year and balances in lei and in its currency.
    EXPECT_EQ(
        count(db, QStringLiteral(
                      "SELECT count(*) FROM (SELECT 1 FROM Vu_LINII WHERE MARCA IS NOT NULL "
                      "GROUP BY MARCA, TERT, CONT HAVING sum(LITM = 'A') NOT IN (0, count(*)) "
                      "OR (sum(LITM = 'A') > 0 AND (count(*) < 2 OR "
                      "count(DISTINCT substr(DATAINR, 1, 4)) > 1 OR "
                      "round_half_even(sum(DEBIT) - sum(CREDIT), 2) <> 0 OR "
                      "round_half_even(sum(DEVDEBIT) - sum(DEVCREDIT), 2) <> 0)))")),
        0);
    EXPECT_EQ(count(db, QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT MARCA, TERT, CONT "
                                       "FROM Vu_LINII WHERE LITM = 'A')")),
              made.settled);
    // A compensation settles no more of an invoice than its payments leave: the invoice's group
    // (its credit notes, on the settling side in the invoices' journals, aside) never settled
    // beyond the invoice once a compensation is among it.
    EXPECT_EQ(
        count(db, QStringLiteral(
                      "SELECT count(*) FROM (SELECT 1 FROM Vu_LINII WHERE MARCA IS NOT NULL AND "
                      "TERT IS NOT NULL AND (CONT LIKE '401%' OR CONT LIKE '4111%') AND NOT "
                      "(JURNAL IN ('JC', 'IM', 'JV', 'VE') AND CASE WHEN CONT LIKE '401%' THEN "
                      "DEBIT ELSE CREDIT END <> 0) GROUP BY MARCA, TERT, CONT HAVING "
                      "sum(JURNAL = 'JD') > 0 AND round_half_even(CASE WHEN CONT LIKE '401%' "
                      "THEN sum(CREDIT) - sum(DEBIT) ELSE sum(DEBIT) - sum(CREDIT) END, 2) < 0)")),
        0);

    // Each cash transfer asked for is one line on the cash account, against 581.
    EXPECT_EQ(count(db, QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE CONT = '5311.01' AND "
                                       "NDI IN (SELECT NDI FROM Vu_LINII WHERE CONT = '581')")),
              c.cashTransfers);

    // Currency lines carry a currency amount at the day's rate, but for what a payment settles:
    // its partner line is at the rate of its lei to its amount, and its exchange difference,
    // without a currency amount, at the rate the invoice was booked at. Lei lines carry neither.
    EXPECT_EQ(
        count(db, QStringLiteral(
                      "SELECT count(*) FROM Vu_LINII l WHERE COD <> 'LEI' AND CASE WHEN CONT "
                      "LIKE '665%' OR CONT LIKE '765%' THEN DEVDEBIT + DEVCREDIT <> 0 OR CURS IS "
                      "NOT (SELECT f.CURS FROM Vu_LINII f JOIN Vu_LINII p ON p.NDI = l.NDI AND "
                      "p.TERT IS NOT NULL WHERE f.MARCA = l.MARCA AND f.TERT = p.TERT AND "
                      "f.JURNAL IN ('IM', 'VE')) WHEN TERT IS NOT NULL AND JURNAL NOT IN ('IM', "
                      "'VE') THEN DEVDEBIT + DEVCREDIT = 0 OR CURS IS NOT round_half_even((DEBIT "
                      "+ CREDIT) / (DEVDEBIT + DEVCREDIT), 4) ELSE DEVDEBIT + DEVCREDIT = 0 OR "
                      "CURS IS NOT (SELECT CURS FROM vu_VAL2 r WHERE r.COD = l.COD AND r.DATA = "
                      "l.DATAINR) END")),
        0);
    EXPECT_EQ(count(db, QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE COD = 'LEI' AND "
                                       "(CURS <> 0 OR DEVDEBIT <> 0 OR DEVCREDIT <> 0)")),
              0);

    // Each month's VAT closing (the note that moves VAT payable or receivable) is its last note;
    // the program's is dated the month's last day, the last entry date at most.
    EXPECT_EQ(count(db, QStringLiteral(
                            "SELECT count(*) FROM (SELECT DISTINCT NDI, DATAINR FROM Vu_LINII "
                            "WHERE CONT IN ('4423', '4424')) c WHERE c.NDI <> (SELECT max(NDI) "
                            "FROM Vu_LINII l WHERE substr(l.DATAINR, 1, 7) = "
                            "substr(c.DATAINR, 1, 7))")),
              0);
    EXPECT_EQ(count(db,
                    QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE DOC = 'NOTA T.V.A.' AND "
                                   "DATAINR <> min(date(DATAINR, 'start of month', '+1 month', "
                                   "'-1 day'), ?)"),
                    {c.until}),
              0);
    // Every month that ended by the last day has its VAT accounts closed.
    EXPECT_EQ(count(db,
                    QStringLiteral(
                        "SELECT count(*) FROM (SELECT 1 FROM Vu_LINII WHERE (CONT LIKE '4426.%' "
                        "OR CONT LIKE '4427.%') AND date(substr(DATAINR, 1, 7) || '-01', "
                        "'+1 month', '-1 day') <= ? GROUP BY substr(DATAINR, 1, 7) "
                        "HAVING round_half_even(sum(DEBIT) - sum(CREDIT), 2) <> 0)"),
                    {c.until}),
              0);

    // As the invoice windows post it, an invoice's partner line, its first, alone carries the
    // partner, the reference and the due date (the notes typed in "Diverse" in the invoices'
    // journals aside); an advance invoiced owes the client on 419 too.
    EXPECT_EQ(
        count(db, QStringLiteral(
                      "SELECT count(*) FROM Vu_LINII WHERE JURNAL IN ('JC', 'IM', 'JV', "
                      "'VE', 'VI') AND PROV IS NULL AND CASE WHEN NRLINIE = 1 THEN TERT IS NULL "
                      "OR MARCA IS NULL OR DATASCAD IS NULL ELSE (TERT IS NOT NULL AND CONT "
                      "<> '419') OR MARCA "
                      "IS NOT NULL OR DATASCAD IS NOT NULL END")),
        0);
    // An invoice, or a purchase typed in its journal, is one document, without ID_Formula, and
    // each of its base lines with a rate ties by TVA_LINREF to one VAT line, of its own rate.
    EXPECT_EQ(
        count(db, QStringLiteral(
                      "SELECT count(*) FROM Vu_LINII b WHERE b.JURNAL IN ('JC', 'IM', "
                      "'JV', 'VE', 'TI', 'VI') AND (b.ID_Formula IS NOT NULL OR (b.COTATVA > 0 AND "
                      "b.CONT NOT LIKE '442%' AND (SELECT count(*) <> 1 OR "
                      "min(v.COTATVA) <> b.COTATVA FROM Vu_LINII v WHERE v.NDI = b.NDI "
                      "AND v.CONT LIKE '442%' AND v.TVA_LINREF = b.TVA_LINREF)))")),
        0);
    // A purchase under VAT on collection has every line flagged and its VAT on 4428 at the
    // account's rate, none on 4426; no other note is flagged or touches 4428.
    EXPECT_EQ(
        count(db, QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM Vu_LINII GROUP BY NDI HAVING "
                                 "(sum(CONT LIKE '4428.%') > 0 OR sum(TVAINC <> 0) > 0) AND "
                                 "(max(JURNAL) <> 'JC' OR sum(TVAINC = -1) <> count(*) OR "
                                 "sum(CONT LIKE '4428.%') = 0 OR sum(CONT LIKE '4426.%') > 0))")),
        0);
    EXPECT_EQ(count(db, QStringLiteral("SELECT count(*) FROM Vu_LINII l WHERE CONT LIKE '4428.%' "
                                       "AND NOT EXISTS (SELECT 1 FROM vu_COTE c WHERE "
                                       "c.CONT = l.CONT AND c.PROCENT = l.COTATVA)")),
              0);
    // A payment's bank or cash line carries no partner and the reference of the invoice its
    // partner line pays, for the same amount: in lei, or in the currency of a currency payment.
    EXPECT_EQ(
        count(db, QStringLiteral(
                      "SELECT count(*) FROM Vu_LINII t WHERE (t.CONT LIKE '512%' OR "
                      "t.CONT LIKE '531%') AND t.NDI IN (SELECT NDI FROM Vu_LINII "
                      "WHERE TERT IS NOT NULL) AND (t.TERT IS NOT NULL OR NOT EXISTS "
                      "(SELECT 1 FROM Vu_LINII p JOIN Vu_LINII f ON f.MARCA = p.MARCA AND "
                      "f.TERT = p.TERT AND f.JURNAL IN ('JC', 'IM', 'JV', 'VE', 'TI', 'VI') WHERE "
                      "p.NDI = t.NDI AND p.TERT IS NOT NULL AND p.MARCA = t.MARCA AND "
                      "p.DEVDEBIT = t.DEVCREDIT AND p.DEVCREDIT = t.DEVDEBIT AND (p.COD <> "
                      "'LEI' OR (p.DEBIT = t.CREDIT AND p.CREDIT = t.DEBIT))))")),
        0);

    // Lines name accounts, journals, partners and cost centres that exist.
    EXPECT_EQ(
        count(db, QStringLiteral("SELECT count(*) FROM Vu_LINII l WHERE "
                                 "NOT EXISTS (SELECT 1 FROM vu_PC p WHERE p.CONT = l.CONT) OR "
                                 "NOT EXISTS (SELECT 1 FROM Vu_JUR j WHERE j.COD = l.JURNAL) OR "
                                 "(TERT IS NOT NULL AND NOT EXISTS (SELECT 1 FROM Vu_TER t "
                                 "WHERE t.COD = l.TERT)) OR (CODBUG IS NOT NULL AND NOT EXISTS "
                                 "(SELECT 1 FROM vu_cc c WHERE c.COD = l.CODBUG))")),
        0);
    EXPECT_EQ(count(db,
                    QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE DATAINR < ? OR "
                                   "DATAINR > ?"),
                    {made.firstDay, c.until}),
              0);

    // The busy partner and the document are there to be queried.
    if (made.busyPartner > 0) {
        EXPECT_EQ(count(db, QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE TERT = ?"),
                        {made.busyPartner}),
                  made.busyPartnerLines);
        EXPECT_EQ(
            db.scalar(QStringLiteral("SELECT NUME FROM Vu_TER WHERE COD = ?"), {made.busyPartner})
                .toText(),
            made.busyPartnerName);
    }
    if (!made.document.isEmpty()) {
        // Its lines and the bank or cash lines of its payments.
        EXPECT_EQ(count(db,
                        QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE MARCA = ? AND "
                                       "(TERT = ? OR (TERT IS NULL AND CONT LIKE '5%'))"),
                        {made.document, made.documentPartner}),
                  made.documentLines);
        EXPECT_EQ(count(db, QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE MARCA = ?"),
                        {made.document}),
                  made.documentLines);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SyntheticCompany, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The summary read back from a file of a few thousand lines, or of two years with six partners,
// is the one its making returned, field by field.
TEST(SyntheticCompanyContent, SummaryReadFromTheFileIsTheOneMade) {
    for (const Case& c : {kCases[1], kCases[2]}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Synthetic.mdb"));
        const CompanySummary made = bench::makeCompany(optionsFor(c, path));
        const CompanySummary read = bench::readSummary(path);
        EXPECT_EQ(read.accounts, made.accounts);
        EXPECT_EQ(read.partners, made.partners);
        EXPECT_EQ(read.notes, made.notes);
        EXPECT_EQ(read.lines, made.lines);
        EXPECT_EQ(read.invoices, made.invoices);
        EXPECT_EQ(read.settled, made.settled);
        EXPECT_EQ(read.firstDay, made.firstDay);
        EXPECT_EQ(read.lastDay, made.lastDay);
        EXPECT_EQ(read.busyPartner, made.busyPartner);
        EXPECT_EQ(read.busyPartnerName, made.busyPartnerName);
        EXPECT_EQ(read.busyPartnerLines, made.busyPartnerLines);
        EXPECT_EQ(read.document, made.document);
        EXPECT_EQ(read.documentPartner, made.documentPartner);
        EXPECT_EQ(read.documentLines, made.documentLines);
    }
}

// The master data and the kinds of notes a benchmark relies on, in a year of a few thousand
// lines.
TEST(SyntheticCompanyContent, HoldsEveryKindOfPartnerJournalAndNote) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Synthetic.mdb"));
    const CompanySummary made = bench::makeCompany(optionsFor(kCases[0], path));
    Connection db(path);

    EXPECT_GE(made.accounts, 1900);
    EXPECT_EQ(count(db, QStringLiteral("SELECT count(DISTINCT TIP) FROM Vu_TER")), 6);
    EXPECT_EQ(
        count(db, QStringLiteral("SELECT count(DISTINCT NUME COLLATE RO_NOCASE) FROM Vu_TER")), 60);
    EXPECT_GT(count(db, QStringLiteral("SELECT count(*) FROM Vu_TER WHERE NUME GLOB '*[șțȘȚ]*'")),
              0);
    EXPECT_GT(count(db, QStringLiteral("SELECT count(*) FROM Vu_TER WHERE NUME GLOB '*[şţŞŢ]*'")),
              0);
    EXPECT_EQ(count(db, QStringLiteral("SELECT count(DISTINCT TIP) FROM Vu_JUR")), 6);
    // Every journal has notes: bank and cash payments, invoices in lei and in currencies,
    // sundry notes and VAT closings.
    EXPECT_EQ(count(db, QStringLiteral("SELECT count(*) FROM Vu_JUR WHERE COD NOT IN "
                                       "(SELECT JURNAL FROM Vu_LINII)")),
              0);
    EXPECT_EQ(count(db, QStringLiteral("SELECT count(DISTINCT COD) FROM Vu_LINII")), 3);
    EXPECT_GT(count(db, QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE PROV = 'D'")), 0);
    EXPECT_GT(made.settled, 0);
    EXPECT_LT(made.settled, made.invoices);
    // A share of the purchases is under VAT on collection, and their payments carry the
    // reference on the bank or cash line.
    const std::int64_t purchases =
        count(db, QStringLiteral("SELECT count(DISTINCT NDI) FROM Vu_LINII WHERE JURNAL = 'JC'"));
    const std::int64_t onCollection =
        count(db, QStringLiteral("SELECT count(DISTINCT NDI) FROM Vu_LINII WHERE TVAINC = -1"));
    EXPECT_GT(onCollection, 0);
    EXPECT_LT(onCollection, purchases);
    EXPECT_GT(count(db, QStringLiteral("SELECT count(*) FROM Vu_LINII t WHERE t.CONT LIKE '5%' "
                                       "AND EXISTS (SELECT 1 FROM Vu_LINII f WHERE f.MARCA = "
                                       "t.MARCA AND f.TVAINC = -1)")),
              0);
    // Partners who are both clients and suppliers compensate a sale against a purchase: a
    // voucher of two lines of one such partner, 401 debited and 4111 credited alike, each with
    // the reference of an invoice of that partner on that account.
    const QString compensations = QStringLiteral(
        "FROM (SELECT DISTINCT NDI FROM Vu_LINII WHERE JURNAL = 'JD' AND TERT IS NOT NULL AND "
        "CONT LIKE '401%') c");
    EXPECT_GT(count(db, QStringLiteral("SELECT count(*) ") + compensations), 0);
    EXPECT_EQ(
        count(db, QStringLiteral("SELECT count(*) ") + compensations +
                      QStringLiteral(
                          " WHERE (SELECT count(*) <> 2 OR sum(l.CONT LIKE '401%' AND l.CREDIT = "
                          "0) <> 1 OR sum(l.CONT LIKE '4111%' AND l.DEBIT = 0) <> 1 OR "
                          "max(l.DEBIT) <> max(l.CREDIT) OR min(l.DEBIT + l.CREDIT) <= 0 OR "
                          "count(DISTINCT l.TERT) <> 1 OR min(t.TIP) <> 'M' OR sum(EXISTS "
                          "(SELECT 1 FROM Vu_LINII f JOIN Vu_JUR j ON j.COD = f.JURNAL WHERE "
                          "j.TIP = CASE WHEN l.CONT LIKE '401%' THEN 'C' ELSE 'V' END AND "
                          "f.MARCA = l.MARCA AND f.TERT = "
                          "l.TERT AND f.CONT = l.CONT)) <> 2 FROM Vu_LINII l JOIN Vu_TER t ON "
                          "t.COD = l.TERT WHERE l.NDI = c.NDI)")),
        0);
    // Each working day has one rate of each currency.
    EXPECT_EQ(count(db, QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM vu_VAL2 GROUP BY "
                                       "COD, DATA HAVING count(*) > 1)")),
              0);
    EXPECT_EQ(count(db, QStringLiteral("SELECT count(DISTINCT COD) FROM vu_VAL2")), 2);
}

// What accountants type by hand beside the program's own documents: VAT closings in "Diverse"
// under documents and explanations of their own, some with VAT payable or receivable in whole lei
// and the rounding on 6588 or 7588; credit notes typed in the invoices' journals with debit and
// credit exchanged, the partner line carrying an invoice's reference.
TEST(SyntheticCompanyContent, HoldsClosingsAndCreditNotesTypedByHand) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Synthetic.mdb"));
    bench::makeCompany(optionsFor(kCases[0], path));
    Connection db(path);

    const QString closings =
        QStringLiteral("NDI IN (SELECT NDI FROM Vu_LINII WHERE CONT IN ('4423', '4424'))");
    EXPECT_GT(count(db, QStringLiteral("SELECT count(DISTINCT NDI) FROM Vu_LINII WHERE %1 AND "
                                       "DOC = 'NOTA T.V.A.'")
                            .arg(closings)),
              0);
    EXPECT_EQ(count(db, QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE %1 AND "
                                       "DOC <> 'NOTA T.V.A.' AND (JURNAL <> 'JD' OR DOC NOT LIKE "
                                       "'NC %' OR EXPL NOT LIKE 'Inchidere TVA %')")
                            .arg(closings)),
              0);
    EXPECT_GT(count(db, QStringLiteral("SELECT count(DISTINCT NDI) FROM Vu_LINII WHERE %1 AND "
                                       "JURNAL = 'JD' AND (CONT LIKE '6588%' OR CONT LIKE "
                                       "'7588%')")
                            .arg(closings)),
              0);
    EXPECT_EQ(count(db, QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE %1 AND CONT IN "
                                       "('4423', '4424') AND JURNAL = 'JD' AND NDI IN (SELECT NDI "
                                       "FROM Vu_LINII WHERE CONT LIKE '6588%' OR CONT LIKE "
                                       "'7588%') AND DEBIT + CREDIT <> round(DEBIT + CREDIT)")
                            .arg(closings)),
              0);

    // A credit note, under a document of its own series: the partner line on the invoice's
    // account, partner and reference, the other side on the invoice's revenue or expense and VAT,
    // each of the reversed side.
    const struct {
        const char* journal;
        const char* series;
        const char* partner;  // the partner line's side
        const char* other;
        const char* vat;
    } notes[] = {{"JV", "FS", "CREDIT", "DEBIT", "4427"}, {"JC", "FC", "DEBIT", "CREDIT", "4426"}};
    for (const auto& n : notes) {
        SCOPED_TRACE(n.journal);
        const QString creditNotes = QStringLiteral(
                                        "FROM Vu_LINII l WHERE JURNAL = '%1' AND "
                                        "PROV = 'D' AND DOC GLOB '%2[0-9]*'")
                                        .arg(QLatin1String(n.journal), QLatin1String(n.series));
        EXPECT_GT(count(db, QStringLiteral("SELECT count(DISTINCT NDI) ") + creditNotes), 0);
        EXPECT_EQ(
            count(db, QStringLiteral("SELECT count(*) %1 AND CASE WHEN TERT IS NOT NULL THEN %2 = "
                                     "0 OR NOT EXISTS (SELECT 1 FROM Vu_LINII f WHERE f.JURNAL = "
                                     "l.JURNAL AND f.PROV IS NULL AND f.MARCA = l.MARCA AND "
                                     "f.TERT = l.TERT AND f.CONT = l.CONT) ELSE %3 = 0 OR "
                                     "MARCA IS NOT NULL OR (CONT LIKE '442%' AND CONT NOT LIKE "
                                     "'%4%') END")
                          .arg(creditNotes, QLatin1String(n.partner), QLatin1String(n.other),
                               QLatin1String(n.vat))),
            0);
        EXPECT_EQ(count(db, QStringLiteral("SELECT count(*) FROM (SELECT NDI %1 GROUP BY NDI "
                                           "HAVING count(TERT) <> 1 OR sum(CONT LIKE '%2%') <> 1)")
                                .arg(creditNotes, QLatin1String(n.vat))),
                  0);
    }
}

// The VAT shapes beside the invoices, each note balanced and its VAT at 19 % of its base: VAT
// paid at customs typed against the customs duties (446) under the declaration's number, in the
// purchase journal or among the sundry notes, or paid straight from the bank; the customs duties
// paid from the bank; a declaration reversed black the next month under its number; an import
// typed with its supplier; purchases under the reverse charge in the purchase journal and in
// their own; purchases without partner paid by bank or cash; deductible VAT made non-deductible
// into an asset or stock; sales under the reverse charge, without VAT, to a client who also buys
// at the ordinary rates.
TEST(SyntheticCompanyContent, HoldsTheVatShapesBesideTheInvoices) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Synthetic.mdb"));
    bench::makeCompany(optionsFor(kCases[0], path));
    Connection db(path);

    // Over a note's lines: its VAT (4426 debited) at 19 % of its base (class 2, 3 or 6 debited).
    const char* laCota =
        "abs(round(0.19 * total(CASE WHEN CONT GLOB '[236]*' THEN DEBIT END), 2) - "
        "total(CASE WHEN CONT LIKE '4426.%' THEN DEBIT END)) <= 0.01";
    const struct {
        const char* name;
        const char* note;  // over the note's lines
    } shapes[] = {
        {"customs in the purchase journal",
         "max(JURNAL) = 'JC' AND max(DOC) GLOB 'DVI[0-9]*' AND count(*) = 2 AND count(TERT) = 0 "
         "AND sum(CONT = '4426.19' AND DEBIT > 0) = 1 AND sum(CONT = '446' AND CREDIT > 0) = 1"},
        {"customs among the sundry notes",
         "max(JURNAL) = 'JD' AND max(DOC) GLOB 'DVI[0-9]*' AND count(*) = 2 AND count(TERT) = 0 "
         "AND sum(CONT LIKE '4426.%' AND DEBIT > 0) = 1 AND sum(CONT = '446' AND CREDIT > 0) = 1"},
        {"customs reversed",
         "max(JURNAL) = 'JD' AND max(DOC) GLOB 'DVI[0-9]*' AND count(*) = 2 AND count(TERT) = 0 "
         "AND sum(CONT LIKE '4426.%' AND CREDIT > 0) = 1 AND sum(CONT = '446' AND DEBIT > 0) = 1 "
         "AND max(EXPL) = 'Stornare TVA vama'"},
        {"customs VAT paid from the bank",
         "max(JURNAL) = 'BL' AND count(*) = 2 AND sum(CONT LIKE '4426.%' AND DEBIT > 0) = 1 AND "
         "sum(CONT LIKE '5121%' AND CREDIT > 0) = 1"},
        {"customs duties paid",
         "max(JURNAL) = 'BL' AND count(*) = 2 AND sum(CONT = '446' AND DEBIT > 0) = 1 AND "
         "sum(CONT LIKE '5121%' AND CREDIT > 0) = 1"},
        {"import typed with its supplier",
         "max(JURNAL) = 'JC' AND max(PROV) = 'D' AND count(*) = 4 AND sum(CONT LIKE '371%' AND "
         "DEBIT > 0) = 1 AND sum(CONT LIKE '401%' AND CREDIT > 0 AND TERT IS NOT NULL AND MARCA "
         "= DOC) = 1 AND sum(CONT = '446' AND CREDIT > 0) = 1 AND sum(CONT = '446' AND CREDIT = "
         "(SELECT v.DEBIT FROM Vu_LINII v WHERE v.NDI = l.NDI AND v.CONT LIKE '4426.%')) = 1"},
        {"reverse charge in the purchase journal",
         "max(JURNAL) = 'JC' AND count(*) = 4 AND sum(CONT LIKE '401%' AND CREDIT > 0 AND TERT "
         "IS NOT NULL AND MARCA = DOC) = 1 AND sum(CONT LIKE '4427.%' AND CREDIT > 0) = 1 AND "
         "total(CASE WHEN CONT LIKE '4426.%' THEN DEBIT END) = total(CASE WHEN CONT LIKE "
         "'4427.%' THEN CREDIT END)"},
        {"reverse charge in its own journal",
         "max(JURNAL) = 'TI' AND count(*) = 4 AND sum(CONT LIKE '401%' AND CREDIT > 0 AND TERT "
         "IS NOT NULL AND MARCA = DOC) = 1 AND sum(CONT LIKE '4427.%' AND CREDIT > 0) = 1 AND "
         "total(CASE WHEN CONT LIKE '4426.%' THEN DEBIT END) = total(CASE WHEN CONT LIKE "
         "'4427.%' THEN CREDIT END)"},
        {"purchase paid by bank without partner",
         "max(JURNAL) = 'BL' AND count(*) = 3 AND count(TERT) = 0 AND sum(CONT LIKE '6%' AND "
         "DEBIT > 0) = 1 AND sum(CONT LIKE '4426.%' AND DEBIT > 0) = 1"},
        {"purchase paid in cash without partner",
         "max(JURNAL) = 'CL' AND count(*) = 3 AND count(TERT) = 0 AND sum(CONT LIKE '6%' AND "
         "DEBIT > 0) = 1 AND sum(CONT LIKE '4426.%' AND DEBIT > 0) = 1"},
        {"VAT made non-deductible",
         "max(JURNAL) = 'JD' AND count(*) = 2 AND count(TERT) = 0 AND sum((CONT = '2133' OR CONT "
         "LIKE '371%') AND DEBIT > 0) = 1 AND sum(CONT LIKE '4426.%' AND CREDIT > 0) = 1"},
        {"sale under the reverse charge",
         "max(JURNAL) = 'VI' AND sum(CONT LIKE '4111%' AND DEBIT > 0 AND TERT IS NOT NULL) = 1 "
         "AND sum(CONT LIKE '442%') = 0"},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const QString notes =
            QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM Vu_LINII l GROUP BY NDI HAVING %1")
                .arg(QLatin1String(shape.note));
        EXPECT_GT(count(db, notes + QStringLiteral(")")), 0);
        // Those with a base line and VAT deducted: the VAT at 19 %.
        EXPECT_EQ(count(db, notes + QStringLiteral(" AND sum(CONT GLOB '[236]*' AND DEBIT > 0) > 0 "
                                                   "AND sum(CONT LIKE '4426.%' AND DEBIT > 0) > 0 "
                                                   "AND NOT (%1))")
                                        .arg(QLatin1String(laCota))),
                  0);
    }
    // A declaration is reversed the next month, the amount it declared.
    EXPECT_EQ(count(db, QStringLiteral(
                            "SELECT count(*) FROM Vu_LINII r WHERE r.EXPL = 'Stornare TVA vama' "
                            "AND r.CONT = '446' AND NOT EXISTS (SELECT 1 FROM Vu_LINII d WHERE "
                            "d.DOC = r.DOC AND d.CONT = '446' AND d.CREDIT = r.DEBIT AND "
                            "substr(d.DATAINR, 1, 7) = substr(date(r.DATAINR, 'start of month', "
                            "'-1 month'), 1, 7))")),
              0);
    // Declaration 394 meets a client under the reverse charge and at the ordinary rates.
    EXPECT_GT(count(db, QStringLiteral("SELECT count(DISTINCT v.TERT) FROM Vu_LINII v JOIN "
                                       "Vu_LINII o ON o.TERT = v.TERT AND o.JURNAL = 'JV' WHERE "
                                       "v.JURNAL = 'VI'")),
              0);
}

// A month the program closed holds, column for column, the note the VAT closing stages for it
// once the month's own note is gone, as the voucher window posts it (in its order, its journal,
// document and date, the due date it proposes a month on).
TEST(SyntheticCompanyContent, PostsTheProgramsVatClosingAsTheVoucherWindowDoes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Synthetic.mdb"));
    const Case& c = kCases[0];
    bench::makeCompany(optionsFor(c, path));
    Connection db(path);
    const std::int64_t ndi =
        count(db,
              QStringLiteral("SELECT max(NDI) FROM Vu_LINII WHERE DOC = 'NOTA T.V.A.' AND "
                             "DATAINR >= ?"),
              {QDate(c.until.year(), 1, 1)});
    ASSERT_GT(ndi, 0);
    const QDate day =
        db.scalar(QStringLiteral("SELECT min(DATAINR) FROM Vu_LINII WHERE NDI = ?"), {ndi})
            .toDate();
    // Every column but the note's number and the moment of posting.
    const auto note = [&db](std::int64_t number) {
        QStringList lines;
        for (auto r = db.query(QStringLiteral("SELECT * FROM Vu_LINII WHERE NDI = ? ORDER BY "
                                              "NRLINIE"),
                               {number});
             !r.eof(); r.moveNext()) {
            QStringList fields;
            for (int i = 0; i < r.fieldCount(); ++i)
                if (r.field(i).name != QLatin1String("NDI") &&
                    r.field(i).name != QLatin1String("TIMP"))
                    fields << r.field(i).name + QLatin1Char('=') +
                                  (r.value(i).isNull() ? QStringLiteral("<null>")
                                                       : r.value(i).toText());
            lines << fields.join(QLatin1Char('|'));
        }
        return lines;
    };
    const QStringList made = note(ndi);
    db.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE NDI = ?"), {ndi});

    data::StrConexiune = testsupport::connectionText(path);
    data::NumeUtilizator = QStringLiteral("admin");
    EXPECT_TRUE(closing::stageVatClosing(db, {day, QStringLiteral("4427"), QStringLiteral("4426"),
                                              0, QStringLiteral("admin")})
                    .mesaj.isEmpty());
    vouchers::AntetSalvare header;
    header.dataInr = day;
    header.dataScadenta = day.addMonths(1);  // as the window proposes it
    header.jurnal = QStringLiteral("OD");
    header.doc = data::kDocInchidereTva;
    header.curs = QStringLiteral("0");
    const long posted = vouchers::SalvareDateInInregistrari(db, QStringLiteral("admin"), header,
                                                            vouchers::OrdineLinii::ContTert);
    data::StrConexiune.clear();
    data::NumeUtilizator.clear();
    EXPECT_EQ(note(posted), made);
}

// The accounts the dashboard ages have lines, the key accounts' roots take the company's partner,
// cash and bank accounts, and each month's payroll is paid by the next month's end.
TEST(SyntheticCompanyContent, BooksPayrollTaxesDividendsAndALoanUnderTheKeyRoots) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Synthetic.mdb"));
    bench::makeCompany(optionsFor(kCases[0], path));
    Connection db(path);

    for (const char* root : {"421", "431", "437", "444", "447", "457", "441", "519", "3"})
        EXPECT_GT(count(db, QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE CONT LIKE ?"),
                        {QLatin1String(root) + QLatin1Char('%')}),
                  0)
            << root;
    EXPECT_EQ(count(db, QStringLiteral("SELECT count(*) FROM vu_PAR p WHERE NOT EXISTS "
                                       "(SELECT 1 FROM Vu_LINII WHERE CONT LIKE p.Client || '%') "
                                       "OR NOT EXISTS (SELECT 1 FROM Vu_LINII WHERE CONT LIKE "
                                       "p.Furniz || '%') OR NOT EXISTS (SELECT 1 FROM Vu_LINII "
                                       "WHERE CONT LIKE p.Debitori || '%') OR NOT EXISTS (SELECT 1 "
                                       "FROM Vu_LINII WHERE CONT LIKE p.Creditori || '%')")),
              0);
    // Every cash and bank line, in lei or in a currency, is under the cash or the bank root; the
    // loan is not.
    EXPECT_EQ(count(db, QStringLiteral("SELECT count(*) FROM Vu_LINII, vu_PAR p WHERE CONT LIKE "
                                       "'5%' AND CONT NOT LIKE '519%' AND JURNAL IN ('BL', 'BE', "
                                       "'BU', 'CL') AND CONT NOT LIKE p.Banca || '%' AND CONT NOT "
                                       "LIKE p.Casa || '%'")),
              0);
    EXPECT_GT(count(db, QStringLiteral("SELECT count(*) FROM Vu_LINII, vu_PAR p WHERE CONT LIKE "
                                       "p.Banca || '%' AND COD <> 'LEI'")),
              0);
    // At each whole month's end the payroll liabilities hold that month's payroll alone.
    const QString payroll =
        QStringLiteral("CONT IN ('421', '4315', '4316', '444', '436', '4371', '447')");
    EXPECT_EQ(
        count(db,
              QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT substr(DATAINR, 1, 7) AS m "
                             "FROM Vu_LINII WHERE %1) months WHERE m < substr(?, 1, 7) AND "
                             "round_half_even((SELECT sum(CREDIT - DEBIT) FROM Vu_LINII WHERE %1 "
                             "AND substr(DATAINR, 1, 7) <= months.m) - (SELECT sum(CREDIT) FROM "
                             "Vu_LINII WHERE %1 AND JURNAL = 'JD' AND substr(DATAINR, 1, 7) = "
                             "months.m), 2) <> 0")
                  .arg(payroll),
              {kCases[0].until}),
        0);
    EXPECT_GT(count(db, QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE JURNAL = 'BL' AND "
                                       "DEBIT > 0 AND ") +
                            payroll),
              0);
}

// About 60 % of the invoice items carry a cost centre, and every cost centre has a budget row
// planned near what the journal books on its expense and revenue accounts each month, its group
// of three characters the sum of its details. The year has enough items (some 3,000) that the
// share drawn keeps within 5 points of its rate whatever the draws.
TEST(SyntheticCompanyContent, PlansABudgetForEveryCostCentre) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Synthetic.mdb"));
    CompanyOptions options = optionsFor(kCases[0], path);
    options.lines *= 4;
    bench::makeCompany(options);
    Connection db(path);

    const QString items = QStringLiteral(
        "FROM Vu_LINII WHERE JURNAL IN ('JC', 'IM', 'JV', 'VE') AND CONT NOT LIKE '4111%' AND "
        "CONT NOT LIKE '401%' AND CONT NOT LIKE '442%'");
    const double share =
        static_cast<double>(count(db, QStringLiteral("SELECT count(CODBUG) ") + items)) /
        static_cast<double>(count(db, QStringLiteral("SELECT count(*) ") + items));
    EXPECT_NEAR(share, 0.6, 0.05);

    EXPECT_EQ(count(db, QStringLiteral("SELECT count(*) FROM vu_CC_VAL")), 16);
    EXPECT_EQ(count(db, QStringLiteral("SELECT count(*) FROM vu_cc c WHERE TIP = ' ' AND "
                                       "(SELECT count(*) FROM vu_CC_VAL v WHERE v.COD = c.COD) "
                                       "<> 1")),
              0);
    for (int month = 1; month <= 12; ++month) {
        const QString b = QStringLiteral("B%1").arg(month);
        EXPECT_EQ(count(db, QStringLiteral("SELECT count(*) FROM vu_CC_VAL g WHERE length(COD) = "
                                           "3 AND (%1 <> (SELECT sum(%1) FROM vu_CC_VAL d WHERE "
                                           "length(d.COD) > 3 AND d.COD LIKE g.COD || '%') OR "
                                           "%1 = 0 OR %1 % 100 <> 0)")
                                .arg(b)),
                  0)
            << month;
        // The months of the year with lines: within 85 % to 115 % of what they book, give or
        // take the rounding to hundreds.
        EXPECT_EQ(count(db,
                        QStringLiteral(
                            "SELECT count(*) FROM (SELECT v.%1 AS b, (SELECT sum(DEBIT - CREDIT) "
                            "FROM Vu_LINII l WHERE l.CODBUG = v.COD AND substr(CONT, 1, 1) IN "
                            "('6', '7') AND length(CONT) > 1 AND substr(DATAINR, 1, 7) = ?) AS r "
                            "FROM vu_CC_VAL v WHERE length(COD) > 3) WHERE r <> 0 AND b NOT "
                            "BETWEEN min(0.85 * r, 1.15 * r) - 50 AND max(0.85 * r, 1.15 * r) + "
                            "50")
                            .arg(b),
                        {QStringLiteral("%1-%2")
                             .arg(kCases[0].until.year())
                             .arg(month, 2, 10, QLatin1Char('0'))}),
                  0)
            << month;
    }
}

// A year across 1 August 2025 keeps the template's rates of 21 % and 11 % and adds the earlier
// ones: its documents take the rates in force on their day, 21 % and 11 % on the template's
// analytics from that day, 19 %, 9 % and 5 % before, each VAT line on its rate's account; a
// credit note takes the rate of its invoice, a customs declaration's reversal that of the
// declaration. The VAT return of a month on each side declares them at their rates in rows 6
// and 7 (the sales' VAT, as the sales journal moves it) and 18 and 19.
TEST(SyntheticCompanyContent, TakesTheVatRatesInForceOnEachDay) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Synthetic.mdb"));
    CompanyOptions options = optionsFor(kCases[0], path);
    options.until = QDate(2026, 6, 20);
    bench::makeCompany(options);
    Connection db(path);

    Connection templateFile(testsupport::templatePath());
    for (auto r = templateFile.query(QStringLiteral("SELECT COD, CONT, PROCENT FROM vu_COTE"));
         !r.eof(); r.moveNext())
        EXPECT_EQ(count(db,
                        QStringLiteral("SELECT count(*) FROM vu_COTE WHERE COD = ? AND CONT = ? "
                                       "AND PROCENT = ?"),
                        {r.value(0), r.value(1), r.value(2)}),
                  1)
            << r.value(1).toText().toStdString();
    for (const char* root : {"4426", "4427", "4428"})
        for (const int rate : {21, 11, 19, 9, 5})
            EXPECT_EQ(count(db,
                            QStringLiteral("SELECT count(*) FROM vu_COTE c JOIN vu_PC p ON "
                                           "p.CONT = c.CONT WHERE c.CONT = ? AND c.PROCENT = ?"),
                            {QStringLiteral("%1.%2")
                                 .arg(QLatin1String(root))
                                 .arg(rate, 2, 10, QLatin1Char('0')),
                             rate}),
                      1)
                << root << '.' << rate;

    // Each line with a rate, on the day its rate is taken on: its own, or that of the invoice or
    // the declaration it takes back.
    const QString rated = QStringLiteral(
        "WITH r AS (SELECT l.CONT, l.COTATVA, coalesce((SELECT min(f.DATAINR) FROM Vu_LINII p "
        "JOIN Vu_LINII f ON f.MARCA = p.MARCA AND f.TERT = p.TERT AND f.PROV IS NULL WHERE "
        "p.NDI = l.NDI AND p.TERT IS NOT NULL AND l.PROV = 'D' AND l.DOC GLOB 'F[SC][0-9]*'), "
        "(SELECT min(d.DATAINR) FROM Vu_LINII d WHERE l.EXPL = 'Stornare TVA vama' AND "
        "d.DOC = l.DOC AND d.NDI <> l.NDI), l.DATAINR) AS Day FROM Vu_LINII l WHERE "
        "l.COTATVA > 0) SELECT count(*) FROM r WHERE ");
    EXPECT_EQ(count(db, rated + QStringLiteral("CASE WHEN Day >= '2025-08-01' THEN COTATVA NOT "
                                               "IN (21, 11) ELSE COTATVA NOT IN (19, 9, 5) END "
                                               "OR (CONT LIKE '442_.%' AND CAST(substr(CONT, 6) "
                                               "AS INTEGER) <> COTATVA)")),
              0);
    // Sales, purchases and purchases under VAT on collection each side of the day, at its
    // standard and reduced rates (the rare 5 % of a single month aside).
    for (const char* cont : {"4427.21", "4427.11", "4426.21", "4426.11", "4428.21", "4427.19",
                             "4427.09", "4426.19", "4426.09", "4428.19"})
        EXPECT_GT(count(db,
                        QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE CONT = ? AND "
                                       "COTATVA > 0 AND JURNAL IN ('JV', 'JC')"),
                        {QString::fromLatin1(cont)}),
                  0)
            << cont;

    const struct {
        QDate month;
        std::vector<int> standard;  // the rates of rows 6 and 18, the highest first
        std::vector<int> reduced;   // of rows 7 and 19
    } months[] = {{QDate(2025, 7, 1), {19}, {9, 5}}, {QDate(2026, 5, 1), {21}, {11}}};
    for (const auto& m : months) {
        SCOPED_TRACE(m.month.toString(Qt::ISODate).toStdString());
        const vat::declarations::CerereDecont request{
            .utilizator = QStringLiteral("ana"),
            .luna = m.month.month(),
            .an = m.month.year(),
            .prorata = QStringLiteral("100"),
            .inceputExercitiu = QDate(m.month.year(), 1, 1),
            .contTvaVanzare = QStringLiteral("4427"),
            .contTvaCumparare = QStringLiteral("4426")};
        const auto result = vat::declarations::calculeazaDecont(db, request);
        ASSERT_FALSE(result.eroareRulare || result.eroareCalcul || result.actualizare.eroare);
        const auto cell = [&db](const char* column, int row) {
            return db
                .scalar(QStringLiteral("SELECT %1 FROM VU_LTVA WHERE USERNAME = 'ana' AND "
                                       "NRow = ?")
                            .arg(QLatin1String(column)),
                        {row})
                .toDouble();
        };
        const auto sales = [&](const std::vector<int>& rates) {
            QStringList accounts;
            for (const int rate : rates)
                accounts << QStringLiteral("'4427.%1'").arg(rate, 2, 10, QLatin1Char('0'));
            return db
                .scalar(QStringLiteral("SELECT round(total(CREDIT - DEBIT), 2) FROM Vu_LINII "
                                       "WHERE JURNAL = 'JV' AND CONT IN (%1) AND DATAINR >= ? "
                                       "AND DATAINR < ?")
                            .arg(accounts.join(QLatin1Char(','))),
                        {m.month, m.month.addMonths(1)})
                .toDouble();
        };
        for (const auto& [row, rates, sold] :
             {std::tuple{6, m.standard, true}, std::tuple{7, m.reduced, true},
              std::tuple{18, m.standard, false}, std::tuple{19, m.reduced, false}}) {
            SCOPED_TRACE(row);
            const double vat = cell("TVA", row);
            const double base = cell("VAL", row);
            EXPECT_GT(vat, 0);
            if (sold) {
                EXPECT_NEAR(vat, sales(rates), 0.005);
            }
            // The base at the rates: between its VAT at the lowest and at the highest.
            EXPECT_GE(vat, base * rates.back() / 100 - 0.01);
            EXPECT_LE(vat, base * rates.front() / 100 + 0.01);
        }
    }
}

TEST(SyntheticCompanyRuns, SameOptionsGiveTheSameRowsAndAnotherSeedOthers) {
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("First.mdb"));
    const QString second = dir.filePath(QStringLiteral("Second.mdb"));
    const QString reseeded = dir.filePath(QStringLiteral("Reseeded.mdb"));
    CompanyOptions options = optionsFor(kCases[0], first);
    bench::makeCompany(options);
    options.output = second;
    bench::makeCompany(options);
    options.output = reseeded;
    options.seed += 1;
    bench::makeCompany(options);

    const QStringList expected = rows(first);
    EXPECT_EQ(rows(second), expected);
    EXPECT_NE(rows(reseeded), expected);
}

TEST(SyntheticCompanyOptions, RefusesWhatCannotBeMade) {
    QTemporaryDir dir;
    const Case base = kCases[0];
    const auto with = [&](auto change) {
        CompanyOptions options = optionsFor(base, dir.filePath(QStringLiteral("Refused.mdb")));
        change(options);
        return options;
    };
    const CompanyOptions refused[] = {
        with([](CompanyOptions& o) { o.lines = 1; }),
        with([](CompanyOptions& o) { o.lines = 0; }),
        with([](CompanyOptions& o) { o.partners = 5; }),
        with([](CompanyOptions& o) { o.years = 0; }),
        with([](CompanyOptions& o) { o.cashTransfers = -1; }),
        with([](CompanyOptions& o) { o.templateFile += QStringLiteral(".missing"); }),
    };
    for (const CompanyOptions& options : refused)
        EXPECT_THROW(bench::makeCompany(options), std::invalid_argument);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Refused.mdb"))));
}

}  // namespace
