#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/CompanyList.h"
#include "data/CompanyListFile.h"
#include "data/LoginState.h"
#include "fixtures/Fixtures.h"
#include "platform/Dialogs.h"

using platform::DialogRequest;
using platform::Variant;
namespace rx = platform::rowsetxml;

namespace {

class CompanyListConversion : public ::testing::Test {
protected:
    void SetUp() override {
        folder = dir.path() + QLatin1Char('/');
        data::CaleBazeDate = folder;
    }
    void TearDown() override { data::CaleBazeDate.clear(); }

    QString dbfPath() const { return folder + QStringLiteral("Societat.DBF"); }
    void writeDbf(const QByteArray& bytes) const {
        QFile file(dbfPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray dbfBytes() const {
        QFile file(dbfPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString folder;
};

}  // namespace

// A damaged dBase list is refused whole, as the loading reports its errors: the message names
// the file and what is wrong, no Societat.xml is written and the dBase file stays as it was.
TEST_F(CompanyListConversion, ADamagedListIsRefusedAndNothingIsWritten) {
    const QByteArray whole = fixtures::societatDbf({{{"01", "ALFA", "Tavelo01.mdb"}},
                                                    {{"02", "BETA", "Tavelo02.mdb"}},
                                                    {{"03", "GAMA", "Tavelo03.mdb"}}});
    QByteArray longHeader = whole;
    longHeader[8] = 0;
    longHeader[9] = 0x10;  // 4096 bytes
    const struct {
        const char* name;
        QByteArray bytes;
        QString what;
    } cases[] = {
        {"cut inside a record", whole.left(whole.size() - 11),
         QStringLiteral("the header counts 3 records, the file holds 2 whole")},
        {"header longer than the file", longHeader,
         QStringLiteral("the header takes 4096 bytes, the file holds %1").arg(whole.size())},
        {"no COD column",
         fixtures::dbfTable({{"CODE", 2}, {"DENUMIRE", 50}, {"NUMEBD", 15}},
                            {{{"01", "ALFA", "Tavelo01.mdb"}}}),
         QStringLiteral("no column COD")},
        {"no NUMEBD column", fixtures::dbfTable({{"COD", 2}, {"DENUMIRE", 50}}, {{{"01", "ALFA"}}}),
         QStringLiteral("no column NUMEBD")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeDbf(c.bytes);
        platform::ScriptedResponder responder;
        bool bound = false;
        app::IncarcaListaSocietati([&bound](rx::Rowset) { bound = true; });
        EXPECT_FALSE(bound);
        ASSERT_EQ(responder.requests().size(), 1u);
        EXPECT_EQ(responder.last().kind, DialogRequest::Kind::StandardMessage);
        EXPECT_EQ(responder.last().text, QStringLiteral("321 - Invalid file format: ") + dbfPath() +
                                             QStringLiteral(": ") + c.what +
                                             QStringLiteral(" Linia: 1"));
        EXPECT_EQ(responder.last().icon, QStringLiteral("critical"));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Societat.DBF"});
        EXPECT_EQ(dbfBytes(), c.bytes);
    }
}

// A list padded with NULs converts as one padded with blanks, field names in any letter case;
// a field of NULs only is Null.
TEST_F(CompanyListConversion, NulPaddingIsDroppedLikeBlanks) {
    writeDbf(
        fixtures::dbfTable({{"cod", 2}, {"Denumire", 50}, {"NUMEBD", 15}},
                           {{{QByteArray("7\0", 2), QByteArray("ALFA SA").leftJustified(50, '\0'),
                              QByteArray("Tavelo7.mdb \0 \0", 15)}},
                            {{"8", QByteArray(50, '\0'), "Tavelo8.mdb"}}}));
    app::CreeazaListaSocietati(folder);
    const rx::Rowset list = data::CitesteListaSocietati(folder);
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[0],
              (std::vector<Variant>{Variant("7"), Variant("ALFA SA"), Variant("Tavelo7.mdb")}));
    EXPECT_EQ(list.rows[1],
              (std::vector<Variant>{Variant("8"), Variant::null(), Variant("Tavelo8.mdb")}));
}
