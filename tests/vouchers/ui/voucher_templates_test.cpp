#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "VoucherWindowFixture.h"
#include "controls/RecordsetModel.h"
#include "platform/MessageCodes.h"
#include "vouchers/ui/frmModel.h"
#include "vouchers/ui/frmModelLista.h"

namespace {

using namespace vouchertest;
using platform::DialogAnswer;
using platform::DialogRequest;
using vouchers::frmModel;
using vouchers::frmModelLista;
using VoucherTemplates = VoucherWindowTest;

// The texts of a grid's rows, cells joined by "|".
QStringList rows(const controls::GridView& grid) {
    QStringList shown;
    const QAbstractItemModel& m = *grid.table()->model();
    for (int row = 0; row < m.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < m.columnCount(); ++column)
            cells << m.index(row, column).data().toString();
        shown << cells.join(QLatin1Char('|'));
    }
    return shown;
}

// "Model Nou" wants two lines. The template window gets the header's journal, and the currency
// only in currency mode; an empty name saves nothing, the first "Salvare" keeps the user's lines
// and shows them, the next only renames.
TEST_F(VoucherTemplates, ModelNouSavesTheVoucherOnceThenRenames) {
    db.execute(
        QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, PLATA, INCASARE, LINREF, "
                       "UserName) VALUES (1, '5121', 100, 0, 1, 'ana'), "
                       "(7, '371', 5, 0, 3, 'bogdan')"));
    vouchers::frmDiverse& form = open();
    form.cmdSaveModel->click();
    EXPECT_EQ(messages(), QStringList{"Trebuie sa aveti minim 2 inregistrari!|48|Dureska"});

    chooseAccount(1, QStringLiteral("704"));
    form.txtFields[3]->setText(QStringLiteral("OD"));
    form.optValuta->click();
    form.txtFields[0]->setText(QStringLiteral("EUR"));
    QStringList seen;
    responder.answerWith([&](const DialogRequest&, QWidget* window) {
        auto* model = qobject_cast<frmModel*>(window);
        seen << model->CODJurnal() + QLatin1Char('|') + model->Deviza() + QLatin1Char('|') +
                    model->txtJurnal->text() + QLatin1Char('|') + model->txtDeviza->text();
        model->cmdADd->click();  // no name
        EXPECT_TRUE(model->IsNew);
        model->txtNume->setText(QStringLiteral("Incasare d'la client"));
        model->cmdADd->click();
        EXPECT_FALSE(model->IsNew);
        seen << rows(*model->grdDetalii);
        model->txtNume->setText(QStringLiteral("Incasare"));
        model->cmdADd->click();
        return DialogAnswer{};
    });
    form.cmdSaveModel->click();
    EXPECT_EQ(seen, (QStringList{"OD|EUR|OD|EUR", "|5121|||||100,00|0,00|||1",
                                 "|704|Venituri din servicii pre||||0,00|0,00|||4"}));

    form.optLei->click();  // the code stays in its hidden box
    responder.answerWith([&](const DialogRequest&, QWidget* window) {
        auto* model = qobject_cast<frmModel*>(window);
        model->txtNume->setText(QStringLiteral("In lei"));
        model->cmdADd->click();
        return DialogAnswer{};
    });
    form.cmdSaveModel->click();
    EXPECT_EQ(messages(), (QStringList{"|0|Modele", "|0|Modele"}));
    QStringList saved;
    for (auto r = db.query(QStringLiteral(
             "SELECT Denumire || '|' || CODJurnal || '|' || Deviza || '|' || "
             "(SELECT count(*) FROM Vu_MOdele_Detalii d WHERE d.ID_Model = m.ID_Model) "
             "FROM Vu_Modele m ORDER BY ID_Model"));
         !r.eof(); r.moveNext())
        saved << r.value(0).toText();
    EXPECT_EQ(saved, (QStringList{"Incasare|OD|EUR|2", "In lei|OD||2"}));
}

