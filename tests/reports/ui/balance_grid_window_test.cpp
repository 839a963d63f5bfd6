#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "controls/ui/GridView.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "platform/report/TextMetrics.h"
#include "reports/ui/frmBalantaTDB.h"
#include "support/ListingAnswers.h"
#include "support/LoggedInCompany.h"
#include "support/ReadOnlyFolder.h"
#include "support/ReportTexts.h"
#include "support/ui/PagePicture.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

using reports::frmBalantaTDB;

namespace {

// A synthetic balance with class totals as read back from tmp_Balanta: class 1, subclass 10,
// accounts 101 and 102 (a Null amount among them), flagged by TOTAL.
const char* const kClassTotals =
    "SELECT column1 AS CONT, column2 AS SinD, column3 AS SinC, column4 AS RcD, column5 AS RcC,"
    " column6 AS TD, column7 AS TC, column8 AS SD, column9 AS SC, column10 AS TITLU,"
    " column11 AS TOTAL FROM (VALUES"
    " ('1', 100.0, 5.0, 50.0, 25.0, 150.0, 30.0, 120.0, 0.0, 'TOTAL CLASA 1', -1),"
    " ('10', 100.0, 5.0, 50.0, 25.0, 150.0, 30.0, 120.0, 0.0, 'Capital', -1),"
    " ('101 ', 100.0, NULL, 50.0, 20.0, 150.0, 20.0, 130.0, 0.0, 'Capital subscris', 0),"
    " ('102 ', 0.0, 5.0, 0.0, 5.0, 0.0, 10.0, 0.0, 10.0, 'Prime', 0))";

// An analytic balance grouped on two characters: no TOTAL field.
const char* const kAnalyticTwo =
    "SELECT column1 AS Cont, column2 AS SinD, column3 AS SinC, column4 AS RcD, column5 AS RcC,"
    " column6 AS TD, column7 AS TC, column8 AS SD, column9 AS SC, column10 AS Titlu FROM (VALUES"
    " ('10', 1000.0, 0.0, 234.5, 0.0, 1234.5, 0.0, 1234.5, 0.0, 'Capital'),"
    " ('40', 0.0, 0.0, 0.0, 300.0, 0.0, 300.0, 0.0, 300.0, 'Terti'))";

// A supplier balance.
const char* const kSuppliers =
    "SELECT column1 AS Cod, column2 AS TD, column3 AS TC, column4 AS SD, column5 AS SC,"
    " column6 AS Nume, column7 AS CodTert FROM (VALUES"
    " ('T1', 10.0, 110.0, NULL, 100.0, 'Beta SRL', 'T1'),"
    " ('T2', 1000.0, 3000.0, 0.0, 2000.0, 'Gama SA', 'T2'))";

// A synthetic balance of the chart's accounts of up to three figures, the class and subclass
// totals among them, amounts in millions: enough rows to scroll, titles long.
const char* const kChart =
    "SELECT CONT, 9999999.99 AS SinD, 9999999.99 AS SinC, 9999999.99 AS RcD, 9999999.99 AS RcC,"
    " 9999999.99 AS TD, 9999999.99 AS TC, 9999999.99 AS SD, 9999999.99 AS SC, TITLU,"
    " CASE WHEN length(CONT) < 3 THEN -1 ELSE 0 END AS TOTAL FROM vu_PC"
    " WHERE length(CONT) <= 3 ORDER BY CONT";

QStringList captions(const frmBalantaTDB& window) {
    QStringList texts;
    const QAbstractItemModel* model = window.grdBalanta->model();
    for (int column = 0; column < model->columnCount(); ++column)
        texts << model->headerData(column, Qt::Horizontal).toString();
    return texts;
}

QStringList row(const frmBalantaTDB& window, int r) {
    QStringList texts;
    const QAbstractItemModel* model = window.grdBalanta->model();
    for (int column = 0; column < model->columnCount(); ++column)
        texts << model->index(r, column).data().toString();
    return texts;
}

QList<int> boldRows(const frmBalantaTDB& window) {
    QList<int> rows;
    const QAbstractItemModel* model = window.grdBalanta->model();
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 1).data(Qt::FontRole).value<QFont>().bold()) rows << r;
    return rows;
}

