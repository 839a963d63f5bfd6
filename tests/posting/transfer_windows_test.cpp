/*
 * Posts a 100 EUR purchase invoice at one rate and, in all cases but the first, a bank, cash or
 * "Diverse" document that pays it at another. The fixture's constructor writes the invoice, each
 * table entry writes its own payment through the fixture's helpers, and one parameterized test
 * checks what the invoice still owes. That test then moves the note back and saves it again, once
 * per line, comparing the ledger with a snapshot taken after the first posting.
 */
#include "data/CurrencyItems.h"
#include "posting/TransferRoundTrip.h"

namespace {

using namespace transfertest;

// The two rates put 10 lei between book value and payment: 100 x 4.90 = 490 against 100 x 5.00 =
// 500.
const QDate kFactura(2026, 3, 5);  // EUR at 4.90
const QDate kPlata(2026, 3, 10);   // EUR at 5.00

// Declared ahead because the case struct names the fixture in its function type, while the fixture
// takes the struct as its test parameter.
class TransferWindows;

// A note of one window over F1, and F1's "lei|EUR" owed after it.
struct TransferCase {
    const char* what;
    std::function<long(TransferWindows&)> scrie;  // none: the invoice itself
    // Compared as text with datorat(), so it must be written exactly as that prints: "245|50",
    // without trailing zeros.
    const char* datorat;
};

// Purchase F1 of partner 1, 100 EUR at 4.90 on 401, then the document that pays it.
class TransferWindows : public TransferRoundTrip,
                        public ::testing::WithParamInterface<TransferCase> {
protected:
    TransferWindows() {
        db.execute(QStringLiteral("UPDATE vu_VAL2 SET CURS = 5 WHERE COD = 'EUR' AND DATA = ?"),
                   {kPlata});
        invoices::FacturaPostare f;
        f.tip = invoices::TipFactura::Cumparare;
        f.jurnal = QStringLiteral("JC");
        f.cont = QStringLiteral("628");
        f.tert = 1;
        f.doc = f.marca = QStringLiteral("F1");
        f.expl = QStringLiteral("Factura");
        f.codValuta = QStringLiteral("EUR");
        f.curs = 4.9;
        // The total equals the amount without VAT, so the invoice owes exactly 100 EUR, or 490 lei
        // at 4.9.
        f.faraTva = f.total = 100;
        f.dataInr = kFactura;
        f.dataScadenta = kFactura.addDays(30);
        factura = invoices::SalvareDateInInregistrari(db, kUserTransfer, f, conturiFactura);
    }

    // F1's "lei|EUR" still owed, at its book value.
    QString datorat() {
        const data::ValoareArticol v = data::valoareDeschisa(
            db, 1, QStringLiteral("401"), QStringLiteral("F1"), QStringLiteral("EUR"));
        // The signs are turned so that a debt on 401 reads as positive. Negating zero can give
        // -0.0, which would print as "-0" and miss "0|0"; adding 0.0 makes it a plain zero.
        return QStringLiteral("%1|%2").arg(laBan(-v.lei) + 0.0).arg(laBan(-v.valuta) + 0.0);
    }

    long factura = 0;
};

const TransferCase kCazuri[] = {
    {"the invoice", nullptr, "490|100"},
    {"bank in EUR at 5.00 paying all of F1",
     [](TransferWindows& t) {
         t.rand(QStringLiteral("vu_Banca"), 1, QStringLiteral("401"), 1, QStringLiteral("F1"), 100,
                0, QString());
         return t.posteazaBanca(QStringLiteral("B1"), QStringLiteral("EUR"), 5, kPlata);
     },
     "0|0"},
    {"bank in EUR at 5.00 paying half of F1",
     [](TransferWindows& t) {
         // The half paid leaves F1 at its book rate: 50 x 4.90 = 245 lei leave it, not the 250
         // paid.
         t.rand(QStringLiteral("vu_Banca"), 1, QStringLiteral("401"), 1, QStringLiteral("F1"), 50,
                0, QString());
         return t.posteazaBanca(QStringLiteral("B1"), QStringLiteral("EUR"), 5, kPlata);
     },
     "245|50"},
    {"bank in EUR at 5.00 paying 99.99 of F1, the rest within the tolerance",
     [](TransferWindows& t) {
         t.rand(QStringLiteral("vu_Banca"), 1, QStringLiteral("401"), 1, QStringLiteral("F1"),
                99.99, 0, QString());
         return t.posteazaBanca(QStringLiteral("B1"), QStringLiteral("EUR"), 5, kPlata);
     },
     "0|0"},
    {"bank in lei paying F1 500 lei",
     [](TransferWindows& t) {
         t.rand(QStringLiteral("vu_Banca"), 1, QStringLiteral("401"), 1, QStringLiteral("F1"), 500,
                0, QString());
         return t.posteazaBanca(QStringLiteral("B1"), QStringLiteral("LEI"), 0, kPlata);
     },
     "0|0"},
    {"cash in EUR at 5.00 paying all of F1",
     [](TransferWindows& t) {
         t.rand(QStringLiteral("vu_Casa"), 1, QStringLiteral("401"), 1, QStringLiteral("F1"), 100,
                0, QString());
         return t.posteazaCasa(QStringLiteral("C1"), QStringLiteral("EUR"), 5, kPlata);
     },
     "0|0"},
    {"\"Diverse\" in lei paying F1 500 lei, the difference typed",
     [](TransferWindows& t) {
         // F1 takes its book value, 490, and 665 the other 10, so the debits equal the 500
         // credited to 5121.
         t.rand(QStringLiteral("vu_Div"), 1, QStringLiteral("401"), 1, QStringLiteral("F1"), 490, 0,
                QString());
         t.rand(QStringLiteral("vu_Div"), 1, QStringLiteral("665"), Variant::null(),
                Variant::null(), 10, 0, QString());
         t.rand(QStringLiteral("vu_Div"), 1, QStringLiteral("5121"), Variant::null(),
                Variant::null(), 0, 500, QString());
         return t.posteazaDiverse(QStringLiteral("D1"), QStringLiteral("LEI"), 0, kPlata);
     },
     "0|0"},
    {"\"Diverse\" in EUR at 5.00 paying all of F1",
     [](TransferWindows& t) {
         // No difference is typed here: 500 lei go against 490, so F1 keeps -10 lei with no EUR
         // open.
         t.rand(QStringLiteral("vu_Div"), 1, QStringLiteral("401"), 1, QStringLiteral("F1"), 100, 0,
                QString());
         t.rand(QStringLiteral("vu_Div"), 1, QStringLiteral("5124"), Variant::null(),
                Variant::null(), 0, 100, QString());
         return t.posteazaDiverse(QStringLiteral("D1"), QStringLiteral("EUR"), 5, kPlata);
     },
     "-10|0"},
};

// Each window's note moved back from each of its lines and posted again without a change: the
// same lines, marks and open items, F1 owing what it owed.
TEST_P(TransferWindows, SavingAMovedNoteAgainPostsTheSameLines) {
    const TransferCase& c = GetParam();
    SCOPED_TRACE(c.what);
    long ndi = c.scrie ? c.scrie(*this) : factura;
    ASSERT_NE(ndi, 0);
    EXPECT_EQ(datorat(), QString::fromLatin1(c.datorat));
    // Taken once, before the first move, so a change that builds up over several rounds shows too.
    const QStringList scrisa = stare();
    const int linii =
        db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE NDI = ?"), {ndi}).toInt();
    for (int nrLinie = 1; nrLinie <= linii; ++nrLinie) {
        SCOPED_TRACE(nrLinie);
        transferaSiSalveaza(ndi, nrLinie);
        // A fatal assertion inside the helper only leaves the helper, so the test has to stop
        // itself.
        if (HasFatalFailure()) return;
        EXPECT_EQ(diferente(stare(), scrisa), QStringList());
        EXPECT_EQ(datorat(), QString::fromLatin1(c.datorat));
        // The next round must move the note just saved, which is looked up as the highest NDI.
        ndi = db.scalar(QStringLiteral("SELECT max(NDI) FROM Vu_LINII")).toInt();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, TransferWindows, ::testing::ValuesIn(kCazuri));

}  // namespace
