#include <gtest/gtest.h>

#include <functional>

#include "documents/bank/Posting.h"
#include "documents/cash/Posting.h"
#include "documents/invoices/Posting.h"
#include "journal/NoteTransfer.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/LoggedInCompany.h"
#include "vouchers/LineCounters.h"
#include "vouchers/Posting.h"
#include "vouchers/Templates.h"

using platform::db::Connection;

namespace {

const QString kUser = QStringLiteral("Ștefan");
const QDate kZi(2026, 3, 10);

// The user's voucher: 6029 on the debit, 5311 on the credit, 100 lei each.
void voucher(Connection& db) {
    db.execute(QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, PLATA, INCASARE, UserName) "
                              "VALUES (1, '6029', 100, 0, ?), (2, '5311', 0, 100, ?)"),
               {kUser, kUser});
}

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

// Journal lines, and the user's work rows of every entry window, "journal/work".
QString left(Connection& db) {
    return db
        .scalar(QStringLiteral(
            "SELECT (SELECT count(*) FROM Vu_LINII) || '/' || ((SELECT count(*) FROM vu_Div) + "
            "(SELECT count(*) FROM vu_Banca) + (SELECT count(*) FROM vu_Casa))"))
        .toText();
}

struct Path {
    const char* name;
    std::function<void(Connection&)> document;  // the user's document, on account 6029
    std::function<long(Connection&)> post;
    int line;  // the line of 6029 in the note
};

// Every posting path writes a note only when each of its lines names an account of the chart:
// the document on account 6029 posts while the chart has it, and once 6029 is deleted from the
// chart the posting is refused naming it, with nothing written and the document kept.
TEST(NoteAccounts, EveryPostingPathChecksItsAccounts) {
    const Path paths[] = {
        {"voucher", voucher, postVoucher, 1},
        {"template applied into a voucher",
         [](Connection& db) {
             voucher(db);
             const std::int64_t model = vouchers::salveazaModelNou(
                 db, kUser, {QStringLiteral("M"), QStringLiteral("JD"), QString()});
             db.execute(QStringLiteral("DELETE FROM vu_Div"));
             vouchers::LineCounters counters = vouchers::LineCounters::load(db);
             vouchers::aplicaModel(db, kUser, model, counters);
         },
         postVoucher, 1},
        {"note reopened into a voucher",
         [](Connection& db) {
             db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, "
                                       "DEBIT, CREDIT, DOC, "
                                       "COD, UTILIZATOR) VALUES (1, 1, 'JD', ?1, '6029', 100, 0, "
                                       "'D1', 'LEI', 'ana'), "
                                       "(1, 2, 'JD', ?1, '5311', 0, 100, 'D1', 'LEI', 'ana')"),
                        {kZi});
             journal::ConturiTransfer conturi;
             conturi.tvaCumparare = QStringLiteral("4426");
             conturi.tvaVanzare = QStringLiteral("4427");
             journal::TransferDocument(db, journal::TransferTarget::Voucher, 1,
                                       QStringLiteral("LEI"), kUser, conturi);
         },
         postVoucher, 1},
        {"purchase invoice",
         [](Connection& db) {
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
             f.faraTva = 100;
             f.tva = 19;
             f.total = 119;
             f.dataInr = kZi;
             f.dataScadenta = kZi.addMonths(1);
             f.procentTva = 19;
             return invoices::SalvareDateInInregistrari(
                 db, kUser, f,
                 {QStringLiteral("4111"), QStringLiteral("4427"), QStringLiteral("404"), false});
         },
         2},
        {"bank",
         [](Connection& db) {
             db.execute(QStringLiteral(
                 "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) VALUES ('JB', 'Banca', '5121', 'B')"));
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
             db.execute(QStringLiteral("INSERT INTO vu_Casa (NRLINIE, CONT, PLATA, INCASARE, "
                                       "UserName) VALUES (1, '6029', 100, 0, ?)"),
                        {kUser});
         },
         [](Connection& db) {
             cash::AntetPostare antet;
             antet.jurnal = QStringLiteral("JR");
             antet.doc = QStringLiteral("C1");
             antet.data = kZi;
             return cash::SalvareDateInInregistrari(db, kUser, antet, {});
         },
         1},
    };
    for (const Path& path : paths) {
        for (const bool inChart : {true, false}) {
            SCOPED_TRACE(testing::Message() << path.name << (inChart ? "" : ", 6029 deleted"));
            testsupport::LoggedInCompany login(kUser);
            Connection db(login.company.path());
            db.execute(QStringLiteral("INSERT INTO vu_PC (CONT, TITLU) VALUES ('6029', 'Test')"));
            path.document(db);
            if (inChart) {
                const long ndi = path.post(db);
                EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE NDI = ? "
                                                   "AND CONT = '6029'"),
                                    {ndi})
                              .toInt(),
                          1);
                continue;
            }
            db.execute(QStringLiteral("DELETE FROM vu_PC WHERE CONT = '6029'"));
            const QString before = left(db);
            try {
                path.post(db);
                ADD_FAILURE() << "posted";
            } catch (const journal::EroarePostare& e) {
                EXPECT_EQ(e.number(), platform::kErrProgramMessage);
                EXPECT_EQ(e.description().toStdString(),
                          QStringLiteral("Contul 6029 de pe linia %1 nu exista in planul de "
                                         "conturi !")
                              .arg(path.line)
                              .toStdString());
            }
            EXPECT_EQ(left(db).toStdString(), before.toStdString());
        }
    }
}

}  // namespace
