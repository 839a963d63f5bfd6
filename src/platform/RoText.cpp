#include "platform/RoText.h"

#include <algorithm>

namespace platform {

namespace {

ushort folded(QChar c) {
    const ushort u = c.toCaseFolded().unicode();
    if (u == 0x015F) return 0x0219;  // ş (cedilla)
    if (u == 0x0163) return 0x021B;  // ţ (cedilla)
    return u;
}

// Sort weight of one character: letters of the Romanian alphabet are spaced so that
// ă, â follow a, î follows i, ș follows s and ț follows t; other characters keep their
// case-folded code point above the alphabet.
unsigned weight(QChar c) {
    const ushort u = folded(c);
    auto letter = [](char base, unsigned extra) { return 0x10000u + (base - 'a') * 4u + extra; };
    if (u >= 'a' && u <= 'z') return letter(static_cast<char>(u), 0);
    switch (u) {
        case 0x0103:  // ă
            return letter('a', 1);
        case 0x00E2:  // â
            return letter('a', 2);
        case 0x00EE:  // î
            return letter('i', 1);
        case 0x0219:  // ș
            return letter('s', 1);
        case 0x021B:  // ț
            return letter('t', 1);
        default:
            break;
    }
    if (u < 'a') return u;  // digits, blanks and punctuation sort before letters
    return 0x20000u + u;
}

}  // namespace

QString roUpper(const QString& text) {
    QString out = text.toUpper();
    for (QChar& c : out) {
        if (c.unicode() == 0x015E) c = QChar(0x0218);  // Ş -> Ș
        if (c.unicode() == 0x0162) c = QChar(0x021A);  // Ţ -> Ț
    }
    return out;
}

QString roFold(const QString& text) {
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) out[i] = QChar(folded(text[i]));
    return out;
}

QString roSearchKey(const QString& text) {
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        ushort u = folded(text[i]);
        switch (u) {
            case 0x0103:  // ă
            case 0x00E2:  // â
                u = 'a';
                break;
            case 0x00EE:  // î
                u = 'i';
                break;
            case 0x0219:  // ș
                u = 's';
                break;
            case 0x021B:  // ț
                u = 't';
                break;
            default:
                break;
        }
        out[i] = QChar(u);
    }
    return out;
}

QString referenceKey(const QString& text) {
    QList<uint> code = text.trimmed().toUcs4();
    for (uint& c : code) {
        const char32_t f = QChar::toCaseFolded(static_cast<char32_t>(c));
        if (f >= 0x80 || c < 0x80) c = f;
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(code.constData()), code.size());
}

QString referenceKeyBound(const QString& key, bool upper) {
    qsizetype n = 0;
    while (n < key.size() && key[n].unicode() < 0x80) ++n;
    QString bound = key.left(n);
    if (upper && n > 0) bound[n - 1] = QChar(bound[n - 1].unicode() + 1);
    return bound;
}

int roCompareNoCase(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned wa = weight(a[i]), wb = weight(b[i]);
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace platform
