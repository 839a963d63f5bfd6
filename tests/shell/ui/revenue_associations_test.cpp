#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "controls/RecordsetModel.h"
#include "controls/ui/GridView.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/AsocieriConturiFrame.h"
#include "support/LoggedInCompany.h"

using platform::DialogRequest;
using platform::ScriptedResponder;

namespace {

// The association editor of a company with the general chart of accounts.
class RevenueAssociationsTest : public ::testing::Test {
protected:
    // Rows as "kind:account", in key order.
    QString stored() {
        return db
            .scalar(QStringLiteral(
                "SELECT ifnull(group_concat(x, ','), '') FROM (SELECT ID_TipRadacina || ':' || "
                "Cont AS x FROM Asocieri_Radacini_Conturi ORDER BY ID_Asociere)"))
            .toText();
    }
    // Accounts of the grid's rows, in order.
    QString shown() {
        QStringList accounts;
        const auto* model =
            qobject_cast<const controls::RecordsetModel*>(frame.grdConturi->model());
        for (int row = 0; row < model->rowCount(); ++row)
            accounts << model->fieldValue(row, QStringLiteral("Cont")).toText();
        return accounts.join(QLatin1Char(','));
    }
    void choose(const QString& code) {
        const int index =
            frame.cboContAsociere->findText(code + QStringLiteral(" - "), Qt::MatchStartsWith);
        ASSERT_GE(index, 0) << code.toStdString();
        frame.cboContAsociere->setCurrentIndex(index);
    }
    void store(const char* rows) {
        db.execute(QStringLiteral("INSERT INTO Asocieri_Radacini_Conturi (ID_TipRadacina, Cont) "
                                  "VALUES ") +
                   QLatin1String(rows));
    }

    testsupport::LoggedInCompany login;
    platform::db::Connection db{login.company.path()};
    ScriptedResponder responder;
    shell::AsocieriConturiFrame frame;
};

}  // namespace

// From a current row, "Adaugare" first only clears the account; pressed again with an account
// chosen it stores it under the current kind and clears the account for the next one.
TEST_F(RevenueAssociationsTest, AddFromARowClearsFirst) {
    store("(0, '704'), (1, '7588')");
    frame.load();
    EXPECT_EQ(shown(), QStringLiteral("704"));
    EXPECT_EQ(frame.grdConturi->currentRow(), 0);
    EXPECT_EQ(frame.cboContAsociere->count(), 633);
    EXPECT_EQ(frame.cboContAsociere->itemText(0),
              QString::fromUtf8(
                  "1 - Conturi de capitaluri, provizioane, împrumuturi şi datorii asimilate"));

    choose(QStringLiteral("707"));
    frame.cmdAdaugare->click();
    EXPECT_EQ(frame.cboContAsociere->currentText(), QString());
    EXPECT_EQ(stored(), QStringLiteral("0:704,1:7588"));

    choose(QStringLiteral("707"));
    frame.cmdAdaugare->click();
    EXPECT_EQ(stored(), QStringLiteral("0:704,1:7588,0:707"));
    EXPECT_EQ(shown(), QStringLiteral("704,707"));
    EXPECT_EQ(frame.cboContAsociere->currentText(), QString());

    choose(QStringLiteral("708"));
    frame.cmdAdaugare->click();
    EXPECT_EQ(stored(), QStringLiteral("0:704,1:7588,0:707,0:708"));
    EXPECT_TRUE(responder.requests().empty());
}

// "Salvare" changes the account of the grid's row, even after "Adaugare" entered a new one.
TEST_F(RevenueAssociationsTest, SaveChangesTheGridRow) {
    store("(0, '704'), (0, '706')");
    frame.load();
    frame.grdConturi->setCurrentRow(1);
    EXPECT_TRUE(frame.cboContAsociere->currentText().startsWith(QStringLiteral("706 - ")));
    frame.cmdAdaugare->click();
    choose(QStringLiteral("707"));
    frame.cmdSaveCont->click();
    EXPECT_EQ(stored(), QStringLiteral("0:704,0:707"));
    EXPECT_EQ(shown(), QStringLiteral("704,707"));
    EXPECT_TRUE(responder.requests().empty());
}

// Deleting the only row of a kind empties the grid and enters a new association: the next
// "Adaugare" stores at once. "Stergere" on an empty grid does nothing.
TEST_F(RevenueAssociationsTest, DeleteTheOnlyRow) {
    store("(2, '7588'), (0, '704')");
    frame.load();
    frame.opt2->click();
    EXPECT_EQ(shown(), QStringLiteral("7588"));
    frame.cmdSterge->click();
    EXPECT_EQ(shown(), QString());
    EXPECT_EQ(stored(), QStringLiteral("0:704"));
    frame.cmdSterge->click();
    EXPECT_EQ(stored(), QStringLiteral("0:704"));

    choose(QStringLiteral("707"));
    frame.cmdAdaugare->click();
    EXPECT_EQ(stored(), QStringLiteral("0:704,2:707"));
    EXPECT_TRUE(responder.requests().empty());
}

// Each option shows its own kind only; the same account may be stored under several kinds.
TEST_F(RevenueAssociationsTest, KindsAreApart) {
    frame.load();
    const struct {
        QRadioButton* option;
        const char* kind;
    } kinds[] = {
        {frame.opt1, "0"}, {frame.optConturivex, "3"}, {frame.opt3, "1"}, {frame.opt2, "2"}};
    for (const auto& k : kinds) {
        k.option->click();
        EXPECT_EQ(shown(), QString()) << k.kind;
        choose(QStringLiteral("707"));
        frame.cmdAdaugare->click();
        EXPECT_EQ(shown(), QStringLiteral("707")) << k.kind;
    }
    EXPECT_EQ(stored(), QStringLiteral("0:707,3:707,1:707,2:707"));
}

// Refusals write nothing: no account chosen for a new association, a typed account without a
// dash (silently), "Salvare" with no stored row. A typed code goes in as it is.
TEST_F(RevenueAssociationsTest, Refusals) {
    frame.load();
    frame.cmdAdaugare->click();
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::ProgramMessage);
    EXPECT_EQ(responder.last().text, QStringLiteral("Trebuie sa alegeti un cont"));
    EXPECT_EQ(responder.last().title, QStringLiteral("Atentie..."));
    EXPECT_EQ(responder.last().icon, QStringLiteral("exclamation"));

    frame.cboContAsociere->setEditText(QStringLiteral("707"));
    frame.cmdAdaugare->click();
    frame.cboContAsociere->setEditText(QStringLiteral("707"));
    frame.cmdSaveCont->click();
    EXPECT_EQ(responder.requests().size(), 1u);

    choose(QStringLiteral("707"));
    frame.cmdSaveCont->click();
    ASSERT_EQ(responder.requests().size(), 2u);
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::StandardMessage);
    EXPECT_EQ(responder.last().text,
              QStringLiteral("Trebuie mai intai sa adaugati si dupa aceea sa modificati"));
    EXPECT_EQ(responder.last().icon, QStringLiteral("exclamation"));
    EXPECT_EQ(stored(), QString());

    frame.cboContAsociere->setEditText(QStringLiteral(" 7'07 - typed"));
    frame.cmdAdaugare->click();
    EXPECT_EQ(stored(), QStringLiteral("0:7'07"));
    EXPECT_EQ(responder.requests().size(), 2u);
}
