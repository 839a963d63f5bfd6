/*
 * Decides whether a journal group belongs to a VAT payer and under which code it is declared, and
 * prepares the company's own identity and address. PlatitoriTVA loads the coded partners once into
 * a map, while partners without a code are looked up by name in the database when asked.
 * partenerD394 ties these together: it trims the code, tests for a payer, and only then strips the
 * prefix and checks the digits. The blank-trimming helpers at the top serve both the company's and
 * the partners' codes.
 */
#include "vat/declarations/D394Partners.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/Error.h"
#include "platform/XmlText.h"
#include "platform/db/Recordset.h"

namespace vat::declarations {

namespace {

const QLatin1Char kBlanc(' ');

bool incepeCu(const QString& text, QChar litera) {
    return !text.isEmpty() && text.at(0).toUpper() == litera;
}

// The key under which a code compares as the database's NOCASE does: ASCII letters folded.
QString cheie(const QString& cod) {
    QString k = cod;
    for (QChar& c : k)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = c.toUpper();
    return k;
}

// A column's text, `implicit` when it is Null or empty text.
QString textSau(const platform::db::Recordset& info, const char* coloana,
                const QString& implicit = QStringLiteral(" ")) {
    const QString text = info[QLatin1String(coloana)].textOrEmpty();
    return text.isEmpty() ? implicit : text;
}

}  // namespace

QString faraBlancuriInainte(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == kBlanc) ++i;
    return text.mid(i);
}

QString faraBlancuri(const QString& text) {
    QString t = faraBlancuriInainte(text);
    while (t.endsWith(kBlanc)) t.chop(1);
    return t;
}

QString codFaraRO(const QString& cod) {
    // Trimming comes first so that a prefix after leading blanks is still seen. A code of just
    // "RO" ends up empty, which cuiSocietate and refuzIdentificareD394 both treat as missing.
    const QString c = faraBlancuri(cod);
    return c.startsWith(QLatin1String("RO"), Qt::CaseInsensitive) ? faraBlancuriInainte(c.mid(2))
                                                                  : c;
}

QString cuiSocietate(const platform::Variant& codFiscal) {
    const QString cod = codFaraRO(codFiscal.textOrEmpty());
    if (cod.isEmpty())
        throw platform::Error(platform::kErrInvalidUseOfNull,
                              QStringLiteral("Invalid use of Null"));
    return cod;
}

QString campText(const QString& text) {
    QString t = platform::xmltext::holdable(text);
    // Line breaks and tabs are valid XML characters, so they need this replacement of their own to
    // keep the field on one line.
    for (QChar& c : t)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t')) c = kBlanc;
    return t;
}

SocietateD394 societateD394(const platform::db::Recordset& info) {
    SocietateD394 s;
    s.cui = cuiSocietate(info[QStringLiteral("CODFISCAL")]);
    s.den = textSau(info, "DENUMIRE");
    s.judet = textSau(info, "JUDET1");
    s.oras = textSau(info, "ORAS1");
    s.strada = textSau(info, "STRADA1");
    s.nr = textSau(info, "NR1");
    s.bloc = textSau(info, "BLOC1", QStringLiteral("  "));
    s.ap = textSau(info, "AP1");
    s.telefon = textSau(info, "TELEFON1");
    s.fax = textSau(info, "FAX1");
    s.mail = textSau(info, "EMAIL1");
    return s;
}

QString adresaFaraBlancuri(const QStringList& parti) {
    // The blank defaults set by societateD394 vanish here: "Cluj", " ", "Lunga", "5", "  ", " "
    // gives "Cluj Lunga 5".
    QStringList scrise;
    for (const QString& parte : parti)
        if (const QString p = parte.trimmed(); !p.isEmpty()) scrise << p;
    return scrise.join(kBlanc);
}

QString adresaD394(const SocietateD394& s) {
    return adresaFaraBlancuri({s.judet, s.oras, s.strada, s.nr, s.bloc, s.ap});
}

QString codPartenerD394(const QString& cod) {
    QString c = cod;
    // The "O" must follow the "R" directly: "R O12" becomes "O12", which then fails the digit test
    // in partenerD394. A lone "R" becomes empty and fails it too.
    if (incepeCu(c, QLatin1Char('R'))) {
        c.remove(0, 1);
        if (incepeCu(c, QLatin1Char('O'))) c.remove(0, 1);
    }
    return faraBlancuriInainte(c);
}

// try_emplace keeps the first entry for a key, so ORDER BY COD is what lets the lowest COD decide;
// an assignment would let the highest win. The connection is kept by reference for platitorFaraCod
// and must outlive this object.
PlatitoriTVA::PlatitoriTVA(platform::db::Connection& db) : db_(db) {
    for (platform::db::Recordset rs = db.query(QStringLiteral(
             "SELECT trim(CODFISCAL), CT FROM Vu_TER WHERE CODFISCAL IS NOT NULL ORDER BY COD"));
         !rs.eof(); rs.moveNext())
        platitori_.try_emplace(
            cheie(rs.value(0).toText()),
            faraBlancuriInainte(rs.value(1).textOrEmpty()).startsWith(QLatin1String("RO")));
}

bool PlatitoriTVA::platitor(const QString& cod) const {
    // A code that no partner has counts as not a payer, so its group is left out rather than
    // refused.
    const auto gasit = platitori_.find(cheie(cod));
    return gasit != platitori_.end() && gasit->second;
}

// GLOB is case-sensitive, which matches the "RO" test made for partners with a code.
bool PlatitoriTVA::platitorFaraCod(const QString& nume) const {
    return db_
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Vu_TER WHERE NUME = ?"
                               " AND trim(coalesce(CODFISCAL, '')) = ''"
                               " AND ltrim(CT) GLOB 'RO*')"),
                {nume})
        .toBool();
}

PartenerD394 partenerD394(const PlatitoriTVA& platitori, const GrupJurnalD394& g, bool cumparare) {
    using Stare = PartenerD394::Stare;
    if (g.nume.isNull()) return {};
    // The lookup needs the code with its prefix, as the map's keys are stored, so codPartenerD394
    // must not run before it. A payer found by name has an empty code, fails the digit test and is
    // thus refused.
    const QString stocat = faraBlancuri(g.cod.textOrEmpty());
    if (!(stocat.isEmpty() ? platitori.platitorFaraCod(g.nume.toText())
                           : platitori.platitor(stocat)))
        return {};
    const QString cod = codPartenerD394(stocat);
    static const QRegularExpression kCifre(QStringLiteral("^[0-9]{1,10}$"));
    // With "RO7" the code is "7": accepted for a sale, refused for a purchase.
    if (!kCifre.match(cod).hasMatch() || (cumparare && cod.size() < 2)) return {Stare::Respins, {}};
    return {Stare::Declarat, cod};
}

}  // namespace vat::declarations
