/*
 * Turns a parsed layout into the rows, row links, pairs and account links of a form. mapLayout
 * works in passes whose order matters: it numbers the rows and collects the codes marked for one
 * side, finds the profit and loss pairs, has linkRows resolve row references, and last shares out
 * the chart's accounts. A formula may name a later row or depend on a mark further down, so the
 * first pass must be complete before the others. Rows are identified by their position in the
 * layout.
 */
#include "statements/SeedMapping.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/Error.h"

namespace statements {

namespace {

struct Placement {
    QString kind;
    bool plus = true;
    bool shared = false;  // the row keeps the account whoever else names it
};

// Gives the sign of a link that names no side. In the balance sheet the row's leading digits
// decide, so "35a" counts as 35 and adds, while 401 on row 50 subtracts. In the other form class 6
// adds except 609, and the rest subtracts except 709. The code is the formula's, compared whole;
// the chart accounts under it share the answer.
bool addedWithoutSide(AccountSigns signs, const QString& rowNumber, const QString& code) {
    if (signs == AccountSigns::BalanceSheet) {
        static const QStringList debitEquity = {QStringLiteral("109"), QStringLiteral("129"),
                                                QStringLiteral("149")};
        qsizetype digits = 0;
        while (digits < rowNumber.size() && rowNumber[digits].isDigit()) ++digits;
        return rowNumber.left(digits).toInt() <= 44 || debitEquity.contains(code);
    }
    if (code == u"609") return false;
    if (code == u"709") return true;
    return code.startsWith(u'6');
}

// The side a balance-dependent row takes ("... SOLD C"), or empty.
QString balanceSide(const QString& text) {
    const QString upper = text.toUpper();
    if (upper.endsWith(QStringLiteral("SOLD C"))) return QStringLiteral("C");
    if (upper.endsWith(QStringLiteral("SOLD D"))) return QStringLiteral("D");
    return {};
}

// The rows' direct links; a total that names both rows of a pair, one added and one
// subtracted, takes the first row's links once instead, the pair's rows being opposites.
void linkRows(const std::vector<std::vector<FormulaTerm>>& terms,
              const std::map<QString, int>& byNumber, FormSeed& seed) {
    for (int parent = 0; parent < static_cast<int>(terms.size()); ++parent) {
        std::vector<SeedRowTerm> links;
        for (const FormulaTerm& term : terms[parent]) {
            if (!term.row) continue;
            const auto child = byNumber.find(term.code);
            if (child == byNumber.end())
                throw platform::Error(platform::kErrInvalidFormat,
                                      QStringLiteral("Rand necunoscut: rd.") + term.code);
            links.push_back({parent, child->second, !term.minus});
        }
        for (const auto& [first, second] : seed.pairs) {
            const auto named = [&links](int row) {
                return std::find_if(links.begin(), links.end(),
                                    [row](const SeedRowTerm& link) { return link.child == row; });
            };
            const auto a = named(first);
            const auto b = named(second);
            // Say rd.18 and rd.19 are a pair and rd.18 is rd.16-rd.17. A total rd.18-rd.19 then
            // becomes plus 16, minus 17; with rd.18 subtracted and rd.19 added, both signs flip.
            // Two links of the same sign stay as they are.
            if (a == links.end() || b == links.end() || a->plus == b->plus) continue;
            const bool plus = a->plus;
            // The later link goes first, since erasing from a vector invalidates the iterators
            // from that point on; `at` is then where the earlier one stood.
            links.erase(std::max(a, b));
            const auto at = links.erase(std::min(a, b));
            std::vector<SeedRowTerm> once;
            for (const FormulaTerm& term : terms[first])
                if (term.row) once.push_back({parent, byNumber.at(term.code), plus != term.minus});
            links.insert(at, once.begin(), once.end());
        }
        seed.rowTerms.insert(seed.rowTerms.end(), links.begin(), links.end());
    }
}

}  // namespace

FormSeed mapLayout(const std::vector<LayoutLine>& layout, AccountSigns signs,
                   const QStringList& chart) {
    FormSeed seed;
    std::map<QString, int> byNumber;
    std::vector<std::vector<FormulaTerm>> terms;
    std::set<QString> debitNamed;
    std::set<QString> creditNamed;
    for (const LayoutLine& line : layout) {
        terms.push_back(parseFormula(line.formula));
        bool total = false;
        for (const FormulaTerm& term : terms.back()) {
            total = total || term.row;
            if (term.stars == 2) debitNamed.insert(term.code);
            if (term.stars == 3) creditNamed.insert(term.code);
        }
        const bool heading = line.number.isEmpty();
        if (!heading) byNumber[line.number] = static_cast<int>(seed.rows.size());
        seed.rows.push_back({line.number, line.text,
                             heading ? QString() : QString::fromLatin1(total ? "T" : "D"),
                             heading || total});
    }
    for (int row = 0; row + 1 < static_cast<int>(layout.size()); ++row)
        if (layout[row].text == u"- Profit" && layout[row + 1].text == u"- Pierdere")
            seed.pairs.emplace_back(row, row + 1);
    linkRows(terms, byNumber, seed);

    std::set<std::pair<QString, QString>> placed;  // account and side already given a row
    for (int row = 0; row < static_cast<int>(layout.size()); ++row) {
        const QString side = balanceSide(layout[row].text);
        const bool partOfAbove =
            layout[row].text.startsWith(QStringLiteral("- din care"), Qt::CaseInsensitive);
        for (const FormulaTerm& term : terms[row]) {
            if (term.row) continue;
            Placement placement;
            if (!side.isEmpty()) {
                // A row worded for one side ignores the stars and does not claim the account, so
                // other rows may still take it.
                placement = {side, true, true};
            } else if (term.stars == 3) {
                placement = {QStringLiteral("C"), true};
            } else if (term.stars == 2 ||
                       (creditNamed.count(term.code) && !debitNamed.count(term.code))) {
                // An unmarked code lands here when a row takes its credit side with "***" and none
                // takes its debit side with "**".
                placement = {QStringLiteral("D"), true};
            } else if (creditNamed.count(term.code)) {
                continue;  // the account's debit side has a row of its own
            } else {
                // term.minus is not read for accounts: in 201-2801 on row 01 of the balance sheet
                // both are added, a credit balance being negative already.
                placement = {QStringLiteral(""),
                             addedWithoutSide(signs, layout[row].number, term.code), partOfAbove};
            }
            for (const QString& account : chart) {
                if (!account.startsWith(term.code)) continue;
                // The first row in form order wins an account and side: if row 1 names 20 and row
                // 2 names 201, account 201 goes to row 1. A "C" and a "D" link of one account do
                // not compete.
                if (!placement.shared && !placed.emplace(account, placement.kind).second) continue;
                seed.accounts.push_back({row, account, placement.plus, placement.kind});
            }
        }
    }
    return seed;
}

}  // namespace statements
