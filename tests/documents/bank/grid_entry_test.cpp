/*
 * Checks what a click or an edit in the bank document's grid leads to, with no fixture and no
 * connection. The functions called here take the column, the row's values and the key accounts,
 * and hand back a plain result: a message, a mask of lists to hide, one list to open, locks and
 * texts. Tables of cases are compared with those results. Several results are optional, and there
 * an unset value differs from false or from an empty text, so a case that expects nothing must say
 * {} and not false.
 */
#include <gtest/gtest.h>

#include "BankFixture.h"
#include "documents/bank/GridEntry.h"

using platform::Variant;
using namespace bank;

namespace {

// Compared with the start of the row's account: 5421 gets the same partner kinds as 542, and 4611
// needs its partner through the root 461. Account 418 is offered the client kinds although it
// begins with none of these roots.
const data::RadaciniConturi kRadacini{"4111", "401", "404", "461", "462", "542"};

// The partner kinds a query offers, "-" for none.
QString kinds(const std::optional<QString>& query) {
    if (!query) return QStringLiteral("-");
    // The marker is 8 characters long, so the kinds start at in + 8. With "TIP IN ('M', 'C')" at
    // position 0 the closing bracket is at 16, and mid(8, 8) returns the two kinds with their
    // quotes. The query must contain the marker: indexOf gives -1 otherwise and the cut would
    // start at the wrong place.
    const qsizetype in = query->indexOf(QStringLiteral("TIP IN ("));
    return query->mid(in + 8, query->indexOf(QLatin1Char(')'), in) - in - 8);
}

// A click on the partner-name cell and on the reference cell by the row's account: which
// accounts offer which partner list, which need their partner first, and when the reference
// list is offered.
TEST(GridEntry, AccountKinds) {
    const Variant null = Variant::null();
    struct Case {
        const char* cont;
        const char* partnerList;  // "no list", "keeps its query" or the kinds
        bool refNeedsPartner;     // the reference cell without partner code refuses
    };
    // 463 is the odd one: its partner list opens, but no query comes with it. The 542 accounts are
    // offered the same kinds as 4611, yet their reference cell does not ask for a partner first.
    const Case cases[] = {
        {"4111", "'M', 'C'", true},
        {"418", "'M', 'C'", true},
        {"401", "'M', 'F'", true},
        {"404", "'M', 'F'", true},
        {"5421", "'M', 'C', 'D', 'P'", false},
        {"542", "'M', 'C', 'D', 'P'", false},
        {"4611", "'M', 'C', 'D', 'P'", true},
        {"462", "'M', 'F', 'R', 'P'", true},
        {"463", "keeps its query", false},
        {"5121", "no list", false},
        {"6022", "no list", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cont);
        // Partner code and name are both null, so the reference cell is refused wherever the kind
        // of account demands a partner, and nowhere for another reason.
        const RandGrila rand{QString::fromLatin1(c.cont), null, null};
        const ClicCelula nume = clicCelula(QStringLiteral("NUMETERT"), rand, true, kRadacini);
        EXPECT_TRUE(nume.mesaj.isEmpty());
        // The partner text is to be cleared even for 5121 and 6022, where no list opens.
        EXPECT_TRUE(nume.golesteTextTerti);
        const QString list = QString::fromLatin1(c.partnerList);
        if (list == QLatin1String("no list")) {
            EXPECT_EQ(nume.deschide, Niciuna);
            EXPECT_EQ(nume.ascunde, Niciuna);
            EXPECT_FALSE(nume.interogareTerti);
        } else {
            EXPECT_EQ(nume.deschide, ListaTerti);
            // The lists are bits of one mask, so the list being opened must be taken out of the
            // mask of those to hide.
            EXPECT_EQ(nume.ascunde, kToateListele & ~ListaTerti);
            EXPECT_EQ(kinds(nume.interogareTerti),
                      list == QLatin1String("keeps its query") ? QStringLiteral("-") : list);
        }
        const ClicCelula marca = clicCelula(QStringLiteral("MARCA"), rand, true, kRadacini);
        EXPECT_EQ(marca.mesaj,
                  c.refNeedsPartner ? QStringLiteral("Va rugam selectati tert !") : QString());
        // The mask is the same with and without the message: a refused click still hides the
        // account and partner lists.
        EXPECT_EQ(marca.ascunde, ListaCont | ListaTerti);
        EXPECT_EQ(marca.deschide, Niciuna);  // no partner name
    }

    // An empty key account matches every account.
    data::RadaciniConturi faraClienti = kRadacini;
    // The copy leaves kRadacini as it was. 5121 has no list in the table above, so the client
    // kinds it gets here come from the cleared root alone.
    faraClienti.clienti.clear();
    const RandGrila rand{QStringLiteral("5121"), null, null};
    EXPECT_EQ(
        kinds(clicCelula(QStringLiteral("NUMETERT"), rand, true, faraClienti).interogareTerti),
        "'M', 'C'");
}

// The other cells: locks by whether the row has an account, the lists shown and hidden, and the
// reference list offered only for a row with a partner name after a partner account was taken.
TEST(GridEntry, CellClicks) {
    const Variant null = Variant::null();
    const RandGrila gol{null, null, null};
    const RandGrila cuCont{QStringLiteral("5121"), null, null};
    // Partner code 7 keeps the reference cell from refusing; the name is what lets its list open.
    const RandGrila cuTert{QStringLiteral("401"), 7, QStringLiteral("ALFA SRL")};
    const unsigned toate = kToateListele;
    struct Case {
        const char* name;
        const char* camp;
        // A reference, so the rows declared above must outlive the table.
        const RandGrila& rand;
        bool contCuTert;
        unsigned ascunde;
        Lista deschide;
        // Three states: true locks, false unlocks, unset means the click gives no lock for that
        // cell.
        std::optional<bool> explLock, amountLock;
        std::optional<QString> contCurent;
    };
    // The account column is written both "CONT" and "Cont" and must be recognised either way. An
    // amount cell neither hides nor opens the reference list, so its mask is all lists but that
    // one. A cost centre or treasury click on a row without account does nothing at all and,
    // unlike the partner-name cell, gives no message.
    const Case cases[] = {
        {"new row's account", "CONT", gol, false, toate & ~ListaCont, ListaCont, {}, {}, {}},
        {"account 5121", "Cont", cuCont, false, toate & ~ListaCont, ListaCont, {}, {}, "5121"},
        {"explanation without account", "EXPL", gol, false, toate, Niciuna, true, {}, {}},
        {"explanation with account", "EXPL", cuCont, false, toate, Niciuna, false, {}, {}},
        {"payment without account",
         "PLATA",
         gol,
         false,
         toate & ~ListaReferinte,
         Niciuna,
         {},
         true,
         {}},
        {"receipt with account",
         "INCASARE",
         cuCont,
         false,
         toate & ~ListaReferinte,
         Niciuna,
         {},
         false,
         {}},
        {"cost centre without account", "CODBUG", gol, false, Niciuna, Niciuna, {}, {}, {}},
        {"cost centre",
         "CODBUG",
         cuCont,
         false,
         ListaCont | ListaTerti | ListaReferinte,
         ListaCentruCost,
         {},
         {},
         {}},
        {"treasury code without account", "CODTREZO", gol, false, Niciuna, Niciuna, {}, {}, {}},
        {"treasury code",
         "CODTREZO",
         cuCont,
         false,
         ListaCont | ListaTerti | ListaReferinte,
         ListaTrezorerie,
         {},
         {},
         {}},
        {"references after a partner account",
         "MARCA",
         cuTert,
         true,
         ListaCont | ListaTerti,
         ListaReferinte,
         {},
         {},
         {}},
        {"references after another account",
         "MARCA",
         cuTert,
         false,
         ListaCont | ListaTerti,
         Niciuna,
         {},
         {},
         {}},
        {"line number", "NRLINIE", cuCont, false, toate, Niciuna, {}, {}, {}},
        {"document", "DocExplicatie", cuCont, false, toate, Niciuna, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClicCelula r =
            clicCelula(QString::fromLatin1(c.camp), c.rand, c.contCuTert, {"", "", "", "", "", ""});
        EXPECT_TRUE(r.mesaj.isEmpty());
        EXPECT_EQ(r.ascunde, c.ascunde);
        EXPECT_EQ(r.deschide, c.deschide);
        // Compares optionals, so an unset lock does not pass for false.
        EXPECT_EQ(r.explDoarCitire, c.explLock);
        EXPECT_EQ(r.sumeDoarCitire, c.amountLock);
        EXPECT_EQ(r.contCurent, c.contCurent);
    }
    // The missing account is found before anything else happens: no list is hidden and the partner
    // text stays, whereas a row with an account has it cleared.
    const ClicCelula faraCont =
        clicCelula(QStringLiteral("NUMETERT"), gol, true, {"", "", "", "", "", ""});
    EXPECT_EQ(faraCont.mesaj, "Va rugam selectati contul !");
    EXPECT_EQ(faraCont.ascunde, Niciuna);
    EXPECT_FALSE(faraCont.golesteTextTerti);
}

// An amount is typed only on a row with a line number and clears the other amount; a typed
// amount must be a Romanian number; a stored row takes the document number and the user.
TEST(GridEntry, AmountsAndStoredRow) {
    const Variant null = Variant::null();
    struct Edit {
        const char* name;
        Variant nrLinie, other;
        bool refused, clearsOther;
    };
    // A null and an empty line number both refuse, and a refusal leaves the other amount alone
    // even when it is 150. On a numbered row the other amount is cleared unless it is already 0;
    // an empty one is not 0, so it is set to 0 too.
    const Edit edits[] = {
        {"no line number", null, 150.0, true, false},
        {"empty line number", QString(), 0.0, true, false},
        {"other amount 150", 3, 150.0, false, true},
        {"other amount 0", 3, 0.0, false, false},
        {"other amount empty", 3, null, false, true},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        const EditareSuma r = inceputEditareSuma(e.nrLinie, e.other);
        EXPECT_EQ(r.refuzat, e.refused);
        EXPECT_EQ(r.zeroAltaSuma, e.clearsOther);
    }
    // Blanks around the number are accepted, a point may group thousands or stand in "1.5", and
    // the lower limit itself is still allowed.
    for (const char* text : {"100", "1.234,50", " 12,5 ", "-3", "1.5", "-999.999.999.999,99"})
        EXPECT_EQ(refuzSuma(QString::fromUtf8(text)), QString()) << text;
    // Empty and blank texts are refused like letters, not read as 0. In "1.23,4" the point does
    // not group three digits.
    for (const char* text : {"", "  ", "abc", "12.5.3x", "1.23,4"})
        EXPECT_EQ(refuzSuma(QString::fromUtf8(text)), "Va rugam introduceti o valoare numerica !")
            << text;
    // A valid number, but 0,01 above the upper limit, so it gets the range message and not the one
    // about numbers.
    EXPECT_EQ(refuzSuma(QStringLiteral("1.000.000.000.000")),
              "Suma trebuie sa fie cuprinsa intre -999.999.999.999,99 si 999.999.999.999,99 !");

    const QString doc = QStringLiteral("OP 9");
    const QString user = QStringLiteral("Ștefan");
    // A null and an empty document text both take the header's number.
    EXPECT_EQ(laScriereaRandului(null, doc, user).docExplicatie, doc);
    EXPECT_EQ(laScriereaRandului(QString(), doc, user).docExplicatie, doc);
    // Unset, not empty: the row's own text "FACT 3" is to stay, while the user is written all the
    // same.
    EXPECT_EQ(laScriereaRandului(QStringLiteral("FACT 3"), doc, user).docExplicatie, std::nullopt);
    EXPECT_EQ(laScriereaRandului(QStringLiteral("FACT 3"), doc, user).userName, user);
}

}  // namespace
