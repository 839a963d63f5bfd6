#pragma once

#include <QString>
#include <optional>

namespace masterdata {

// The shortest account code a journal, a VAT rate or a reassociation takes.
constexpr int kMinAccountLength = 3;

// The account code of an account list's text "4111-Clienti": the part before the first "-"
// ("" for "-x"); nullopt when the text has no "-".
std::optional<QString> accountCode(const QString& text);

// The account code of a text that must come from an account list; a text without "-" raises
// an error whose description names the text.
QString chosenAccountCode(const QString& text);

}  // namespace masterdata
