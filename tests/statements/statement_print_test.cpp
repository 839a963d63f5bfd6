#include <gtest/gtest.h>

#include <algorithm>

#include "data/LoginState.h"
#include "platform/report/TextMetrics.h"
#include "statements/StatementPrint.h"
#include "statements/StatementPrintFixture.h"

namespace s = statements;
using platform::report::Document;

namespace {

const QDate kFrom(2024, 1, 1);
const QDate kTo(2024, 12, 31);

class StatementPrint : public testsupport::StatementPrintFixture {
protected:
    void print(const s::PrintSettings& settings) {
        s::printStatement(env, QStringLiteral("ana"), settings);
    }

    // The left edge and width of a control's first item in twips from the left margin.
    std::pair<int, int> horizontal(const QString& control) const {
        const Document& document = preview();
        const double margin = document.layout.margins(QPageLayout::Point).left();
        for (const auto& t : document.pages.front().texts)
            if (t.source.control == control)
                return {qRound((t.rect.left() - margin) * 20), qRound(t.rect.width() * 20)};
        for (const auto& l : document.pages.front().lines)
            if (l.source.control == control) return {qRound((l.line.x1() - margin) * 20), 0};
        throw std::logic_error("no such item");
    }

    // The first item's vertical extent in points.
    std::pair<double, double> vertical(const QString& control) const {
        for (const auto& t : preview().pages.front().texts)
            if (t.source.control == control) return {t.rect.top(), t.rect.bottom()};
        for (const auto& l : preview().pages.front().lines)
            if (l.source.control == control)
                return {std::min(l.line.y1(), l.line.y2()), std::max(l.line.y1(), l.line.y2())};
        throw std::logic_error("no such item");
    }

    void company(const platform::Variant& county, const platform::Variant& fiscal,
                 const platform::Variant& fp, const platform::Variant& caen) {
        db.execute(QStringLiteral("UPDATE Vu_Info SET JUDET1 = ?, CODFISCAL = ?, FP = ?, RAMURA = "
                                  "?, DENUMIRE = 'Alfa SRL', ORAS1 = NULL"),
                   {county, fiscal, fp, caen});
    }

    // A caption's wrapped lines joined by blanks.
    QString caption(const QString& control) const {
        QStringList lines = testsupport::controlTexts(preview(), control);
        for (QString& line : lines) line = line.trimmed();
        return lines.join(QLatin1Char(' '));
    }

    // Boxes `prefix` 1..n, each in brackets.
    QString boxes(const QString& prefix, int n) const {
        QString found;
        for (int k = 1; k <= n; ++k)
            found += QLatin1Char('[') + text(prefix + QString::number(k)) + QLatin1Char(']');
        return found;
    }
};

}  // namespace

// Every box of a row stands where the page header's column rules put it, the rules of the
// detail on the column boundaries, the number and the values clear of the rules beside them; the
// page header's first rule at 60, its third at 5206.
TEST_F(StatementPrint, PlacesTheRowsBoxesFromTheColumnRules) {
    row(10, 1, 1, QStringLiteral("ACTIVE IMOBILIZATE"), QStringLiteral("Imobilizari"), 1, 2);
    print(s::balanceSheetPrint(kTo));
    const struct {
        const char* control;
        int left, width;
    } cases[] = {
        {"LDV1", 30, 0},
        {"LDV2", 4789, 0},
        {"LDV3", 5176, 0},
        {"LDV34", 7340, 0},
        {"LDV4", 9523, 0},
        {"txtDenumire_Bold", 60, 4699},
        {"txtDenumire", 120, 4699},
        {"txtNrRand", 4809, 347},
        {"txtSoldInceputAn", 5276, 2004},
        {"txtSoldSfarsitAn", 7430, 2033},
        {"LHV1", 60, 0},
        {"LHV3", 5206, 0},
        {"LDB", 60, 0},
    };
    for (const auto& c : cases) {
        const auto [left, width] = horizontal(QLatin1String(c.control));
        EXPECT_EQ(left, c.left) << c.control;
        if (c.width) {
            EXPECT_EQ(width, c.width) << c.control;
        }
    }
}

