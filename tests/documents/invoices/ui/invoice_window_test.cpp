#include <QPushButton>

#include "InvoiceWindowFixture.h"
#include "platform/MessageCodes.h"
#include "support/ui/Screenshot.h"

namespace {

using namespace invoicetest;
using InvoiceWindow = InvoiceWindowTest;

constexpr TipFactura kKinds[] = {TipFactura::Cumparare, TipFactura::Vanzare};

const char* kindName(TipFactura tip) { return tip == TipFactura::Cumparare ? "purchase" : "sale"; }

// A user without a pending row: the boxes empty but the rate "0" and the VAT account, today and
// a month later, lei, "Furnizor", "Direct" and the first VAT entry's account and rate shown in
// the VAT list; leaving the document date of this fresh invoice proposes a month later, clamped
// to the month's end.
TEST_F(InvoiceWindow, FreshWindow) {
    for (TipFactura tip : kKinds) {
        SCOPED_TRACE(kindName(tip));
        invoices::FereastraFactura& form = open(tip);
        QStringList boxes;
        for (int c = 0; c < invoices::kNumarCampuri; ++c) boxes << box(static_cast<Camp>(c));
        QStringList expected(invoices::kNumarCampuri, QString());
        expected[static_cast<int>(Camp::CURS)] = QStringLiteral("0");
        expected[static_cast<int>(Camp::CONTTVA)] =
            tip == TipFactura::Cumparare ? QStringLiteral("4426") : QStringLiteral("4427");
        EXPECT_EQ(boxes, expected);
        EXPECT_EQ(form.dtpDataInr->date(), QDate::currentDate());
        EXPECT_EQ(form.DTPicker1->date(), QDate::currentDate().addMonths(1));
        EXPECT_TRUE(form.optLei->isChecked());
        EXPECT_FALSE(form.caseta(Camp::CURS)->isVisible());
        EXPECT_FALSE(form.cboCodDevizaDenumire->isVisible());
        EXPECT_TRUE(form.optFaraTVA->isChecked());
        EXPECT_TRUE(form.caseta(Camp::FARATVA)->isEnabled());
        EXPECT_FALSE(form.caseta(Camp::TOTAL)->isEnabled());
        EXPECT_TRUE(form.cboTVA->isVisible());
        EXPECT_EQ(form.cboTVA->currentText(),
                  expected[static_cast<int>(Camp::CONTTVA)] + QStringLiteral("_19"));
        EXPECT_EQ(form.procentTva(), 19);
        EXPECT_TRUE(form.incarcata());
        if (tip == TipFactura::Cumparare) {
            EXPECT_TRUE(form.optContFur->isChecked());
            EXPECT_FALSE(form.CheckTVAINC->isChecked());
        } else {
            EXPECT_FALSE(form.optContFur);
        }
        for (const auto& [date, due] : {std::pair{QDate(2027, 1, 31), QDate(2027, 2, 28)},
                                        std::pair{QDate(2028, 1, 31), QDate(2028, 2, 29)}}) {
            form.dtpDataInr->setDate(date);
            leave(form.dtpDataInr, form.caseta(Camp::DOC));
            EXPECT_EQ(form.DTPicker1->date(), due);
        }
        window.reset();
    }
    EXPECT_EQ(messages(), QStringList());
}

// A load that fails is reported in the standard form naming the window and its step; the window
// stays open, not ready.
TEST_F(InvoiceWindow, FailedLoadIsReported) {
    db.execute(QStringLiteral("DROP TABLE vu_lin_v"));
    invoices::FereastraFactura& form = open(TipFactura::Vanzare);
    const QStringList shown = messageTexts();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Eroare "))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].endsWith(
        QStringLiteral(" in procedura Form_Load din Form frmPrelVanz Linia: 10|0")))
        << shown[0].toStdString();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.incarcata());
}

