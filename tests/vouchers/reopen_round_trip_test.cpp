/*
 * Checks that a posted voucher survives being moved back to the work tables and posted again. Each
 * test fills vu_Div and a header, then roundTrip posts, records the lines, calls TransferDocument
 * and posts once more with a header rebuilt from vu_Div2. The second posting therefore depends
 * only on what the transfer stored, and its lines must equal the recorded ones.
 */
#include <algorithm>

#include "VoucherFixture.h"
#include "journal/NoteTransfer.h"
#include "vouchers/Posting.h"

using platform::Variant;
using vouchers::AntetSalvare;

namespace {

const Variant kNullRoundTrip = Variant::null();
const QString kUserRoundTrip = QStringLiteral("Ștefan");

// A voucher posted, reopened and posted again from what the reopening left in the work tables
// gives the same lines.
class ReopenRoundTrip : public vouchertest::VoucherTest {
protected:
    ReopenRoundTrip() {
        // The partner that the 4111 and 401 rows refer to by code 1.
        db.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (1, 'ALFA SRL')"));
    }

    void row(const char* cont, double plata, double incasare, const Variant& tert,
             const Variant& marca, const Variant& linRef, const Variant& cota) {
        db.execute(QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, EXPL, PLATA, INCASARE, "
                                  "TERT, MARCA, LINREF, COTATVA, DocExplicatie, CODBUG, UserName) "
                                  "VALUES (1, ?, 'vanzare', ?, ?, ?, ?, ?, ?, 'DX', 'CC1', ?)"),
                   {cont, plata, incasare, tert, marca, linRef, cota, kUserRoundTrip});
    }

    // The note's lines without NDI, NRLINIE and TIMP, sorted.
    QStringList note(long ndi) {
        QStringList lines;
        // Selecting every column means that a column added to the journal is compared too. The
        // skipped three may rightly differ: number and time belong to the posting, and the two
        // postings use different line orders, which is also why the result is sorted.
        for (auto r = db.query(QStringLiteral("SELECT * FROM Vu_LINII WHERE NDI = ?"), {ndi});
             !r.eof(); r.moveNext()) {
            QStringList fields;
            for (int f = 0; f < r.fieldCount(); ++f) {
                const QString name = r.field(f).name.toUpper();
                if (name == QLatin1String("NDI") || name == QLatin1String("NRLINIE") ||
                    name == QLatin1String("TIMP"))
                    continue;
                fields << name + QLatin1Char('=') +
                              (r.value(f).isNull() ? QStringLiteral("-") : r.value(f).toText());
            }
            lines << fields.join(QLatin1Char('|'));
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    // The header the voucher window shows from the user's header row.
    AntetSalvare reopenedHeader() {
        auto h = db.query(QStringLiteral("SELECT JURNAL, DOC, CODVAL, CURS, DATADOC, DATASCAD, "
                                         "TVAINC FROM vu_Div2 WHERE UserName = ?"),
                          {kUserRoundTrip});
        // A nonfatal check, because the fatal ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_FALSE(h.eof());
        AntetSalvare a;
        a.jurnal = h.value(0).toText();
        a.doc = h.value(1).toText();
        // The header row has no currency flag, so any code other than LEI means a currency
        // voucher.
        a.valuta = h.value(2).toText() != QLatin1String("LEI");
        a.codValuta = a.valuta ? h.value(2).toText() : QString();
        // The posting takes the rate as text with a decimal comma: 4.9751 becomes "4,9751".
        // QString::number keeps six significant digits by default, enough for the rates used here.
        a.curs = QString::number(h.value(3).toDouble()).replace(QLatin1Char('.'), QLatin1Char(','));
        a.dataInr = h.value(4).toDate();
        a.dataScadenta = h.value(5).toDate();
        // Compared with 0 and not 1, as a true value is stored as -1 in the journal.
        a.tvaInc = h.value(6).toInt() != 0;
        return a;
    }

    void roundTrip(const AntetSalvare& antet) {
        const long first = vouchers::SalvareDateInInregistrari(db, kUserRoundTrip, antet,
                                                               vouchers::OrdineLinii::ContTert);
        const QStringList posted = note(first);
        // Without this, two empty lists would compare as equal at the end.
        ASSERT_FALSE(posted.isEmpty());
        EXPECT_EQ(journal::TransferDocument(db, journal::TransferTarget::Voucher, first,
                                            antet.valuta ? antet.codValuta : QStringLiteral("LEI"),
                                            kUserRoundTrip, journal::ConturiTransfer{})
                      .stare,
                  journal::RezultatTransfer::Stare::Mutat);
        // The note must be moved, not copied; otherwise the voucher would stand in the journal
        // twice after the second posting.
        EXPECT_TRUE(note(first).isEmpty());
        const long again = vouchers::SalvareDateInInregistrari(
            db, kUserRoundTrip, reopenedHeader(), vouchers::OrdineLinii::LinRefNrLinie);
        EXPECT_EQ(note(again), posted);
    }

    AntetSalvare header() {
        AntetSalvare a;
        a.dataInr = QDate(2026, 3, 10);
        a.dataScadenta = QDate(2026, 4, 24);
        a.jurnal = QStringLiteral("JD");
        a.doc = QStringLiteral("D1");
        a.curs = QStringLiteral("0");
        return a;
    }
};

TEST_F(ReopenRoundTrip, ALeiVoucherWithVat) {
    // 119 against 100 + 19 balances. The partner row posts no group, while the other two share
    // group 4, which must come back through LINREF.
    row("4111", 119, 0, 1, "F1", kNullRoundTrip, kNullRoundTrip);
    row("707", 0, 100, kNullRoundTrip, kNullRoundTrip, 4, 19);
    row("4427", 0, 19, kNullRoundTrip, kNullRoundTrip, 4, 19);
    AntetSalvare a = header();
    a.tvaInc = true;
    roundTrip(a);
}

TEST_F(ReopenRoundTrip, ACurrencyVoucher) {
    row("401", 12.35, 0, 1, "F2", kNullRoundTrip, kNullRoundTrip);
    // No row has a group, so this line posts 0 and must do so again. Both sides are 12.35 x 4,9751
    // = 61,44 lei, which needs the rate to return unchanged.
    row("5124", 0, 12.35, kNullRoundTrip, kNullRoundTrip, kNullRoundTrip, kNullRoundTrip);
    AntetSalvare a = header();
    a.valuta = true;
    a.codValuta = QStringLiteral("EUR");
    a.curs = QStringLiteral("4,9751");
    roundTrip(a);
}

TEST_F(ReopenRoundTrip, AnInversVoucher) {
    row("628", 100, 0, kNullRoundTrip, kNullRoundTrip, kNullRoundTrip, 19);
    row("5311", 0, 100, kNullRoundTrip, kNullRoundTrip, kNullRoundTrip, kNullRoundTrip);
    AntetSalvare a = header();
    // Set for the first posting only, as reopenedHeader does not restore it. Both lines post group
    // 1, and the second posting can find that 1 only in the reopened rows; a Null LINREF there
    // would give 0.
    a.invers = true;
    roundTrip(a);
}

}  // namespace
