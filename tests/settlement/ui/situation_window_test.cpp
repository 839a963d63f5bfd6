/*
 * Exercises the window of the partner situation from its opening state to the reports it previews.
 * The fixture prepares a company with a 2024 fiscal year, and each test builds its own window on
 * it. Clicks on the boxes change which lists and fields are enabled and what they hold;
 * "cmdJurnalOK" then turns the choices into a message or a report. Both kinds of outcome end in
 * the scripted responder, whose requests are read in the order of the presses.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "settlement/SituationCompany.h"
#include "settlement/ui/frmRapScadentar.h"
#include "support/FiscalYear.h"
#include "support/ui/Screenshot.h"

using platform::DialogRequest;
using settlement::frmRapScadentar;

namespace {

// The fixture's company on the fiscal year 2024, with a sale journal and a cost centre.
class SituationWindow : public ::testing::Test {
protected:
    // The year must be set before a test builds the window, which opens on its first and last day.
    // Two journals of different type are added so that the journal list has one to leave out.
    SituationWindow() {
        testsupport::setFiscalYear(company.login.company.path(), QDate(2024, 1, 1),
                                   QDate(2024, 12, 31));
        company.db.execute(QStringLiteral(
            "INSERT INTO Vu_JUR (COD, TITLU, TIP) VALUES ('JV', 'Vanzari', 'V'), "
            "('JC', 'Cumparari', 'C'); INSERT INTO vu_cc (COD, TITLU) VALUES ('CC1', 'Atelier');"
            "UPDATE Vu_Info SET DENUMIRE = 'COMPANIA TEST SRL'"));
    }
    // Null dates return the global fiscal year to an unset state for the tests that follow.
    ~SituationWindow() override {
        data::DataInceputExercitiu = data::DataSfarsitExercitiu = QDate();
    }

    // The list's texts in display order, so that a comparison checks the order as well as the
    // content.
    static QStringList entries(const QComboBox& list) {
        QStringList all;
        for (int i = 0; i < list.count(); ++i) all << list.itemText(i);
        return all;
    }

    // Flattens the texts of all pages, so a check does not depend on where a page breaks. The
    // document must exist; callers assert that first.
    static QStringList printed(const DialogRequest& preview) {
        QStringList texts;
        for (const auto& page : preview.document->pages)
            for (const auto& text : page.texts) texts << text.text;
        return texts;
    }

    situation_test::SituationCompany company;
    platform::ScriptedResponder responder;
};

// Sorted without regard to case: "delta srl" stands between BETA and EPSILON, where a plain
// comparison of characters would put it last.
const QStringList kAllPartners = {"ALFA SRL",    "BETA SA",     "delta srl", "EPSILON SRL",
                                  "ION POPESCU", "O'Brien SRL", "ZETA SRL"};

}  // namespace

TEST_F(SituationWindow, OpensOnAllPartnersOfTheYear) {
    frmRapScadentar window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Situatie Terti"));
    EXPECT_EQ(window.DTPickerdela->date(), QDate(2024, 1, 1));
    EXPECT_EQ(window.DTPickerla->date(), QDate(2024, 12, 31));
    EXPECT_TRUE(window.optEmitere->isChecked());
    EXPECT_TRUE(window.optToti->isChecked());
    EXPECT_FALSE(window.frmDetalii->isEnabled());
    // The currency already reads LEI while its box is unticked and the list is disabled.
    EXPECT_EQ(window.cboCodDeviza->currentText(), QStringLiteral("LEI"));
    EXPECT_FALSE(window.cboCodDeviza->isEnabled());
    EXPECT_EQ(entries(*window.cboTertDeLa), kAllPartners);
    EXPECT_EQ(entries(*window.cboTertLa), kAllPartners);
    EXPECT_EQ(window.cboTertDeLa->currentText(), QStringLiteral("ALFA SRL"));
    // The two lists open on the first and the last name, so the range covers all partners until
    // the user narrows it.
    EXPECT_EQ(window.cboTertLa->currentText(), QStringLiteral("ZETA SRL"));
    // JC, of type "C", is not offered; the list holds the "V" journal alone.
    EXPECT_EQ(entries(*window.cboJurnalVanzare), QStringList({"JV-Vanzari"}));
    EXPECT_EQ(window.cboJurnalVanzare->currentText(), QStringLiteral("JV-Vanzari"));
    EXPECT_FALSE(window.cboJurnalVanzare->isEnabled());
    EXPECT_EQ(window.cboCC->itemData(0).toString(), QStringLiteral("CC1"));
    EXPECT_FALSE(window.txtCodSucursala->isEnabled());
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    window.show();
    EXPECT_FALSE(testsupport::saveScreenshot(window, QStringLiteral("frmRapScadentar")).isEmpty());
    EXPECT_TRUE(responder.requests().empty());
}

// The kind boxes choose the names of the lists; a first name leaves the ones from it on.
TEST_F(SituationWindow, PartnerListsFollowKindsAndFirstName) {
    frmRapScadentar window;
    window.optDetalii->setChecked(true);
    EXPECT_TRUE(window.frmDetalii->isEnabled());
    window.optClienti->click();
    // Of the seven partners, BETA SA and ION POPESCU drop out.
    const QStringList clients = {"ALFA SRL", "delta srl", "EPSILON SRL", "O'Brien SRL", "ZETA SRL"};
    EXPECT_EQ(entries(*window.cboTertDeLa), clients);
    EXPECT_EQ(window.cboTertLa->currentText(), QStringLiteral("ZETA SRL"));
    window.cboTertDeLa->setCurrentIndex(2);
    // Qt emits activated for a choice made by the user, not for setCurrentIndex, so the test sends
    // it by hand to have the second list refilled.
    emit window.cboTertDeLa->activated(2);
    // From EPSILON on, three names are left, and the last of them stays selected as the end of the
    // range.
    EXPECT_EQ(entries(*window.cboTertLa), clients.mid(2));
    EXPECT_EQ(window.cboTertLa->currentText(), QStringLiteral("ZETA SRL"));
    window.optToti->setChecked(true);
    EXPECT_FALSE(window.frmDetalii->isEnabled());
    // Returning to all partners lifts both limits, the kind and the first name.
    EXPECT_EQ(entries(*window.cboTertLa), kAllPartners);
}

TEST_F(SituationWindow, FilterBoxesEnableTheirControls) {
    frmRapScadentar window;
    window.ckbDeviza->click();
    EXPECT_TRUE(window.cboCodDeviza->isEnabled());
    // Ticking clears the default, so a currency has to be picked deliberately; unticking brings
    // LEI back.
    EXPECT_TRUE(window.cboCodDeviza->currentText().isEmpty());
    window.ckbDeviza->click();
    EXPECT_EQ(window.cboCodDeviza->currentText(), QStringLiteral("LEI"));
    // The two detail boxes exclude each other: ticking chkDetalii clears the reference one and
    // locks it until chkDetalii is unticked.
    window.chkDetaliiMarca->click();
    window.chkDetalii->click();
    EXPECT_FALSE(window.chkDetaliiMarca->isChecked());
    EXPECT_FALSE(window.chkDetaliiMarca->isEnabled());
    window.chkDetalii->click();
    EXPECT_TRUE(window.chkDetaliiMarca->isEnabled());
    window.chkCodSucursala->click();
    window.txtCodSucursala->setText(QStringLiteral("S1"));
    // Unticking wipes the typed code, so no hidden filter stays behind in a disabled field.
    window.chkCodSucursala->click();
    EXPECT_TRUE(window.txtCodSucursala->text().isEmpty());
    EXPECT_FALSE(window.txtCodSucursala->isEnabled());
    window.chkCC->click();
    window.cboCC->setCurrentIndex(0);
    EXPECT_EQ(window.choices().costCentre, QStringLiteral("CC1"));
    window.chkCC->click();
    // The choices are read from the window at each call, and an unticked cost centre comes back
    // empty.
    EXPECT_TRUE(window.choices().costCentre.isEmpty());
    window.ckbJurnal->click();
    // The journal list takes the tooltip background colour of the application's palette once its
    // box is ticked.
    EXPECT_EQ(window.cboJurnalVanzare->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::ToolTipBase));
}

// Each refusal is the one message of its run, and leaves the window as it is.
TEST_F(SituationWindow, RefusalsShowTheirMessageOnly) {
    frmRapScadentar window;
    window.show();
    // Detail is chosen without a kind. Each fault is undone before the next run, so every press
    // meets a single reason to stop.
    window.optDetalii->setChecked(true);
    window.cmdJurnalOK->click();
    window.optToti->setChecked(true);
    window.ckbDeviza->click();
    window.cmdJurnalOK->click();
    window.ckbDeviza->click();
    // The period is well ordered but lies after the company's data, so this run gets as far as
    // looking for records and finds none.
    window.DTPickerdela->setDate(QDate(2025, 1, 1));
    window.DTPickerla->setDate(QDate(2025, 1, 31));
    window.cmdJurnalOK->click();
    ASSERT_EQ(responder.requests().size(), 3u);
    EXPECT_EQ(responder.requests()[0].kind, DialogRequest::Kind::ProgramMessage);
    EXPECT_EQ(responder.requests()[0].text,
              QStringLiteral("Va rog selectati tipul de raport detalii"));
    EXPECT_EQ(responder.requests()[1].text, QStringLiteral("Selectati o valuta !"));
    EXPECT_EQ(responder.requests()[1].title, QStringLiteral("Situatie Terti"));
    EXPECT_EQ(responder.requests()[2].text,
              QStringLiteral("Nu exista inregistrari in perioada 01.01.2025 - 31.01.2025"));
    // The dates typed by the user are still there after the message.
    EXPECT_EQ(window.DTPickerdela->date(), QDate(2025, 1, 1));
}

// "Ok" shows the partner situation, or with "Detalii Marca" the follow-up by reference.
TEST_F(SituationWindow, OkShowsEitherReport) {
    frmRapScadentar window;
    window.cmdJurnalOK->click();
    window.chkDetaliiMarca->click();
    window.cmdJurnalOK->click();
    ASSERT_EQ(responder.requests().size(), 2u);
    // Both reports share the window title, the company heading and the partner data, so these
    // checks hold for either one.
    for (const DialogRequest& shown : responder.requests()) {
        EXPECT_EQ(shown.kind, DialogRequest::Kind::Preview);
        EXPECT_EQ(shown.title, QStringLiteral("Situatie Terti"));
        ASSERT_TRUE(shown.document);
        const QStringList texts = printed(shown);
        for (const char* expected : {"COMPANIA TEST SRL", "SITUATIE TERTI", "O'Brien SRL", "F7"})
            EXPECT_TRUE(texts.contains(QString::fromLatin1(expected))) << expected;
    }
    // These two column texts tell the reports apart: the first press gave the situation, the
    // second the follow-up.
    EXPECT_TRUE(printed(responder.requests()[0]).contains(QStringLiteral("Doc. Op.")));
    EXPECT_TRUE(printed(responder.requests()[1]).contains(QStringLiteral("Sold cumulat")));
}

// A journal entry without "-" stops the run with the error's number and description.
TEST_F(SituationWindow, JournalTextWithoutDashIsReported) {
    frmRapScadentar window;
    window.ckbJurnal->click();
    // The text is typed rather than picked, since the entries of the list do contain a dash. Qt
    // ignores setEditText on a list that is not editable, so this also relies on the list
    // accepting free text.
    window.cboJurnalVanzare->setEditText(QStringLiteral("JV"));
    window.cmdJurnalOK->click();
    ASSERT_EQ(responder.requests().size(), 1u);
    // The exception ends as one critical message under the window's title, and no preview follows
    // it.
    EXPECT_EQ(responder.requests()[0].text,
              QStringLiteral("5 - Invalid procedure call or argument"));
    EXPECT_EQ(responder.requests()[0].icon, QStringLiteral("critical"));
    EXPECT_EQ(responder.requests()[0].title, QStringLiteral("Situatie Terti"));
}
