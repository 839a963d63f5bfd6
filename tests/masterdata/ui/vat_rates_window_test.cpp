/*
 * Drives the VAT rates form through its own controls against a company file and checks the outcome
 * from three sides: the rows stored, the rows the grid shows and the message raised. The fixture
 * logs in, opens its own connection and replaces the rates before a test builds the form, which
 * shows the rates it finds on opening. The responder plays the user: it records the requests, and
 * an answer has to be set before the click that asks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "controls/ui/GridView.h"
#include "masterdata/ui/frmCoteTVA.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "shell/OtherInstance.h"
#include "support/LoggedInCompany.h"

using masterdata::frmCoteTVA;
using platform::DialogRequest;

namespace {

// A company with the two rates of a new chart of accounts.
class VatRatesWindow : public ::testing::Test {
protected:
    VatRatesWindow() : db(login.company.path()) {
        db.execute(QStringLiteral("DELETE FROM vu_COTE"));
        db.execute(QStringLiteral("INSERT INTO vu_COTE VALUES (1, '4426', 19), (2, '4427', 19)"));
    }

    // Reads the file, not the form. A whole rate comes back as 19.0 because PROCENT is held as a
    // real, where the grid shows 19.
    QStringList rates() {
        return testsupport::rawRows(login.company.path(),
                                    QStringLiteral("SELECT COD, CONT, PROCENT FROM vu_COTE "
                                                   "ORDER BY COD"));
    }

    static QStringList shownRows(const frmCoteTVA& form) {
        const QAbstractItemModel* model = form.grdDataGrid->table()->model();
        QStringList rows;
        for (int r = 0; r < model->rowCount(); ++r)
            rows << model->index(r, 0).data().toString() + QLatin1Char('|') +
                        model->index(r, 1).data().toString() + QLatin1Char('|') +
                        model->index(r, 2).data().toString();
        return rows;
    }

    // The one message shown since the last call, as "text|buttons|title|kind".
    std::string shown() {
        std::string text;
        // Tells three cases apart: no request gives an empty string, one gives its full text,
        // several give only their count, such as "2 messages", so a surplus message fails the
        // comparison.
        if (responder.requests().size() == 1) {
            const DialogRequest& r = responder.last();
            text = (r.text + QLatin1Char('|') + QString::number(r.buttons) + QLatin1Char('|') +
                    r.title + QLatin1Char('|') +
                    (r.kind == DialogRequest::Kind::ProgramMessage ? "program" : "plain"))
                       .toStdString();
        } else if (!responder.requests().empty()) {
            text = std::to_string(responder.requests().size()) + " messages";
        }
        responder.clear();
        return text;
    }

    static std::string message(const char* text, int buttons, const QString& title,
                               const char* kind = "program") {
        return std::string(text) + "|" + std::to_string(buttons) + "|" + title.toStdString() + "|" +
               kind;
    }

    testsupport::LoggedInCompany login;
    // Declared after login, whose path it opens, so it is also destroyed before it.
    platform::db::Connection db;
    platform::ScriptedResponder responder;
};

// The hyphen ends the code, so 4426 cannot match an entry that starts with 44261. ASSERT_GE leaves
// only this function on failure; the calling test goes on with no account chosen.
void chooseAccount(frmCoteTVA& form, const QString& code) {
    form.cboCont->setCurrentIndex(
        form.cboCont->findText(code + QLatin1Char('-'), Qt::MatchStartsWith));
    ASSERT_GE(form.cboCont->currentIndex(), 0) << code.toStdString();
}

}  // namespace

TEST_F(VatRatesWindow, OpensWithTheRatesAndTheFirstAccount) {
    frmCoteTVA form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Cote TVA"));
    EXPECT_EQ(form.fraInput->title(), QStringLiteral("Cota TVA"));
    const QAbstractItemModel* model = form.grdDataGrid->table()->model();
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Procent"));
    EXPECT_EQ(shownRows(form), (QStringList{"1|4426|19", "2|4427|19"}));
    EXPECT_EQ(form.cboCont->currentIndex(), 0);
    // The box is editable, so its text could differ from the chosen entry and is checked too.
    EXPECT_EQ(form.cboCont->currentText(), form.cboCont->itemText(0));
    EXPECT_TRUE(responder.requests().empty());
}

// A rate is added under the next code as a number and becomes the current row; the rate is
// checked before the account.
TEST_F(VatRatesWindow, AddsRatesAsNumbers) {
    frmCoteTVA form;
    form.show();
    // hasFocus() below can be true only in the active window.
    QApplication::setActiveWindow(&form);
    chooseAccount(form, QStringLiteral("4426"));
    form.txtProcent->setText(QStringLiteral(" 9,5 "));
    form.cmdAdauga->click();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(rates(), (QStringList{"1|4426|19.0", "2|4427|19.0", "3|4426|9.5"}));
    EXPECT_EQ(shownRows(form), (QStringList{"1|4426|19", "2|4427|19", "3|4426|9,5"}));
    EXPECT_EQ(form.grdDataGrid->currentRow(), 2);

    // Both inputs are wrong here: the account lacks its title and the rate has a percent sign. The
    // single message about the rate shows which is checked first.
    form.cboCont->setEditText(QStringLiteral("4426"));
    form.txtProcent->setText(QStringLiteral("9.5%"));
    form.cmdAdauga->click();
    EXPECT_EQ(shown(), message("Va rugam introduceti o valoare numerica pentru cota TVA !",
                               platform::kMsgCritical, platform::productName()));
    EXPECT_TRUE(form.txtProcent->hasFocus());

    form.txtProcent->setText(QStringLiteral("5"));
    form.cmdAdauga->click();
    EXPECT_EQ(shown(), message("5 - Contul \"4426\" nu este ales din lista conturilor "
                               "(cod-denumire) !",
                               0, QCoreApplication::applicationName(), "plain"));
    // The code is what stands before the hyphen, here two characters, so it is too short although
    // the whole text has six. The rate box still holds 5, so the check gets as far as the account.
    form.cboCont->setEditText(QStringLiteral("44-TVA"));
    form.cmdAdauga->click();
    EXPECT_EQ(shown(), message("Va rugam selectati un cont corespunzator (minim 3 caractere) !",
                               platform::kMsgCritical, platform::productName()));
    EXPECT_EQ(rates().size(), 3);
}

TEST_F(VatRatesWindow, DeletesTheCurrentRateAfterTheQuestion) {
    db.execute(QStringLiteral("INSERT INTO vu_COTE VALUES (3, '4426', 9.5)"));
    frmCoteTVA form;
    form.cmdSterge->click();  // no current rate
    EXPECT_EQ(shown(), "");

    // Rows count from zero, so row 1 is the rate with code 2; answering no must leave all three.
    form.grdDataGrid->setCurrentRow(1);
    responder.answer(platform::kAnswerNo);
    form.cmdSterge->click();
    EXPECT_EQ(shown(),
              message("Sunteti sigur ca doriti sa stergeti cota TVA : 2 - 19% ?",
                      platform::kMsgYesNo | platform::kMsgQuestion | platform::kMsgDefaultButton2,
                      QStringLiteral("Confirmare stergere")));
    EXPECT_EQ(rates().size(), 3);

    form.grdDataGrid->setCurrentRow(2);
    responder.answer(platform::kAnswerYes);
    form.cmdSterge->click();
    // The question shows the rate with a decimal comma although the file holds 9.5.
    EXPECT_EQ(responder.last().text,
              QStringLiteral("Sunteti sigur ca doriti sa stergeti cota TVA : 3 - 9,5% ?"));
    EXPECT_EQ(rates(), (QStringList{"1|4426|19.0", "2|4427|19.0"}));
    EXPECT_EQ(shownRows(form), (QStringList{"1|4426|19", "2|4427|19"}));
}
