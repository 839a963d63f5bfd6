/*
 * Gathers the command tables of the subsystems into one vector, which makeMainWindow passes to the
 * main window's constructor. The tables are fetched afresh at each call and stand in the order
 * written, the shell's first and the management's last.
 */
#include "app/ui/ProgramCommands.h"

#include "closing/ui/ClosingCommands.h"
#include "documents/bank/ui/BankCommands.h"
#include "documents/cash/report/ui/CashRegisterCommands.h"
#include "documents/cash/ui/CashCommands.h"
#include "documents/invoices/ui/InvoiceCommands.h"
#include "journal/ui/JournalCommands.h"
#include "ledger/ui/LedgerCommands.h"
#include "management/ui/ManagementCommands.h"
#include "masterdata/ui/MasterDataCommands.h"
#include "reports/ui/ReportCommands.h"
#include "settlement/ui/SettlementCommands.h"
#include "shell/ui/ShellCommands.h"
#include "statements/ui/StatementCommands.h"
#include "vat/declarations/ui/DeclarationCommands.h"
#include "vat/journals/ui/JournalCommands.h"
#include "vouchers/ui/VoucherCommands.h"

namespace app {

std::vector<controls::CommandTable> programCommands() {
    // A braced list is evaluated from left to right and its elements are copied into the vector,
    // so CommandTable must stay copyable and a commands() function must not rely on one named
    // after it.
    return {shell::commands(),
            masterdata::commands(),
            journal::commands(),
            vouchers::commands(),
            reports::commands(),
            ledger::commands(),
            invoices::commands(),
            bank::commands(),
            cash::commands(),
            cash::report::commands(),
            settlement::commands(),
            vat::journals::commands(),
            vat::declarations::commands(),
            closing::commands(),
            statements::commands(),
            management::commands()};
}

}  // namespace app
