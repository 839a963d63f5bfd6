#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

#include "data/LoginState.h"
#include "data/RateDistance.h"
#include "data/TillBalance.h"
#include "documents/bank/ui/TreasuryWindow.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace bank {

namespace {

// What the checks read besides the header and the work rows: whether the month of `dataInr` is
// closed and the fiscal dates; false when those could not be read, which is reported.
bool citesteContext(const QDate& dataInr, documents::ContextValidare& context) {
    context.lunaInchisa = data::EsteLunaInchisa(dataInr);
    try {
        context.date = data::readFiscalDates();
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            platform::errorText(e), platform::kMsgCritical,
            QStringLiteral("Este DataInregistrare Valida"));
        return false;
    }
    return true;
}

}  // namespace

bool TreasuryWindow::verificaSalvarea() {
    antet_ = antetSalvat();
    documents::ContextValidare context;
    if (!citesteContext(antet_.dataInr, context)) return false;
    const documents::RefuzDocument refuz = refuzSalvare(context);
    return acceptat(refuz, refuz.focus);
}

QString TreasuryWindow::intrebareCurs() { return data::intrebareCurs(db_, antet_); }

QString TreasuryWindow::intrebareSoldCasa() {
    const bool lei = optLei->isChecked();
    return data::intrebareSoldCasa(db_,
                                   {tabelLinii_, utilizator_, antet_.jurnal, antet_.dataInr,
                                    lei ? QString() : antet_.codValuta, lei ? 0.0 : cursPostare()});
}

}  // namespace bank
