#include "documents/invoices/Posting.h"

#include <functional>

#include "PostingFixture.h"
#include "platform/Error.h"

using invoices::ConturiCheie;
using invoices::FacturaPostare;
using journal::EroarePostare;

namespace {

using namespace invoicetest;

class Posting : public PostingTest {
protected:
    // The note's lines by NRLINIE: "NRLINIE CONT DEBIT/DEVDEBIT CREDIT/DEVCREDIT T<TERT> M<MARCA>
    // S<DATASCAD> R<TVA_LINREF> Q<COTATVA> B<CODBUG> E<EXPL> COD CURS I<TVAINC>", numbers to 15
    // digits, the rest quoted.
    QStringList note(long ndi) {
        QStringList shown;
        for (auto r = db.query(
                 QStringLiteral(
                     "SELECT NRLINIE || ' ' || CONT || ' ' || printf('%.15g/%.15g %.15g/%.15g', "
                     "DEBIT, DEVDEBIT, CREDIT, DEVCREDIT) || ' T' || quote(TERT) || ' M' || "
                     "quote(MARCA) || ' S' || quote(DATASCAD) || ' R' || quote(TVA_LINREF) || ' Q' "
                     "|| CASE WHEN COTATVA IS NULL THEN 'NULL' ELSE printf('%.15g', COTATVA) END "
                     "|| ' B' || quote(CODBUG) || ' E' || quote(EXPL) || ' ' || COD || ' ' || "
                     "printf('%.15g', CURS) || ' I' || quote(TVAINC) FROM Vu_LINII WHERE NDI = ? "
                     "ORDER BY NRLINIE"),
                 {ndi});
             !r.eof(); r.moveNext())
            shown << r.value(0).toText();
        return shown;
    }
};

// Every line of the note, for each rule of the accounts, sides, amounts and optional columns.
TEST_F(Posting, LinesOfTheNote) {
    struct Caz {
        const char* nume;
        FacturaPostare factura;
        std::function<void(FacturaPostare&, ConturiCheie&)> schimba;
        QStringList linii;
    };
    const auto euro = [](FacturaPostare& f, ConturiCheie&) {
        f.codValuta = QStringLiteral("EUR");
        f.curs = 4.8765;
    };
    // EUR at 5 under VAT on collection: the box shows 4428 at 21 %.
    const auto laIncasare = [](FacturaPostare& f, ConturiCheie&) {
        f.codValuta = QStringLiteral("EUR");
        f.curs = 5;
        f.contTva = QStringLiteral("4428");
        f.procentTva = 21;
        f.tvaInc = f.tip == invoices::TipFactura::Cumparare;
    };
    const std::vector<Caz> cazuri{
        {"currency purchase, lei amounts to the ban, VAT on collection",
         cumparare(100, 19, 119),
         [&](FacturaPostare& f, ConturiCheie& c) {
             euro(f, c);
             f.codBug = QStringLiteral("CC1");
             f.tvaInc = true;
         },
         {"1 401 0/0 580.3/119 T7 M'F1' S'2026-04-10' RNULL QNULL BNULL E'Marfa' EUR "
          "4.8765 I-1",
          "2 371 487.65/100 0/0 TNULL MNULL SNULL R1 Q19 B'CC1' E'Marfa' EUR 4.8765 I-1",
          "3 4426 92.65/19 0/0 TNULL MNULL SNULL R1 Q19 BNULL E'Marfa' EUR 4.8765 "
          "I-1"}},
        // 4.5 and 0.855 round to 4.50 and 0.86; 1.19 x 4.5 alone would give 5.35.
        {"currency purchase: the partner line is the sum of the rounded lines",
         cumparare(1, 0.19, 1.19),
         [](FacturaPostare& f, ConturiCheie&) {
             f.codValuta = QStringLiteral("USD");
             f.curs = 4.5;
         },
         {"1 401 0/0 5.36/1.19 T7 M'F1' S'2026-04-10' RNULL QNULL BNULL E'Marfa' USD 4.5 I0",
          "2 371 4.5/1 0/0 TNULL MNULL SNULL R1 Q19 B'' E'Marfa' USD 4.5 I0",
          "3 4426 0.86/0.19 0/0 TNULL MNULL SNULL R1 Q19 BNULL E'Marfa' USD 4.5 I0"}},
        {"lei amounts kept to the ban: 100,004 + 19 = 119",
         cumparare(100.004, 19, 119),
         {},
         {"1 401 0/0 119/0 T7 M'F1' S'2026-04-10' RNULL QNULL BNULL E'Marfa' LEI 0 I0",
          "2 371 100/0 0/0 TNULL MNULL SNULL R1 Q19 B'' E'Marfa' LEI 0 I0",
          "3 4426 19/0 0/0 TNULL MNULL SNULL R1 Q19 BNULL E'Marfa' LEI 0 I0"}},
        {"VAT exactly 0: two lines, the total on the expense, empty explanation kept, cost "
         "centre on every line",
         cumparare(100, 0, 100),
         [](FacturaPostare& f, ConturiCheie& c) {
             f.expl.clear();
             f.codBug = QStringLiteral("CC1");
             c.faraCodSucursalaInNote = true;
         },
         {"1 401 0/0 100/0 T7 M'F1' S'2026-04-10' RNULL QNULL B'CC1' E'' LEI 0 I0",
          "2 371 100/0 0/0 TNULL MNULL SNULL RNULL QNULL B'CC1' E'' LEI 0 I0"}},
        {"VAT 0.01 with an empty explanation: three lines, no EXPL, empty cost centre",
         cumparare(0.05, 0.01, 0.06),
         [](FacturaPostare& f, ConturiCheie&) { f.expl.clear(); },
         {"1 401 0/0 0.06/0 T7 M'F1' S'2026-04-10' RNULL QNULL BNULL ENULL LEI 0 I0",
          "2 371 0.05/0 0/0 TNULL MNULL SNULL R1 Q19 B'' ENULL LEI 0 I0",
          "3 4426 0.01/0 0/0 TNULL MNULL SNULL R1 Q19 BNULL ENULL LEI 0 I0"}},
        {"negative VAT: three lines, signs kept on the same sides",
         cumparare(-100, -19, -119),
         {},
         {"1 401 0/0 -119/0 T7 M'F1' S'2026-04-10' RNULL QNULL BNULL E'Marfa' LEI 0 "
          "I0",
          "2 371 -100/0 0/0 TNULL MNULL SNULL R1 Q19 B'' E'Marfa' LEI 0 I0",
          "3 4426 -19/0 0/0 TNULL MNULL SNULL R1 Q19 BNULL E'Marfa' LEI 0 I0"}},
        {"fixed-asset supplier with VAT",
         cumparare(100, 19, 119),
         [](FacturaPostare& f, ConturiCheie&) { f.furnizorImobilizari = true; },
         {"1 404 0/0 119/0 T7 M'F1' S'2026-04-10' RNULL QNULL BNULL E'Marfa' LEI 0 I0",
          "2 371 100/0 0/0 TNULL MNULL SNULL R1 Q19 B'' E'Marfa' LEI 0 I0",
          "3 4426 19/0 0/0 TNULL MNULL SNULL R1 Q19 BNULL E'Marfa' LEI 0 I0"}},
        {"fixed-asset supplier without VAT, journal without account",
         cumparare(100, 0, 100),
         [](FacturaPostare& f, ConturiCheie&) {
             f.furnizorImobilizari = true;
             f.jurnal = QStringLiteral("JX");
         },
         {"1 404 0/0 100/0 T7 M'F1' S'2026-04-10' RNULL QNULL BNULL E'Marfa' LEI 0 I0",
          "2 371 100/0 0/0 TNULL MNULL SNULL RNULL QNULL B'' E'Marfa' LEI 0 I0"}},
        {"sale with VAT in lei: the journal's account, the box's VAT account",
         vanzare(100, 19, 119),
         [](FacturaPostare& f, ConturiCheie&) { f.contTva = QStringLiteral("4428"); },
         {"1 4112 119/0 0/0 T7 M'F1' S'2026-04-10' RNULL QNULL BNULL E'Marfa' LEI 0 I0",
          "2 707 0/0 100/0 TNULL MNULL SNULL R1 Q19 B'' E'Marfa' LEI 0 I0",
          "3 4428 0/0 19/0 TNULL MNULL SNULL R1 Q19 BNULL E'Marfa' LEI 0 I0"}},
        {"sale without VAT: the clients' account, not the journal's",
         vanzare(100, 0, 100),
         {},
         {"1 4111 100/0 0/0 T7 M'F1' S'2026-04-10' RNULL QNULL BNULL E'Marfa' LEI 0 I0",
          "2 707 0/0 100/0 TNULL MNULL SNULL RNULL QNULL B'' E'Marfa' LEI 0 I0"}},
        {"currency sale with VAT: the box's VAT account, as in lei",
         vanzare(100, 19, 119),
         [&](FacturaPostare& f, ConturiCheie& c) {
             euro(f, c);
             f.codBug = QStringLiteral("CC2");
             c.faraCodSucursalaInNote = true;
         },
         {"1 4112 580.3/119 0/0 T7 M'F1' S'2026-04-10' RNULL QNULL B'CC2' E'Marfa' EUR "
          "4.8765 I0",
          "2 707 0/0 487.65/100 TNULL MNULL SNULL R1 Q19 B'CC2' E'Marfa' EUR 4.8765 I0",
          "3 4427 0/0 92.65/19 TNULL MNULL SNULL R1 Q19 B'CC2' E'Marfa' EUR 4.8765 "
          "I0"}},
        {"currency sale under VAT on collection: its VAT not yet due",
         vanzare(100, 21, 121),
         laIncasare,
         {"1 4112 605/121 0/0 T7 M'F1' S'2026-04-10' RNULL QNULL BNULL E'Marfa' EUR 5 I0",
          "2 707 0/0 500/100 TNULL MNULL SNULL R1 Q21 B'' E'Marfa' EUR 5 I0",
          "3 4428 0/0 105/21 TNULL MNULL SNULL R1 Q21 BNULL E'Marfa' EUR 5 I0"}},
        {"currency purchase under VAT on collection: its VAT not yet deductible",
         cumparare(100, 21, 121),
         laIncasare,
         {"1 401 0/0 605/121 T7 M'F1' S'2026-04-10' RNULL QNULL BNULL E'Marfa' EUR 5 I-1",
          "2 371 500/100 0/0 TNULL MNULL SNULL R1 Q21 B'' E'Marfa' EUR 5 I-1",
          "3 4428 105/21 0/0 TNULL MNULL SNULL R1 Q21 BNULL E'Marfa' EUR 5 I-1"}},
        {"currency mode with the code LEI is a lei invoice at the typed rate",
         cumparare(100, 19, 119),
         [](FacturaPostare& f, ConturiCheie&) { f.curs = 1; },
         {"1 401 0/0 119/0 T7 M'F1' S'2026-04-10' RNULL QNULL BNULL E'Marfa' LEI 1 I0",
          "2 371 100/0 0/0 TNULL MNULL SNULL R1 Q19 B'' E'Marfa' LEI 1 I0",
          "3 4426 19/0 0/0 TNULL MNULL SNULL R1 Q19 BNULL E'Marfa' LEI 1 I0"}},
    };
    long expected = 1;
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        FacturaPostare f = c.factura;
        ConturiCheie k = conturi();
        if (c.schimba) c.schimba(f, k);
        const long ndi = invoices::SalvareDateInInregistrari(db, kUser, f, k);
        EXPECT_EQ(ndi, expected++);
        EXPECT_EQ(note(ndi), c.linii);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(DISTINCT JURNAL || '/' || DATAINR "
                                           "|| '/' || UTILIZATOR || '/' || DOC || '/' || "
                                           "DocExplicatie || '/' || (TIMP IS NOT NULL)) "
                                           "FROM Vu_LINII WHERE NDI = ?"),
                            {ndi})
                      .toText(),
                  QStringLiteral("%1/2026-03-10/Ștefan/F1/F1/1").arg(f.jurnal));
    }
}

