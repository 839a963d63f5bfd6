#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/CompanyList.h"
#include "data/CompanyListFile.h"
#include "data/LoginState.h"
#include "fixtures/Fixtures.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "support/QStringPrint.h"
#include "support/TempCompany.h"

using platform::DialogRequest;
using platform::Variant;
namespace rx = platform::rowsetxml;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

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

namespace {

// A databases folder with two company files, ALFA SRL (Tavelo01.mdb) and BETA SA (the file named
// in lower case, tavelob2.mdb), the template, and a company list that is no list.
class DamagedCompanyList : public CompanyListConversion {
protected:
    void SetUp() override {
        CompanyListConversion::SetUp();
        ASSERT_TRUE(
            QFile::copy(testsupport::templatePath(), folder + QStringLiteral("Tavelo.mdb")));
        company(QStringLiteral("Tavelo01.mdb"), QStringLiteral("ALFA SRL"));
        company(QStringLiteral("tavelob2.mdb"), QStringLiteral("BETA SA"));
    }

    void company(const QString& file, const QString& name) const {
        ASSERT_TRUE(QFile::copy(testsupport::templatePath(), folder + file));
        QFile::setPermissions(folder + file, QFile::ReadOwner | QFile::WriteOwner);
        platform::db::Connection(folder + file)
            .execute(QStringLiteral("UPDATE Vu_Info SET DENUMIRE = ?"), {name});
    }

    QString list() const { return folder + QStringLiteral("Societat.xml"); }
    QStringList files() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }

    // The list the loading hands over; empty when it hands over none.
    std::vector<std::vector<Variant>> load() {
        std::vector<std::vector<Variant>> rows;
        app::IncarcaListaSocietati([&rows](rx::Rowset r) { rows = std::move(r.rows); });
        return rows;
    }
};

const QByteArray kSeed = app::seedListaSocietati();
const struct {
    const char* name;
    QByteArray bytes;
} kDamaged[] = {
    {"cut inside a row", kSeed.left(kSeed.indexOf("DENUMIRE='SOCIETATE'") + 5)},
    {"cut inside the schema", kSeed.left(kSeed.indexOf("<s:AttributeType name='DENUMIRE'"))},
    {"empty", QByteArray()},
    {"not XML", QByteArray("COD;DENUMIRE;NUMEBD\n01;ALFA SRL;Tavelo01.mdb\n")},
};

}  // namespace

// A list that is no list is named with its folder and what to do, in one question. "Nu" leaves
// the list as it was and hands over none; "Da" keeps the damaged file aside under a name no file
// has (never replacing one) and writes the list of the folder's company files, each with the name
// its own company row holds, the template left out, then says where the damaged file went.
TEST_F(DamagedCompanyList, IsRebuiltFromTheCompanyFilesOnlyWhenTheUserAgrees) {
    const QString question =
        QStringLiteral(
            "Lista societatilor, fisierul Societat.xml din dosarul %1, este deteriorata si nu "
            "poate "
            "fi citita.\n\nDoriti refacerea listei din fisierele societatilor (Tavelo*.mdb) din "
            "acest dosar? Lista deteriorata se pastreaza in dosar, redenumita.\n\nDaca raspundeti "
            "Nu, inlocuiti fisierul cu o copie buna sau alegeti alt dosar cu butonul Cautare.")
            .arg(QDir(folder).absolutePath());
    const std::vector<std::vector<Variant>> rebuilt{
        {Variant("01"), Variant("ALFA SRL"), Variant("Tavelo01.mdb")},
        {Variant("B2"), Variant("BETA SA"), Variant("tavelob2.mdb")}};
    QStringList kept;
    for (const auto& c : kDamaged) {
        SCOPED_TRACE(c.name);
        writeFile(list(), c.bytes);
        const QStringList before = files();
        {
            platform::ScriptedResponder responder;
            responder.answer(platform::kAnswerNo);
            EXPECT_TRUE(load().empty());
            ASSERT_EQ(responder.requests().size(), 1u);
            EXPECT_EQ(responder.last().text, question);
            EXPECT_EQ(responder.last().buttons, platform::kMsgYesNo | platform::kMsgExclamation);
            EXPECT_EQ(responder.last().kind, DialogRequest::Kind::ProgramMessage);
            QStringList captions;
            for (const platform::DialogButton& button : responder.last().buttonList)
                captions << button.caption;
            EXPECT_EQ(captions, (QStringList{"Da", "Nu"}));
            EXPECT_EQ(files(), before);
            EXPECT_EQ(fileBytes(list()), c.bytes);
        }
        platform::ScriptedResponder responder;
        responder.answer(platform::kAnswerYes);
        EXPECT_EQ(load(), rebuilt);
        kept << (kept.isEmpty()
                     ? QStringLiteral("Societat_deteriorat.xml")
                     : QStringLiteral("Societat_deteriorat_%1.xml").arg(kept.size() + 1));
        ASSERT_EQ(responder.requests().size(), 2u);
        EXPECT_EQ(responder.requests()[0].text, question);
        EXPECT_EQ(responder.last().text,
                  QStringLiteral("Lista societatilor a fost refacuta (societati: 2). Lista "
                                 "deteriorata a fost pastrata ca ") +
                      folder + kept.last() + QLatin1Char('.'));
        EXPECT_EQ(fileBytes(folder + kept.last()), c.bytes);
        EXPECT_EQ(data::CitesteListaSocietati(folder).rows, rebuilt);
        QStringList expected = before + QStringList{kept.last()};
        expected.sort();
        EXPECT_EQ(files(), expected);
    }
    // Each damaged file is still there as it was.
    for (qsizetype i = 0; i < kept.size(); ++i)
        EXPECT_EQ(fileBytes(folder + kept[i]), kDamaged[i].bytes) << kept[i].toStdString();
}

// A folder without company files gets the first company's list, as a new folder does.
TEST_F(DamagedCompanyList, WithoutCompanyFilesTheListNamesTheFirstCompany) {
    QFile::remove(folder + QStringLiteral("Tavelo01.mdb"));
    QFile::remove(folder + QStringLiteral("tavelob2.mdb"));
    writeFile(list(), QByteArray());
    platform::ScriptedResponder responder;
    responder.answer(platform::kAnswerYes);
    EXPECT_EQ(load(), (std::vector<std::vector<Variant>>{
                          {Variant("01"), Variant("SOCIETATE"), Variant("Tavelo01.mdb")}}));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Tavelo01.mdb")));
}
