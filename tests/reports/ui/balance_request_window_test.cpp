/*
 * Drives the balance request window against a company file seeded with a handful of notes, and
 * checks what it proposes on opening, how its options set other boxes, what it refuses and which
 * rows reach the grid. Cases that need a result go through run, which presses Ok while a scripted
 * responder stands in for the user, then look at the returned rows, at messages or at tmp_Balanta.
 * The fixture builds its login first, since the connection and the fiscal year both take the
 * company's path from it.
 */
#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <algorithm>

#include "controls/RecordsetModel.h"
#include "controls/ui/GridView.h"
#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "reports/ui/ReportCommands.h"
#include "reports/ui/frmRapBalanta.h"
#include "support/FiscalYear.h"
#include "support/LoggedInCompany.h"
#include "support/ui/Screenshot.h"

using platform::DialogAnswer;
using platform::DialogRequest;
using reports::frmRapBalanta;

namespace {

// The fiscal year 2024 and the partners' key accounts, as the login loads them.
struct CompanyYear {
    explicit CompanyYear(const QString& company) {
        testsupport::setFiscalYear(company, QDate(2024, 1, 1), QDate(2024, 12, 31));
        data::ContClienti = QStringLiteral("4111");
        data::ContFurnizori = QStringLiteral("401");
        data::ContDebitori = QStringLiteral("461");
        data::ContCreditori = QStringLiteral("462");
    }
    // These globals outlive the test, so each is emptied here; otherwise a later test in the same
    // process would start with this company's year and accounts.
    ~CompanyYear() {
        data::DataInceputExercitiu = data::DataSfarsitExercitiu = QDate();
        data::ContClienti.clear();
        data::ContFurnizori.clear();
        data::ContDebitori.clear();
        data::ContCreditori.clear();
    }
};

// What the balance grid was handed: the value of `field` in each row.
struct Shown {
    QString objectName;
    QStringList rows;
};

// A company of 2024 with a few notes: a receipt from a client, a sale, a supplier's invoice on
// a cost centre and one in euro; the chart's title of 411 holds a quote.
class BalanceRequestWindow : public ::testing::Test {
protected:
    BalanceRequestWindow() {
        // The codes run against the names: Beta is 1 and Alfa is 2, so a list ordered by name can
        // be told from one ordered by code.
        db.execute(QStringLiteral(
            "INSERT INTO Vu_TER (COD, NUME, TIP, CodVechi) VALUES (1, 'Beta SRL', 'C', 'B1'), "
            "(2, 'Alfa SA', 'C', 'A2'), (3, 'Gama', 'F', 'G3')"));
        db.execute(QStringLiteral(
            "INSERT INTO vu_cc (COD, TITLU, UTILIZABIL) VALUES ('C1', 'Productie', 'D'), "
            "('C2', 'Administrativ', 'D')"));
        db.execute(
            QStringLiteral("UPDATE vu_PC SET TITLU = 'Clienti ''interni''' "
                           "WHERE CONT = '411'"));
        // Note 4 is worth 49.5 with 10 in the currency columns, and it shares account 401 and
        // partner 3 with note 3, which is in LEI; that lets a euro balance prove it left the other
        // note out. Only note 3 carries cost centre C1.
        db.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, DOC, COD, "
            "DEVDEBIT, DEVCREDIT, TERT, CODBUG) VALUES "
            "(1, 1, '2024-03-01', '5121', 100, 0, 'CH1', 'LEI', 0, 0, NULL, ''), "
            "(1, 2, '2024-03-01', '4111', 0, 100, 'CH1', 'LEI', 0, 0, 1, ''), "
            "(2, 1, '2024-04-01', '4111', 50, 0, 'F2', 'LEI', 0, 0, 2, ''), "
            "(2, 2, '2024-04-01', '707', 0, 50, 'F2', 'LEI', 0, 0, NULL, ''), "
            "(3, 1, '2024-05-01', '628', 30, 0, 'F3', 'LEI', 0, 0, NULL, 'C1'), "
            "(3, 2, '2024-05-01', '401', 0, 30, 'F3', 'LEI', 0, 0, 3, 'C1'), "
            "(4, 1, '2024-06-01', '628', 49.5, 0, 'F4', 'EUR', 10, 0, NULL, ''), "
            "(4, 2, '2024-06-01', '401', 0, 49.5, 'F4', 'EUR', 0, 10, 3, '')"));
    }

    // Presses "Ok"; the grid's rows (`field` of each) when a grid was shown, and the messages.
    Shown run(frmRapBalanta& window, const QString& field) {
        // The handler fills this local by reference, so it is good only while this call lasts;
        // each run installs its own before pressing Ok.
        Shown shown;
        responder.clear();
        responder.answerWith([&](const DialogRequest& request, QWidget* grid) {
            // The grid has to be read here, while its widget is at hand; when no grid opens, both
            // members of the result stay empty.
            if (request.kind == DialogRequest::Kind::Window) {
                shown.objectName = request.objectName;
                shown.rows = rowsOf(*grid, field);
            }
            DialogAnswer answer;
            answer.value = request.defaultValue;
            return answer;
        });
        window.cmdBalantaOK->click();
        return shown;
    }

    // Unwraps any stack of proxies down to the recordset, so the rows come in the order the
    // recordset holds them, not as a sorting view would show them. The widget must hold a
    // GridView. If the innermost model is no RecordsetModel the list is empty.
    static QStringList rowsOf(QWidget& grid, const QString& field) {
        const QAbstractItemModel* model = grid.findChild<controls::GridView*>()->table()->model();
        while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model))
            model = proxy->sourceModel();
        const auto* rows = dynamic_cast<const controls::RecordsetModel*>(model);
        QStringList out;
        for (int row = 0; rows && row < rows->rowCount(); ++row)
            out << rows->fieldValue(row, field).toText();
        return out;
    }

    // The program's and the system's messages, as "text|buttons".
    QStringList messages() {
        // Requests pile up until the responder is cleared, so after run these are the messages of
        // that one press. A plain box ends in |0, one with the exclamation icon in the number of
        // kMsgExclamation.
        QStringList out;
        for (const DialogRequest& r : responder.requests())
            if (r.kind != DialogRequest::Kind::Window)
                out << r.text + QLatin1Char('|') + QString::number(r.buttons);
        return out;
    }

    int tmpRows() { return db.scalar(QStringLiteral("SELECT count(*) FROM tmp_Balanta")).toInt(); }

    testsupport::LoggedInCompany login{QStringLiteral("ana")};
    platform::db::Connection db{login.company.path()};
    CompanyYear year{login.company.path()};
    platform::ScriptedResponder responder;
};

