#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <memory>

#include "controls/ui/CellPicker.h"
#include "controls/ui/ChoiceCombo.h"
#include "data/ParametriSocietate.h"
#include "documents/invoices/ui/frmPrelCump.h"
#include "documents/invoices/ui/frmPrelVanz.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/QStringPrint.h"

namespace invoicetest {

using invoices::Camp;
using invoices::TipFactura;

// User "ana" logged in to a company with the key accounts 401, 404, 4111, 4426, 4427, 4428 and
// the revenue class 7; the purchase journal "CU" on 401 and the sale journal "VZ" on 4111, the
// partners 1 "ALFA SRL" (client) and 2 "BETA SA" (supplier), the cost centre "CC1", the
// rates of EUR on 1 and 2 March 2026 and the VAT rates 4426 and 4427 at 19.
class InvoiceWindowTest : public ::testing::Test {
protected:
    InvoiceWindowTest() {
        data::ContFurnizori = QStringLiteral("401");
        data::ContFurnizoriImobilizari = QStringLiteral("404");
        data::ContClienti = QStringLiteral("4111");
        data::ContTVACumparare = QStringLiteral("4426");
        data::ContTVAVanzare = QStringLiteral("4427");
        data::ContTVANeexigibila = QStringLiteral("4428");
        data::ClasaVenituri = 7;
        db.execute(QStringLiteral(
            "INSERT INTO Vu_JUR (COD, TITLU, TIP, CONT) VALUES "
            "('CU', 'Cumparari', 'C', '401'), ('VZ', 'Vanzari', 'V', '4111');"
            "INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (1, 'ALFA SRL', 'C'), (2, 'BETA SA', 'F');"
            "INSERT INTO vu_cc (COD, TITLU, UTILIZABIL) VALUES ('CC1', 'Productie', 'D');"
            "INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES "
            "('EUR', '2026-03-01', 4.95), ('EUR', '2026-03-02', 4.97);"
            "DELETE FROM vu_COTE; INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (1, '4426', 19), "
            "(2, '4427', 19);"));
    }
    ~InvoiceWindowTest() override {
        window.reset();
        for (QString* account :
             {&data::ContFurnizori, &data::ContFurnizoriImobilizari, &data::ContClienti,
              &data::ContTVACumparare, &data::ContTVAVanzare, &data::ContTVANeexigibila})
            account->clear();
        data::ClasaVenituri = 0;
    }

    // Opens the window of the kind, shown and active.
    invoices::FereastraFactura& open(TipFactura tip) {
        if (tip == TipFactura::Cumparare)
            window = std::make_unique<invoices::frmPrelCump>();
        else
            window = std::make_unique<invoices::frmPrelVanz>();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        current = window.get();
        return *window;
    }

    QString box(Camp camp) const { return current->caseta(camp)->text(); }

    // Types into a picker as the user does and presses Enter.
    static void typeInto(QComboBox* picker, const QString& text) {
        picker->setFocus();
        picker->lineEdit()->selectAll();
        QTest::keyClicks(picker, text);
        QTest::keyClick(picker, Qt::Key_Return);
    }

    // Moves the focus from one control of the window to another, as Tab or a click does.
    static void leave(QWidget* from, QWidget* to) {
        from->setFocus();
        QApplication::processEvents();
        to->setFocus();
        QApplication::processEvents();  // a refused value takes the focus back queued
    }

    // The user's pending row of the table as "JURNAL|CONT|TERT|COD|CURS|DOC|FARATVA|TVA|TOTAL".
    QString pending(const QString& table, const QString& user = QStringLiteral("ana")) {
        auto r = db.query(QStringLiteral("SELECT JURNAL, CONT, TERT, COD, CURS, DOC, FARATVA, TVA, "
                                         "TOTAL FROM ") +
                              table + QStringLiteral(" WHERE Utilizator = ?"),
                          {user});
        if (r.eof()) return QStringLiteral("none");
        QStringList fields;
        for (int f = 0; f < r.fieldCount(); ++f)
            fields << (r.value(f).isNull() ? QStringLiteral("-") : r.value(f).toText());
        return fields.join(QLatin1Char('|'));
    }

    QStringList messages() { return testsupport::takeMessages(responder); }
    // The messages as "text|buttons", without their titles (the product's or the program's name).
    QStringList messageTexts() {
        QStringList texts;
        for (const QString& m : messages()) texts << m.section(QLatin1Char('|'), 0, -2);
        return texts;
    }

    // Chooses the entry of a list by a click in its open list; the window is active again after.
    static void clickEntry(QComboBox* list, const QString& text) {
        const int item = list->findText(text);
        ASSERT_GE(item, 0) << text.toStdString();
        list->showPopup();
        QAbstractItemView* view = list->view();
        const QModelIndex index = view->model()->index(item, list->modelColumn());
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        QApplication::processEvents();  // the pop-up hands the activation back queued
        QApplication::setActiveWindow(list->window());
    }

    // Types the text key by key, letters with diacritics too.
    static void typeText(QWidget* widget, const QString& text) {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(widget, &release);
        }
    }

    // Types a box's text and leaves it for the next box.
    void typeAndLeave(Camp camp, const QString& text, Camp next) {
        QLineEdit* edit = current->caseta(camp);
        edit->setFocus();
        edit->selectAll();
        typeText(edit, text);
        leave(edit, current->caseta(next));
    }

    // The head of an invoice of 10 March 2026 in lei: the kind's journal, account and partner,
    // and the document `doc`.
    void typeHeader(invoices::FereastraFactura& form, const QString& doc) {
        current = &form;
        const bool purchase = form.v.tip == TipFactura::Cumparare;
        form.dtpDataInr->setDate(QDate(2026, 3, 10));
        typeInto(form.cboJurnal,
                 purchase ? QStringLiteral("Cumparari") : QStringLiteral("Vanzari"));
        typeInto(form.cboCont, purchase ? QStringLiteral("601") : QStringLiteral("707"));
        typeInto(form.cboPartener,
                 purchase ? QStringLiteral("BETA SA") : QStringLiteral("ALFA SRL"));
        typeAndLeave(Camp::DOC, doc, Camp::EXPL);
    }

    // That invoice with document F'1 typed as "F1", the VAT entry of 19 % and the net 100.
    void typeInvoice(invoices::FereastraFactura& form) {
        typeHeader(form, QStringLiteral("f'1"));
        const bool purchase = form.v.tip == TipFactura::Cumparare;
        QTest::mouseClick(form.caseta(Camp::CONTTVA), Qt::LeftButton);
        clickEntry(form.cboTVA, purchase ? QStringLiteral("4426_19") : QStringLiteral("4427_19"));
        typeAndLeave(Camp::FARATVA, QStringLiteral("100"), Camp::TVA);
    }

    testsupport::LoggedInCompany login{QStringLiteral("ana")};
    platform::db::Connection db{login.company.path()};
    platform::ScriptedResponder responder;
    std::unique_ptr<invoices::FereastraFactura> window;
    invoices::FereastraFactura* current = nullptr;  // the window the helpers work on
};

}  // namespace invoicetest
