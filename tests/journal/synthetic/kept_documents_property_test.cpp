// The kept partner documents against their rebuild from the lines, on small synthetic companies
// driven through random writes of every kind the program makes.
#include <gtest/gtest.h>

#include <QDir>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "company/SyntheticCompany.h"
#include "data/ExchangeFile.h"
#include "data/ParametriSocietate.h"
#include "documents/bank/Posting.h"
#include "documents/cash/Posting.h"
#include "documents/invoices/Posting.h"
#include "journal/BulkDeletion.h"
#include "journal/NoteDeletion.h"
#include "journal/NoteTransfer.h"
#include "journal/Reversal.h"
#include "masterdata/Reassociation.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "settlement/AutomaticMarking.h"
#include "shell/BranchExport.h"
#include "shell/HeadOfficeImport.h"
#include "support/JournalTotals.h"
#include "support/LoggedInCompany.h"
#include "support/QStringPrint.h"
#include "vouchers/Posting.h"

using platform::Variant;
using platform::db::Connection;

namespace {

const QString kUser = QStringLiteral("admin");
// day() can draw both ends, and kLastDay is also the `until` given to the generated company, so no
// random write is dated after the company's own period.
const QDate kFirstDay(2026, 1, 5);
const QDate kLastDay(2026, 12, 18);
// The turns at every 8th step need at least 96 steps to reach all twelve kinds. With 100, the last
// comparison with the rebuild also falls on the last step, so no write stays outside it.
constexpr int kWrites = 100;

// A branch's exchange file of March 2026: a client's invoices and payments whose references
// differ in letter case and blanks, lines of partner 0 and without partner on one reference, a
// zero line. `second` is the branch's next export, some lines changed.
data::exchange::Document branchFile(const QString& folder, bool second) {
    // The branch company lives until the function returns, while the exchange file goes to the
    // caller's folder. The document is read back from that file, so it has been through the
    // program's own export and reader rather than being put together by hand.
    testsupport::TempCompany branch{QStringLiteral("Tavelo02.mdb")};
    Connection db(branch.path());
    db.execute(
        QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (0, 'Zero'), (1, 'Sucursala "
                       "Client'), (2, 'Sucursala Furnizor')"));
    // Each note balances: note 3 credits 401 with 30 and 20 against 50 on 6022. Its references 'Q'
    // and 'q' agree once letter case is ignored, but one line has partner 0 and the other none.
    // Notes 1 and 2 meet on 'SB1' and ' sb1', which leaves the client 119 - 50 = 69 open.
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, MARCA, TERT) VALUES "
        "(1, 1, '2026-03-02', '4111', 119, 0, 'SB1', 1), (1, 2, '2026-03-02', '704', 0, 119, "
        "NULL, NULL), (2, 1, '2026-03-09', '4111', 0, 50, ' sb1', 1), (2, 2, '2026-03-09', "
        "'5311', 50, 0, NULL, NULL), (3, 1, '2026-03-10', '401', 0, 30, 'Q', 0), (3, 2, "
        "'2026-03-10', '401', 0, 20, 'q', NULL), (3, 3, '2026-03-10', '6022', 50, 0, NULL, NULL), "
        "(4, 1, '2026-03-31', '4424', 0, 0, NULL, NULL)"));
    // Without note 2 the client's 119 is open in full again. The client line of note 1 gets a
    // trailing blank in its reference and moves one day, while its 704 line stays on 2 March. Note
    // 5 adds a debit on 401 under ' Q' without a partner, beside the 'Q' and 'q' of note 3.
    if (second)
        db.execute(QStringLiteral(
            "DELETE FROM Vu_LINII WHERE NDI = 2; UPDATE Vu_LINII SET MARCA = 'sb1 ', DATAINR = "
            "'2026-03-03' WHERE NDI = 1 AND NRLINIE = 1; INSERT INTO Vu_LINII (NDI, NRLINIE, "
            "DATAINR, CONT, DEBIT, CREDIT, MARCA, TERT) VALUES (5, 1, '2026-03-01', '401', 5, 0, "
            "' Q', NULL), (5, 2, '2026-03-01', '5311', 0, 5, NULL, NULL)"));
    // The same moment goes into the request and into the file name below, so the file read back is
    // the one this call exported. The second export is one minute later than the first.
    const QDateTime moment(QDate(2026, 4, 1), QTime(10, second ? 1 : 0));
    const shell::ExportRequest request{
        folder, QStringLiteral("02"), QDate(2026, 3, 1), QDate(2026, 3, 31), 0, false, moment};
    if (!shell::GenerateXML(request, db)) return {};
    return data::exchange::readFile(QDir(shell::exportFolder(folder, QStringLiteral("02")))
                                        .filePath(shell::exportFileName(moment)));
}

