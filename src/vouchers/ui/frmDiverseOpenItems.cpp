#include <QLineEdit>
#include <QRadioButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/CellList.h"
#include "controls/ui/GridView.h"
#include "data/ReferenceSpellings.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"
#include "vouchers/OpenItems.h"
#include "vouchers/ui/frmDiverse.h"

namespace vouchers {

namespace {

constexpr int kLinieDeschidere = 30;  // the step that opens the query, for the error report
constexpr int kLatimeScrollbar = 20;  // the "Data" column leaves room for the scroll bar

}  // namespace

// The partner's open items for the line's account, in the voucher's money; a partner without
// any, an account of neither side, or a failure, leaves the list as it was and sets
// FaraReferinte, so that no list of an earlier fill is shown.
void frmDiverse::FillListRefSuma(int row) {
    std::optional<platform::db::Recordset> items;
    std::map<QString, QString> note;
    FaraReferinte = true;
    try {
        const platform::WaitCursor wait;
        const QString cont = camp(row, QStringLiteral("CONT")).textOrEmpty();
        const platform::Variant tert = camp(row, QStringLiteral("TERT"));
        items = referinteDeschise(db_, cont, tert, optLei->isChecked(), txtFields[0]->text(),
                                  radacini_);
        if (items && items->recordCount() > 0) note = data::noteScrieri(db_, tert.toInt64(), cont);
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(QStringLiteral("Eroare  ") + QString::number(e.number()) +
                                    QStringLiteral(" - ") + e.description() +
                                    QStringLiteral("\nFillListRefSuma Linia: ") +
                                    QString::number(kLinieDeschidere),
                                platform::kMsgCritical, QStringLiteral("FillListRefSuma"));
        return;
    }
    if (!items || items->recordCount() == 0) return;
    FaraReferinte = false;
    std::vector<std::vector<platform::Variant>> randuri;
    for (items->moveFirst(); !items->eof(); items->moveNext())
        randuri.push_back({items->value(0), items->value(1), items->value(2)});
    const int third = latimeReferinte() / 3;
    umpleReferinte({{QStringLiteral("Marca"), third, Qt::AlignLeft, QString()},
                    {QStringLiteral("Data"), third - kLatimeScrollbar, Qt::AlignLeft, QString()},
                    {QStringLiteral("Suma"), third, Qt::AlignRight, QStringLiteral("Standard")}},
                   std::move(randuri), note);
}

// The chosen item's reference and amount go into the line, which is written.
void frmDiverse::lstRefSuma_ItemClick(int item) {
    try {
        const int row = TDBGrid1->currentRow();
        if (row < 0) return;
        const ReferintaPeLinie linie =
            referintaAleasa(camp(row, QStringLiteral("CONT")).textOrEmpty(),
                            lstRefSuma->text(item, 0), lstRefSuma->text(item, 2), radacini_);
        puneReferinta(row, linie.marca, linie.plata, linie.incasare);
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(e.description(), platform::kMsgCritical,
                                QStringLiteral("lstRefSuma_ItemClick"));
    }
}

}  // namespace vouchers
