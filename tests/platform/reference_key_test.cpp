#include <gtest/gtest.h>

#include <QStringList>

#include "db_TestFile.h"
#include "platform/RoText.h"
#include "platform/db/Recordset.h"

using platform::referenceKey;

namespace {

// References that are one document and references that stay apart, as texts in UTF-8.
TEST(ReferenceKey, FoldsWhiteSpaceAndLetterCaseOfEveryAlphabet) {
    const struct {
        const char* a;
        const char* b;
        bool one;
    } cases[] = {
        {"F1", " f1 ", true},
        {"T1", "T1\t", true},
        {"T1", "\tT1\r\n", true},
        {"T1", "T1\xC2\xA0", true},  // a no-break space after it
        {"\xC8\x98"
         "C1",
         "\xC8\x99"
         "c1",
         true},  // ȘC1 and șc1
        {"\xC3\x8E"
         "NC",
         "\xC3\xAE"
         "nc",
         true},  // ÎNC and înc
        {"F 1", "F1", false},
        {"\xC8\x98"
         "C1",
         "SC1", false},  // the diacritic is kept
        {"\xE2\x84\xAA"
         "1",
         "k1", false},  // the Kelvin sign is not the letter k
        {"\xC5\xBF"
         "1",
         "s1", false},  // nor the long s the letter s
        {"", " \t", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(referenceKey(QString::fromUtf8(c.a)) == referenceKey(QString::fromUtf8(c.b)),
                  c.one)
            << c.a << " / " << c.b;
}

// The database's ref_key is the same key; every reference of a key lies between its bounds
// (letter case of ASCII ignored, as the MARCA column compares) or begins with white space or
// beyond ASCII, so a search by the bounds misses none.
TEST(ReferenceKey, TheDatabaseKeyAndItsBounds) {
    dbtest::TempDb file;
    platform::db::Connection& db = file.db();
    db.execute(QStringLiteral("CREATE TABLE r (MARCA TEXT COLLATE NOCASE)"));
    const QStringList texts = {
        QStringLiteral("F1"),       QStringLiteral(" f1 "),      QStringLiteral("f1\t"),
        QStringLiteral("F10"),      QStringLiteral("F1 A"),      QStringLiteral("\tF1"),
        QStringLiteral("AZ@"),      QStringLiteral("az@\n"),     QStringLiteral("\u0218C1"),
        QStringLiteral("\u0219c1"), QStringLiteral("\u212A1"),   QStringLiteral("K1"),
        QStringLiteral("x\u0218Y"), QStringLiteral("X\u0219y "), QStringLiteral("\u00A0f1"),
        QStringLiteral("~"),        QStringLiteral("")};
    for (const QString& t : texts) {
        db.execute(QStringLiteral("INSERT INTO r VALUES (?)"), {t});
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT ref_key(?)"), {t}).toText(), referenceKey(t))
            << t.toStdString();
    }
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT ref_key(NULL)")).isNull());
    for (const QString& t : texts) {
        const QString key = referenceKey(t);
        QStringList same;
        QStringList bounded;
        for (platform::db::Recordset rs = db.query(
                 QStringLiteral("SELECT MARCA, (MARCA >= ref_key_bound(?1, 0) AND MARCA < "
                                "ref_key_bound(?1, 1) OR MARCA < '!' OR MARCA >= char(128)) "
                                "FROM r WHERE ref_key(MARCA) = ?1 ORDER BY rowid"),
                 {key});
             !rs.eof(); rs.moveNext()) {
            same << rs.value(0).toText();
            if (rs.value(1).toBool()) bounded << rs.value(0).toText();
        }
        EXPECT_EQ(bounded, same) << t.toStdString();
        EXPECT_TRUE(same.contains(t)) << t.toStdString();
    }
}

}  // namespace
