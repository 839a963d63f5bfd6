/*
 * Takes the account code out of a "code-name" text, either as an optional or with an error when
 * there is no dash.
 */
#include "masterdata/AccountText.h"

#include "platform/Error.h"

namespace masterdata {

namespace {

constexpr long kErrInvalidArgument = 5;

}  // namespace

std::optional<QString> accountCode(const QString& text) {
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    if (dash < 0) return std::nullopt;
    return text.left(dash);
}

QString chosenAccountCode(const QString& text) {
    // Tests whether a code is present, not whether it is empty: "-x" passes and gives "".
    if (const std::optional<QString> code = accountCode(text)) return *code;
    throw platform::Error(kErrInvalidArgument,
                          QStringLiteral("Contul \"%1\" nu este ales din lista conturilor "
                                         "(cod-denumire) !")
                              .arg(text));
}

}  // namespace masterdata
