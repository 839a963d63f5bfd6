#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>

#include "closing/ui/ClosingCommands.h"
#include "closing/ui/frmPrelReevaluare.h"
#include "data/ParametriSocietate.h"
#include "journal/ui/TransferListener.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/QStringPrint.h"
#include "support/TableRows.h"
#include "support/ui/Screenshot.h"
#include "support/ui/TabChain.h"
#include "support/ui/WindowFit.h"

namespace {

using closing::ui::frmPrelReevaluare;
using journal::TransferTarget;

// The main window with the period-end commands over a company of the fiscal year 2026, logged
// in as ana, with the rate of EUR on 15.12.2026 only and one open receivable of 80 EUR booked
// at 390 lei on the clients' account; every dialog answered by the responder.
class RevaluationWindow : public ::testing::Test {
protected:
    RevaluationWindow() : db(login.company.path()) {
        data::ContCDifConv = QStringLiteral("665");
        data::ContVDifConv = QStringLiteral("765");
        data::ContClienti = QStringLiteral("4111");
        journal::setTransferListener([this](TransferTarget target) { told.push_back(target); });
        db.execute(QStringLiteral(
            "INSERT INTO vu_VAL2 VALUES ('EUR', '2026-12-15', 4.9875); "
            "INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (1, 'Alfa', 'C'); "
            "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, COD, DEVDEBIT, "
            "DEVCREDIT, TERT, MARCA) VALUES (1, 1, '2026-03-10', '4111', 390, 0, 'EUR', 80, 0, "
            "1, 'F1')"));
        main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
        main.show();
    }
    ~RevaluationWindow() override {
        journal::setTransferListener({});
        data::ContCDifConv.clear();
        data::ContVDifConv.clear();
        data::ContClienti.clear();
    }

    frmPrelReevaluare& open() {
        main.command(QStringLiteral("mnuReevaluare"))->trigger();
        auto* w = qobject_cast<frmPrelReevaluare*>(main.mdiArea->activeSubWindow()->widget());
        EXPECT_TRUE(w);
        return *w;
    }

    QStringList rows(const QString& sql) { return testsupport::tableRows(db, sql); }

    testsupport::LoggedInCompany login{QStringLiteral("ana")};
    platform::db::Connection db;
    platform::ScriptedResponder responder;
    std::vector<TransferTarget> told;
    shell::frmMain main{{closing::commands()}};
};

// The window opens on the fiscal year's end with the currencies listed and none chosen; a
// refusal keeps it open; with a currency and a day that has its rate, the note is staged dated
// the year's end, the main window told, and the window closes.
TEST_F(RevaluationWindow, StagesTheNoteAtTheChosenDaysRateAndCloses) {
    frmPrelReevaluare& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Reevaluare solduri in devize"));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Important !"));
    EXPECT_TRUE(w.Text1->toPlainText().endsWith(
        QStringLiteral("Daca marcarea nu este corecta, operatia de reevaluare nu se poate "
                       "efectua.")));
    EXPECT_EQ(w.DTPicker->date(), QDate(2026, 12, 31));
    EXPECT_EQ(w.DTPicker->displayFormat(), QStringLiteral("dd/MM/yyyy"));
    ASSERT_EQ(w.cboCodDeviza->count(), 1);
    EXPECT_EQ(w.cboCodDeviza->itemText(0), QStringLiteral("EUR-EURO"));
    EXPECT_EQ(w.cboCodDeviza->currentText(), QString());
    EXPECT_EQ(w.cmdCancel->toolTip(), QStringLiteral("Inchidere fereastra"));
    EXPECT_TRUE(testsupport::fitsInside(*main.mdiArea->activeSubWindow(),
                                        main.mdiArea->viewport()->rect()));
    EXPECT_TRUE(testsupport::hasTitleAndCloseOnly(*main.mdiArea->activeSubWindow()));
    EXPECT_EQ(w.focusWidget(), w.cboCodDeviza);
    EXPECT_EQ(testsupport::tabChain(w),
              (QStringList{"cboCodDeviza", "DTPicker", "cmdOK", "cmdCancel"}));
    ASSERT_FALSE(
        testsupport::saveScreenshot(*main.mdiArea->activeSubWindow(), QStringLiteral("frmReeval"))
            .isEmpty());

    w.cmdOK->click();
    EXPECT_EQ(testsupport::takeMessages(responder),
              QStringList{QStringLiteral("Va rugam selectati o deviza !|16|Dureska")});
    w.cboCodDeviza->setCurrentIndex(0);
    w.cmdOK->click();
    EXPECT_EQ(testsupport::takeMessages(responder),
              QStringList{QStringLiteral("Va rugam introduceti cursul in tabela Valute ! Lipseste "
                                         "cursul EUR din 31.12.2026.|16|Dureska")});
    EXPECT_EQ(main.mdiArea->subWindowList().size(), 1);
    EXPECT_TRUE(told.empty());

    w.DTPicker->setDate(QDate(2026, 12, 15));
    w.cmdOK->click();
    EXPECT_EQ(testsupport::takeMessages(responder),
              (QStringList{QStringLiteral("Nu exista inregistrari marcate|0|Dureska"),
                           QStringLiteral("Nota de reevaluare EUR va fi datata 31.12.2026 si va "
                                          "cuprinde soldurile pana la aceasta data, la cursul din "
                                          "15.12.2026: 4,9875.|64|Dureska"),
                           QStringLiteral("Nota de reevaluare a fost salvata in grila Diverse "
                                          "!|64|Dureska")}));
    EXPECT_EQ(told, std::vector<TransferTarget>{TransferTarget::Voucher});
    EXPECT_TRUE(main.mdiArea->subWindowList().isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT NRLINIE, CONT, EXPL, PLATA, INCASARE, TERT, NUMETERT, "
                                  "MARCA, UserName FROM vu_Div ORDER BY NRLINIE")),
              (QStringList{QStringLiteral("1|4111|EUR REEVALUARE 4,9875|9|0|1|Alfa|F1|ana"),
                           QStringLiteral("2|765|REEVALUARE|0|9||||ana")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT JURNAL, DOC, CODVAL, DATADOC FROM vu_Div2")),
              QStringList{QStringLiteral("OD|REEVALUARE|LEI|31.12.2026")});
}

