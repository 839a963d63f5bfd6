/*
 * Makes texts fit for XML in two stages: holdable() blanks what the format cannot carry, and
 * escaped() runs it first, then replaces markup characters and line whitespace.
 */
#include "platform/XmlText.h"

namespace platform::xmltext {

namespace {

bool forbidden(char16_t c) {
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF;
}

}  // namespace

QString holdable(const QString& text) {
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        // A proper pair is one character beyond U+FFFF; both halves are kept and the second is
        // skipped, or it would be blanked as unpaired on the next turn.
        if (c.isHighSurrogate() && i + 1 < out.size() && out[i + 1].isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate() || forbidden(c.unicode())) {
            // One blank per code unit keeps the length and the positions of the rest.
            out[i] = QLatin1Char(' ');
        }
    }
    return out;
}

QString escaped(const QString& text) {
    const QString held = holdable(text);
    QString out;
    // A lower bound only, as each replacement is longer than its character.
    out.reserve(held.size());
    for (const QChar c : held) {
        switch (c.unicode()) {
            case '&':
                out += QLatin1String("&amp;");
                break;
            case '<':
                out += QLatin1String("&lt;");
                break;
            case '>':
                out += QLatin1String("&gt;");
                break;
            case '\'':
                out += QLatin1String("&apos;");
                break;
            case '"':
                out += QLatin1String("&quot;");
                break;
            case '\t':
                out += QLatin1String("&#x9;");
                break;
            case '\n':
                out += QLatin1String("&#xA;");
                break;
            case '\r':
                out += QLatin1String("&#xD;");
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace platform::xmltext
