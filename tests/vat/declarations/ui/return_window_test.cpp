#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "ReturnWindowFixture.h"
#include "data/ParametriSocietate.h"
#include "support/Messages.h"
#include "support/ReportTexts.h"
#include "support/ui/Screenshot.h"

using returnwindowtest::ReturnWindowTest;

namespace {

class ReturnWindow : public ReturnWindowTest {
protected:
    // Each state of the two buttons as "caption caption enabled hourglass", from the click on
    // "Calcul" to the end of the countdown; `during` runs once, at the step that shows `at`.
    QStringList countdown(const QString& at = QString(), const std::function<void()>& during = {}) {
        window->tmrAsteptare->setInterval(0);
        QStringList states;
        bool ran = false;
        auto state = [this] {
            const bool enabled =
                window->cmdActualizare->isEnabled() && window->cmdListare->isEnabled();
            const bool busy = window->cursor().shape() == Qt::BusyCursor;
            return QStringLiteral("%1 %2 %3 %4")
                .arg(window->cmdActualizare->text(), window->cmdListare->text(),
                     enabled ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                     busy ? QStringLiteral("hourglass") : QStringLiteral("arrow"));
        };
        auto record = [&] {
            states << state();
            if (window->cmdListare->text() == at && !ran) {
                ran = true;
                during();
                states << state();
            }
        };
        const QMetaObject::Connection step =
            QObject::connect(window->tmrAsteptare, &QTimer::timeout, record);
        window->cmdCalcul->click();
        record();
        for (int i = 0; i < 1000 && window->tmrAsteptare->isActive(); ++i)
            QCoreApplication::processEvents();
        QObject::disconnect(step);
        return states;
    }
};

QStringList steps(std::initializer_list<const char*> numbers) {
    QStringList found;
    for (const char* n : numbers)
        found << QStringLiteral("%1 %1 disabled hourglass").arg(QLatin1String(n));
    return found;
}

}  // namespace

// The window as it opens: this month, pro rata 100, monthly; it fits the main window.
TEST_F(ReturnWindow, OpensOnThisMonth) {
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Decont TVA"));
    EXPECT_EQ(window->LunaAn->date(), QDate::currentDate());
    EXPECT_EQ(window->LunaAn->displayFormat(), QStringLiteral("MM/yyyy"));
    EXPECT_EQ(window->txtProrata->text(), QStringLiteral("100"));
    EXPECT_FALSE(window->CheckTrim->isChecked());
    EXPECT_EQ((QStringList{window->cmdCalcul->text(), window->cmdActualizare->text(),
                           window->cmdListare->text(), window->cmdAnulare->text()}),
              (QStringList{"Calcul", "Modificare", "Listare", "Iesire"}));
    EXPECT_TRUE(testsupport::fitsInside(*window->parentWidget(), main->mdiArea->rect()));
    EXPECT_TRUE(testsupport::hasTitleAndCloseOnly(*window->parentWidget()));
    testsupport::saveScreenshot(*window, QStringLiteral("frmRapDeclarTVAListare"));
}

// After "Calcul" both buttons count down from 5 to 0, disabled, under the hourglass, then show
// their captions again, enabled; "Calcul" pressed during the countdown starts it again and the
// captions still come back.
TEST_F(ReturnWindow, CountsDownAfterTheComputation) {
    const QString end = QStringLiteral("Modificare Listare enabled arrow");
    EXPECT_EQ(countdown(), steps({"5", "4", "3", "2", "1", "0"}) << end);
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM VU_LTVA WHERE USERNAME = 'admin'")).toInt(),
        37);
    EXPECT_TRUE(responder.requests().empty());

    EXPECT_EQ(countdown(QStringLiteral("3"), [this] { window->cmdCalcul->click(); }),
              steps({"5", "4", "3", "5", "4", "3", "2", "1", "0"}) << end);
}

// An empty layout: the message, and no countdown.
TEST_F(ReturnWindow, AnEmptyLayoutIsRefusedWithoutCountdown) {
    db.execute(QStringLiteral("DELETE FROM VU_TROW"));
    window->cmdCalcul->click();
    EXPECT_EQ(testsupport::takeMessages(responder),
              QStringList{QStringLiteral("Rog Configurati tabelele de TVA|0|Dureska")});
    EXPECT_FALSE(window->tmrAsteptare->isActive());
    EXPECT_TRUE(window->cmdListare->isEnabled());
    EXPECT_EQ(window->cmdListare->text(), QStringLiteral("Listare"));
}

