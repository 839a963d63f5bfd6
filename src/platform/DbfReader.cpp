/*
 * Reads a dBase table held in memory into fields and records of Variants. parse() checks the sizes
 * in the header against each other and against the bytes present before it touches a record, and
 * the later indexing relies on those checks. Problems travel as a Refusal, which read() and
 * readFile() turn into the public error.
 */
#include "platform/DbfReader.h"

#include "platform/AnsiText.h"
#include "platform/Error.h"
#include "platform/Files.h"

namespace platform::dbf {

namespace {

constexpr int kHeaderSize = 32;
constexpr int kDescriptorSize = 32;
constexpr char kHeaderEnd = 0x0D;
constexpr char kDeleted = '*';

unsigned byteAt(const QByteArray& bytes, int at) { return static_cast<unsigned char>(bytes[at]); }

// Starts from the highest byte and shifts it up: the bytes 41 01 in hex give 0x0141, which is 321.
unsigned littleEndian(const QByteArray& bytes, int at, int size) {
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | byteAt(bytes, at + i);
    return value;
}

// Maps the driver byte of the header to a name iconv knows; values not listed are read as CP1250.
const char* codePageOf(unsigned languageDriver) {
    switch (languageDriver) {
        case 0x01:
            return "CP437";
        case 0x02:
            return "CP850";
        case 0x03:
        case 0x57:
            return "CP1252";
        case 0x64:
            return "CP852";
        case 0x65:
            return "CP866";
        case 0xC9:
            return "CP1251";
        default:
            return "CP1250";
    }
}

// What makes bytes no readable table; read() and readFile() raise it as error 321.
struct Refusal {
    QString what;
};

// Walks the 32-byte descriptors up to the end mark. A header of 97 bytes holds two, at 32 and 64,
// with the mark at 96; without the mark, a third would run past the header and be refused. The
// caller has already made sure that headerSize lies within the bytes.
std::vector<Field> readFields(const QByteArray& bytes, int headerSize) {
    std::vector<Field> fields;
    for (int at = kHeaderSize; at < headerSize && bytes[at] != kHeaderEnd; at += kDescriptorSize) {
        if (at + kDescriptorSize > headerSize)
            throw Refusal{QStringLiteral("damaged field descriptors")};
        Field field;
        const QByteArray name = bytes.mid(at, 11);
        // A name ends at its first NUL or, without one, takes all 11 bytes.
        field.name =
            QString::fromLatin1(name.left(name.indexOf('\0') < 0 ? 11 : name.indexOf('\0')));
        field.type = bytes[at + 11];
        field.length = static_cast<int>(byteAt(bytes, at + 16));
        field.decimals = static_cast<int>(byteAt(bytes, at + 17));
        fields.push_back(field);
    }
    if (fields.empty()) throw Refusal{QStringLiteral("no fields")};
    return fields;
}

// Blanks and NULs pad a field at its end; a field other than text loses any whitespace and
// padding at both ends.
Variant fieldValue(const QByteArray& raw, const Field& field, CodePageConverter& decoder) {
    const QString text = QString::fromUtf8(decoder.convert(raw));
    const bool isText = field.type == 'C';
    const auto padding = [isText](QChar c) {
        return c == QLatin1Char(' ') || c == QChar(0) || (!isText && c.isSpace());
    };
    // The end is trimmed first, so the second loop stops at once on a blank field. A text field
    // holding "  AB  " keeps its leading blanks as "  AB", while " 12.5 " in a numeric one gives
    // "12.5".
    qsizetype end = text.size();
    while (end > 0 && padding(text[end - 1])) --end;
    qsizetype begin = 0;
    while (!isText && begin < end && padding(text[begin])) ++begin;
    // A field of nothing but padding becomes null, not an empty text.
    if (begin == end) return Variant::null();
    return Variant(text.mid(begin, end - begin));
}

Table parse(const QByteArray& bytes) {
    if (bytes.size() < kHeaderSize + 1) throw Refusal{QStringLiteral("no dBase header")};
    const unsigned recordCount = littleEndian(bytes, 4, 4);
    const int headerSize = static_cast<int>(littleEndian(bytes, 8, 2));
    const int recordSize = static_cast<int>(littleEndian(bytes, 10, 2));
    // A record size of 0 must stop here, since it is a divisor below.
    if (headerSize < kHeaderSize + 1 || recordSize < 1)
        throw Refusal{QStringLiteral("damaged header")};
    if (headerSize > bytes.size())
        throw Refusal{QStringLiteral("the header takes %1 bytes, the file holds %2")
                          .arg(headerSize)
                          .arg(bytes.size())};

    Table table;
    table.fields = readFields(bytes, headerSize);
    // Starts at 1 for the deletion mark in front of the fields: lengths 3 and 30 need a record of
    // at least 34 bytes.
    int width = 1;
    for (const Field& f : table.fields) width += f.length;
    if (width > recordSize)
        throw Refusal{
            QStringLiteral("the fields take %1 bytes, a record %2").arg(width).arg(recordSize)};
    // Counts whole records only. With 200 bytes, a header of 97 and records of 34, 103 / 34 gives
    // 3, and the byte left over is ignored.
    const qint64 held = (bytes.size() - headerSize) / recordSize;
    if (held < recordCount)
        throw Refusal{QStringLiteral("the header counts %1 records, the file holds %2 whole")
                          .arg(recordCount)
                          .arg(held)};

    // A byte the code page lacks becomes "?".
    CodePageConverter decoder("UTF-8", codePageOf(byteAt(bytes, 29)), 1);
    for (qint64 r = 0; r < recordCount; ++r) {
        // Steps by the record size from the header and not by the sum of the fields, so spare
        // bytes at the end of a record are passed over.
        const int at = headerSize + static_cast<int>(r * recordSize);
        // Records marked as deleted are left out, so the table can hold fewer records than the
        // header counts.
        if (bytes[at] == kDeleted) continue;
        std::vector<Variant> record;
        int offset = at + 1;
        for (const Field& f : table.fields) {
            record.push_back(fieldValue(bytes.mid(offset, f.length), f, decoder));
            offset += f.length;
        }
        table.records.push_back(std::move(record));
    }
    return table;
}

}  // namespace

Table read(const QByteArray& bytes) {
    try {
        return parse(bytes);
    } catch (const Refusal& refusal) {
        platform::raiseInvalidFormat(refusal.what);
    }
}

// Calls parse() and not read(), so that the message can begin with the path. The file is read
// outside the try block, so an error from that step passes to the caller unchanged.
Table readFile(const QString& path) {
    const QByteArray bytes = files::readWholeFile(path);
    try {
        return parse(bytes);
    } catch (const Refusal& refusal) {
        platform::raiseInvalidFormat(path + QStringLiteral(": ") + refusal.what);
    }
}

}  // namespace platform::dbf