// Five accounts cut to three characters, each followed by its subclass, and a class total after
// its last subclass: 4111 gives "411 ", then 41, and 4 closes 40 and 41. That makes 5 + 5 + 4 = 14
// rows. The accounts carry a trailing blank, the totals do not.
const QStringList kWritten = {"401 ", "40",   "411 ", "41", "4",    "512 ", "51",
                              "5",    "628 ", "62",   "6",  "707 ", "70",   "7"};

}  // namespace

TEST_F(BalanceRequestWindow, OpensOnTheSyntheticBalanceOfTheYear) {
    frmRapBalanta window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Listare Balanta"));
    EXPECT_TRUE(window.optSintetica->isChecked());
    EXPECT_TRUE(window.Opt8Col->isChecked());
    EXPECT_EQ(window.DTPickerdela->date(), QDate(2024, 1, 1));
    // The proposed end is the earlier of the year end and today, so with a clock past 2024 it is
    // 31.12.2024.
    EXPECT_EQ(window.DTPickerla->date(), std::min(QDate(2024, 12, 31), QDate::currentDate()));
    EXPECT_EQ(window.cboContdela->currentText(), QStringLiteral("0-Start Cont"));
    EXPECT_EQ(window.cboContla->currentText(), QStringLiteral("7ZZZZZZZZZZZZZ-End Cont"));
    EXPECT_FALSE(window.cboContdela->isEnabled() || window.cboContla->isEnabled());
    EXPECT_EQ(window.cboCodDeviza->currentText(), QStringLiteral("LEI"));
    EXPECT_FALSE(window.cboCodDeviza->isEnabled());
    EXPECT_EQ(window.txtNrCaractere->text(), QStringLiteral("3"));
    EXPECT_FALSE(window.txtNrCaractere->isEnabled());
    EXPECT_TRUE(window.OptionDupaCont->isEnabled());
    EXPECT_FALSE(window.cboCC->isEnabled());
    // C2 was inserted after C1, so its title in first place shows that the list does not follow
    // the order of insertion.
    EXPECT_EQ(window.cboCC->itemText(0), QStringLiteral("Administrativ"));
    EXPECT_GE(window.cboContdela->findText(QStringLiteral("401-"), Qt::MatchStartsWith), 0);
    window.show();
    EXPECT_FALSE(testsupport::saveScreenshot(window, QStringLiteral("frmRapBalanta")).isEmpty());
}

