#include <gtest/gtest.h>

#include <QDateEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include "StatementsMainWindow.h"
#include "controls/ui/GridView.h"
#include "data/DataEnv.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "statements/ui/StatementCommands.h"
#include "statements/ui/frmModifFormular.h"
#include "statements/ui/frmRapFormular.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/ui/GridEditing.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

using statements::ui::frmRapFormular;

namespace {

// The main window with the statement commands over a company whose forms 10 and 20 are each
// two detail rows, A on 5121 and B on 371 (B with a constant the windows leave out), and two
// totals, A + B and A - B; the fiscal year 2024.
class StatementWindow : public testsupport::StatementsMainWindow {
protected:
    StatementWindow() {
        db.execute(
            QStringLiteral("DELETE FROM VU_FROW; DELETE FROM \"Randuri - Conturi\"; "
                           "DELETE FROM \"Randuri - Randuri\"; DELETE FROM VU_FLST"));
        for (const int code : {10, 20}) form(code);
    }

    void form(int code) {
        db.execute(QStringLiteral("INSERT INTO VU_FLST (CODE, FORM) VALUES (?, 'Proba')"), {code});
        const char* const rows[] = {"A", "B", "A + B", "A - B"};
        std::vector<qint64> id;
        for (int i = 0; i < 4; ++i) {
            db.execute(QStringLiteral("INSERT INTO VU_FROW (CODE, TRow, NRow, DROW, NRow_INT, "
                                      "ID_Operator, Constanta) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {code, i < 2 ? "D" : "T", i + 1, QString::fromLatin1(rows[i]), i + 1,
                        i == 1 ? platform::Variant(0) : platform::Variant::null(),
                        i == 1 ? platform::Variant(1000.0) : platform::Variant::null()});
            id.push_back(db.lastInsertId());
        }
        const QString link = QStringLiteral(
            "INSERT INTO \"Randuri - Conturi\" (ID_ParentROW, ID_Book, Cont, IsPlus, Tip) "
            "VALUES (?, ?, ?, -1, '')");
        db.execute(link, {id[0], code, QStringLiteral("5121")});
        db.execute(link, {id[1], code, QStringLiteral("371")});
        const QString sum = QStringLiteral(
            "INSERT INTO \"Randuri - Randuri\" (ID_ParentROW, ID_ChildROW, IsPlus) "
            "VALUES (?, ?, ?)");
        db.execute(sum, {id[2], id[0], -1});
        db.execute(sum, {id[2], id[1], -1});
        db.execute(sum, {id[3], id[0], -1});
        db.execute(sum, {id[3], id[1], 0});
    }

    void line(const char* cont, const char* date, double debit, const char* doc = nullptr) {
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, CONT, DATAINR, DEBIT, CREDIT, DOC) "
                                  "VALUES (1, ?, ?, ?, 0, ?)"),
                   {QString::fromLatin1(cont), QString::fromLatin1(date), debit,
                    doc ? platform::Variant(QString::fromLatin1(doc)) : platform::Variant::null()});
    }

    frmRapFormular* open(const QString& command) {
        return StatementsMainWindow::open<frmRapFormular>(command);
    }

    // The user's rows of the form in print order, "NRow:SOLDIN/SOLDSF", Null as "-".
    std::string stored(int code, const QString& user = QStringLiteral("admin")) {
        QStringList out;
        for (auto r = db.query(QStringLiteral("SELECT NRow || ':' || COALESCE(SOLDIN, '-') || '/' "
                                              "|| COALESCE(SOLDSF, '-') FROM VU_FORML "
                                              "WHERE CODE = ? AND UserName = ? ORDER BY NRow_Int"),
                               {code, user});
             !r.eof(); r.moveNext())
            out << r.value(0).toText();
        return out.join(QLatin1Char(' ')).toStdString();
    }
};

const struct {
    const char *command, *name, *caption;
    int code;
} kWindows[] = {
    {"mnumnuRapmnuRapBilant", "frmRapBilant", "Listare Bilant", 10},
    {"mnumnuRapmnuRapCPP", "frmRapCPP", "Contul de Profit si Pierdere", 20},
};

}  // namespace

// Each window opens once, on the fiscal year, a fixed child of the main window; choosing it
// again brings the same window forward, and after it is closed the next choice opens it anew.
TEST_F(StatementWindow, OpensOnceOnTheFiscalYear) {
    for (const auto& w : kWindows) {
        SCOPED_TRACE(w.name);
        const QString command = QString::fromLatin1(w.command);
        frmRapFormular* window = open(command);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), QLatin1String(w.name));
        EXPECT_EQ(window->windowTitle(), QLatin1String(w.caption));
        EXPECT_EQ(window->CodFormular, w.code);
        EXPECT_EQ(window->DTPickerdela->date(), QDate(2024, 1, 1));
        EXPECT_EQ(window->DTPickerla->date(), QDate(2024, 12, 31));
        EXPECT_TRUE(testsupport::fitsInside(*window->parentWidget(), main->mdiArea->rect()));
        EXPECT_TRUE(testsupport::hasTitleAndCloseOnly(*window->parentWidget()));
        testsupport::saveScreenshot(*window, QLatin1String(w.name));

        window->DTPickerdela->setDate(QDate(2024, 3, 1));
        EXPECT_EQ(open(command), window);
        EXPECT_EQ(window->DTPickerdela->date(), QDate(2024, 3, 1));
        window->cmdCancel->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(open(command)->DTPickerdela->date(), QDate(2024, 1, 1));
    }
}

