/*
 * Posts one document from each of five entry windows and checks that the lists beside the code
 * boxes are cleared together with the boxes. The cases are a table: each gives the menu command,
 * the SQL that puts a document in the user's work tables, and the list and box names to compare.
 * The fixture supplies the journals, partners, cost centre, rate and account globals those
 * documents refer to. All cases run in one test on one database, so the count of posted notes
 * grows from case to case.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>
#include <utility>
#include <vector>

#include "app/ui/MainWindow.h"
#include "data/ParametriSocietate.h"
#include "documents/invoices/Invoice.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/QStringPrint.h"
#include "support/ui/InvoiceBoxes.h"

namespace {

using invoices::Camp;
using invoices::TipFactura;

using testsupport::invoiceBox;

// An entry window with a document of the user's in euro, and the lists it shows beside their
// code boxes.
struct Case {
    const char* name;
    const char* command;  // the menu item that opens the window
    // May hold several statements separated by semicolons, which go to the database in a single
    // execute call.
    const char* document;
    std::vector<std::pair<QString, QString>> lists;  // list, its code box
};

// The rows carry the user name 'ana' because the fixture logs in as that user. Their journals,
// partners and cost centre are codes the fixture inserts: the purchase, for example, uses journal
// CU and partner 2. Each document is in EUR at 4.97, the rate the fixture stores, so the currency
// box starts filled in every window.
std::vector<Case> cases() {
    // Both invoice windows use the same names for the account, cost centre and currency lists, but
    // their journal and partner lists differ. A purchase pairs cboFurnizori with the TERT box, a
    // sale pairs cboClienti with it.
    const auto invoiceLists = [](TipFactura tip) {
        const bool purchase = tip == TipFactura::Cumparare;
        return std::vector<std::pair<QString, QString>>{
            {purchase ? QStringLiteral("cboJurnalCumparare") : QStringLiteral("cboJurnalVanzare"),
             invoiceBox(tip, Camp::JURNAL)},
            {QStringLiteral("cboCont"), invoiceBox(tip, Camp::CONT)},
            {purchase ? QStringLiteral("cboFurnizori") : QStringLiteral("cboClienti"),
             invoiceBox(tip, Camp::TERT)},
            {QStringLiteral("cboCentruCost"), invoiceBox(tip, Camp::CODBUG)},
            {QStringLiteral("cboCodDevizaDenumire"), invoiceBox(tip, Camp::COD)}};
    };
    // The bank, cash and voucher windows are checked on the currency list alone.
    const std::vector<std::pair<QString, QString>> entryLists{
        {QStringLiteral("cboCodDevizaDenumire"), QStringLiteral("txtFields0")}};
    return {
        {"bank", "mnuBanca",
         "INSERT INTO vu_Banc2 VALUES ('JB', 'OP 15', 'EUR', 4.97, '2026-03-10', 'ana', 0);"
         "INSERT INTO vu_Banca (NRLINIE, CONT, EXPL, PLATA, INCASARE, DocExplicatie, UserName) "
         "VALUES (1, '627', 'Comision', 12.5, 0, 'OP 15', 'ana')",
         entryLists},
        // A receipt: the till holds no EUR to pay from.
        {"cash", "mnuCasa",
         "INSERT INTO vu_Casa2 VALUES ('RC', 'DP 3', 'EUR', 4.97, '2026-03-10', 'ana');"
         "INSERT INTO vu_Casa (NRLINIE, CONT, EXPL, PLATA, INCASARE, COTATVA, DocExplicatie, "
         "LINREF, USERNAME) VALUES (1, '628', 'Servicii', 0, 50, 0, 'DP 3', 1, 'ana')",
         entryLists},
        {"voucher", "mnumnuPrelDocmnuPrelDiverse",
         "INSERT INTO vu_Div2 VALUES ('JD', 'NC 7', 'EUR', 4.97, '2026-03-10', '2026-04-10', "
         "'ana', 0);"
         "INSERT INTO vu_Div (NRLINIE, CONT, EXPL, PLATA, INCASARE, COTATVA, DocExplicatie, "
         "LINREF, UserName) VALUES (1, '6022', 'Materiale', 100, 0, 0, 'NC 7', 1, 'ana'), "
         "(2, '5121', 'Materiale', 0, 100, 0, 'NC 7', 2, 'ana')",
         entryLists},
        {"purchase", "mnumnuPrelDocmnuPrelCumparare",
         "INSERT INTO vu_lin_c (Utilizator, JURNAL, DATAINR, CONT, TERT, COD, CURS, DOC, MARCA, "
         "EXPL, FARATVA, TVA, TOTAL, CODBUG, CONTTVA, COTATVA, DATASCAD) VALUES ('ana', 'CU', "
         "'2026-03-10', '628', 2, 'EUR', 4.97, 'F 88', 'F 88', 'Servicii', 100, 19, 119, 'CC1', "
         "'4426', 19, '2026-04-10')",
         invoiceLists(TipFactura::Cumparare)},
        {"sale", "mnumnuPrelDocmnuPrelVanzare",
         "INSERT INTO vu_lin_v (Utilizator, JURNAL, DATAINR, CONT, TERT, COD, CURS, DOC, MARCA, "
         "EXPL, FARATVA, TVA, TOTAL, CODBUG, CONTTVA, COTATVA, DATASCAD) VALUES ('ana', 'VZ', "
         "'2026-03-10', '707', 1, 'EUR', 4.97, 'FV 9', 'FV 9', 'Marfa', 100, 19, 119, 'CC1', "
         "'4427', 19, '2026-04-10')",
         invoiceLists(TipFactura::Vanzare)},
    };
}

// "list|box": the list's text and its code box's text.
QString pair(QWidget& window, const std::pair<QString, QString>& names) {
    // Both names must exist in the window, since the lookups are used without a null check. An
    // empty list beside an empty box gives "|"; an empty list beside a box still holding EUR would
    // give "|EUR".
    return window.findChild<QComboBox*>(names.first)->currentText() + QLatin1Char('|') +
           window.findChild<QLineEdit*>(names.second)->text();
}

class PostingState : public ::testing::Test {
protected:
    // The main window is already built when this body runs, as it is a member, but no entry window
    // is open yet, so each one finds the rows and accounts in place.
    PostingState() {
        db.execute(QStringLiteral(
            "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) VALUES ('JB', 'Banca', '5124', 'B'), "
            "('RC', 'Casa', '5314', 'R'), ('JD', 'Diverse', '', 'D'), "
            "('CU', 'Cumparari', '401', 'C'), ('VZ', 'Vanzari', '4111', 'V');"
            "INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (1, 'ALFA SRL', 'C'), (2, 'BETA SA', 'F');"
            "INSERT INTO vu_cc (COD, TITLU, UTILIZABIL) VALUES ('CC1', 'Productie', 'D');"
            "INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES ('EUR', '2026-03-10', 4.97)"));
        for (auto& [account, code] : accounts()) *account = QString::fromLatin1(code);
        main->show();
    }
    ~PostingState() override {
        // The window is destroyed here rather than with the other members, so that it is gone
        // before the accounts it may read are cleared.
        main.reset();
        for (auto& [account, code] : accounts()) account->clear();
    }

    // The partner account roots and the VAT accounts.
    static std::vector<std::pair<QString*, const char*>> accounts() {
        // The pairs hold the addresses of globals, so the constructor and the destructor change
        // the globals themselves. An account added here is both set and cleared, and does not leak
        // into later tests.
        return {{&data::ContFurnizori, "401"},     {&data::ContFurnizoriImobilizari, "404"},
                {&data::ContClienti, "4111"},      {&data::ContDebitori, "461"},
                {&data::ContCreditori, "462"},     {&data::ContAvansTrezorerie, "542"},
                {&data::ContTVACumparare, "4426"}, {&data::ContTVAVanzare, "4427"}};
    }

    // The order of these members matters. The login comes first because the connection needs its
    // company's path, and members are destroyed in reverse, so the company outlasts the
    // connection.
    testsupport::LoggedInCompany login{QStringLiteral("ana")};
    platform::db::Connection db{login.company.path()};
    platform::ScriptedResponder responder;
    std::unique_ptr<shell::frmMain> main{app::makeMainWindow()};
};

// After "Salvare" every list of an entry window shows what its code box holds: the box emptied
// for the next document, the list shows no entry. Before, both show the document's.
TEST_F(PostingState, ListsShowTheCodesTheNextDocumentStartsFrom) {
    int notes = 0;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // The document has to be in the work tables before the command runs, because the window
        // loads it while opening.
        db.execute(QString::fromLatin1(c.document));
        main->command(QString::fromLatin1(c.command))->trigger();
        QMdiSubWindow* child = main->mdiArea->activeSubWindow();
        ASSERT_TRUE(child);
        QWidget& window = *child->widget();
        // A box that was empty from the start would let the check after saving pass without
        // proving anything.
        for (const auto& names : c.lists)
            EXPECT_NE(window.findChild<QLineEdit*>(names.second)->text(), QString())
                << names.second.toStdString();

        window.findChild<QAbstractButton*>(QStringLiteral("cmdSalvare"))->click();
        EXPECT_EQ(testsupport::takeMessages(responder), QStringList());
        // Each save must add exactly one note. The earlier cases' notes stay in the database, so
        // bank expects 1, cash 2 and so on up to 5 for the sale.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(DISTINCT NDI) FROM Vu_LINII")).toInt(),
                  ++notes);
        for (const auto& names : c.lists)
            EXPECT_EQ(pair(window, names), QStringLiteral("|")) << names.first.toStdString();
        // Closed so that the next turn's active subwindow is the one its own command opens.
        child->close();
    }
}

}  // namespace
