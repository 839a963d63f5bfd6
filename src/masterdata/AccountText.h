#pragma once

#include <QString>
#include <optional>

namespace masterdata {

// The account code of an account list's text "4111-Clienti": the part before the first "-"
// ("" for "-x"); nullopt when the text has no "-".
std::optional<QString> accountCode(const QString& text);

}  // namespace masterdata
