#include "data/PartnerDocuments.h"

#include "data/OpenLines.h"
#include "data/ParametriSocietate.h"
#include "platform/Rounding.h"
#include "platform/db/Recordset.h"

namespace data {

namespace {

// The partner's lines l under the reference g.REF (a group's key), sought through the partner's
// references (data::referintaCheie).
QString liniiReferinta() {
    return referintaCheie(QStringLiteral("l"), QStringLiteral("g.REF"), QStringLiteral("g.TERT"));
}

// The lines l of the groups g (partner TERT, account CONT, reference REF as liniiReferinta
// takes it), as a FROM clause. The index is named: a condition on l's date would draw the
// planner to the account's index, read again for each group.
QString liniiGrupuri(const QString& grupuri) {
    return grupuri +
           QStringLiteral(" JOIN Vu_LINII l INDEXED BY TertMarca ON %1 AND l.CONT = g.CONT")
               .arg(liniiReferinta());
}

// Whether the lines of a group settle it, as an aggregate over one row per currency of the
// group: the currency's totals in lei `lei` and in the currency `dev`.
QString soldat(const QString& lei, const QString& dev) {
    return QStringLiteral(
               "round_half_even(total(%1), 2) = 0 AND max(abs(round_half_even(%2, 2))) = 0")
        .arg(lei, dev);
}

}  // namespace

bool ExistaDocumentTert(const QString& partner, const QString& reference) {
    const long long partnerCode = platform::Variant(partner).toInt64();
    RecordsetPtr lines =
        DeschideRecordset(QStringLiteral("SELECT NDI FROM Vu_LINII WHERE TERT = ? AND %1 LIMIT 1")
                              .arg(referintaEgala()),
                          {partnerCode, reference});
    const bool found = lines->recordCount() != 0;
    InchideRecordset(lines);
    return found;
}

RecordsetPtr GetLiniiDocumentTert(int side, const QString& reference, long partner) {
    const QString sql =
        QStringLiteral("SELECT * FROM Vu_LINII WHERE TERT = ? AND %1 AND %2 <> 0")
            .arg(referintaEgala(), side == -1 ? QStringLiteral("DEBIT") : QStringLiteral("CREDIT"));
    return getDisconectedRecordset(sql, false, {partner, reference});
}

void MarcheazaLiniiDocument(Connection& connection, const QString& reference, long partner,
                            const QString& account, bool clear) {
    if (account.isEmpty()) return;
    connection.execute(
        QStringLiteral("UPDATE Vu_LINII SET LITM = ? WHERE rowid IN (SELECT l.rowid FROM %1)")
            .arg(liniiGrupuri(QStringLiteral("(SELECT ? AS TERT, ? AS CONT, %1 AS REF) g")
                                  .arg(cheieReferintaSql()))),
        {clear ? platform::Variant::null() : platform::Variant("A"),
         static_cast<long long>(partner), account, reference});
}

std::int64_t MarcheazaGrupuriSoldatePanaLa(Connection& connection, const QDate& day) {
    // The table read in its order: through the partner index the lines of a partner would be
    // read again for each of its groups.
    connection.execute(
        QStringLiteral(
            "WITH Linii AS (SELECT l.rowid AS RID, l.TERT, l.CONT, %1 AS REF, %2 AS MONEDA, "
            "l.DEBIT - l.CREDIT AS LEI, l.DEVDEBIT - l.DEVCREDIT AS DEV FROM Vu_LINII l NOT "
            "INDEXED WHERE l.TERT IS NOT NULL AND %1 <> '' AND l.DATAINR < date(?, '+1 day')), "
            "Soldate AS (SELECT TERT, CONT, REF FROM (SELECT TERT, CONT, REF, total(LEI) AS LEI, "
            "total(DEV) AS DEV FROM Linii GROUP BY TERT, CONT, REF, MONEDA) "
            "GROUP BY TERT, CONT, REF HAVING %3) "
            "UPDATE Vu_LINII SET LITM = 'A' WHERE rowid IN (SELECT RID FROM Linii "
            "JOIN Soldate USING (TERT, CONT, REF))")
            .arg(referintaGrup(QStringLiteral("l")), monedaLinie(QStringLiteral("l")),
                 soldat(QStringLiteral("LEI"), QStringLiteral("DEV"))),
        {day});
    return connection.rowsAffected();
}

void RejudecaGrupuriNota(Connection& connection, long note, NotaJudecata nota) {
    RejudecaGrupuriLinii(connection, QStringLiteral("NDI = ?"), {static_cast<long long>(note)},
                         nota);
}

void RejudecaGrupuriLinii(Connection& connection, const QString& conditie,
                          const platform::db::Params& params, NotaJudecata nota) {
    // Each line of the families (partner, synthetic account, reference) of the note's partner
    // lines, with whether it is in the journal before the write (INAINTE) and after it (DUPA);
    // each group and each family with whether those lines settle it before and after. The lines
    // are summed as they are read; only the groups to judge read theirs again.
    // A line of the note is in the journal only after a write, only before a leave; any other
    // line in both. A group a leaving note had a line in is judged in any case: whatever marked
    // it (the bank's tolerance, a hand) counted that line.
    const bool scrisa = nota == NotaJudecata::Scrisa;
    const QString altaNota = QStringLiteral("l.rowid NOT IN (SELECT RID FROM Nota)");
    const auto soldatoare = [](const QString& cand) {
        return QStringLiteral("sum(%1 > 0) > 0 AND ").arg(cand) +
               soldat(QStringLiteral("LEI_") + cand, QStringLiteral("DEV_") + cand);
    };
    const QString sume = QStringLiteral(
        "sum(INAINTE) AS INAINTE, sum(DUPA) AS DUPA, total(CASE WHEN INAINTE THEN LEI END) AS "
        "LEI_INAINTE, total(CASE WHEN INAINTE THEN DEV END) AS DEV_INAINTE, total(CASE WHEN "
        "DUPA THEN LEI END) AS LEI_DUPA, total(CASE WHEN DUPA THEN DEV END) AS DEV_DUPA");
    const QString judecata =
        QStringLiteral("%1 AS INAINTE, %2 AS DUPA")
            .arg(soldatoare(QStringLiteral("INAINTE")), soldatoare(QStringLiteral("DUPA")));
    const QString sql =
        QStringLiteral(
            "WITH Nota AS MATERIALIZED (SELECT rowid AS RID FROM Vu_LINII WHERE %8), "
            "g AS (SELECT DISTINCT TERT, substr(CONT, 1, 3) AS SINTETIC, %1 AS REF "
            "FROM Vu_LINII WHERE rowid IN (SELECT RID FROM Nota) AND TERT IS NOT NULL AND "
            "%1 <> ''), "
            "Linii AS NOT MATERIALIZED (SELECT l.rowid AS RID, l.TERT, l.CONT, g.SINTETIC, g.REF, "
            "%2 AS MONEDA, l.DEBIT - l.CREDIT AS LEI, l.DEVDEBIT - l.DEVCREDIT AS DEV, "
            "%6 AS INAINTE, %7 AS DUPA "
            "FROM g JOIN Vu_LINII l INDEXED BY TertMarca ON %3 AND substr(l.CONT, 1, 3) = "
            "g.SINTETIC COLLATE NOCASE), "
            "Sume AS (SELECT TERT, CONT, SINTETIC, REF, MONEDA, %4 FROM Linii "
            "GROUP BY TERT, CONT, SINTETIC, REF, MONEDA), "
            "Grupuri AS (SELECT TERT, CONT, SINTETIC, REF, %5, sum(INAINTE) <> sum(DUPA) AS "
            "ATINS FROM Sume GROUP BY TERT, CONT, SINTETIC, REF), "
            "Familii AS (SELECT TERT, SINTETIC, REF, %5 FROM (SELECT TERT, SINTETIC, REF, MONEDA, "
            "sum(INAINTE) AS INAINTE, sum(DUPA) AS DUPA, total(LEI_INAINTE) AS LEI_INAINTE, "
            "total(DEV_INAINTE) AS DEV_INAINTE, total(LEI_DUPA) AS LEI_DUPA, total(DEV_DUPA) AS "
            "DEV_DUPA FROM Sume GROUP BY TERT, SINTETIC, REF, MONEDA) GROUP BY TERT, SINTETIC, "
            "REF), "
            "Judecate AS (SELECT l.RID, gr.DUPA AS SOLDAT FROM Grupuri gr "
            "JOIN Familii f USING (TERT, SINTETIC, REF) CROSS JOIN Linii l ON l.TERT = gr.TERT "
            "AND l.CONT = gr.CONT AND l.SINTETIC = gr.SINTETIC AND l.REF = gr.REF "
            "WHERE l.DUPA AND (gr.DUPA OR gr.INAINTE OR f.INAINTE AND NOT f.DUPA%9)) "
            "UPDATE Vu_LINII SET LITM = CASE WHEN rowid IN (SELECT RID FROM Judecate WHERE "
            "SOLDAT) THEN 'A' END WHERE rowid IN (SELECT RID FROM Judecate)")
            .arg(referintaGrup(), monedaLinie(QStringLiteral("l")), liniiReferinta(), sume,
                 judecata, scrisa ? altaNota : QStringLiteral("1"),
                 scrisa ? QStringLiteral("1") : altaNota, conditie,
                 scrisa ? QString() : QStringLiteral(" OR gr.ATINS"));
    connection.execute(sql, params);
}

QString conditieLinieDeschisaLa(const QString& alias, const QDate& day,
                                platform::db::Params& params) {
    params.push_back(day);
    params.push_back(day);
    params.push_back(day);
    const QString a = alias + QLatin1Char('.');
    // The group's lines (under aliases of their own: the caller's may be "l"), sought through the
    // partner's references by the index named: a condition on their date would draw the planner
    // to the date's index. They are read once, each with its amounts up to the day and whether it
    // is up to the day and marked; a group of one currency (nearly every one) is judged on those
    // totals, one of several again currency by currency.
    const QString linii =
        QStringLiteral(
            "SELECT linii_grup.MONEDA, linii_grup.LITM, linii_grup.IN_ZI, CASE WHEN "
            "linii_grup.IN_ZI THEN linii_grup.DEBIT - linii_grup.CREDIT END AS LEI, CASE WHEN "
            "linii_grup.IN_ZI THEN linii_grup.DEVDEBIT - linii_grup.DEVCREDIT END AS DEV FROM "
            "(SELECT linie_grup.*, %1 AS MONEDA, coalesce(linie_grup.DATAINR < date(?, '+1 "
            "day'), 0) AS IN_ZI FROM Vu_LINII linie_grup INDEXED BY TertMarca WHERE %2 AND "
            "linie_grup.CONT = %3CONT) linii_grup")
            .arg(monedaLinie(QStringLiteral("linie_grup")),
                 referintaCheie(QStringLiteral("linie_grup"), referintaGrup(alias),
                                a + QStringLiteral("TERT")),
                 a);
    const QString peMonede = QStringLiteral(
                                 "SELECT %1 FROM (SELECT total(LEI) AS LEI, total(DEV) AS DEV "
                                 "FROM (%2) GROUP BY MONEDA)")
                                 .arg(soldat(QStringLiteral("LEI"), QStringLiteral("DEV")), linii);
    return QStringLiteral(
               "CASE WHEN %1TERT IS NOT NULL AND %2 <> '' AND %1DATAINR < date(?, '+1 day') "
               "THEN NOT (SELECT CASE WHEN min(MONEDA) = max(MONEDA) THEN %6 = 0 AND %7 = 0 ELSE "
               "(%3) END OR min(IN_ZI AND ifnull(LITM, '') = 'A') FROM (%4)) ELSE %5 END")
        .arg(a, referintaGrup(alias), peMonede, linii, conditieLinieDeschisa(alias),
             platform::laBanSql(QStringLiteral("total(LEI)")),
             platform::laBanSql(QStringLiteral("total(DEV)")));
}

QString GetContTipTert(long kind) {
    switch (kind) {
        case 1:
            return ContFurnizori.left(3);
        case 2:
            return ContClienti.left(3);
        case 4:
            return ContDebitori;
        case 5:
            return ContCreditori;
        default:
            return QString();
    }
}

}  // namespace data