// Over lei and currency, the purchase with either partner option and the sale, and VAT 0,
// positive and negative, with a new reference or one the partner already has: one note of its
// own whose debits and credits agree at two decimals, every lei amount kept to the ban, the
// earlier note untouched. At the rate 4.5 the invoice of 1 + 0,19 gives the lei total 5.355 as
// one product and as two (a tie at half a ban, with binary noise on one side).
TEST_F(Posting, EveryInvoiceBalances) {
    db.execute(
        QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, CONT, CREDIT, TERT, "
                       "MARCA) VALUES (1, 1, 'JC', '401', 50, 7, 'R7')"));
    struct Sume {
        double net, tva, total;
    };
    long ndi = 1;
    for (const bool valuta : {false, true})
        for (const int fel : {0, 1, 2})
            for (const Sume& s : {Sume{1234.57, 0, 1234.57}, Sume{1234.57, 234.57, 1469.14},
                                  Sume{-0.35, -0.07, -0.42}, Sume{1, 0.19, 1.19}})
                for (const bool marcaRepetata : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << (valuta ? "currency" : "lei") << ", kind " << fel << ", VAT "
                                 << s.tva << (marcaRepetata ? ", repeated reference" : ""));
                    FacturaPostare f = fel == 2 ? vanzare(s.net, s.tva, s.total)
                                                : cumparare(s.net, s.tva, s.total);
                    f.furnizorImobilizari = fel == 1;
                    if (valuta) {
                        f.codValuta = QStringLiteral("USD");
                        f.curs = 4.5;
                    }
                    if (marcaRepetata) f.marca = QStringLiteral("R7");
                    EXPECT_EQ(invoices::SalvareDateInInregistrari(db, kUser, f, conturi()), ++ndi);
                    EXPECT_EQ(
                        db.scalar(QStringLiteral("SELECT count(*) || '/' || (round(total(DEBIT), "
                                                 "2) = round(total(CREDIT), 2)) || '/' || "
                                                 "total(DEBIT <> round_half_even(DEBIT, 2) OR "
                                                 "CREDIT <> round_half_even(CREDIT, 2)) FROM "
                                                 "Vu_LINII WHERE NDI = ?"),
                                  {ndi})
                            .toText(),
                        QStringLiteral("%1/1/0.0").arg(s.tva == 0 ? 2 : 3));
                }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) || '/' || total(CREDIT) FROM Vu_LINII "
                                       "WHERE NDI = 1"))
                  .toText(),
              QStringLiteral("1/50.0"));
    EXPECT_EQ(journalLines(), 1 + 12 * 2 + 36 * 3);
}

