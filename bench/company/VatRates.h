#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <cstddef>

namespace bench {

// The VAT rates in percent, each on its own analytic accounts of 4426, 4427 and 4428 ("4427.21",
// "4426.09", ...): the template's, in force since 1 August 2025, then the earlier ones. An
// invoice's VAT line ties to its items by its rate's index + 1.
inline constexpr std::array<int, 5> kVatRates = {21, 11, 19, 9, 5};

// The rates in force on a day, as indexes in kVatRates: the standard rate, the reduced rate and
// a second reduced rate. From 1 August 2025 21 % and 11 %, the second reduced rate being the
// first; before, 19 %, 9 % and 5 %.
std::array<std::size_t, 3> vatRatesOn(const QDate& day);
// The places of the standard and of the reduced rate in vatRatesOn's answer.
inline constexpr std::size_t kStandardRate = 0;
inline constexpr std::size_t kReducedRate = 1;

// The VAT account of a rate: "4427.21", "4426.09", ...
QString vatAccountOf(const char* root, std::size_t rate);

}  // namespace bench