// The writes, each of which either writes or is refused with nothing written.
enum Kind {
    // The order matters: kKindNames and kWeights are indexed by these values, and the turns at
    // every 8th step count through them. A new kind goes before kKinds, with a name, a weight and
    // a case in write().
    kVoucher,
    kInvoice,
    kBank,
    kCash,
    kDeletion,
    kReopened,
    kReversal,
    kMarking,
    kBulkDeletion,
    kImport,
    kReassociation,
    kLineChanged,
    // Not a write but the number of kinds, which sizes the name, weight and counter arrays; it has
    // to stay last.
    kKinds
};
const char* const kKindNames[kKinds] = {"voucher",
                                        "invoice",
                                        "bank",
                                        "cash",
                                        "note deletion",
                                        "note reopened and saved changed",
                                        "reversal",
                                        "marking",
                                        "bulk deletion",
                                        "branch import",
                                        "account reassociation",
                                        "line changed in place"};
// Out of 100 draws.
constexpr std::array<int, kKinds> kWeights = {20, 10, 10, 8, 10, 8, 8, 4, 2, 4, 3, 13};

// A year of a bench company with a partner of code 0, driven through random writes from its seed.
class KeptDocumentsProperty : public ::testing::TestWithParam<std::uint64_t> {
protected:
    // The company has to exist before `db` opens it, and the lists of partners and accounts are
    // read from the finished company, so that the draws name codes it really holds. The branch
    // files are exported into the same company folder.
    void SetUp() override {
        bench::makeCompany({.output = login.company.path(),
                            .templateFile = testsupport::templatePath(),
                            .lines = 1500,
                            .partners = 30,
                            .until = kLastDay,
                            .seed = GetParam()});
        db.open(login.company.path());
        data::InitParaSoc();
        // The seed that shaped the company also drives the writes, so the test parameter alone
        // identifies a run.
        random.seed(GetParam());
        // Inserted before the partners are read, so code 0 is in the list too and the lines
        // written with partner 0 refer to an existing partner.
        db.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (0, 'Zero')"));
        for (platform::db::Recordset r =
                 db.query(QStringLiteral("SELECT COD FROM Vu_TER ORDER BY COD"));
             !r.eof(); r.moveNext())
            partners.push_back(r.value(0).toInt64());
        // The first half takes the class 4 accounts that already carry partner lines. The second
        // adds three accounts where the chart has them, whether or not a line uses them yet, and
        // UNION keeps an account found by both from being listed twice.
        for (platform::db::Recordset r = db.query(QStringLiteral(
                 "SELECT DISTINCT CONT FROM Vu_LINII WHERE CONT LIKE '4%' AND TERT IS NOT NULL "
                 "UNION SELECT CONT FROM vu_PC WHERE CONT IN ('4118', '4424', '461')"));
             !r.eof(); r.moveNext())
            accounts << r.value(0).toText();
        for (const bool second : {false, true})
            files.push_back(branchFile(login.company.folder(), second));
        // Read after the setup has written its last line, so a line with this row id or a higher
        // one comes from the random writes. newLines() relies on it.
        firstNewLine = db.scalar(QStringLiteral("SELECT max(rowid) + 1 FROM Vu_LINII")).toInt64();
    }

