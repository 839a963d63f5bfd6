/*
 * Checks the SQL that gathers a sales journal's lines into one row per document. For each case a
 * fresh temporary company gets the lookup tables and the case's lines, and `randuri` then copies
 * the lines for the run, queries journal V01 over March 2026 and folds the result into one sorted
 * string. The case is read twice on the same connection, first without a key table and then
 * through one filled from `margineVanzare`, and both readings must give the same text. A new case
 * needs only its lines, an optional change to the request and the expected string.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/TempCompany.h"
#include "vat/journals/RunLines.h"
#include "vat/journals/SalesDocuments.h"

using platform::db::Connection;

namespace {

// One journal line: note, journal, document, account, debit, credit, partner, rate.
struct LinieVanzare {
    int ndi;
    const char* jurnal;
    const char* doc;
    const char* cont;
    double debit;
    double credit;
    // The trailing fields default to Null, so a case writes `{}` to skip the partner and still
    // give a rate: `{1, "V01", "F1", "707", 0, 1000, {}, 19}` is revenue at 19 with no partner.
    std::optional<int> tert = std::nullopt;
    std::optional<double> cota = std::nullopt;
    // Lines of one note and number but of different values here form separate documents, as the
    // two B1 rows show. Left out, it is stored as Null and comes back as -1 in the IDF column.
    std::optional<int> idFormula = std::nullopt;
};

template <typename T>
platform::Variant sauNullVanzare(const std::optional<T>& v) {
    // An absent value must be bound as Null and not as 0, because a line at rate 0 and a line
    // without a rate are different input.
    return v ? platform::Variant(*v) : platform::Variant::null();
}

// Sales journals V01 and V02; rates 19, 9, 21 and 11 on accounts of their own, 19 and 9 both on
// 4427.x, 9 on 4428; 7074, 7071, 7072, 7073 revenue of root kinds 0 to 3; partner 1 the client, 2
// another.
void societate(Connection& db) {
    // A line on 4427.x matches two rate rows, 13 and 14, so the account alone cannot give its
    // rate; the line's own COTATVA has to choose. 4427.19 and 4427.09 have one row each.
    db.execute(QStringLiteral(
        "INSERT INTO Vu_JUR (COD, TIP) VALUES ('V01', 'V'), ('V02', 'V');"
        "INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (11, '4427.19', 19), (12, '4427.09', 9),"
        " (13, '4427.x', 19), (14, '4427.x', 9), (15, '4428', 9), (16, '4427.21', 21),"
        " (17, '4427.11', 11);"
        "INSERT INTO Asocieri_Radacini_Conturi (ID_TipRadacina, Cont)"
        " VALUES (0, '7074'), (1, '7071'), (2, '7072'), (3, '7073');"
        "INSERT INTO Vu_TER (COD, NUME, CODFISCAL) VALUES (1, 'CLIENT SRL', 'RO1'),"
        " (2, 'ALT SRL', 'RO2')"));
}

void adauga(Connection& db, const std::vector<LinieVanzare>& linii) {
    int nrLinie = 0;
    // The date is the same for every line and lies inside the period of `cerere`, so the period
    // leaves no line out, and documents of one number can differ only by note, journal, partner or
    // formula.
    for (const LinieVanzare& l : linii)
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, DOC, CONT,"
                                  " DEBIT, CREDIT, TERT, COTATVA, ID_Formula)"
                                  " VALUES (?, ?, ?, '2026-03-15', ?, ?, ?, ?, ?, ?, ?)"),
                   {l.ndi, ++nrLinie, l.jurnal, l.doc, l.cont, l.debit, l.credit,
                    sauNullVanzare(l.tert), sauNullVanzare(l.cota), sauNullVanzare(l.idFormula)});
}

// Gives the request most cases use unchanged. A case that needs another one edits the returned
// copy, so no change reaches the next case.
vat::CerereJurnal cerere() {
    vat::CerereJurnal c;
    c.parte = vat::Parte::Vanzari;
    c.inceput = QDate(2026, 3, 1);
    c.sfarsit = QDate(2026, 3, 31);
    c.clasaVenituri = 7;
    // The key accounts are given without analytics, while the lines post to accounts such as
    // 4427.19 and 4427.09; the VAT is found only if the longer account is matched by its
    // beginning.
    c.conturi.clienti = QStringLiteral("4111");
    c.conturi.casa = QStringLiteral("5311");
    c.conturi.furnizori = QStringLiteral("401");
    c.conturi.debitori = QStringLiteral("461");
    c.conturi.creditori = QStringLiteral("462");
    c.conturi.tvaCumparare = QStringLiteral("4426");
    c.conturi.tvaVanzare = QStringLiteral("4427");
    c.conturi.tvaNeexigibila = QStringLiteral("4428");
    return c;
}

QString valoare(const platform::Variant& v) {
    // Null and zero must look different: "~ 0" is a document with no base at that rate but a VAT
    // sum of 0. Decimals come out with a comma, hence 52,04 in the expected strings.
    return v.isNull() ? QStringLiteral("~") : v.toText();
}

// The rows of journal V01, sorted, each "Doc Nume Tert IDF | TotalDoc | BITVA TVA | BITVANeex
// TVANeex | Export ScuDD SfaraDD ExportFaraDD", Null shown as "~". With `prinChei`, its documents
// read by their keys, every one of the journal's.
QString randuri(Connection& db, const vat::CerereJurnal& c, bool prinChei = false) {
    // Runs before each reading, so twice per case on one connection. The second copy must leave
    // the same lines as the first, or the two readings would differ.
    vat::copiazaLiniiRulare(db, c);
    const QString v01 = QStringLiteral("V01");
    QString chei;
    // With `chei` left empty, `documenteVanzare` gets no key table and has to find the documents
    // by itself.
    if (prinChei) {
        chei = QStringLiteral("tmp_Chei");
        const vat::InterogareSql m = vat::margineVanzare(c, v01, c.inceput, c.sfarsit);
        // Creating a table that exists is an error, so an earlier one is dropped first and the
        // helper can be repeated on a connection. The `temp.` prefix keeps the drop away from a
        // company table of the same name.
        db.execute(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(chei));
        // A table name cannot be a bound parameter, so it goes in as text, while the values of the
        // key query stay bound. Passing both texts to one `arg` call replaces them in a single
        // pass, so a marker inside `m.sql` would not be filled in again.
        db.execute(QStringLiteral("CREATE TEMP TABLE %1 AS %2").arg(chei, m.sql), m.params);
    }
    const vat::InterogareSql q = vat::documenteVanzare(c, v01, c.inceput, c.sfarsit, chei);
    platform::db::Recordset rs = db.query(q.sql, q.params);
    // The recordset is captured by reference, so each call reads the row the loop currently stands
    // on.
    const auto campuri = [&rs](std::initializer_list<const char*> nume) {
        QStringList v;
        for (const char* n : nume) v << valoare(rs[QString::fromLatin1(n)]);
        return v.join(QLatin1Char(' '));
    };
    QStringList rows;
    // The end is tested before the first read, so a query without rows gives an empty string,
    // which is what the cases expecting no sale compare with.
    for (; !rs.eof(); rs.moveNext())
        rows << QStringList{campuri({"Doc", "Nume", "Tert", "IDF"}), campuri({"TotalDoc"}),
                            campuri({"BITVA", "TVA"}), campuri({"BITVANeex", "TVANeex"}),
                            campuri({"Export", "ScuDD", "SfaraDD", "ExportFaraDD"})}
                    .join(QStringLiteral(" | "));
    // Sorting makes the text independent of the order in which either reading returns its rows. It
    // is a text sort, so "-52,04" comes before "52,04" and the reversal is listed ahead of its
    // sale.
    rows.sort();
    return rows.join(QStringLiteral("; "));
}

// The client debit is 1799 = 1000 + 190 + 100 + 9 + 500. The 500 on 7074 carries rate 19 yet
// belongs in Export and not in the standard base. With collection the two rates merge: base 1000 +
// 100 = 1100, VAT 190 + 9 = 199.
const std::vector<LinieVanzare> kVanzareS = {
    {1, "V01", "F1", "4111", 1799, 0, 1},        {1, "V01", "F1", "707", 0, 1000, {}, 19},
    {1, "V01", "F1", "4427.19", 0, 190, {}, 19}, {1, "V01", "F1", "707", 0, 100, {}, 9},
    {1, "V01", "F1", "4427.09", 0, 9, {}, 9},    {1, "V01", "F1", "7074", 0, 500, {}, 19},
};

// One row per document of a note: its client, total, VAT and base by rate set, revenue by root
// kind; every line counted once, entries with a settlement line left out, a reversal that
// exchanges debit and credit counted negative; the same when the documents are read by their keys.
TEST(SalesDocuments, OneRowPerDocument) {
    struct Case {
        const char* name;
        std::vector<LinieVanzare> linii;
        // May be empty, which leaves the request as `cerere` built it. The loop tests it before
        // the call, because calling an empty `std::function` throws.
        std::function<void(vat::CerereJurnal&)> cerere;
        const char* rows;
    };
    const auto laIncasare = [](vat::CerereJurnal& c) { c.laIncasare = true; };
    // The VAT line of 9 on 4427.x must give 9; counted once for each rate of its account it would
    // give 18. In the A1 case the client debits 7004.66 + 5980.90 + 13955.46 make 26941.02, which
    // the red line takes back. Sums of such doubles need not reach exactly zero, so the total is
    // judged to the ban. For the exchanged reversal, revenue of 43.73 on the debit side counts as
    // 0 - 43.73, and the client credit of 52.04 as -52.04.
    const Case cases[] = {
        {"standard, 9 % and export",
         kVanzareS,
         {},
         "F1 CLIENT SRL 1 -1 | 1799 | 1000 190 | 100 9 | 500 0 0 0"},
        {"today's 21 % standard and 11 % reduced",
         {{1, "V01", "F1", "4111", 1432, 0, 1},
          {1, "V01", "F1", "707", 0, 1000, {}, 21},
          {1, "V01", "F1", "4427.21", 0, 210, {}, 21},
          {1, "V01", "F1", "707", 0, 200, {}, 11},
          {1, "V01", "F1", "4427.11", 0, 22, {}, 11}},
         {},
         "F1 CLIENT SRL 1 -1 | 1432 | 1000 210 | 200 22 | 0 0 0 0"},
        {"with collection every rate is standard", kVanzareS, laIncasare,
         "F1 CLIENT SRL 1 -1 | 1799 | 1100 199 | ~ 0 | 500 0 0 0"},
        {"with collection the non-exigible VAT is standard",
         {{1, "V01", "F1", "4111", 109, 0, 1},
          {1, "V01", "F1", "707", 0, 100, {}, 9},
          {1, "V01", "F1", "4428", 0, 9, {}, 9}},
         laIncasare,
         "F1 CLIENT SRL 1 -1 | 109 | 100 9 | ~ 0 | 0 0 0 0"},
        {"associated revenue in its root kind's column whatever its rate",
         {{1, "V01", "F1", "4111", 600, 0, 1},
          {1, "V01", "F1", "7071", 0, 100, {}, 9},
          {1, "V01", "F1", "7072", 0, 200, {}, 19},
          {1, "V01", "F1", "7073", 0, 300}},
         {},
         "F1 CLIENT SRL 1 -1 | 600 | ~ 0 | ~ 0 | 0 100 200 300"},
        {"another journal's client debit on the same key is not added",
         {{1, "V01", "F1", "4111", 1190, 0, 1},
          {1, "V01", "F1", "707", 0, 1000, {}, 19},
          {1, "V01", "F1", "4427.19", 0, 190, {}, 19},
          {2, "V02", "F1", "4111", 500, 0, 1},
          {2, "V02", "F1", "707", 0, 500, {}, 19}},
         {},
         "F1 CLIENT SRL 1 -1 | 1190 | 1000 190 | ~ 0 | 0 0 0 0"},
        {"an entry with a bank line is no sale",
         {{1, "V01", "F1", "4111", 1190, 0, 1},
          {1, "V01", "F1", "707", 0, 1000, {}, 19},
          {1, "V01", "F1", "4427.19", 0, 190, {}, 19},
          {1, "V01", "F1", "5121", 1190, 0},
          {1, "V01", "F1", "4111", 0, 1190, 1}},
         {},
         ""},
        {"an empty client account reads no client line",
         {{1, "V01", "F1", "4111", 1190, 0, 1}, {1, "V01", "F1", "707", 0, 1190, {}, 0}},
         [](vat::CerereJurnal& c) { c.conturi.clienti.clear(); },
         ""},
        {"75 revenue at 9 % is in the 9 % base, at 19 % in no base",
         {{1, "V01", "F1", "4111", 128, 0, 1},
          {1, "V01", "F1", "758", 0, 100, {}, 9},
          {1, "V01", "F1", "4427.09", 0, 9, {}, 9},
          {2, "V01", "F2", "4111", 119, 0, 1},
          {2, "V01", "F2", "758", 0, 100, {}, 19},
          {2, "V01", "F2", "4427.19", 0, 19, {}, 19}},
         {},
         "F1 CLIENT SRL 1 -1 | 128 | ~ 0 | 100 9 | 0 0 0 0; "
         "F2 CLIENT SRL 1 -1 | 119 | ~ 19 | ~ 0 | 0 0 0 0"},
        {"a VAT line on an account of two rates counts once, at its own",
         {{1, "V01", "F1", "4111", 109, 0, 1},
          {1, "V01", "F1", "707", 0, 100, {}, 9},
          {1, "V01", "F1", "4427.x", 0, 9, {}, 9}},
         {},
         "F1 CLIENT SRL 1 -1 | 109 | ~ 0 | 100 9 | 0 0 0 0"},
        {"a reversal keeps its signs",
         {{1, "V01", "S1", "4111", -1190, 0, 1, {}, 7},
          {1, "V01", "S1", "707", 0, -1000, {}, 19, 7},
          {1, "V01", "S1", "4427.19", 0, -190, {}, 19, 7}},
         {},
         "S1 CLIENT SRL 1 7 | -1190 | -1000 -190 | ~ 0 | 0 0 0 0"},
        {"the client is the partner of the first client line",
         {{1, "V01", "F1", "707", 0, 100, 2, 19},
          {1, "V01", "F1", "4427.19", 0, 19, {}, 19},
          {1, "V01", "F1", "4111", 119, 0, 1}},
         {},
         "F1 CLIENT SRL 1 -1 | 119 | 100 19 | ~ 0 | 0 0 0 0"},
        {"a reversal exchanging debit and credit is a negative sale beside the sale",
         {{1, "V01", "FV0005172", "4111", 52.04, 0, 1},
          {1, "V01", "FV0005172", "707", 0, 43.73, {}, 19},
          {1, "V01", "FV0005172", "4427.19", 0, 8.31, {}, 19},
          {2, "V01", "FV0005172", "4111", 0, 52.04, 1},
          {2, "V01", "FV0005172", "707", 43.73, 0, {}, 19},
          {2, "V01", "FV0005172", "4427.19", 8.31, 0, {}, 19}},
         {},
         "FV0005172 CLIENT SRL 1 -1 | -52,04 | -43,73 -8,31 | ~ 0 | 0 0 0 0; "
         "FV0005172 CLIENT SRL 1 -1 | 52,04 | 43,73 8,31 | ~ 0 | 0 0 0 0"},
        {"a document without revenue or VAT has zero VAT and no base",
         {{1, "V01", "F1", "4111", 100, 0, 1}, {1, "V01", "F1", "628", 0, 100}},
         {},
         "F1 CLIENT SRL 1 -1 | 100 | ~ 0 | ~ 0 | 0 0 0 0"},
        {"a client credited against a supplier is no sale",
         {{1, "V01", "C1", "401", 100.5, 0, 1}, {1, "V01", "C1", "4111", 0, 100.5, 1}},
         {},
         ""},
        {"two clients' documents of one number and date are two",
         {{1, "V01", "DUP1", "4111", 1190.12, 0, 1},
          {1, "V01", "DUP1", "707", 0, 1000.1, {}, 19},
          {1, "V01", "DUP1", "4427.19", 0, 190.02, {}, 19},
          {2, "V01", "DUP1", "4111", 595.05, 0, 2},
          {2, "V01", "DUP1", "707", 0, 500.04, {}, 19},
          {2, "V01", "DUP1", "4427.19", 0, 95.01, {}, 19}},
         {},
         "DUP1 ALT SRL 2 -1 | 595,05 | 500,04 95,01 | ~ 0 | 0 0 0 0; "
         "DUP1 CLIENT SRL 1 -1 | 1190,12 | 1000,1 190,02 | ~ 0 | 0 0 0 0"},
        {"a cash register note's documents stay apart",
         {{1, "V01", "B1", "5311", 119, 0, {}, {}, 1},
          {1, "V01", "B1", "707", 0, 100, {}, 19, 1},
          {1, "V01", "B1", "4427.19", 0, 19, {}, 19, 1},
          {1, "V01", "B1", "5311", 59.5, 0, {}, {}, 2},
          {1, "V01", "B1", "707", 0, 50, {}, 19, 2},
          {1, "V01", "B1", "4427.19", 0, 9.5, {}, 19, 2}},
         {},
         "B1 ~ ~ 1 | 119 | 100 19 | ~ 0 | 0 0 0 0; B1 ~ ~ 2 | 59,5 | 50 9,5 | ~ 0 | 0 0 0 0"},
        {"a sale reversed in its own note has no total to the ban and no row",
         {{1, "V01", "A1", "4111", 7004.66, 0, 1},
          {1, "V01", "A1", "4111", 5980.90, 0, 1},
          {1, "V01", "A1", "4111", 13955.46, 0, 1},
          {1, "V01", "A1", "707", 0, 22639.51, {}, 19},
          {1, "V01", "A1", "4427.19", 0, 4301.51, {}, 19},
          {1, "V01", "A1", "4111", -26941.02, 0, 1},
          {1, "V01", "A1", "707", 0, -22639.51, {}, 19},
          {1, "V01", "A1", "4427.19", 0, -4301.51, {}, 19}},
         {},
         ""},
        {"a cash sale has no client",
         {{1, "V01", "B1", "5311", 119, 0},
          {1, "V01", "B1", "707", 0, 100, {}, 19},
          {1, "V01", "B1", "4427.19", 0, 19, {}, 19}},
         {},
         "B1 ~ ~ -1 | 119 | 100 19 | ~ 0 | 0 0 0 0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case has its own company, so no line of an earlier case can enter its totals. The
        // connection is declared after the company and is therefore destroyed before it.
        testsupport::TempCompany company;
        Connection db(company.path());
        societate(db);
        adauga(db, k.linii);
        vat::CerereJurnal c = cerere();
        if (k.cerere) k.cerere(c);
        EXPECT_EQ(randuri(db, c), QString::fromLatin1(k.rows));
        // The same expected text serves the reading by keys, so a document the key query missed or
        // repeated would show up here.
        EXPECT_EQ(randuri(db, c, true), QString::fromLatin1(k.rows));
    }
}

}  // namespace
