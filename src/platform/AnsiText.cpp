/*
 * Converts text between encodings with iconv and writes Windows-1250 files. windows1250() first
 * brings the text into a form the code page can hold, then passes it as UTF-32 units to a
 * CodePageConverter; writeWindows1250() saves the resulting bytes.
 */
#include "platform/AnsiText.h"

#include <QSaveFile>
#include <QSysInfo>
#include <algorithm>
#include <cerrno>

#include "platform/Error.h"

namespace platform {

CodePageConverter::CodePageConverter(const char* to, const char* from, int unitSize)
    : cd_(iconv_open(to, from)), unitSize_(unitSize) {
    // iconv_open() signals failure with -1. Throwing here means the destructor does not run, so
    // iconv_close() never gets that value.
    if (cd_ == reinterpret_cast<iconv_t>(-1))
        throw Error(kErrInvalidFormat, QStringLiteral("Unknown code page %1 or %2")
                                           .arg(QLatin1String(from), QLatin1String(to)));
}

CodePageConverter::~CodePageConverter() { iconv_close(cd_); }

QByteArray CodePageConverter::convert(QByteArray in) {
    // A unit never takes more than four bytes in the output, "?" one.
    QByteArray out(in.size() * 4, Qt::Uninitialized);
    char* inPtr = in.data();
    std::size_t inLeft = static_cast<std::size_t>(in.size());
    char* outPtr = out.data();
    std::size_t outLeft = static_cast<std::size_t>(out.size());
    // Puts the descriptor back into its initial state, so one converter can serve many calls.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) break;
        // These two mean an invalid, unconvertible or cut-off unit, which is replaced below; other
        // errors end the loop.
        if (errno != EILSEQ && errno != EINVAL) break;
        // A cut-off tail may be shorter than a unit: with units of 4 and 2 bytes left, 2 are
        // skipped.
        const std::size_t skipped = std::min(static_cast<std::size_t>(unitSize_), inLeft);
        inPtr += skipped;
        inLeft -= skipped;
        *outPtr++ = '?';
        --outLeft;
    }
    out.truncate(static_cast<int>(outPtr - out.data()));
    return out;
}

namespace {

// The text as Windows-1250 writes it: composed, lines ending in CR LF, s and t with comma
// below in their cedilla forms.
QString windows1250Form(const QString& text) {
    // Composing comes first, so that s followed by a combining comma is one character when the
    // replacements look for it.
    QString form = text.normalized(QString::NormalizationForm_C);
    // Existing CR LF pairs shrink to LF first; otherwise the next step would turn them into CR CR
    // LF.
    form.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QStringLiteral("\n"), QStringLiteral("\r\n"))
        .replace(QChar(0x0218), QChar(0x015E))
        .replace(QChar(0x0219), QChar(0x015F))
        .replace(QChar(0x021A), QChar(0x0162))
        .replace(QChar(0x021B), QChar(0x0163));
    return form;
}

}  // namespace

QByteArray windows1250(const QString& text) {
    // In UTF-32 a character beyond the 16-bit range is one unit and so becomes one "?", not two.
    const QList<uint> units = windows1250Form(text).toUcs4();
    const char* unicode = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-32LE" : "UTF-32BE";
    CodePageConverter converter("CP1250", unicode, static_cast<int>(sizeof(uint)));
    return converter.convert(QByteArray(reinterpret_cast<const char*>(units.data()),
                                        static_cast<qsizetype>(units.size() * sizeof(uint))));
}

void writeWindows1250(const QString& path, const QString& text) {
    const QByteArray bytes = windows1250(text);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Error(kErrFileAccess, QStringLiteral("Path/File access error: ") + path);
}

}  // namespace platform