// "Transfer" of a currency template into the empty voucher: the header takes its journal, its
// currency and the rate of the entry date; its groups take the window's next group numbers (7
// here, past another user's group 6), its lines the numbers after the table's largest plus one,
// and a line added afterwards starts a group and a number of its own. A template in lei sets the
// voucher back to lei. With lines in the grid the list is refused.
TEST_F(VoucherTemplates, TransferFillsTheEmptyVoucher) {
    db.execute(
        QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, LINREF, UserName) VALUES "
                       "(10, '371', 6, 'bogdan')"));
    db.execute(QStringLiteral("INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES ('EUR', ?, 4.97)"),
               {QDate::currentDate()});
    db.execute(QStringLiteral(
        "INSERT INTO Vu_Modele (ID_Model, Denumire, CODJurnal, Deviza) VALUES "
        "(4, 'Servicii', 'OD', 'EUR'), (9, 'Avans', Null, '');"
        "INSERT INTO Vu_MOdele_Detalii (ID_Model, Cont, Tert, NumeTert, Plata, Incasare, CotaTva, "
        "LinRef) VALUES (4, '628', Null, Null, 100, 0, 19, 1), (4, '4426', Null, Null, 19, 0, 19, "
        "1), "
        "(4, '401', 2, 'BETA SA', 0, 119, Null, 2), (9, '5311', Null, Null, 50, 0, Null, 1), "
        "(9, '4111', 1, 'ALFA SRL', 0, 50, Null, 1)"));
    const auto transfer = [&](int row) {
        responder.answerWith([row](const DialogRequest&, QWidget* window) {
            auto* list = qobject_cast<frmModelLista*>(window);
            list->grdListaModele->setCurrentRow(row);
            list->cmdSelecteaza->click();
            return DialogAnswer{};
        });
    };
    vouchers::frmDiverse& form = open();
    transfer(1);
    form.cmdPreiaModel->click();
    EXPECT_EQ(stored(), (QStringList{"12|7|628||-||100|0|-", "13|7|4426||-||19|0|-",
                                     "14|8|401||2||0|119|-"}));
    EXPECT_EQ(model()->rowCount(), 4);  // the new-row line last
    EXPECT_EQ(cell(2, kNumeTert), QStringLiteral("BETA SA"));
    EXPECT_TRUE(form.optValuta->isChecked());
    EXPECT_EQ(form.txtFields[0]->text() + QLatin1Char('|') + form.txtFields[1]->text() +
                  QLatin1Char('|') + form.txtFields[3]->text(),
              QStringLiteral("EUR|4,97|OD"));
    EXPECT_EQ(form.TDBGrid1->footerText(kIncasare), QStringLiteral("119,00"));
    chooseAccount(3, QStringLiteral("5121"));
    table()->setCurrentIndex(model()->index(0, kExpl));
    EXPECT_EQ(stored().value(3), QStringLiteral("15|9|5121|Conturi la bănci în lei|-|-|0|0|"));
    EXPECT_EQ(messages(), QStringList{"|0|Lista Modele"});

    form.cmdPreiaModel->click();
    EXPECT_EQ(messages(), QStringList{"Grila nu trebuie sa contina inregitrari!|48|Atentie..."});

    responder.answer(platform::kAnswerYes);
    form.cmdSterge->click();
    transfer(0);
    form.cmdPreiaModel->click();
    EXPECT_TRUE(form.optLei->isChecked());
    EXPECT_FALSE(form.txtFields[1]->isVisible());
    EXPECT_EQ(form.txtFields[3]->text(), QString());
    EXPECT_EQ(stored(), (QStringList{"12|1|5311||-||50|0|-", "13|1|4111||1||0|50|-"}));
}

// The list over an empty voucher: "Anulare", closing it and "Transfer" on an empty list change
// nothing; "Vizualizare" shows a template, whose renaming the list does not show; "Stergere"
// deletes the current template and its lines without a question.
TEST_F(VoucherTemplates, ListCommands) {
    vouchers::frmDiverse& form = open();
    const auto onList = [&](std::function<void(frmModelLista&)> act) {
        responder.answerWith([act](const DialogRequest&, QWidget* window) {
            act(*qobject_cast<frmModelLista*>(window));
            return DialogAnswer{};
        });
        form.cmdPreiaModel->click();
    };
    onList([](frmModelLista& list) { list.cmdSelecteaza->click(); });
    EXPECT_TRUE(stored().isEmpty());

    db.execute(QStringLiteral(
        "INSERT INTO Vu_Modele (ID_Model, Denumire, CODJurnal, Deviza) VALUES "
        "(1, 'Beta', 'OD', Null), (2, 'Alfa', Null, 'EUR');"
        "INSERT INTO Vu_MOdele_Detalii (ID_Model, Cont, Plata, Incasare, LinRef) VALUES "
        "(1, '628', 10, 0, 1), (1, '5311', 0, 10, 1), (2, '5121', 5, 0, 1), (2, '4111', 0, 5, 1)"));
    onList([](frmModelLista& list) {
        EXPECT_EQ(rows(*list.grdListaModele), (QStringList{"2|Alfa||EUR", "1|Beta|OD|"}));
        list.cmdRenunta->click();
    });
    onList([](frmModelLista&) {});
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(form.txtFields[3]->text(), QString());

    onList([&](frmModelLista& list) {
        list.grdListaModele->setCurrentRow(1);
        responder.answerWith([](const DialogRequest&, QWidget* window) {
            auto* model = qobject_cast<frmModel*>(window);
            EXPECT_FALSE(model->IsNew);
            EXPECT_EQ(model->txtNume->text() + QLatin1Char('|') + model->CODJurnal() +
                          QLatin1Char('|') + model->Deviza(),
                      QStringLiteral("Beta|OD|"));
            EXPECT_EQ(rows(*model->grdDetalii),
                      (QStringList{"|628|||||10,00|0,00|||1", "|5311|||||0,00|10,00|||1"}));
            model->txtNume->setText(QStringLiteral("Gama"));
            model->cmdADd->click();
            return DialogAnswer{};
        });
        list.cmdVizualizare->click();
        EXPECT_EQ(rows(*list.grdListaModele).value(1), QStringLiteral("1|Beta|OD|"));
        list.grdListaModele->setCurrentRow(0);
        list.cmdSterge->click();
        EXPECT_EQ(rows(*list.grdListaModele), QStringList{"1|Gama|OD|"});
        list.cmdRenunta->click();
    });
    EXPECT_EQ(messages(), (QStringList{"|0|Lista Modele", "|0|Lista Modele", "|0|Lista Modele",
                                       "|0|Lista Modele", "|0|Modele"}));
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT group_concat(ID_Model) FROM Vu_MOdele_Detalii")).toText(),
        QStringLiteral("1,1"));
    EXPECT_TRUE(stored().isEmpty());
}

}  // namespace
