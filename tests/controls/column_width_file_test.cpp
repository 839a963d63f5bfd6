#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "controls/ColumnWidthFile.h"
#include "support/ReadOnlyFolder.h"

namespace {

QString writeFile(const QTemporaryDir& folder, const QByteArray& content) {
    const QString path = folder.filePath(QStringLiteral("cols.ini"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

}  // namespace

// What a width file gives a grid of `columns` columns: the widths applied from the first column
// and the error to report, from reading the file or from applying a piece.
TEST(ColumnWidthFile, ReadAndAppliedAsTheFileSays) {
    struct Case {
        QByteArray content;
        int columns;
        std::vector<int> widths;
        long error;  // 0 for none
    };
    const std::vector<int> ten{1000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 1500};
    const Case cases[] = {
        {"\"1000;2000;2000;2000;2000;2000;\"\r\n", 6, {1000, 2000, 2000, 2000, 2000, 2000}, 0},
        {"\"1000;2000;2000;2000;2000;2000;2000;2000;2000;1500;900;\"\r\n", 10, ten, 9},
        {"\"1000;1500,5;\"\r\n", 6, {1000, 1500}, 0},
        {"\"1000;1501,5;\"\r\n", 6, {1000, 1502}, 0},
        {"\"900;\"\r\n\"1000;1200;\"\r\n", 6, {1000, 1200}, 0},
        {"\"1000;2000;", 6, {1000}, 0},
        {"\";;\"\r\n", 6, {}, 13},
        {"\"1000;lat;3000;\"\r\n", 6, {1000}, 13},
        {"", 6, {}, 5},
        {"\"1000\"\r\n", 6, {}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        QTemporaryDir folder;
        const QString path = writeFile(folder, c.content);
        long error = 0;
        controls::ColumnWidths widths;
        try {
            widths = controls::columnWidths(*controls::readColumnWidths(path), c.columns);
            if (widths.error) error = widths.error->number();
        } catch (const platform::Error& e) {
            error = e.number();
        }
        EXPECT_EQ(widths.twips, c.widths);
        EXPECT_EQ(error, c.error);
    }
}

// No file gives no widths; what is written reads back, and a folder that cannot be written keeps
// the earlier file.
TEST(ColumnWidthFile, WrittenAsOneQuotedLineAndReadBack) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cols4.ini"));
    EXPECT_FALSE(controls::readColumnWidths(path));
    const std::vector<int> widths{1000, 2000, 2000, 2000, 2000, 2000};
    controls::writeColumnWidths(path, widths);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\"1000;2000;2000;2000;2000;2000;\"\r\n"));
    EXPECT_EQ(controls::columnWidths(*controls::readColumnWidths(path), 6).twips, widths);
    {
        const testsupport::ReadOnlyFolder readOnly(folder.path());
        EXPECT_THROW(controls::writeColumnWidths(path, {5}), platform::Error);
    }
    EXPECT_EQ(controls::columnWidths(*controls::readColumnWidths(path), 6).twips, widths);
}
