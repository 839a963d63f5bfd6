#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableView>

#include "controls/WriteThroughModel.h"
#include "controls/ui/GridView.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "statements/ui/frmModifFormular.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/ui/GridEditing.h"
#include "support/ui/Screenshot.h"

using statements::ui::frmModifFormular;

namespace {

enum Column { kNrRand, kTipRand, kSoldIn, kSoldSf };

// The balance sheet's rows of a user whose login holds an apostrophe and a trailing blank: three
// detail rows (one without a number) and a total; another user's row and another form's row.
class CorrectionWindow : public ::testing::Test {
protected:
    CorrectionWindow() : login(QStringLiteral("o'neil ")), db(login.company.path()) {
        db.execute(QStringLiteral(
            "INSERT INTO VU_FORML (CODE, NRow, DROW, SOLDIN, SOLDSF, UserName, NRow_Int, TRow) "
            "VALUES (10, 2, 'Stocuri', 100, 500, 'o''neil ', 2, 'D'), "
            "(10, NULL, 'Avansuri', 7, NULL, 'o''neil ', 3, 'D'), "
            "(10, 1, 'Imobilizari', 40, 60, 'o''neil ', 1, 'D'), "
            "(10, 3, 'Total', 147, 560, 'o''neil ', 4, 'T'), "
            "(10, 2, 'Stocuri', 9, 9, 'dan', 2, 'D'), "
            "(20, 1, 'Cifra de afaceri', 8, 8, 'o''neil ', 1, 'D')"));
    }

    static controls::WriteThroughModel& model(const frmModifFormular& w) {
        return *qobject_cast<controls::WriteThroughModel*>(w.dgrModif->model());
    }

    static QStringList shown(const frmModifFormular& w) {
        QStringList rows;
        const controls::WriteThroughModel& m = model(w);
        for (int r = 0; r < m.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m.columnCount(); ++c) cells << m.index(r, c).data().toString();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // The user's stored "SOLDIN/SOLDSF" of the form-10 row named `name`.
    QString stored(const QString& name) {
        return db
            .scalar(QStringLiteral("SELECT COALESCE(SOLDIN, 'Null') || '/' || "
                                   "COALESCE(SOLDSF, 'Null') FROM VU_FORML WHERE CODE = 10 "
                                   "AND DROW = ? AND UserName = 'o''neil '"),
                    {name})
            .toText();
    }

    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
};

}  // namespace

// The user's detail rows of the form by number, the row without a number first; only the type
// is not edited.
TEST_F(CorrectionWindow, ShowsTheUsersDetailRows) {
    frmModifFormular w(10);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Modificare Formular"));
    const controls::WriteThroughModel& m = model(w);
    QStringList captions;
    for (int c = 0; c < m.columnCount(); ++c)
        captions << m.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(captions,
              (QStringList{"Nr rand ", "Tip rand", "Sold inceput perioada", "Sold final"}));
    EXPECT_EQ(shown(w), (QStringList{"|D|7|", "1|D|40|60", "2|D|100|500"}));
    EXPECT_TRUE(m.flags(m.index(0, kNrRand)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.flags(m.index(0, kTipRand)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.flags(m.index(0, kSoldIn)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.flags(m.index(0, kSoldSf)) & Qt::ItemIsEditable);
    testsupport::saveScreenshot(w, QStringLiteral("frmModifFormular"));

    frmModifFormular empty(30);
    EXPECT_EQ(model(empty).rowCount(), 0);
}

// Letters are refused under "Validare", a row typed "T" takes no change; either way the cell
// and the stored row keep their value.
TEST_F(CorrectionWindow, RefusesTextsAndTotalRows) {
    struct Case {
        bool total;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {false, "abc", "Valoare nenumerica!|48|Validare"},
        {false, "1,2,3", "Valoare nenumerica!|48|Validare"},
        {true, "800", "Numai randurile de tip D se pot modifica|0|Dureska"},
        {true, "abc", "Numai randurile de tip D se pot modifica|0|Dureska"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        frmModifFormular w(10);
        w.show();
        if (c.total) model(w).setFieldValue(2, QStringLiteral("TROW"), QStringLiteral("T"));
        testsupport::typeCell(w.dgrModif->table(), 2, kSoldSf, QString::fromLatin1(c.typed));
        EXPECT_EQ(testsupport::takeMessages(responder), QStringList{c.message});
        EXPECT_EQ(model(w).index(2, kSoldSf).data().toString(), QStringLiteral("500"));
        model(w).revertRow();
        w.cmdCancel->click();
        EXPECT_EQ(stored(QStringLiteral("Stocuri")), QStringLiteral("100.0/500.0"));
    }
}

// A number is written when the row is left, a cleared value as none; a change pending on the
// current row is written when the window closes, by either button.
TEST_F(CorrectionWindow, WritesCorrectionsWhenTheRowIsLeftOrTheWindowCloses) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        frmModifFormular w(10);
        w.show();
        QTableView* table = w.dgrModif->table();
        testsupport::typeCell(table, 1, kSoldIn, QString());
        table->setCurrentIndex(model(w).index(2, kSoldSf));
        EXPECT_EQ(stored(QStringLiteral("Imobilizari")), QStringLiteral("Null/60.0"));
        testsupport::typeCell(table, 2, kSoldSf, ok ? QStringLiteral("1.234,5") : "800");
        EXPECT_EQ(stored(QStringLiteral("Stocuri")), QStringLiteral("100.0/500.0"));
        (ok ? w.cmdOK : w.cmdCancel)->click();
        EXPECT_EQ(stored(QStringLiteral("Stocuri")),
                  ok ? QStringLiteral("100.0/1234.5") : QStringLiteral("100.0/800.0"));
        EXPECT_TRUE(responder.requests().empty());
        db.execute(
            QStringLiteral("UPDATE VU_FORML SET SOLDIN = 40 WHERE DROW = 'Imobilizari'; "
                           "UPDATE VU_FORML SET SOLDSF = 500 WHERE DROW = 'Stocuri'"));
    }
}

// A row the table refuses to take is reported in the standard form and shown as it was.
TEST_F(CorrectionWindow, ReportsAFailedWriteAndKeepsTheRow) {
    db.execute(
        QStringLiteral("CREATE TRIGGER blocat BEFORE UPDATE ON VU_FORML "
                       "BEGIN SELECT RAISE(ABORT, 'tabela blocata'); END"));
    frmModifFormular w(10);
    w.show();
    QTableView* table = w.dgrModif->table();
    testsupport::typeCell(table, 2, kSoldSf, QStringLiteral("800"));
    table->setCurrentIndex(model(w).index(0, kSoldSf));
    const QStringList messages = testsupport::takeMessages(responder);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("tabela blocata")));
    EXPECT_TRUE(messages[0].contains(
        QStringLiteral(" in procedura dgrModif_BeforeUpdate din Form frmModifFormular Linia: 0")))
        << messages[0].toStdString();
    EXPECT_EQ(shown(w)[2], QStringLiteral("2|D|100|500"));
    EXPECT_EQ(stored(QStringLiteral("Stocuri")), QStringLiteral("100.0/500.0"));
}
