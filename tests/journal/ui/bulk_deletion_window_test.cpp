#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QPushButton>

#include "data/LoginState.h"
#include "data/Registry.h"
#include "journal/ui/frmStergereNote.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"

using journal::frmStergereNote;

namespace {

int lineCount(const QString& path) {
    return platform::db::Connection(path)
        .scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII"))
        .toInt();
}

// The window deletes the lines before the day chosen in its calendar (the first day of the
// reopened year in force) and closes once done; after No it stays open, and "Anulare" closes it
// with nothing changed.
TEST(BulkDeletionWindow, DeletesBeforeTheChosenDayAndCloses) {
    const testsupport::LoggedInCompany login;
    data::SalveazaCaleBazeDate(login.company.folder());
    platform::db::Connection(login.company.path())
        .execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, DATAINR, DOC) VALUES "
                                "(1, '2025-12-31', NULL), (2, '2026-01-01', 'REDESCHIDERE')"));
    platform::ScriptedResponder responder;

    frmStergereNote window;
    EXPECT_EQ(window.dtData->selectedDate(), QDate::currentDate());
    window.dtData->setSelectedDate(QDate(2026, 1, 1));
    responder.answer(platform::kAnswerNo);
    window.cmdOk->click();
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(lineCount(login.company.path()), 2);

    responder.answer(platform::kAnswerYes);
    window.cmdOk->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(lineCount(login.company.path()), 1);

    frmStergereNote other;
    other.cmdCancel->click();
    EXPECT_EQ(other.result(), QDialog::Rejected);
    EXPECT_EQ(responder.requests().size(), 3u);
    data::SalveazaCaleBazeDate(QString());
}

}  // namespace
