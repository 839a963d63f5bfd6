#include <QDateEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <vector>

#include "BankWindowFixture.h"
#include "documents/bank/ui/BankCommands.h"
#include "platform/MessageCodes.h"
#include "shell/ui/ShellCommands.h"
#include "shell/ui/frmMain.h"
#include "support/ui/RateRefusals.h"

namespace {

using namespace banktest;

class BankSave : public BankWindowTest {
protected:
    ~BankSave() override {
        for (QString* account :
             {&data::ContCheltuieliDifConversie, &data::ContVenituriDifConversie})
            account->clear();
    }

    // Document OP 1 of 10.03.2026 in journal JB: a payment of 100 to BETA SA on 401, then a
    // bank fee of 30 on 627 still being edited.
    void typeDocument(bank::frmBanca& form) {
        form.dtpDataInr->setDate(QDate(2026, 3, 10));
        form.txtFields[2]->setText(QStringLiteral("OP 1"));
        chooseAccount(0, QStringLiteral("401"));
        choosePartner(0, QStringLiteral("BETA SA"));
        typeCell(0, kPlata, QStringLiteral("100"));
        chooseAccount(1, QStringLiteral("627"));
        typeCell(1, kPlata, QStringLiteral("30"));
        QApplication::setActiveWindow(top_);  // the pickers' pop-ups took it
    }

    // The posted lines, "NDI:NRLINIE:CONT:DEBIT:CREDIT:DOC" in order.
    QString posted() {
        return db
            .scalar(
                QStringLiteral("SELECT ifnull(group_concat(NDI || ':' || NRLINIE || ':' || CONT || "
                               "':' || DEBIT || ':' || CREDIT || ':' || DOC, ' '), '') FROM "
                               "(SELECT * FROM Vu_LINII ORDER BY NDI, NRLINIE)"))
            .toText();
    }

    QWidget* top_ = nullptr;  // the window the pickers' pop-ups give the focus back to
};

// From the menu: the window opens once however often it is asked for; "Salvare", reached from the
// keyboard (Ctrl+Tab leaves the grid from the line being typed, then Ctrl+S), posts the document as
// one balanced note, with the conversion-difference accounts empty since it writes no difference
// line, and leaves the window ready for the next one.
TEST_F(BankSave, OpenedFromTheMenuAndPosted) {
    db.execute(QStringLiteral("INSERT INTO UTILIZATORI (NUME, TIP) VALUES ('ana', 0)"));
    shell::frmMain main({shell::commands(), bank::commands()});
    main.resize(1280, 800);
    main.show();
    main.command(QStringLiteral("mnuBanca"))->trigger();
    main.command(QStringLiteral("mnuBanca"))->trigger();
    ASSERT_EQ(main.mdiArea->subWindowList().size(), 1);
    QMdiSubWindow* child = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->isMaximized());
    auto* form = qobject_cast<bank::frmBanca*>(child->widget());
    ASSERT_TRUE(form);
    top_ = &main;
    window.reset(form);  // the fixture's helpers reach the window through it; the main window
    const auto owned = qScopeGuard([this] { window.release(); });  // owns it
    EXPECT_EQ(form->txtFields[3]->text(), QStringLiteral("JB"));
    typeDocument(*form);

    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->cmdSalvare);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(posted(), QStringLiteral("1:1:401:100.0:0.0:OP 1 1:2:5121:0.0:100.0:OP 1 "
                                       "1:3:627:30.0:0.0:OP 1 1:4:5121:0.0:30.0:OP 1"));
    EXPECT_EQ(stored(), QStringList());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM vu_Banc2")).toInt(), 0);
    EXPECT_EQ(model()->rowCount(), 1);  // the new-row line
    EXPECT_EQ(form->TDBGrid1->footerText(kPlata), QStringLiteral("0,00"));
    EXPECT_EQ(form->txtFields[2]->text(), QString());
    EXPECT_EQ(form->txtFields[3]->text(), QStringLiteral("JB"));

    chooseAccount(0, QStringLiteral("627"));  // the numbering goes on
    EXPECT_EQ(cell(0, kNrLinie), QStringLiteral("3"));
    main.mdiArea->closeAllSubWindows();
    EXPECT_EQ(messages(), QStringList());
}

