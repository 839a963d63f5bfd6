/*
 * Prepares one small document per entry window and posts it through that window's own posting
 * function, so that a shared check can loop over the cases instead of repeating them. paths()
 * pairs a preparation step with a posting step, and the two share nothing but the connection, so
 * the preparation must run first on the same database. postingWriters() wraps those pairs so that
 * a refusal comes back as text, and adds the reversal of a note already in the journal. left()
 * condenses the journal and work tables into one short text that can be compared before and after
 * a write.
 */
#include "posting/PostingPaths.h"

#include "documents/bank/Posting.h"
#include "documents/cash/Posting.h"
#include "documents/invoices/Posting.h"
#include "journal/NoteTransfer.h"
#include "journal/PostingError.h"
#include "journal/Reversal.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "vouchers/LineCounters.h"
#include "vouchers/Posting.h"
#include "vouchers/Templates.h"

using platform::db::Connection;

namespace postingpaths {

namespace {

// The user's voucher: 6029 on the debit, 5311 on the credit, 100 lei each.
void voucher(Connection& db) {
    // PLATA carries the debit and INCASARE the credit, so the rows balance at 100. UserName must
    // be the user postVoucher posts for.
    db.execute(QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, PLATA, INCASARE, UserName) "
                              "VALUES (1, '6029', 100, 0, ?), (2, '5311', 0, 100, ?)"),
               {kUser, kUser});
}

// Shared by the three voucher paths. It supplies the header only; the lines have to be in vu_Div
// already, whether typed, copied from a template or moved back from a note.
long postVoucher(Connection& db) {
    vouchers::AntetSalvare antet;
    antet.dataInr = kZi;
    antet.dataScadenta = kZi.addMonths(1);
    antet.jurnal = QStringLiteral("JD");
    antet.doc = QStringLiteral("D1");
    antet.curs = QStringLiteral("0");
    return vouchers::SalvareDateInInregistrari(db, kUser, antet,
                                               vouchers::OrdineLinii::LinRefNrLinie);
}

}  // namespace

// Writes straight into Vu_LINII without any posting function, so the reversal case doesn't depend
// on the paths under test. The numbered placeholders let one date and one user serve both rows.
void postedNote(Connection& db) {
    db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, "
                              "CREDIT, DOC, COD, UTILIZATOR) VALUES "
                              "(1, 1, 'JD', ?1, '6029', 100, 0, 'D1', 'LEI', ?2), "
                              "(1, 2, 'JD', ?1, '5311', 0, 100, 'D1', 'LEI', ?2)"),
               {kZi, kUser});
}

std::vector<Writer> postingWriters() {
    std::vector<Writer> all;
    // paths() returns a temporary, and `path` refers into it. The lambda therefore captures a copy
    // of `post`; a captured reference would dangle once the loop ends.
    for (const Path& path : paths())
        all.push_back({path.name, path.document, [post = path.post](Connection& db) {
                           try {
                               post(db);
                               return QString();
                           } catch (const journal::EroarePostare& e) {
                               // Only a posting refusal turns into text. An unrelated exception
                               // passes through to the caller and isn't mistaken for a refusal.
                               return e.description();
                           }
                       }});
    // The literal 1 given to StornareNota is the NDI that postedNote inserts, so the two must
    // change together.
    all.push_back({"reversal", postedNote, [](Connection& db) {
                       try {
                           journal::StornareNota(db, 1, kZi, QStringLiteral("S1"),
                                                 journal::TipStornare::Rosu);
                           return QString();
                       } catch (const platform::Error& e) {
                           return e.description();
                       }
                   }});
    return all;
}

// Counts rows of all users, since nothing filters on UserName. With the tables otherwise empty,
// voucher() alone gives "0/2" and postedNote() alone "2/0". The parentheses make the work counts
// add up before they are joined to the text.
QString left(Connection& db) {
    return db
        .scalar(QStringLiteral(
            "SELECT (SELECT count(*) FROM Vu_LINII) || '/' || ((SELECT count(*) FROM vu_Div) + "
            "(SELECT count(*) FROM vu_Banca) + (SELECT count(*) FROM vu_Casa))"))
        .toText();
}