// An invoice that nets its reference to 0 in lei and in its currency, with an advance paid
// before it, leaves the reference settled; one that leaves a part owed does not.
TEST_F(Posting, AnInvoiceNettingItsAdvanceSettlesItsReference) {
    struct Caz {
        const char* nume;
        double avans, devAvans;
        const char* cod;
        const char* marcaje;  // NDI/NRLINIE=LITM of the partner's lines
    };
    const Caz cazuri[] = {
        {"lei advance of the whole invoice", 119, 0, "LEI", "1/1=A 2/1=A"},
        {"lei advance of a part", 100, 0, "LEI", "1/1=~ 2/1=~"},
        {"EUR advance of the whole invoice", 580.3, 119, "EUR", "1/1=A 2/1=A"},
        {"EUR advance worth the invoice's lei, short in EUR", 580.3, 118, "EUR", "1/1=~ 2/1=~"},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, CONT, DEBIT, "
                                  "DEVDEBIT, COD, TERT, MARCA) VALUES (1, 1, 'B01', '401', ?, ?, "
                                  "?, 7, ' f1')"),
                   {c.avans, c.devAvans, QString::fromLatin1(c.cod)});
        FacturaPostare f = cumparare(100, 19, 119);
        if (QLatin1String(c.cod) == QLatin1String("EUR")) {
            f.codValuta = QStringLiteral("EUR");
            f.curs = 4.8765;
        }
        const long ndi = invoices::SalvareDateInInregistrari(db, kUser, f, conturi());
        ASSERT_EQ(ndi, 2);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(NDI || '/' || NRLINIE || '=' || "
                                           "ifnull(LITM, '~'), ' ') FROM (SELECT * FROM Vu_LINII "
                                           "WHERE TERT = 7 ORDER BY NDI, NRLINIE)"))
                      .toText(),
                  QString::fromLatin1(c.marcaje));
    }
}

