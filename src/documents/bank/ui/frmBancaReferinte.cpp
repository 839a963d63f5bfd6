#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/Rate.h"
#include "controls/ui/CellList.h"
#include "controls/ui/GridView.h"
#include "data/ParametriSocietate.h"
#include "data/ReferenceSpellings.h"
#include "documents/bank/Cells.h"
#include "documents/bank/ui/frmBanca.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"

namespace bank {

namespace {

constexpr int kLatimeScrollbar = 20;  // the last column leaves room for the scroll bar

}  // namespace

// The document's money as the header holds it; a rate box that is no number raises Type
// mismatch.
MonedaDocument frmBanca::moneda() const {
    const std::optional<double> curs =
        optLei->isChecked() ? 0.0 : controls::rateNumber(txtFields[1]->text());
    if (!curs) throw platform::Error(platform::kErrTypeMismatch, QStringLiteral("Type mismatch"));
    return monedaDocument(optLei->isChecked(), txtFields[0]->text(), *curs);
}

// The statement's rows other than `row`, as the grid holds them.
ExtrasNesalvat frmBanca::alteRanduri(int row) const {
    ExtrasNesalvat extras;
    extras.abatere = data::AbatereAdmisa;
    for (int r = 0; r < datPrimaryRS->rowCount(); ++r)
        if (r != row && !datPrimaryRS->isNewRowLine(r))
            extras.randuri.push_back(
                {camp(r, QStringLiteral("TERT")), camp(r, QStringLiteral("CONT")),
                 camp(r, QStringLiteral("MARCA")), camp(r, QStringLiteral("PLATA")),
                 camp(r, QStringLiteral("INCASARE"))});
    return extras;
}

// The partner's open references on the line's account, in the document's money, less what the
// statement's other rows settle of them; none listed (a treasury advance, no open invoice, a
// failure) sets FaraReferinte, so that the list stays hidden.
void frmBanca::FillListRefSuma(int row) {
    FaraReferinte = true;
    try {
        const MonedaDocument bani = moneda();
        ReferinteListate lista;
        std::map<QString, QString> note;
        {
            const platform::WaitCursor wait;
            const qint64 tert = camp(row, QStringLiteral("TERT")).toInt64();
            const QString cont = camp(row, QStringLiteral("CONT")).textOrEmpty();
            lista = bank::FillListRefSuma(db_, tert, cont, bani, dtpDataInr->date(), radacini_,
                                          alteRanduri(row));
            if (!lista.faraFacturi) note = data::noteScrieri(db_, tert, cont);
        }
        if (!lista.mesaj.isEmpty()) controls::AfiseazaMesaj(lista.mesaj, platform::kMsgInformation);
        if (lista.faraFacturi) return;
        referinte_ = std::move(lista.randuri);
        std::vector<std::vector<platform::Variant>> randuri;
        for (const ReferintaDeschisa& r : referinte_)
            randuri.push_back({r.marca, r.data, r.cod, r.soldAzi});
        const int chars = fontMetrics().averageCharWidth();
        const int data = fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + chars * 2;
        const int valoare = latimeReferinte() - chars * 22 - data - kLatimeScrollbar;
        umpleReferinte({{QStringLiteral("Factura"), chars * 14, Qt::AlignLeft, QString()},
                        {QStringLiteral("Data"), data, Qt::AlignLeft, QStringLiteral("Short Date")},
                        {QStringLiteral("Deviza"), chars * 8, Qt::AlignLeft, QString()},
                        {QStringLiteral("Valoare [") + bani.cod + QLatin1Char(']'), valoare,
                         Qt::AlignRight, QStringLiteral("Standard")}},
                       std::move(randuri), note);
        FaraReferinte = false;
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("FillListRefSuma"));
    }
}

// The chosen reference and its amount go into the line, which is written; a currency without
// a rate on the entry date writes nothing.
void frmBanca::lstRefSuma_ItemClick(int item) {
    try {
        const int row = TDBGrid1->currentRow();
        if (row < 0 || item < 0 || item >= static_cast<int>(referinte_.size())) return;
        const AlegereReferinta alegere = alegeReferinta(
            db_, referinte_[static_cast<std::size_t>(item)],
            camp(row, QStringLiteral("CONT")).textOrEmpty(), dtpDataInr->date(), radacini_);
        if (!alegere.refuz.isEmpty()) {
            lstRefSuma->setEnabled(false);
            inchideLista(lstRefSuma);
            controls::AfiseazaMesaj(alegere.refuz);
            return;
        }
        puneReferinta(liniaCurenta(), alegere.marca, alegere.plata, alegere.incasare);
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(e.description(), platform::kMsgCritical,
                                QStringLiteral("lstRefSuma_ItemClick"));
    }
}

}  // namespace bank
