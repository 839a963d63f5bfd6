#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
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
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/QStringPrint.h"
#include "support/ui/GridEditing.h"
#include "vouchers/ui/frmDiverse.h"

namespace vouchertest {

using enum vouchers::frmDiverse::Coloana;

// User "ana" logged in to a company with the key account roots 4111, 401, 404, 461, 462 and
// 542, the partners 1 "ALFA SRL" (client) and 2 "BETA SA" (supplier), the cost centre "CC1"
// and the VAT rates 4426 and 4427 at 19.
class VoucherWindowTest : public ::testing::Test {
protected:
    VoucherWindowTest() {
        data::ContClienti = QStringLiteral("4111");
        data::ContFurnizori = QStringLiteral("401");
        data::ContFurnizoriImobilizari = QStringLiteral("404");
        data::ContDebitori = QStringLiteral("461");
        data::ContCreditori = QStringLiteral("462");
        data::ContAvansTrezorerie = QStringLiteral("542");
        db.execute(
            QStringLiteral("INSERT INTO Vu_TER (COD, NUME, TIP, CodVechi) VALUES "
                           "(1, 'ALFA SRL', 'C', 'A1'), (2, 'BETA SA', 'F', 'B2')"));
        db.execute(
            QStringLiteral("INSERT INTO vu_cc (COD, TITLU, UTILIZABIL) VALUES "
                           "('CC1', 'Productie', 'D')"));
        db.execute(
            QStringLiteral("DELETE FROM vu_COTE; INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES "
                           "(1, '4426', 19), (2, '4427', 19);"));
    }
    ~VoucherWindowTest() override {
        window.reset();
        for (QString* root :
             {&data::ContClienti, &data::ContFurnizori, &data::ContFurnizoriImobilizari,
              &data::ContDebitori, &data::ContCreditori, &data::ContAvansTrezorerie})
            root->clear();
    }

    // Opens the window, shown and active.
    vouchers::frmDiverse& open() {
        window.reset(vouchers::frmDiverse::deschide());
        EXPECT_TRUE(window);
        window->resize(1200, 600);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    QTableView* table() const { return window->TDBGrid1->table(); }
    QAbstractItemModel* model() const { return table()->model(); }
    QString cell(int row, int column) const {
        return model()->index(row, column).data().toString();
    }

    // Makes the cell current and runs the grid's click dispatch on it, as F4 does.
    void clickCell(int row, int column) {
        table()->setFocus();
        table()->setCurrentIndex(model()->index(row, column));
        QTest::keyClick(table(), Qt::Key_F4);
    }

    // Types into a picker, into its open list when it is open, and presses Enter.
    static void typeInto(QComboBox* picker, const QString& text) {
        QWidget* target = picker->view()->isVisible() ? static_cast<QWidget*>(picker->view())
                                                      : picker->lineEdit();
        QTest::keyClicks(target, text);
        QTest::keyClick(target, Qt::Key_Return);
    }

    // The user's lines in the table,
    // "NRLINIE|LINREF|CONT|EXPL|TERT|MARCA|PLATA|INCASARE|DocExplicatie".
    QStringList stored(const QString& user = QStringLiteral("ana")) {
        QStringList rows;
        for (auto r = db.query(QStringLiteral("SELECT NRLINIE, LINREF, CONT, EXPL, TERT, MARCA, "
                                              "PLATA, INCASARE, DocExplicatie "
                                              "FROM vu_Div WHERE UserName = ? ORDER BY ID"),
                               {user});
             !r.eof(); r.moveNext()) {
            QStringList fields;
            for (int f = 0; f < r.fieldCount(); ++f)
                fields << (r.value(f).isNull() ? QStringLiteral("-") : r.value(f).toText());
            rows << fields.join(QLatin1Char('|'));
        }
        return rows;
    }

    // Types a cell's text as the user would and presses Enter.
    void typeCell(int row, int column, const QString& text) {
        const QModelIndex index = model()->index(row, column);
        table()->setFocus();
        table()->setCurrentIndex(index);
        table()->edit(index);
        QWidget* editor = testsupport::openEditor(table());
        ASSERT_NE(editor, nullptr);
        qobject_cast<QLineEdit*>(editor)->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the delegate takes Enter's text in the event loop
    }

    // Chooses the account of a line in the account picker.
    void chooseAccount(int row, const QString& account) {
        clickCell(row, kCont);
        typeInto(window->lstCont, account);
    }

    // A voucher of 10.03.2026 in journal JD, document F 9: 704 on the credit, then 4111 on the
    // debit, the last amount still being edited.
    void typeVoucher(vouchers::frmDiverse& form) {
        form.dtpDataInr->setDate(QDate(2026, 3, 10));
        form.txtFields[2]->setText(QStringLiteral("F 9"));
        form.txtFields[3]->setText(QStringLiteral("JD"));
        chooseAccount(0, QStringLiteral("704"));
        typeCell(0, kIncasare, QStringLiteral("100"));
        chooseAccount(1, QStringLiteral("4111"));
        typeCell(1, kPlata, QStringLiteral("100"));
        QApplication::setActiveWindow(&form);  // the pickers' pop-ups took it
    }

    QStringList messages() { return testsupport::takeMessages(responder); }

    testsupport::LoggedInCompany login{QStringLiteral("ana")};
    platform::db::Connection db{login.company.path()};
    platform::ScriptedResponder responder;
    std::unique_ptr<vouchers::frmDiverse> window;
};

}  // namespace vouchertest
