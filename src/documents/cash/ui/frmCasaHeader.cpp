#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include "data/ExchangeRates.h"
#include "documents/bank/HeaderChoices.h"
#include "documents/cash/ui/frmCasa.h"
#include "platform/Error.h"

namespace cash {

// The currency chosen, once the window has loaded: its code, and its rate on the entry date (0
// when that day has none, where the bank's alegeValuta keeps a rate typed before). The voucher
// window sets them alike; the entry form the two share cannot read the rates.
void frmCasa::cboCodDevizaDenumire_Click() {
    if (!FormaIncarcata) return;
    const QString cod = bank::codIntrare(cboCodDevizaDenumire->currentText());
    if (cod.isEmpty()) return;
    try {
        txtFields[0]->setText(cod);
        txtFields[1]->setText(
            platform::Variant(data::GetCursValutar(cod, dtpDataInr->date())).toText());
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cboCodDevizaDenumire_Click"));
    }
}

}  // namespace cash
