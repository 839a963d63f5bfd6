#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include "controls/ui/LeaveChecks.h"
#include "documents/bank/HeaderChoices.h"
#include "documents/bank/HeaderRow.h"
#include "documents/bank/ui/frmBanca.h"
#include "masterdata/ui/DeschideTerti.h"
#include "platform/Error.h"

namespace bank {

// The currency chosen, once the window has loaded: its code, and the rate of the entry date.
void frmBanca::cboCodDevizaDenumire_Click() {
    if (!FormaIncarcata) return;
    try {
        const AlegereValuta ales = alegeValuta(cboCodDevizaDenumire->currentText(),
                                               dtpDataInr->date(), txtFields[1]->text());
        txtFields[0]->setText(ales.cod);
        txtFields[1]->setText(ales.curs);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cboCodDevizaDenumire_Click"));
    }
}

void frmBanca::pSelecteazaValuta() {
    QStringList lista;
    for (int i = 0; i < cboCodDevizaDenumire->count(); ++i)
        lista << cboCodDevizaDenumire->itemText(i);
    const int item = pozitieValuta(lista, txtFields[0]->text());
    if (item < 0) return;
    cboCodDevizaDenumire->setCurrentIndex(item);
    cboCodDevizaDenumire_Click();
}

// Beside the shared checks: leaving the document number, and leaving the partner list without a
// partner, which offers a new one.
void frmBanca::conecteazaAntetulBancii() {
    controls::LeaveChecks* leaving = conecteazaAntet();
    leaving->watch(*txtFields[2], [this] { return txtFields_Validate(2); });
    leaving->watch(*lstTerti, [this] {
        if (lstTerti->boundText().isEmpty()) masterdata::DeschideTerti(*this, QString());
        return true;
    });
}

bool frmBanca::txtFields_Validate(int index) {
    if (index != 2) return TreasuryWindow::txtFields_Validate(index);
    documentPeLinii([this] { return linii_.areLinii(); },
                    [this](const QString& doc) { linii_.copiazaDocument(doc); });
    return true;
}

}  // namespace bank
