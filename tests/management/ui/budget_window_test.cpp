#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "controls/RecordsetModel.h"
#include "controls/ui/GridView.h"
#include "data/ParametriSocietate.h"
#include "management/ui/ManagementCommands.h"
#include "management/ui/frmRapBuget.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/FiscalYear.h"
#include "support/ListingAnswers.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/QStringPrint.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

using management::ui::frmRapBuget;
using platform::Variant;

namespace {

constexpr int kTotalBudget = 5, kTotalRealised = 6, kLastAmount = 30;

// The main window with the management commands over a template company of the year 2024
// (classes 6 and 7); the program folder a folder of the test's own.
class BudgetWindow : public ::testing::Test {
protected:
    BudgetWindow() : db(login.company.path()) {
        qputenv("DURESKA_PROGRAM_DIR", programFolder.path().toUtf8());
        data::ClasaCheltuieli = 6;
        data::ClasaVenituri = 7;
        testsupport::setFiscalYear(login.company.path(), QDate(2024, 1, 1), QDate(2024, 12, 31));
        db.execute(QStringLiteral("INSERT OR IGNORE INTO vu_VAL (COD) VALUES ('EUR')"));
        main = new shell::frmMain({management::commands()});
        main->setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
        main->show();
    }
    ~BudgetWindow() override {
        main->close();
        delete main.data();
        data::DataInceputExercitiu = data::DataSfarsitExercitiu = QDate();
        qunsetenv("DURESKA_PROGRAM_DIR");
    }

    // Codes "1" (a total code), "11", "112" and "1121" with budget rows, "1122" without one;
    // 601 debits of 2024 on "1121": 100 in January, 40 in March, 70 in June.
    void seed() {
        const struct {
            const char* code;
            const char* detail;  // nullptr: Null
        } codes[] = {{"1", "N"}, {"11", "n"}, {"112", "D"}, {"1121", nullptr}, {"1122", "D"}};
        for (const auto& c : codes)
            db.execute(QStringLiteral("INSERT INTO vu_cc (COD, TITLU, UTILIZABIL, TIP) VALUES "
                                      "(?, ?, ?, ' ')"),
                       {QString::fromLatin1(c.code), QStringLiteral("Centru ") + c.code,
                        c.detail ? Variant(QString::fromLatin1(c.detail)) : Variant::null()});
        const struct {
            const char* code;
            double budget;  // every month
        } budgets[] = {{"1", 1000}, {"11", 500}, {"112", 300}, {"1121", 1234.5}};
        for (const auto& b : budgets) {
            QString months;
            for (int m = 1; m <= 12; ++m) months += QStringLiteral(", B%1").arg(m);
            db.execute(
                QStringLiteral("INSERT INTO vu_CC_VAL (COD") + months +
                    QStringLiteral(") VALUES (?") + QStringLiteral(", ?").repeated(12) +
                    QLatin1Char(')'),
                {QString::fromLatin1(b.code), b.budget, b.budget, b.budget, b.budget, b.budget,
                 b.budget, b.budget, b.budget, b.budget, b.budget, b.budget, b.budget});
        }
        const struct {
            const char* date;
            double debit;
        } lines[] = {{"2024-01-15", 100}, {"2024-03-15", 40}, {"2024-06-15", 70}};
        for (const auto& l : lines)
            db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, DATAINR, CONT, CODBUG, DEBIT, "
                                      "CREDIT) VALUES (1, ?, '601', '1121', ?, 0)"),
                       {QString::fromLatin1(l.date), l.debit});
    }

    // An earlier list in the folder where the lists are saved, under the given name.
    void earlierList(const QString& name) {
        QFile earlier(programFolder.filePath(name));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier list");
    }

    frmRapBuget* open() {
        main->openCommandWindow(QStringLiteral("mnuExecutieBugetara"));
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? qobject_cast<frmRapBuget*>(sub->widget()) : nullptr;
    }

    static const controls::RecordsetModel& rows(const frmRapBuget& window) {
        return *static_cast<const controls::RecordsetModel*>(window.grdDetalii->model());
    }

    // The model row of a code.
    static int rowOf(const frmRapBuget& window, const QString& code) {
        const controls::RecordsetModel& model = rows(window);
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.fieldValue(row, QStringLiteral("CODBUG")).toText() == code) return row;
        return -1;
    }

    // The monthly columns (7 to 30) the grid shows.
    static QList<int> shownMonths(const frmRapBuget& window) {
        QList<int> shown;
        for (int column = kTotalRealised + 1; column <= kLastAmount; ++column)
            if (!window.grdDetalii->table()->isColumnHidden(column)) shown << column;
        return shown;
    }

    static QStringList footers(const frmRapBuget& window) {
        QStringList texts;
        for (int column = kTotalBudget; column <= kLastAmount; ++column)
            texts << window.grdDetalii->footerText(column);
        return texts;
    }

    static void choose(frmRapBuget& window, const QString& currency, const QString& rate) {
        window.cboDeviza->setCurrentIndex(window.cboDeviza->findText(currency));
        window.cboDeviza->setEditText(currency);
        window.txtCurs->setText(rate);
    }

    static QList<int> allMonths() {
        QList<int> columns;
        for (int column = kTotalRealised + 1; column <= kLastAmount; ++column) columns << column;
        return columns;
    }

    QTemporaryDir programFolder;
    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
    QPointer<shell::frmMain> main;
};

