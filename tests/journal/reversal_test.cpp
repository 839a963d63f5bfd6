/*
 * Checks how a posted journal note is reversed, in red (same columns, opposite signs) and in black
 * (debit and credit exchanged), and which input is refused beforehand. The fixture posts note 7
 * into a temporary company; the tests call StornareNota on it, then read the new note back through
 * the same connection as one text per line. Whole lines are compared, so a column that is wrongly
 * copied, blanked or replaced shows up as well as a wrong amount.
 */
#include "journal/Reversal.h"

#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/TempCompany.h"

using journal::TipStornare;
using platform::db::Connection;

namespace {

// The journal starts with the four lines of note 7 and nothing else, which is why a reversal is
// expected under number 8.
class Reversal : public ::testing::Test {
protected:
    Reversal() {
        // Note 7: 100 on 4111 for a partner, settled; 100 on 707; a currency line and the lei
        // line that balances it.
        db.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, EXPL, DEBIT, CREDIT, "
            "DOC, MARCA, LITM, COD, CURS, DEVDEBIT, DEVCREDIT, TERT, PROV, UTILIZATOR, TIMP, "
            "CodSucursala, TVAINC) VALUES "
            "(7, 1, 'V01', '2026-01-15', '4111', 'factura', 100, 0, 'F1', 'F1', 'A', 'LEI', 0, "
            "0, 0, 5, 'D', 'ana', '2026-01-15 10:20:30', 'S1', -1), "
            "(7, 2, 'V01', '2026-01-15', '707', 'factura', 0, 100, 'F1', 'F1', 'A', 'LEI', 0, "
            "0, 0, NULL, 'D', 'ana', '2026-01-15 10:20:30', 'S1', -1), "
            "(7, 3, 'V01', '2026-01-15', '5124', 'valuta', 49.75, 0, 'F1', '', NULL, 'EUR', "
            "4.975, 10, 0, NULL, 'D', 'ana', '2026-01-15 10:20:30', 'S1', 0), "
            "(7, 4, 'V01', '2026-01-15', '581', 'valuta', 0, 49.75, 'F1', '', NULL, 'LEI', 0, "
            "0, 0, NULL, 'D', 'ana', '2026-01-15 10:20:30', 'S1', 0)"));
    }

    // The lines of a note, one text each.
    QStringList note(long ndi) {
        QStringList shown;
        auto rows = db.query(
            QStringLiteral("SELECT NRLINIE, JURNAL, DATAINR, CONT, EXPL, DEBIT, CREDIT, DOC, "
                           "MARCA, ifnull(LITM, 'Null'), COD, CURS, DEVDEBIT, DEVCREDIT, "
                           "ifnull(TERT, 'Null'), PROV, UTILIZATOR, TIMP, CodSucursala, TVAINC "
                           "FROM Vu_LINII WHERE NDI = ? ORDER BY NRLINIE"),
            {ndi});
        for (; !rows.eof(); rows.moveNext()) {
            QStringList values;
            for (int i = 0; i < rows.fieldCount(); ++i) values << rows.value(i).toText();
            shown << values.join(QLatin1Char('|'));
        }
        return shown;
    }

    // Declared before db because members are built in this order and destroyed in reverse: the
    // path must exist when db opens, and db closes before the company goes.
    testsupport::TempCompany company;
    Connection db{company.path()};
};

// The client line and its reversal settle F1 together, so both are marked; the other lines are
// in no group and stay open.
TEST_F(Reversal, RedNegatesTheAmounts) {
    // The blanks around the document number are expected to be dropped: "  ST 1 " is stored as "ST
    // 1".
    EXPECT_EQ(journal::StornareNota(db, 7, QDate(2026, 3, 10), QStringLiteral("  ST 1 "),
                                    TipStornare::Rosu),
              8);
    EXPECT_EQ(
        note(8),
        (QStringList{"1|V01|10.03.2026|4111|STORNO|-100|0|ST 1|F1|A|LEI|0|0|0|5|D|ana|15.01.2026 "
                     "10:20:30|S1|True",
                     "2|V01|10.03.2026|707|STORNO|0|-100|ST 1|F1|Null|LEI|0|0|0|Null|D|ana|"
                     "15.01.2026 10:20:30|S1|True",
                     "3|V01|10.03.2026|5124|STORNO|-49,75|0|ST 1||Null|EUR|4,975|-10|0|Null|D|ana|"
                     "15.01.2026 10:20:30|S1|False",
                     "4|V01|10.03.2026|581|STORNO|0|-49,75|ST 1||Null|LEI|0|0|0|Null|D|ana|"
                     "15.01.2026 10:20:30|S1|False"}));
    EXPECT_EQ(note(7).size(), 4) << "the reversed note stays";
}

TEST_F(Reversal, BlackExchangesDebitAndCredit) {
    journal::StornareNota(db, 7, QDate(2026, 3, 10), QStringLiteral("ST"), TipStornare::Negru);
    EXPECT_EQ(
        note(8),
        (QStringList{"1|V01|10.03.2026|4111|STORNO|0|100|ST|F1|A|LEI|0|0|0|5|D|ana|15.01.2026 "
                     "10:20:30|S1|True",
                     "2|V01|10.03.2026|707|STORNO|100|0|ST|F1|Null|LEI|0|0|0|Null|D|ana|15.01.2026 "
                     "10:20:30|S1|True",
                     "3|V01|10.03.2026|5124|STORNO|0|49,75|ST||Null|EUR|4,975|0|10|Null|D|ana|"
                     "15.01.2026 10:20:30|S1|False",
                     "4|V01|10.03.2026|581|STORNO|49,75|0|ST||Null|LEI|0|0|0|Null|D|ana|"
                     "15.01.2026 10:20:30|S1|False"}));
}

TEST_F(Reversal, ANoteWithoutLinesWritesNothing) {
    // Note 6 does not exist, so 0 stands for "nothing posted" and the count stays at the fixture's
    // four lines.
    EXPECT_EQ(
        journal::StornareNota(db, 6, QDate(2026, 3, 10), QStringLiteral("ST"), TipStornare::Rosu),
        0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toInt(), 4);
}

TEST_F(Reversal, RefusesTheInputInTheWindowsOrder) {
    // A number made only of blanks counts as missing, and when the kind is missing too, the
    // document message comes first.
    const struct {
        const char* doc;
        std::optional<TipStornare> kind;
        const char* refusal;
    } cases[] = {
        {"  ", TipStornare::Rosu, "Va rugam introduceti numar document !"},
        {"", std::nullopt, "Va rugam introduceti numar document !"},
        {"ST", std::nullopt, "Va rugam alegeti tipul stornarii !"},
        {" ST", TipStornare::Negru, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(journal::reversalRefusal(QString::fromLatin1(c.doc), c.kind),
                  QString::fromLatin1(c.refusal))
            << c.doc;
}

}  // namespace