    // A number from 0 to n - 1. `n` must be positive, as the remainder by zero is undefined, so
    // callers with a possibly empty choice test the count first. The standard fixes the sequence
    // of mt19937_64 but not the results of its distributions, so a plain remainder gives the same
    // numbers with each library.
    int below(int n) { return int(random() % std::uint64_t(n)); }
    // below(100) gives 0 to 99, so chance(20) holds for the 20 values 0 to 19.
    bool chance(int percent) { return below(100) < percent; }
    // The + 1 lets the last day be drawn: the two dates are 347 days apart, so the offset runs
    // from 0 to 347.
    QDate day() { return kFirstDay.addDays(below(int(kFirstDay.daysTo(kLastDay)) + 1)); }
    // One amount in ten is zero, which produces lines that move nothing. The others are whole
    // cents from 0.01 to 5000.00.
    double amount() { return chance(10) ? 0.0 : double(1 + below(500000)) / 100; }

    // The value of the row drawn from a query's rows, Null when it has none.
    Variant drawn(const QString& from, const platform::db::Params& params = {}) {
        // `from` is a table expression with its own ORDER BY in each call here. Without a fixed
        // order the same offset could pick another row, and a seed would no longer repeat its run.
        const qint64 count =
            db.scalar(QStringLiteral("SELECT count(*) FROM ") + from, params).toInt64();
        if (count == 0) return Variant::null();
        // The offset is appended last because its placeholder comes after those inside `from`; the
        // parameters are bound by position.
        platform::db::Params at = params;
        at.push_back(qint64(below(int(count))));
        return db.query(QStringLiteral("SELECT * FROM %1 LIMIT 1 OFFSET ?").arg(from), at).value(0);
    }

    // Mostly among the lines the run wrote, where documents of partner 0, of none and of a
    // reference on several accounts meet: the first row id of those lines.
    qint64 newLines() { return chance(60) ? firstNewLine : 0; }

    // A class 4 account: half the time one of a few, so that documents meet on them.
    QString account() {
        // Reassociation moves lines to one of these two accounts as well, so documents of the same
        // partner and reference often come together on them.
        static const QStringList kFew = {QStringLiteral("4111"), QStringLiteral("419")};
        return chance(50) ? kFew[below(int(kFew.size()))] : accounts[below(int(accounts.size()))];
    }

    // One draw in five has no partner, and a fifth of the rest, 16 in 100, is partner 0. No
    // partner and partner 0 are different cases for the documents, so both have to be frequent.
    Variant partner() {
        if (chance(20)) return Variant::null();
        return chance(20) ? Variant(qint64(0))
                          : Variant(partners[std::size_t(below(int(partners.size())))]);
    }

    // A reference as users type them, in another letter case or with blanks around it: one of a
    // few that many partners and accounts share, one the journal holds, or none.
    Variant reference() {
        if (chance(20)) return Variant::null();
        // After the 20 in 100 without a reference, 32 are Q0 or Q1 and 48 come from the journal.
        // The condition on MARCA leaves out blank references and also NULL ones, since comparing
        // NULL is not true in SQL. The value is trimmed so that the blanks added below are the
        // only ones.
        QString ref = chance(40) ? QStringLiteral("Q%1").arg(below(2))
                                 : drawn(QStringLiteral("(SELECT DISTINCT MARCA FROM Vu_LINII "
                                                        "WHERE ltrim(MARCA) <> '' ORDER BY MARCA)"))
                                       .textOrEmpty()
                                       .trimmed();
        // Five equally likely spellings of one reference: Q1 may come out as "q1", " Q1", "  q1",
        // "Q1 " or "Q1". If the journal holds no reference, the text is empty and some of these
        // become blanks alone.
        switch (below(5)) {
            case 0:
                return ref.toLower();
            case 1:
                return QStringLiteral(" ") + ref;
            case 2:
                return QStringLiteral("  ") + ref.toLower();
            case 3:
                return ref + QStringLiteral(" ");
            default:
                return ref;
        }
    }

