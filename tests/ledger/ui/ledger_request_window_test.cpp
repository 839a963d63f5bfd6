#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "data/ParametriSocietate.h"
#include "ledger/ui/frmRapCarteMare.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "support/FiscalYear.h"
#include "support/LoggedInCompany.h"
#include "support/ui/Screenshot.h"

using ledger::frmRapCarteMare;
using ledger::LedgerKind;

namespace {

const QString kAnyUpper = QStringLiteral("9ZZZZZZZZZZZZZZZ-End cont");

// The fiscal year 2024 and the partners' accounts, as the login loads them.
struct CompanyYear {
    explicit CompanyYear(const QString& company) {
        testsupport::setFiscalYear(company, QDate(2024, 1, 1), QDate(2024, 12, 31));
        data::ContClienti = QStringLiteral("4111");
        data::ContFurnizori = QStringLiteral("401");
    }
    ~CompanyYear() {
        data::DataInceputExercitiu = data::DataSfarsitExercitiu = QDate();
        data::ContClienti.clear();
        data::ContFurnizori.clear();
    }
};

QColor background(const QComboBox& list) { return list.palette().color(QPalette::Base); }
QColor tooltip() { return QApplication::palette().color(QPalette::ToolTipBase); }
QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }

// A company of the template (its chart and the journal OD, no cost centre) on 2024.
class LedgerRequestWindow : public ::testing::Test {
protected:
    testsupport::LoggedInCompany login{QStringLiteral("ana")};
    platform::db::Connection db{login.company.path()};
    CompanyYear year{login.company.path()};
    platform::ScriptedResponder responder;
};

}  // namespace

TEST_F(LedgerRequestWindow, OpensOnTheGlobalLedgerOfTheYear) {
    frmRapCarteMare window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Listare Carte Mare"));
    EXPECT_EQ(window.kind(), LedgerKind::Global);
    EXPECT_TRUE(window.optGlobala->isChecked());
    EXPECT_EQ(window.cboContdela->currentText(), QStringLiteral("0-Start cont"));
    EXPECT_EQ(window.cboContla->currentText(), kAnyUpper);
    for (const QComboBox* list :
         {window.cboContdela, window.cboContla, window.cboCodJurnal, window.cboCodDeviza}) {
        EXPECT_FALSE(list->isEnabled()) << list->objectName().toStdString();
        EXPECT_EQ(background(*list), buttonFace()) << list->objectName().toStdString();
    }
    EXPECT_GE(window.cboContdela->findText(QStringLiteral("401-"), Qt::MatchStartsWith), 0);
    EXPECT_EQ(window.cboContla->count(), window.cboContdela->count());
    EXPECT_TRUE(window.cboCodJurnal->currentText().isEmpty());
    EXPECT_EQ(window.cboCodJurnal->itemText(0), QStringLiteral("OD-OPERATIUNI DIVERSE"));
    EXPECT_EQ(window.cboCodDeviza->currentText(), QStringLiteral("LEI"));
    EXPECT_TRUE(window.ckbDeviza->isEnabled());
    EXPECT_FALSE(window.ckbDeviza->isChecked());
    EXPECT_EQ(window.cbxFont->currentText(), QStringLiteral("8"));
    EXPECT_EQ(window.cbxFont->count(), 4);
    EXPECT_EQ(window.DTPickerdela->date(), QDate(2024, 1, 1));
    EXPECT_EQ(window.DTPickerla->date(), QDate(2024, 12, 31));
    for (const QCheckBox* box : {window.ckbCumuliant, window.ckbAfisSoldPer, window.ckbInregMarcate,
                                 window.chkDetaliiCont})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    const QWidget* hiddenControls[] = {window.frmCC, window.fraOperatie, window.OptTR,
                                       window.optOperatie};
    for (const QWidget* hidden : hiddenControls)
        EXPECT_FALSE(hidden->isVisibleTo(&window)) << hidden->objectName().toStdString();
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    window.show();
    EXPECT_FALSE(testsupport::saveScreenshot(window, QStringLiteral("frmRapCarteMare")).isEmpty());
}

