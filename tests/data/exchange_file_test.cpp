/*
 * Takes the XML exchange file through a full round trip and then damages it on purpose. The
 * fixture fills a company file with awkward values, and document() turns five of its tables into a
 * header and rowsets, which are written, read back and compared cell by cell. For the damaged
 * files, refusalOf turns the ReadError of ex::read into a plain record that a table of cases can
 * check. Loading comes before the header and the header before the tables, so the expected fault
 * is that of the earliest stage that fails.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "data/ExchangeFile.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"

using platform::Variant;
using platform::db::Connection;
namespace ex = data::exchange;

namespace {

// A company file with partners, lines and cost centres of every kind of value.
class ExchangeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The values are picked to break a careless writer: a COD beyond 32 bits, markup
        // characters and both kinds of quote, Romanian letters with cedilla and with comma below,
        // Null beside an empty text, and a date beside a date with time.
        db.execute(QStringLiteral(
            "INSERT INTO Vu_TER (COD, NUME, TIP, DataEmisBI, PROCPEN, PF, Observatii) VALUES "
            "(5000000000, 'Şcoala Ţăndărei & <fiii>', 'C', '2023-12-31', 0.05, -1, 'a''b\"c'),"
            "(7, 'Ion', NULL, NULL, NULL, 0, '');"
            "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, EXPL, DEBIT, CREDIT, TERT, TIMP, "
            "TVAINC) VALUES (1, 1, '2024-03-05', '4111', 'Factură îți', 1234.56, 0, 5000000000, "
            "'2024-03-05 14:07:09', -1), (1, 2, '2024-03-31', '707', NULL, 0, 1234.56, NULL, NULL, "
            "0);"
            "INSERT INTO vu_cc (COD, TITLU) VALUES ('CC1', 'Secţia ăâîșț');"));
    }

    ex::Document document() {
        ex::Document d;
        // In order: codCC, first day, last day, tipPlanCont, esteCentru. False makes this a branch
        // file, which must carry Linii.
        d.header = {QStringLiteral("01"), QDate(2024, 3, 1), QDate(2024, 3, 31), 2, false};
        // Each pair is the name in the file and the table it comes from. The order matters:
        // RefusesADamagedFileWhole removes Linii by its position, the third.
        const char* tables[][2] = {{"Terti", "Vu_TER"},
                                   {"PlanConturi", "vu_PC"},
                                   {"Linii", "Vu_LINII"},
                                   {"CC", "vu_cc"},
                                   {"Jurnale", "Vu_JUR"}};
        for (const auto& t : tables)
            d.tables.push_back(
                {QLatin1String(t[0]),
                 ex::rowsetOfQuery(db, QStringLiteral("SELECT * FROM ") + QLatin1String(t[1]))});
        return d;
    }

    // The company must be declared before db, which opens its path; on destruction the connection
    // then goes first.
    testsupport::TempCompany company;
    Connection db{company.path()};
};

struct Refusal {
    // 0 means the file was accepted, and fault then says nothing.
    long number = 0;
    ex::Fault fault = ex::Fault::Load;
    QString description;
};

Refusal refusalOf(const QByteArray& xml) {
    try {
        // Only ReadError counts as a refusal; an exception of another type leaves this function
        // and fails the test.
        ex::read(xml);
    } catch (const ex::ReadError& e) {
        return {e.number(), e.fault(), e.description()};
    }
    return {};
}

}  // namespace

TEST_F(ExchangeFileTest, WritesAndReadsBackEveryTableWhole) {
    const ex::Document written = document();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Export.xml"));
    ex::writeFile(path, written);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Pins the header's exact text, which a round trip alone would not: a writer and a reader
    // sharing the same wrong date form would still agree with each other.
    EXPECT_TRUE(
        text.contains("<IE><HEADER><CodCC>01</CodCC><DataInceput>01.03.2024</DataInceput>"
                      "<DataSfarsit>31.03.2024</DataSfarsit><TipPlanCont>2</TipPlanCont>"
                      "<EsteCentru>False</EsteCentru></HEADER><Tables><Terti><xml "));

    // Whitespace between the elements, as in a file indented by hand, reads the same.
    QByteArray indented = text;
    // A < inside a value has to be escaped in XML, so "><" is found only between two tags and no
    // value is altered.
    indented.replace("><", ">\n  <");
    for (const ex::Document& back : {ex::readFile(path), ex::read(indented)}) {
        EXPECT_EQ(back.header.codCC, QStringLiteral("01"));
        EXPECT_EQ(back.header.dataInceput, QDate(2024, 3, 1));
        EXPECT_EQ(back.header.dataSfarsit, QDate(2024, 3, 31));
        EXPECT_EQ(back.header.tipPlanCont, 2);
        EXPECT_FALSE(back.header.esteCentru);
        // ASSERT and not EXPECT, because the loops below index the read tables, and then their
        // columns, by the written counts.
        ASSERT_EQ(back.tables.size(), written.tables.size());
        for (std::size_t t = 0; t < written.tables.size(); ++t) {
            const ex::Table& want = written.tables[t];
            const ex::Table& got = back.tables[t];
            SCOPED_TRACE(want.name.toStdString());
            EXPECT_EQ(got.name, want.name);
            ASSERT_EQ(got.rows.columns.size(), want.rows.columns.size());
            for (std::size_t c = 0; c < want.rows.columns.size(); ++c) {
                EXPECT_EQ(got.rows.columns[c].name, want.rows.columns[c].name);
                EXPECT_EQ(got.rows.columns[c].type, want.rows.columns[c].type);
            }
            EXPECT_EQ(got.rows.rows, want.rows.rows);
        }
    }

    // Spot checks that the values kept their kind, not only their text.
    const ex::Rowset& terti = *written.table(ex::kTerti);
    // These checks look at the document built from the database; the loops above have shown the
    // read copies equal to it.
    const auto& row = terti.rows[1];  // COD order: 7, then 5000000000
    EXPECT_EQ(row[terti.columnIndex(QStringLiteral("COD"))], Variant(5000000000LL));
    EXPECT_EQ(row[terti.columnIndex(QStringLiteral("NUME"))], Variant("Şcoala Ţăndărei & <fiii>"));
    EXPECT_EQ(row[terti.columnIndex(QStringLiteral("DataEmisBI"))], Variant(QDate(2023, 12, 31)));
    // Stored as -1, it comes out as a Boolean.
    EXPECT_EQ(row[terti.columnIndex(QStringLiteral("PF"))], Variant(true));
    EXPECT_TRUE(terti.rows[0][terti.columnIndex(QStringLiteral("TIP"))].isNull());
    const ex::Rowset& linii = *written.table(ex::kLinii);
    EXPECT_EQ(linii.rows[0][linii.columnIndex(QStringLiteral("TIMP"))],
              Variant(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))));
    EXPECT_EQ(written.table(QStringLiteral("Nimic")), nullptr);
}

TEST_F(ExchangeFileTest, AValueThatDoesNotFitItsColumnStopsTheTable) {
    // The database itself takes the text in a date column, so rowsetOfQuery is where it has to be
    // stopped, with the value and the column named for the user.
    db.execute(QStringLiteral("UPDATE Vu_LINII SET DATAINR = 'ieri' WHERE NRLINIE = 2"));
    try {
        ex::rowsetOfQuery(db, QStringLiteral("SELECT * FROM Vu_LINII"));
        ADD_FAILURE() << "a text was taken as a date";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::kErrTypeMismatch);
        EXPECT_TRUE(e.description().contains(QStringLiteral("'ieri' in column DATAINR")));
    }
}

// A date column with a time of day in a later row goes as dateTime, the earlier rows' dates at
// midnight, and reads back the same.
TEST_F(ExchangeFileTest, ADateColumnWithATimeOfDayGoesAsDateTime) {
    db.execute(
        QStringLiteral("UPDATE Vu_LINII SET DATAINR = '2024-03-31 10:00:00' WHERE NRLINIE = 2"));
    ex::Document d = document();
    const ex::Rowset& linii = *d.table(ex::kLinii);
    const int column = linii.columnIndex(QStringLiteral("DATAINR"));
    EXPECT_EQ(linii.columns[column].type, QStringLiteral("dateTime"));
    const std::vector<Variant> dates = {linii.rows[0][column], linii.rows[1][column]};
    EXPECT_EQ(dates, (std::vector<Variant>{QDateTime(QDate(2024, 3, 5), QTime(0, 0)),
                                           QDateTime(QDate(2024, 3, 31), QTime(10, 0))}));
    EXPECT_EQ(ex::read(ex::write(d)).table(ex::kLinii)->rows, linii.rows);
}

TEST(ExchangeFileDates, HeaderDatesReadInThreeFormsOnly) {
    // The slashed form is day first, so 05/03/2024 is 5 March. Blanks around the text are ignored,
    // but single digits, a year first with dots and a day that does not exist all give an invalid
    // QDate.
    const struct {
        const char* text;
        QDate date;
    } cases[] = {
        {"05.03.2024", QDate(2024, 3, 5)},
        {"05/03/2024", QDate(2024, 3, 5)},
        {"2024-03-05", QDate(2024, 3, 5)},
        {" 31.12.2024 ", QDate(2024, 12, 31)},
        {"3/5/2024", QDate()},
        {"2024.03.05", QDate()},
        {"31.02.2024", QDate()},
        {"", QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ex::parseHeaderDate(QLatin1String(c.text)), c.date);
    }
    EXPECT_EQ(ex::headerDateText(QDate(2024, 3, 5)), QStringLiteral("05.03.2024"));
}

// A damaged file is refused whole, for the first part that fails as the file is taken in:
// loading it, then its header, then its tables.
TEST_F(ExchangeFileTest, RefusesADamagedFileWhole) {
    ex::Document branch = document();
    const QByteArray good = ex::write(branch);
    // The undamaged bytes must be accepted first, or the refusals below would prove nothing.
    ASSERT_EQ(refusalOf(good).number, 0);
    ex::Document centre = branch;
    // A head office file is accepted without Linii. One case below turns this flag back to False
    // in the same bytes, and the missing table then becomes a fault.
    centre.header.esteCentru = true;
    centre.tables.erase(centre.tables.begin() + 2);  // a head office writes no lines
    ASSERT_EQ(refusalOf(ex::write(centre)).number, 0);

    // Works on a copy, because QByteArray::replace changes its object, and replaces every
    // occurrence. "IE>" therefore changes the opening and the closing tag alike: the XML stays
    // well formed and the fault is the header's, not the loading's.
    auto replaced = [&good](const char* from, const char* to) {
        return QByteArray(good).replace(from, to);
    };
    // The Terti rowset without its NUME column, whose values its rows still carry.
    QByteArray noColumn = good;
    const qsizetype at = noColumn.indexOf("<s:AttributeType name='NUME'");
    // 18 is the length of "</s:AttributeType>", so the cut runs from the opening tag to the end of
    // the closing one.
    noColumn.remove(at, noColumn.indexOf("</s:AttributeType>", at) + 18 - at);

    using F = ex::Fault;
    // Two cases carry two faults each to pin the order: a bad date in a truncated file is a Load
    // fault, and a bad date beside a damaged table is a Header fault.
    const struct {
        const char* name;
        QByteArray xml;
        F fault;
        const char* says;
    } cases[] = {
        {"empty", "", F::Load, ""},
        {"truncated", good.left(good.size() - 40), F::Load, ""},
        {"a bad date in a truncated file", replaced("01.03.2024", "1 martie").chopped(40), F::Load,
         ""},
        {"wrong root", replaced("IE>", "EI>"), F::Header, "not IE"},
        {"a missing header element", replaced("<TipPlanCont>2</TipPlanCont>", ""), F::Header,
         "TipPlanCont"},
        {"a date that is no date", replaced("01.03.2024", "1 martie"), F::Header, "DataInceput"},
        {"an unknown flag", replaced(">False<", ">Nu<"), F::Header, "EsteCentru"},
        {"a kind out of range", replaced(">2</TipPlanCont>", ">70000</TipPlanCont>"), F::Header,
         "TipPlanCont"},
        {"a bad date in a file with a damaged table",
         QByteArray(noColumn).replace("01.03.2024", "1 martie"), F::Header, "DataInceput"},
        {"a rowset with a missing column", noColumn, F::Table, "NUME"},
        {"no rowset in a table",
         replaced("<CC><xml ", "<CC></CC><Foo><xml ").replace("</xml></CC>", "</xml></Foo>"),
         F::Table, "table CC"},
        {"two rowsets in a table", replaced("</xml></CC>", "</xml><xml/></CC>"), F::Table,
         "table CC"},
        {"a branch file without lines", ex::write(centre).replace(">True<", ">False<"), F::Table,
         "no table Linii"},
        {"a file without partners", replaced("Terti>", "Parteneri>"), F::Table, "no table Terti"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Refusal refusal = refusalOf(c.xml);
        // The number is the same at every stage, so only fault tells where reading stopped. An
        // accepted file would give 0 here.
        EXPECT_EQ(refusal.number, 321);
        EXPECT_EQ(refusal.fault, c.fault);
        EXPECT_TRUE(refusal.description.startsWith(QStringLiteral("Invalid file format")));
        EXPECT_TRUE(refusal.description.contains(QLatin1String(c.says)))
            << refusal.description.toStdString();
    }
    try {
        ex::readFile(QStringLiteral("/nu/exista/Export.xml"));
        ADD_FAILURE() << "a missing file was read";
    } catch (const ex::ReadError& e) {
        // A file that cannot be found has its own number, though it is still a Load fault.
        EXPECT_EQ(e.number(), 53);
        EXPECT_EQ(e.fault(), F::Load);
    }
}

// The header's texts are escaped as the rowsets' are: a CR stays a CR, a character that XML
// cannot hold becomes a blank.
TEST(ExchangeFileHeader, TextsComeBackAsWritten) {
    ex::Document d;
    // The literal is split after \x0B because a hex escape takes in every hex digit that follows,
    // and would swallow the 2.
    d.header = {QStringLiteral("0\r1\x0B"
                               "2&<"),
                QDate(2024, 3, 1), QDate(2024, 3, 31), 0, true};
    // As esteCentru is true, the file needs no Linii; the four tables are there without columns or
    // rows, which must be enough.
    for (const QString& name : {ex::kTerti, ex::kPlanConturi, ex::kCC, ex::kJurnale})
        d.tables.push_back({name, {}});
    // An XML parser turns a bare CR into a line feed, so the CR survives only if it is written as
    // a character reference.
    EXPECT_EQ(ex::read(ex::write(d)).header.codCC, QStringLiteral("0\r1 2&<"));
}