// "Calcul" stores the form without the rows' constants, opening values from the year of the
// first day (1 July 2024 to 30 June 2025 opens from 2024); a second evaluation replaces the
// first whole, leaving the other user's rows and the other form alone.
TEST_F(StatementWindow, CalculReplacesTheUsersRowsWithoutConstants) {
    db.execute(QStringLiteral(
        "INSERT INTO VU_FORML (CODE, NRow, SOLDIN, SOLDSF, UserName, NRow_Int, TRow) VALUES "
        "(10, 9, 1, 1, 'dan', 1, 'D'), (20, 9, 2, 2, 'admin', 1, 'D')"));
    line("5121", "2024-01-01", 100);
    line("5121", "2025-01-01", 30);
    line("371", "2024-09-10", 500);
    line("371", "2025-08-01", 7);
    frmRapFormular* window = open(QStringLiteral("mnumnuRapmnuRapBilant"));
    window->DTPickerdela->setDate(QDate(2024, 7, 1));
    window->DTPickerla->setDate(QDate(2025, 6, 30));
    window->cmdRecalcul->click();
    window->cmdRecalcul->click();
    EXPECT_TRUE(responder.requests().empty());
    EXPECT_EQ(stored(10), "1:100.0/30.0 2:0.0/500.0 3:100.0/530.0 4:100.0/-470.0");
    EXPECT_EQ(stored(10, QStringLiteral("dan")), "9:1.0/1.0");
    EXPECT_EQ(stored(20), "9:2.0/2.0");
}

// "Calcul" takes an analytic account under its linked code and names, in the program's message
// box, the accounts with a value that the form leaves out, once its rows are stored.
TEST_F(StatementWindow, CalculNamesTheAccountsLeftOut) {
    line("5121.01", "2024-02-01", 100);
    line("581", "2024-03-01", 20);
    line("308", "2024-03-01", 7);
    for (const auto& w : kWindows) {
        SCOPED_TRACE(w.name);
        responder.clear();
        open(QString::fromLatin1(w.command))->cmdRecalcul->click();
        EXPECT_EQ(stored(w.code), "1:0.0/100.0 2:-/- 3:0.0/100.0 4:0.0/100.0");
        ASSERT_EQ(responder.requests().size(), 1U);
        EXPECT_EQ(responder.last().text.toStdString(),
                  "Conturi cu sold care nu intra in formular: 308, 581");
    }
}

// "Modificare" corrects the last evaluation: 500 turned to 800 moves A + B up and A - B down
// by 300; the statement is then printed again.
TEST_F(StatementWindow, ModificareRecomputesTheTotalsAndPrints) {
    line("5121", "2024-02-01", 1000);
    line("371", "2024-03-01", 500);
    for (const auto& w : kWindows) {
        SCOPED_TRACE(w.name);
        frmRapFormular* window = open(QString::fromLatin1(w.command));
        window->cmdRecalcul->click();
        window->DTPickerdela->setDate(QDate(2024, 6, 1));
        EXPECT_EQ(stored(w.code), "1:0.0/1000.0 2:0.0/500.0 3:0.0/1500.0 4:0.0/500.0");
        QString opened;
        int code = 0;
        responder.answerWith([&](const platform::DialogRequest& request, QWidget* dialog) {
            opened = request.objectName;
            auto* modif = qobject_cast<statements::ui::frmModifFormular*>(dialog);
            code = modif->CodFormular;
            modif->show();
            testsupport::typeCell(modif->dgrModif->table(), 1, 3, QStringLiteral("800"));
            modif->cmdCancel->click();
            return platform::DialogAnswer{};
        });
        window->cmdModificare->click();
        EXPECT_EQ(opened, QStringLiteral("frmModifFormular"));
        EXPECT_EQ(code, w.code);
        EXPECT_EQ(stored(w.code), "1:0.0/1000.0 2:0.0/800.0 3:0.0/1800.0 4:0.0/200.0");
        ASSERT_EQ(responder.requests().size(), 2U);
        EXPECT_EQ(responder.last().kind, platform::DialogRequest::Kind::Preview);
        responder.clear();
    }
}

// A failed evaluation keeps the earlier rows and names InsertBilantInTemp in the system box;
// a failed recomputation names RecalculFormular in the program's box.
TEST_F(StatementWindow, ReportsFailuresKeepingTheEarlierRows) {
    line("5121", "2024-02-01", 1000);
    frmRapFormular* window = open(QStringLiteral("mnumnuRapmnuRapBilant"));
    window->cmdRecalcul->click();
    const std::string before = stored(10);
    for (const char* write : {"DELETE", "UPDATE"})
        db.execute(QStringLiteral("CREATE TRIGGER blocat_%1 BEFORE %1 ON VU_FORML "
                                  "BEGIN SELECT RAISE(ABORT, 'tabela blocata'); END")
                       .arg(QLatin1String(write)));
    window->cmdRecalcul->click();
    window->cmdModificare->click();
    const std::vector<platform::DialogRequest> shown = responder.requests();
    ASSERT_GE(shown.size(), 3U);
    EXPECT_EQ(shown[0].kind, platform::DialogRequest::Kind::StandardMessage);
    EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("Error ")));
    EXPECT_TRUE(shown[0].text.endsWith(QStringLiteral(
        "(tabela blocata) in procedure InsertBilantInTemp of Form frmModifFormular Linia: 0")))
        << shown[0].text.toStdString();
    EXPECT_EQ(shown[1].objectName, QStringLiteral("frmModifFormular"));
    EXPECT_EQ(shown[2].kind, platform::DialogRequest::Kind::ProgramMessage);
    EXPECT_TRUE(shown[2].text.endsWith(QStringLiteral(
        "(tabela blocata) in procedure RecalculFormular of Module Module1 Linia: 0")))
        << shown[2].text.toStdString();
    EXPECT_EQ(stored(10), before);
}