// A payment that leaves a residual within the tolerance writes it on a conversion-difference
// account: with that account empty the posting is refused naming its caption and tab in the
// company parameters, which open; once set, the same document posts.
TEST_F(BankSave, MissingDifferenceAccountOpensTheParameters) {
    db.execute(QStringLiteral(
        "INSERT INTO UTILIZATORI (NUME, TIP) VALUES ('ana', 0);"
        "UPDATE vu_PAR SET Abatere = 0.05;"
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, CREDIT, MARCA, TERT, "
        "COD, CURS, DEVDEBIT, DEVCREDIT, DOC) VALUES (1, 1, 'JC', '2026-03-01', '401', 0, 1000, "
        "'F1', 2, 'LEI', 0, 0, 0, 'F1');"
        "INSERT INTO vu_Banca (NRLINIE, CONT, TERT, NUMETERT, MARCA, PLATA, INCASARE, "
        "DocExplicatie, UserName) VALUES (1, '401', 2, 'BETA SA', 'F1', 999.95, 0, 'F1', 'ana')"));
    data::AbatereAdmisa = 0.05;
    const auto tolerance = qScopeGuard([] { data::AbatereAdmisa = 0; });
    shell::frmMain main({shell::commands(), bank::commands()});
    main.resize(1280, 800);
    main.show();
    main.command(QStringLiteral("mnuBanca"))->trigger();
    QMdiSubWindow* child = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(child);
    auto* form = qobject_cast<bank::frmBanca*>(child->widget());
    ASSERT_TRUE(form);
    form->dtpDataInr->setDate(QDate(2026, 3, 10));
    form->txtFields[2]->setText(QStringLiteral("OP 2"));

    form->cmdSalvare->click();
    EXPECT_EQ(messages(), QStringList{"Va rog completati in parametrii societatii, pagina "
                                      "\"Configurare2\": Cont Venit Diferenta Conversie|16|"
                                      "Dureska"});
    QMdiSubWindow* parameters = main.mdiArea->activeSubWindow();
    ASSERT_NE(parameters, child);
    EXPECT_EQ(parameters->widget()->objectName(), QStringLiteral("frmParamSoc"));
    EXPECT_EQ(posted(), QStringLiteral("1:1:401:0.0:1000.0:F1"));
    parameters->close();

    data::ContVenituriDifConversie = QStringLiteral("7651");
    main.mdiArea->setActiveSubWindow(child);
    form->cmdSalvare->click();
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(posted(), QStringLiteral("1:1:401:0.0:1000.0:F1 2:1:401:1000.0:0.0:OP 2 "
                                       "2:2:5121:0.0:999.95:OP 2 2:3:7651:0.0:0.05:OP 2"));
    main.mdiArea->closeAllSubWindows();
}

