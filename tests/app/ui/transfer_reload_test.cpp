#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "app/ui/MainWindow.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/GridView.h"
#include "documents/invoices/Invoice.h"
#include "journal/ui/TransferListener.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/QStringPrint.h"
#include "support/ui/InvoiceBoxes.h"

namespace {

using journal::TransferTarget;

using testsupport::invoiceBox;

// An entry window: what its move writes into the user's work tables and what it shows then.
struct TransferCase {
    const char* name;
    TransferTarget target;
    const char* command;      // the menu item that opens the window
    const char* closeButton;  // its "Iesire"
    QStringList boxes;        // the document number and currency code boxes
    // In-memory state the window must drop: typed, not yet written.
    std::function<void(QWidget&)> makeStale;
    const char* move;        // the rows as the move writes them
    const char* tables;      // the user's work rows, read back
    QString shownAfterMove;  // boxes | lei or valuta | stored lines
};

void click(QWidget& window, const char* name) {
    auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_TRUE(button) << name;
    button->click();
}

// "<boxes>|lei or valuta|lines": the header boxes, the currency option and the grid's lines
// (stored or pending, not the empty new-row line).
QString shown(const QWidget& window, const TransferCase& c) {
    QStringList parts;
    for (const QString& name : c.boxes) parts << window.findChild<QLineEdit*>(name)->text();
    parts << (window.findChild<QRadioButton*>(QStringLiteral("optLei"))->isChecked()
                  ? QStringLiteral("lei")
                  : QStringLiteral("valuta"));
    if (const auto* grid = window.findChild<controls::GridView*>(QStringLiteral("TDBGrid1"))) {
        const auto* model = qobject_cast<const controls::WriteThroughModel*>(grid->model());
        int lines = 0;
        for (int row = 0; row < model->rowCount(); ++row)
            if (!model->isNewRowLine(row)) ++lines;
        parts << QString::number(lines);
    }
    return parts.join(QLatin1Char('|'));
}

QStringList rows(platform::db::Connection& db, const QString& sql) {
    QStringList out;
    for (const QString& statement : sql.split(QLatin1Char(';'))) {
        for (auto r = db.query(statement); !r.eof(); r.moveNext()) {
            QStringList fields;
            for (int f = 0; f < r.fieldCount(); ++f)
                fields << (r.value(f).isNull() ? QStringLiteral("-") : r.value(f).toText());
            out << fields.join(QLatin1Char('|'));
        }
    }
    return out;
}

const std::vector<TransferCase>& transferCases() {
    using invoices::Camp;
    using invoices::TipFactura;
    static const std::vector<TransferCase> all = {
        {"bank",
         TransferTarget::Bank,
         "mnuBanca",
         "cmdClose",
         {QStringLiteral("txtFields2"), QStringLiteral("txtFields0")},
         [](QWidget& w) { click(w, "optValuta"); },
         "INSERT INTO vu_Banc2 VALUES ('JB', 'OP 15', 'LEI', 0, '2026-03-10', 'ana', 0);"
         "INSERT INTO vu_Banca (NRLINIE, CONT, EXPL, PLATA, INCASARE, DocExplicatie, UserName) "
         "VALUES (2, '627', 'Comision', 12.5, 0, 'OP 15', 'ana'), "
         "(3, '628', 'Taxa', 0, 40, 'OP 15', 'ana')",
         "SELECT JURNAL, DOC, CODVAL, CURS, DATADOC, TVAINC FROM vu_Banc2 WHERE UserName = 'ana';"
         "SELECT NRLINIE, CONT, EXPL, PLATA, INCASARE FROM vu_Banca WHERE UserName = 'ana' "
         "ORDER BY NRLINIE",
         QStringLiteral("OP 15||lei|2")},
        {"cash",
         TransferTarget::Cash,
         "mnuCasa",
         "cmdClose",
         {QStringLiteral("txtFields2"), QStringLiteral("txtFields0")},
         [](QWidget& w) { click(w, "optValuta"); },
         "INSERT INTO vu_Casa2 VALUES ('RC', 'DP 3', 'LEI', 0, '2026-03-10', 'ana');"
         "INSERT INTO vu_Casa (NRLINIE, CONT, EXPL, PLATA, INCASARE, COTATVA, DocExplicatie, "
         "LINREF, USERNAME) VALUES (1, '628', 'Servicii', 50, 0, 0, 'DP 3', 1, 'ana')",
         "SELECT JURNAL, DOC, CODVAL, CURS, DATADOC FROM vu_Casa2 WHERE USERNAME = 'ana';"
         "SELECT NRLINIE, CONT, EXPL, PLATA, INCASARE FROM vu_Casa WHERE USERNAME = 'ana' "
         "ORDER BY ID",
         QStringLiteral("DP 3||lei|1")},
        // A line typed and still pending; the reopened voucher is in a currency.
        {"voucher",
         TransferTarget::Voucher,
         "mnumnuPrelDocmnuPrelDiverse",
         "cmdClose",
         {QStringLiteral("txtFields2"), QStringLiteral("txtFields0")},
         [](QWidget& w) {
             QAbstractItemModel* model =
                 w.findChild<controls::GridView*>(QStringLiteral("TDBGrid1"))->model();
             model->setData(model->index(0, 2), QStringLiteral("de sters"));
         },
         "INSERT INTO vu_Div2 VALUES ('JD', 'NC 7', 'EUR', 4.97, '2026-03-10', '2026-04-10', "
         "'ana', 0);"
         "INSERT INTO vu_Div (NRLINIE, CONT, EXPL, PLATA, INCASARE, COTATVA, DocExplicatie, "
         "LINREF, UserName) VALUES (1, '6022', 'Materiale', 100, 0, 0, 'NC 7', 1, 'ana'), "
         "(2, '401', 'Materiale', 0, 100, 0, 'NC 7', 2, 'ana')",
         "SELECT JURNAL, DOC, CODVAL, CURS, DATADOC, DATASCAD, TVAINC FROM vu_Div2 "
         "WHERE UserName = 'ana';"
         "SELECT NRLINIE, CONT, EXPL, PLATA, INCASARE FROM vu_Div WHERE UserName = 'ana' "
         "ORDER BY ID",
         QStringLiteral("NC 7|EUR|valuta|2")},
        // A journal chosen and a currency, not yet stored; the reopened invoice is in lei.
        {"purchase",
         TransferTarget::Purchase,
         "mnumnuPrelDocmnuPrelCumparare",
         "cmdIesire",
         {invoiceBox(TipFactura::Cumparare, Camp::DOC),
          invoiceBox(TipFactura::Cumparare, Camp::COD)},
         [](QWidget& w) {
             w.findChild<QLineEdit*>(invoiceBox(TipFactura::Cumparare, Camp::JURNAL))
                 ->setText(QStringLiteral("CU"));
             click(w, "optValuta");
         },
         "INSERT INTO vu_lin_c (Utilizator, JURNAL, DATAINR, CONT, TERT, COD, CURS, DOC, MARCA, "
         "EXPL, FARATVA, TVA, TOTAL, CONTTVA, COTATVA, DATASCAD, TVAINC) VALUES ('ana', 'CU', "
         "'2026-03-10', '628', 2, 'LEI', 0, 'F 88', 'F 88', 'Servicii', 100, 19, 119, '4426', 19, "
         "'2026-04-10', -1)",
         "SELECT JURNAL, DATAINR, CONT, TERT, COD, CURS, DOC, MARCA, EXPL, FARATVA, TVA, TOTAL, "
         "CONTTVA, COTATVA, DATASCAD, TVAINC FROM vu_lin_c WHERE Utilizator = 'ana'",
         QStringLiteral("F 88|LEI|lei")},
        {"sale",
         TransferTarget::Sale,
         "mnumnuPrelDocmnuPrelVanzare",
         "cmdIesire",
         {invoiceBox(TipFactura::Vanzare, Camp::DOC), invoiceBox(TipFactura::Vanzare, Camp::COD)},
         [](QWidget& w) {
             w.findChild<QLineEdit*>(invoiceBox(TipFactura::Vanzare, Camp::JURNAL))
                 ->setText(QStringLiteral("VZ"));
         },
         "INSERT INTO vu_lin_v (Utilizator, JURNAL, DATAINR, CONT, TERT, COD, CURS, DOC, MARCA, "
         "EXPL, FARATVA, TVA, TOTAL, CONTTVA, COTATVA, DATASCAD) VALUES ('ana', 'VZ', "
         "'2026-03-10', '4111', 1, 'EUR', 4.97, 'FV 9', 'FV 9', 'Marfa', 100, 19, 119, '4427', "
         "19, '2026-04-10')",
         "SELECT JURNAL, DATAINR, CONT, TERT, COD, CURS, DOC, MARCA, EXPL, FARATVA, TVA, TOTAL, "
         "CONTTVA, COTATVA, DATASCAD FROM vu_lin_v WHERE Utilizator = 'ana'",
         QStringLiteral("FV 9|EUR|valuta")},
    };
    return all;
}

class TransferReload : public ::testing::Test {
protected:
    TransferReload() {
        db.execute(QStringLiteral(
            "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) VALUES ('JB', 'Banca', '5121', 'B'), "
            "('RC', 'Casa', '5311', 'R'), ('JD', 'Diverse', '', 'D'), "
            "('CU', 'Cumparari', '401', 'C'), ('VZ', 'Vanzari', '4111', 'V');"
            "INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (1, 'ALFA SRL', 'C'), (2, 'BETA SA', 'F');"
            "INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES ('EUR', '2026-03-10', 4.97)"));
        main->show();
    }

