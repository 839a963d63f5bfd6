/*
 * Checks the DBF reader against tables built in memory by fixtures::societatDbf, with the fields
 * COD, DENUMIRE and NUMEBD. The first test follows good bytes through dbf::read into fields and
 * records. The others damage the bytes and expect platform::Error 321, and the last one goes
 * through a real file because readFile adds the path to the message.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "fixtures/Fixtures.h"
#include "platform/DbfReader.h"
#include "platform/Error.h"

using platform::Variant;

TEST(DbfReader, ReadsFieldsAndLiveRecords) {
    // "Ţ" and "ş" in Windows-1250.
    const QByteArray bytes = fixtures::societatDbf({
        {{"02",
          "ALFA \xDE"
          "ESUT S\xBA"
          "A",
          "Tavelo02.mdb"}},
        {{"03", "STEARSA", "Tavelo03.mdb"}, true},
        {{"01", "", "Tavelo01.mdb"}},
        {{" 4", "  CU BLANCURI  ", "x"}},
    });
    const platform::dbf::Table table = platform::dbf::read(bytes);

    ASSERT_EQ(table.fields.size(), 3u);
    EXPECT_EQ(table.fields[0].name, QStringLiteral("COD"));
    EXPECT_EQ(table.fields[1].name, QStringLiteral("DENUMIRE"));
    EXPECT_EQ(table.fields[2].name, QStringLiteral("NUMEBD"));
    EXPECT_EQ(table.fields[1].type, 'C');
    EXPECT_EQ(table.fields[1].length, 50);
    EXPECT_EQ(table.fields[2].length, 15);

    // Four records were written, but "03" is marked as deleted and is skipped, so the record with
    // code "01" moves up to index 1.
    ASSERT_EQ(table.records.size(), 3u);
    EXPECT_EQ(table.records[0][1], Variant(QStringLiteral("ALFA ŢESUT SşA")));
    EXPECT_EQ(table.records[0][2], Variant("Tavelo02.mdb"));
    EXPECT_EQ(table.records[1][0], Variant("01"));
    // A field holding nothing but blanks is read as null, not as empty text.
    EXPECT_TRUE(table.records[1][1].isNull());
    EXPECT_EQ(table.records[2][0], Variant(" 4"));  // only trailing blanks go
    EXPECT_EQ(table.records[2][1], Variant("  CU BLANCURI"));
}

TEST(DbfReader, RefusesWhatIsNoTable) {
    QByteArray truncatedHeader = fixtures::societatDbf({});
    // Byte 40 lies past the 32-byte fixed header but inside the first field descriptor, so the
    // field list never reaches its end.
    truncatedHeader.truncate(40);
    const QByteArray cases[] = {QByteArray(), QByteArray("COD,DENUMIRE"), truncatedHeader};
    for (const QByteArray& bytes : cases) {
        try {
            platform::dbf::read(bytes);
            ADD_FAILURE() << "read " << bytes.size() << " bytes as a table";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), 321);
        }
    }
}

// A file with fewer whole records than its header counts, or a header longer than the file, is
// refused rather than read short; readFile names the file.
TEST(DbfReader, RefusesAFileShorterThanItsHeaderSays) {
    const QByteArray whole = fixtures::societatDbf({{{"01", "ALFA", "Tavelo01.mdb"}},
                                                    {{"02", "BETA", "Tavelo02.mdb"}},
                                                    {{"03", "GAMA", "Tavelo03.mdb"}}});
    // One byte for the deletion mark, then the widths of COD, DENUMIRE and NUMEBD: 68 bytes in
    // all.
    const int recordSize = 1 + 2 + 50 + 15;
    QByteArray longHeader = whole;
    // Bytes 8 and 9 of a DBF hold the header length, low byte first, so 0x00 and 0x10 read as
    // 0x1000.
    longHeader[8] = 0;
    longHeader[9] = 0x10;  // 4096 bytes
    // Cutting 11 bytes leaves the third record incomplete. Taking off the byte after the records
    // and the full 68 bytes makes the file end exactly between two records. Both leave two whole
    // records, so the message is the same.
    const struct {
        const char* name;
        QByteArray bytes;
        QString what;
    } cases[] = {
        {"cut inside the last record", whole.left(whole.size() - 11),
         QStringLiteral("the header counts 3 records, the file holds 2 whole")},
        {"last record missing", whole.left(whole.size() - 1 - recordSize),
         QStringLiteral("the header counts 3 records, the file holds 2 whole")},
        {"header longer than the file", longHeader,
         QStringLiteral("the header takes 4096 bytes, the file holds %1").arg(whole.size())},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Societat.DBF"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(path);
        // The cases share one path, so Truncate has to remove the bytes of the previous case, and
        // the file is closed to flush it before readFile opens it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        try {
            platform::dbf::readFile(path);
            ADD_FAILURE() << "read a file shorter than its header says";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), 321);
            EXPECT_EQ(e.description(), QStringLiteral("Invalid file format: ") + path +
                                           QStringLiteral(": ") + c.what);
        }
    }
    // Surplus bytes are no error: the header's count decides where reading stops, so the tail does
    // not become a record.
    EXPECT_EQ(platform::dbf::read(whole + "tail").records.size(), 3u);
}
