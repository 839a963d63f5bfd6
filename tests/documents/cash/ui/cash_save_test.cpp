#include <QDateEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTreeWidget>
#include <vector>

#include "CashWindowFixture.h"
#include "documents/cash/ui/CashCommands.h"
#include "platform/MessageCodes.h"
#include "shell/ui/ShellCommands.h"
#include "shell/ui/frmMain.h"
#include "support/ui/RateRefusals.h"

namespace {

using namespace cashtest;

// Supplier invoice F9 of BETA SA (partner 2): 500 on the credit of 401, and 1.000 in the till
// 5311, note 1.
class CashSave : public CashWindowTest {
protected:
    CashSave() {
        db.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, "
            "CREDIT, MARCA, TERT, COD, CURS, DOC) VALUES "
            "(1, 1, 'JC', '2026-03-01', '401', 0, 500, 'F9', 2, 'LEI', 0, 'F9'), "
            "(1, 2, 'JC', '2026-03-01', '371', 500, 0, 'F9', Null, 'LEI', 0, 'F9'), "
            "(1, 3, 'JC', '2026-03-01', '5311', 1000, 0, Null, Null, 'LEI', 0, 'D1'), "
            "(1, 4, 'JC', '2026-03-01', '1012', 0, 1000, Null, Null, 'LEI', 0, 'D1')"));
    }

    // Document C 1 of 10.03.2026 in journal RC: BETA SA's invoice F9 paid from its reference
    // list, then a fee of 30 on 627 still being edited.
    void typeDocument(cash::frmCasa& form) {
        form.dtpDataInr->setDate(QDate(2026, 3, 10));
        form.txtFields[2]->setText(QStringLiteral("C 1"));
        chooseAccount(0, QStringLiteral("401"));
        choosePartner(0, QStringLiteral("BETA SA"));
        clickCell(0, kMarca);
        ASSERT_TRUE(form.lstRefSuma->isVisible());
        ASSERT_EQ(form.lstRefSuma->text(0, 2), QStringLiteral("500,00"));
        QTreeWidgetItem* item = form.lstRefSuma->topLevelItem(0);
        QTest::mouseClick(form.lstRefSuma->viewport(), Qt::LeftButton, {},
                          form.lstRefSuma->visualItemRect(item).center());
        chooseAccount(1, QStringLiteral("627"));
        const QModelIndex fee = model()->index(1, kPlata);
        table()->setCurrentIndex(fee);
        model()->setData(fee, QStringLiteral("30"));  // still pending
        QApplication::setActiveWindow(top_);          // the pickers' pop-ups took it
    }

    // The lines of the cash note, "NRLINIE:CONT:DEBIT:CREDIT:MARCA:LITM" in order.
    QString posted() {
        return db
            .scalar(QStringLiteral(
                "SELECT ifnull(group_concat(NRLINIE || ':' || CONT || ':' || DEBIT || ':' || "
                "CREDIT || ':' || ifnull(MARCA, '') || ':' || ifnull(LITM, '-'), ' '), '') FROM "
                "(SELECT * FROM Vu_LINII WHERE NDI > 1 ORDER BY NDI, NRLINIE)"))
            .toText();
    }

    QWidget* top_ = nullptr;  // the window the pickers' pop-ups give the focus back to
};

// From the menu: the window opens once however often it is asked for; "Salvare" posts the
// document as one balanced note, settles the invoice it pays and leaves the window ready for
// the next document, its line numbers going on.
TEST_F(CashSave, OpenedFromTheMenuAndPosted) {
    db.execute(QStringLiteral("INSERT INTO UTILIZATORI (NUME, TIP) VALUES ('ana', 0)"));
    shell::frmMain main({shell::commands(), cash::commands()});
    main.resize(1280, 800);
    main.show();
    main.command(QStringLiteral("mnuCasa"))->trigger();
    main.command(QStringLiteral("mnuCasa"))->trigger();
    ASSERT_EQ(main.mdiArea->subWindowList().size(), 1);
    QMdiSubWindow* child = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->isMaximized());
    EXPECT_EQ(child->windowTitle(), QStringLiteral("Casa"));
    auto* form = qobject_cast<cash::frmCasa*>(child->widget());
    ASSERT_TRUE(form);
    top_ = &main;
    window.reset(form);  // the fixture's helpers reach the window through it; the main window
    const auto owned = qScopeGuard([this] { window.release(); });  // owns it
    EXPECT_EQ(form->txtFields[3]->text(), QStringLiteral("RC"));
    typeDocument(*form);
    EXPECT_EQ(form->txtSoldCreditor->text(), QStringLiteral("530,00"));

    form->cmdSalvare->click();
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(posted(), QStringLiteral("1:401:500.0:0.0:F9:A 2:627:30.0:0.0::- "
                                       "3:5311:0.0:500.0:F9:- 4:5311:0.0:30.0::-"));
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT count(DISTINCT NDI) FROM Vu_LINII WHERE NDI > 1")).toInt(),
        1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT LITM FROM Vu_LINII WHERE NDI = 1 AND CONT = '401'"))
                  .toText(),
              QStringLiteral("A"));
    EXPECT_EQ(stored(), QStringList());
    EXPECT_EQ(header(), QString());
    EXPECT_EQ(model()->rowCount(), 1);  // the new-row line
    EXPECT_EQ(QStringList({form->TDBGrid1->footerText(kPlata), form->txtSoldCreditor->text(),
                           form->txtFields[0]->text(), form->txtFields[2]->text(),
                           form->txtFields[3]->text()}),
              (QStringList{"0,00", "0,00", "", "", "RC"}));
    EXPECT_EQ(form->dtpDataInr->date(), QDate(2026, 3, 10));

    chooseAccount(0, QStringLiteral("627"));  // the numbering goes on
    EXPECT_EQ(stored(), QStringList{"3|627|-|-|0|0|-|3"});
    main.mdiArea->closeAllSubWindows();
    EXPECT_EQ(messages(), QStringList());
}