    // A partner's open document: TERT, CONT, MARCA and what is left, from the lines.
    platform::db::Recordset openDocument() {
        // Lines belong to one document when partner, account and the trimmed, lower-case reference
        // agree; min(MARCA) then gives one of the spellings found. Rounding the sum to cents
        // before HAVING keeps a tiny floating-point remainder from passing for an open amount. For
        // example, 119 debit and 50 credit leave S = 69.
        const QString open = QStringLiteral(
            "(SELECT TERT, CONT, min(MARCA), round(sum(DEBIT - CREDIT), 2) AS S FROM Vu_LINII "
            "WHERE TERT IS NOT NULL AND trim(MARCA) <> '' AND (CONT LIKE '4111%' OR CONT LIKE "
            "'401%') GROUP BY TERT, CONT, lower(trim(MARCA)) HAVING S <> 0 ORDER BY 1, 2, 3)");
        // With no open document the offset is 0 and the recordset comes back empty, which callers
        // test with eof(); below(0) is never called.
        const qint64 count = db.scalar(QStringLiteral("SELECT count(*) FROM ") + open).toInt64();
        return db.query(QStringLiteral("SELECT * FROM %1 LIMIT 1 OFFSET ?").arg(open),
                        {qint64(count ? below(int(count)) : 0)});
    }

    long note() {
        // DISTINCT gives a note one chance however many lines it has. One line at or above the row
        // id is enough for the note to be listed.
        const QString notes =
            QStringLiteral("(SELECT DISTINCT NDI FROM Vu_LINII WHERE rowid >= ? ORDER BY NDI)");
        const Variant ndi = drawn(notes, {newLines()});
        // The run may not have written a line yet, or its lines may be gone again, so an empty
        // draw falls back to the notes of the whole journal.
        return long(ndi.isNull() ? drawn(notes, {0}).toInt64() : ndi.toInt64());
    }

    // Work rows of an entry window: class 4 lines of every kind and one line that balances them.
    void workRows(const QString& table, const QString& user, const QString& other) {
        // `balance` is debits minus credits, and the closing row takes it on the other side. Rows
        // of 100 debit and 30 credit leave 70, so `other` gets INCASARE 70. Table and user column
        // are put into the text because SQL cannot bind names; the values are bound.
        double balance = 0;
        const int rows = 1 + below(3);
        for (int n = 1; n <= rows; ++n) {
            const double value = amount();
            const bool debit = chance(50);
            balance += debit ? value : -value;
            db.execute(QStringLiteral("INSERT INTO %1 (NRLINIE, CONT, TERT, MARCA, PLATA, "
                                      "INCASARE, %2) VALUES (?, ?, ?, ?, ?, ?, ?)")
                           .arg(table, user),
                       {n, account(), partner(), reference(), debit ? value : 0.0,
                        debit ? 0.0 : value, kUser});
        }
        if (!other.isEmpty())
            db.execute(QStringLiteral("INSERT INTO %1 (NRLINIE, CONT, PLATA, INCASARE, %2) "
                                      "VALUES (?, ?, ?, ?, ?)")
                           .arg(table, user),
                       {rows + 1, other, balance < 0 ? -balance : 0.0, balance > 0 ? balance : 0.0,
                        kUser});
    }

    // Posts what stands in the work rows of kUser, so the caller fills those first. A result above
    // 0 is taken as a written voucher.
    long postVoucher(const QDate& on, const QString& doc) {
        vouchers::AntetSalvare antet;
        antet.dataInr = on;
        antet.dataScadenta = on.addMonths(1);
        antet.jurnal = QStringLiteral("JD");
        antet.doc = doc;
        antet.curs = QStringLiteral("0");
        return vouchers::SalvareDateInInregistrari(db, kUser, antet,
                                                   vouchers::OrdineLinii::LinRefNrLinie);
    }

