#include <QTableView>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/GridView.h"
#include "documents/bank/ui/GridPickers.h"
#include "documents/cash/Pickers.h"
#include "documents/cash/ui/frmCasa.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace cash {

void frmCasa::incarcaListe() {
    bank::incarcaListe(*lstCont, *lstTerti, interogareTerti_, cboCentruCost);
}

void frmCasa::umpleTerti() {
    bank::umplePicker(*lstTerti, interogareTerti_, QStringLiteral("NUME"), QStringLiteral("COD"));
}

void frmCasa::inchideLista(QWidget* list) {
    list->hide();
    TDBGrid1->table()->setFocus();
}

void frmCasa::lstCont_Accept() {
    const data::AlegereCont ales =
        alegeCont(lstCont->matchesItem(), lstCont->displayedText(), lstCont->boundText());
    if (bank::faraRefuz(ales.refuz, ales.casetaSistem)) AdaugaCont(ales);
}

// The account goes into the current line, which takes its numbers unless it has a group, and
// the line is written.
void frmCasa::AdaugaCont(const data::AlegereCont& ales) {
    try {
        const int row = liniaCurenta();
        if (row < 0) return;
        const ContPeLinie linie = cash::AdaugaCont(
            ales, camp(row, QStringLiteral("NUMETERT")), camp(row, QStringLiteral("NRLINIE")),
            camp(row, QStringLiteral("LINREF")), contoare_, radacini_);
        datPrimaryRS->setFieldValue(row, QStringLiteral("CONT"), linie.cont);
        if (linie.expl) datPrimaryRS->setFieldValue(row, QStringLiteral("EXPL"), *linie.expl);
        datPrimaryRS->setFieldValue(row, QStringLiteral("NRLINIE"), linie.nrLinie);
        datPrimaryRS->setFieldValue(row, QStringLiteral("LINREF"), linie.linRef);
        EsteContTert = linie.contCuTert;
        datPrimaryRS->commitRow();
        inchideLista(lstCont);
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            platform::errorText(e), platform::kMsgCritical, QStringLiteral("AdaugaCont"));
    }
}

void frmCasa::lstTerti_Accept(bool click) {
    const RefuzTert refuz = refuzTert(lstTerti->matchesItem(), lstTerti->displayedText(), click);
    if (!bank::faraRefuz(refuz.refuz, refuz.casetaSistem)) return;
    AdaugaTert();
    if (!click) return;
    const int row = TDBGrid1->currentRow();
    if (row < 0) return;
    if (const std::optional<QString> expl =
            data::explicatieDinTert(camp(row, QStringLiteral("NUMETERT"))))
        datPrimaryRS->setFieldValue(row, QStringLiteral("EXPL"), *expl);
}

void frmCasa::AdaugaTert() {
    try {
        const int row = liniaCurenta();
        if (row < 0) return;
        if (const std::optional<data::TertPeLinie> tert =
                cash::AdaugaTert(camp(row, QStringLiteral("CONT")), lstTerti->boundText(),
                                 lstTerti->displayedText(), radacini_, clasaCheltuieli_)) {
            datPrimaryRS->setFieldValue(row, QStringLiteral("TERT"), tert->cod);
            datPrimaryRS->setFieldValue(row, QStringLiteral("NUMETERT"), tert->nume);
        }
        datPrimaryRS->commitRow();
        inchideLista(lstTerti);
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(platform::errorText(e), platform::kMsgCritical,
                                QStringLiteral("AdaugaTert"));
    }
}

// Cost centre (0) or treasury code (1) of the current line.
void frmCasa::cboCentruCost_Accept(int index) {
    const int row = liniaCurenta();
    if (row < 0) return;
    datPrimaryRS->setFieldValue(row,
                                index == 0 ? QStringLiteral("CODBUG") : QStringLiteral("CODTREZO"),
                                cboCentruCost[index]->boundText());
    inchideLista(cboCentruCost[index]);
}

}  // namespace cash
