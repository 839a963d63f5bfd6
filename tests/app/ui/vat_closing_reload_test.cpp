/*
 * Checks that a voucher window already open picks up the note staged by the VAT closing run from
 * another child window. The fixture logs a user in, opens its own connection to the company file
 * and fills the VAT account globals. The test inserts two journal lines, drives both windows
 * through their buttons, and reads the result from the widgets, then, once the voucher window is
 * closed, from the tables.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <memory>

#include "app/ui/MainWindow.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/GridView.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"

namespace {

int gridLines(const QWidget& window) {
    const auto* model = qobject_cast<const controls::WriteThroughModel*>(
        window.findChild<controls::GridView*>(QStringLiteral("TDBGrid1"))->model());
    int lines = 0;
    // The line for entering a new row is part of the model's row count, so it is skipped and an
    // empty voucher counts as 0.
    for (int row = 0; row < model->rowCount(); ++row)
        if (!model->isNewRowLine(row)) ++lines;
    return lines;
}

// The company's VAT accounts, as loaded at login.
class VatClosingReload : public ::testing::Test {
protected:
    VatClosingReload() {
        data::ContTVAVanzare = QStringLiteral("4427");
        data::ContTVACumparare = QStringLiteral("4426");
    }
    ~VatClosingReload() override {
        data::ContTVAVanzare.clear();
        data::ContTVACumparare.clear();
    }

    testsupport::LoggedInCompany login{QStringLiteral("ana")};
    // Declared after the login because it opens that company's path; members are destroyed in
    // reverse, so the connection goes first.
    platform::db::Connection db{login.company.path()};
};

// "Diverse" open over an empty voucher while the VAT closing stages its note: the window shows
// the note, and closing it keeps the staged header.
TEST_F(VatClosingReload, OpenVoucherWindowShowsTheStagedNote) {
    db.execute(
        QStringLiteral("INSERT INTO Vu_LINII (NDI, CONT, DATAINR, DEBIT, CREDIT) "
                       "VALUES (1, '4427', '2024-02-10', 0, 19), "
                       "(2, '4426', '2024-02-12', 5, 0)"));
    platform::ScriptedResponder responder;
    std::unique_ptr<shell::frmMain> main{app::makeMainWindow()};
    main->show();
    const auto open = [&main](const char* command) {
        main->command(QString::fromLatin1(command))->trigger();
        return main->mdiArea->activeSubWindow()->widget();
    };

    QWidget* diverse = open("mnumnuPrelDocmnuPrelDiverse");
    EXPECT_EQ(gridLines(*diverse), 0);
    QWidget* vat = open("mnuPrelucrariTVA");
    // The day picked is the 20th, yet the header is expected on 29 February, the month's last day
    // in a leap year.
    vat->findChild<QCalendarWidget*>(QStringLiteral("MonthView1"))
        ->setSelectedDate(QDate(2024, 2, 20));
    vat->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    EXPECT_EQ(diverse->findChild<QLineEdit*>(QStringLiteral("txtFields2"))->text(),
              QStringLiteral("NOTA T.V.A."));
    EXPECT_EQ(gridLines(*diverse), 3);

    diverse->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    // No event loop runs here, so a deletion posted by the close would stay pending; this carries
    // it out before the tables are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::db::Recordset header =
        db.query(QStringLiteral("SELECT JURNAL, DOC, DATADOC FROM vu_Div2 WHERE UserName = 'ana'"));
    ASSERT_FALSE(header.eof());
    EXPECT_EQ(header.value(0).toText(), QStringLiteral("OD"));
    EXPECT_EQ(header.value(1).toText(), QStringLiteral("NOTA T.V.A."));
    EXPECT_EQ(header.value(2).toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM vu_Div")).toInt(), 3);
}

}  // namespace
