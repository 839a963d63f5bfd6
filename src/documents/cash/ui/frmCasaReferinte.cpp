#include <QLineEdit>
#include <QRadioButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/CellList.h"
#include "controls/ui/GridView.h"
#include "data/ReferenceSpellings.h"
#include "documents/cash/ui/frmCasa.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"

namespace cash {

namespace {

constexpr int kLatimeScrollbar = 20;  // the "Data" column leaves room for the scroll bar

}  // namespace

// The partner's open references on the line's account, in the document's money; none listed
// (no open reference, an account of neither side, a failure) sets FaraReferinte, so that no list
// of an earlier fill is shown.
void frmCasa::FillListRefSuma(int row) {
    FaraReferinte = true;
    try {
        ReferinteDeschise lista;
        std::map<QString, QString> note;
        {
            const platform::WaitCursor wait;
            const QString cont = camp(row, QStringLiteral("CONT")).textOrEmpty();
            const platform::Variant tert = camp(row, QStringLiteral("TERT"));
            lista = cash::FillListRefSuma(db_, cont, tert, optLei->isChecked(),
                                          txtFields[0]->text(), radacini_);
            if (!lista.faraReferinte) note = data::noteScrieri(db_, tert.toInt64(), cont);
        }
        if (!lista.mesaj.isEmpty()) controls::AfiseazaMesaj(lista.mesaj, platform::kMsgInformation);
        if (lista.faraReferinte) return;
        referinte_ = std::move(lista.randuri);
        std::vector<std::vector<platform::Variant>> randuri;
        for (const ReferintaListata& r : referinte_) randuri.push_back({r.marca, r.data, r.suma});
        const int third = latimeReferinte() / 3;
        umpleReferinte({{QStringLiteral("Marca"), third, Qt::AlignLeft, QString()},
                        {QStringLiteral("Data"), third - kLatimeScrollbar, Qt::AlignLeft,
                         QStringLiteral("Short Date")},
                        {QStringLiteral("Suma"), third, Qt::AlignRight, QString()}},
                       std::move(randuri), note);
        FaraReferinte = false;
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(platform::errorText(e), platform::kMsgCritical,
                                QStringLiteral("FillListRefSuma"));
    }
}

// The chosen reference and its open amount go into the line, which is written.
void frmCasa::lstRefSuma_ItemClick(int item) {
    try {
        const int row = TDBGrid1->currentRow();
        if (row < 0 || item < 0 || item >= static_cast<int>(referinte_.size())) return;
        const data::ReferintaPeLinie linie =
            referintaAleasa(camp(row, QStringLiteral("CONT")).textOrEmpty(),
                            referinte_[static_cast<std::size_t>(item)], radacini_);
        puneReferinta(liniaCurenta(), linie.marca, linie.plata, linie.incasare);
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(e.description(), platform::kMsgCritical,
                                QStringLiteral("lstRefSuma_ItemClick"));
    }
}

}  // namespace cash