std::vector<Path> paths() {
    return {
        {"voucher", voucher, postVoucher, 1},
        {"template applied into a voucher",
         [](Connection& db) {
             // The typed rows are there only to be saved as the template.
             voucher(db);
             const std::int64_t model = vouchers::salveazaModelNou(
                 db, kUser, {QStringLiteral("M"), QStringLiteral("JD"), QString()});
             // Without this delete the typed rows would still be in vu_Div beside those the
             // template brings.
             db.execute(QStringLiteral("DELETE FROM vu_Div"));
             // Loaded after the delete, so the counters start from the database as aplicaModel
             // will find it.
             vouchers::LineCounters counters = vouchers::LineCounters::load(db);
             vouchers::aplicaModel(db, kUser, model, counters);
         },
         postVoucher, 1},
        {"note reopened into a voucher",
         [](Connection& db) {
             // Same lines as postedNote, but entered by 'ana', so kUser reopens a note that
             // another user posted.
             db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, "
                                       "DEBIT, CREDIT, DOC, "
                                       "COD, UTILIZATOR) VALUES (1, 1, 'JD', ?1, '6029', 100, 0, "
                                       "'D1', 'LEI', 'ana'), "
                                       "(1, 2, 'JD', ?1, '5311', 0, 100, 'D1', 'LEI', 'ana')"),
                        {kZi});
             journal::ConturiTransfer conturi;
             conturi.tvaCumparare = QStringLiteral("4426");
             conturi.tvaVanzare = QStringLiteral("4427");
             // Moves note 1 into kUser's voucher, which postVoucher then posts again.
             journal::TransferDocument(db, journal::TransferTarget::Voucher, 1,
                                       QStringLiteral("LEI"), kUser, conturi);
         },
         postVoucher, 1},
        {"purchase invoice",
         [](Connection& db) {
             // Only the journal is prepared, because the invoice itself travels in the
             // FacturaPostare below and not in work rows.
             db.execute(QStringLiteral(
                 "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) VALUES ('JC', 'Cumparari', '401', "
                 "'C')"));
         },
         [](Connection& db) {
             invoices::FacturaPostare f;
             f.jurnal = QStringLiteral("JC");
             f.cont = QStringLiteral("6029");
             f.tert = 7;
             f.doc = f.marca = QStringLiteral("F1");
             f.contTva = QStringLiteral("4426");
             f.codValuta = QStringLiteral("LEI");
             // The amounts have to agree with each other and with procentTva: 19% of 100 is 19,
             // and 100 + 19 = 119.
             f.faraTva = 100;
             f.tva = 19;
             f.total = 119;
             f.dataInr = kZi;
             f.dataScadenta = kZi.addMonths(1);
             f.procentTva = 19;
             return invoices::SalvareDateInInregistrari(
                 db, kUser, f, {QStringLiteral("4111"), QStringLiteral("404"), false});
         },
         2},
        {"bank",
         [](Connection& db) {
             db.execute(QStringLiteral(
                 "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) VALUES ('JB', 'Banca', '5121', 'B')"));
             // A single row is typed; the bank account 5121 appears only in the journal inserted
             // above.
             db.execute(QStringLiteral("INSERT INTO vu_Banca (NRLINIE, CONT, PLATA, INCASARE, "
                                       "UserName) VALUES (1, '6029', 100, 0, ?)"),
                        {kUser});
         },
         [](Connection& db) {
             bank::AntetPostare antet;
             antet.jurnal = QStringLiteral("JB");
             antet.doc = QStringLiteral("B1");
             antet.data = kZi;
             bank::ParametriBanca p;
             p.radacini = {QStringLiteral("4111"), QStringLiteral("401"), QStringLiteral("404"),
                           QStringLiteral("461"),  QStringLiteral("462"), QStringLiteral("542")};
             return bank::SalvareDateInInregistrari(db, kUser, antet, p);
         },
         1},
        {"cash",
         [](Connection& db) {
             db.execute(QStringLiteral(
                 "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) VALUES ('JR', 'Casa', '5311', 'R')"));
             // As with the bank, the cash account 5311 comes only from the journal row, so the one
             // typed line is 6029.
             db.execute(QStringLiteral("INSERT INTO vu_Casa (NRLINIE, CONT, PLATA, INCASARE, "
                                       "UserName) VALUES (1, '6029', 100, 0, ?)"),
                        {kUser});
         },
         [](Connection& db) {
             cash::AntetPostare antet;
             antet.jurnal = QStringLiteral("JR");
             antet.doc = QStringLiteral("C1");
             antet.data = kZi;
             // The empty braces leave the posting parameters at their defaults, whereas the bank
             // path fills in its account roots.
             return cash::SalvareDateInInregistrari(db, kUser, antet, {});
         },
         1},
    };
}

}  // namespace postingpaths
