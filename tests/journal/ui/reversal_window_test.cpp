#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "data/LoginState.h"
#include "journal/ui/frmStornare.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "shell/OtherInstance.h"
#include "support/LoggedInCompany.h"
#include "support/ui/Screenshot.h"

using journal::frmStornare;
using platform::DialogRequest;

namespace {

// The note the browser chose, for the fixture's lifetime.
struct NoteToReverse {
    explicit NoteToReverse(long ndi) { data::NdiDeStornat = ndi; }
    ~NoteToReverse() { data::NdiDeStornat = 0; }
};

// Note 7 of January, in a company whose January is closed; the window over it, with a counter
// of the browser's refreshes.
class ReversalWindow : public ::testing::Test {
protected:
    ReversalWindow() {
        db.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT) VALUES "
            "(7, 1, '2026-01-15', '4111', 100, 0), (7, 2, '2026-01-15', '707', 0, 100)"));
        db.execute(
            QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2026, 1), "
                           "(2026, 2)"));
    }

    // Fills the window, presses "Stornare" and gives the messages it showed.
    std::vector<DialogRequest> reverse(frmStornare& window, const QDate& day, const QString& doc,
                                       QRadioButton* kind) {
        window.dtpDataInr->setDate(day);
        window.txtDoc->setText(doc);
        if (kind) kind->setChecked(true);
        responder.clear();
        window.cmdStornare->click();
        return responder.requests();
    }

    int lineCount() { return db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toInt(); }

    testsupport::LoggedInCompany login;
    platform::db::Connection db{login.company.path()};
    platform::ScriptedResponder responder;
    int refreshed = 0;
    NoteToReverse chosen{7};
    frmStornare window{[this] { ++refreshed; }};
};

TEST_F(ReversalWindow, OpensOnTheNoteWithTodayAndNoKind) {
    EXPECT_EQ(window.lblNDI->text(), QStringLiteral("7"));
    EXPECT_EQ(window.dtpDataInr->date(), QDate::currentDate());
    EXPECT_TRUE(window.txtDoc->text().isEmpty());
    EXPECT_FALSE(window.optRosu->isChecked() || window.optNegru->isChecked());
}

// Each refusal shows one message, writes nothing and keeps the window open.
TEST_F(ReversalWindow, RefusesBeforeWriting) {
    const struct {
        const char* what;
        QDate day;
        const char* doc;
        bool chooseKind;
        const char* message;
        const char* icon;
    } cases[] = {
        {"closed month", QDate(2026, 2, 10), "ST", true,
         "Inregistrarea este efectuata intr-o perioada care este inchisa", "information"},
        {"no document", QDate(2026, 3, 10), "   ", true, "Va rugam introduceti numar document !",
         "critical"},
        {"no kind", QDate(2026, 3, 10), "ST", false, "Va rugam alegeti tipul stornarii !",
         "critical"},
        {"outside the entry period", QDate(2027, 2, 1), "ST", true,
         "Data inregistrarii trebuie sa fie in perioada de culegere 01.01.2026 - 31.12.2026 !",
         "critical"},
    };
    for (const auto& c : cases) {
        frmStornare fresh([this] { ++refreshed; });
        const auto shown = reverse(fresh, c.day, QString::fromLatin1(c.doc),
                                   c.chooseKind ? fresh.optRosu : nullptr);
        ASSERT_EQ(shown.size(), 1u) << c.what;
        EXPECT_EQ(shown[0].text, QString::fromLatin1(c.message)) << c.what;
        EXPECT_EQ(shown[0].icon, QString::fromLatin1(c.icon)) << c.what;
        EXPECT_EQ(fresh.result(), QDialog::Rejected) << c.what;
    }
    EXPECT_EQ(lineCount(), 2);
    EXPECT_EQ(refreshed, 0);
}

