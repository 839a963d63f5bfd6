/*
 * Drives the bank window in tests as a user would and reads the outcome back from both the grid
 * and the database. The constructor seeds the company's tables and the global key accounts; a test
 * may add lines with line(), calls open(), then clicks and types through the cell helpers.
 * stored() reads the saved rows directly, independently of what the grid displays. The helpers
 * that touch the grid dereference window, so open() must come before them.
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
#include "controls/ui/GridView.h"
#include "data/ParametriSocietate.h"
#include "documents/bank/ui/frmBanca.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/QStringPrint.h"
#include "support/ui/GridEditing.h"

namespace banktest {

using enum bank::frmBanca::Coloana;

// User "ana" logged in to a company with the key account roots 4111, 401, 404, 461, 462 and
// 542 and no conversion-difference accounts, the bank journals JB (account
// 5121) and JV (5124), the partners 1 "ALFA SRL" (client) and 2 "BETA SA" (supplier), the cost
// centre CC1, the treasury code T1, and EUR at 5 on 10.03.2026.
class BankWindowTest : public ::testing::Test {
protected:
    BankWindowTest() {
        db.execute(QStringLiteral(
            "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) VALUES ('JB', 'Banca lei', '5121', 'B'), "
            "('JV', 'Banca valuta', '5124', 'B');"
            "INSERT INTO Vu_TER (COD, NUME, TIP, CodVechi) VALUES (1, 'ALFA SRL', 'C', 'A1'), "
            "(2, 'BETA SA', 'F', NULL);"
            "INSERT INTO vu_cc (COD, TITLU, UTILIZABIL, TIP) VALUES ('CC1', 'Productie', 'D', "
            "NULL), ('T1', 'Trezorerie', 'D', 'T');"
            "INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES ('EUR', '2026-03-10', 5)"));
        // These accounts are globals in data, not rows of the company database, so they outlive
        // the fixture unless reset. The two conversion-difference accounts are not assigned here.
        data::ContClienti = QStringLiteral("4111");
        data::ContFurnizori = QStringLiteral("401");
        data::ContFurnizoriImobilizari = QStringLiteral("404");
        data::ContDebitori = QStringLiteral("461");
        data::ContCreditori = QStringLiteral("462");
        data::ContAvansTrezorerie = QStringLiteral("542");
    }
    // The window goes first, while the accounts, responder and connection still exist. The list
    // also clears the two conversion-difference accounts the constructor leaves alone, so a test
    // that sets them does not affect the next one.
    ~BankWindowTest() override {
        window.reset();
        for (QString* account :
             {&data::ContClienti, &data::ContFurnizori, &data::ContFurnizoriImobilizari,
              &data::ContDebitori, &data::ContCreditori, &data::ContAvansTrezorerie,
              &data::ContCheltuieliDifConversie, &data::ContVenituriDifConversie})
            account->clear();
    }

    // Opens the window, shown and active.
    bank::frmBanca& open() {
        // The fixture takes ownership of the window. On a second call the new window is created
        // before the old one is destroyed, because the argument is evaluated before reset() runs.
        window.reset(bank::frmBanca::deschide());
        EXPECT_TRUE(window);
        window->resize(1200, 600);
        window->show();
        window->activateWindow();
        // Simulated typing depends on keyboard focus, which needs an active window, so the helpers
        // must not run before this wait ends.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    // A work line of `user` as the grid leaves it.
    void line(int nrLinie, const char* cont, const platform::Variant& plata,
              const platform::Variant& incasare, const QString& user = QStringLiteral("ana")) {
        // EXPL, TERT and MARCA are not listed, so they take the table's defaults; DocExplicatie is
        // stored as empty text, not Null.
        db.execute(QStringLiteral("INSERT INTO vu_Banca (NRLINIE, CONT, PLATA, INCASARE, "
                                  "DocExplicatie, UserName) VALUES (?, ?, ?, ?, '', ?)"),
                   {nrLinie, QString::fromLatin1(cont), plata, incasare, user});
    }

    QTableView* table() const { return window->TDBGrid1->table(); }
    // Asked of the table on each call, so a model replaced meanwhile is not kept by mistake.
    QAbstractItemModel* model() const { return table()->model(); }
    QString cell(int row, int column) const {
        return model()->index(row, column).data().toString();
    }

    void clickCell(int row, int column) { testsupport::clickCell(table(), row, column); }
    static void typeInto(QComboBox* picker, const QString& text) {
        testsupport::typeInto(picker, text);
    }
    void typeCell(int row, int column, const QString& text) {
        testsupport::typeCell(table(), row, column, text);
    }

    // The click has to come first: lstCont belongs to the window and not to a row, so the clicked
    // cell tells which line the typed account is for.
    void chooseAccount(int row, const QString& account) {
        clickCell(row, kCont);
        typeInto(window->lstCont, account);
    }

    void choosePartner(int row, const QString& name) {
        clickCell(row, kNumeTert);
        typeInto(window->lstTerti, name);
    }

    // The user's lines in the table, "NRLINIE|CONT|EXPL|TERT|MARCA|PLATA|INCASARE|
    // DocExplicatie|UserName", Null as "-".
    QStringList stored(const QString& user = QStringLiteral("ana")) {
        QStringList rows;
        // Ordering by rowid rather than NRLINIE keeps the line numbers out of the sorting, so a
        // test can see wrong or repeated numbers in the result.
        for (auto r = db.query(QStringLiteral("SELECT NRLINIE, CONT, EXPL, TERT, MARCA, PLATA, "
                                              "INCASARE, DocExplicatie, UserName FROM vu_Banca "
                                              "WHERE UserName = ? ORDER BY rowid"),
                               {user});
             !r.eof(); r.moveNext()) {
            QStringList fields;
            for (int f = 0; f < r.fieldCount(); ++f)
                fields << (r.value(f).isNull() ? QStringLiteral("-") : r.value(f).toText());
            rows << fields.join(QLatin1Char('|'));
        }
        return rows;
    }

    QStringList messages() { return testsupport::takeMessages(responder); }

    // Declaration order matters: db opens the path login provides, so login must be built before
    // it. Destruction runs in reverse, closing db before login goes.
    testsupport::LoggedInCompany login{QStringLiteral("ana")};
    platform::db::Connection db{login.company.path()};
    platform::ScriptedResponder responder;
    std::unique_ptr<bank::frmBanca> window;
};

}  // namespace banktest
