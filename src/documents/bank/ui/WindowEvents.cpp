/*
 * Answers the "Sold" button: soldBanca works out either a balance or a refusal, and the outcome
 * goes into the balance box or into a message.
 */
#include "documents/bank/ui/WindowEvents.h"

#include <QComboBox>

#include "documents/bank/HeaderChoices.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"

namespace bank {

void cmdSold_Click(QWidget& window, const QLineEdit& jurnal, const QDateEdit& dataInr,
                   const QComboBox& valute, QLineEdit& sold) {
    try {
        // The lambda bounds the life of the wait cursor, so it is gone before a message opens,
        // also when soldBanca throws.
        const SoldBanca rezultat = [&] {
            const platform::WaitCursor wait;
            return soldBanca(jurnal.text(), dataInr.date(), valute.isVisibleTo(&window),
                             valute.currentText());
        }();
        // A refusal returns here and an error skips to the catch, so in both cases the box keeps
        // its earlier text.
        if (!rezultat.refuz.isEmpty()) {
            platform::Dialogs::instance().standardMessage(rezultat.refuz, rezultat.butoane);
            return;
        }
        sold.setText(rezultat.sold);
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            platform::standardErrorReport(e, QStringLiteral("cmdSold_Click"),
                                          platform::ObjectKind::Form, window.objectName()),
            platform::kMsgOkOnly);
    }
}

}  // namespace bank
