#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>

#include "InvoiceWindowFixture.h"
#include "documents/invoices/ui/InvoiceCommands.h"
#include "masterdata/ui/frmTerti.h"
#include "platform/MessageCodes.h"
#include "shell/ui/frmMain.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

namespace {

using namespace invoicetest;
using InvoiceSave = InvoiceWindowTest;

// "NDI:NRLINIE:CONT:DEBIT:CREDIT" of every journal line, in order.
QString lines(platform::db::Connection& db) {
    return db
        .scalar(QStringLiteral("SELECT ifnull(group_concat(NDI || ':' || NRLINIE || ':' || CONT || "
                               "':' || DEBIT || ':' || CREDIT, ' '), '') FROM "
                               "(SELECT * FROM Vu_LINII ORDER BY NDI, NRLINIE)"))
        .toText();
}

// A posting that fails leaves the window as it was, its journal box (a sale's account box too)
// included, with no line written and the pending row kept; "Iesire" can then store the invoice.
// The program's refusal is shown as its text alone in the program's box; an unexpected error in
// the numbered form of the system box.
TEST_F(InvoiceSave, FailedPostingKeepsTheWindow) {
    struct Esec {
        const char* what;
        const char* fault;
        const char* undo;
        bool refusal;  // the program's own, else an unexpected error
    };
    const Esec failures[] = {
        {"journal without account", "UPDATE Vu_JUR SET CONT = NULL",
         "UPDATE Vu_JUR SET CONT = CASE COD WHEN 'CU' THEN '401' ELSE '4111' END", true},
        {"database error",
         "CREATE TRIGGER refuz BEFORE INSERT ON Vu_LINII BEGIN SELECT RAISE(ABORT, 'refuzat'); "
         "END",
         "DROP TRIGGER refuz", false},
    };
    for (const Esec& f : failures)
        for (TipFactura tip : {TipFactura::Cumparare, TipFactura::Vanzare}) {
            const bool purchase = tip == TipFactura::Cumparare;
            SCOPED_TRACE(std::string(f.what) + (purchase ? ", purchase" : ", sale"));
            const QString table =
                purchase ? QStringLiteral("vu_lin_c") : QStringLiteral("vu_lin_v");
            db.execute(QStringLiteral("DELETE FROM ") + table);
            db.execute(QStringLiteral("INSERT INTO ") + table +
                       QStringLiteral(" (Utilizator, JURNAL, DATAINR) VALUES ('ana', 'CU', "
                                      "'2026-03-01')"));
            invoices::FereastraFactura& form = open(tip);
            typeInvoice(form);
            db.execute(QString::fromLatin1(f.fault));
            QStringList before;
            for (int c = 0; c < invoices::kNumarCampuri; ++c) before << box(static_cast<Camp>(c));
            form.cmdSalvare->click();

            ASSERT_EQ(responder.requests().size(), 1u);
            const bool programBox =
                responder.requests().front().kind == platform::DialogRequest::Kind::ProgramMessage;
            const QStringList shown = messageTexts();
            if (f.refusal) {
                EXPECT_TRUE(programBox);
                EXPECT_EQ(shown,
                          QStringList{QStringLiteral("Jurnalul ") + (purchase ? "CU" : "VZ") +
                                      QStringLiteral(" nu are cont asociat !|16")});
            } else {
                EXPECT_FALSE(programBox);
                const QRegularExpression report(
                    QStringLiteral("^-?\\d+ - [^\n]+\n") +
                    (purchase ? QString()
                              : QStringLiteral("Procedura: SalvareDateInInregistrari ")) +
                    QStringLiteral("Linia: \\d+\\|16$"));
                EXPECT_TRUE(report.match(shown.value(0)).hasMatch())
                    << shown.value(0).toStdString();
            }
            QStringList after;
            for (int c = 0; c < invoices::kNumarCampuri; ++c) after << box(static_cast<Camp>(c));
            EXPECT_EQ(after, before);
            EXPECT_EQ(lines(db), QString());
            EXPECT_NE(pending(table), QStringLiteral("none"));
            form.cmdIesire->click();
            EXPECT_EQ(pending(table).left(7),
                      purchase ? QStringLiteral("CU|601|") : QStringLiteral("VZ|707|"));
            db.execute(QString::fromLatin1(f.undo));
            window.reset();
        }
}

// A refusal is shown with its icon and sends the focus to its field; nothing is posted.
TEST_F(InvoiceSave, RefusalsAndTheirFocus) {
    struct Case {
        const char* what;
        std::function<void(invoices::FereastraFactura&)> change;
        const char* message;
        std::function<QWidget*(invoices::FereastraFactura&)> focus;
    };
    const auto rateBox = [](auto& form) -> QWidget* { return form.caseta(Camp::CURS); };
    const auto inEuro = [this](const char* rate) {
        return [this, rate](invoices::FereastraFactura& form) {
            form.optValuta->click();
            clickEntry(form.cboCodDevizaDenumire, QStringLiteral("EUR-EURO"));
            typeAndLeave(Camp::CURS, QString::fromUtf8(rate), Camp::DOC);
        };
    };
    const Case cases[] = {
        {"no journal", [](auto& form) { form.caseta(Camp::JURNAL)->clear(); },
         "Cod jurnal trebuie completat pentru a se putea adauga operatiunea !|16",
         [](auto& form) -> QWidget* { return form.caseta(Camp::JURNAL); }},
        {"closed month",
         [this](auto&) {
             db.execute(QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2026, 3)"));
         },
         "Inregistrarea este efectuata intr-o perioada care este inchisa|64",
         [](auto& form) -> QWidget* { return form.cmdSalvare; }},
        {"negative rate", inEuro("-4,97"),
         "Va rugam introduceti o valoare numerica pozitiva pentru curs !|16", rateBox},
        {"absurd rate", inEuro("999999999999,99"),
         "Cursul din caseta Curs poate fi cel mult 10.000 lei pentru o unitate de valuta !|16",
         rateBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.execute(QStringLiteral("DELETE FROM VU_INCHIDERI"));
        invoices::FereastraFactura& form = open(TipFactura::Cumparare);
        typeInvoice(form);
        c.change(form);
        form.cmdSalvare->setFocus();
        form.cmdSalvare->click();
        EXPECT_EQ(messageTexts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_TRUE(c.focus(form)->hasFocus());
        EXPECT_EQ(lines(db), QString());
        window.reset();
    }
}

// In the rate box a point is a decimal sign: "4.970" is 4,97 lei for a euro.
TEST_F(InvoiceSave, RateWithAPointIsDecimal) {
    invoices::FereastraFactura& form = open(TipFactura::Cumparare);
    typeInvoice(form);
    form.optValuta->click();
    clickEntry(form.cboCodDevizaDenumire, QStringLiteral("EUR-EURO"));
    typeAndLeave(Camp::CURS, QStringLiteral("4.970"), Camp::DOC);
    form.cmdSalvare->click();
    EXPECT_EQ(messageTexts(), QStringList());
    EXPECT_EQ(lines(db), QStringLiteral("1:1:401:0.0:591.43 1:2:601:497.0:0.0 1:3:4426:94.43:0.0"));
}

// A reference the partner already has asks before posting: "Nu" posts nothing and leaves the
// window as it was, "Da" posts.
TEST_F(InvoiceSave, RepeatedReferenceAsks) {
    db.execute(
        QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, "
                       "CREDIT, TERT, MARCA) VALUES (7, 1, 'VZ', '2026-02-01', '4111', 10, "
                       "0, 1, 'F1')"));
    invoices::FereastraFactura& form = open(TipFactura::Vanzare);
    typeInvoice(form);
    responder.answer(platform::kAnswerNo);
    form.cmdSalvare->click();
    EXPECT_EQ(messageTexts(),
              QStringList{"Marca F1 mai exista pentru acest client ! Doriti sa continuati "
                          "salvarea ?|36"});
    EXPECT_EQ(lines(db), QStringLiteral("7:1:4111:10.0:0.0"));
    EXPECT_EQ(box(Camp::JURNAL), QStringLiteral("VZ"));

    responder.answer(platform::kAnswerYes);
    form.cmdSalvare->click();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(lines(db), QStringLiteral("7:1:4111:10.0:0.0 8:1:4111:119.0:0.0 8:2:707:0.0:100.0 "
                                        "8:3:4427:0.0:19.0"));
}

// An invoice left pending with its VAT box emptied reopens with the VAT 0 that box is stored
// as; a new net computes the VAT from the rate kept as a new invoice does, unless a VAT is typed
// in this session. A VAT typed before the invoice was left stays typed. The invoice posts the
// amounts shown.
TEST_F(InvoiceSave, ReopenedInvoiceComputesItsVat) {
    struct Case {
        TipFactura tip;
        const char* leftVat;   // the VAT box when the invoice is left
        const char* reopened;  // net|VAT|total reopened
        const char* typedVat;  // typed before the new net, or none
        const char* shown;     // net|VAT|total after the new net
        const char* posted;
    };
    const Case cases[] = {
        {TipFactura::Vanzare, "", "100|0|119", nullptr, "2.000,00|380,00|2.380,00",
         "1:4111:2380.0:0.0 2:707:0.0:2000.0 3:4427:0.0:380.0"},
        {TipFactura::Cumparare, "", "100|0|119", nullptr, "2.000,00|380,00|2.380,00",
         "1:401:0.0:2380.0 2:601:2000.0:0.0 3:4426:380.0:0.0"},
        {TipFactura::Vanzare, "", "100|0|119", "400", "2.000,00|400,00|2.400,00",
         "1:4111:2400.0:0.0 2:707:0.0:2000.0 3:4427:0.0:400.0"},
        {TipFactura::Cumparare, "18,99", "100|18,99|118,99", nullptr, "2.000,00|18,99|2.018,99",
         "1:401:0.0:2018.99 2:601:2000.0:0.0 3:4426:18.99:0.0"},
    };
    const auto amounts = [this] {
        return box(Camp::FARATVA) + QLatin1Char('|') + box(Camp::TVA) + QLatin1Char('|') +
               box(Camp::TOTAL);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tip == TipFactura::Vanzare ? "sale" : "purchase") + ", left " +
                     c.leftVat + (c.typedVat ? ", VAT typed" : ""));
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        invoices::FereastraFactura& first = open(c.tip);
        typeInvoice(first);
        QLineEdit* vat = first.caseta(Camp::TVA);
        vat->setFocus();
        vat->selectAll();
        QTest::keyClick(vat, Qt::Key_Backspace);
        QTest::keyClicks(vat, QString::fromLatin1(c.leftVat));
        leave(vat, first.caseta(Camp::FARATVA));
        first.cmdIesire->click();
        window.reset();

        invoices::FereastraFactura& form = open(c.tip);
        EXPECT_EQ(amounts(), QString::fromLatin1(c.reopened));
        EXPECT_EQ(box(Camp::CONTTVA),
                  c.tip == TipFactura::Vanzare ? QStringLiteral("4427") : QStringLiteral("4426"));
        if (c.typedVat) typeAndLeave(Camp::TVA, QString::fromLatin1(c.typedVat), Camp::FARATVA);
        typeAndLeave(Camp::FARATVA, QStringLiteral("2.000"), Camp::TVA);
        EXPECT_EQ(amounts(), QString::fromLatin1(c.shown));
        form.cmdSalvare->click();
        EXPECT_EQ(messages(), QStringList());
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(NRLINIE || ':' || CONT || ':' || "
                                           "DEBIT || ':' || CREDIT, ' ') FROM (SELECT * FROM "
                                           "Vu_LINII ORDER BY NRLINIE)"))
                      .toText(),
                  QString::fromLatin1(c.posted));
        window.reset();
    }
}