// The widest row numbers and amounts print whole, on one line, no rule crossing them.
TEST_F(StatementPrint, FiguresPrintWholeBetweenTheRules) {
    row(10, 103, 1, QString(), QStringLiteral("Rand"), 19560740, 119560739.99);
    print(s::balanceSheetPrint(kTo));
    const Document& document = preview();
    const auto ruleAt = [&](const char* rule) {
        for (const auto& l : document.pages.front().lines)
            if (l.source.control == QLatin1String(rule)) return l.line.x1();
        throw std::logic_error("no such rule");
    };
    const struct {
        const char *control, *leftRule, *rightRule, *figure;
    } cases[] = {
        {"txtNrRand", "LDV2", "LDV3", "103"},
        {"txtSoldInceputAn", "LDV3", "LDV34", "19.560.740,00"},
        {"txtSoldSfarsitAn", "LDV34", "LDV4", "119.560.739,99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(text(QLatin1String(c.control)), QLatin1String(c.figure));
        for (const auto& t : document.pages.front().texts) {
            if (t.source.control != QLatin1String(c.control)) continue;
            const double width = platform::report::textWidth(t.style, t.text);
            const double left =
                t.alignment & Qt::AlignRight ? t.rect.right() - width : t.rect.left();
            EXPECT_GT(left, ruleAt(c.leftRule) + 0.5);
            EXPECT_LT(left + width, ruleAt(c.rightRule) - 0.5);
        }
    }
}

// Each caller's captions of the two value columns print inside their columns, on one line above
// the rule under the captions, no column rule crossing them.
TEST_F(StatementPrint, ValueCaptionsPrintInsideTheirColumns) {
    for (const int code : {10, 20, 30}) row(code, 1, 1, QString(), QStringLiteral("Rand"), 1, 1);
    const s::PrintSettings callers[] = {
        s::balanceSheetPrint(kTo),
        s::profitAndLossPrint(kFrom, kTo),
        s::designerPrint(30, QStringLiteral("Situatia fluxurilor"), kTo),
    };
    for (const s::PrintSettings& settings : callers) {
        SCOPED_TRACE(settings.code);
        print(settings);
        const Document& document = preview();
        const auto rule = [&](const char* name) {
            for (const auto& l : document.pages.front().lines)
                if (l.source.control == QLatin1String(name)) return l.line;
            throw std::logic_error("no such rule");
        };
        const struct {
            const char *caption, *leftRule, *rightRule;
        } columns[] = {
            {"lblSoldInceputAn", "LHV3", "LHV34"},
            {"lblSoldSfarsitAn", "LHV34", "LHV4"},
        };
        for (const auto& c : columns) {
            SCOPED_TRACE(c.caption);
            int lines = 0;
            for (const auto& t : document.pages.front().texts) {
                if (t.source.control != QLatin1String(c.caption)) continue;
                ++lines;
                const double width = platform::report::textWidth(t.style, t.text);
                const double left =
                    t.alignment & Qt::AlignRight ? t.rect.right() - width : t.rect.left();
                EXPECT_GT(left, rule(c.leftRule).x1() + 0.5) << t.text.toStdString();
                EXPECT_LT(left + width, rule(c.rightRule).x1() - 0.5) << t.text.toStdString();
                EXPECT_LT(t.rect.bottom(), rule("LHB").y1());
            }
            EXPECT_EQ(lines, 1);
        }
    }
}

// The regular part of the name prints under the bold part; the number and the values start at
// the row's top; the column rules run the row's full height down to the rule under it.
TEST_F(StatementPrint, GrowsEachRowToItsTallestColumn) {
    row(10, 1, 1, QStringLiteral("Bold"),
        QStringLiteral("A regular part long enough to wrap over several lines of the name's "
                       "column, so that the row grows well past one line"),
        1, 2);
    print(s::balanceSheetPrint(kTo));
    const auto bold = vertical(QStringLiteral("txtDenumire_Bold"));
    const auto regular = vertical(QStringLiteral("txtDenumire"));
    const auto under = vertical(QStringLiteral("LDB"));
    EXPECT_GE(regular.first, bold.second - 0.01);
    EXPECT_EQ(vertical(QStringLiteral("txtNrRand")).first, bold.first);
    EXPECT_GT(testsupport::controlTexts(preview(), QStringLiteral("txtDenumire")).size(), 1);
    for (const char* rule : {"LDV1", "LDV2", "LDV3", "LDV34", "LDV4"}) {
        EXPECT_DOUBLE_EQ(vertical(QLatin1String(rule)).first, bold.first) << rule;
        EXPECT_DOUBLE_EQ(vertical(QLatin1String(rule)).second, under.first) << rule;
    }
    EXPECT_GT(under.first, regular.first);
}

// Each caller's captions, title, date and mask: the balance sheet with two decimals, the profit
// and loss account with none, the designer with the form's name in capitals and the report
// decimals.
TEST_F(StatementPrint, PrintsEachCallersCaptionsTitleAndMask) {
    row(10, 1, 1, QString(), QStringLiteral("Rand"), 2500.5, 0);
    row(20, 1, 1, QString(), QStringLiteral("Rand"), 2500, 1234567);
    row(30, 1, 1, QString(), QStringLiteral("Rand"), 2500.5, -7.25);
    data::NrZecimale = 3;
    const struct {
        s::PrintSettings settings;
        const char* captions;
        const char* title;
        const char* values;
    } cases[] = {
        {s::balanceSheetPrint(kTo), "Sold la:|Inceputul anului|Sfarsitul anului", "BILANT",
         "2.500,50|0,00"},
        {s::profitAndLossPrint(kFrom, kTo), "Exercitiul Financiar|precedent|incheiat",
         "CONT DE PROFIT SI PIERDERI", "2.500|1.234.567"},
        {s::designerPrint(30, QStringLiteral("Situatia fluxurilor"), kTo),
         "Sold la:|Inceputul perioadei|Sfarsitul perioadei", "SITUATIA FLUXURILOR",
         "2.500,500|-7,250"},
    };
    data::NrZecimale = 2;
    for (const auto& c : cases) {
        print(c.settings);
        EXPECT_EQ(caption(QStringLiteral("lblSold")) + QLatin1Char('|') +
                      caption(QStringLiteral("lblSoldInceputAn")) + QLatin1Char('|') +
                      caption(QStringLiteral("lblSoldSfarsitAn")),
                  QLatin1String(c.captions));
        EXPECT_EQ(text(QStringLiteral("lblDenFormular")), QLatin1String(c.title));
        EXPECT_EQ(text(QStringLiteral("lblDataEmitere")), QStringLiteral("31.12.2024"));
        EXPECT_EQ(text(QStringLiteral("txtSoldInceputAn")) + QLatin1Char('|') +
                      text(QStringLiteral("txtSoldSfarsitAn")),
                  QLatin1String(c.values));
        EXPECT_EQ(text(QStringLiteral("lblPageFooterMessage")),
                  QStringLiteral("Editat de Tavelo Dureska"));
        EXPECT_EQ(responder.last().title, QStringLiteral("Listare formulare"));
    }
}

// A balance sheet printed after a profit and loss account has its own title and captions.
TEST_F(StatementPrint, BalanceSheetAfterProfitAndLossIsTitledBilant) {
    row(10, 1, 1, QString(), QStringLiteral("Rand"), 1, 1);
    row(20, 1, 1, QString(), QStringLiteral("Rand"), 1, 1);
    print(s::profitAndLossPrint(kFrom, kTo));
    print(s::balanceSheetPrint(kTo));
    EXPECT_EQ(text(QStringLiteral("lblDenFormular")), QStringLiteral("BILANT"));
    EXPECT_EQ(text(QStringLiteral("lblSold")), QStringLiteral("Sold la:"));
}

// The user's rows of the form in the form's order, every number printed (81 and 82 too), a
// row without a number with an empty box; another user's rows and other forms are not printed.
TEST_F(StatementPrint, PrintsTheUsersRowsInOrderWithEveryNumber) {
    row(10, 82, 4, QString(), QStringLiteral("d"), 1, 1);
    row(10, 80, 2, QString(), QStringLiteral("b"), 1, 1);
    row(10, 81, 3, QString(), QStringLiteral("c"), 1, 1);
    row(10, platform::Variant(), 1, QString(), QStringLiteral("a"), 1, 1);
    row(10, 83, 5, QString(), QStringLiteral("e"), 1, 1);
    row(10, 111, 6, QString(), QStringLiteral("f"), 1, 1);
    row(10, 112, 7, QString(), QStringLiteral("g"), 1, 1);
    row(10, 1, 1, QString(), QStringLiteral("other user"), 1, 1, QStringLiteral("ion"));
    row(20, 1, 1, QString(), QStringLiteral("other form"), 1, 1);
    print(s::balanceSheetPrint(kTo));
    EXPECT_EQ(text(QStringLiteral("txtDenumire")), QStringLiteral("a|b|c|d|e|f|g"));
    // The first row's Null number leaves no text.
    EXPECT_EQ(text(QStringLiteral("txtNrRand")), QStringLiteral("80|81|82|83|111|112"));
}

// The identity block: the county's two boxes, the fiscal code's ten, the four of the form of
// ownership and of the CAEN code (a longer code prints its first four), a Null printing empty;
// the CAEN name and the staircase always empty.
TEST_F(StatementPrint, FillsTheIdentityBoxesCharacterByCharacter) {
    row(10, 1, 1, QString(), QStringLiteral("Rand"), 1, 1);
    const platform::Variant null;
    const struct {
        platform::Variant county, fiscal, fp, caen;
        const char *countyBoxes, *fiscalBoxes, *fpBoxes, *caenBoxes;
    } cases[] = {
        {QStringLiteral("CJ"), QStringLiteral("1234567890123"), QStringLiteral("34"),
         QStringLiteral("4711"), "[C][J]", "[1][2][3][4][5][6][7][8][9][0]", "[3][4][][]",
         "[4][7][1][1]"},
        {QStringLiteral("B"), QStringLiteral("RO123456"), null, QStringLiteral("471123"), "[B][]",
         "[R][O][1][2][3][4][5][6][][]", "[][][][]", "[4][7][1][1]"},
        {null, null, QStringLiteral("12345"), null, "[][]", "[][][][][][][][][][]", "[1][2][3][4]",
         "[][][][]"},
    };
    for (const auto& c : cases) {
        company(c.county, c.fiscal, c.fp, c.caen);
        print(s::balanceSheetPrint(kTo));
        EXPECT_EQ(boxes(QStringLiteral("lblJudet"), 2), QLatin1String(c.countyBoxes));
        EXPECT_EQ(boxes(QStringLiteral("lbl"), 10), QLatin1String(c.fiscalBoxes));
        EXPECT_EQ(boxes(QStringLiteral("lblFormaProp"), 4), QLatin1String(c.fpBoxes));
        EXPECT_EQ(boxes(QStringLiteral("lblCodCAEN"), 4), QLatin1String(c.caenBoxes));
        EXPECT_EQ(text(QStringLiteral("lblUnitate")), QStringLiteral("Alfa SRL"));
        EXPECT_EQ(text(QStringLiteral("lblLocalitate")), QString());
        EXPECT_EQ(text(QStringLiteral("lblDenCAEN")), QString());
        EXPECT_EQ(text(QStringLiteral("lblScara")), QString());
    }
}

// Without the user's rows of the form: the caller's refusal in the program's message box with
// the OK button alone, no preview; a print afterwards works.
TEST_F(StatementPrint, RefusesAFormTheUserHasNotEvaluated) {
    row(10, 1, 1, QString(), QStringLiteral("Rand"), 1, 1, QStringLiteral("ion"));
    const struct {
        s::PrintSettings settings;
        const char* refusal;
    } cases[] = {
        {s::balanceSheetPrint(kTo), "Nu exista inregistrari in perioada selectata"},
        {s::profitAndLossPrint(kFrom, kTo),
         "Nu exista inregistrari in perioada 01.01.2024 - 31.12.2024"},
        {s::designerPrint(10, QStringLiteral("Bilant"), kTo),
         "Nu exista inregistrari in perioada selectata"},
    };
    for (const auto& c : cases) {
        print(c.settings);
        ASSERT_EQ(responder.requests().size(), 1U);
        EXPECT_EQ(responder.last().kind, platform::DialogRequest::Kind::ProgramMessage);
        EXPECT_EQ(responder.last().text, QLatin1String(c.refusal));
        EXPECT_EQ(responder.last().buttons, 0);
        responder.clear();
    }
    row(10, 1, 1, QString(), QStringLiteral("Rand"), 1, 1);
    print(s::balanceSheetPrint(kTo));
    EXPECT_EQ(text(QStringLiteral("txtDenumire")), QStringLiteral("Rand"));
}