// Each kind sets the account range, what can be typed and the cost-centre frame.
TEST_F(LedgerRequestWindow, KindOptionsSetTheirControls) {
    frmRapCarteMare window;
    const struct {
        QRadioButton* frmRapCarteMare::*option;
        LedgerKind kind;
        QString lower;
        QString upper;
        bool accounts;
        bool journal;
    } cases[] = {
        {&frmRapCarteMare::optPartiala, LedgerKind::Partial, "1-Start cont", kAnyUpper, true, true},
        {&frmRapCarteMare::optUnjurnal, LedgerKind::Journal, "0-Start cont", kAnyUpper, true, true},
        {&frmRapCarteMare::optClienti, LedgerKind::Clients, "41-Start cont",
         "41ZZZZZZZZZZZZZZ-End cont", false, false},
        {&frmRapCarteMare::optFurnizori, LedgerKind::Suppliers, "40-Start cont",
         "40ZZZZZZZZZZZZZZ-End cont", false, false},
        {&frmRapCarteMare::optGlobala, LedgerKind::Global, "0-Start cont", kAnyUpper, false, false},
    };
    for (const auto& c : cases) {
        (window.*c.option)->click();
        SCOPED_TRACE((window.*c.option)->objectName().toStdString());
        EXPECT_EQ(window.kind(), c.kind);
        EXPECT_EQ(window.cboContdela->currentText(), c.lower);
        EXPECT_EQ(window.cboContla->currentText(), c.upper);
        EXPECT_EQ(window.cboContdela->isEnabled(), c.accounts);
        EXPECT_EQ(window.cboContla->isEnabled(), c.accounts);
        EXPECT_EQ(background(*window.cboContla), c.accounts ? tooltip() : buttonFace());
        EXPECT_EQ(window.cboCodJurnal->isEnabled(), c.journal);
        EXPECT_EQ(background(*window.cboCodJurnal), c.journal ? tooltip() : buttonFace());
        EXPECT_FALSE(window.frmCC->isVisibleTo(&window));
    }
}

// "&Jurnal" keeps the journal chosen under "&Partiala"; "&Partiala" and the partner kinds
// clear it.
TEST_F(LedgerRequestWindow, JournalKeptOnlyByTheJournalKind) {
    frmRapCarteMare window;
    window.optPartiala->click();
    window.cboCodJurnal->setCurrentIndex(0);
    window.optUnjurnal->click();
    EXPECT_EQ(window.cboCodJurnal->currentText(), QStringLiteral("OD-OPERATIUNI DIVERSE"));
    EXPECT_EQ(
        ledger::ledgerChapter(ledger::prepareLedger(window.request(), QDate(2025, 1, 10)).query),
        QStringLiteral("CM_CONTJNL"));
    window.optPartiala->click();
    EXPECT_TRUE(window.cboCodJurnal->currentText().isEmpty());
    window.cboCodJurnal->setCurrentIndex(0);
    window.optClienti->click();
    EXPECT_TRUE(window.cboCodJurnal->currentText().isEmpty());
}

// Without cost centres both lists hold the one entry whose code reads "0", and "Centre de cost"
// selects it; "&Globala" hides the frame again.
TEST_F(LedgerRequestWindow, NoCostCentres) {
    frmRapCarteMare window;
    for (const QComboBox* list : {window.cboPrimCC, window.cboUltimCC}) {
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->itemText(0), QStringLiteral("0-Nu exista inregistrari !"));
    }
    window.optCC->click();
    EXPECT_EQ(window.kind(), LedgerKind::CostCentres);
    EXPECT_TRUE(window.frmCC->isVisibleTo(&window));
    EXPECT_EQ(window.cboPrimCC->currentText(), QStringLiteral("0-Nu exista inregistrari !"));
    EXPECT_EQ(window.cboUltimCC->currentText(), QStringLiteral("0-Nu exista inregistrari !"));
    window.optGlobala->click();
    EXPECT_FALSE(window.frmCC->isVisibleTo(&window));
}