// A refusal is shown with its icon, the focus goes to its field or line, and nothing is
// posted; the first fault alone is reported.
TEST_F(CashSave, RefusalsAndTheirFocus) {
    struct Case {
        const char* what;
        std::function<void(cash::frmCasa&)> change;
        QString message;
        std::function<QWidget*(cash::frmCasa&)> focus;
        int row;
    };
    std::vector<Case> cases = {
        {"closed month",
         [this](cash::frmCasa&) {
             db.execute(QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2026, 3)"));
         },
         "Inregistrarea este efectuata intr-o perioada care este inchisa|64|Dureska", nullptr, -1},
        {"no document", [](cash::frmCasa& f) { f.txtFields[2]->setText(QStringLiteral("  ")); },
         "Va rugam introduceti numarul documentului !|16|Dureska",
         [](cash::frmCasa& f) -> QWidget* { return f.txtFields[2]; }, -1},
        {"currency without rate",
         [](cash::frmCasa& f) {
             f.optValuta->click();
             f.txtFields[0]->setText(QStringLiteral("EUR"));
         },
         "Va rugam introduceti cursul !|16|Dureska", nullptr, -1},
        {"no partner",
         [this](cash::frmCasa&) {
             db.execute(QStringLiteral("UPDATE vu_Casa SET NUMETERT = Null WHERE CONT = '401'"));
         },
         "Pentru contul 401 trebuie sa alegeti tert !|16|Dureska",
         [this](cash::frmCasa&) -> QWidget* { return table(); }, 0},
    };
    for (const testsupport::RateRefusal& r : testsupport::kRateRefusals)
        cases.push_back(
            {r.what,
             [r](cash::frmCasa& f) { testsupport::typeEuroRate(f, QString::fromUtf8(r.rate)); },
             QString::fromUtf8(r.message) + QStringLiteral("|16|Dureska"),
             [](cash::frmCasa& f) -> QWidget* { return f.txtFields[1]; }, -1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.execute(QStringLiteral("DELETE FROM vu_Casa; DELETE FROM VU_INCHIDERI"));
        cash::frmCasa& form = open();
        top_ = &form;
        typeDocument(form);
        table()->setCurrentIndex(model()->index(1, kCont));
        c.change(form);
        form.cmdSalvare->click();
        EXPECT_EQ(messages(), QStringList{c.message});
        if (c.focus) {
            EXPECT_TRUE(c.focus(form)->hasFocus());
        }
        if (c.row >= 0) {
            EXPECT_EQ(form.TDBGrid1->currentRow(), c.row);
        }
        EXPECT_EQ(posted(), QString());
        EXPECT_EQ(stored().size(), 2);
        window.reset();
    }
}

// In the rate box a point is a decimal sign: "4.970" is 4,97 lei for a euro.
TEST_F(CashSave, RateWithAPointIsDecimal) {
    cash::frmCasa& form = open();
    top_ = &form;
    form.dtpDataInr->setDate(QDate(2026, 3, 10));
    form.txtFields[2]->setText(QStringLiteral("C 2"));
    chooseAccount(0, QStringLiteral("627"));
    typeCell(0, kPlata, QStringLiteral("30"));
    QApplication::setActiveWindow(top_);
    form.optValuta->click();
    form.txtFields[0]->setText(QStringLiteral("EUR"));
    form.txtFields[1]->setText(QStringLiteral("4.970"));
    responder.answer(platform::kAnswerYes);  // the till holds no euro
    form.cmdSalvare->click();
    EXPECT_EQ(posted(), QStringLiteral("1:627:149.1:0.0::- 2:5311:0.0:149.1::-"));
}

// A posting that fails is reported in the posting error form under the default title; nothing
// is posted or marked and the document stays as it was.
TEST_F(CashSave, FailedPostingKeepsTheDocument) {
    db.execute(
        QStringLiteral("CREATE TRIGGER refuz BEFORE INSERT ON Vu_LINII WHEN NEW.NRLINIE = 3 "
                       "BEGIN SELECT RAISE(ABORT, 'linia refuzata'); END"));
    cash::frmCasa& form = open();
    top_ = &form;
    typeDocument(form);
    form.cmdSalvare->click();
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Eroare  1811 - linia refuzata"));
    EXPECT_TRUE(shown[0].contains("Procedura: SalvareDateInInregistrari Linia: "));
    EXPECT_TRUE(shown[0].endsWith("|16|Dureska"));
    EXPECT_EQ(posted(), QString());
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT LITM FROM Vu_LINII WHERE CONT = '401'")).isNull());
    EXPECT_EQ(stored().size(), 2);
    EXPECT_EQ(form.txtFields[2]->text(), QStringLiteral("C 1"));
    EXPECT_EQ(form.TDBGrid1->footerText(kPlata), QStringLiteral("530,00"));
}

// A payment that leaves the till below 0 on its day asks first, "Nu" the default: "Nu" posts
// nothing and keeps the document, "Da" posts it; one within the till posts without a word.
TEST_F(CashSave, APaymentBeyondTheTillAsksFirst) {
    cash::frmCasa& form = open();
    top_ = &form;
    form.dtpDataInr->setDate(QDate(2026, 3, 10));
    const auto pay = [&](const char* doc, const char* amount) {
        form.txtFields[2]->setText(QString::fromLatin1(doc));
        chooseAccount(0, QStringLiteral("627"));
        model()->setData(model()->index(0, kPlata), QString::fromLatin1(amount));
        QApplication::setActiveWindow(top_);
    };
    pay("C 1", "400");
    form.cmdSalvare->click();
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(posted(), QStringLiteral("1:627:400.0:0.0::- 2:5311:0.0:400.0::-"));

    pay("C 2", "10600");  // the 600 left and 10.000
    const QString question = QStringLiteral(
        "Dupa acest document soldul casei (contul 5311) ajunge la -10.000,00 LEI pe 10.03.2026. "
        "Soldul casei nu poate fi negativ. Salvati totusi documentul ?|292|Dureska");
    form.cmdSalvare->click();
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().defaultValue, platform::kAnswerNo);
    EXPECT_EQ(messages(), QStringList{question});
    EXPECT_EQ(posted(), QStringLiteral("1:627:400.0:0.0::- 2:5311:0.0:400.0::-"));
    EXPECT_EQ(stored().size(), 1);

    responder.answer(platform::kAnswerYes);
    form.cmdSalvare->click();
    EXPECT_EQ(messages(), QStringList{question});
    EXPECT_EQ(posted(), QStringLiteral("1:627:400.0:0.0::- 2:5311:0.0:400.0::- "
                                       "1:627:10600.0:0.0::- 2:5311:0.0:10600.0::-"));
    EXPECT_EQ(stored(), QStringList());
}

