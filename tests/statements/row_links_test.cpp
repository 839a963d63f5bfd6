/*
 * Checks two pure pieces of the statements code without a database: the closure of row links, and
 * the parsing of formulas and layouts. Link results are flattened into short strings, so a failed
 * comparison shows whole records. Malformed input, whether a cycle, a formula or a layout line,
 * must surface as platform::Error.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/Error.h"
#include "statements/RowLinks.h"
#include "statements/SeedLayout.h"
#include "support/QStringPrint.h"

using statements::RowLink;

namespace {

// "parent child sign", and "/source" on a derived record.
QStringList described(const std::vector<RowLink>& links) {
    QStringList result;
    for (const RowLink& link : links)
        result << QStringLiteral("%1 %2 %3%4")
                      .arg(link.parent)
                      .arg(link.child)
                      .arg(link.plus ? QStringLiteral("+") : QStringLiteral("-"))
                      .arg(link.derived ? QStringLiteral("/%1").arg(link.source) : QString());
    // Sorting frees the tests from the order in which the closure returns its records, so expected
    // lists must be written in string order. Duplicates survive and still count.
    result.sort();
    return result;
}

}  // namespace

// A path's sign is the product of its links' signs, and its source is the first row below the top.
// In the three-level case, 1 to 4 runs +, -, -, which gives "1 4 +/2".
TEST(RowLinks, ClosureHoldsOneRecordPerPath) {
    const struct {
        const char* name;
        std::vector<RowLink> direct;
        QStringList closed;
    } cases[] = {
        {"a detail row in a total", {{1, 2, true}}, {"1 2 +"}},
        {"a subtracted total's rows change sign",
         {{2, 3, true}, {2, 4, false}, {1, 2, false}},
         {"1 2 -", "1 3 -/2", "1 4 +/2", "2 3 +", "2 4 -"}},
        {"three levels, the source the first row below",
         {{1, 2, true}, {2, 3, false}, {3, 4, false}},
         {"1 2 +", "1 3 -/2", "1 4 +/2", "2 3 -", "2 4 +/3", "3 4 -"}},
        {"a row reached by two paths is held twice",
         {{1, 2, true}, {1, 3, false}, {2, 4, true}, {3, 4, true}},
         {"1 2 +", "1 3 -", "1 4 +/2", "1 4 -/3", "2 4 +", "3 4 +"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(described(statements::closeRowLinks(c.direct)), c.closed);
    }
}

TEST(RowLinks, ACycleIsRefused) {
    EXPECT_THROW(statements::closeRowLinks({{1, 2, true}, {2, 3, true}, {3, 1, false}}),
                 platform::Error);
    // A row linked to itself is the shortest cycle.
    EXPECT_THROW(statements::closeRowLinks({{1, 1, true}}), platform::Error);
}

TEST(SeedLayout, FormulaTermsAndTheirMarks) {
    const auto terms =
        statements::parseFormula(QStringLiteral("din 508+rd.35a-2801+/-308-din 4428**+431***"));
    QStringList described;
    for (const statements::FormulaTerm& t : terms)
        described << QStringLiteral("%1%2%3%4%5 %6")
                         .arg(t.minus ? QStringLiteral("-") : QStringLiteral("+"))
                         .arg(t.row ? QStringLiteral("rd ") : QString())
                         .arg(t.withSign ? QStringLiteral("+/- ") : QString())
                         .arg(t.part ? QStringLiteral("din ") : QString())
                         .arg(t.code)
                         .arg(t.stars);
    // Unsorted, so the order of the terms is checked too. In "++/- 308 0" the first plus is the
    // term's sign and "+/- " its mark.
    EXPECT_EQ(described, (QStringList{"+din 508 0", "+rd 35a 0", "-2801 0", "++/- 308 0",
                                      "-din 4428 2", "+431 3"}));
    // In turn: blanks around the sign, a letter after an account code, two terms with no sign
    // between them, stars before the code.
    for (const char* wrong : {"201 - 2801", "201x", "rd.01rd.02", "*201"})
        EXPECT_THROW(statements::parseFormula(QString::fromLatin1(wrong)), platform::Error)
            << wrong;
    // A quoted text keeps its ";".
    const auto layout = statements::parseLayout(
        QStringLiteral("Rand;Text;Formula\n33;\"Impozite; taxe\";635\n;Titlu;\n"));
    // The header line yields no entry. An assertion, because the lines below index the result.
    ASSERT_EQ(layout.size(), 2u);
    EXPECT_EQ(layout[0].text, QStringLiteral("Impozite; taxe"));
    EXPECT_EQ(layout[1].number, QString());
    // A numbered line lacking its formula is refused, while the unnumbered "Titlu" above passes.
    EXPECT_THROW(statements::parseLayout(QStringLiteral("Rand;Text;Formula\n01;Fara formula\n")),
                 platform::Error);
}
