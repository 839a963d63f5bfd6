#include <QPushButton>
#include <QWindow>
#include <functional>

#include "InvoiceWindowFixture.h"
#include "support/ui/Screenshot.h"

namespace {

using namespace invoicetest;
using InvoicePickers = InvoiceWindowTest;

// The VAT rates of a new company: 21 % first, each rate on its own analytic account.
const char* const kNewCompanyRates =
    "DELETE FROM vu_COTE; INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (1, '4426.21', 21), "
    "(2, '4427.21', 21), (3, '4426.11', 11), (4, '4427.11', 11)";

// A press and a release at the middle of the control (near the arrow of a list), sent to the
// window as the mouse sends them, so that an open list takes the release.
void clickThroughWindow(QWidget* control) {
    const QRect area = control->rect();
    const QPoint inside = qobject_cast<QComboBox*>(control)
                              ? QPoint(area.right() - 6, area.center().y())
                              : area.center();
    QWindow* window = control->window()->windowHandle();
    const QPoint at = control->mapTo(control->window(), inside);
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

// Whether the left edge of the picker's box shows the first characters of its text.
bool showsStart(QComboBox* picker) {
    QLineEdit* edit = picker->lineEdit();
    edit->repaint();  // the box scrolls its text as it paints
    return edit->cursorPositionAt(QPoint(edit->contentsRect().left() + 2, edit->height() / 2)) == 0;
}

// A fresh invoice takes the first VAT rate with its account, the VAT list showing that entry, so
// an invoice typed without opening the list posts its VAT on that account; "Stergere" keeps the
// account with the rate. Reopening a pending invoice stored without an account takes the account
// of its rate.
TEST_F(InvoicePickers, VatAccountFollowsTheRate) {
    struct Case {
        const char* what;
        TipFactura tip;
        bool newCompany;
        const char* account;
        double rate;
        const char* posted;
    };
    const Case cases[] = {
        {"older file, purchase", TipFactura::Cumparare, false, "4426", 19,
         "1:401:0.0:119.0 2:601:100.0:0.0 3:4426:19.0:0.0"},
        {"new company, purchase", TipFactura::Cumparare, true, "4426.21", 21,
         "1:401:0.0:121.0 2:601:100.0:0.0 3:4426.21:21.0:0.0"},
        {"new company, sale", TipFactura::Vanzare, true, "4427.21", 21,
         "1:4111:121.0:0.0 2:707:0.0:100.0 3:4427.21:0.0:21.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.newCompany) db.execute(QString::fromLatin1(kNewCompanyRates));
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        invoices::FereastraFactura& form = open(c.tip);
        const QString account = QString::fromLatin1(c.account);
        const QString entry = account + QLatin1Char('_') + QString::number(c.rate);
        EXPECT_EQ(box(Camp::CONTTVA), account);
        EXPECT_EQ(form.procentTva(), c.rate);
        EXPECT_TRUE(form.cboTVA->isVisible());
        EXPECT_EQ(form.cboTVA->currentText(), entry);

        responder.answer(platform::kAnswerYes);
        form.cmdSterge->click();
        EXPECT_EQ(messages().size(), 1);
        EXPECT_EQ(box(Camp::CONTTVA), account);
        EXPECT_EQ(form.procentTva(), c.rate);

        typeHeader(form, QStringLiteral("F1"));
        typeAndLeave(Camp::FARATVA, QStringLiteral("100"), Camp::TVA);
        form.cmdSalvare->click();
        EXPECT_EQ(messages(), QStringList());
        EXPECT_EQ(
            db.scalar(QStringLiteral("SELECT ifnull(group_concat(NRLINIE || ':' || CONT || "
                                     "':' || DEBIT || ':' || CREDIT, ' '), '') FROM (SELECT * FROM "
                                     "Vu_LINII ORDER BY NRLINIE)"))
                .toText(),
            QString::fromLatin1(c.posted));
        window.reset();
    }

    db.execute(QString::fromLatin1(kNewCompanyRates));
    db.execute(
        QStringLiteral("INSERT INTO vu_lin_c (Utilizator, JURNAL, DATAINR, CONTTVA, "
                       "COTATVA) VALUES ('ana', 'CU', '2026-03-01', '', 11)"));
    invoices::FereastraFactura& form = open(TipFactura::Cumparare);
    EXPECT_EQ(box(Camp::CONTTVA), QStringLiteral("4426.11"));
    EXPECT_EQ(form.procentTva(), 11);
    EXPECT_EQ(form.cboTVA->currentText(), QStringLiteral("4426.11_11"));
    EXPECT_FALSE(testsupport::saveScreenshot(form, QStringLiteral("frmPrelCump_cote")).isEmpty());
}

// The VAT list opens and stays open on a click, as the account picker's does, on itself or on
// the VAT account box; the keys that would move its closed choice open it instead.
TEST_F(InvoicePickers, VatListOpensAsTheOtherPickers) {
    db.execute(QStringLiteral("INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (3, '4428', 9)"));
    invoices::FereastraFactura& form = open(TipFactura::Cumparare);
    const struct {
        const char* what;
        std::function<void()> act;
        QComboBox* list;
    } cases[] = {
        {"account picker clicked", [&] { clickThroughWindow(form.cboCont); }, form.cboCont},
        {"VAT list clicked", [&] { clickThroughWindow(form.cboTVA); }, form.cboTVA},
        {"VAT account box clicked", [&] { clickThroughWindow(form.caseta(Camp::CONTTVA)); },
         form.cboTVA},
        {"Down on the VAT list",
         [&] {
             form.cboTVA->setFocus();
             QTest::keyClick(form.cboTVA, Qt::Key_Down);
         },
         form.cboTVA},
        {"a digit typed on the VAT list",
         [&] {
             form.cboTVA->setFocus();
             QTest::keyClick(form.cboTVA, Qt::Key_4);
         },
         form.cboTVA},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_TRUE(c.list->view()->isVisible());
        EXPECT_EQ(form.cboTVA->currentText(), QStringLiteral("4426_19"));
        c.list->hidePopup();
        QApplication::processEvents();
        QApplication::setActiveWindow(&form);
    }
    EXPECT_EQ(messages(), QStringList());
}

// A picker's long entry shows its start, the code, once picked by Enter or by a click in the
// list, and when a pending invoice reopens.
TEST_F(InvoicePickers, LongEntryShowsItsStart) {
    const QString entry =
        QStringLiteral("2131-Echipamente tehnologice (maşini, utilaje şi instalaţii de lucru)");
    invoices::FereastraFactura& form = open(TipFactura::Cumparare);
    typeInto(form.cboJurnal, QStringLiteral("Cumparari"));
    const struct {
        const char* what;
        std::function<void()> pick;
    } cases[] = {
        {"Enter", [&] { typeInto(form.cboCont, QStringLiteral("2131")); }},
        {"click",
         [&] {
             form.caseta(Camp::CONT)->clear();
             clickEntry(form.cboCont, entry);
         }},
        {"reopened",
         [&] {
             form.cmdIesire->click();
             open(TipFactura::Cumparare);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.pick();
        EXPECT_EQ(box(Camp::CONT), QStringLiteral("2131"));
        EXPECT_EQ(current->cboCont->currentText(), entry);
        EXPECT_TRUE(showsStart(current->cboCont));
    }
    EXPECT_FALSE(
        testsupport::saveScreenshot(*current, QStringLiteral("frmPrelCump_cont")).isEmpty());
    EXPECT_EQ(messages(), QStringList());
}

}  // namespace