// A euro payment from the euro till of journal RV (5314) beyond the 100 euro it holds asks in
// lei, at the document's rate, and in euro.
TEST_F(CashSave, AEuroPaymentBeyondTheEuroTillAsksInLeiAndInEuro) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, COD, DEVDEBIT, "
        "DEVCREDIT) VALUES (1, 5, '2026-03-02', '5314', 500, 0, 'EUR', 100, 0)"));
    cash::frmCasa& form = open();
    top_ = &form;
    form.dtpDataInr->setDate(QDate(2026, 3, 10));
    QTest::mouseClick(form.txtFields[3], Qt::LeftButton);
    emit form.cboRegistruCasa->activated(1);
    form.txtFields[2]->setText(QStringLiteral("C 3"));
    chooseAccount(0, QStringLiteral("627"));
    typeCell(0, kPlata, QStringLiteral("120"));
    QApplication::setActiveWindow(top_);
    testsupport::typeEuroRate(form, QStringLiteral("5"));
    form.cmdSalvare->click();
    EXPECT_EQ(messages(),
              QStringList{"Dupa acest document soldul casei (contul 5314) ajunge la -100,00 LEI pe "
                          "10.03.2026, soldul casei (contul 5314) ajunge la -20,00 EUR pe "
                          "10.03.2026. Soldul casei nu poate fi negativ. Salvati totusi "
                          "documentul ?|292|Dureska"});
    EXPECT_EQ(posted(), QString());
    EXPECT_EQ(stored().size(), 1);
}

}  // namespace
