/*
 * Parses the text of a statutory layout into lines of three fields, and a formula into its terms.
 * Blank lines aside, input that does not fit is refused with an exception and not skipped, so a
 * malformed term cannot quietly drop out of a form.
 */
#include "statements/SeedLayout.h"

#include <QRegularExpression>
#include <utility>

#include "platform/Error.h"

namespace statements {

namespace {

[[noreturn]] void refuse(const QString& what) {
    throw platform::Error(platform::kErrInvalidFormat, what);
}

QStringList splitFields(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (const QChar c : line) {
        // Quotes are dropped and just switch the state, so 01;"a;b";201 gives three fields. The
        // last field is added after the loop even when empty, so a heading without a formula still
        // counts three.
        if (c == u'"')
            quoted = !quoted;
        else if (c == u';' && !quoted)
            fields.append(std::exchange(field, QString()));
        else
            field.append(c);
    }
    fields.append(field);
    return fields;
}

}  // namespace

std::vector<LayoutLine> parseLayout(const QString& text) {
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty()) lines.removeFirst();
    std::vector<LayoutLine> layout;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) continue;
        const QStringList fields = splitFields(line);
        if (fields.size() != 3) refuse(QStringLiteral("Linie de formular gresita: ") + line);
        // Trimming also removes the carriage return of Windows line ends.
        layout.push_back({fields[0].trimmed(), fields[1].trimmed(), fields[2].trimmed()});
    }
    return layout;
}

std::vector<FormulaTerm> parseFormula(const QString& formula) {
    static const QRegularExpression term(
        QStringLiteral(R"(([+-]?)(/-)?(din )?(rd\.)?([0-9]+a?)(\*{0,3}))"));
    std::vector<FormulaTerm> terms;
    qsizetype at = 0;
    while (at < formula.size()) {
        const QRegularExpressionMatch match =
            term.match(formula, at, QRegularExpression::NormalMatch,
                       QRegularExpression::AnchorAtOffsetMatchOption);
        // Matching is anchored, so stray text fails, and a term after the first must carry a sign.
        // "303+/-308-din 4428**" gives 303, then 308 with withSign, then 4428 with minus, part and
        // two stars. An empty formula gives no terms.
        if (!match.hasMatch() || (at > 0 && match.capturedLength(1) == 0))
            refuse(QStringLiteral("Formula gresita: ") + formula);
        terms.push_back({match.captured(1) == u"-", match.capturedLength(4) > 0,
                         match.capturedLength(2) > 0, match.capturedLength(3) > 0,
                         static_cast<int>(match.capturedLength(6)), match.captured(5)});
        at = match.capturedEnd();
    }
    return terms;
}

}  // namespace statements
