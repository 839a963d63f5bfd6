/*
 * Runs typed exchange rates through readRate and checks both the number read and the refusal text,
 * which is empty for an accepted rate. The rows are independent readings, and a refused text is
 * expected to come back with the value 0.
 */
#include "controls/Rate.h"

#include <gtest/gtest.h>

namespace {

const QString kEmpty = QStringLiteral("Va rugam introduceti cursul !");
const QString kNoNumber = QStringLiteral("Va rugam introduceti o valoare numerica pentru curs !");
const QString kNegative =
    QStringLiteral("Va rugam introduceti o valoare numerica pozitiva pentru curs !");
const QString kTooLarge = QStringLiteral(
    "Cursul din caseta Curs poate fi cel mult 10.000 lei pentru o unitate de valuta !");

// A point is a decimal sign like the comma: no rate is written in thousands.
TEST(Rate, ReadAndChecked) {
    // The upper limit is inclusive: "10000" is taken and "10000,01" refused. Zero counts as
    // nothing typed, so "0,00" gets the same refusal as blanks, while "-4,97" gets the one for
    // negatives.
    const struct {
        const char* text;
        double value;
        QString refusal;
    } cases[] = {
        {"4.970", 4.97, {}},     {"4,970", 4.97, {}},        {"4.9775", 4.9775, {}},
        {"4,97", 4.97, {}},      {" 4,97 ", 4.97, {}},       {"10000", 10000, {}},
        {"0,0123", 0.0123, {}},  {"1.234,56", 0, kNoNumber}, {"4.970.000", 0, kNoNumber},
        {"4 970", 0, kNoNumber}, {"abc", 0, kNoNumber},      {"-4,97", 0, kNegative},
        {"0", 0, kEmpty},        {"0,00", 0, kEmpty},        {"", 0, kEmpty},
        {"  ", 0, kEmpty},       {"10000,01", 0, kTooLarge}, {"999999999999,99", 0, kTooLarge},
    };
    for (const auto& c : cases) {
        const controls::TypedRate rate = controls::readRate(QString::fromUtf8(c.text));
        EXPECT_EQ(rate.refusal, c.refusal) << c.text;
        EXPECT_EQ(rate.value, c.value) << c.text;
    }
}

}  // namespace
