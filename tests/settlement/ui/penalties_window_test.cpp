/*
 * Runs the list of clients with penalties on a small company as it stands on 20 March 2026. The
 * fixture adds partners and invoices, then opens the window; "cmdArata" computes the rows, and the
 * tests read them through the banded grid's model and footers. From the same grid "cmdListare"
 * makes a preview and an HTML file in a temporary folder. Dialogs are answered by a scripted
 * responder, which also keeps the requests for checking.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

#include "controls/BandedModel.h"
#include "controls/ui/BandedGrid.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "settlement/PenaltyFixture.h"
#include "settlement/ui/frmListaClientiPenalizari.h"
#include "support/ListingAnswers.h"
#include "support/ui/Screenshot.h"

namespace penalty_test {
namespace {

// Two clients with overdue invoices and a supplier with one, at the company rate 0.05.
class PenaltyWindowTest : public ::testing::Test {
protected:
    // The program folder and the company rate are set before the window is built, and the picker's
    // date last. ALFA has its own rate of 0.1, while FURNIZOR has 0.0 and is charged at the
    // company's 0.05. F1 is partly paid: 1000 less 400 leaves 600 overdue.
    PenaltyWindowTest() {
        qputenv("DURESKA_PROGRAM_DIR", programFolder.path().toUtf8());
        data::ProcentPenalizare = 0.05;
        company.partner(1, QStringLiteral("BETA SRL"));
        company.partner(2, QStringLiteral("ALFA SRL"), 0.1, QStringLiteral("M"));
        company.partner(3, QStringLiteral("FURNIZOR SRL"), 0.0, QStringLiteral("F"));
        company.line(1, 1000, 0, "F1", "F1", "2026-03-10");
        company.line(1, 0, 400, "OP1", "F1", "");
        company.line(1, 250, 0, "F2", "F2", "2026-03-15");
        company.line(2, 500, 0, "F3", "F3", "2026-03-19");
        company.line(3, 80, 0, "F4", "F4", "2026-03-10");
        window = std::make_unique<settlement::frmListaClientiPenalizari>();
        window->show();
        window->DTPicker->setDate(QDate(2026, 3, 20));
    }
    // The rate and the environment variable belong to the whole process, so they are reset for the
    // tests that follow.
    ~PenaltyWindowTest() override {
        data::ProcentPenalizare = 0;
        qunsetenv("DURESKA_PROGRAM_DIR");
    }

    // Reads a cell as displayed, by its visible row; opening a partner shifts the rows below it.
    QString shown(int row, int column) const {
        return window->grdPenalizari->model()->index(row, column).data().toString();
    }

    // A file that cannot be opened gives an empty array, which then fails the content checks.
    QByteArray html() const {
        QFile file(programFolder.filePath(QStringLiteral("Penalizari.htm")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir programFolder;
    PenaltyCompany company;
    platform::ScriptedResponder responder;
    // Declared last, so it is destroyed first, while the company and the responder still exist.
    std::unique_ptr<settlement::frmListaClientiPenalizari> window;
};

// Every partner with overdue debts is listed by name with its sums; a partner opens onto its
// lines, formatted as shown; the footers hold the totals.
TEST_F(PenaltyWindowTest, CalculeazaListsPartnersWithTheirLinesAndTotals) {
    window->cmdArata->click();
    controls::BandedModel& rows = *window->grdPenalizari->bandedModel();
    ASSERT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(shown(0, 0), QStringLiteral("ALFA SRL"));
    // One day overdue at 0.1 percent a day: 500 x 0.001 x 1 = 0.50.
    EXPECT_EQ(shown(0, 2), QStringLiteral("500,00"));
    EXPECT_EQ(shown(0, 3), QStringLiteral("0,50"));
    EXPECT_EQ(shown(1, 0), QStringLiteral("BETA SRL"));
    // What is left of both invoices: 600 + 250.
    EXPECT_EQ(shown(1, 2), QStringLiteral("850,00"));
    EXPECT_EQ(shown(1, 3), QStringLiteral("3,62"));  // 3.00 + 0.625
    EXPECT_EQ(shown(2, 0), QStringLiteral("FURNIZOR SRL"));
    // 500 + 850 + 80, the supplier's invoice included.
    EXPECT_EQ(window->grdPenalizari->footerText(2), QStringLiteral("1.430,00"));
    EXPECT_EQ(window->grdPenalizari->footerText(3), QStringLiteral("4,52"));  // 0.50 + 3.62 + 0.40

    // The first line of an opened partner shares the partner's own row, so F1 is on row 1 and F2
    // on row 2.
    rows.setExpanded(1, true);
    EXPECT_EQ(shown(1, 5), QStringLiteral("F1"));
    EXPECT_EQ(shown(1, 6), QStringLiteral("10.03.2026"));
    // From 10 to 20 March. The penalty is 600 x 0.0005 x 10 = 3.00.
    EXPECT_EQ(shown(1, 7), QStringLiteral("10"));
    EXPECT_EQ(shown(1, 8), QStringLiteral("600,00"));
    EXPECT_EQ(shown(1, 9), QStringLiteral("3,00"));
    EXPECT_EQ(shown(2, 5), QStringLiteral("F2"));
    // 250 x 0.0005 x 5 days = 0.625, shown with the half cent dropped.
    EXPECT_EQ(shown(2, 9), QStringLiteral("0,62"));
    QTableView* table = window->grdPenalizari->table();
    EXPECT_TRUE(table->isColumnHidden(1));
    EXPECT_TRUE(table->isColumnHidden(4));
    EXPECT_EQ(rows.headerData(9, Qt::Horizontal).toString(), QStringLiteral("Penalizare"));
    EXPECT_TRUE(responder.requests().empty());
}

// A run that fails is reported once and leaves no earlier result on show.
TEST_F(PenaltyWindowTest, AFailedRunEmptiesTheGrid) {
    window->cmdArata->click();
    ASSERT_EQ(window->grdPenalizari->model()->rowCount(), 3);
    // With the partner table renamed, the second run fails. The first must have filled the grid,
    // or an empty grid would prove nothing.
    company.db.execute(QStringLiteral("ALTER TABLE Vu_TER RENAME TO Vu_TER_vechi"));
    window->cmdArata->click();
    EXPECT_EQ(window->grdPenalizari->model()->rowCount(), 0);
    EXPECT_EQ(window->grdPenalizari->footerText(2), QString());
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_TRUE(responder.last().text.contains(QStringLiteral("getDisconectedRecordset")));
}

// The client list offers clients and partners of every kind; a ticked box without a partner is
// refused, and one partner chosen restricts the list to it.
TEST_F(PenaltyWindowTest, TheClientBoxRestrictsTheListToOnePartner) {
    QStringList offered;
    for (int i = 0; i < window->cboClient->count(); ++i) offered << window->cboClient->itemText(i);
    // FURNIZOR, of kind "F", is not offered here although the unrestricted list shows it. ALFA is
    // present with kind "M".
    EXPECT_EQ(offered, (QStringList{"ALFA SRL", "BETA SRL"}));
    EXPECT_FALSE(window->cboClient->isEnabled());

    // Ticking enables the list but selects no one, which is the state that must be refused.
    window->chkClient->click();
    EXPECT_TRUE(window->cboClient->isEnabled());
    window->cmdArata->click();
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().text, QStringLiteral("Va rog selectati clientul!"));
    EXPECT_EQ(responder.last().buttons, platform::kMsgInformation);
    EXPECT_EQ(window->grdPenalizari->model()->rowCount(), 0);

    window->cboClient->setCurrentIndex(1);
    window->cmdArata->click();
    ASSERT_EQ(window->grdPenalizari->model()->rowCount(), 1);
    EXPECT_EQ(shown(0, 0), QStringLiteral("BETA SRL"));

    // Unticking also drops the chosen partner, so ticking again starts from no selection.
    window->chkClient->click();
    EXPECT_EQ(window->cboClient->currentIndex(), -1);
    EXPECT_FALSE(window->cboClient->isEnabled());
}

// "Listare" previews the selected partners under "R A P O R T" and leaves the Penalizari.htm
// chosen holding them alone, replaced at each press once the user agrees.
TEST_F(PenaltyWindowTest, ListarePrintsAndExportsTheSelectedRows) {
    // An older file is put in place first, to prove that the export replaces it instead of adding
    // to it. Closing it flushes the text before the window writes there.
    QFile earlier(programFolder.filePath(QStringLiteral("Penalizari.htm")));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier list");
    earlier.close();
    window->cmdArata->click();
    window->grdPenalizari->bandedModel()->setExpanded(1, true);
    // With BETA open, row 2 is its second line, F2. Selecting that one line is enough to list the
    // whole partner, F1 included.
    window->grdPenalizari->table()->selectRow(2);
    const QString saved = programFolder.filePath(QStringLiteral("Penalizari.htm"));
    testsupport::answerListing(responder, 4, saved);
    window->cmdListare->click();
    // The answers are queued again because the second press asks its questions anew.
    testsupport::answerListing(responder, 4, saved);
    window->cmdListare->click();

    const QByteArray page = html();
    // One table after two presses: the second output replaced the first.
    EXPECT_EQ(page.count("<table"), 1);
    EXPECT_FALSE(page.contains("an earlier list"));
    // The total 1.430,00 is the footer of the whole list, not BETA's 850,00, although BETA alone
    // is exported.
    for (const char* held : {"BETA SRL", "F1", "F2", "Nr Zile Penalizare", "1.430,00"})
        EXPECT_TRUE(page.contains(held)) << held;
    EXPECT_FALSE(page.contains("ALFA SRL"));

    ASSERT_EQ(responder.requests().size(), 8u);
    const platform::DialogRequest& preview = responder.requests()[5];
    // The kind and the document are asserted before use, since a different request at this
    // position would have no pages to read.
    ASSERT_EQ(preview.kind, platform::DialogRequest::Kind::Preview);
    ASSERT_TRUE(preview.document);
    QStringList texts;
    for (const platform::report::TextItem& text : preview.document->pages[0].texts)
        texts << text.text;
    EXPECT_EQ(texts.mid(0, 4), (QStringList{"R A P O R T", "Editat de Tavelo Dureska",
                                            "Pagina: 1 / 1", "Penalizari clienti"}));
    EXPECT_TRUE(texts.contains(QStringLiteral("BETA SRL")));
    EXPECT_FALSE(texts.contains(QStringLiteral("ALFA SRL")));
    EXPECT_FALSE(texts.contains(QStringLiteral("FURNIZOR SRL")));
    EXPECT_FALSE(testsupport::saveScreenshot(*window, QStringLiteral("frmListaClientiPenalizari"))
                     .isEmpty());
}

}  // namespace
}  // namespace penalty_test