// From the main window: both windows open from their menu items, single, fitting its client
// area; an invoice typed and saved in each (the sale in euro) leaves the user no pending row and
// the journal one balanced note per invoice, and the window ready for the next one: the journal
// and account pickers as empty as their code boxes, the focus on the journal.
TEST_F(InvoiceSave, PostFromTheMainWindow) {
    shell::frmMain main({invoices::commands()});
    main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    int note = 0;
    for (const auto& [item, table] : {std::pair{"mnumnuPrelDocmnuPrelCumparare", "vu_lin_c"},
                                      std::pair{"mnumnuPrelDocmnuPrelVanzare", "vu_lin_v"}}) {
        SCOPED_TRACE(item);
        QAction* command = main.command(QString::fromLatin1(item));
        ASSERT_TRUE(command->isEnabled());
        command->trigger();
        QMdiSubWindow* child = main.mdiArea->activeSubWindow();
        ASSERT_TRUE(child);
        command->trigger();  // brings the same window forward
        EXPECT_EQ(main.mdiArea->subWindowList().size(), note + 1);
        auto* form = qobject_cast<invoices::FereastraFactura*>(child->widget());
        ASSERT_TRUE(form);
        EXPECT_TRUE(testsupport::fitsInside(*child, main.mdiArea->viewport()->rect()));
        EXPECT_FALSE(testsupport::saveScreenshot(*child, form->objectName()).isEmpty());

        current = form;
        typeInvoice(*form);
        if (form->v.tip == TipFactura::Vanzare) {  // in euro, at a rate typed over the day's
            form->optValuta->click();
            clickEntry(form->cboCodDevizaDenumire, QStringLiteral("EUR-EURO"));
            typeAndLeave(Camp::CURS, QStringLiteral("4,9"), Camp::DOC);
        }
        EXPECT_FALSE(
            testsupport::saveScreenshot(*child, form->objectName() + QStringLiteral("_typed"))
                .isEmpty());
        form->cmdSalvare->click();
        EXPECT_EQ(messages(), QStringList());
        ++note;
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(DISTINCT NDI) FROM Vu_LINII")).toText(),
                  QString::number(note));
        EXPECT_EQ(
            db.scalar(QStringLiteral("SELECT round(sum(DEBIT) - sum(CREDIT), 2) FROM Vu_LINII "
                                     "WHERE NDI = ?"),
                      {note})
                .toDouble(),
            0.0);
        EXPECT_EQ(pending(QString::fromLatin1(table)), QStringLiteral("none"));
        EXPECT_EQ(box(Camp::JURNAL), QString());
        EXPECT_EQ(box(Camp::DOC), QString());
        EXPECT_EQ(box(Camp::CONTTVA), form->v.tip == TipFactura::Cumparare
                                          ? QStringLiteral("4426")
                                          : QStringLiteral("4427"));
        EXPECT_EQ(form->cboJurnal->currentText(), QString());
        EXPECT_EQ(box(Camp::CONT), QString());
        EXPECT_EQ(form->cboCont->currentText(), QString());
        EXPECT_EQ(form->cboPartener->currentText(), QString());
        EXPECT_TRUE(form->cboJurnal->hasFocus());
    }
    main.mdiArea->closeAllSubWindows();
}