// After a posting the user has no pending row of that kind; other users' rows and the other
// kind's row stay.
TEST_F(Posting, DeletesOnlyTheUsersPendingRow) {
    pending(QStringLiteral("vu_lin_c"), kUser, QStringLiteral("C1"));
    pending(QStringLiteral("vu_lin_c"), QStringLiteral("ana"), QStringLiteral("C2"));
    pending(QStringLiteral("vu_lin_v"), kUser, QStringLiteral("V1"));
    invoices::SalvareDateInInregistrari(db, kUser, cumparare(100, 19, 119), conturi());
    EXPECT_EQ(pendingRows(), (QStringList{"c:ana:C2", "v:Ștefan:V1"}));
    invoices::SalvareDateInInregistrari(db, kUser, vanzare(100, 19, 119), conturi());
    EXPECT_EQ(pendingRows(), (QStringList{"c:ana:C2"}));
}

// A line that would have no account, an unbalanced note or a failure just before the commit:
// the posting is refused at its step with the reason, nothing is written, the pending row stays,
// and the next posting takes the number the refused one would have had.
TEST_F(Posting, RefusalsWriteNothing) {
    struct Caz {
        const char* nume;
        FacturaPostare factura;
        std::function<void(FacturaPostare&, ConturiCheie&, invoices::OptiuniPostare&)> schimba;
        int pas;
        QString mesaj;
    };
    const std::vector<Caz> cazuri{
        {"journal without account", cumparare(100, 19, 119),
         [](FacturaPostare& f, ConturiCheie&, invoices::OptiuniPostare&) {
             f.jurnal = QStringLiteral("JX");
         },
         50, QStringLiteral("Jurnalul JX nu are cont asociat !")},
        {"journal with an empty account", vanzare(100, 19, 119),
         [](FacturaPostare& f, ConturiCheie&, invoices::OptiuniPostare&) {
             f.jurnal = QStringLiteral("JY");
         },
         50, QStringLiteral("Jurnalul JY nu are cont asociat !")},
        {"journal no longer there", cumparare(100, 0, 100),
         [](FacturaPostare& f, ConturiCheie&, invoices::OptiuniPostare&) {
             f.jurnal = QStringLiteral("J'Z");
         },
         40, QStringLiteral("Jurnalul J'Z nu mai exista !")},
        {"sale without VAT, no clients' account", vanzare(100, 0, 100),
         [](FacturaPostare&, ConturiCheie& c, invoices::OptiuniPostare&) { c.contClienti.clear(); },
         50,
         QStringLiteral(
             "Va rog completati in parametrii societatii, pagina \"Configurare1\": Clienti")},
        {"fixed-asset supplier not configured", cumparare(100, 19, 119),
         [](FacturaPostare& f, ConturiCheie& c, invoices::OptiuniPostare&) {
             f.furnizorImobilizari = true;
             c.contFurnizoriImobilizari = QStringLiteral("0");
         },
         50,
         QStringLiteral("Va rog completati in parametrii societatii, pagina \"Configurare1\": "
                        "Furnizori Imobilizari")},
        {"total other than net plus VAT",
         cumparare(100, 19, 120),
         {},
         80,
         QStringLiteral("Total DEBIT nu este egal cu Total CREDIT !")},
        {"failure after the lines are written and the pending row deleted", cumparare(100, 19, 119),
         [this](FacturaPostare&, ConturiCheie&, invoices::OptiuniPostare& o) {
             o.inainteDeCommit = [this] {
                 throw platform::Error(platform::kErrProgramMessage,
                                       QStringLiteral("%1 lines, pending %2")
                                           .arg(journalLines())
                                           .arg(pendingRows().join(QLatin1Char(' '))));
             };
         },
         80, QStringLiteral("3 lines, pending v:Ștefan:V1")},
    };
    pending(QStringLiteral("vu_lin_c"), kUser, QStringLiteral("C1"));
    pending(QStringLiteral("vu_lin_v"), kUser, QStringLiteral("V1"));
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        FacturaPostare f = c.factura;
        ConturiCheie k = conturi();
        invoices::OptiuniPostare o;
        if (c.schimba) c.schimba(f, k, o);
        try {
            invoices::SalvareDateInInregistrari(db, kUser, f, k, o);
            ADD_FAILURE() << "posted";
        } catch (const EroarePostare& e) {
            EXPECT_EQ(e.pas(), c.pas);
            EXPECT_EQ(e.description(), c.mesaj);
        }
        EXPECT_EQ(journalLines(), 0);
        EXPECT_EQ(pendingRows(), (QStringList{"c:Ștefan:C1", "v:Ștefan:V1"}));
        EXPECT_EQ(db.transactionDepth(), 0);
    }
    EXPECT_EQ(invoices::SalvareDateInInregistrari(db, kUser, cumparare(100, 19, 119), conturi()),
              1);
}

}  // namespace