// "Centre de cost" selects the first and last detail cost centre (treasury codes and summary
// centres left out) and the first and last account, the accounts open to typing.
TEST_F(LedgerRequestWindow, CostCentreKindSelectsTheWholeRanges) {
    db.execute(QStringLiteral(
        "INSERT INTO vu_cc (COD, TITLU, UTILIZABIL, TIP) VALUES ('C1', 'Productie', 'D', NULL), "
        "('C2', 'Vanzari', 'd', ''), ('C3', 'Total', 'N', NULL), ('T1', 'Casa', 'D', 'T')"));
    frmRapCarteMare window;
    EXPECT_TRUE(window.cboPrimCC->currentText().isEmpty());
    window.ckbDeviza->click();
    window.cboCodJurnal->setEditText(QStringLiteral("OD"));
    window.optCC->click();
    EXPECT_EQ(window.cboPrimCC->currentText(), QStringLiteral("C1-Productie"));
    EXPECT_EQ(window.cboUltimCC->currentText(), QStringLiteral("C2-Vanzari"));
    EXPECT_EQ(window.cboUltimCC->count(), 2);
    EXPECT_EQ(background(*window.cboPrimCC), tooltip());
    EXPECT_EQ(window.cboContdela->currentIndex(), 0);
    EXPECT_EQ(window.cboContla->currentIndex(), window.cboContla->count() - 1);
    EXPECT_TRUE(window.cboContdela->isEnabled() && window.cboContla->isEnabled());
    EXPECT_EQ(background(*window.cboContdela), tooltip());
    EXPECT_FALSE(window.cboCodJurnal->isEnabled());
    EXPECT_EQ(window.cboCodJurnal->currentText(), QStringLiteral("OD"));
    EXPECT_TRUE(window.cboCodDeviza->isEnabled());
    window.show();
    EXPECT_FALSE(
        testsupport::saveScreenshot(window, QStringLiteral("frmRapCarteMare_CC")).isEmpty());

    window.cmdCMOK->click();
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.requests()[0].kind, platform::DialogRequest::Kind::Preview);
}

// Ticking the currency opens its list on the first currency; clearing it locks the list again.
// Typing in an account list completes the first account that begins with the keys.
TEST_F(LedgerRequestWindow, CurrencyBoxAndTypeAhead) {
    frmRapCarteMare window;
    window.ckbDeviza->click();
    EXPECT_TRUE(window.cboCodDeviza->isEnabled());
    EXPECT_EQ(background(*window.cboCodDeviza), tooltip());
    EXPECT_EQ(window.cboCodDeviza->currentText(), QStringLiteral("EUR-EURO"));
    window.optPartiala->click();
    EXPECT_TRUE(window.cboCodDeviza->isEnabled());
    EXPECT_EQ(
        ledger::ledgerChapter(ledger::prepareLedger(window.request(), QDate(2025, 1, 10)).query),
        QStringLiteral("CM_CUMULI_VAL"));
    window.ckbDeviza->click();
    EXPECT_FALSE(window.cboCodDeviza->isEnabled());
    EXPECT_EQ(background(*window.cboCodDeviza), buttonFace());
    EXPECT_EQ(
        ledger::ledgerChapter(ledger::prepareLedger(window.request(), QDate(2025, 1, 10)).query),
        QStringLiteral("CM_CUMULI"));

    const int first401 = window.cboContdela->findText(QStringLiteral("401"), Qt::MatchStartsWith);
    window.cboContdela->setEditText(QString());
    QTest::keyClicks(window.cboContdela, QStringLiteral("401"));
    EXPECT_EQ(window.cboContdela->currentIndex(), first401);
    EXPECT_EQ(window.cboContdela->currentText(), window.cboContdela->itemText(first401));
}