// In the current year the end proposed is today, or the day of a note posted ahead of it (the
// year-end closings).
TEST_F(BalanceRequestWindow, EndsOnANotePostedAheadOfToday) {
    const QDate today = QDate::currentDate();
    const QDate yearEnd(today.year(), 12, 31);
    testsupport::setFiscalYear(login.company.path(), QDate(today.year(), 1, 1), yearEnd);
    // A window works out its dates when built, so each check makes a fresh one. The fixture's own
    // notes are all of 2024.
    EXPECT_EQ(frmRapBalanta().DTPickerla->date(), today);
    db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, "
                              "COD) VALUES (9, 1, ?, '4423', 0, 19, 'LEI')"),
               {yearEnd});
    EXPECT_EQ(frmRapBalanta().DTPickerla->date(), yearEnd);
}

// The kind options set the account boxes, the grouping length and the sort option.
TEST_F(BalanceRequestWindow, KindOptionsSetTheirBoxes) {
    frmRapBalanta window;
    const int longest = db.scalar(QStringLiteral("SELECT max(length(CONT)) FROM vu_PC")).toInt();
    // Each case names its radio button by a pointer to member, so one loop can click it and check
    // the boxes it governs. The synthetic option stands last: it is checked at opening, and
    // reached from another option it has to restore the values it started with.
    const struct {
        QRadioButton* frmRapBalanta::*option;
        QString lower;
        bool lowerEnabled;
        QString upper;
        QString grouping;
        bool groupingEnabled;
        bool sortEnabled;
    } cases[] = {
        {&frmRapBalanta::optPartiala, "0-Start cont", true, "9ZZZZZZZZZZZZZZZ-End Cont",
         QString::number(longest), true, false},
        {&frmRapBalanta::optClienti, "4111", true, "9ZZZZZZZZZZZZZZZ-End Cont", "3", false, false},
        {&frmRapBalanta::optFurnizori, "401", true, "9ZZZZZZZZZZZZZZZ-End Cont", "3", false, false},
        {&frmRapBalanta::optDebitori, "461-Start", false, "461ZZZZZZZZZZZZZ-End", "3", false,
         false},
        {&frmRapBalanta::optCreditori, "462-Start", false, "462ZZZZZZZZZZZZZ-End", "3", false,
         false},
        {&frmRapBalanta::optSintetica, "0-Start Cont", false, "7ZZZZZZZZZZZZZ-End Cont", "3", false,
         true},
    };
    for (const auto& c : cases) {
        (window.*c.option)->click();
        const QString what = (window.*c.option)->objectName();
        EXPECT_EQ(window.cboContdela->currentText(), c.lower) << what.toStdString();
        EXPECT_EQ(window.cboContdela->isEnabled(), c.lowerEnabled) << what.toStdString();
        EXPECT_EQ(window.cboContla->currentText(), c.upper) << what.toStdString();
        EXPECT_EQ(window.cboContla->isEnabled(), c.option == &frmRapBalanta::optPartiala)
            << what.toStdString();
        EXPECT_EQ(window.txtNrCaractere->text(), c.grouping) << what.toStdString();
        EXPECT_EQ(window.txtNrCaractere->isEnabled(), c.groupingEnabled) << what.toStdString();
        EXPECT_EQ(window.OptionDupaCont->isEnabled(), c.sortEnabled) << what.toStdString();
    }
}