// A refusal is shown with its icon, the focus goes to its field or line, and nothing is
// posted; the first fault alone is reported.
TEST_F(BankSave, RefusalsAndTheirFocus) {
    data::ContCheltuieliDifConversie = QStringLiteral("6651");
    data::ContVenituriDifConversie = QStringLiteral("7651");
    struct Case {
        const char* what;
        std::function<void(bank::frmBanca&)> change;
        QString message;
        std::function<QWidget*(bank::frmBanca&)> focus;
        int row;
    };
    std::vector<Case> cases = {
        {"closed month",
         [this](bank::frmBanca&) {
             db.execute(QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2026, 3)"));
         },
         "Inregistrarea este efectuata intr-o perioada care este inchisa|64|Dureska", nullptr, -1},
        {"no journal nor document",
         [](bank::frmBanca& f) {
             f.txtFields[3]->clear();
             f.txtFields[2]->clear();
         },
         "Va rugam introduceti codul jurnal !|16|Dureska", nullptr, -1},
        {"no document", [](bank::frmBanca& f) { f.txtFields[2]->setText(QStringLiteral("  ")); },
         "Va rugam introduceti numarul documentului !|16|Dureska",
         [](bank::frmBanca& f) -> QWidget* { return f.txtFields[2]; }, -1},
        {"currency without rate",
         [](bank::frmBanca& f) {
             f.optValuta->click();
             f.txtFields[0]->setText(QStringLiteral("EUR"));
         },
         "Va rugam introduceti cursul !|16|Dureska", nullptr, -1},
        {"no partner",
         [this](bank::frmBanca&) {
             db.execute(QStringLiteral("UPDATE vu_Banca SET NUMETERT = Null WHERE CONT = '401'"));
         },
         "Pentru contul 401 trebuie sa alegeti tert !|16|Dureska",
         [this](bank::frmBanca&) -> QWidget* { return table(); }, 0},
    };
    for (const testsupport::RateRefusal& r : testsupport::kRateRefusals)
        cases.push_back(
            {r.what,
             [r](bank::frmBanca& f) { testsupport::typeEuroRate(f, QString::fromUtf8(r.rate)); },
             QString::fromUtf8(r.message) + QStringLiteral("|16|Dureska"),
             [](bank::frmBanca& f) -> QWidget* { return f.txtFields[1]; }, -1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.execute(QStringLiteral("DELETE FROM vu_Banca; DELETE FROM VU_INCHIDERI"));
        bank::frmBanca& form = open();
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
TEST_F(BankSave, RateWithAPointIsDecimal) {
    bank::frmBanca& form = open();
    top_ = &form;
    typeDocument(form);
    form.optValuta->click();
    form.txtFields[0]->setText(QStringLiteral("EUR"));
    form.txtFields[1]->setText(QStringLiteral("4.970"));
    form.cmdSalvare->click();
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(posted(), QStringLiteral("1:1:401:497.0:0.0:OP 1 1:2:5121:0.0:497.0:OP 1 "
                                       "1:3:627:149.1:0.0:OP 1 1:4:5121:0.0:149.1:OP 1"));
}

// A posting that fails is reported in the posting error form, a refusal of the program as its
// text alone; the document stays as it was.
TEST_F(BankSave, FailedPostingKeepsTheDocument) {
    data::ContCheltuieliDifConversie = QStringLiteral("6651");
    data::ContVenituriDifConversie = QStringLiteral("7651");
    db.execute(
        QStringLiteral("CREATE TRIGGER refuz BEFORE INSERT ON Vu_LINII WHEN NEW.NRLINIE = 3 "
                       "BEGIN SELECT RAISE(ABORT, 'linia refuzata'); END"));
    bank::frmBanca& form = open();
    top_ = &form;
    typeDocument(form);
    form.cmdSalvare->click();
    EXPECT_EQ(messages(), QStringList{"Eroare  1811 - linia refuzataLinia 270\nProcedura: "
                                      "SalvareDateInInregistrari Linia: 30|16|"
                                      "SalvareDateInInregistrari"});
    EXPECT_EQ(posted(), QString());
    EXPECT_EQ(stored().size(), 2);
    EXPECT_EQ(form.txtFields[2]->text(), QStringLiteral("OP 1"));
    EXPECT_EQ(form.TDBGrid1->footerText(kPlata), QStringLiteral("130,00"));

    // The program's own refusal is its text alone.
    db.execute(
        QStringLiteral("DROP TRIGGER refuz; UPDATE Vu_JUR SET CONT = NULL WHERE COD = 'JB'"));
    form.cmdSalvare->click();
    EXPECT_EQ(messages(), QStringList{"Jurnalul JB nu are cont asociat !|16|Dureska"});
    EXPECT_EQ(posted(), QString());
    EXPECT_EQ(stored().size(), 2);
    EXPECT_EQ(form.txtFields[2]->text(), QStringLiteral("OP 1"));
}

}  // namespace
