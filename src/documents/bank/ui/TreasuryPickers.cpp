#include "controls/AfiseazaMesaj.h"
#include "data/ListFilling.h"
#include "documents/bank/ui/TreasuryWindow.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"

namespace bank {

namespace {

// Fills a picker from a query through data::LoadDataCombo; a read that fails, which it reports,
// leaves the picker as it was.
void umplePicker(controls::CellPicker& picker, const QString& sql, const QString& listField,
                 const QString& boundColumn) {
    if (const data::RecordsetPtr rows = data::LoadDataCombo(sql, listField, boundColumn))
        picker.fill(*rows, listField, boundColumn);
}

// The account or partner picker's refusal, shown with the critical icon in the system's box
// (`casetaSistem`) or through AfiseazaMesaj; true when there is none.
bool faraRefuz(const QString& refuz, bool casetaSistem) {
    if (!casetaSistem) return controls::accepted(refuz);
    platform::Dialogs::instance().standardMessage(refuz, platform::kMsgCritical);
    return false;
}

}  // namespace

// The pickers read again: the usable accounts, the partners of the current query, the cost
// centres and the treasury codes.
void TreasuryWindow::incarcaListe() {
    umpleTerti();
    umplePicker(*lstCont, listaConturi(), QStringLiteral("CONT_TITLU"),
                QStringLiteral("CONT_TITLU"));
    for (int i = 0; i < 2; ++i)
        umplePicker(*cboCentruCost[i], data::listaCentreCost(i == 1), QStringLiteral("TITLU"),
                    QStringLiteral("COD"));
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