// The rate of an earlier day while the currency has one of a later day up to the year's end:
// the window names the note's day and the rate's and asks whether to go on, "Nu" first and
// staging nothing; "Da" stages the note at the year's end at the chosen day's rate.
TEST_F(RevaluationWindow, AnEarlierRateWithALaterOneStoredIsAskedFirst) {
    db.execute(QStringLiteral(
        "INSERT INTO vu_VAL2 VALUES ('EUR', '2026-11-30', 5.006), ('EUR', '2026-12-31', 5.0454)"));
    frmPrelReevaluare& w = open();
    w.cboCodDeviza->setCurrentIndex(0);
    w.DTPicker->setDate(QDate(2026, 11, 30));
    w.cmdOK->click();
    const QString question = QStringLiteral(
        "Nota de reevaluare EUR va fi datata 31.12.2026 si va cuprinde soldurile pana la aceasta "
        "data, la cursul din 30.11.2026: 5,006.\nIn tabela Valute exista si cursul din "
        "31.12.2026: 5,0454.\nContinuati cu cursul din 30.11.2026 ?|292|Dureska");
    EXPECT_EQ(testsupport::takeMessages(responder),
              (QStringList{QStringLiteral("Nu exista inregistrari marcate|0|Dureska"), question}));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM vu_Div UNION ALL "
                                  "SELECT count(*) FROM vu_Div2")),
              (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_TRUE(told.empty());
    ASSERT_EQ(main.mdiArea->subWindowList().size(), 1);

    responder.answer(platform::kAnswerOk).answer(platform::kAnswerYes);
    w.cmdOK->click();
    EXPECT_EQ(testsupport::takeMessages(responder).mid(1, 2),
              (QStringList{question, QStringLiteral("Nota de reevaluare a fost salvata in grila "
                                                    "Diverse !|64|Dureska")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT EXPL FROM vu_Div WHERE NRLINIE = 1")),
              QStringList{QStringLiteral("EUR REEVALUARE 5,006")});
    EXPECT_EQ(rows(QStringLiteral("SELECT DATADOC FROM vu_Div2")),
              QStringList{QStringLiteral("31.12.2026")});
    EXPECT_EQ(told, std::vector<TransferTarget>{TransferTarget::Voucher});
}

// A staging that fails keeps nothing of the note: the error is reported naming the routine
// and the window closes.
TEST_F(RevaluationWindow, AFailedStagingKeepsNothing) {
    db.execute(QStringLiteral("ALTER TABLE vu_Div2 RENAME TO vu_Div2_"));
    frmPrelReevaluare& w = open();
    w.cboCodDeviza->setCurrentIndex(0);
    w.DTPicker->setDate(QDate(2026, 12, 15));
    w.cmdOK->click();
    const QStringList messages = testsupport::takeMessages(responder);
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages[2].contains(
        QStringLiteral(" in procedura SoldPeMarca din Form frmPrelReevaluare Linia: 0|0|")))
        << messages[2].toStdString();
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(main.mdiArea->subWindowList().isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM vu_Div")),
              QStringList{QStringLiteral("0")});
}

// "Iesire" closes the window with nothing written.
TEST_F(RevaluationWindow, IesireClosesWithNothingWritten) {
    frmPrelReevaluare& w = open();
    w.cboCodDeviza->setCurrentIndex(0);
    w.cmdCancel->click();
    EXPECT_TRUE(main.mdiArea->subWindowList().isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM vu_Div")),
              QStringList{QStringLiteral("0")});
    EXPECT_TRUE(responder.requests().empty());
}

}  // namespace
