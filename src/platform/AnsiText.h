#pragma once

#include <iconv.h>

#include <QByteArray>
#include <QString>

// Text in the code pages of other programs: iconv's conversions and the Windows-1250 writer.
namespace platform {

// One conversion of iconv from one encoding to another. Each unit of `unitSize` bytes that the
// input encoding does not define, or the output one cannot hold, becomes "?". Raises error 321
// for an encoding iconv does not know.
class CodePageConverter {
public:
    CodePageConverter(const char* to, const char* from, int unitSize);
    ~CodePageConverter();
    CodePageConverter(const CodePageConverter&) = delete;
    CodePageConverter& operator=(const CodePageConverter&) = delete;

    QByteArray convert(QByteArray in);

private:
    iconv_t cd_;
    int unitSize_;
};

// `text` in Windows-1250 (the ANSI code page of a Romanian system): each line ends in CR LF, s
// and t with comma below become their cedilla forms the code page holds, and any other
// character outside it becomes "?".
QByteArray windows1250(const QString& text);

// Writes windows1250(text) to `path`. An earlier file is replaced only once the whole
// text is written; raises error 75 when the file cannot be written, leaving the earlier file
// and no temporary file.
void writeWindows1250(const QString& path, const QString& text);

}  // namespace platform