// The currency box opens empty when ticked and goes back to LEI; clearing the cost-centre box
// empties the picker but keeps the code, which still filters.
TEST_F(BalanceRequestWindow, CurrencyAndCostCentreBoxes) {
    frmRapBalanta window;
    window.ckbDeviza->click();
    EXPECT_TRUE(window.cboCodDeviza->isEnabled());
    EXPECT_TRUE(window.cboCodDeviza->currentText().isEmpty());
    window.ckbDeviza->click();
    EXPECT_FALSE(window.cboCodDeviza->isEnabled());
    EXPECT_EQ(window.cboCodDeviza->currentText(), QStringLiteral("LEI"));

    window.ChkCC->click();
    EXPECT_TRUE(window.cboCC->isEnabled());
    const int production = window.cboCC->findText(QStringLiteral("Productie"));
    window.cboCC->setCurrentIndex(production);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it to act as that choice.
    emit window.cboCC->activated(production);
    EXPECT_EQ(window.TextCC->text(), QStringLiteral("C1"));
    window.ChkCC->click();
    EXPECT_FALSE(window.cboCC->isEnabled());
    EXPECT_EQ(window.cboCC->currentIndex(), -1);
    EXPECT_EQ(window.TextCC->text(), QStringLiteral("C1"));

    window.optPartiala->click();
    // The notes post to five accounts, 401, 4111, 5121, 628 and 707, but only note 3 carries C1,
    // and it touches just 401 and 628. Note 4 uses the same two accounts, so it is the absence of
    // the other three that shows the filter at work.
    EXPECT_EQ(run(window, QStringLiteral("Cont")).rows, (QStringList{"401", "628"}));
}

// The synthetic balance reaches the grid with its subclass and class totals, in the order
// written or by account; a title with a quote is written like any other.
TEST_F(BalanceRequestWindow, ShowsTheSyntheticBalanceWithItsTotals) {
    frmRapBalanta window;
    const Shown written = run(window, QStringLiteral("CONT"));
    EXPECT_EQ(written.objectName, QStringLiteral("frmBalantaTDB"));
    EXPECT_EQ(written.rows, kWritten);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT TITLU FROM tmp_Balanta WHERE CONT = '411 ' "
                                       "AND UTILIZATOR = 'ANA'"))
                  .toText(),
              QStringLiteral("Clienti 'interni'"));

    window.OptionDupaCont->click();
    const Shown sorted = run(window, QStringLiteral("CONT"));
    // By account a total comes before what it sums, since a shorter code sorts ahead of the longer
    // ones that begin with it: 4, 40, 401.
    EXPECT_EQ(sorted.rows.mid(0, 5), (QStringList{"4", "40", "401 ", "41", "411 "}));
    // Still 14 after two runs: the second replaced the rows of the first instead of adding to
    // them.
    EXPECT_EQ(tmpRows(), kWritten.size());
}

// Partner balances: one row per partner under the root, ordered by name; the euro balance sums
// only the euro lines and leaves the program-wide decimals alone.
TEST_F(BalanceRequestWindow, ShowsPartnerAndCurrencyBalances) {
    frmRapBalanta window;
    window.optClienti->click();
    EXPECT_EQ(run(window, QStringLiteral("Nume")).rows, (QStringList{"Alfa SA", "Beta SRL"}));

    window.optFurnizori->click();
    window.ckbDeviza->click();
    window.cboCodDeviza->setEditText(QStringLiteral("EUR-EURO"));
    const int decimals = data::NrZecimale;
    const Shown euro = run(window, QStringLiteral("TC"));
    // Note 4 brings the 10 euro; note 3, 30 in LEI for the same partner, is left out.
    EXPECT_EQ(euro.rows, (QStringList{"10"}));
    EXPECT_EQ(data::NrZecimale, decimals);  // reports are given their decimals
    EXPECT_EQ(tmpRows(), 0);
}

// No rows: told with the period, no grid, the user's earlier rows of tmp_Balanta kept.
TEST_F(BalanceRequestWindow, AnEmptyBalanceIsToldAndShowsNoGrid) {
    const QString none =
        QStringLiteral("Nu exista inregistrari in perioada 01.01.2024 - 31.12.2024|0");
    frmRapBalanta window;
    window.DTPickerla->setDate(QDate(2024, 12, 31));
    run(window, QStringLiteral("CONT"));
    // The first run leaves 14 rows to guard; without them the last check, that nothing was
    // removed, would mean nothing, hence an assertion that stops the test.
    ASSERT_EQ(tmpRows(), kWritten.size());

    window.ckbDeviza->click();  // ticked with no currency picked
    EXPECT_TRUE(run(window, QStringLiteral("CONT")).objectName.isEmpty());
    EXPECT_EQ(messages(), QStringList{none});

    window.ckbDeviza->click();
    window.optPartiala->click();
    // Choosing optPartiala rewrites the length, so the 0 goes in after it. Unlike a letter, 0 is
    // taken as a number and the run goes ahead, only to find no rows.
    window.txtNrCaractere->setText(QStringLiteral("0"));
    EXPECT_TRUE(run(window, QStringLiteral("CONT")).objectName.isEmpty());
    EXPECT_EQ(messages(), QStringList{none});
    EXPECT_EQ(tmpRows(), kWritten.size());
}

