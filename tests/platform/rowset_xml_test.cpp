/*
 * Checks the reading, writing and sorting of rowsets kept as XML with a schema followed by data
 * rows. A fixture file fixes the layout the writer has to reproduce, and rowsets built in memory
 * go through writer and reader and are compared value by value. Malformed input has to end in one
 * error number, and a missing file in another. Row values are held by position, in the order of
 * the columns, so a changed column order would shift every value.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "fixtures/Fixtures.h"
#include "platform/Error.h"
#include "platform/RowsetXml.h"

using platform::Variant;
namespace rx = platform::rowsetxml;

namespace {

// A missing fixture throws instead of returning empty bytes, which would otherwise turn up later
// as a misleading parse error.
QByteArray seedText() {
    QFile file(fixtures::path(QStringLiteral("Societat.xml")));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no Societat.xml fixture");
    return file.readAll();
}

// Gives 0 when the text is read without an error, so a malformed text that is accepted fails the
// comparison with the expected number. Exceptions of other types pass through and fail the test.
long errorNumber(const QByteArray& xml) {
    try {
        rx::read(xml);
    } catch (const platform::Error& e) {
        return e.number();
    }
    return 0;
}

}  // namespace

TEST(RowsetXml, ReadsTheCompanyListSeed) {
    const rx::Rowset list = rx::read(seedText());
    EXPECT_TRUE(list.updatable);
    ASSERT_EQ(list.columns.size(), 3u);
    const char* names[] = {"COD", "DENUMIRE", "NUMEBD"};
    const int lengths[] = {2, 50, 15};
    for (int i = 0; i < 3; ++i) {
        const rx::Column& c = list.columns[static_cast<std::size_t>(i)];
        EXPECT_EQ(c.name, QLatin1String(names[i]));
        EXPECT_EQ(c.type, QStringLiteral("string"));
        EXPECT_EQ(c.dbType, QStringLiteral("str"));
        EXPECT_EQ(c.maxLength, lengths[i]);
        EXPECT_TRUE(c.nullable);
        EXPECT_TRUE(c.writable);
        EXPECT_EQ(c.baseTable, QStringLiteral("Societat"));
        EXPECT_EQ(c.baseColumn, c.name);
    }
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(list.rows[0][0], Variant("01"));
    EXPECT_EQ(list.rows[0][1], Variant("SOCIETATE"));
    EXPECT_EQ(list.rows[0][2], Variant("Tavelo01.mdb"));
    // The column is declared as COD, so the lookup ignores case; an unknown name gives -1.
    EXPECT_EQ(list.columnIndex(QStringLiteral("Cod")), 0);
    EXPECT_EQ(list.columnIndex(QStringLiteral("lipsa")), -1);
}

// The writer's layout is the seed's: one line, single quotes, the same declarations in the same
// order. The seed alone has two blanks before its first closing AttributeType tag.
TEST(RowsetXml, WritesTheSeedLayout) {
    QByteArray expected = seedText();
    expected.replace("/>  </s:AttributeType>", "/></s:AttributeType>");
    EXPECT_EQ(rx::write(rx::read(seedText())), expected);
}

TEST(RowsetXml, RoundTripKeepsTypesNullsAndAwkwardText) {
    rx::Rowset rowset;
    rowset.updatable = false;
    // The flags start as false so that the round trip has to carry them; the nullable flag set on
    // the first column below then gives both values to compare.
    auto column = [](const char* name, const char* type) {
        rx::Column c;
        c.name = QLatin1String(name);
        c.type = QLatin1String(type);
        c.nullable = false;
        c.writable = false;
        return c;
    };
    // The first name holds blanks, which an XML attribute name cannot, so it has to be carried in
    // another way than as the attribute itself.
    rowset.columns = {
        column("Baza de date", "string"), column("NR", "i4"),         column("SUMA", "r8"),
        column("ACTIV", "boolean"),       column("DATA", "dateTime"), column("ZI", "date")};
    rowset.columns[0].nullable = true;
    // The values sit at the edges of their types: text with both quotes, markup, line ends and a
    // tab, the largest 32-bit integer, fractions with no exact binary form, a leap day, and an
    // empty text next to a null.
    rowset.rows = {
        {Variant("a'b\"c<d>&e\r\nf\tg ţ"), Variant(-7), Variant(1234.56), Variant(true),
         Variant(QDateTime(QDate(2004, 1, 15), QTime(13, 5, 9))), Variant(QDate(2004, 2, 29))},
        {Variant::null(), Variant(0), Variant(0.1), Variant(false), Variant::null(),
         Variant::null()},
        {Variant(""), Variant(2147483647), Variant(-1e-9), Variant::null(), Variant::null(),
         Variant::null()},
    };

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.xml"));
    rx::writeFile(path, rowset);
    const rx::Rowset back = rx::readFile(path);

    EXPECT_FALSE(back.updatable);
    ASSERT_EQ(back.columns.size(), rowset.columns.size());
    for (std::size_t i = 0; i < rowset.columns.size(); ++i) {
        EXPECT_EQ(back.columns[i].name, rowset.columns[i].name);
        EXPECT_EQ(back.columns[i].type, rowset.columns[i].type);
        EXPECT_EQ(back.columns[i].nullable, rowset.columns[i].nullable);
        EXPECT_FALSE(back.columns[i].writable);
    }
    // The counts are asserted, not just expected, because the loops index the rows read back by
    // the positions of the rows written.
    ASSERT_EQ(back.rows.size(), rowset.rows.size());
    for (std::size_t r = 0; r < rowset.rows.size(); ++r)
        for (std::size_t c = 0; c < rowset.columns.size(); ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
            EXPECT_EQ(back.rows[r][c], rowset.rows[r][c]);
        }
}

// Every text comes back byte for byte, but for the characters XML cannot hold: each becomes a
// blank, so that the file is always one a reader takes.
TEST(RowsetXml, TextsComeBackAsWrittenWithABlankForWhatXmlCannotHold) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The first literal is split because a hex escape runs on through every hex digit after it,
    // and the b would be taken into it. Half a surrogate pair is no character and becomes a blank,
    // while the emoji, a whole pair, stays. CR, LF and TAB need character references in an
    // attribute, since an XML parser turns the bare characters into blanks.
    const struct {
        const char* name;
        QString text;
        QString back;
    } cases[] = {
        {"manual line break",
         QStringLiteral("a\x0B"
                        "b"),
         QStringLiteral("a b")},
        {"U+0001", QStringLiteral("a\x01"), QStringLiteral("a ")},
        {"NUL", QString(QChar(0)) + QLatin1Char('a'), QStringLiteral(" a")},
        {"U+FFFE and U+FFFF", QString(QChar(0xFFFE)) + QChar(0xFFFF), QStringLiteral("  ")},
        {"unpaired surrogates", QString(QChar(0xD83D)) + QLatin1Char('a') + QChar(0xDE00),
         QStringLiteral(" a ")},
        {"CR", QStringLiteral("a\rb"), QStringLiteral("a\rb")},
        {"TAB", QStringLiteral("\ta\t"), QStringLiteral("\ta\t")},
        {"CR LF", QStringLiteral("a\r\nb\n"), QStringLiteral("a\r\nb\n")},
        {"markup", QStringLiteral("a&b<c>\"'"), QStringLiteral("a&b<c>\"'")},
        {"entity text", QStringLiteral("&amp;&#x1;"), QStringLiteral("&amp;&#x1;")},
        {"Romanian letters", QString::fromUtf8("ăâîșț ĂÂÎȘȚ"), QString::fromUtf8("ăâîșț ĂÂÎȘȚ")},
        {"emoji", emoji + QLatin1Char('x') + emoji, emoji + QLatin1Char('x') + emoji},
        {"blanks only", QStringLiteral("  "), QStringLiteral("  ")},
    };
    rx::Rowset rowset;
    rowset.columns.resize(2);
    rowset.columns[0].name = QStringLiteral("TEXT");
    rowset.columns[1].name = QStringLiteral("Denumire veche");  // written under rs:name
    // Each text goes into both columns, so the values are checked under a plain attribute name and
    // under one that stands for a longer column name.
    for (const auto& c : cases) rowset.rows.push_back({Variant(c.text), Variant(c.text)});
    // The control character is added to a column name to show that names follow the same rule as
    // values: it comes back as a blank at the end.
    rowset.columns[1].name += QLatin1Char('\x01');

    const rx::Rowset back = rx::read(rx::write(rowset));
    EXPECT_EQ(back.columns[1].name, QStringLiteral("Denumire veche "));
    ASSERT_EQ(back.rows.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        // The UTF-8 bytes are compared, so a difference in control characters or blanks counts as
        // well.
        EXPECT_EQ(back.rows[i][0].toText().toUtf8(), cases[i].back.toUtf8());
        EXPECT_EQ(back.rows[i][1].toText().toUtf8(), cases[i].back.toUtf8());
    }
}

TEST(RowsetXml, RefusesWhatIsNoRowset) {
    // The head stops with the root element still open, so each case below adds its own data and
    // closing tags.
    const QByteArray head =
        "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
        "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882' "
        "xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>"
        "<s:Schema id='RowsetSchema'><s:ElementType name='row'>"
        "<s:AttributeType name='N'><s:datatype dt:type='i4'/></s:AttributeType>"
        "</s:ElementType></s:Schema>";
    // Most cases break one thing after a valid head. The duplicate column is put into a copy,
    // because QByteArray::replace changes the array it is called on and the head is used again.
    const struct {
        const char* name;
        QByteArray xml;
    } cases[] = {
        {"empty", ""},
        {"not XML", "COD,DENUMIRE\n01,SOCIETATE"},
        {"another root", "<root/>"},
        {"no data", head + "</xml>"},
        {"unclosed", head + "<rs:data><z:row N='1'/>"},
        {"number that is no number", head + "<rs:data><z:row N='unu'/></rs:data></xml>"},
        {"value of an undeclared column", head + "<rs:data><z:row N='1' M='2'/></rs:data></xml>"},
        {"column declared twice",
         QByteArray(head).replace("</s:ElementType>",
                                  "<s:AttributeType name='N'/></s:ElementType>") +
             "<rs:data/></xml>"},
        {"text after the rowset", head + "<rs:data/></xml><xml/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorNumber(c.xml), 321);
    }
    // The same head with proper data is accepted, which shows that the refusals above are not
    // caused by the head. A row without any attribute still counts as a row.
    EXPECT_EQ(rx::read(head + "<rs:data><z:row/><z:row N='5'/></rs:data></xml>").rows.size(), 2u);

    try {
        rx::readFile(QStringLiteral("/nu/exista/Societat.xml"));
        ADD_FAILURE() << "a missing file was read";
    } catch (const platform::Error& e) {
        // A file that cannot be found has its own number, so a caller can tell it from a file with
        // bad content, which gives 321.
        EXPECT_EQ(e.number(), 53);
    }
}

TEST(RowsetXml, SortsWithoutRegardToCaseNullFirstAndStable) {
    rx::Rowset rowset;
    rowset.columns.resize(2);
    rowset.columns[0].name = QStringLiteral("COD");
    rowset.columns[1].name = QStringLiteral("ORDINE");
    rowset.rows = {{Variant("b"), Variant(1)},
                   {Variant("A"), Variant(2)},
                   {Variant::null(), Variant(3)},
                   {Variant("B"), Variant(4)},
                   {Variant("a"), Variant(5)}};
    // The column is also found without regard to case: cod sorts by COD.
    rx::sortRows(rowset, QStringLiteral("cod"));
    std::vector<int> order;
    for (const auto& row : rowset.rows) order.push_back(row[1].toInt());
    // The null row 3 comes first, then A and a as equals in their old order, 2 and 5, then b and
    // B, 1 and 4. An unstable or case-sensitive sort could give another order.
    EXPECT_EQ(order, (std::vector<int>{3, 2, 5, 1, 4}));
}
