/*
 * Gives the cash window tests a logged-in company, a way to open the window, and helpers that work
 * its grid as a user would. A test seeds rows through db, calls open(), then clicks and types, and
 * reads the outcome from the grid with cell(), from the database with stored() and header(), or
 * from the message boxes with messages(). The grid helpers go through the window member, so it
 * must be set before they are called. The key accounts are global values, filled before the window
 * exists and cleared after it has gone.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <memory>

#include "controls/ui/CellList.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/ChoiceCombo.h"
#include "controls/ui/GridView.h"
#include "data/ParametriSocietate.h"
#include "documents/cash/ui/frmCasa.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/QStringPrint.h"
#include "support/ui/GridEditing.h"

namespace cashtest {

using enum cash::frmCasa::Coloana;

// User "ana" logged in to a company with the key account roots 4111, 401, 404, 461, 462 and
// 542, the cash journals RC (account 5311) and RV (5314), the partners 1 "ALFA SRL" (client)
// and 2 "BETA SA" (supplier), EUR at 5 on 10.03.2026 and the VAT rates 4426 and 4427 at 19.
class CashWindowTest : public ::testing::Test {
protected:
    CashWindowTest() {
        // The members are built before this body runs, so db is already connected. The VAT rates
        // are deleted first, which leaves exactly the two inserted here, whatever the new company
        // came with.
        db.execute(QStringLiteral(
            "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) VALUES ('RC', 'Casa lei', '5311', 'R'), "
            "('RV', 'Casa valuta', '5314', 'R'), ('JB', 'Banca', '5121', 'B');"
            "INSERT INTO Vu_TER (COD, NUME, TIP, CodVechi) VALUES (1, 'ALFA SRL', 'C', NULL), "
            "(2, 'BETA SA', 'F', NULL);"
            "INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES ('EUR', '2026-03-10', 5);"
            "DELETE FROM vu_COTE; INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (1, '4426', 19), "
            "(2, '4427', 19);"));
        data::ContClienti = QStringLiteral("4111");
        data::ContFurnizori = QStringLiteral("401");
        data::ContFurnizoriImobilizari = QStringLiteral("404");
        data::ContDebitori = QStringLiteral("461");
        data::ContCreditori = QStringLiteral("462");
        data::ContAvansTrezorerie = QStringLiteral("542");
    }
    ~CashWindowTest() override {
        // The window goes first, while the accounts and the connection it was opened with are
        // still in place.
        window.reset();
        for (QString* account :
             {&data::ContClienti, &data::ContFurnizori, &data::ContFurnizoriImobilizari,
              &data::ContDebitori, &data::ContCreditori, &data::ContAvansTrezorerie})
            account->clear();
    }

    // Opens the window, shown and active.
    cash::frmCasa& open() {
        // deschide() runs before reset() deletes the previous window, so for a moment both exist.
        // A test that opens several in turn resets the member itself between them. The fixture
        // owns the result, and a test that hands in a window owned elsewhere must release it.
        window.reset(cash::frmCasa::deschide());
        EXPECT_TRUE(window);
        window->resize(1200, 600);
        window->show();
        window->activateWindow();
        // Key presses go to the focused widget, so the window has to be active before a test
        // types.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    // A work line of `user` as the grid leaves it.
    void line(int nrLinie, const char* cont, double plata, double incasare,
              const QString& user = QStringLiteral("ana")) {
        // Writes straight to the table, past the grid's own checks. LINREF takes the line's
        // number, which makes each line a group of its own.
        db.execute(QStringLiteral("INSERT INTO vu_Casa (NRLINIE, CONT, PLATA, INCASARE, LINREF, "
                                  "DocExplicatie, UserName) VALUES (?, ?, ?, ?, ?, '', ?)"),
                   {nrLinie, QString::fromLatin1(cont), plata, incasare, nrLinie, user});
    }

    QTableView* table() const { return window->TDBGrid1->table(); }
    QAbstractItemModel* model() const { return table()->model(); }
    QString cell(int row, int column) const {
        // This is the displayed text, so an amount comes formatted, as in "0,00", whereas stored()
        // gives the table's value, as in "40".
        return model()->index(row, column).data().toString();
    }

    void clickCell(int row, int column) { testsupport::clickCell(table(), row, column); }
    static void typeInto(QComboBox* picker, const QString& text) {
        testsupport::typeInto(picker, text);
    }
    void typeCell(int row, int column, const QString& text) {
        testsupport::typeCell(table(), row, column, text);
    }

    void chooseAccount(int row, const QString& account) {
        // The click comes first because it brings the picker to this cell; the text then goes to
        // the picker and not to the grid's editor.
        clickCell(row, kCont);
        typeInto(window->lstCont, account);
    }

    void choosePartner(int row, const QString& name) {
        // The line needs an account by now: without one the click brings a message and no list.
        // The list holds only partners that suit the account, so a supplier cannot be chosen on
        // 4111.
        clickCell(row, kNumeTert);
        typeInto(window->lstTerti, name);
    }

    // Chooses the VAT item of the line, with Enter on the closed list.
    void chooseVat(int row, const QString& item) {
        clickCell(row, kCotaTva);
        // A failure here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(window->cboContTVA->isVisible());
        // An unknown item gives index -1, which clears the selection instead of keeping the old
        // one.
        window->cboContTVA->setCurrentIndex(window->cboContTVA->findText(item));
        QTest::keyClick(window->cboContTVA, Qt::Key_Return);
    }

    // The user's lines in the table, "NRLINIE|CONT|TERT|MARCA|PLATA|INCASARE|COTATVA|LINREF",
    // Null as "-", by group then line number.
    QStringList stored(const QString& user = QStringLiteral("ana")) {
        QStringList rows;
        // Sorting by LINREF first keeps the lines of a group together, whatever their numbers.
        for (auto r = db.query(QStringLiteral("SELECT NRLINIE, CONT, TERT, MARCA, PLATA, "
                                              "INCASARE, COTATVA, LINREF FROM vu_Casa "
                                              "WHERE UserName = ? ORDER BY LINREF, NRLINIE"),
                               {user});
             !r.eof(); r.moveNext()) {
            QStringList fields;
            // The fields follow the order of the SELECT, so a change to its column list changes
            // every expected string.
            for (int f = 0; f < r.fieldCount(); ++f)
                fields << (r.value(f).isNull() ? QStringLiteral("-") : r.value(f).toText());
            rows << fields.join(QLatin1Char('|'));
        }
        return rows;
    }

    // The header row of `user`, "JURNAL|DOC|CODVAL|CURS|DATADOC"; empty when none.
    QString header(const QString& user = QStringLiteral("ana")) {
        // max() makes the query return one row even when the user has no header, and ifnull turns
        // its Null into an empty text. A Null in any of the joined columns makes the whole text
        // Null, so that also reads as empty.
        return db
            .scalar(QStringLiteral("SELECT ifnull(max(JURNAL || '|' || DOC || '|' || CODVAL || "
                                   "'|' || CURS || '|' || DATADOC), '') FROM vu_Casa2 WHERE "
                                   "UserName = ?"),
                    {user})
            .toText();
    }

    // Taking the messages also removes them, so a test calls this once before a step to discard
    // what came earlier.
    QStringList messages() { return testsupport::takeMessages(responder); }

    // The order of these members matters: db needs the company's path from login. They are
    // destroyed in reverse, so the window goes before the responder and the connection, and the
    // login goes last.
    testsupport::LoggedInCompany login{QStringLiteral("ana")};
    platform::db::Connection db{login.company.path()};
    platform::ScriptedResponder responder;
    std::unique_ptr<cash::frmCasa> window;
};

}  // namespace cashtest