// The partner button opens the partners window; a partner added meanwhile is offered once the
// invoice window is active again, and the picker keeps what it shows.
TEST_F(InvoiceSave, PartnerButtonAndActivation) {
    shell::frmMain main({invoices::commands()});
    main.resize(testsupport::kScreenSize);
    main.show();
    main.command(QStringLiteral("mnumnuPrelDocmnuPrelCumparare"))->trigger();
    QMdiSubWindow* invoice = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(invoice);
    auto* form = qobject_cast<invoices::FereastraFactura*>(invoice->widget());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->cboPartener->count(), 1);
    typeInto(form->cboPartener, QStringLiteral("BETA SA"));
    form->cmdTert->click();
    QMdiSubWindow* card = main.mdiArea->activeSubWindow();
    ASSERT_NE(card, invoice);
    EXPECT_TRUE(qobject_cast<masterdata::frmTerti*>(card->widget()));

    db.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (3, 'GAMA', 'M')"));
    main.mdiArea->setActiveSubWindow(invoice);
    EXPECT_EQ(form->cboPartener->count(), 2);
    EXPECT_EQ(form->cboPartener->currentText(), QStringLiteral("BETA SA"));
    main.mdiArea->closeAllSubWindows();
    EXPECT_EQ(messages(), QStringList());
}

}  // namespace
