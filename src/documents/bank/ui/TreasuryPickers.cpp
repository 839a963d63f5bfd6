
#include "documents/bank/ui/GridPickers.h"
#include "documents/bank/ui/TreasuryWindow.h"

namespace bank {

void TreasuryWindow::incarcaListe() {
    bank::incarcaListe(*lstCont, *lstTerti, interogareTerti_, cboCentruCost);
}

void TreasuryWindow::umpleTerti() {
    umplePicker(*lstTerti, interogareTerti_, QStringLiteral("NUME"), QStringLiteral("COD"));
}

void TreasuryWindow::lstCont_Accept() {
    const data::AlegereCont ales =
        alegeCont(lstCont->matchesItem(), lstCont->displayedText(), lstCont->boundText());
    if (faraRefuz(ales.refuz, ales.casetaSistem)) AdaugaCont(ales);
}

void TreasuryWindow::lstTerti_Accept(bool click) {
    const RefuzTert refuz = refuzulTertului(click);
    if (!faraRefuz(refuz.refuz, refuz.casetaSistem)) return;
    AdaugaTert();
    if (!click) return;
    const int row = TDBGrid1->currentRow();
    if (row < 0) return;
    if (const std::optional<QString> expl =
            data::explicatieDinTert(camp(row, QStringLiteral("NUMETERT"))))
        datPrimaryRS->setFieldValue(row, QStringLiteral("EXPL"), *expl);
}

void TreasuryWindow::cboCentruCost_Accept(int index) {
    const int row = liniaCurenta();
    if (row < 0) return;
    datPrimaryRS->setFieldValue(row,
                                index == 0 ? QStringLiteral("CODBUG") : QStringLiteral("CODTREZO"),
                                cboCentruCost[index]->boundText());
    inchideLista(cboCentruCost[index]);
}

}  // namespace bank
