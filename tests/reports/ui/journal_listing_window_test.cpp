/*
 * Checks the journal listing window: the period, journal, currency and font size it opens with,
 * the request built from its boxes, and the preview that Ok brings up. A scripted responder
 * answers the preview and keeps it, so a test reads the printed texts back through previewed and
 * texts. The fiscal year is set before a window is built, because the period is proposed at that
 * moment.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "reports/JournalListingFixture.h"
#include "reports/ui/frmRapJurnal.h"
#include "support/FiscalYear.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

namespace {

class JournalListingWindow : public reportstest::JournalListingFixture {
protected:
    JournalListingWindow() {
        testsupport::setFiscalYear(logged.company.path(), QDate(2024, 1, 1), QDate(2024, 12, 31));
    }
    // The year's dates are globals that outlive the test, so they are blanked for the tests that
    // follow.
    ~JournalListingWindow() override {
        data::DataInceputExercitiu = data::DataSfarsitExercitiu = QDate();
    }
};

TEST_F(JournalListingWindow, OpensOnTheFiscalYearWithNoJournalAndLei) {
    reports::frmRapJurnal window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Listare Jurnal"));
    EXPECT_EQ(window.DTPickerdela->date(), QDate(2024, 1, 1));
    EXPECT_EQ(window.DTPickerla->date(), QDate(2024, 12, 31));
    // The list is filled, yet nothing is chosen at first: the box reads empty while entry 1 is
    // already JV-Vanzari.
    EXPECT_EQ(window.cboCodJurnal->currentText(), QString());
    EXPECT_EQ(window.cboCodJurnal->itemText(1), QStringLiteral("JV-Vanzari"));
    EXPECT_EQ(window.cboCodDeviza->currentText(), QStringLiteral("LEI"));
    EXPECT_FALSE(window.cboCodDeviza->isEnabled());
    EXPECT_EQ(window.cbxFont->currentText(), QStringLiteral("9"));
    EXPECT_EQ(window.cbxFont->count(), 4);

    window.ckbDeviza->click();
    EXPECT_TRUE(window.cboCodDeviza->isEnabled());
    EXPECT_EQ(window.cboCodDeviza->currentText(), QString());
    window.ckbDeviza->click();
    EXPECT_FALSE(window.cboCodDeviza->isEnabled());
    EXPECT_EQ(window.cboCodDeviza->currentText(), QStringLiteral("LEI"));

    // A fiscal year ending after today ends the period today.
    testsupport::setFiscalYear(logged.company.path(), QDate(2024, 1, 1),
                               QDate::currentDate().addYears(1));
    // The year now ends a year ahead, so the earlier of that date and today wins.
    reports::frmRapJurnal current;
    EXPECT_EQ(current.DTPickerla->date(), QDate::currentDate());
}

TEST_F(JournalListingWindow, OkListsTheChosenJournalAndCurrencyInAPreview) {
    platform::ScriptedResponder responder;
    reports::frmRapJurnal window;
    window.show();
    window.cboCodJurnal->setCurrentIndex(0);  // JD-Diverse
    window.ckbDeviza->click();
    // Comes after the tick, which empties the box and would wipe an earlier choice.
    window.cboCodDeviza->setCurrentText(QStringLiteral("EUR-Euro"));
    window.DTPickerdela->setDate(QDate(2024, 3, 1));
    window.DTPickerla->setDate(QDate(2024, 3, 31));
    window.cbxFont->setCurrentText(QStringLiteral("8"));
    EXPECT_TRUE(testsupport::fitsInside(window, QRect(0, 0, 1280, 800)));
    EXPECT_FALSE(testsupport::saveScreenshot(window, QStringLiteral("frmRapJurnal")).isEmpty());

    const reports::JournalListingRequest request = window.request();
    EXPECT_EQ(request.journal, QStringLiteral("JD-Diverse"));
    EXPECT_TRUE(request.inCurrency);
    EXPECT_EQ(request.fontSize, QStringLiteral("8"));

    window.cmdJurnalOK->click();
    const platform::report::Document* doc = previewed(responder);
    // Null means Ok opened no preview; the checks below read through the pointer, so the test must
    // stop here.
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(responder.last().title, QStringLiteral("Listare Jurnale"));
    EXPECT_EQ(texts(*doc, QStringLiteral("lblTitlu")), QStringList{"JURNAL JD-Diverse"});
    // Only the code before the dash of EUR-Euro reaches the heading, while the journal keeps its
    // full text.
    EXPECT_EQ(texts(*doc, QStringLiteral("lblContextLucru")),
              QStringList{"Perioada de la: 01.03.2024   la: 31.03.2024 Deviza EUR"});
    EXPECT_EQ(texts(*doc, QStringLiteral("txtDebitJur")), QStringList{"20,125"});
    EXPECT_TRUE(window.isVisible());  // the window stays for the next listing
}

// A child of the main window is minimised while its preview shows, not left behind it, and comes
// back as it was.
TEST_F(JournalListingWindow, TheChildIsSetAsideWhileItsPreviewShows) {
    QMdiArea area;
    // Made with new and not deleted here: the area takes over the frame, and the frame the window,
    // when it is added.
    auto* window = new reports::frmRapJurnal;
    QMdiSubWindow* frame = area.addSubWindow(window);
    area.resize(1280, 800);
    area.show();
    frame->showNormal();
    window->cboCodJurnal->setCurrentIndex(0);
    platform::ScriptedResponder responder;
    bool minimisedDuringPreview = false;
    // The frame is restored by the time the click returns, so its state has to be caught inside
    // the handler, while the preview is up.
    responder.answerWith([&](const platform::DialogRequest& request, QWidget*) {
        if (request.kind == platform::DialogRequest::Kind::Preview)
            minimisedDuringPreview = frame->isMinimized();
        platform::DialogAnswer ok;
        ok.value = platform::kAnswerOk;
        return ok;
    });
    window->cmdJurnalOK->click();
    EXPECT_NE(previewed(responder), nullptr);
    EXPECT_TRUE(minimisedDuringPreview);
    EXPECT_FALSE(frame->isMinimized() || frame->isMaximized());
}

}  // namespace
