#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "vouchers/StagedNote.h"

namespace platform::db {
class Connection;
}

// The VAT closing of a month: the collected VAT (credit balances of the sales VAT accounts) and
// the deductible VAT (debit balances of the purchase VAT accounts) brought to zero against VAT
// payable or receivable, staged as the user's unfinished voucher for the user to post.
namespace closing {

// An account's balance in the month: credit minus debit for collected VAT, debit minus credit
// for deductible VAT.
struct VatBalance {
    QString cont;
    double sold = 0;
};

// The note's lines: one per account whose balance is not 0 at the ban, collected VAT in the
// debit, deductible VAT in the credit, a balance of the opposite sign on the other side, each
// amount to the ban; each numbered by its account's place (collected first), so an account
// without a line leaves a gap. Then, when the totals differ, the balancing line, numbered next:
// VAT payable (4423, "23233" for the public-sector plan 1) credited with the excess of the
// collected total, or VAT receivable (4424, "23234") debited with that of the deductible one.
// No line of 0: none at all when every balance is 0 at the ban.
std::vector<vouchers::StagedLine> vatClosingLines(const std::vector<VatBalance>& collected,
                                                  const std::vector<VatBalance>& deductible,
                                                  int tipPlanConturi);

// What the closing of a month reads of the company and the login.
struct VatClosingRequest {
    QDate day;                 // any day of the month
    QString contTvaVanzare;    // the collected VAT account
    QString contTvaCumparare;  // the deductible VAT account
    int tipPlanConturi = 0;
    QString utilizator;
};

// The month has nothing to close: every balance is 0 at the ban (a month already closed).
inline const QString kNothingToClose =
    QStringLiteral("Nu exista T.V.A. de inchis in luna aleasa !");

// A refusal of the closing; an empty text when the note was staged.
struct VatClosingRefusal {
    QString mesaj;
    int butoane = 0;
};

// In one write transaction on `db`, the login's company file (the checks read it through the
// login's connection text, inside the same transaction): refuses a closed month and a voucher work
// table holding lines of any user; reads the month's balances of the accounts whose first four
// characters are those of the VAT account (a line with a time of day counting on its day) and
// stages the note (DOC "NOTA T.V.A.", dated the month's last day), or, when it has no line,
// stages nothing and answers kNothingToClose with the information icon. Errors go to the caller;
// nothing is then kept. The caller tells the main window after a staging (journal::notifyTransfer).
VatClosingRefusal stageVatClosing(platform::db::Connection& db, const VatClosingRequest& request);

}  // namespace closing
