/*
 * Clicks "Salvare" in the voucher window and checks three outcomes: a voucher that is posted, one
 * that a check refuses and one whose posting the database aborts. Each test opens the window
 * through the fixture, types a voucher, clicks, then compares the messages shown with the posted
 * lines in Vu_LINII and with the voucher's own lines as stored() lists them. A posted voucher
 * leaves stored() empty; a refused or failed one leaves its two lines there and nothing in
 * Vu_LINII.
 */
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "VoucherWindowFixture.h"
#include "platform/MessageCodes.h"
#include "support/ui/RateRefusals.h"

namespace {

using namespace vouchertest;
using VoucherSave = VoucherWindowTest;

// "Salvare" posts what the grid shows, the line being edited included, in a currency (a point in
// the rate is a decimal sign); then the grid is empty, the document and currency code are
// emptied and the rest stays.
TEST_F(VoucherSave, PostsAndMakesReadyForTheNext) {
    vouchers::frmDiverse& form = open();
    form.optValuta->click();
    typeVoucher(form);
    // typeVoucher leaves account 4111 without a partner, which is refused (the "no partner" case
    // below), so one is chosen in its row.
    clickCell(1, kNumeTert);
    typeInto(form.lstTerti, QStringLiteral("ALFA SRL"));
    form.txtFields[0]->setText(QStringLiteral("EUR"));
    // Read as 4.5, not as 4500: the 100 euro typed on each line become the 450.0 lei expected
    // below.
    form.txtFields[1]->setText(QStringLiteral("4.500"));
    form.cmdSalvare->click();

    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(NDI || ':' || NRLINIE || ':' || CONT "
                                       "|| ':' || DEBIT || ':' || CREDIT || ':' || COD || ':' || "
                                       "DOC, ' ') FROM (SELECT * FROM Vu_LINII ORDER BY NRLINIE)"))
                  .toText(),
              QStringLiteral("1:1:4111:450.0:0.0:EUR:F 9 1:2:704:0.0:450.0:EUR:F 9"));
    EXPECT_EQ(stored(), QStringList());
    EXPECT_EQ(model()->rowCount(), 1);  // the new-row line
    EXPECT_EQ(form.TDBGrid1->footerText(kPlata), QStringLiteral("0,00"));
    EXPECT_EQ(QStringList({form.txtFields[0]->text(), form.txtFields[1]->text(),
                           form.txtFields[2]->text(), form.txtFields[3]->text()}),
              (QStringList{"", "4.500", "", "JD"}));
    EXPECT_TRUE(form.optValuta->isChecked());
}

// A refusal is shown with its icon, the focus goes to its field, and the grid shows the lines in
// the order checked, on the refused one.
TEST_F(VoucherSave, RefusalsAndTheirFocus) {
    // One refusal: change spoils a voucher that is already typed. A null focus skips the focus
    // check and a row of -1 skips the row check.
    struct Case {
        const char* what;
        std::function<void(vouchers::frmDiverse&)> change;
        QString message;
        // A function rather than a widget, since the window it takes the widget from is opened
        // anew for each case.
        std::function<QWidget*(vouchers::frmDiverse&)> focus;
        int row;
    };
    std::vector<Case> cases = {
        {"closed month",
         [this](vouchers::frmDiverse&) {
             db.execute(QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2026, 3)"));
         },
         "Inregistrarea este efectuata intr-o perioada care este inchisa|64|Dureska", nullptr, -1},
        {"no document", [](vouchers::frmDiverse& f) { f.txtFields[2]->clear(); },
         "Va rugam introduceti numarul documentului !|16|Dureska",
         [](vouchers::frmDiverse& f) -> QWidget* { return f.txtFields[2]; }, -1},
        {"no partner", [](vouchers::frmDiverse&) {},
         "Pentru contul 4111 trebuie sa alegeti tert !|16|Dureska",
         [this](vouchers::frmDiverse&) -> QWidget* { return table(); }, 0},
    };
    for (const testsupport::RateRefusal& r : testsupport::kRateRefusals)
        cases.push_back({r.what,
                         [r](vouchers::frmDiverse& f) {
                             testsupport::typeEuroRate(f, QString::fromUtf8(r.rate));
                         },
                         QString::fromUtf8(r.message) + QStringLiteral("|16|Dureska"),
                         [](vouchers::frmDiverse& f) -> QWidget* { return f.txtFields[1]; }, -1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A refused voucher keeps its lines in vu_Div, and a month closed by one case would refuse
        // the later ones, so both tables are emptied before the window opens.
        db.execute(QStringLiteral("DELETE FROM vu_Div; DELETE FROM VU_INCHIDERI"));
        vouchers::frmDiverse& form = open();
        typeVoucher(form);
        c.change(form);
        form.cmdSalvare->click();
        EXPECT_EQ(messages(), QStringList{c.message});
        if (c.focus) {
            EXPECT_TRUE(c.focus(form)->hasFocus());
        }
        // While typing, 4111 is in row 1; the checked order goes by account, so it has moved to
        // row 0, ahead of 704.
        if (c.row >= 0) {
            EXPECT_EQ(form.TDBGrid1->currentRow(), c.row);
            EXPECT_EQ(cell(0, kCont), QStringLiteral("4111"));
        }
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toInt(), 0);
        EXPECT_EQ(stored().size(), 2);
        window.reset();
    }
}

// A posting that fails is reported in the posting error form; the voucher stays as it was.
TEST_F(VoucherSave, FailedPostingKeepsTheVoucher) {
    db.execute(
        QStringLiteral("CREATE TRIGGER refuz BEFORE INSERT ON Vu_LINII WHEN NEW.NRLINIE = 2 "
                       "BEGIN SELECT RAISE(ABORT, 'linia refuzata'); END"));
    vouchers::frmDiverse& form = open();
    typeVoucher(form);
    clickCell(1, kNumeTert);
    typeInto(form.lstTerti, QStringLiteral("ALFA SRL"));
    form.cmdSalvare->click();
    EXPECT_EQ(messages(), QStringList{"Eroare  1811 - linia refuzata\nProcedura: "
                                      "SalvareDateInInregistrari Linia: 50|16|"
                                      "SalvareDateInInregistrari"});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toInt(), 0);
    EXPECT_EQ(stored().size(), 2);
    EXPECT_EQ(form.txtFields[2]->text(), QStringLiteral("F 9"));
}

}  // namespace