// A note of a closed month is reversed into an open one; the browser is refreshed and the
// window closes.
TEST_F(ReversalWindow, ReversesRefreshesAndCloses) {
    EXPECT_TRUE(
        reverse(window, QDate(2026, 3, 10), QStringLiteral(" ST1 "), window.optNegru).empty());
    EXPECT_EQ(testsupport::rawRows(login.company.path(),
                                   QStringLiteral("SELECT NDI, NRLINIE, DATAINR, DEBIT, CREDIT, "
                                                  "DOC, EXPL FROM Vu_LINII WHERE NDI = 8")),
              (QStringList{"8|1|2026-03-10|0.0|100.0|ST1|STORNO",
                           "8|2|2026-03-10|100.0|0.0|ST1|STORNO"}));
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// A note deleted meanwhile: said so, nothing written, the browser refreshed, the window closed.
TEST_F(ReversalWindow, ANoteGoneMeanwhileIsReported) {
    db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
    const auto shown = reverse(window, QDate(2026, 3, 10), QStringLiteral("ST"), window.optRosu);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Nota contabila cu NDI = 7 nu mai exista !"));
    EXPECT_EQ(shown[0].icon, QStringLiteral("critical"));
    EXPECT_EQ(lineCount(), 0);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// A note whose account has left the chart is refused as every posting refuses it: the refusal
// alone, nothing written, the window open.
TEST_F(ReversalWindow, ANoteWithAnAccountLeftOutOfTheChartIsRefused) {
    db.execute(QStringLiteral("DELETE FROM vu_PC WHERE CONT = '707'"));
    const auto shown = reverse(window, QDate(2026, 3, 10), QStringLiteral("ST"), window.optNegru);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              QStringLiteral("Contul 707 de pe linia 2 nu exista in planul de conturi !"));
    EXPECT_EQ(shown[0].icon, QStringLiteral("critical"));
    EXPECT_EQ(lineCount(), 2);
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

// A reversal, red or black, that takes a till below 0 from its day on asks first: "Nu" (the
// default) writes nothing and leaves the window open, "Da" writes it.
TEST_F(ReversalWindow, AReversalThatEmptiesATillAsksFirst) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT) VALUES "
        "(20, 1, '2026-03-02', '5311', 700, 0), (20, 2, '2026-03-02', '4111', 0, 700), "
        "(21, 1, '2026-03-05', '401', 450, 0), (21, 2, '2026-03-05', '5311', 0, 450)"));
    const auto till = [](const char* sold, const char* day) {
        return QStringLiteral(
                   "Dupa acest document soldul casei (contul 5311) ajunge la %1 LEI "
                   "pe %2. Soldul casei nu poate fi negativ. Salvati totusi "
                   "documentul ?")
            .arg(QString::fromLatin1(sold), QString::fromLatin1(day));
    };
    const NoteToReverse receipt(20);
    frmStornare red([this] { ++refreshed; });
    auto shown = reverse(red, QDate(2026, 3, 19), QStringLiteral("ST1"), red.optRosu);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, till("-450,00", "19.03.2026"));
    EXPECT_EQ(shown[0].icon, QStringLiteral("question"));
    EXPECT_EQ(lineCount(), 6);
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(red.result(), QDialog::Rejected);
    EXPECT_FALSE(testsupport::saveScreenshot(red, QStringLiteral("frmStornare")).isEmpty());

    responder.answer(platform::kAnswerYes);
    EXPECT_EQ(reverse(red, QDate(2026, 3, 19), QStringLiteral("ST1"), red.optRosu).size(), 1u);
    EXPECT_EQ(lineCount(), 8);
    EXPECT_EQ(refreshed, 1);

    frmStornare black([this] { ++refreshed; });
    shown = reverse(black, QDate(2026, 3, 20), QStringLiteral("ST2"), black.optNegru);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, till("-1.150,00", "20.03.2026"));
    EXPECT_EQ(lineCount(), 8);
}

// A failure while writing leaves no line of the new note and the window open.
TEST_F(ReversalWindow, AFailureWritesNothing) {
    db.execute(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Vu_LINII "
                       "WHEN NEW.NRLINIE = 2 BEGIN SELECT RAISE(ABORT, 'refuzat'); END"));
    const auto shown = reverse(window, QDate(2026, 3, 10), QStringLiteral("ST"), window.optRosu);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, DialogRequest::Kind::StandardMessage);
    EXPECT_EQ(shown[0].text, QStringLiteral("1811 - refuzat"));
    EXPECT_EQ(shown[0].title, QStringLiteral("Stornare rosu"));
    EXPECT_EQ(shown[0].icon, QStringLiteral("critical"));
    EXPECT_EQ(lineCount(), 2);
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

}  // namespace