    // One write of the kind; false when it was refused.
    bool write(Kind kind, int step) {
        // The step number in the document, such as P37, leads from a differing row back to the
        // write that made it.
        const QString doc = QStringLiteral("P%1").arg(step);
        switch (kind) {
            case kVoucher:
                workRows(QStringLiteral("vu_Div"), QStringLiteral("UserName"),
                         chance(50) ? QStringLiteral("5311.01") : QStringLiteral("704"));
                return postVoucher(day(), doc) > 0;
            case kInvoice: {
                invoices::FacturaPostare f;
                const bool sale = chance(50);
                f.tip = sale ? invoices::TipFactura::Vanzare : invoices::TipFactura::Cumparare;
                f.jurnal = sale ? QStringLiteral("JV") : QStringLiteral("JC");
                f.cont = sale ? QStringLiteral("704") : QStringLiteral("6022");
                f.contTva = sale ? QStringLiteral("4427") : QStringLiteral("4426");
                const Variant tert = partner();
                // The invoice holds its partner as a plain number, so a draw without a partner and
                // a draw of partner 0 both arrive here as 0.
                f.tert = tert.isNull() ? 0 : long(tert.toInt64());
                f.doc = doc;
                f.marca = reference().textOrEmpty().trimmed();
                f.codValuta = QStringLiteral("LEI");
                f.faraTva = amount();
                // VAT of 19 percent rounded to cents: 12.34 * 19 = 234.46 rounds to 234, so the
                // VAT is 2.34 and the total 14.68.
                f.tva = std::round(f.faraTva * 19) / 100;
                f.total = f.faraTva + f.tva;
                f.procentTva = 19;
                f.dataInr = day();
                f.dataScadenta = f.dataInr.addMonths(1);
                return invoices::SalvareDateInInregistrari(
                           db, kUser, f, {QStringLiteral("4111"), QStringLiteral("404"), false}) >
                       0;
            }
            case kBank:
            case kCash: {
                // Bank and cash share the way their rows are made; they differ in the work table,
                // the spelling of its user column and the posting called at the end.
                const bool bank = kind == kBank;
                const QString table = bank ? QStringLiteral("vu_Banca") : QStringLiteral("vu_Casa");
                const QString user = bank ? QStringLiteral("UserName") : QStringLiteral("USERNAME");
                const platform::db::Recordset open = openDocument();
                if (!open.eof()) {
                    const double left = open.value(3).toDouble();
                    // Half of the payments close the document and the others pay half of it. A
                    // credit left over is settled through PLATA and a debit through INCASARE: with
                    // -30 left, a half payment writes PLATA 15 and leaves -15.
                    const double paid = chance(50) ? std::abs(left) : std::abs(left) / 2;
                    db.execute(QStringLiteral("INSERT INTO %1 (NRLINIE, CONT, TERT, MARCA, PLATA, "
                                              "INCASARE, %2) VALUES (1, ?, ?, ?, ?, ?, ?)")
                                   .arg(table, user),
                               {open.value(1), open.value(0), open.value(2),
                                left < 0 ? std::round(paid * 100) / 100 : 0.0,
                                left > 0 ? std::round(paid * 100) / 100 : 0.0, kUser});
                }
                // A second row, without a reference, joins half of the payments. When there was no
                // open document it is written in any case, so the posting has at least one row to
                // work on.
                if (chance(50) || open.eof())
                    db.execute(QStringLiteral("INSERT INTO %1 (NRLINIE, CONT, TERT, PLATA, "
                                              "INCASARE, %2) VALUES (2, ?, ?, ?, 0, ?)")
                                   .arg(table, user),
                               {account(), partner(), amount(), kUser});
                const QDate on = day();
                if (bank)
                    return bank::SalvareDateInInregistrari(
                               db, kUser, {QStringLiteral("BL"), doc, true, {}, 0, on},
                               bank::ParametriBanca::curente()) > 0;
                return cash::SalvareDateInInregistrari(db, kUser,
                                                       {QStringLiteral("CL"), doc, true, {}, 0, on},
                                                       cash::ParametriCasa::curente()) > 0;
            }
            case kDeletion:
                return journal::deleteNote(db, note());
            case kReopened: {
                const long ndi = note();
                const journal::RezultatTransfer moved = journal::TransferDocument(
                    db, journal::TransferTarget::Voucher, ndi, QStringLiteral("LEI"), kUser,
                    journal::ConturiTransfer::curente());
                // Any state but Mutat counts as a refusal, and the work rows are then neither
                // changed nor posted.
                if (moved.stare != journal::RezultatTransfer::Stare::Mutat) return false;
                // Doubling both sides keeps a balanced note balanced, while its amounts differ
                // from those of the note first saved.
                db.execute(QStringLiteral("UPDATE vu_Div SET PLATA = PLATA * 2, INCASARE = "
                                          "INCASARE * 2 WHERE UserName = ?"),
                           {kUser});
                // Changes reference and partner on the first class 4 row alone, so the saved note
                // can leave one document and enter another. Without such a row the subquery gives
                // NULL and nothing is updated.
                db.execute(QStringLiteral("UPDATE vu_Div SET MARCA = ?, TERT = ? WHERE ID = "
                                          "(SELECT min(ID) FROM vu_Div WHERE UserName = ? AND "
                                          "CONT LIKE '4%')"),
                           {reference(), partner(), kUser});
                return postVoucher(day(), doc) > 0;
            }
            case kReversal:
                return journal::StornareNota(db, note(), day(), doc,
                                             chance(50) ? journal::TipStornare::Rosu
                                                        : journal::TipStornare::Negru) > 0;
            case kMarking:
                // No result is looked at here, so a marking counts as written when it raises no
                // error.
                settlement::MarcareToate(db, day(), chance(30));
                return true;
            case kBulkDeletion:
                // Goes two days further at each bulk deletion: 5, 7, then 9 January. Drawing a day
                // from the whole year could remove most of the journal at once and leave the later
                // writes little to work on.
                bulkDay = bulkDay.isValid() ? bulkDay.addDays(2) : kFirstDay;
                return journal::deleteLinesBefore(db, bulkDay) > 0;
            case kImport:
                // Either file may come at any time, so the same export can be imported twice, or
                // the earlier one after the later.
                return shell::HeadOfficeImport(db, files[std::size_t(below(2))]).run() ==
                       shell::ImportOutcome::Imported;
            case kReassociation: {
                // Source and target must differ: 419 goes to 4111 and any other account goes to
                // 419.
                const QString from = account();
                return masterdata::reassociate(from, from == QLatin1String("419")
                                                         ? QStringLiteral("4111")
                                                         : QStringLiteral("419"))
                           .lines > 0;
            }
            case kLineChanged: {
                // Beside the program's writes in place (an account's lines moved, amounts
                // redenominated), any column the documents read, changed alone.
                const QString lines = QStringLiteral(
                    "(SELECT rowid FROM Vu_LINII WHERE CONT LIKE '4%' AND rowid >= ? ORDER BY "
                    "rowid)");
                Variant line = drawn(lines, {newLines()});
                if (line.isNull()) line = drawn(lines, {0});
                // The values are functions, so that a draw is made for the chosen column alone.
                const std::array<std::pair<const char*, std::function<Variant()>>, 6> changes = {{
                    {"MARCA", [this] { return reference(); }},
                    {"TERT", [this] { return partner(); }},
                    {"CONT",
                     [this] {
                         return chance(20) ? Variant(QStringLiteral("5311.01"))
                                           : Variant(account());
                     }},
                    {"DATAINR", [this] { return Variant(day()); }},
                    {"DEBIT", [this] { return Variant(amount()); }},
                    {"DOC",
                     [this] {
                         return chance(50) ? Variant(QStringLiteral("Redeschidere"))
                                           : Variant(QStringLiteral("D"));
                     }},
                }};
                const auto& [column, value] = changes[std::size_t(below(int(changes.size())))];
                // This goes past the posting and journal calls, straight to the line, so the kept
                // documents have to follow a bare UPDATE too.
                db.execute(QStringLiteral("UPDATE Vu_LINII SET %1 = ? WHERE rowid = ?")
                               .arg(QLatin1String(column)),
                           {value(), line});
                return db.rowsAffected() > 0;
            }
            case kKinds:
                break;
        }
        return false;
    }

