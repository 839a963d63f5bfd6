/*
 * Builds pieces of SQL text for readers of Vu_LINII and runs no query itself. LITM, MARCA, TERT
 * and COD pass through coloana, which puts the alias in front when there is one. References are
 * compared by key through ref_key and ref_key_bound, so the connection that runs these texts must
 * provide those functions.
 */
#include "data/OpenLines.h"

#include <QStringList>

#include "platform/RoText.h"

namespace data {

namespace {

QString coloana(const QString& alias, const char* nume) {
    const QString column = QString::fromLatin1(nume);
    return alias.isEmpty() ? column : alias + QLatin1Char('.') + column;
}

}  // namespace

QString conditieLinieDeschisa(const QString& alias) {
    return QStringLiteral("ifnull(%1, '') <> 'A'").arg(coloana(alias, "LITM"));
}

QString tiparPrefix(QString text) {
    // The backslash goes first, or the ones added for % and _ would be doubled in turn. For 4_1
    // the pattern is 4\_1%.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    text.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return text + QLatin1Char('%');
}

// Patterns are appended in the order of their placeholders, so values for placeholders earlier in
// the statement must already be in params.
QString subConturiSql(const std::vector<QString>& conturi, platform::db::Params& params,
                      const QString& coloana) {
    QStringList conditii;
    for (const QString& cont : conturi) {
        conditii << QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(coloana);
        params.push_back(tiparPrefix(cont));
    }
    return conditii.isEmpty()
               ? QStringLiteral("0")
               : QLatin1Char('(') + conditii.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QString referintaGrup(const QString& alias) { return cheieReferintaSql(coloana(alias, "MARCA")); }

QString cheieReferinta(const QString& marca) { return platform::referenceKey(marca); }

QString cheieReferintaSql(const QString& expresie) {
    return QStringLiteral("ref_key(%1)").arg(expresie);
}

// The OR branches just narrow the search; the key equality after them decides. Text below '!'
// begins with a blank or control character, and text from char(128) on begins beyond ASCII, which
// the range on the key could miss.
QString referintaCheie(const QString& alias, const QString& cheie, const QString& tert) {
    const QString marca = coloana(alias, "MARCA");
    const QString alTertului = tert.isEmpty() ? QString()
                                              : coloana(alias, "TERT") + QStringLiteral(" = ") +
                                                    tert + QStringLiteral(" AND ");
    return QStringLiteral(
               "(%4%1 >= ref_key_bound(%2, 0) AND %1 < ref_key_bound(%2, 1) OR %4%1 < '!' OR "
               "%4%1 >= char(128)) AND %3 = %2")
        .arg(marca, cheie, referintaGrup(alias), alTertului);
}

QString referintaEgala(const QString& alias, const QString& expresie) {
    return referintaGrup(alias) + QStringLiteral(" = ") + cheieReferintaSql(expresie);
}

// nullif makes an empty code Null, so coalesce covers both cases.
QString monedaLinie(const QString& alias) {
    return QStringLiteral("coalesce(nullif(%1, ''), 'LEI') COLLATE NOCASE")
        .arg(coloana(alias, "COD"));
}

}  // namespace data
