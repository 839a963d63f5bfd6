#include <QLineEdit>
#include <QTableView>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/GridView.h"
#include "documents/bank/Pickers.h"
#include "documents/bank/ui/GridPickers.h"
#include "documents/bank/ui/frmBanca.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace bank {

void frmBanca::incarcaListe() {
    bank::incarcaListe(*lstCont, *lstTerti, interogareTerti_, cboCentruCost);
}

void frmBanca::umpleTerti() {
    umplePicker(*lstTerti, interogareTerti_, QStringLiteral("NUME"), QStringLiteral("COD"));
}

void frmBanca::inchideLista(QWidget* list) {
    list->hide();
    TDBGrid1->table()->setFocus();
}

void frmBanca::lstCont_Accept() {
    const data::AlegereCont ales =
        alegeCont(lstCont->matchesItem(), lstCont->displayedText(), lstCont->boundText());
    if (faraRefuz(ales.refuz, ales.casetaSistem)) AdaugaCont(ales);
}

// The account goes into the current line with the next line number, and the line is written.
void frmBanca::AdaugaCont(const data::AlegereCont& ales) {
    try {
        const int row = liniaCurenta();
        if (row < 0) return;
        const ContPeLinie linie =
            bank::AdaugaCont(ales, camp(row, QStringLiteral("NUMETERT")), nrLinie_, radacini_);
        datPrimaryRS->setFieldValue(row, QStringLiteral("CONT"), linie.cont);
        if (linie.expl) datPrimaryRS->setFieldValue(row, QStringLiteral("EXPL"), *linie.expl);
        datPrimaryRS->setFieldValue(row, QStringLiteral("NRLINIE"), linie.nrLinie);
        ContCuTert = linie.contCuTert;
        datPrimaryRS->commitRow();
        inchideLista(lstCont);
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            platform::errorText(e), platform::kMsgCritical, QStringLiteral("AdaugaCont"));
    }
}

void frmBanca::lstTerti_Accept(bool click) {
    const RefuzTert refuz = refuzTert(lstTerti->matchesItem(), lstTerti->displayedText(), click);
    if (!faraRefuz(refuz.refuz, refuz.casetaSistem)) return;
    AdaugaTert();
    if (!click) return;
    const int row = TDBGrid1->currentRow();
    if (row < 0) return;
    if (const std::optional<QString> expl =
            data::explicatieDinTert(camp(row, QStringLiteral("NUMETERT"))))
        datPrimaryRS->setFieldValue(row, QStringLiteral("EXPL"), *expl);
}

void frmBanca::AdaugaTert() {
    try {
        const int row = liniaCurenta();
        if (row < 0) return;
        if (const std::optional<data::TertPeLinie> tert =
                bank::AdaugaTert(camp(row, QStringLiteral("CONT")), lstTerti->boundText(),
                                 lstTerti->displayedText(), radacini_)) {
            datPrimaryRS->setFieldValue(row, QStringLiteral("TERT"), tert->cod);
            datPrimaryRS->setFieldValue(row, QStringLiteral("NUMETERT"), tert->nume);
        }
        datPrimaryRS->commitRow();
        inchideLista(lstTerti);
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            platform::errorText(e), platform::kMsgCritical, QStringLiteral("AdaugaTert"));
    }
}

// Cost centre (0) or treasury code (1) of the current line.
void frmBanca::cboCentruCost_Accept(int index) {
    const int row = liniaCurenta();
    if (row < 0) return;
    datPrimaryRS->setFieldValue(row,
                                index == 0 ? QStringLiteral("CODBUG") : QStringLiteral("CODTREZO"),
                                cboCentruCost[index]->boundText());
    inchideLista(cboCentruCost[index]);
}

}  // namespace bank
