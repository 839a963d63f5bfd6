/*
 * Works out and words the remarks that go with an evaluated statement: accounts counted twice, a
 * result not yet closed, and a gap between the result and the profit account. countedTwice,
 * openResult and resultGap compute from the account balances, closingNotesNamed labels notes, and
 * notesMessage turns a filled EvaluationNotes into Romanian text. Balances are debit positive, so
 * sums are negated to make profit positive. No state is kept between calls; resultGap calls
 * openResult for the part the expense and revenue accounts still hold.
 */
#include "statements/EvaluationNotes.h"

#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/Format.h"
#include "statements/Evaluation.h"

namespace statements {

namespace {

// The rows whose shares in one column reach a common total, two or more of them.
void rowsMeetingInATotal(const QHash<std::int64_t, RowValues>& shares, Value RowValues::*column,
                         const QHash<std::int64_t, QList<std::int64_t>>& parents,
                         QSet<std::int64_t>& twice) {
    // Turns the child-to-parents map round: for each total, the set of rows that bring it a share.
    // A row that reaches a total along two paths has that total twice among its parents, but the
    // set holds the row once, so it does not pass for two rows.
    QHash<std::int64_t, QSet<std::int64_t>> reaching;
    for (auto share = shares.cbegin(); share != shares.cend(); ++share) {
        const Value value = share.value().*column;
        // An absent or zero share adds nothing to a total, so it cannot make a double count.
        if (!value || *value == 0) continue;
        for (const std::int64_t parent : parents.value(share.key()))
            reaching[parent].insert(share.key());
    }
    for (const QSet<std::int64_t>& rows : std::as_const(reaching))
        if (rows.size() > 1) twice.unite(rows);
}

// An amount without its sign, as the notes show it: "1.000,40".
QString lei(Cents amount) {
    return platform::Format(std::llabs(amount) / 100.0, QStringLiteral("###,##0.00"));
}

// A result as the notes name it: "profit 1.000,40 lei", "pierdere 300,00 lei".
QString result(Cents amount) {
    return (amount < 0 ? QStringLiteral("pierdere ") : QStringLiteral("profit ")) + lei(amount) +
           QStringLiteral(" lei");
}

// Whether the account under `key` is of one of the classes `classes` (their first digits).
bool inClasses(const QString& key, const QStringList& classes) {
    return std::any_of(classes.cbegin(), classes.cend(),
                       [&](const QString& digit) { return key.startsWith(digit); });
}

QString resultGapParagraph(const ResultGap& gap) {
    QString text = QStringLiteral(
                       "Rezultatul din contul de profit si pierdere (%1) difera de soldul "
                       "contului %2 (%3)")
                       .arg(result(gap.result), gap.account, result(gap.profitAccount));
    if (gap.open != 0)
        text += QStringLiteral(
                    " impreuna cu rezultatul neinchis al conturilor de cheltuieli si venituri "
                    "(%1)")
                    .arg(result(gap.open));
    // The text is one sentence built in pieces: this branch ends in a semicolon and the other in a
    // colon, so the advice added last follows on from either.
    if (gap.carried != 0)
        text += QStringLiteral(
                    ": rezultatul nu a fost inchis in contul %1, notele de inchidere au dus %2 "
                    "in contul %3;")
                    .arg(gap.account, result(gap.carried), data::kCarriedResult);
    else
        text += QLatin1Char(':');
    return text +
           QStringLiteral(" verificati notele care inchid conturile de cheltuieli si venituri.");
}

// A difference rounding left: between what and what, in which column, and the row it lacks.
QString gapParagraph(const RoundingGap& gap) {
    return QStringLiteral(
               "%1 cu %2 lei (coloana %3): formularul nu are randul %4 (%5), in care se "
               "trece diferenta din rotunjirea la lei.")
        .arg(
            gap.code == kProfitAndLoss
                ? QStringLiteral("Rezultatul din contul de profit si pierdere difera de contul 121")
                : QStringLiteral("Activul si pasivul bilantului difera"),
            lei(gap.difference),
            gap.opening ? QStringLiteral("Sold inceput perioada") : QStringLiteral("Sold final"),
            QString::number(gap.taker), QLatin1String(gap.takerName));
}

// The first kNamedInNotes items, then how many more: "401, 404 si inca 3 conturi".
QString listed(const QStringList& items, const QString& one, const QString& more) {
    // Exactly kNamedInNotes items are still listed whole, so `rest` is at least 1 below: 51
    // accounts end in "si inca un cont", 53 in "si inca 3 conturi".
    if (items.size() <= kNamedInNotes) return items.join(QStringLiteral(", "));
    const qsizetype rest = items.size() - kNamedInNotes;
    return items.first(kNamedInNotes).join(QStringLiteral(", ")) + QStringLiteral(" si inca ") +
           (rest == 1 ? one : QString::number(rest) + QLatin1Char(' ') + more);
}

QString accountsNamed(const QStringList& accounts) {
    return listed(accounts, QStringLiteral("un cont"), QStringLiteral("conturi"));
}

QString rowLabels(const FormDefinition& form, const QSet<std::int64_t>& ids) {
    std::vector<const FormRow*> rows;
    for (const FormRow& row : form.rows)
        if (ids.contains(row.id)) rows.push_back(&row);
    // Sorted by place in the form, not by printed number, which may be null; such a row is
    // labelled with its place.
    std::sort(rows.begin(), rows.end(), [](const FormRow* a, const FormRow* b) {
        return a->nrowInt.toInt64() < b->nrowInt.toInt64();
    });
    QStringList labels;
    for (const FormRow* row : rows)
        labels << (row->nrow.isNull() ? row->nrowInt : row->nrow).toText();
    return labels.join(QStringLiteral(", "));
}

}  // namespace

QStringList countedTwice(const FormDefinition& form,
                         const QHash<QString, AccountBalance>& balances) {
    QHash<std::int64_t, QList<std::int64_t>> parents;
    // With row links closed as closeRowLinks leaves them, totals further up are among a row's
    // parents too, not just the nearest one.
    for (const RowLink& link : form.rowLinks) parents[link.child].append(link.parent);
    const AccountCoverage coverage(form.accountLinks);
    QStringList out;
    for (auto balance = balances.cbegin(); balance != balances.cend(); ++balance) {
        const std::vector<const AccountLink*> taking = coverage.linksOf(balance.key());
        if (taking.size() < 2) continue;
        const QHash<std::int64_t, RowValues> shares = rowShares(taking, *balance);
        QSet<std::int64_t> twice;
        // The columns are tested apart: an opening share in one row and an end share in another
        // meet in no single column, so they are not a double count. `twice` joins the rows found
        // in either column.
        rowsMeetingInATotal(shares, &RowValues::opening, parents, twice);
        rowsMeetingInATotal(shares, &RowValues::end, parents, twice);
        if (!twice.isEmpty())
            out << balance->account + QStringLiteral(" (rd. ") + rowLabels(form, twice) +
                       QLatin1Char(')');
    }
    // QHash iterates in no fixed order, so sorting makes the list repeatable. The comparison is of
    // text: 1012 comes before 401.
    out.sort();
    return out;
}

Value openResult(const QHash<QString, AccountBalance>& balances, const QStringList& classes) {
    Cents held = 0;
    // `end` leaves the closing lines out, so `closing` is added back to get what the account still
    // holds: a revenue account with end -500 and closing 500 holds 0. With nothing closed, revenue
    // -500 and expense 300 sum to -200, returned as a profit of 200.
    for (auto balance = balances.cbegin(); balance != balances.cend(); ++balance)
        if (inClasses(balance.key(), classes)) held += balance->end.value_or(0) + balance->closing;
    if (held == 0) return std::nullopt;
    return -held;
}

std::optional<ResultGap> resultGap(const QHash<QString, AccountBalance>& balances,
                                   const data::ClosingAccounts& accounts,
                                   const ProfitAccountMoves& moves) {
    if (accounts.profit.isEmpty()) return std::nullopt;
    const QString profit = accountKey(accounts.profit);
    ResultGap gap{accounts.profit};
    gap.carried = moves.carried;
    Cents lastYear = 0;  // profit positive
    for (auto balance = balances.cbegin(); balance != balances.cend(); ++balance) {
        // The prefix also takes in the accounts beneath the profit account. Subtracting
        // debit-positive balances gives a profit-positive sum, and a missing value counts as 0.
        if (balance.key().startsWith(profit)) {
            gap.profitAccount -= balance->end.value_or(0);
            lastYear -= balance->opening.value_or(0);
        }
        if (inClasses(balance.key(), accounts.classes)) gap.result -= balance->end.value_or(0);
    }
    // Last year's result still waiting in the profit account: its opening balance less what
    // has moved it away since, never past zero.
    if (moves.opensYear) {
        // With last year's profit 1000 and 600 moved away, 400 is still waiting and is taken out;
        // 1500 moved gives 0, and -200 moved gives 1000, not 1200. A loss ranges from lastYear up
        // to 0 instead, and std::clamp needs its lower bound first, hence the two forms.
        const Cents left = lastYear - moves.movedApart;
        gap.profitAccount -= lastYear >= 0 ? std::clamp(left, Cents{0}, lastYear)
                                           : std::clamp(left, lastYear, Cents{0});
    }
    gap.open = openResult(balances, accounts.classes).value_or(0);
    // A result of 500 agrees with 300 in the profit account and 200 still open. With 0 open, 200
    // is unaccounted for and the gap is returned. `carried` takes no part in the test; it just
    // helps the message explain the gap.
    if (gap.result == gap.profitAccount + gap.open) return std::nullopt;
    return gap;
}

QStringList closingNotesNamed(const std::vector<data::UnclearClosing>& notes) {
    QStringList out;
    for (const data::UnclearClosing& note : notes)
        out << (note.doc.isEmpty() ? QStringLiteral("nota %1").arg(note.ndi) : note.doc) +
                   QStringLiteral(" din ") + platform::formatDate(note.day);
    return out;
}

QString notesMessage(const EvaluationNotes& notes) {
    QStringList paragraphs;
    if (!notes.leftOut.isEmpty())
        paragraphs << QStringLiteral("Conturi cu sold care nu intra in formular: ") +
                          accountsNamed(notes.leftOut);
    if (!notes.countedTwice.isEmpty())
        paragraphs << QStringLiteral("Conturi care intra de doua ori in acelasi total: ") +
                          accountsNamed(notes.countedTwice);
    if (!notes.unclearClosings.isEmpty())
        paragraphs << QStringLiteral(
                          "Note care inchid conturi de cheltuieli si venituri si inregistreaza "
                          "alte operatii cu aceleasi sume, fara sa se poata deosebi liniile de "
                          "inchidere: %1. Impartiti fiecare nota in nota de inchidere si nota "
                          "operatiilor, apoi refaceti calculul.")
                          .arg(listed(notes.unclearClosings, QStringLiteral("o nota"),
                                      QStringLiteral("note")));
    if (notes.openResult)
        paragraphs << QStringLiteral(
                          "Conturile de cheltuieli si venituri contin inca rezultatul "
                          "perioadei (%1): bilantul se echilibreaza dupa inchiderea lor.")
                          .arg(result(*notes.openResult));
    if (notes.resultGap) paragraphs << resultGapParagraph(*notes.resultGap);
    for (const RoundingGap& gap : notes.roundingGaps) paragraphs << gapParagraph(gap);
    return paragraphs.join(QStringLiteral("\r\n"));
}

}  // namespace statements