// Refusals stop the run before any query, each in its own box.
TEST_F(BalanceRequestWindow, RefusesBeforeRunning) {
    frmRapBalanta window;
    window.optPartiala->click();
    // The text after the dash does not count: 401 falls short of 4011 and is refused, while the
    // equal pair 401 and 401 passes below.
    window.cboContdela->setEditText(QStringLiteral("4011"));
    window.cboContla->setEditText(QStringLiteral("401-Furnizori"));
    EXPECT_TRUE(run(window, QStringLiteral("Cont")).objectName.isEmpty());
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.requests()[0].kind, DialogRequest::Kind::StandardMessage);
    EXPECT_EQ(responder.requests()[0].text,
              QStringLiteral(
                  "Limita superioara conturi trebuie sa fie cel putin egala cu cea inferioara"));

    window.cboContdela->setEditText(QStringLiteral("401"));
    window.DTPickerdela->setDate(QDate(2024, 7, 1));
    window.DTPickerla->setDate(QDate(2024, 6, 30));
    EXPECT_TRUE(run(window, QStringLiteral("Cont")).objectName.isEmpty());
    EXPECT_EQ(messages(), QStringList{"Data de inceput trebuie sa fie mai mica ca cea de "
                                      "sfarsit sau ca cea prezenta|0"});

    // A period of one day is allowed: with both dates on 1 July the run gets past them and stops
    // at the length.
    window.DTPickerla->setDate(QDate(2024, 7, 1));
    window.txtNrCaractere->setText(QStringLiteral("x"));
    EXPECT_TRUE(run(window, QStringLiteral("Cont")).objectName.isEmpty());
    EXPECT_EQ(messages(), QStringList{"Trebuie sa introduceti o valoare numerica|" +
                                      QString::number(platform::kMsgExclamation)});
}

// Leaving the grouping length: letters are refused with the exclamation icon, an empty box
// becomes 0.
TEST_F(BalanceRequestWindow, TheGroupingLengthIsCheckedWhenLeft) {
    frmRapBalanta window;
    window.show();
    window.activateWindow();
    // Focus only moves in an active window, so the test waits for one. optPartiala must be chosen
    // too, as the box is otherwise disabled and cannot take the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.optPartiala->click();
    // Requests are cleared after the text is in and before the focus moves to TextCC, so what
    // comes back was raised by leaving the box.
    const auto leave = [&](const QString& text) {
        window.txtNrCaractere->setFocus(Qt::TabFocusReason);
        window.txtNrCaractere->setText(text);
        responder.clear();
        window.TextCC->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();  // a refused box takes the focus back
        return messages();
    };
    EXPECT_EQ(leave(QStringLiteral("x")), QStringList{"Trebuie sa introduceti o valoare numerica|" +
                                                      QString::number(platform::kMsgExclamation)});
    EXPECT_TRUE(window.txtNrCaractere->hasFocus());
    EXPECT_TRUE(leave(QString()).isEmpty());
    EXPECT_EQ(window.txtNrCaractere->text(), QStringLiteral("0"));
}

// Looks the entry up by its command name, without a login or a window; found must be checked
// before it is read, since a missing name gives end.
TEST(BalanceRequestCommand, OpensOneChildWindow) {
    const controls::CommandTable table = reports::commands();
    const auto found = std::find_if(table.begin(), table.end(), [](const controls::Command& c) {
        return c.name == QStringLiteral("mnumnuRapmnuRapBalanta");
    });
    ASSERT_NE(found, table.end());
    EXPECT_EQ(found->mode, controls::WindowMode::SingleChild);
    EXPECT_EQ(found->key, QStringLiteral("reports::frmRapBalanta"));
}