// A pro rata that is no number is refused before the rows are touched: the message, the rows
// and their corrections as they were, no countdown.
TEST_F(ReturnWindow, AProRataThatIsNoNumberIsRefused) {
    calcul();
    db.execute(QStringLiteral("UPDATE VU_LTVA SET TVA = 55.5 WHERE NRow = 11"));
    window->txtProrata->setText(QStringLiteral("abc"));
    window->cmdCalcul->click();
    EXPECT_EQ(testsupport::takeMessages(responder),
              QStringList{QStringLiteral("Pro rata trebuie sa fie un numar!|48|Dureska")});
    EXPECT_FALSE(window->tmrAsteptare->isActive());
    EXPECT_EQ(window->cmdListare->text(), QStringLiteral("Listare"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT TVA FROM VU_LTVA WHERE NRow = 11")).toDouble(),
              55.5);
}

// A total row's operand that is no number stops both passes: the first pass reported in the
// program's box, the second in the system's, both in the standard form naming their procedure;
// the countdown still runs.
TEST_F(ReturnWindow, ReportsFailedPassesAndStillCountsDown) {
    db.execute(
        QStringLiteral("INSERT INTO VU_TDES (NROW, OPER_NR, SEMN) VALUES (12, '4427A', '+')"));
    window->cmdCalcul->click();
    ASSERT_EQ(responder.requests().size(), 2u);
    const platform::DialogRequest& first = responder.requests()[0];
    const platform::DialogRequest& second = responder.requests()[1];
    EXPECT_NE(first.kind, platform::DialogRequest::Kind::StandardMessage);
    EXPECT_TRUE(first.text.startsWith(QStringLiteral("Eroare ")));
    EXPECT_TRUE(first.text.contains(
        QStringLiteral(" in procedura Calcul din Form frmRapDeclarTVAListare Linia: ")));
    EXPECT_EQ(second.kind, platform::DialogRequest::Kind::StandardMessage);
    EXPECT_TRUE(second.text.contains(QStringLiteral(
        " in procedura UpdateC_lstDecontTVA din Form frmRapDeclarTVAListare Linia: ")));
    EXPECT_TRUE(window->tmrAsteptare->isActive());
    EXPECT_EQ(window->cmdListare->text(), QStringLiteral("5"));
}

// Before printing, the rated accounts with turnover in the period that no row reads are named,
// but for the non-exigible VAT's; the balances print "x" in "Valoare (lei)".
TEST_F(ReturnWindow, ListingNamesTheVatAccountsNoRowReads) {
    data::ContTVANeexigibila = QStringLiteral("4428");
    db.execute(QStringLiteral(
        "INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (13, '4428.19', 19), (14, '4427.24', 24),"
        " (16, '4479.19', 19);"
        "INSERT INTO Vu_LINII (NDI, JURNAL, DATAINR, CONT, DEBIT, CREDIT, DOC) VALUES "
        "(1, 'J', '2024-03-10', '4428.19', 0, 19, 'F1'), (1, 'J', '2024-03-10', '4427.24', 0, 24, "
        "'F1'), (1, 'J', '2024-03-10', '4479.19', 0, 19, 'F1'),"
        "(1, 'J', '2024-02-10', '4426.99', 5, 0, 'F1')"));
    db.execute(
        QStringLiteral("INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (15, '4426.99', 9)"));
    window->LunaAn->setDate(QDate(2024, 3, 15));
    calcul();
    window->cmdListare->click();
    ASSERT_EQ(responder.requests().size(), 2u);
    EXPECT_EQ(responder.requests()[0].text,
              QStringLiteral("Conturile de TVA 4479.19 au rulaj in perioada, dar niciun rand al "
                             "decontului nu le citeste."));
    const platform::report::Document* document = testsupport::lastPreview(responder);
    ASSERT_NE(document, nullptr);
    const QStringList valori = testsupport::controlTexts(*document, QStringLiteral("txtValoare"));
    ASSERT_EQ(valori.size(), 37);
    EXPECT_EQ(valori.mid(29), QStringList(8, QStringLiteral("x")));
}

// "Listare" computes the totals again from the rows as corrected, then prints the picker's month.
TEST_F(ReturnWindow, ListingComputesTheTotalsAgainFirst) {
    calcul();
    db.execute(QStringLiteral("UPDATE VU_LTVA SET VAL = 500 WHERE NRow = 3"));
    window->LunaAn->setDate(QDate(2024, 1, 15));
    window->cmdListare->click();
    const platform::report::Document* document = testsupport::lastPreview(responder);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(testsupport::controlTexts(*document, QStringLiteral("txtValoare")).mid(2, 3),
              (QStringList{"500,00", "0,00", "500,00"}));
    EXPECT_EQ(testsupport::controlTexts(*document, QStringLiteral("lblLuna")),
              QStringList{QStringLiteral("IANUARIE")});
}

// A user who never computed: the message, then the headings without rows. A failing printout:
// "<n> - <description>" with the critical icon under the window's title.
TEST_F(ReturnWindow, ListingWithoutRowsAndAFailingListing) {
    window->cmdListare->click();
    ASSERT_EQ(responder.requests().size(), 2u);
    EXPECT_EQ(responder.requests()[0].text, QStringLiteral("Nu exista date in VU_LTVA"));
    const platform::report::Document* document = testsupport::lastPreview(responder);
    ASSERT_NE(document, nullptr);
    EXPECT_FALSE(testsupport::controlTexts(*document, QStringLiteral("txtTaxaTitlu")).isEmpty());
    EXPECT_TRUE(testsupport::controlTexts(*document, QStringLiteral("txtNRow")).isEmpty());

    responder.clear();
    calcul();
    db.execute(QStringLiteral("DELETE FROM Vu_Info"));
    window->cmdListare->click();
    const QStringList messages = testsupport::takeMessages(responder);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("3021 - ")));
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("|16|Declaratie TVA Listare")));
}