// A refusal is shown in the system message box and leaves the controls as they were; an error
// is shown in the standard form. A start on 1 January of this year keeps the cumulative row.
TEST_F(LedgerRequestWindow, RefusalsAreShownAndTheFormKeepsItsValues) {
    frmRapCarteMare window;
    window.optPartiala->click();
    window.cboContdela->setEditText(QStringLiteral("5"));
    window.cboContla->setEditText(QStringLiteral("4"));
    window.cmdCMOK->click();
    window.optUnjurnal->click();
    window.cmdCMOK->click();
    window.cboCodJurnal->setCurrentIndex(0);
    window.cbxFont->setEditText(QStringLiteral("mare"));
    const QDate firstOfYear(QDate::currentDate().year(), 1, 1);
    window.DTPickerdela->setDate(firstOfYear);
    window.DTPickerla->setDate(firstOfYear.addDays(-1));
    window.cmdCMOK->click();
    EXPECT_TRUE(window.ckbCumuliant->isChecked());
    window.cbxFont->setCurrentIndex(1);
    window.cmdCMOK->click();
    QStringList shown;
    for (const platform::DialogRequest& r : responder.requests()) {
        EXPECT_EQ(r.kind, platform::DialogRequest::Kind::StandardMessage);
        EXPECT_EQ(r.title, QCoreApplication::applicationName());
        shown << r.text + QLatin1Char('|') + QString::number(r.buttons);
    }
    EXPECT_EQ(
        shown,
        (QStringList{
            "Limita superioara conturi trebuie sa fie cel putin egala cu cea inferioara|0",
            "Rog selectati un jurnal|0",
            "Eroare 13 - Type mismatch in procedura cmdCMOK_Click din Form frmRapCarteMare "
            "Linia: 0|0",
            "Data de inceput trebuie sa fie mai mica ca cea de sfarsit sau ca cea prezenta|0"}));
    responder.clear();
    EXPECT_TRUE(window.ckbCumuliant->isChecked());
    EXPECT_EQ(window.kind(), LedgerKind::Journal);
    EXPECT_EQ(window.cboCodJurnal->currentText(), QStringLiteral("OD-OPERATIUNI DIVERSE"));
    EXPECT_EQ(window.cbxFont->currentText(), QStringLiteral("7"));
    EXPECT_EQ(window.DTPickerdela->date(), firstOfYear);

    window.DTPickerla->setDate(firstOfYear);
    window.ckbCumuliant->setChecked(true);
    window.DTPickerdela->setDate(firstOfYear.addDays(-1));
    window.cmdCMOK->click();
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_TRUE(responder.requests()[0].text.startsWith(
        QStringLiteral("Nu exista inregistrari aferente perioadei ")));
    EXPECT_TRUE(window.ckbCumuliant->isChecked());
}

// A year reopened ahead of the calendar: the window proposes its period from today, which OK
// accepts, the opening note of the year's first day among the period's lines.
TEST_F(LedgerRequestWindow, AYearReopenedAheadOfTheCalendarProposesAPeriodItAccepts) {
    const QDate today = QDate::currentDate();
    const QDate first(today.year() + 1, 1, 1);
    testsupport::setFiscalYear(login.company.path(), first, QDate(first.year(), 12, 31));
    db.execute(QStringLiteral(
                   "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, DOC, CONT, DEBIT, CREDIT, "
                   "COD) VALUES (1, 1, 'OD', ?1, 'REDESCHIDERE', '5121', 100, 0, 'LEI'), "
                   "(1, 2, 'OD', ?1, 'REDESCHIDERE', '1012', 0, 100, 'LEI')"),
               {first});
    frmRapCarteMare window;
    EXPECT_EQ(window.DTPickerdela->date(), today);
    EXPECT_EQ(window.DTPickerla->date(), QDate(first.year(), 12, 31));
    window.cmdCMOK->click();
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.requests()[0].kind, platform::DialogRequest::Kind::Preview)
        << responder.requests()[0].text.toStdString();
}

// OK runs the query and shows the ledger; the cost-centre kind opens its own modeless preview.
TEST_F(LedgerRequestWindow, OkShowsTheLedgerInAPreview) {
    db.execute(QStringLiteral("UPDATE Vu_Info SET DENUMIRE = 'ALFA SRL'"));
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, DOC, CONT, DEBIT, CREDIT, COD) "
        "VALUES (1, 1, 'OD', '2024-03-05', 'F1', '401', 0, 100, 'LEI'), "
        "(1, 2, 'OD', '2024-03-05', 'F1', '5121', 100, 0, 'LEI')"));
    frmRapCarteMare window;
    window.cmdCMOK->click();
    ASSERT_EQ(responder.requests().size(), 1u);
    const platform::DialogRequest& shown = responder.requests()[0];
    EXPECT_EQ(shown.kind, platform::DialogRequest::Kind::Preview);
    EXPECT_EQ(shown.title, QStringLiteral("Listare Carte Mare"));
    ASSERT_TRUE(shown.document);
    QStringList texts;
    for (const auto& page : shown.document->pages)
        for (const auto& text : page.texts) texts << text.text;
    for (const char* expected : {"ALFA SRL", "TOTAL CARTE MARE", "5121", "100,00"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(expected))) << expected;
}

TEST_F(LedgerRequestWindow, IesireClosesTheWindow) {
    frmRapCarteMare window;
    window.show();
    window.cmdCMCancel->click();
    EXPECT_FALSE(window.isVisible());
}
