/*
 * Pins how numbers, months and typed values become text, mostly as tables of inputs with their
 * exact results. Numbers shown to the user take a decimal comma and a dot between thousands, while
 * PunctZecimal goes the other way and gives SQL its decimal point. Where a function may speak to
 * the user, a ScriptedResponder records the dialogs, so the tests also tell a silent result from a
 * reported one.
 */
#include "data/Formats.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Format.h"

using namespace data;
using platform::DialogRequest;
using platform::ScriptedResponder;
using platform::Variant;

TEST(GetFormatNumeric, MasksFromDecimalsFixedAndThousands) {
    struct Case {
        int decimals;
        bool fixed;
        bool thousands;
        const char* mask;
    };
    // Fixed decimals are written 0 and optional ones #, so 2 gives .00 or .##. With no decimals
    // the point is dropped as well, and fixed makes no difference.
    const Case cases[] = {
        {2, true, true, "###,##0.00"}, {0, true, true, "###,##0"},    {0, false, true, "###,##0"},
        {0, false, false, "0"},        {0, true, false, "0"},         {2, false, false, "0.##"},
        {3, true, false, "0.000"},     {1, false, true, "###,##0.#"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFormatNumeric(c.decimals, c.fixed, c.thousands), QLatin1String(c.mask))
            << c.decimals << c.fixed << c.thousands;

    // The masks print in the Romanian form.
    EXPECT_EQ(platform::Format(-1234.5, GetFormatNumeric(2, true, true)),
              QStringLiteral("-1.234,50"));
    // The optional second decimal is not printed, and without the thousands part of the mask no
    // dot appears.
    EXPECT_EQ(platform::Format(1234.5, GetFormatNumeric(2, false, false)),
              QStringLiteral("1234,5"));
}

TEST(PunctZecimal, DecimalPointForSqlText) {
    EXPECT_EQ(PunctZecimal(1234.56), QStringLiteral("1234.56"));
    EXPECT_EQ(PunctZecimal(-0.5), QStringLiteral("-0.5"));
    EXPECT_EQ(PunctZecimal(7), QStringLiteral("7"));
    // A text with a decimal comma is converted too; one that already has a point passes unchanged.
    EXPECT_EQ(PunctZecimal("12,5"), QStringLiteral("12.5"));
    EXPECT_EQ(PunctZecimal("1234.56"), QStringLiteral("1234.56"));
}

TEST(MaximMinim, LargerAndSmaller) {
    EXPECT_EQ(Maxim(-1, -2), -1);
    EXPECT_EQ(Maxim(1, 2), 2);
    EXPECT_EQ(Minim(3, 3), 3);
    EXPECT_EQ(Minim(-1, -2), -2);
}

TEST(NumeLuna, NamesAndWrongMonths) {
    ScriptedResponder responder;
    const char* names[] = {"ianuarie",   "februarie", "martie",    "aprilie",
                           "mai",        "iunie",     "iulie",     "august",
                           "septembrie", "octombrie", "noiembrie", "decembrie"};
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(NumeLuna(month), QLatin1String(names[month - 1]));
    // Months beyond either end give an empty name in silence.
    EXPECT_EQ(NumeLuna(13), QString());
    EXPECT_EQ(NumeLuna(-1), QString());
    EXPECT_TRUE(responder.requests().empty());

    // Zero also gives an empty name, but it is the one wrong month here that brings up a message.
    EXPECT_EQ(NumeLuna(0), QString());
    ASSERT_EQ(responder.requests().size(), 1u);
    const DialogRequest& r = responder.last();
    EXPECT_EQ(r.kind, DialogRequest::Kind::StandardMessage);
    EXPECT_EQ(r.text, QStringLiteral("Luna gresita"));
    EXPECT_EQ(r.buttons, 0);
    EXPECT_EQ(r.title, QCoreApplication::applicationName());
}

TEST(ValidareControl, AcceptsEmptyAndRomanianNumbers) {
    ScriptedResponder responder;
    for (const char* text : {"", "12", "12,5", "-1.234,56"})
        EXPECT_TRUE(ValidareControl(text, 0)) << text;
    // With 1 as the second argument even a text that is no number is accepted; the cases with 0
    // are the ones checked for being numeric.
    EXPECT_TRUE(ValidareControl("abc", 1));
    EXPECT_TRUE(responder.requests().empty());

    EXPECT_FALSE(ValidareControl("12a", 0));
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::ProgramMessage);
    EXPECT_EQ(responder.last().text, QStringLiteral("Valoarea trebuie sa fie numerica"));
    EXPECT_EQ(responder.last().buttons, 0);
}

TEST(ValidareControl, ErrorGoesToTheCallerWithItsLine) {
    ScriptedResponder responder;
    try {
        // Null is neither accepted nor shown in a dialog: the error reaches the caller with the
        // source renamed and the line added to the description.
        ValidareControl(Variant::null(), 0);
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::kErrInvalidUseOfNull);
        EXPECT_EQ(e.source(), QStringLiteral("Validare control"));
        EXPECT_EQ(e.description(), QStringLiteral("Invalid use of Null Linia: 1"));
    }
    EXPECT_TRUE(responder.requests().empty());
}
