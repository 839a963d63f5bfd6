/*
 * Checks the charts window by choosing a kind, a type, an account and a minimum, pressing the draw
 * button and comparing the resulting chart with a one-line text. The fixture fills a company with
 * a small 2024 journal whose amounts give the expected values throughout. One helper sets the
 * controls and clicks, another finds which of the two chart views is showing, and a third turns
 * the Qt chart into text. Messages, page setup and preview go through a scripted responder, so a
 * test must take or clear them before it counts new ones. The later tests also save pictures of
 * the drawings and print a chart to PDF.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPieSeries>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "data/ParametriSocietate.h"
#include "management/Chart.h"
#include "management/ui/ManagementCommands.h"
#include "management/ui/frmGrafice.h"
#include "management/ui/frmGraficeDrawing.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "platform/report/Painter.h"
#include "shell/ui/frmMain.h"
#include "support/FiscalYear.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/PdfPages.h"
#include "support/QStringPrint.h"
#include "support/ReportTexts.h"
#include "support/ui/PagePicture.h"

using management::ui::frmGrafice;

namespace {

// The values are used as row numbers in cmbMod, so their order has to follow that list.
enum Kind { Cont, Clasa, CheltVen, Clienti, Furnizori };
// The values are used as row numbers in cmbTip, so their order has to follow that list; they also
// number the picture files saved below.
enum Type {
    Bare3D,
    Bare2D,
    Linii3D,
    Linii2D,
    Suprafata3D,
    Suprafata2D,
    Scara3D,
    Scara2D,
    Combinatie3D,
    Combinatie2D,
    Pie
};

// A template company of 2024 (roots 401 and 4111, classes 6 and 7) with the partners 1 "Alfa"
// and 2 "Beta", an account without a title, and lines on supplier, client, expense and revenue
// accounts.
class ChartsWindow : public ::testing::Test {
protected:
    // The account roots and classes are globals, set here before a test builds its window.
    ChartsWindow() : db(login.company.path()) {
        data::ContFurnizori = QStringLiteral("401");
        data::ContClienti = QStringLiteral("4111");
        data::ClasaCheltuieli = 6;
        data::ClasaVenituri = 7;
        testsupport::setFiscalYear(login.company.path(), QDate(2024, 1, 1), QDate(2024, 12, 31));
        db.execute(
            QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (1, 'Alfa'), (2, 'Beta')"));
        // The account with a null title also has no journal lines, so the tests can select it
        // where a kind needs some account chosen but does not draw it.
        db.execute(QStringLiteral("INSERT INTO vu_PC (CONT, TITLU) VALUES ('999', NULL)"));
        // The amounts are chosen to tell rules apart. Class 7 has credits of 120 on 7011 and 40 on
        // 704, so the shares are 75% and 25%, and the debit of 10 shows that debits are left out.
        // For clients, the line of exactly 1000 and Beta's 500 fall away at a minimum of 1000,
        // while 1500 and 3000 remain.
        const struct {
            const char* cont;
            const char* day;
            double debit, credit;
            int tert;
        } lines[] = {{"401", "2024-03-10", 0, 100, 2},   {"401", "2024-04-10", 0, 50, 2},
                     {"601", "2024-03-10", 80, 0, 0},    {"7011", "2024-03-11", 0, 120, 0},
                     {"7011", "2024-04-30", 10, 0, 0},   {"704", "2024-04-11", 0, 40, 0},
                     {"4111", "2024-05-02", 1000, 0, 1}, {"4111", "2024-05-03", 1500, 0, 1},
                     {"4118", "2024-05-04", 3000, 0, 1}, {"4111", "2024-05-05", 500, 0, 2}};
        for (const auto& l : lines)
            db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, CONT, DATAINR, DEBIT, CREDIT, "
                                      "TERT) VALUES (1, ?, ?, ?, ?, ?)"),
                       {QString::fromLatin1(l.cont), QString::fromLatin1(l.day), l.debit, l.credit,
                        l.tert ? platform::Variant(l.tert) : platform::Variant::null()});
    }
    ~ChartsWindow() override {
        // The globals outlive the fixture, so the account roots are emptied and the fiscal year
        // goes back to null dates.
        data::ContFurnizori.clear();
        data::ContClienti.clear();
        data::DataInceputExercitiu = data::DataSfarsitExercitiu = QDate();
    }

    // Chooses and draws.
    static void draw(frmGrafice& window, Kind kind, const char* account, Type type = Bare2D,
                     bool percents = false, const char* minimum = "0") {
        // The click comes last, once the controls hold the whole choice. A null account clears the
        // selection, and so does a code missing from the list, because findData then returns -1: a
        // mistyped account shows up as the "no account selected" refusal.
        window.cmbMod->setCurrentIndex(kind);
        window.cmbTip->setCurrentIndex(type);
        window.cboCont->setCurrentIndex(
            account ? window.cboCont->findData(QString::fromLatin1(account)) : -1);
        window.CheckProcent->setChecked(percents);
        window.TextValoare->setText(QString::fromLatin1(minimum));
        window.cmdArata->click();
    }

    static QChartView* shown(frmGrafice& window) {
        // Exactly one of the two views may be hidden. isHidden() is used because isVisible() is
        // also false for a child of a window that was never shown, as in several tests here.
        EXPECT_NE(window.MSChart->isHidden(), window.MSChartPie->isHidden());
        return window.MSChartPie->isHidden() ? window.MSChart : window.MSChartPie;
    }

    // The order of declaration matters: login must be constructed before db, which opens the
    // database at its path, and is destroyed after it.
    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
};

// The default format keeps six significant digits, so 80 gives "80" and 1.5 gives "1.5", but
// 1000000 would give "1e+06". Test amounts should stay below that.
QString number(double value) { return QString::number(value); }

// The chart as drawn: "title | legend on/off | categories | series...", each series as its
// drawing, its name and its values; a pie's slices as "name=value" with their shown labels.
QString drawn(const QChart& chart) {
    QStringList out{chart.title(), chart.legend()->isVisible() ? QStringLiteral("legend on")
                                                               : QStringLiteral("legend off")};
    const QList<QAbstractAxis*> x = chart.axes(Qt::Horizontal);
    // A pie has no axes, so its text goes straight from the legend to the slices. For the other
    // drawings the first horizontal axis must be a category axis.
    if (!x.isEmpty()) out << qobject_cast<QBarCategoryAxis*>(x.front())->categories().join(',');
    for (QAbstractSeries* series : chart.series()) {
        QStringList values;
        if (auto* bars = qobject_cast<QBarSeries*>(series)) {
            // One bar series holds several sets, and each set becomes a part of its own; the list
            // of values is therefore emptied for each set.
            for (QBarSet* set : bars->barSets()) {
                values.clear();
                for (int i = 0; i < set->count(); ++i) values << number(set->at(i));
                out << QStringLiteral("bars ") + set->label() + QLatin1Char(' ') + values.join(',');
            }
            continue;
        }
        if (auto* pie = qobject_cast<QPieSeries*>(series)) {
            // The label and its font size are added only when the label is shown, so a slice of
            // 120 reads 120 "75%" 7pt with shares and plain 120 without.
            for (QPieSlice* slice : pie->slices())
                values << number(slice->value()) + (slice->isLabelVisible()
                                                        ? QStringLiteral(" \"%1\" %2pt")
                                                              .arg(slice->label())
                                                              .arg(slice->labelFont().pointSize())
                                                        : QString());
            // The names come from the legend markers because a slice's own label may hold its
            // share, such as "75%", instead of the account or partner.
            QStringList names;
            for (QLegendMarker* marker : chart.legend()->markers(pie)) names << marker->label();
            out << QStringLiteral("pie ") + names.join(',') + QLatin1Char(' ') + values.join(',');
            continue;
        }
        QString kind = QStringLiteral("line ");
        // The cast gives null for an area, whose values are taken from its upper edge instead. A
        // series reaching this point has to be a line or an area, since points is used unchecked
        // below.
        QXYSeries* points = qobject_cast<QLineSeries*>(series);
        if (auto* area = qobject_cast<QAreaSeries*>(series)) {
            kind = QStringLiteral("area ");
            points = area->upperSeries();
        }
        // Points are written as x:y, where x is the position of the category: 0:80,1:0 is 80 in
        // the first month and 0 in the second.
        for (const QPointF& p : points->points())
            values << number(p.x()) + QLatin1Char(':') + number(p.y());
        out << kind + series->name() + QLatin1Char(' ') + values.join(',');
    }
    return out.join(QStringLiteral(" | "));
}

TEST_F(ChartsWindow, OpensFromTheMenuAsAWindowOfItsOwnCentredOnTheScreen) {
    shell::frmMain main({management::commands()});
    EXPECT_TRUE(main.command(QStringLiteral("mnuGrafice"))->isEnabled());
    // The command is opened twice on purpose: the second call must give a second window, not bring
    // back the first.
    main.openCommandWindow(QStringLiteral("mnuGrafice"));
    main.openCommandWindow(QStringLiteral("mnuGrafice"));
    QList<frmGrafice*> windows;
    // The application's list also holds the main window and hidden widgets, so it is filtered by
    // class and visibility. Its order is not defined, so the window examined below may be either
    // of the two.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* charts = qobject_cast<frmGrafice*>(w); charts && charts->isVisible())
            windows << charts;
    ASSERT_EQ(windows.size(), 2);
    frmGrafice& window = *windows.front();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Grafice"));
    EXPECT_TRUE(window.isWindow());
    // The frame is compared, not the client area, so the title bar and borders count in the
    // centring.
    EXPECT_EQ(window.frameGeometry().center(), window.screen()->availableGeometry().center());
    EXPECT_EQ(window.SSTab->tabText(0), QStringLiteral("Setari"));
    EXPECT_EQ(window.SSTab->tabText(1), QStringLiteral("Grafic"));
    // Before anything is drawn the evolution chart is the one in view.
    EXPECT_FALSE(window.MSChart->isHidden());
    EXPECT_TRUE(window.MSChartPie->isHidden());
    EXPECT_EQ(window.cmbMod->currentText(), QStringLiteral("Evolutie cont"));
    EXPECT_EQ(window.cmbTip->currentText(), QStringLiteral("Bare 3D"));
    EXPECT_EQ(window.TextValoare->text(), QStringLiteral("0"));
    EXPECT_EQ(window.DTPDeLa->date(), QDate(2024, 1, 1));
    EXPECT_EQ(window.DTPLa->date(), QDate(2024, 12, 31));
    // The accounts as "code - title", the code bound.
    const int supplier = window.cboCont->findData(QStringLiteral("401"));
    ASSERT_GE(supplier, 0);
    EXPECT_EQ(window.cboCont->itemText(supplier), QStringLiteral("401 - Furnizori"));
    // A null title leaves the separator with nothing after it.
    EXPECT_EQ(window.cboCont->itemText(window.cboCont->findData(QStringLiteral("999"))),
              QStringLiteral("999 - "));
    for (frmGrafice* w : windows) w->close();
}

TEST_F(ChartsWindow, DrawsEachKindFromTheJournal) {
    // The distribution flag tells which view must show the chart, not whether it is a pie: clients
    // drawn as bars still belong in MSChartPie. "999" stands where the kind needs a selected
    // account but does not use it.
    const struct {
        const char* name;
        Kind kind;
        const char* account;
        Type type;
        bool percents;
        const char* minimum;
        bool distribution;
        const char* expected;
    } cases[] = {
        {"supplier account: credit turnover per month", Cont, "401", Bare2D, false, "0", false,
         "Evolutie cont 401 - Furnizori | legend off | 03 / 2024,04 / 2024 | "
         "bars RulajCreditor 100,50"},
        {"expenses and revenues as lines", CheltVen, "999", Linii2D, false, "0", false,
         "Evolutie Cheltuieli / Venituri | legend on | 03 / 2024,04 / 2024 | "
         "line Cheltuieli 0:80,1:0 | line Venituri 0:120,1:40"},
        {"revenue class as a pie with its shares", Clasa, "7", Pie, true, "0", true,
         "Repartitie clasa 7 - Conturi de venituri | legend on | "
         "pie 7011,704 120 \"75%\" 7pt,40 \"25%\" 7pt"},
        {"revenue class as a pie without shares", Clasa, "7", Pie, false, "0", true,
         "Repartitie clasa 7 - Conturi de venituri | legend on | pie 7011,704 120,40"},
        {"clients above 1000 as bars", Clienti, "999", Bare3D, false, "1000", true,
         "Repartitie Clienti | legend on | Alfa,Alfa  | bars NUME 1500,3000"},
        {"a minimum with thousands grouped", Clienti, "999", Bare3D, false, "1.000", true,
         "Repartitie Clienti | legend on | Alfa,Alfa  | bars NUME 1500,3000"},
        {"a minimum with decimals", Clienti, "999", Bare3D, false, "1.000,50", true,
         "Repartitie Clienti | legend on | Alfa,Alfa  | bars NUME 1500,3000"},
        {"suppliers", Furnizori, "999", Pie, false, "", true,
         "Repartitie Furnizori | legend on | pie Beta 150"},
    };
    // A new window for each case keeps the type and values of one case from affecting the next.
    // The grouped minimums show how the text is read: if "1.000" meant 1, the lines of 1000 and
    // 500 would pass too. With 1000 the line of exactly 1000 is dropped before adding up, so 4111
    // gives 1500 and not 2500. The second Alfa, from 4118, carries a trailing blank to stay
    // distinct.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmGrafice window;
        draw(window, c.kind, c.account, c.type, c.percents, c.minimum);
        EXPECT_EQ(testsupport::takeMessages(responder), QStringList());
        // A successful draw moves to the "Grafic" tab.
        EXPECT_EQ(window.SSTab->currentIndex(), 1);
        QChartView* view = shown(window);
        EXPECT_EQ(view == window.MSChartPie, c.distribution);
        EXPECT_EQ(drawn(*view->chart()), QString::fromLatin1(c.expected));
    }
}

TEST_F(ChartsWindow, RefusesWithoutAnAccountRowsOrANumericMinimum) {
    // The cases also fix the order of the checks: with no account and a minimum of "abc", the
    // message is about the account. A minimum must be a number as a whole, so "1000 OR 1=1" is
    // refused despite its leading digits, and 5000 is valid but above every client line.
    const struct {
        Kind kind;
        const char* account;
        const char* minimum;
        const char* message;
        bool linesAway = false;
    } cases[] = {
        {Cont, nullptr, "0", "Va rog selectati un cont !|16|Dureska"},
        {CheltVen, nullptr, "0", "Va rog selectati un cont !|16|Dureska"},
        {Clienti, nullptr, "abc", "Va rog selectati un cont !|16|Dureska"},
        {Cont, "5121", "0", "Nu exista date pentru trasare grafic! |16|Dureska"},
        {Clienti, "999", "5000", "Nu exista date pentru trasare grafic! |16|Dureska"},
        {Clienti, "999", "1000 OR 1=1", "Va rog introduceti o valoare numerica|64|Dureska"},
        {Furnizori, "999", "abc", "Va rog introduceti o valoare numerica|64|Dureska"},
        // The lines' table renamed away: the read reports its failure.
        {Cont, "401", "0",
         "Eroare 1 - no such table: Vu_LINII in procedura getDisconectedRecordset din Module "
         "Module1 Linia: 0|0|Dureska",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        frmGrafice window;
        window.show();
        window.activateWindow();
        // A widget reports focus only in the active window, so the focus check below would fail
        // without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The rename comes after the window is built, so the drawing's own read is what fails, and
        // it is undone right after the click because the database is shared by the whole test.
        if (c.linesAway) db.execute(QStringLiteral("ALTER TABLE Vu_LINII RENAME TO Vu_LINII_"));
        draw(window, c.kind, c.account, Bare2D, false, c.minimum);
        if (c.linesAway) db.execute(QStringLiteral("ALTER TABLE Vu_LINII_ RENAME TO Vu_LINII"));
        // Exactly one message is expected: a refusal must stop there and not run into the next
        // check.
        EXPECT_EQ(testsupport::takeMessages(responder), QStringList{c.message});
        // A refused draw stays on the settings tab and leaves the chart empty.
        EXPECT_EQ(window.SSTab->currentIndex(), 0);
        EXPECT_TRUE(window.MSChart->chart()->series().isEmpty());
        // After a refused minimum the cursor is back in the field to correct.
        if (QString::fromLatin1(c.message).contains(QStringLiteral("numerica"))) {
            EXPECT_TRUE(window.TextValoare->hasFocus());
        }
    }
    // The minimum is the partner charts' alone.
    frmGrafice window;
    // An account's evolution is drawn although the minimum is not a number, so the text must not
    // be checked for this kind.
    draw(window, Cont, "401", Bare2D, false, "abc");
    EXPECT_EQ(testsupport::takeMessages(responder), QStringList());
    EXPECT_EQ(window.MSChart->chart()->series().size(), 1);
}

// The pie is the distribution chart's: an evolution kind drawn with it keeps the evolution
// chart's last type, bars before any other.
TEST_F(ChartsWindow, PieLeavesTheEvolutionChartInItsType) {
    frmGrafice window;
    // Nothing was drawn before in this window, so the evolution chart has no type to keep and
    // falls back to bars.
    draw(window, Cont, "401", Pie);
    EXPECT_TRUE(
        drawn(*window.MSChart->chart()).endsWith(QStringLiteral("bars RulajCreditor 100,50")));
    // Lines are drawn first so that the pie request after it has a type other than the starting
    // one to preserve.
    draw(window, Cont, "401", Linii2D);
    draw(window, Cont, "401", Pie, true);
    EXPECT_EQ(shown(window), window.MSChart);
    EXPECT_TRUE(
        drawn(*window.MSChart->chart()).endsWith(QStringLiteral("line RulajCreditor 0:100,1:50")));
    // Any other type is both charts'.
    draw(window, Clasa, "7", Linii3D);
    EXPECT_EQ(shown(window), window.MSChartPie);
    // The distribution follows the chosen line type, with the accounts as positions: 7011 at 0
    // with 120 and 704 at 1 with 40.
    EXPECT_TRUE(
        drawn(*window.MSChartPie->chart()).endsWith(QStringLiteral("line Cont 0:120,1:40")));
}

// The axis holds each label once: a repeated label gets the fewest trailing blanks that make it
// new, also where a label with blanks of its own is met.
TEST(ChartsDrawing, RepeatedLabelsStayApartOnTheAxis) {
    // QBarCategoryAxis keeps its categories unique, so an unchanged repeat would vanish and shift
    // the bars against their labels. Here the third label finds "Alfa" and "Alfa " taken and gets
    // two blanks; the fourth starts with one blank, finds one and two taken, and gets three.
    const management::ChartDescription chart{
        {}, false, {"Alfa ", "Alfa", "Alfa", "Alfa ", "Beta"}, {{"NUME", {1, 2, 3, 4, 5}}}};
    // No chart view takes this chart, so the test owns it and must delete it.
    const std::unique_ptr<QChart> drawing(
        management::ui::drawChart(chart, management::ChartDrawing::Bars, false, false));
    EXPECT_EQ(drawn(*drawing), QStringLiteral(" | legend off | Alfa ,Alfa,Alfa  ,Alfa   ,Beta | "
                                              "bars NUME 1,2,3,4,5"));
}

// Each drawing of the types and each kind, drawn offscreen into a picture.
TEST_F(ChartsWindow, EveryDrawingAndKindDraws) {
    // The data are expenses of 80 and 0 and revenues of 120 and 40 for March and April. A step
    // drawing holds each value up to the next position and the last one for half a position more:
    // 0:80,1:80,1:0,1.5:0. A combination draws the first series as bars and the second as a line.
    const struct {
        Type type;
        const char* series;
    } drawings[] = {
        {Bare2D, "bars Cheltuieli 80,0 | bars Venituri 120,40"},
        {Linii3D, "line Cheltuieli 0:80,1:0 | line Venituri 0:120,1:40"},
        {Suprafata2D, "area Cheltuieli 0:80,1:0 | area Venituri 0:120,1:40"},
        {Scara2D, "line Cheltuieli 0:80,1:80,1:0,1.5:0 | line Venituri 0:120,1:120,1:40,1.5:40"},
        {Combinatie3D, "bars Cheltuieli 80,0 | line Venituri 0:120,1:40"},
    };
    QTemporaryDir folder;
    // One window serves all the drawings, so each one also has to replace what the one before left
    // in the chart.
    frmGrafice window;
    window.resize(800, 600);
    window.show();
    for (const auto& d : drawings) {
        // endsWith leaves the title, legend and categories out of the comparison, as they do not
        // depend on the type.
        draw(window, CheltVen, "999", d.type);
        EXPECT_TRUE(drawn(*window.MSChart->chart()).endsWith(QString::fromLatin1(d.series)))
            << drawn(*window.MSChart->chart()).toStdString();
        EXPECT_TRUE(window.grab().save(folder.filePath(QStringLiteral("type%1.png").arg(d.type))));
    }
    const Kind kinds[] = {Cont, Clasa, CheltVen, Clienti, Furnizori};
    for (Kind kind : kinds) {
        // A class needs a class code from the account list; the other kinds take a supplier
        // account, which the partner and expense kinds need only to get past the selection check.
        draw(window, kind, kind == Clasa ? "7" : "401", Pie, true);
        EXPECT_TRUE(window.grab().save(folder.filePath(QStringLiteral("kind%1.png").arg(kind))));
    }
    // Messages pile up in the responder, so this one check covers both loops.
    EXPECT_EQ(testsupport::takeMessages(responder), QStringList());
}

// "Tiparire Grafic" goes through the page setup and the preview, with no printer needed: the
// chart shown under its title, the company and the period, whole on the page and in its
// proportions, with the program's footer; the page written as PDF and as a picture.
TEST_F(ChartsWindow, PrintsTheChartShownThroughThePreview) {
    // One case for each of the two views, so that printing is shown to follow the view in use.
    const struct {
        Kind kind;
        const char* account;
        Type type;
        const char* source;
    } cases[] = {
        {Cont, "401", Bare2D, "MSChart"},
        {Clienti, "999", Pie, "MSChartPie"},
    };
    QTemporaryDir folder;
    frmGrafice window;
    window.resize(800, 600);
    window.show();
    draw(window, Cont, "401");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // The minimum of 1000 matters only for the clients; the account's evolution ignores it.
        draw(window, c.kind, c.account, c.type, true, "1000");
        QChartView* view = shown(window);
        ASSERT_EQ(view->objectName(), QString::fromLatin1(c.source));
        // Clearing drops earlier requests, so the two counted below belong to this print. The
        // answers are used in order: the first accepts the page setup, the second the preview.
        responder.clear();
        responder.answer(platform::kAnswerOk).answer(platform::kAnswerOk);
        window.CommandButton1->click();
        // This check is fatal because the requests are then read by index; a message box would
        // make the count three.
        ASSERT_EQ(responder.requests().size(), 2u);  // no message
        EXPECT_EQ(responder.requests()[0].kind, platform::DialogRequest::Kind::PageSetup);
        const platform::report::Document* document = testsupport::lastPreview(responder);
        ASSERT_NE(document, nullptr);
        ASSERT_EQ(document->pages.size(), 1u);
        const platform::report::Page& page = document->pages[0];
        // The order of the texts matters as well as their content, since the period and the footer
        // are picked out by position below.
        QStringList texts;
        for (const platform::report::TextItem& text : page.texts) texts << text.text;
        EXPECT_EQ(
            texts,
            (QStringList{
                view->chart()->title(), QStringLiteral("SOCIETATE NOUA"),
                QStringLiteral("Perioada: ") + platform::formatDate(window.DTPDeLa->date()) +
                    QStringLiteral(" - ") + platform::formatDate(window.DTPLa->date()),
                QStringLiteral("Editat de Tavelo Dureska"), QStringLiteral("Pagina: 1 / 1")}));
        ASSERT_EQ(page.pictures.size(), 1u);
        const auto& picture = page.pictures[0];
        // The picture names the view it was taken from, which ties the printed chart to the one on
        // screen.
        EXPECT_EQ(picture.source.control, QString::fromLatin1(c.source));
        // The page rectangle inside the margins is taken in points, the unit the picture's
        // rectangle is compared in.
        EXPECT_TRUE(document->layout.paintRect(QPageLayout::Point).contains(picture.rect));
        // Width over height must match the view on screen; a picture stretched to fill the page
        // would fail here.
        EXPECT_NEAR(picture.rect.width() / picture.rect.height(),
                    double(view->width()) / view->height(), 1e-6);
        // Vertical positions grow downwards: the picture starts below the period line, text 2, and
        // ends above the footer, text 3, so it covers neither.
        EXPECT_GT(picture.rect.top(), page.texts[2].rect.bottom());
        EXPECT_LT(picture.rect.bottom(), page.texts[3].rect.top());
        const QString path = folder.filePath(QStringLiteral("%1.pdf").arg(c.source));
        platform::report::writePdf(*document, path);
        EXPECT_EQ(testsupport::pdfPageCount(path), 1);

        EXPECT_TRUE(testsupport::savePagePicture(*document, 0,
                                                 QStringLiteral("chart_print_%1").arg(c.source)));
    }
}

}  // namespace
