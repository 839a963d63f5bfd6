#include <gtest/gtest.h>

#include "controls/TypedCode.h"

// A typed code names the picker's code it equals, letter case and blanks around it ignored; an
// empty box names none; any other code is refused as not in the list.
TEST(TypedCode, NamesAnOfferedCodeOrIsRefused) {
    const QStringList offered{QStringLiteral("BAN"), QStringLiteral("JD"), QStringLiteral("601")};
    const struct {
        const char* typed;
        const char* code;
        const char* refusal;
    } cases[] = {
        {"JD", "JD", ""},
        {" jd ", "JD", ""},
        {"601", "601", ""},
        {"", "", ""},
        {"  ", "", ""},
        {"6011", "", "Jurnalul 6011 nu exista in lista !"},
        {" xy ", "", "Jurnalul xy nu exista in lista !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const controls::TypedCode typed =
            controls::typedCode(QString::fromLatin1(c.typed), offered, QStringLiteral("Jurnalul"));
        EXPECT_EQ(typed.code, QString::fromLatin1(c.code));
        EXPECT_EQ(typed.refusal, QString::fromLatin1(c.refusal));
    }
}
