#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>

#include "BankWindowFixture.h"
#include "platform/MessageCodes.h"
#include "support/ui/Screenshot.h"

namespace {

using namespace banktest;

// Supplier BETA SA with invoice F1 of 1,000.00 lei less payments of 300.00 and 200.00, and
// invoice U1 of 100.00 USD; a line on 401 for that partner, its account just taken.
class BankReferences : public BankWindowTest {
protected:
    BankReferences() {
        db.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, MARCA, TERT, COD, "
            "CURS, DEVDEBIT, DEVCREDIT) VALUES "
            "(1, 1, '2026-03-01', '401', 0, 1000, 'F1', 2, 'LEI', 0, 0, 0), "
            "(2, 1, '2026-03-02', '401', 300, 0, 'F1', 2, 'LEI', 0, 0, 0), "
            "(3, 1, '2026-03-03', '401', 200, 0, 'F1', 2, 'LEI', 0, 0, 0), "
            "(4, 1, '2026-03-04', '401', 0, 460, 'U1', 2, 'USD', 4.6, 0, 100)"));
    }

    bank::frmBanca& openOnTheLine() {
        bank::frmBanca& form = open();
        form.dtpDataInr->setDate(QDate(2026, 3, 10));
        chooseAccount(0, QStringLiteral("401"));
        choosePartner(0, QStringLiteral("BETA SA"));
        clickCell(0, kMarca);
        return form;
    }

    void choose(bank::frmBanca& form, const QString& reference) {
        for (int i = 0; i < form.lstRefSuma->topLevelItemCount(); ++i)
            if (form.lstRefSuma->text(i, 0) == reference) {
                QTreeWidgetItem* item = form.lstRefSuma->topLevelItem(i);
                QTest::mouseClick(form.lstRefSuma->viewport(), Qt::LeftButton, {},
                                  form.lstRefSuma->visualItemRect(item).center());
                return;
            }
        ADD_FAILURE() << "no reference " << reference.toStdString();
    }
};

// The partner's open references with what remains of each; one chosen fills the line's
// payment and the footers.
TEST_F(BankReferences, ListedAndChosen) {
    bank::frmBanca& form = openOnTheLine();
    ASSERT_TRUE(form.lstRefSuma->isVisible());
    EXPECT_EQ(form.lstRefSuma->headerItem()->text(3), QStringLiteral("Valoare [LEI]"));
    QStringList listed;
    for (int i = 0; i < form.lstRefSuma->topLevelItemCount(); ++i)
        listed << QStringList({form.lstRefSuma->text(i, 0), form.lstRefSuma->text(i, 1),
                               form.lstRefSuma->text(i, 2), form.lstRefSuma->text(i, 3)})
                      .join(QLatin1Char('|'));
    EXPECT_EQ(listed, (QStringList{"F1|01.03.2026|LEI|500,00", "U1|04.03.2026|USD|100,00"}));

    choose(form, QStringLiteral("F1"));
    EXPECT_FALSE(form.lstRefSuma->isVisible());
    EXPECT_EQ(stored(), QStringList{"1|401|Furnizori|2|F1|500|0||ana"});
    EXPECT_EQ(form.TDBGrid1->footerText(kPlata), QStringLiteral("500,00"));
    EXPECT_EQ(messages(), QStringList());
}

// A reference chosen on a line of the statement is not offered again on the next line; once the
// first line pays only part of it, the next is offered the rest.
TEST_F(BankReferences, TheStatementsLinesAreTakenOff) {
    bank::frmBanca& form = openOnTheLine();
    choose(form, QStringLiteral("F1"));
    auto listed = [&] {
        chooseAccount(1, QStringLiteral("401"));
        choosePartner(1, QStringLiteral("BETA SA"));
        clickCell(1, kMarca);
        QStringList references;
        for (int i = 0; i < form.lstRefSuma->topLevelItemCount(); ++i)
            references << form.lstRefSuma->text(i, 0) + QLatin1Char('|') +
                              form.lstRefSuma->text(i, 3);
        form.lstRefSuma->hide();
        return references;
    };
    EXPECT_EQ(listed(), QStringList{"U1|100,00"});
    typeCell(0, kPlata, QStringLiteral("200"));
    EXPECT_EQ(listed(), (QStringList{"F1|300,00", "U1|100,00"}));
    EXPECT_EQ(messages(), QStringList());
}

// A reference in a currency without a rate on the document's date writes nothing; a partner
// without open invoices gets no list.
TEST_F(BankReferences, RefusedOrNone) {
    bank::frmBanca& form = openOnTheLine();
    choose(form, QStringLiteral("U1"));
    EXPECT_FALSE(form.lstRefSuma->isVisible());
    EXPECT_EQ(
        messages(),
        QStringList{"Va rog introduceti cursul pentru valuta: USD in data: 10.03.2026|0|Dureska"});
    EXPECT_EQ(cell(0, kMarca), QString());
    EXPECT_EQ(cell(0, kPlata), QStringLiteral("0,00"));

    db.execute(QStringLiteral("UPDATE Vu_LINII SET LITM = 'A'"));
    clickCell(0, kMarca);
    EXPECT_FALSE(form.lstRefSuma->isVisible());
    EXPECT_EQ(messages(), QStringList{"Nu exista facturi pentru aceasta societate !|64|Dureska"});
}

// A reference typed while the list is open is the line's, as typed: F10 begins like F1, and the
// list neither searches for it nor puts F1 in the cell.
TEST_F(BankReferences, TypedReferenceStaysAsTyped) {
    bank::frmBanca& form = openOnTheLine();
    ASSERT_TRUE(form.lstRefSuma->isVisible());
    testsupport::typeAtFocus(QStringLiteral("F10"));
    EXPECT_FALSE(form.lstRefSuma->isVisible());
    EXPECT_EQ(cell(0, kMarca), QStringLiteral("F10"));
    EXPECT_EQ(cell(0, kPlata), QStringLiteral("0,00"));
    EXPECT_EQ(messages(), QStringList());
}

// An invoice typed "f1" joins F1: the row says so in a column of its own, the list widened for
// it and kept within a window of 1280 by 800.
TEST_F(BankReferences, JoinedSpellingsAreNamed) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, MARCA, TERT, COD, "
        "CURS, DEVDEBIT, DEVCREDIT) VALUES (5, 1, '2026-03-05', '401', 0, 100, 'f1', 2, 'LEI', "
        "0, 0, 0)"));
    bank::frmBanca& form = open();
    form.resize(1280, 800);
    form.dtpDataInr->setDate(QDate(2026, 3, 10));
    chooseAccount(0, QStringLiteral("401"));
    choosePartner(0, QStringLiteral("BETA SA"));
    clickCell(0, kMarca);
    controls::CellList* list = form.lstRefSuma;
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->headerItem()->text(4), QStringLiteral("Observatii"));
    EXPECT_EQ(list->text(0, 0) + QLatin1Char('|') + list->text(0, 3) + QLatin1Char('|') +
                  list->text(0, 4),
              QStringLiteral("F1|600,00|reuneste \"F1\", \"f1\""));
    EXPECT_EQ(list->text(1, 0) + QLatin1Char('|') + list->text(1, 4), QStringLiteral("U1|"));
    EXPECT_LE(list->geometry().right(), list->parentWidget()->width());
    EXPECT_GE(list->header()->sectionSize(4),
              list->fontMetrics().horizontalAdvance(list->text(0, 4)));
    testsupport::saveScreenshot(form, QStringLiteral("frmBanca_lstRefSuma_reuneste"));
}

}  // namespace
