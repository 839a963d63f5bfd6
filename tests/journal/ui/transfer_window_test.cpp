#include <QPushButton>
#include <optional>

#include "BrowserFixture.h"
#include "data/Registry.h"
#include "journal/ui/TransferListener.h"
#include "platform/MessageCodes.h"

using browsertest::BrowserTest;
using journal::frmLinii;
using journal::TransferTarget;

namespace {

// "Transfer" on a line of a bank note asks, moves the note, searches again so that the note is
// gone from the list, and tells the program which window it filled.
TEST_F(BrowserTest, TransferMovesTheNoteAndTellsTheProgram) {
    db.execute(QStringLiteral("INSERT INTO Vu_JUR (COD, TIP, CONT) VALUES ('B01', 'B', '5121')"));
    data::SalveazaCaleBazeDate(login.company.folder());
    std::optional<TransferTarget> told;
    journal::setTransferListener([&told](TransferTarget target) { told = target; });
    frmLinii form;
    EXPECT_EQ(form.cmdTransfera->toolTip(),
              QStringLiteral("Transfer NDI curent in grila in care a fost inregistrat"));
    form.cmdCauta->click();
    standOn(form, QStringLiteral("3/2"));
    responder.answer(platform::kAnswerYes);
    form.cmdTransfera->click();
    EXPECT_EQ(shown(), std::string("Sunteti sigur ca doriti sa modificati documentul cu NDI = 3 "
                                   "?|292|Confirmare modificare\n"
                                   "Documentul a fost transferat !|64|Dureska"));
    EXPECT_FALSE(rows(form).contains(QStringLiteral("3/1")));
    EXPECT_EQ(told, TransferTarget::Bank);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT CONT || '/' || INCASARE FROM vu_Banca")).toText(),
              QStringLiteral("4111/40.0"));
    journal::setTransferListener({});
    data::SalveazaCaleBazeDate(QString());
}

// A refusal shows its message and leaves the list and the program alone.
TEST_F(BrowserTest, ATransferRefusedTellsNothing) {
    bool told = false;
    journal::setTransferListener([&told](TransferTarget) { told = true; });
    frmLinii form;
    form.cmdCauta->click();
    standOn(form, QStringLiteral("4/1"));
    form.cmdTransfera->click();
    EXPECT_EQ(shown(), std::string("Documentul cu NDI = 4 nu se poate transfera deoarece provine "
                                   "din gestiune !|16|Dureska"));
    EXPECT_FALSE(told);
    journal::setTransferListener({});
}

}  // namespace
