/*
 * Both entry points choose the print's settings and the names a failure is reported under, then
 * hand them to one helper that prints through the shared Data Environment for the current user.
 * The helper catches platform errors, so such a failure ends in a message and doesn't reach the
 * calling window.
 */
#include "statements/ui/StatementListing.h"

#include "data/DataEnv.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "statements/StatementPrint.h"

namespace statements {

namespace {

// Prints through the company's Data Environment; a failure goes to the standard error form.
void print(const PrintSettings& settings, const QString& procedure, const QString& form) {
    try {
        // Raised as a platform error so that the catch below reports it like a failed print.
        if (!data::DataEnvSocietate)
            throw platform::Error(platform::kErrObjectNotSet,
                                  QStringLiteral("Object variable or With block variable not set"));
        printStatement(*data::DataEnvSocietate, data::NumeUtilizator, settings);
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            platform::standardErrorReport(e, procedure, platform::ObjectKind::Form, form));
    }
}

}  // namespace

void ListareFormular(int code, const QDate& from, const QDate& to) {
    // Any code but 10 takes the profit and loss print; `from` has no part in the balance sheet.
    if (code == 10)
        print(balanceSheetPrint(to), QStringLiteral("ListareFormular"),
              QStringLiteral("frmRapBilant"));
    else
        print(profitAndLossPrint(from, to), QStringLiteral("ListareFormular"),
              QStringLiteral("frmRapCPP"));
}

void listarebilant(int code, const QString& formName, const QDate& to) {
    print(designerPrint(code, formName, to), QStringLiteral("listarebilant"),
          QStringLiteral("frmConfBilant"));
}

}  // namespace statements