    // The entry window the command shows in the main window.
    QWidget* open(const char* command) {
        main->command(QString::fromLatin1(command))->trigger();
        QMdiSubWindow* child = main->mdiArea->activeSubWindow();
        return child ? child->widget() : nullptr;
    }

    testsupport::LoggedInCompany login{QStringLiteral("ana")};
    platform::db::Connection db{login.company.path()};
    platform::ScriptedResponder responder;
    std::unique_ptr<shell::frmMain> main{app::makeMainWindow()};
};

// Each entry window, open over an empty document with unwritten state, is told of a note moved
// into its work tables: it shows the document, and its "Iesire" leaves the rows as the move
// wrote them. A move into another window's tables leaves it as it was.
TEST_F(TransferReload, OpenEntryWindowShowsTheMovedDocumentAndKeepsItOnClosing) {
    for (const TransferCase& c : transferCases()) {
        SCOPED_TRACE(c.name);
        QWidget* window = open(c.command);
        ASSERT_TRUE(window);
        c.makeStale(*window);
        const QString stale = shown(*window, c);
        const auto other = static_cast<TransferTarget>((static_cast<int>(c.target) + 1) % 5);
        journal::notifyTransfer(other);
        EXPECT_EQ(shown(*window, c), stale);

        db.execute(QString::fromLatin1(c.move));
        const QStringList written = rows(db, QString::fromLatin1(c.tables));
        journal::notifyTransfer(c.target);
        EXPECT_EQ(shown(*window, c), c.shownAfterMove);

        click(*window, c.closeButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(main->mdiArea->subWindowList().isEmpty());
        EXPECT_EQ(rows(db, QString::fromLatin1(c.tables)), written);
        EXPECT_EQ(testsupport::takeMessages(responder), QStringList());
    }
}

// A window that is not open is not opened for a move (it reads its document when it opens), and
// once the main window has gone a move tells nothing.
TEST_F(TransferReload, MoveWithoutItsWindowOpenChangesNothing) {
    for (const TransferCase& c : transferCases()) journal::notifyTransfer(c.target);
    EXPECT_TRUE(main->mdiArea->subWindowList().isEmpty());

    main.reset();
    journal::notifyTransfer(TransferTarget::Bank);
    EXPECT_EQ(testsupport::takeMessages(responder), QStringList());
}

}  // namespace
