#pragma once

namespace testsupport {

// Amounts typed into an amount cell of an entry window, and what the cell makes of them: the
// amount as stored ("0,13"), or, for none, the refusal shown. The last is kept.
struct TypedAmount {
    const char* typed;
    const char* kept;
    const char* refusal;
};
inline constexpr const char* kNoNumber = "Va rugam introduceti o valoare numerica !|16|Dureska";
inline constexpr const char* kBeyondLargest =
    "Suma trebuie sa fie cuprinsa intre -999.999.999.999,99 si 999.999.999.999,99 !|16|Dureska";
inline constexpr TypedAmount kTypedAmounts[] = {
    {"10,005", "10,01", nullptr},
    {"0,125", "0,13", nullptr},
    {"1,005", "1,01", nullptr},
    {"-2,675", "-2,68", nullptr},
    {"1.5", "1,5", nullptr},
    {"1.000.000.000.000", nullptr, kBeyondLargest},
    {"1,23,4", nullptr, kNoNumber},
    {"4.97.51", nullptr, kNoNumber},
    {"999.999.999.999,99", "999999999999,99", nullptr},
};

}  // namespace testsupport