// A pending row reopens as it was stored: a currency row with its own rate (not the day's), the
// supplier kind (Null read as "Furnizor"), VAT on collection, the VAT entry and the pickers'
// texts; a Null due date gives today plus a month, and the due date then stays when the
// document date is left; choosing "Valuta:" then empties a code of "LEI".
TEST_F(InvoiceWindow, PendingRowsReopen) {
    struct Case {
        const char* name;
        TipFactura tip;
        const char* values;  // JURNAL, CONT, TERT, COD, CURS, DATAINR, DATASCAD, CONTTVA, COTATVA,
                             // CODBUG and, for a purchase, TIPFUR, TVAINC
        const char* shown;   // mode|COD|CURS|currency entry|kind|tick|due|rate|pickers
    };
    const QString nextMonth = QDate::currentDate().addMonths(1).toString(Qt::ISODate);
    const Case cases[] = {
        {"currency purchase, TIPFUR Null", TipFactura::Cumparare,
         "'CU', '601', 2, 'EUR', 4.8765, '2026-03-01', NULL, '4426', 9, 'CC1', NULL, -1",
         "valuta|EUR|4,8765|EUR-EURO|Furnizor|1|next|9|Cumparari|601-Cheltuieli cu materiile "
         "prime|BETA SA|Productie"},
        {"fixed-asset supplier in lei", TipFactura::Cumparare,
         "'CU', '2131', NULL, 'LEI', 0, '2026-03-01', '2026-04-15', '4426', 19, '', 2, 0",
         "lei|LEI|0||Furnizor imobilizari|0|2026-04-15|19|Cumparari|2131-Echipamente "
         "tehnologice (maşini, utilaje şi instalaţii de lucru)||"},
        {"currency sale", TipFactura::Vanzare,
         "'VZ', '707', 1, 'EUR', 4.8765, '2026-03-02', '2026-04-02', '4427', 19, ''",
         "valuta|EUR|4,8765|EUR-EURO|-|-|2026-04-02|19|Vanzari|707-Venituri din vânzarea "
         "mărfurilor|ALFA SRL|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool purchase = c.tip == TipFactura::Cumparare;
        const QString table = purchase ? QStringLiteral("vu_lin_c") : QStringLiteral("vu_lin_v");
        db.execute(QStringLiteral("DELETE FROM ") + table);
        db.execute(QStringLiteral("INSERT INTO ") + table +
                   QStringLiteral(" (Utilizator, JURNAL, CONT, TERT, COD, CURS, DATAINR, "
                                  "DATASCAD, CONTTVA, COTATVA, CODBUG") +
                   (purchase ? QStringLiteral(", TIPFUR, TVAINC") : QString()) +
                   QStringLiteral(") VALUES ('ana', ") + QString::fromUtf8(c.values) +
                   QStringLiteral(")"));
        invoices::FereastraFactura& form = open(c.tip);
        const QDate due = form.DTPicker1->date();
        const QStringList shown{
            form.optValuta->isChecked() ? QStringLiteral("valuta") : QStringLiteral("lei"),
            box(Camp::COD),
            box(Camp::CURS),
            form.optValuta->isChecked() ? form.cboCodDevizaDenumire->currentText() : QString(),
            !purchase                      ? QStringLiteral("-")
            : form.optContFur->isChecked() ? QStringLiteral("Furnizor")
                                           : QStringLiteral("Furnizor imobilizari"),
            !purchase ? QStringLiteral("-")
                      : QString::number(form.CheckTVAINC->isChecked() ? 1 : 0),
            due.toString(Qt::ISODate) == nextMonth ? QStringLiteral("next")
                                                   : due.toString(Qt::ISODate),
            QString::number(form.procentTva()),
            form.cboJurnal->currentText(),
            form.cboCont->currentText(),
            form.cboPartener->currentText(),
            form.cboCentruCost->currentText()};
        EXPECT_EQ(shown.join(QLatin1Char('|')), QString::fromUtf8(c.shown));
        EXPECT_EQ(box(Camp::CONTTVA), purchase ? QStringLiteral("4426") : QStringLiteral("4427"));
        EXPECT_EQ(form.caseta(Camp::CURS)->isVisible(), form.optValuta->isChecked());
        form.dtpDataInr->setDate(QDate(2026, 1, 31));
        leave(form.dtpDataInr, form.caseta(Camp::DOC));
        EXPECT_EQ(form.DTPicker1->date(), due);
        const QString cod = box(Camp::COD);
        form.optValuta->click();  // a code of "LEI" goes, another stays
        EXPECT_EQ(box(Camp::COD), cod == QStringLiteral("LEI") ? QString() : cod);
        window.reset();
    }
    EXPECT_EQ(messages(), QStringList());
}

// "Stergere": declined, nothing changes; accepted, the boxes empty (the rate "0") and the user's
// pending row goes while another user's stays.
TEST_F(InvoiceWindow, ClearDeclinedAndAccepted) {
    db.execute(QStringLiteral(
        "INSERT INTO vu_lin_c (Utilizator, JURNAL, CONT, TERT, COD, CURS, DOC, FARATVA, TVA, "
        "TOTAL, "
        "DATAINR) VALUES ('ana', 'CU', '601', 2, 'LEI', 0, 'F1', 100, 19, 119, '2026-03-01'), "
        "('bogdan', 'CU', '602', 2, 'LEI', 0, 'F2', 10, 1.9, 11.9, '2026-03-01')"));
    invoices::FereastraFactura& form = open(TipFactura::Cumparare);
    EXPECT_EQ(box(Camp::DOC), QStringLiteral("F1"));

    responder.answer(platform::kAnswerNo);
    form.cmdSterge->click();
    EXPECT_EQ(box(Camp::DOC), QStringLiteral("F1"));
    EXPECT_EQ(pending(QStringLiteral("vu_lin_c")), QStringLiteral("CU|601|2|LEI|0|F1|100|19|119"));

    responder.answer(platform::kAnswerYes);
    form.cmdSterge->click();
    QStringList boxes;
    for (int c = 0; c < invoices::kNumarCampuri; ++c) boxes << box(static_cast<Camp>(c));
    QStringList expected(invoices::kNumarCampuri, QString());
    expected[static_cast<int>(Camp::CURS)] = QStringLiteral("0");
    EXPECT_EQ(boxes, expected);
    EXPECT_EQ(form.dtpDataInr->date(), QDate::currentDate());
    EXPECT_EQ(pending(QStringLiteral("vu_lin_c")), QStringLiteral("none"));
    EXPECT_EQ(pending(QStringLiteral("vu_lin_c"), QStringLiteral("bogdan")),
              QStringLiteral("CU|602|2|LEI|0|F2|10|1,9|11,9"));
    const QString question = QStringLiteral(
        "Sunteti sigur ca doriti sa stergeti inregistrarile ?|292|Confirmare stergere");
    EXPECT_EQ(messages(), (QStringList{question, question}));
}

// A year reopened ahead of the calendar: a fresh invoice, and one cleared, is dated on the
// year's first day, due a month later.
TEST_F(InvoiceWindow, FreshInvoiceDatedInTheYearInForce) {
    db.execute(QStringLiteral("UPDATE vu_PAR SET DATAIN = '2027-01-01', DATASN = '2027-12-31'"));
    for (TipFactura tip : kKinds) {
        SCOPED_TRACE(kindName(tip));
        invoices::FereastraFactura& form = open(tip);
        EXPECT_EQ(form.dtpDataInr->date(), QDate(2027, 1, 1));
        EXPECT_EQ(form.DTPicker1->date(), QDate(2027, 2, 1));
        EXPECT_FALSE(testsupport::saveScreenshot(form, form.objectName() + QStringLiteral("_2027"))
                         .isEmpty());
        form.dtpDataInr->setDate(QDate(2027, 5, 5));
        responder.answer(platform::kAnswerYes);
        form.cmdSterge->click();
        EXPECT_EQ(form.dtpDataInr->date(), QDate(2027, 1, 1));
        window.reset();
    }
    messages();
}

// The pickers write their codes: an account of two characters is refused and the box keeps its
// code; Enter on a text that is no entry writes nothing; the cost centre only by a click in its
// list.
TEST_F(InvoiceWindow, PickersWriteCodes) {
    db.execute(
        QStringLiteral("INSERT INTO vu_cc (COD, TITLU, UTILIZABIL, TIP) VALUES "
                       "('T03', 'Plati', 'D', 'T')"));
    invoices::FereastraFactura& form = open(TipFactura::Cumparare);
    EXPECT_EQ(form.cboCentruCost->findText(QStringLiteral("Plati")), -1);  // a treasury code
    struct Case {
        const char* what;
        std::function<void()> act;
        Camp camp;
        const char* code;
        const char* message;
    };
    const Case cases[] = {
        {"journal by title", [&] { typeInto(form.cboJurnal, QStringLiteral("Cumparari")); },
         Camp::JURNAL, "CU", ""},
        {"account 60 refused", [&] { typeInto(form.cboCont, QStringLiteral("60")); }, Camp::CONT,
         "", "Va rugam selectati un cont corespunzator (minim 3 caractere) !|16"},
        {"account 601", [&] { typeInto(form.cboCont, QStringLiteral("601")); }, Camp::CONT, "601",
         ""},
        {"account 60 keeps 601", [&] { typeInto(form.cboCont, QStringLiteral("60")); }, Camp::CONT,
         "601", "Va rugam selectati un cont corespunzator (minim 3 caractere) !|16"},
        {"partner text of no entry", [&] { typeInto(form.cboPartener, QStringLiteral("BETX")); },
         Camp::TERT, "", ""},
        {"a client is not offered", [&] { typeInto(form.cboPartener, QStringLiteral("ALFA SRL")); },
         Camp::TERT, "", ""},
        {"partner", [&] { typeInto(form.cboPartener, QStringLiteral("BETA SA")); }, Camp::TERT, "2",
         ""},
        {"cost centre by Enter", [&] { typeInto(form.cboCentruCost, QStringLiteral("Productie")); },
         Camp::CODBUG, "", ""},
        {"cost centre by a click",
         [&] { clickEntry(form.cboCentruCost, QStringLiteral("Productie")); }, Camp::CODBUG, "CC1",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(box(c.camp), QString::fromLatin1(c.code));
        const QStringList shown = messageTexts();
        EXPECT_EQ(shown.join(QLatin1Char('/')), QString::fromLatin1(c.message));
    }
}

// The account box takes a typed account, taken as its picker would take it, and the picker stands
// on the box's account; one typed into the picker and not chosen goes back to it.
TEST_F(InvoiceWindow, TheAccountBoxTakesATypedAccount) {
    invoices::FereastraFactura& form = open(TipFactura::Cumparare);
    QLineEdit* account = form.caseta(Camp::CONT);
    const struct {
        const char* typed;
        const char* message;  // none when empty
        const char* box;
        const char* picker;  // the code of the entry the picker stands on
    } cases[] = {
        {"6011", "Contul 6011 nu exista in lista !|16", "6011", ""},
        {"60", "Va rugam selectati un cont corespunzator (minim 3 caractere) !|16", "60", "60"},
        {" 601", nullptr, "601", "601"},
        {"", nullptr, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        account->setFocus();
        account->clear();
        QTest::keyClicks(account, QString::fromLatin1(c.typed));
        leave(account, form.caseta(Camp::DOC));
        EXPECT_EQ(messageTexts(),
                  c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList());
        EXPECT_EQ(account->hasFocus(), c.message != nullptr);
        EXPECT_EQ(box(Camp::CONT), QString::fromLatin1(c.box));
        EXPECT_EQ(form.cboCont->currentText().section(QLatin1Char('-'), 0, 0),
                  QString::fromLatin1(c.picker));
    }

    account->setText(QStringLiteral("601"));
    form.cboCont->setFocus();
    form.cboCont->lineEdit()->selectAll();
    QTest::keyClicks(form.cboCont, QStringLiteral("70"));
    leave(form.cboCont, form.caseta(Camp::DOC));
    EXPECT_EQ(box(Camp::CONT), QStringLiteral("601"));
    EXPECT_TRUE(form.cboCont->currentText().startsWith(QStringLiteral("601-")));
    EXPECT_EQ(messages(), QStringList());
}

// Tab takes the entry a picker shows, typed into the closed box or highlighted in the open list,
// as Enter does, and goes on to the next control.
TEST_F(InvoiceWindow, TabTakesThePickersEntry) {
    invoices::FereastraFactura& form = open(TipFactura::Cumparare);
    const struct {
        const char* what;
        QComboBox* picker;
        bool open;
        const char* typed;
        Camp camp;
        const char* code;
        QWidget* next;
    } cases[] = {
        {"account typed", form.cboCont, false, "601", Camp::CONT, "601", form.cboPartener},
        {"supplier typed", form.cboPartener, false, "bet", Camp::TERT, "2", form.cmdTert},
        {"supplier highlighted", form.cboPartener, true, "be", Camp::TERT, "2", form.cmdTert},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form.caseta(c.camp)->clear();
        c.picker->setFocus();
        c.picker->lineEdit()->selectAll();
        QWidget* keys = c.picker;
        if (c.open) {
            c.picker->showPopup();
            keys = c.picker->view();
        }
        QTest::keyClicks(keys, QString::fromLatin1(c.typed));
        QTest::keyClick(keys, Qt::Key_Tab);
        QApplication::setActiveWindow(&form);
        EXPECT_EQ(box(c.camp), QString::fromLatin1(c.code));
        EXPECT_TRUE(c.next->hasFocus());
    }
    EXPECT_EQ(messages(), QStringList());
}

// "Furnizor imobilizari" needs its account in the company parameters, else the choice goes back.
TEST_F(InvoiceWindow, FixedAssetSupplierNeedsItsAccount) {
    for (const auto& [account, kept] : {std::pair{"0", false}, std::pair{"404", true}}) {
        SCOPED_TRACE(account);
        data::ContFurnizoriImobilizari = QString::fromLatin1(account);
        invoices::FereastraFactura& form = open(TipFactura::Cumparare);
        form.OptContFurImo->click();
        EXPECT_EQ(form.OptContFurImo->isChecked(), kept);
        EXPECT_EQ(form.optContFur->isChecked(), !kept);
        EXPECT_EQ(messageTexts(),
                  kept ? QStringList()
                       : QStringList{"Trebuie sa selectati furnizorul de imobilizari din "
                                     "Configurare!|0"});
        window.reset();
    }
}

// The currency chosen fills its code and the rate of the document date; leaving a changed date
// fetches the rate again, "0" for a day without one; "Lei" hides the currency boxes and keeps
// them.
TEST_F(InvoiceWindow, RateFollowsTheDocumentDate) {
    invoices::FereastraFactura& form = open(TipFactura::Vanzare);
    form.optValuta->click();
    form.dtpDataInr->setDate(QDate(2026, 3, 1));
    clickEntry(form.cboCodDevizaDenumire, QStringLiteral("EUR-EURO"));
    EXPECT_EQ(box(Camp::COD) + QLatin1Char('|') + box(Camp::CURS), QStringLiteral("EUR|4,95"));
    for (const auto& [date, rate] :
         {std::pair{QDate(2026, 3, 2), "4,97"}, std::pair{QDate(2026, 3, 5), "0"}}) {
        form.dtpDataInr->setDate(date);
        leave(form.dtpDataInr, form.caseta(Camp::DOC));
        EXPECT_EQ(box(Camp::CURS), QString::fromLatin1(rate));
    }
    form.optLei->click();
    EXPECT_FALSE(form.caseta(Camp::CURS)->isVisible());
    EXPECT_EQ(box(Camp::COD), QStringLiteral("EUR"));
    EXPECT_EQ(messages(), QStringList());
}

// Typed letters reach the boxes in upper case, an apostrophe not at all in the invoice number;
// leaving the number copies it into the reference; a rate that is no number is refused and the
// focus comes back; Enter moves on, from a picker once it picked and from a date; F4 opens a
// picker's list and the VAT list.
TEST_F(InvoiceWindow, Keyboard) {
    invoices::FereastraFactura& form = open(TipFactura::Cumparare);
    typeAndLeave(Camp::DOC, QStringLiteral("f'ăb 1"), Camp::EXPL);
    EXPECT_EQ(box(Camp::DOC), QStringLiteral("FĂB 1"));
    EXPECT_EQ(box(Camp::MARCA), QStringLiteral("FĂB 1"));
    typeText(form.caseta(Camp::EXPL), QStringLiteral("chirie'"));
    EXPECT_EQ(box(Camp::EXPL), QStringLiteral("CHIRIE"));
    QTest::keyClick(form.caseta(Camp::EXPL), Qt::Key_Return);
    EXPECT_TRUE(form.cboCentruCost->hasFocus());

    typeAndLeave(Camp::FARATVA, QStringLiteral("12A"), Camp::TVA);
    EXPECT_EQ(messageTexts(), QStringList{"Va rugam introduceti o valoare numerica !|16"});
    EXPECT_TRUE(form.caseta(Camp::FARATVA)->hasFocus());
    EXPECT_EQ(box(Camp::TVA), QString());
    form.caseta(Camp::FARATVA)->clear();

    typeInto(form.cboJurnal, QStringLiteral("Cumparari"));
    EXPECT_TRUE(form.cboCont->hasFocus());
    form.dtpDataInr->setFocus();
    QTest::keyClick(form.dtpDataInr, Qt::Key_Return);
    EXPECT_TRUE(form.DTPicker1->hasFocus());
    form.cboCont->setFocus();
    QTest::keyClick(form.cboCont, Qt::Key_F4);
    EXPECT_TRUE(form.cboCont->view()->isVisible());
    form.cboCont->hidePopup();
    QApplication::processEvents();
    QApplication::setActiveWindow(&form);
    form.caseta(Camp::CONTTVA)->setFocus();
    QTest::keyClick(form.caseta(Camp::CONTTVA), Qt::Key_F4);
    EXPECT_TRUE(form.cboTVA->isVisible());
    EXPECT_TRUE(form.cboTVA->view()->isVisible());
    form.cboTVA->hidePopup();
    EXPECT_EQ(messages(), QStringList());
}

// "Direct" opens the net and "Invers" the total for typing; leaving an amount computes the other
// two at the chosen rate, and a sale's VAT choice sends the focus to the amount to type.
TEST_F(InvoiceWindow, AmountsFollowTheCalculationChoice) {
    invoices::FereastraFactura& form = open(TipFactura::Vanzare);
    QTest::mouseClick(form.caseta(Camp::CONTTVA), Qt::LeftButton);
    clickEntry(form.cboTVA, QStringLiteral("4427_19"));
    EXPECT_EQ(form.cboTVA->currentText(), QStringLiteral("4427_19"));
    EXPECT_TRUE(form.caseta(Camp::FARATVA)->hasFocus());
    const auto amounts = [&] {
        return box(Camp::FARATVA) + QLatin1Char('|') + box(Camp::TVA) + QLatin1Char('|') +
               box(Camp::TOTAL);
    };
    typeAndLeave(Camp::FARATVA, QStringLiteral("100"), Camp::TVA);
    EXPECT_EQ(amounts(), QStringLiteral("100,00|19,00|119,00"));

    form.optCuTVA->click();
    EXPECT_FALSE(form.caseta(Camp::FARATVA)->isEnabled());
    EXPECT_TRUE(form.caseta(Camp::TOTAL)->isEnabled());
    EXPECT_EQ(amounts(), QStringLiteral("100,00|19,00|119,00"));  // the choice computes nothing
    form.caseta(Camp::TVA)->clear();
    typeAndLeave(Camp::TOTAL, QStringLiteral("238"), Camp::TVA);
    EXPECT_EQ(amounts(), QStringLiteral("200,00|38,00|238,00"));
    QTest::mouseClick(form.caseta(Camp::CONTTVA), Qt::LeftButton);
    clickEntry(form.cboTVA, QStringLiteral("4427_19"));
    EXPECT_TRUE(form.caseta(Camp::TOTAL)->hasFocus());
    EXPECT_EQ(messages(), QStringList());
}

// A changed net takes the VAT with it while the VAT is the one the rate gave; a VAT typed over it
// stays when the net changes again.
TEST_F(InvoiceWindow, VatFollowsItsBase) {
    invoices::FereastraFactura& form = open(TipFactura::Cumparare);
    QTest::mouseClick(form.caseta(Camp::CONTTVA), Qt::LeftButton);
    clickEntry(form.cboTVA, QStringLiteral("4426_19"));
    const auto amounts = [&] {
        return box(Camp::FARATVA) + QLatin1Char('|') + box(Camp::TVA) + QLatin1Char('|') +
               box(Camp::TOTAL);
    };
    typeAndLeave(Camp::FARATVA, QStringLiteral("100"), Camp::TVA);
    EXPECT_EQ(amounts(), QStringLiteral("100,00|19,00|119,00"));
    typeAndLeave(Camp::FARATVA, QStringLiteral("200"), Camp::TVA);
    EXPECT_EQ(amounts(), QStringLiteral("200,00|38,00|238,00"));
    typeAndLeave(Camp::TVA, QStringLiteral("40"), Camp::FARATVA);
    EXPECT_EQ(amounts(), QStringLiteral("200,00|40,00|240,00"));
    typeAndLeave(Camp::FARATVA, QStringLiteral("300"), Camp::TVA);
    EXPECT_EQ(amounts(), QStringLiteral("300,00|40,00|340,00"));
    EXPECT_EQ(messages(), QStringList());
}

// An amount left shows itself as it is kept, with two decimals, a half away from zero, also where
// it computes nothing; one beyond 999.999.999.999,99 is refused naming the limit.
TEST_F(InvoiceWindow, AmountsAreKeptWithTwoDecimals) {
    invoices::FereastraFactura& form = open(TipFactura::Cumparare);
    typeAndLeave(Camp::TVA, QStringLiteral("19,005"), Camp::FARATVA);
    EXPECT_EQ(box(Camp::TVA), QStringLiteral("19,01"));
    typeAndLeave(Camp::FARATVA, QStringLiteral("100,004"), Camp::TVA);
    EXPECT_EQ(box(Camp::FARATVA) + QLatin1Char('|') + box(Camp::TOTAL),
              QStringLiteral("100,00|119,01"));
    EXPECT_EQ(messageTexts(), QStringList());

    form.caseta(Camp::FARATVA)->clear();
    typeAndLeave(Camp::FARATVA, QStringLiteral("1.000.000.000.000"), Camp::TVA);
    EXPECT_EQ(messageTexts(),
              QStringList{"Suma trebuie sa fie cuprinsa intre -999.999.999.999,99 si "
                          "999.999.999.999,99 !|16"});
    EXPECT_TRUE(form.caseta(Camp::FARATVA)->hasFocus());
    EXPECT_EQ(box(Camp::TOTAL), QStringLiteral("119,01"));
}

// Tab goes through the window in the order an invoice is read: dates, currency, supplier kind,
// journal, account, partner, number, reference, explanation, cost centre, VAT and amounts, and
// the buttons.
TEST_F(InvoiceWindow, TabOrder) {
    for (TipFactura tip : kKinds) {
        SCOPED_TRACE(kindName(tip));
        invoices::FereastraFactura& form = open(tip);
        form.optValuta->click();
        form.dtpDataInr->setFocus();
        QStringList order;
        for (int i = 0; i < 40 && !form.cmdIesire->hasFocus(); ++i) {
            QWidget* now = QApplication::focusWidget();
            if (order.isEmpty() || order.last() != now->objectName()) order << now->objectName();
            QTest::keyClick(now, Qt::Key_Tab);  // the dates' day, month and year first
        }
        const bool purchase = tip == TipFactura::Cumparare;
        QStringList expected{"dtpDataInr", "DTPicker1", "optLei", "cboCodDevizaDenumire",
                             "txtFields10"};
        if (purchase)
            expected << "optContFur"
                     << "CheckTVAINC";
        expected << (purchase ? "cboJurnalCumparare" : "cboJurnalVanzare") << "cboCont"
                 << (purchase ? "cboFurnizori" : "cboClienti") << "cmdTert"
                 << form.caseta(Camp::DOC)->objectName() << form.caseta(Camp::MARCA)->objectName()
                 << form.caseta(Camp::EXPL)->objectName() << "cboCentruCost" << form.v.listaCote
                 << "optFaraTVA" << form.caseta(Camp::FARATVA)->objectName()
                 << form.caseta(Camp::TVA)->objectName() << "cmdSalvare"
                 << "cmdSterge";
        EXPECT_EQ(order, expected);
        window.reset();
    }
}

// "Iesire" stores the invoice as the user's pending row when a journal is chosen, and nothing
// without one; the close box stores nothing.
TEST_F(InvoiceWindow, ExitStoresThePendingRow) {
    struct Case {
        const char* what;
        bool journal;
        bool exitButton;
        const char* row;
    };
    const Case cases[] = {
        {"exit with a journal", true, true, "CU|601|2|LEI|0|F1|100|19|119"},
        {"exit without a journal", false, true, "none"},
        {"close box", true, false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.execute(QStringLiteral("DELETE FROM vu_lin_c"));
        invoices::FereastraFactura& form = open(TipFactura::Cumparare);
        typeInvoice(form);
        if (!c.journal) form.caseta(Camp::JURNAL)->clear();
        if (c.exitButton)
            form.cmdIesire->click();
        else
            form.close();
        EXPECT_EQ(pending(QStringLiteral("vu_lin_c")), QString::fromLatin1(c.row));
        window.reset();
    }
    EXPECT_EQ(messages(), QStringList());
}

}  // namespace