    // Walks through the weights, taking each from the draw until the rest fits. A draw of 34
    // becomes 14 after the vouchers and 4 after the invoices, which is below 10, so it is a bank
    // write. The weights add up to 100, so a draw of 99 still ends on the last kind.
    Kind drawKind() {
        int draw = below(100);
        for (int k = 0; k < kKinds; ++k) {
            if (draw < kWeights[std::size_t(k)]) return Kind(k);
            draw -= kWeights[std::size_t(k)];
        }
        return kVoucher;
    }

    // Declared before `db` because members are destroyed in reverse order: the connection goes
    // away first and the company it has open afterwards.
    testsupport::LoggedInCompany login{kUser};
    platform::ScriptedResponder responder;
    Connection db;
    std::mt19937_64 random;
    std::vector<qint64> partners;
    QStringList accounts;
    std::vector<data::exchange::Document> files;
    // Not a valid date until the first bulk deletion, which is how write() knows to start from
    // kFirstDay.
    QDate bulkDay;
    qint64 firstNewLine = 0;
};

// After every write, refused or not, the kept partner documents are row for row what the lines
// give, and at every 25th write and at the start what the rebuild makes of them; every kind of
// write wrote at least once (each comes in turn at every 8th write, the others are drawn).
TEST_P(KeptDocumentsProperty, EqualTheirRebuildAfterEveryWrite) {
    // Checked before the first write, so that a difference found later comes from a write and not
    // from the generated company.
    ASSERT_EQ(testsupport::partnerDocumentDifferences(testsupport::keptPartnerDocuments(db),
                                                      testsupport::rebuiltPartnerDocuments(db),
                                                      QStringLiteral("rebuilt")),
              QStringList());
    std::array<int, kKinds> written{};
    for (int step = 1; step <= kWrites; ++step) {
        // The turn is step / 8 modulo twelve: step 8 gives the invoice, step 16 the bank, and step
        // 96 comes round to 0, the voucher.
        const Kind kind = step % 8 == 0 ? Kind(step / 8 % kKinds) : drawKind();
        SCOPED_TRACE(std::to_string(step) + ": " + kKindNames[kind]);
        try {
            if (write(kind, step)) ++written[std::size_t(kind)];
        } catch (const platform::Error& e) {
            // Refused by the write's own checks, nothing written; any other error is a fault.
            if (e.number() != platform::kErrProgramMessage)
                ADD_FAILURE() << e.description().toStdString();
        }
        // A refused write can leave its rows in the work tables. The next write of that kind would
        // post them along with its own, so they are emptied after each step.
        db.execute(
            QStringLiteral("DELETE FROM vu_Div; DELETE FROM vu_Div2; DELETE FROM vu_Banca; "
                           "DELETE FROM vu_Casa"));
        const QStringList kept = testsupport::keptPartnerDocuments(db);
        ASSERT_EQ(testsupport::partnerDocumentDifferences(
                      kept, testsupport::partnerDocumentsFromLines(db), QStringLiteral("lines")),
                  QStringList());
        if (step % 25 == 0) {
            ASSERT_EQ(
                testsupport::partnerDocumentDifferences(
                    kept, testsupport::rebuiltPartnerDocuments(db), QStringLiteral("rebuilt")),
                QStringList());
        }
    }
    EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
    // EXPECT rather than ASSERT, so one run names all the kinds that wrote nothing.
    for (int k = 0; k < kKinds; ++k) {
        EXPECT_GT(written[std::size_t(k)], 0) << kKindNames[k];
    }
}

// Each seed is a company and a sequence of writes of its own. Another seed may leave a kind
// without a successful write, which the closing count reports.
INSTANTIATE_TEST_SUITE_P(Seeds, KeptDocumentsProperty, ::testing::Values(3, 17, 29));

}  // namespace