QStringList footers(const frmBalantaTDB& window) {
    QStringList texts;
    for (int column = 0; column < window.grdBalanta->model()->columnCount(); ++column)
        texts << window.grdBalanta->footerText(column);
    return texts;
}

QStringList messages(const platform::ScriptedResponder& responder) {
    QStringList texts;
    for (const platform::DialogRequest& request : responder.requests())
        if (request.kind == platform::DialogRequest::Kind::ProgramMessage) texts << request.text;
    return texts;
}

// A logged-in company named "Alfa SRL", the program folder in a temporary folder.
class BalanceGridTest : public ::testing::Test {
protected:
    BalanceGridTest() {
        qputenv("DURESKA_PROGRAM_DIR", programFolder.path().toUtf8());
        db.execute(QStringLiteral("UPDATE Vu_Info SET Denumire = 'Alfa SRL'"));
    }
    ~BalanceGridTest() override { qunsetenv("DURESKA_PROGRAM_DIR"); }

    // The window as the request opens it.
    std::unique_ptr<frmBalantaTDB> open(int kind, bool opening, int layout, const char* rows) {
        auto window = std::make_unique<frmBalantaTDB>();
        window->setTipBalanta(kind);
        window->setSolduriInitiale(opening);
        window->setNrColoaneBalanta(layout);
        window->setTitlu(QStringLiteral("Balanta sintetica"));
        window->setInterval(QStringLiteral("01.01.2024 - 31.12.2024"));
        window->setRecordset(db.query(QLatin1String(rows)));
        return window;
    }

    QString file(const char* name) const { return programFolder.filePath(QLatin1String(name)); }

