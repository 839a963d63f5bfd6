/*
 * Closes a month's VAT in three steps. The month's turnovers become two lists of signed balances,
 * the lists become voucher lines, and the lines are staged as a note dated the month's last day.
 * Both lists are signed so that a normal balance is positive, which lets one loop serve them with
 * only the normal side swapped. The checks, the reading and the staging share one transaction,
 * committed only after the note is staged.
 */
#include "closing/VatClosing.h"

#include <cmath>

#include "closing/AccountTurnovers.h"
#include "closing/SharedChecks.h"
#include "data/PostingChecks.h"
#include "data/VatClosingNote.h"
#include "platform/MessageCodes.h"
#include "platform/Rounding.h"
#include "platform/db/Transaction.h"

namespace closing {

namespace {

// Each account whose first four characters are those of `contTva`, with its month balance on
// the side `sign` counts as positive (+1 debit, -1 credit).
std::vector<VatBalance> vatBalances(platform::db::Connection& db, const QString& contTva,
                                    const QDate& first, const QDate& last, int sign) {
    const QString prefix = contTva.left(4);
    std::vector<VatBalance> out;
    for (const AccountTurnover& t : accountTurnovers(db, prefix, first, last))
        if (data::contInchidereTva(t.cont, contTva))
            out.push_back({t.cont, sign * (t.debit - t.credit)});
    return out;
}

}  // namespace

std::vector<vouchers::StagedLine> vatClosingLines(const std::vector<VatBalance>& collected,
                                                  const std::vector<VatBalance>& deductible,
                                                  int tipPlanConturi) {
    std::vector<vouchers::StagedLine> lines;
    // Shared by both helpers: line() only reads it, and add() advances it once per account,
    // written or not. After the two loops it already holds the balancing line's number.
    int nrLinie = 1;
    const auto line = [&lines, &nrLinie](const QString& cont, double plata, double incasare) {
        vouchers::StagedLine l;
        l.nrLinie = nrLinie;
        l.cont = cont;
        l.expl = data::kExplInchidereTva;
        l.plata = plata;
        l.incasare = incasare;
        lines.push_back(l);
    };
    double net = 0;  // collected minus deductible, over the lines written, in bani
    // `debit`: the side of a positive balance.
    const auto add = [&](const std::vector<VatBalance>& accounts, bool debit) {
        for (const VatBalance& b : accounts) {
            // Rounded before the test against 0, so that a remainder below half a ban writes no
            // line.
            const double sold = platform::laBan(b.sold);
            if (sold != 0) {
                // A deductible balance of -15 gives false == false, so it is debited with 15 and
                // adds 15 to net.
                if (debit == (sold > 0))
                    line(b.cont, std::abs(sold), 0);
                else
                    line(b.cont, 0, std::abs(sold));
                // Net stays equal to debits less credits of the lines so far. Rounding at each
                // step stops binary residue from passing for a difference: 0.10 + 0.20 - 0.30
                // would otherwise leave a tiny positive net and a balancing line.
                net = platform::laBan(net + (debit ? sold : -sold));
            }
            ++nrLinie;
        }
    };
    add(collected, true);
    add(deductible, false);
    // Collected 190 and deductible 120 leave net 70, credited here so that debits and credits both
    // come to 190.
    if (net > 0)
        line(data::contTvaDePlata(tipPlanConturi), 0, net);
    else if (net < 0)
        line(data::contTvaDeRecuperat(tipPlanConturi), -net, 0);
    return lines;
}

VatClosingRefusal stageVatClosing(platform::db::Connection& db, const VatClosingRequest& request) {
    // Opened before the checks, so that what they find still holds when the note is staged.
    platform::db::Transaction transaction(db);
    if (data::EsteLunaInchisa(db, request.day))
        return {data::closedPeriodMessage(), platform::kMsgInformation};
    const QString voucherLines = voucherLinesRefusal();
    if (!voucherLines.isEmpty()) return {voucherLines, platform::kMsgCritical};
    const QDate first = monthBegin(request.day);
    const QDate last = monthEnd(request.day);
    const std::vector<vouchers::StagedLine> lines = vatClosingLines(
        vatBalances(db, request.contTvaVanzare, first, last, -1),
        vatBalances(db, request.contTvaCumparare, first, last, 1), request.tipPlanConturi);
    if (lines.empty()) return {kNothingToClose, platform::kMsgInformation};
    vouchers::stageNote(db, request.utilizator, lines, data::kDocInchidereTva, last);
    transaction.commit();
    return {};
}

}  // namespace closing
