#include <gtest/gtest.h>

#include "data/KeyAccounts.h"

using namespace data;

namespace {

// Each account against each root, through the three comparisons: the whole root, its first
// two characters, and the account's first two characters against the whole root.
TEST(KeyAccounts, AccountsAgainstRoots) {
    struct Case {
        const char* cont;
        const char* radacina;
        bool intreaga;
        bool primeleDoua;
        bool primeleDouaIncep;
    };
    const Case cases[] = {
        // An empty root matches every account, even an empty one.
        {"4111", "", true, true, true},
        {"", "", true, true, true},
        // A two-character root: all three agree.
        {"4011", "40", true, true, true},
        {"401", "40", true, true, true},
        {"4111", "40", false, false, false},
        // "03" as a root.
        {"0301", "03", true, true, true},
        {"3031", "03", false, false, false},
        // A three-character root: the first two characters widen it, and no account's first
        // two characters begin with it.
        {"4041", "404", true, true, false},
        {"4011", "404", false, true, false},
        {"404", "404", true, true, false},
        {"40", "404", false, true, false},
        {"4", "40", false, false, false},
        // Pattern characters of the root are plain characters, letters compare by case.
        {"4*1", "4*", true, true, true},
        {"4011", "4*", false, false, false},
        {"40a1", "40A", true, true, false},
        {"4711", "4_", false, false, false},
    };
    for (const Case& c : cases) {
        const QString cont = QString::fromLatin1(c.cont);
        const QString radacina = QString::fromLatin1(c.radacina);
        SCOPED_TRACE(std::string(c.cont) + " / " + c.radacina);
        EXPECT_EQ(incepeCuRadacina(cont, radacina), c.intreaga);
        EXPECT_EQ(incepeCuPrimeleDoua(cont, radacina), c.primeleDoua);
        EXPECT_EQ(primeleDouaIncepCu(cont, radacina), c.primeleDouaIncep);
    }
}

}  // namespace