    QByteArray read(const char* name) const {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void write(const char* name, const QByteArray& content) const {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    testsupport::LoggedInCompany login;
    platform::db::Connection db{login.company.path()};
    QTemporaryDir programFolder;
    platform::ScriptedResponder responder;
};

}  // namespace

// Only the rows flagged as totals are bold and left out of the footers: the class and subclass
// totals of a synthetic balance; an analytic balance on two characters and a partner balance
// have no such rows, so every row counts. The layout, kind and first pair chose the captions.
TEST_F(BalanceGridTest, TotalRowsAreBoldAndLeftOutOfTheFooters) {
    const struct Case {
        int kind;
        bool opening;
        int layout;
        const char* rows;
        QStringList captions;
        QStringList firstRow;
        QList<int> bold;
        QStringList footers;
        const char* count;
    } cases[] = {
        {3,
         true,
         2,
         kClassTotals,
         {"Nr. Cont", "Titlu Cont", "Sold Initial Debitor", "Sold Initial Creditor",
          "Rulaj Curent Debitor", "Rulaj Curent Creditor", "Total Sume Debitoare",
          "Total Sume Creditoare", "Sold Debitor", "Sold Creditor"},
         {"1", "TOTAL CLASA 1", "100,00", "5,00", "50,00", "25,00", "150,00", "30,00", "120,00",
          "0,00"},
         {0, 1},
         {"", "", "100,00", "5,00", "50,00", "25,00", "150,00", "30,00", "130,00", "10,00"},
         "4"},
        {3,
         false,
         2,
         kAnalyticTwo,
         {"Nr. Cont", "Titlu Cont", "Rulaj Preced. Debitor", "Rulaj Preced. Creditor",
          "Rulaj Curent Debitor", "Rulaj Curent Creditor", "Total Sume Debitoare",
          "Total Sume Creditoare", "Sold Debitor", "Sold Creditor"},
         {"10", "Capital", "1.000,00", "0,00", "234,50", "0,00", "1.234,50", "0,00", "1.234,50",
          "0,00"},
         {},
         {"", "", "1.000,00", "0,00", "234,50", "300,00", "1.234,50", "300,00", "1.234,50",
          "300,00"},
         "2"},
        {1,
         false,
         1,
         kSuppliers,
         {"Tert", "COD", "Total Sume Debitoare", "Total Sume Creditoare", "Sold Debitor",
          "Sold Creditor"},
         {"Beta SRL", "T1", "10,00", "110,00", "", "100,00"},
         {},
         {"", "", "1.010,00", "3.110,00", "0,00", "2.100,00"},
         "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        const auto window = open(c.kind, c.opening, c.layout, c.rows);
        EXPECT_EQ(captions(*window), c.captions);
        EXPECT_EQ(row(*window, 0), c.firstRow);
        EXPECT_EQ(boldRows(*window), c.bold);
        EXPECT_EQ(footers(*window), c.footers);
        EXPECT_EQ(window->lblNo->text(), QLatin1String(c.count));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Balanta"));
    }
    EXPECT_TRUE(messages(responder).isEmpty());
}

// Each layout reads its own width file when it opens and writes it when it closes; a file that
// cannot be read or applied is reported once and the columns keep what could be applied.
TEST_F(BalanceGridTest, ColumnWidthsComeFromAndGoToTheLayoutsFile) {
    write("cols.ini", "\"1500;3000;1800;1800;1800;1800;1800;1800;1800;2400;900;\"\r\n");
    {
        const auto narrow = open(3, true, 1, kClassTotals);
        QTableView* table = narrow->grdBalanta->table();
        EXPECT_EQ(table->columnWidth(0), 67);
        EXPECT_EQ(table->columnWidth(5), 133);
        table->setColumnWidth(1, 200);
        narrow->show();
        // Maximised, as the offscreen screen leaves it to the window.
        narrow->setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
        narrow->cmdClose->click();
        EXPECT_FALSE(narrow->isVisible());
    }
    EXPECT_EQ(read("cols4.ini"), QByteArray("\"1005;3000;1995;1995;1995;1995;\"\r\n"));
    EXPECT_TRUE(messages(responder).isEmpty());

    {
        const auto wide = open(3, true, 2, kClassTotals);
        QTableView* table = wide->grdBalanta->table();
        EXPECT_EQ(table->columnWidth(0), 100);
        EXPECT_EQ(table->columnWidth(1), 200);
        EXPECT_EQ(table->columnWidth(9), 160);
        EXPECT_EQ(messages(responder),
                  QStringList{"Eroare: 9 - Subscript out of range in procedure SetGridColumns of "
                              "Form frmBalantaTDB Linia: 0"});
        responder.clear();
        wide->reject();
    }
    EXPECT_EQ(read("cols.ini"),
              QByteArray("\"1500;3000;1800;1800;1800;1800;1800;1800;1800;2400;\"\r\n"));

    write("cols4.ini", "");
    {
        const auto empty = open(1, false, 1, kSuppliers);
        EXPECT_EQ(empty->grdBalanta->table()->columnWidth(0), 200);
        EXPECT_EQ(messages(responder),
                  QStringList{"Eroare 5 - Invalid procedure call or argument in procedura "
                              "InitColWidths din Form frmBalantaTDB Linia: 0"});
        responder.clear();
        const testsupport::ReadOnlyFolder readOnly(programFolder.path());
        empty->show();
        empty->cmdClose->click();
        EXPECT_FALSE(empty->isVisible());
    }
    ASSERT_EQ(messages(responder).size(), 1);
    EXPECT_TRUE(messages(responder)[0].startsWith(QStringLiteral("Eroare 75 - ")));
    EXPECT_TRUE(messages(responder)[0].endsWith(
        QStringLiteral(" in procedura ColWidths2File din Form frmBalantaTDB Linia: 0")));
    EXPECT_EQ(read("cols4.ini"), QByteArray());
}

// "Listare" prints the grid and saves its HTML copy where the user chooses, "Balanta.htm" in the
// databases folder proposed: an earlier copy stays unless the user agrees to replace it, and
// then holds the grid once, however often it is pressed; each "Printare" adds one more copy to
// the file chosen without asking. The print shows each column once, under the company, period
// and title, with the page numbers in the footer; the window comes back maximised.
TEST_F(BalanceGridTest, ListingAndPrintingWriteBalantaHtm) {
    write("Balanta.htm", "an earlier balance");
    const auto window = open(3, true, 2, kClassTotals);
    window->show();
    testsupport::answerListing(responder, 4, file("Balanta.htm"), platform::kAnswerNo);
    window->cmdListare->click();
    EXPECT_EQ(read("Balanta.htm"), QByteArray("an earlier balance"));
    ASSERT_EQ(responder.requests().size(), 4u);
    EXPECT_EQ(responder.requests()[2].kind, platform::DialogRequest::Kind::SaveFile);
    EXPECT_EQ(responder.requests()[2].defaultText,
              QDir(login.company.folder()).filePath(QStringLiteral("Balanta.htm")));
    EXPECT_EQ(responder.requests()[3].text,
              QStringLiteral("Fisierul ") + QDir::toNativeSeparators(file("Balanta.htm")) +
                  QStringLiteral(" exista deja ! Doriti sa il inlocuiti ?"));
    responder.clear();

    for (int press = 0; press < 2; ++press) {
        testsupport::answerListing(responder, 4, file("Balanta.htm"));
        window->cmdListare->click();
    }
    EXPECT_EQ(read("Balanta.htm").count("<table"), 1);
    EXPECT_FALSE(read("Balanta.htm").contains("an earlier balance"));
    testsupport::answerListing(responder, 3, file("Balanta.htm"));
    window->mnuPrintare->trigger();
    const QByteArray html = read("Balanta.htm");
    EXPECT_EQ(html.count("<table"), 2);
    EXPECT_EQ(html.count("Nr. Cont"), 2);
    EXPECT_EQ(html.count("TOTAL CLASA 1"), 2);
    EXPECT_TRUE(window->isMaximized());

    ASSERT_EQ(responder.requests().size(), 11u);
    const platform::DialogRequest& preview = responder.requests()[9];
    EXPECT_EQ(responder.requests()[8].kind, platform::DialogRequest::Kind::PageSetup);
    EXPECT_EQ(responder.requests()[10].kind, platform::DialogRequest::Kind::SaveFile);
    ASSERT_EQ(preview.kind, platform::DialogRequest::Kind::Preview);
    ASSERT_TRUE(preview.document);
    EXPECT_EQ(preview.document->layout.orientation(), QPageLayout::Landscape);
    ASSERT_EQ(preview.document->pages.size(), 1u);
    QStringList texts;
    for (const platform::report::TextItem& text : preview.document->pages[0].texts)
        texts << text.text;
    EXPECT_EQ(texts.mid(0, 5),
              (QStringList{"Alfa SRL 01.01.2024 - 31.12.2024", "BALANTA SINTETICA",
                           "Editat de Tavelo Dureska", "Pagina: 1 / 1", "Nr. Cont"}));
    EXPECT_EQ(texts.count(QStringLiteral("Nr. Cont")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("101 ")), 1);
    EXPECT_TRUE(texts.contains(QStringLiteral("130,00")));
}

// A folder that cannot be written: "Listare" reports the copy it could not write, the print the
// copy it could not add; the window comes back maximised all the same.
TEST_F(BalanceGridTest, ACopyThatCannotBeWrittenIsReported) {
    const auto window = open(3, true, 2, kClassTotals);
    window->show();
    {
        const testsupport::ReadOnlyFolder readOnly(programFolder.path());
        testsupport::answerListing(responder, 3, file("Balanta.htm"));
        window->cmdListare->click();
        testsupport::answerListing(responder, 3, file("Balanta.htm"));
        window->mnuPrintare->trigger();
    }
    const QStringList shown = messages(responder);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Eroare 75 - ")));
    EXPECT_TRUE(shown[0].endsWith(
        QStringLiteral(" in procedura cmdListare_Click din Form frmBalantaTDB Linia: 0")));
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Eroare 75 - ")));
    EXPECT_TRUE(shown[1].endsWith(
        QStringLiteral(" in procedura mnuPrintare_Click din Form  - frmBalantaTDB Linia: 0")));
    EXPECT_TRUE(window->isMaximized());
    EXPECT_FALSE(QFile::exists(file("Balanta.htm")));
}

// The right button on the grid pops up "Printare"; the window fits a 1280 x 800 screen.
TEST_F(BalanceGridTest, PopUpMenuAndFit) {
    const auto window = open(3, true, 2, kClassTotals);
    window->show();
    EXPECT_TRUE(window->isMaximized());
    // The offscreen screen leaves the size to the window: give it the whole screen.
    window->setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
    EXPECT_TRUE(testsupport::fitsInside(*window, QRect(QPoint(0, 0), testsupport::kScreenSize)));
    testsupport::saveScreenshot(*window, QStringLiteral("frmBalantaTDB"));

    QWidget* cells = window->grdBalanta->table()->viewport();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(300, 20),
                            cells->mapToGlobal(QPoint(300, 20)));
    QApplication::sendEvent(cells, &click);
    EXPECT_TRUE(window->mnuPrint->isVisible());
    EXPECT_EQ(window->mnuPrint->actions(), QList<QAction*>{window->mnuPrintare});
    window->mnuPrint->close();
}

// On a 1280 x 800 screen each layout shows every column whole without scrolling, the vertical
// scroll bar beside them.
TEST_F(BalanceGridTest, EveryColumnShowsAt1280x800) {
    for (int layout : {1, 2}) {
        SCOPED_TRACE(layout);
        const auto window = open(3, true, layout, kChart);
        window->show();
        window->setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
        QApplication::processEvents();
        const QTableView& table = *window->grdBalanta->table();
        const QHeaderView& header = *table.horizontalHeader();
        ASSERT_TRUE(table.verticalScrollBar()->isVisible());
        for (int column = 0; column < header.count(); ++column) {
            SCOPED_TRACE(column);
            EXPECT_GE(header.sectionViewportPosition(column), 0);
            EXPECT_LE(header.sectionViewportPosition(column) + header.sectionSize(column),
                      table.viewport()->width());
        }
        testsupport::saveScreenshot(*window, QStringLiteral("frmBalantaTDB_%1").arg(layout));
        window->reject();
    }
    EXPECT_TRUE(messages(responder).isEmpty());
}

// The print shows every text whole: the company and the period on one line of the page header,
// long account titles and the column headings wrapped within their columns, nothing cut.
TEST_F(BalanceGridTest, ThePrintCutsNoText) {
    db.execute(QStringLiteral("UPDATE Vu_Info SET Denumire = 'SC Alfa Distributie SRL'"));
    const auto window = open(3, true, 2, kChart);
    window->setInterval(QStringLiteral("De la: 01.01.2024 pana la: 31.12.2024"));
    window->show();
    window->cmdListare->click();
    const platform::report::Document* document = testsupport::lastPreview(responder);
    ASSERT_TRUE(document);
    ASSERT_GT(document->pages.size(), 1u);
    EXPECT_TRUE(testsupport::savePagePicture(*document, 0, QStringLiteral("balance_print")));
    const auto& first = document->pages.front().texts;
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const auto& text) {
        return text.text ==
               QStringLiteral("SC Alfa Distributie SRL De la: 01.01.2024 pana la: 31.12.2024");
    }));
    for (const platform::report::Page& page : document->pages)
        for (const platform::report::TextItem& text : page.texts) {
            EXPECT_FALSE(text.text.contains(QChar(0x2026))) << text.text.toStdString();
            EXPECT_LE(platform::report::textWidth(text.style, text.text.trimmed()),
                      text.rect.width() + 1e-6)
                << text.text.toStdString();
        }
}

// Rows without a field of the layout (partner rows in the account layout) are reported, and the
// window shows no rows; closing it keeps the layout's widths.
TEST_F(BalanceGridTest, RowsWithoutTheLayoutsFieldsAreReported) {
    const auto window = open(3, true, 1, kSuppliers);
    EXPECT_EQ(messages(responder),
              QStringList{"Eroare 3265 - Item cannot be found in the collection corresponding to "
                          "the requested name or ordinal. (CONT) in procedura Recordset din Form "
                          "frmBalantaTDB Linia: 0"});
    EXPECT_EQ(window->grdBalanta->model()->columnCount(), 0);
    EXPECT_TRUE(window->lblNo->text().isEmpty());
    window->reject();
    EXPECT_EQ(read("cols4.ini"), QByteArray("\"1005;1995;1995;1995;1995;1995;\"\r\n"));
}