const QString kNoCodes = QStringLiteral("Nu exista centre de cost definite|0|Dureska");

}  // namespace

// Without a cost centre that has a budget row the window opens on an empty grid with the message,
// and "Calculeaza" locks the start before giving the same message; the empty grid still lists.
TEST_F(BudgetWindow, WithoutBudgetCodesTheMessageOnOpeningAndOnCalculeaza) {
    db.execute(
        QStringLiteral("INSERT INTO vu_cc (COD, TITLU, TIP) VALUES ('1', 'Fara buget', ' ')"));
    ASSERT_NE(main->command(QStringLiteral("mnuExecutieBugetara")), nullptr);
    EXPECT_TRUE(main->command(QStringLiteral("mnuExecutieBugetara"))->isEnabled());
    frmRapBuget* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(testsupport::takeMessages(responder), QStringList{kNoCodes});
    EXPECT_EQ(window->grdDetalii->model()->rowCount(), 0);

    window->CmdArata->click();
    EXPECT_FALSE(window->Dt1->isEnabled());
    EXPECT_EQ(testsupport::takeMessages(responder), QStringList{kNoCodes});
    EXPECT_EQ(window->grdDetalii->model()->rowCount(), 0);

    // The empty grid lists without a failure.
    testsupport::answerListing(responder, 3,
                               programFolder.filePath(QStringLiteral("ExecutieBuget.htm")));
    window->cmdListare->click();
    for (const platform::DialogRequest& request : responder.requests())
        EXPECT_NE(request.kind, platform::DialogRequest::Kind::ProgramMessage)
            << request.text.toStdString();
    EXPECT_TRUE(QFile::exists(programFolder.filePath(QStringLiteral("ExecutieBuget.htm"))));
}

