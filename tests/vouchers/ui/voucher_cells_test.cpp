#include <QPushButton>
#include <utility>

#include "VoucherWindowFixture.h"
#include "platform/MessageCodes.h"
#include "support/ui/TypedAmounts.h"

namespace {

using namespace vouchertest;
using VoucherCells = VoucherWindowTest;

// Amounts: none on a line without a number; starting one side clears the other; a text that is
// no number is refused with the editor left open and the old amount kept. Lines written take the
// document number as their document text, and as their reference on partner accounts only.
TEST_F(VoucherCells, AmountsAndDefaultsOfAWrittenLine) {
    vouchers::frmDiverse& form = open();
    form.txtFields[2]->setText(QStringLiteral("F 9"));
    table()->setFocus();
    table()->setCurrentIndex(model()->index(0, kPlata));
    QTest::keyClick(table(), Qt::Key_5);  // the edit does not start
    EXPECT_EQ(testsupport::openEditor(table()), nullptr);

    chooseAccount(0, QStringLiteral("4111"));
    chooseAccount(1, QStringLiteral("704"));
    typeCell(0, kPlata, QStringLiteral("100"));
    table()->setCurrentIndex(model()->index(0, kIncasare));
    table()->edit(model()->index(0, kIncasare));
    EXPECT_EQ(cell(0, kPlata), QStringLiteral("0,00"));  // at once
    QTest::keyClick(testsupport::openEditor(table()), Qt::Key_Escape);
    typeCell(0, kIncasare, QStringLiteral("60"));
    for (const char* wrong : {"abc", ""}) {
        typeCell(1, kPlata, QString::fromLatin1(wrong));
        EXPECT_EQ(messages(), QStringList{"Va rugam introduceti o valoare numerica !|16|Dureska"});
        ASSERT_NE(testsupport::openEditor(table()), nullptr);
        QTest::keyClick(testsupport::openEditor(table()), Qt::Key_Escape);
        EXPECT_EQ(cell(1, kPlata), QStringLiteral("0,00"));
    }
    typeCell(1, kPlata, QStringLiteral("100"));
    table()->setCurrentIndex(model()->index(2, kExpl));  // leaves the line: written
    EXPECT_EQ(stored(), (QStringList{"1|1|4111|Clienţi|-|F 9|0|60|F 9",
                                     "2|2|704|Venituri din servicii pre|-|-|100|0|F 9"}));
    EXPECT_EQ(form.txtSoldDebitor->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form.txtSoldCreditor->text(), QStringLiteral("40,00"));

    // "Soldare": refused on a line with an amount, the balance on an empty line.
    table()->setCurrentIndex(model()->index(1, kExpl));
    form.cmdSoldare->click();
    EXPECT_EQ(messages(), QStringList{"Va rugam introduceti un cont pentru soldare !|16|Dureska"});
    chooseAccount(2, QStringLiteral("5121"));
    form.cmdSoldare->click();
    EXPECT_EQ(cell(2, kIncasare), QStringLiteral("40,00"));
    EXPECT_EQ(form.txtSoldCreditor->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(messages().isEmpty());
}

// Clicks by column: the reference of a client line waits for its partner, the partner cell for
// an account; the explanation and the amounts lock on a line without account; lists hide.
TEST_F(VoucherCells, ClickDispatchByColumn) {
    vouchers::frmDiverse& form = open();
    chooseAccount(0, QStringLiteral("4111"));
    clickCell(0, kMarca);
    EXPECT_EQ(messages(), QStringList{"Va rugam selectati tert !|16|Dureska"});
    clickCell(1, kNumeTert);
    EXPECT_EQ(messages(), QStringList{"Va rugam selectati contul !|16|Dureska"});
    EXPECT_FALSE(form.lstTerti->isVisible());

    clickCell(1, kExpl);
    EXPECT_TRUE(form.TDBGrid1->isColumnLocked(kExpl));
    table()->setCurrentIndex(model()->index(0, kExpl));  // by keyboard: still locked
    EXPECT_TRUE(form.TDBGrid1->isColumnLocked(kExpl));
    clickCell(0, kExpl);
    EXPECT_FALSE(form.TDBGrid1->isColumnLocked(kExpl));
    clickCell(1, kIncasare);
    EXPECT_TRUE(form.TDBGrid1->isColumnLocked(kPlata));
    EXPECT_TRUE(form.TDBGrid1->isColumnLocked(kIncasare));

    clickCell(0, kCotaTva);
    EXPECT_TRUE(form.cboContTVA->isVisible());
    EXPECT_EQ(form.cboContTVA->currentText(), QStringLiteral("4426_19"));
    clickCell(0, kDocExplicatie);
    EXPECT_FALSE(form.cboContTVA->isVisible());
    clickCell(1, kCotaTva);  // no account: no list
    EXPECT_FALSE(form.cboContTVA->isVisible());
    EXPECT_TRUE(messages().isEmpty());
}

// Two users with the same line and group numbers: DEL of a base line clears the group's VAT
// rate on the user's lines only; "Stergere" answered No keeps all, answered Yes removes the
// user's lines and header only and numbers from 1 again; a failure changes nothing.
TEST_F(VoucherCells, DeletingTouchesOnlyTheUsersRows) {
    const QString insert = QStringLiteral(
        "INSERT INTO vu_Div (NRLINIE, CONT, PLATA, INCASARE, COTATVA, LINREF, UserName) VALUES "
        "(?, ?, ?, ?, ?, 1, ?)");
    for (const char* user : {"ana", "bogdan"}) {
        db.execute(insert, {1, "371", 100.0, 0.0, 19.0, user});
        db.execute(insert, {2, "4426", 19.0, 0.0, platform::Variant::null(), user});
    }
    db.execute(
        QStringLiteral("INSERT INTO vu_Div2 (DOC, CODVAL, CURS, UserName) VALUES "
                       "('D1', 'EUR', 4.97, 'ana'), ('D2', 'LEI', 0, 'bogdan')"));
    vouchers::frmDiverse& form = open();
    table()->setFocus();
    table()->setCurrentIndex(model()->index(0, kCont));  // 371, the base line
    QTest::keyClick(table(), Qt::Key_Delete);
    EXPECT_EQ(stored(), QStringList{"2|1|4426|-|-|-|19|0|-"});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM vu_Div WHERE COTATVA = 19")).toInt(),
              1);  // bogdan's
    EXPECT_EQ(form.TDBGrid1->footerText(kPlata), QStringLiteral("19,00"));

    responder.answerWith([](const platform::DialogRequest&, QWidget*) {
        return platform::DialogAnswer{platform::kAnswerNo, {}, false, {}};
    });
    form.cmdSterge->click();
    EXPECT_EQ(stored().size(), 1);

    responder.answerWith([](const platform::DialogRequest&, QWidget*) {
        return platform::DialogAnswer{platform::kAnswerYes, {}, false, {}};
    });
    db.execute(
        QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON vu_Div "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    messages();
    form.cmdSterge->click();
    const QStringList failed = messages();
    ASSERT_EQ(failed.size(), 2);
    EXPECT_TRUE(failed[1].endsWith(QStringLiteral("|0|EroareStergere"))) << failed[1].toStdString();
    EXPECT_EQ(form.txtFields[2]->text(), QStringLiteral("D1"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM vu_Div2")).toInt(), 2);

    db.execute(QStringLiteral("DROP TRIGGER refuse"));
    responder.answer(platform::kAnswerYes);
    form.cmdSterge->click();
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(stored(QStringLiteral("bogdan")).size(), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(DOC) FROM vu_Div2")).toText(),
              QStringLiteral("D2"));
    EXPECT_EQ(form.txtFields[0]->text() + QLatin1Char('|') + form.txtFields[1]->text() +
                  QLatin1Char('|') + form.txtFields[2]->text(),
              QStringLiteral("|0|"));
    EXPECT_EQ(model()->rowCount(), 1);  // the new-row line
    chooseAccount(0, QStringLiteral("5121"));
    EXPECT_EQ(cell(0, kNrLinie) + QLatin1Char('/') + cell(0, kLinRef), QStringLiteral("1/1"));
}

// An amount is kept to the ban, a half away from zero; one beyond 999.999.999.999,99 is refused
// naming the limit, a text that is no number as such.
TEST_F(VoucherCells, AmountsAreKeptWithTwoDecimalsUpToTheLargest) {
    open();
    chooseAccount(0, QStringLiteral("4111"));
    for (const testsupport::TypedAmount& c : testsupport::kTypedAmounts) {
        typeCell(0, kPlata, QString::fromLatin1(c.typed));
        if (!c.kept) {
            EXPECT_EQ(messages(), QStringList{c.refusal}) << c.typed;
            QTest::keyClick(testsupport::openEditor(table()), Qt::Key_Escape);
            continue;
        }
        table()->setCurrentIndex(model()->index(1, kExpl));  // the line is written
        EXPECT_EQ(stored().first().section(QLatin1Char('|'), 6, 6), QString::fromLatin1(c.kept))
            << c.typed;
    }
    typeCell(0, kPlata, QStringLiteral("9") + QString(307, QLatin1Char('0')));
    EXPECT_EQ(messages(), QStringList{testsupport::kBeyondLargest});
    QTest::keyClick(testsupport::openEditor(table()), Qt::Key_Escape);
    EXPECT_EQ(cell(0, kPlata), QStringLiteral("999.999.999.999,99"));
}

}  // namespace