// Each opening is a new maximised window over the year: every month shown, the screen totals of
// the codes longer than three characters (a code without a budget row adding nothing), rounded
// a half away from zero; "Calculeaza" up to March shows January to March alone, totals of three
// months; a total code "N" is bold on the tooltip colour, every other row white.
TEST_F(BudgetWindow, OpensOnTheYearAndShowsThePeriodsMonths) {
    seed();
    frmRapBuget* first = open();
    frmRapBuget* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(first, window);
    EXPECT_TRUE(window->parentWidget()->isMaximized());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Executie bugetara"));
    EXPECT_EQ(testsupport::takeMessages(responder), QStringList());
    EXPECT_EQ(window->Dt1->date(), QDate(2024, 1, 1));
    EXPECT_EQ(window->Dt2->date(), QDate(2024, 12, 31));
    EXPECT_EQ(window->Dt1->displayFormat(), QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(rows(*window).rowCount(), 5);
    EXPECT_EQ(shownMonths(*window), allMonths());
    EXPECT_EQ(window->grdDetalii->footerText(kTotalBudget), QStringLiteral("14.814"));
    EXPECT_EQ(window->grdDetalii->footerText(kTotalRealised), QStringLiteral("210"));
    EXPECT_EQ(window->grdDetalii->footerText(7), QStringLiteral("1.235"));  // 1234,5
    EXPECT_EQ(window->grdDetalii->footerText(8), QStringLiteral("100"));
    EXPECT_EQ(window->grdDetalii->footerText(10), QString());  // nothing in February
    const int detail = rowOf(*window, QStringLiteral("1121"));
    EXPECT_EQ(rows(*window).index(detail, 7).data().toString(), QStringLiteral("1.235"));
    EXPECT_EQ(rows(*window).index(detail, kTotalBudget).data(Qt::BackgroundRole).value<QColor>(),
              QColor(Qt::green));

    QTableView* table = window->grdDetalii->table();
    EXPECT_EQ(table->columnWidth(4), 220);
    table->setColumnWidth(4, 300);  // the user widens the names

    window->Dt2->setDate(QDate(2024, 3, 31));
    window->CmdArata->click();
    EXPECT_FALSE(window->Dt1->isEnabled());
    EXPECT_EQ(table->columnWidth(4), 300);
    EXPECT_EQ(testsupport::takeMessages(responder), QStringList());
    EXPECT_EQ(shownMonths(*window), (QList<int>{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(window->grdDetalii->footerText(kTotalBudget), QStringLiteral("3.704"));  // 3703,5
    EXPECT_EQ(window->grdDetalii->footerText(kTotalRealised), QStringLiteral("140"));
    for (int column : {kTotalBudget, kTotalRealised})
        EXPECT_EQ(rows(*window).index(detail, column).data(Qt::BackgroundRole).value<QColor>(),
                  QColor(Qt::green));

    const QColor tooltip = QToolTip::palette().color(QPalette::ToolTipBase);
    const struct {
        const char* code;
        bool total;
    } styles[] = {{"1", true}, {"11", false}, {"112", false}, {"1121", false}, {"1122", false}};
    for (const auto& s : styles) {
        const QModelIndex cell = rows(*window).index(rowOf(*window, s.code), 4);
        EXPECT_EQ(cell.data(Qt::FontRole).value<QFont>().bold(), s.total) << s.code;
        EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QColor>(),
                  s.total ? tooltip : QColor(Qt::white))
            << s.code;
    }
}

// With a currency and a rate above 0 every amount cell, hidden months included, and every screen
// total is divided by the rate, which keeps its decimals; a rate without a currency divides
// nothing. The database keeps lei.
TEST_F(BudgetWindow, ARateWithACurrencyDividesEveryAmountCell) {
    seed();
    frmRapBuget* window = open();
    ASSERT_NE(window, nullptr);
    const struct {
        const char* currency;
        const char* rate;
        double divisor;
    } cases[] = {{"EUR", "4,5", 4.5}, {"EUR", "0,4", 0.4}, {"", "4,5", 1}};
    for (const auto& c : cases) {
        choose(*window, QString::fromLatin1(c.currency), QString::fromLatin1(c.rate));
        window->Dt2->setDate(QDate(2024, 3, 31));
        window->CmdArata->click();
        EXPECT_EQ(testsupport::takeMessages(responder), QStringList()) << c.rate;
        EXPECT_EQ(window->cboDeviza->currentText(), QString::fromLatin1(c.currency));
        const int row = rowOf(*window, QStringLiteral("1121"));
        for (int column = kTotalBudget; column <= kLastAmount; ++column) {
            const double lei = column == kTotalBudget     ? 3 * 1234.5
                               : column == kTotalRealised ? 140
                               : column % 2 == 1          ? 1234.5
                               : column == 8              ? 100
                               : column == 12             ? 40
                               : column == 18             ? 70
                                                          : 0;
            EXPECT_DOUBLE_EQ(rows(*window).value(row, column).toDouble(), lei / c.divisor)
                << c.currency << " " << c.rate << " column " << column;
        }
        // A code without a budget row: its empty cells become 0 when divided.
        EXPECT_EQ(rows(*window).value(rowOf(*window, QStringLiteral("1122")), 9).isNull(),
                  c.divisor == 1);
        EXPECT_EQ(window->grdDetalii->footerText(kTotalRealised),
                  c.divisor == 4.5   ? QStringLiteral("31")
                  : c.divisor == 0.4 ? QStringLiteral("350")
                                     : QStringLiteral("140"))
            << c.rate;
    }
    // A valid rate is written back with up to four decimals as the focus leaves the box.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    const struct {
        const char* typed;
        const char* shown;
    } rewrites[] = {{"4.9750", "4,975"}, {"4,97505", "4,9751"}};
    for (const auto& r : rewrites) {
        window->txtCurs->setFocus(Qt::TabFocusReason);
        window->txtCurs->setText(QString::fromLatin1(r.typed));
        window->CmdArata->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(window->txtCurs->text(), QString::fromLatin1(r.shown));
    }
    EXPECT_DOUBLE_EQ(
        db.query(QStringLiteral("SELECT B1 FROM vu_CC_VAL WHERE COD = '1121'")).value(0).toDouble(),
        1234.5);
}

// A currency other than lei without a rate above 0 is refused before the pass as every rate box
// refuses it, the focus in the rate box: the start stays open and the grid keeps the year in lei.
// Lei needs no rate.
TEST_F(BudgetWindow, ACurrencyWithoutARateIsRefused) {
    seed();
    frmRapBuget* window = open();
    ASSERT_NE(window, nullptr);
    const QStringList year = footers(*window);
    const struct {
        const char* rate;
        const char* message;
    } cases[] = {
        {"0", "Va rugam introduceti cursul !|16|Dureska"},
        {"", "Va rugam introduceti cursul !|16|Dureska"},
        {"-1", "Va rugam introduceti o valoare numerica pozitiva pentru curs !|16|Dureska"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        choose(*window, QStringLiteral("EUR"), QString::fromLatin1(c.rate));
        window->Dt2->setDate(QDate(2024, 3, 31));
        window->CmdArata->click();
        EXPECT_EQ(testsupport::takeMessages(responder),
                  QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(window->focusWidget(), window->txtCurs);
        EXPECT_TRUE(window->Dt1->isEnabled());
        EXPECT_EQ(footers(*window), year);
    }
    choose(*window, QStringLiteral("LEI"), QStringLiteral("0"));
    window->CmdArata->click();
    EXPECT_EQ(testsupport::takeMessages(responder), QStringList());
    EXPECT_EQ(window->grdDetalii->footerText(kTotalRealised), QStringLiteral("140"));
}

// A rate picked from the list for the end date is taken again when the end date changes: a day
// without a rate leaves 0, which the pass refuses.
TEST_F(BudgetWindow, APickedRateFollowsTheEndDate) {
    seed();
    db.execute(
        QStringLiteral("INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES ('EUR', '2024-12-31', "
                       "4.9765)"));
    frmRapBuget* window = open();
    ASSERT_NE(window, nullptr);
    window->Dt2->setDate(QDate(2024, 12, 31));
    QComboBox* combo = window->cboDeviza;
    combo->showPopup();
    combo->setCurrentIndex(combo->findText(QStringLiteral("EUR")));
    emit combo->activated(combo->currentIndex());
    combo->hidePopup();
    EXPECT_EQ(window->txtCurs->text(), QStringLiteral("4,9765"));
    window->Dt2->setDate(QDate(2024, 3, 31));
    EXPECT_EQ(window->txtCurs->text(), QStringLiteral("0"));
    window->CmdArata->click();
    EXPECT_EQ(testsupport::takeMessages(responder),
              QStringList{"Va rugam introduceti cursul !|16|Dureska"});
    window->Dt2->setDate(QDate(2024, 12, 31));
    EXPECT_EQ(window->txtCurs->text(), QStringLiteral("4,9765"));
}

// "Listare" totals the selected rows whatever their code, the cells as they stand (converted, not
// divided again), previews them under the report's title and puts them in place of the
// ExecutieBuget.htm chosen; with no row selected the footers are empty. The window ends
// maximised.
TEST_F(BudgetWindow, ListareTotalsPrintsAndExportsTheSelectedRows) {
    seed();
    earlierList(QStringLiteral("ExecutieBuget.htm"));
    frmRapBuget* window = open();
    ASSERT_NE(window, nullptr);
    choose(*window, QStringLiteral("EUR"), QStringLiteral("4"));
    window->CmdArata->click();
    QTableView* table = window->grdDetalii->table();
    table->clearSelection();
    const QString saved = programFolder.filePath(QStringLiteral("ExecutieBuget.htm"));
    testsupport::answerListing(responder, 4, saved);
    window->cmdListare->click();
    EXPECT_EQ(footers(*window), QStringList(26, QString()));
    EXPECT_TRUE(window->parentWidget()->isMaximized());

    table->selectRow(rowOf(*window, QStringLiteral("1")));
    table->selectionModel()->select(rows(*window).index(rowOf(*window, QStringLiteral("1121")), 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    responder.clear();
    bool minimisedInPreview = false;
    responder.answer(platform::kAnswerOk).answerWith([&](const platform::DialogRequest&, QWidget*) {
        minimisedInPreview = window->parentWidget()->isMinimized();
        return platform::DialogAnswer{};
    });
    testsupport::answerListing(responder, 2, saved);
    window->cmdListare->click();
    EXPECT_TRUE(minimisedInPreview);
    // B1: (1000 + 1234,5) / 4; R1: (100 + 100) / 4, the group row holding its descendants'.
    EXPECT_EQ(window->grdDetalii->footerText(7), QStringLiteral("559"));
    EXPECT_EQ(window->grdDetalii->footerText(8), QStringLiteral("50"));
    EXPECT_TRUE(window->parentWidget()->isMaximized());

    ASSERT_EQ(responder.requests().size(), 4u);
    const platform::DialogRequest& preview = responder.requests()[1];
    ASSERT_EQ(preview.kind, platform::DialogRequest::Kind::Preview);
    ASSERT_TRUE(preview.document);
    QStringList texts;
    for (const platform::report::TextItem& text : preview.document->pages[0].texts)
        texts << text.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("E X E C U T I E   B U G E T")))
        << texts.join(QLatin1Char('|')).toStdString();
    for (const char* held :
         {"Pagina: 1 / 4", "SOCIETATE NOUA", "Perioada: 01.01.2024 - 31.12.2024, moneda: EUR"})
        EXPECT_TRUE(texts.contains(QLatin1String(held)))
            << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(texts.filter(QStringLiteral("Editat de Tavelo Dureska")).size(), 1)
        << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Centru 1121")))
        << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Centru 112")))
        << texts.join(QLatin1Char('|')).toStdString();

    QFile page(saved);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    EXPECT_FALSE(html.contains("an earlier list"));
    EXPECT_TRUE(html.contains("Centru 1121"));
    EXPECT_FALSE(html.contains("Centru 1122"));
    EXPECT_EQ(html.count("<table"), 1);
}

// An earlier list chosen under another letter case is the one replaced.
TEST_F(BudgetWindow, ListareReplacesTheEarlierListWhateverItsCase) {
    seed();
    earlierList(QStringLiteral("executiebuget.htm"));
    frmRapBuget* window = open();
    ASSERT_NE(window, nullptr);
    window->grdDetalii->table()->selectRow(rowOf(*window, QStringLiteral("1121")));
    testsupport::answerListing(responder, 4,
                               programFolder.filePath(QStringLiteral("executiebuget.htm")));
    window->cmdListare->click();
    EXPECT_EQ(QDir(programFolder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("executiebuget.htm")});
    QFile page(programFolder.filePath(QStringLiteral("executiebuget.htm")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("Centru 1121"));
}

// A pass that fails is reported once in pRealizat's form and the window keeps what it showed.
TEST_F(BudgetWindow, AFailedPassIsReportedOnceAndTheGridStays) {
    seed();
    frmRapBuget* window = open();
    ASSERT_NE(window, nullptr);
    db.execute(
        QStringLiteral("CREATE TRIGGER stop_budget BEFORE UPDATE ON vu_CC_VAL "
                       "BEGIN SELECT RAISE(ABORT, 'oprit'); END"));
    window->Dt2->setDate(QDate(2024, 3, 31));
    window->CmdArata->click();
    const QStringList messages = testsupport::takeMessages(responder);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Eroare "))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(
        QStringLiteral(" in procedura pRealizat din Form frmRapBuget Linia: ")))
        << messages[0].toStdString();
    EXPECT_EQ(rows(*window).rowCount(), 5);
    EXPECT_EQ(shownMonths(*window), allMonths());
    EXPECT_EQ(window->grdDetalii->footerText(kTotalRealised), QStringLiteral("210"));
}

// The period stays within the fiscal year, its end never before its start; "Iesire" closes the
// window.
TEST_F(BudgetWindow, ThePeriodStaysWithinTheYear) {
    seed();
    frmRapBuget* window = open();
    ASSERT_NE(window, nullptr);
    window->Dt1->setDate(QDate(2023, 6, 1));
    EXPECT_EQ(window->Dt1->date(), QDate(2024, 1, 1));
    window->Dt2->setDate(QDate(2025, 2, 1));
    EXPECT_EQ(window->Dt2->date(), QDate(2024, 12, 31));
    window->Dt1->setDate(QDate(2024, 5, 1));
    window->Dt2->setDate(QDate(2024, 4, 1));
    EXPECT_EQ(window->Dt2->date(), QDate(2024, 5, 1));
    window->Dt2->setDate(QDate(2024, 8, 31));
    window->Dt1->setDate(QDate(2024, 9, 1));
    EXPECT_EQ(window->Dt1->date(), QDate(2024, 8, 31));
    window->Dt1->setDate(QDate(2024, 8, 1));
    window->CmdArata->click();
    EXPECT_EQ(testsupport::takeMessages(responder), QStringList());
    EXPECT_EQ(shownMonths(*window), (QList<int>{21, 22}));
    EXPECT_FALSE(testsupport::saveScreenshot(*main, QStringLiteral("frmRapBuget")).isEmpty());

    window->cmdClose->click();
    QApplication::processEvents();
    EXPECT_TRUE(main->mdiArea->subWindowList().isEmpty());
}
