#include "data/PartnerDocuments.h"

#include <QStringList>
#include <utility>

#include "data/CurrencyItems.h"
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
    // read again for each of its groups. A group of one money is settled by its totals; one of
    // several, by its book value (data::articolSoldatSql), its lines read again by row id for the
    // columns the fold needs.
    connection.execute(
        QStringLiteral(
            "WITH Linii AS MATERIALIZED (SELECT l.rowid AS RID, l.TERT, l.CONT, %1 AS REF, "
            "upper(%2) AS MONEDA, l.DEBIT - l.CREDIT AS LEI, l.DEVDEBIT - l.DEVCREDIT AS DEV "
            "FROM Vu_LINII l NOT INDEXED WHERE l.TERT IS NOT NULL AND %1 <> '' AND "
            "l.DATAINR < date(?, '+1 day')), "
            "Sume AS MATERIALIZED (SELECT TERT, CONT, REF, min(MONEDA) = max(MONEDA) AS "
            "UNA, %3 AS SOLDAT FROM Linii GROUP BY TERT, CONT, REF), "
            "Soldate AS (SELECT TERT, CONT, REF FROM Sume WHERE UNA AND SOLDAT UNION ALL "
            "SELECT TERT, CONT, REF FROM (SELECT l.TERT, l.CONT, l.REF, %4 FROM Sume s "
            "JOIN Linii l USING (TERT, CONT, REF) CROSS JOIN Vu_LINII v ON v.rowid = l.RID "
            "WHERE NOT s.UNA) GROUP BY TERT, CONT, REF HAVING %5) "
            "UPDATE Vu_LINII SET LITM = 'A' WHERE rowid IN (SELECT RID FROM Linii "
            "JOIN Soldate USING (TERT, CONT, REF))")
            .arg(referintaGrup(QStringLiteral("l")), monedaLinie(QStringLiteral("l")),
                 platform::laBanSql(QStringLiteral("total(LEI)")) + QStringLiteral(" = 0 AND ") +
                     platform::laBanSql(QStringLiteral("total(DEV)")) + QStringLiteral(" = 0"),
                 coloaneArticol(QStringLiteral("v")), articolSoldatSql()),
        {day});
    return connection.rowsAffected();
}

void RejudecaGrupuri(Connection& connection, const LiniiSchimbate& linii) {
    // Each line of the families (partner, synthetic account, reference) of the lines that leave
    // or were written, those families that keep a line, with whether it is in the journal before
    // the change (INAINTE) and after it (DUPA); each group and each family with whether those
    // lines settle it before and after. A group or family of one money is settled by its totals;
    // one of several by its book value (data::articolSoldatSql), its lines read again by row id
    // for the columns the fold needs: a group before the change only when a line of it changed, a
    // family only when it holds more than one group. A group a leaving line was in is judged in
    // any case: whatever marked it (the bank's tolerance, a hand) counted that line.
    const QString l = QStringLiteral("l");
    const QString s = QStringLiteral("s");
    const auto conditie = [](const QString& c, const QString& alias) {
        return c.isEmpty() ? QStringLiteral("0") : c.arg(alias);
    };
    // Whether the totals of one money (`moneda`: its code) settle: `n` lines, `lei` and `dev`.
    const auto totaluri = [](const QString& n, const QString& lei, const QString& dev,
                             const QString& moneda) {
        return QStringLiteral("(%1 > 0 AND %2 = 0 AND (%3 = 'LEI' OR %4 = 0))")
            .arg(n, platform::laBanSql(lei), moneda, platform::laBanSql(dev));
    };
    // Those of a group, summed from its lines, before (`cand` INAINTE) or after (DUPA).
    const auto totaluriGrup = [&totaluri](const QString& cand) {
        const QString filtru = QStringLiteral(" FILTER (WHERE %1)").arg(cand);
        return totaluri(QStringLiteral("count(*)") + filtru, QStringLiteral("total(LEI)") + filtru,
                        QStringLiteral("total(DEV)") + filtru, QStringLiteral("min(MONEDA)"));
    };
    // Those of a family, summed from its groups' totals (I before, D after).
    const auto totaluriFamilie = [&totaluri](const QString& cand) {
        return totaluri(
            QStringLiteral("sum(N_%1)").arg(cand), QStringLiteral("total(LEI_%1)").arg(cand),
            QStringLiteral("total(DEV_%1)").arg(cand), QStringLiteral("min(MONEDA_MIN)"));
    };
    // The fold of the lines of gr's group (its account too when `grup`) before or after.
    const auto pliat = [](bool grup, const QString& cand) {
        return QStringLiteral(
                   "(SELECT {SOLDAT} FROM (SELECT {COLOANE} FROM Linii x CROSS JOIN Vu_LINII v ON "
                   "v.rowid = x.RID WHERE x.TERT = gr.TERT AND x.SINTETIC = gr.SINTETIC AND x.REF "
                   "= gr.REF%1 AND x.%2))")
            .arg(grup ? QStringLiteral(" AND x.CONT = gr.CONT") : QString(), cand);
    };
    QStringList atinse;  // the lines whose families are judged
    for (const QString& c : {linii.pleaca, linii.scrise})
        if (!c.isEmpty()) atinse << c.arg(QStringLiteral("m"));
    if (atinse.isEmpty()) return;
    QString sql = QStringLiteral(
        "WITH g AS MATERIALIZED (SELECT DISTINCT m.TERT, substr(m.CONT, 1, 3) AS SINTETIC, "
        "{REF} AS REF FROM Vu_LINII m WHERE ({ATINSE}) AND m.TERT IS NOT NULL AND {REF} <> ''), "
        "f AS NOT MATERIALIZED (SELECT * FROM g WHERE EXISTS (SELECT 1 FROM Vu_LINII s INDEXED BY "
        "TertMarca WHERE {CHEIE_S} AND substr(s.CONT, 1, 3) = g.SINTETIC COLLATE NOCASE AND NOT "
        "{PLECA_S})), "
        "Linii AS MATERIALIZED (SELECT l.rowid AS RID, l.TERT, l.CONT, f.SINTETIC, f.REF, "
        "upper({MONEDA}) AS MONEDA, l.DEBIT - l.CREDIT AS LEI, l.DEVDEBIT - l.DEVCREDIT AS DEV, "
        "NOT {SCRISE_L} AS INAINTE, NOT {PLECA_L} AS DUPA FROM f JOIN Vu_LINII l "
        "INDEXED BY TertMarca ON {CHEIE_L} AND substr(l.CONT, 1, 3) = f.SINTETIC COLLATE NOCASE), "
        "Grupuri AS MATERIALIZED (SELECT TERT, CONT, SINTETIC, REF, min(MONEDA) AS MONEDA_MIN, "
        "max(MONEDA) AS MONEDA_MAX, count(*) FILTER (WHERE INAINTE) AS N_I, total(LEI) FILTER "
        "(WHERE INAINTE) AS LEI_I, total(DEV) FILTER (WHERE INAINTE) AS DEV_I, count(*) FILTER "
        "(WHERE DUPA) AS N_D, total(LEI) FILTER (WHERE DUPA) AS LEI_D, total(DEV) FILTER (WHERE "
        "DUPA) AS DEV_D, max(NOT DUPA) AS ATINS, CASE WHEN min(MONEDA) = max(MONEDA) THEN {GR_D} "
        "ELSE {PLIAT_GR_D} END AS SOLDAT_D, CASE WHEN min(MONEDA) = max(MONEDA) THEN {GR_I} WHEN "
        "max(INAINTE <> DUPA) THEN {PLIAT_GR_I} END AS SOLDAT_I FROM Linii gr "
        "GROUP BY TERT, CONT, SINTETIC, REF), "
        "Desfacute AS MATERIALIZED (SELECT TERT, SINTETIC, REF FROM Grupuri gr GROUP BY TERT, "
        "SINTETIC, REF HAVING count(*) > 1 AND CASE WHEN min(MONEDA_MIN) = max(MONEDA_MAX) THEN "
        "{FA_I} AND NOT {FA_D} ELSE {PLIAT_FA_I} AND NOT {PLIAT_FA_D} END), "
        "Judecate AS MATERIALIZED (SELECT x.RID, gr.SOLDAT_D AS SOLDAT FROM Grupuri gr "
        "CROSS JOIN Linii x ON x.TERT = gr.TERT AND x.CONT = gr.CONT AND x.SINTETIC = "
        "gr.SINTETIC AND x.REF = gr.REF WHERE x.DUPA AND (gr.SOLDAT_D OR gr.SOLDAT_I OR "
        "gr.ATINS OR EXISTS (SELECT 1 FROM Desfacute d WHERE +d.TERT = gr.TERT AND "
        "+d.SINTETIC = gr.SINTETIC AND +d.REF = gr.REF))) "
        "UPDATE Vu_LINII SET LITM = CASE WHEN j.SOLDAT THEN 'A' END FROM Judecate j "
        "WHERE Vu_LINII.rowid = j.RID");
    const QString inainte = QStringLiteral("INAINTE");
    const QString dupa = QStringLiteral("DUPA");
    const std::pair<const char*, QString> parti[] = {
        {"{GR_I}", totaluriGrup(inainte)},
        {"{GR_D}", totaluriGrup(dupa)},
        {"{FA_I}", totaluriFamilie(QStringLiteral("I"))},
        {"{FA_D}", totaluriFamilie(QStringLiteral("D"))},
        {"{PLIAT_GR_I}", pliat(true, inainte)},
        {"{PLIAT_GR_D}", pliat(true, dupa)},
        {"{PLIAT_FA_I}", pliat(false, inainte)},
        {"{PLIAT_FA_D}", pliat(false, dupa)},
        {"{REF}", referintaGrup(QStringLiteral("m"))},
        {"{ATINSE}", atinse.join(QStringLiteral(" OR "))},
        {"{CHEIE_S}", referintaCheie(s, QStringLiteral("g.REF"), QStringLiteral("g.TERT"))},
        {"{PLECA_S}", conditie(linii.pleaca, s)},
        {"{MONEDA}", monedaLinie(l)},
        {"{SCRISE_L}", conditie(linii.scrise, l)},
        {"{PLECA_L}", conditie(linii.pleaca, l)},
        {"{CHEIE_L}", referintaCheie(l, QStringLiteral("f.REF"), QStringLiteral("f.TERT"))},
        {"{COLOANE}", coloaneArticol(QStringLiteral("v"))},
        {"{SOLDAT}", articolSoldatSql()},
    };
    for (const auto& [nume, text] : parti) sql.replace(QLatin1String(nume), text);
    connection.execute(sql, linii.params);
}

void RejudecaGrupuriNota(Connection& connection, long note, NotaJudecata nota) {
    // A line of the note is in the journal only after a write, only before a leave.
    const QString aNotei = QStringLiteral("(%1.NDI = ?1)");
    const bool scrisa = nota == NotaJudecata::Scrisa;
    RejudecaGrupuri(
        connection,
        {scrisa ? QString() : aNotei, scrisa ? aNotei : QString(), {static_cast<long long>(note)}});
}

void RejudecaGrupuriLinii(Connection& connection, const QString& conditie,
                          const platform::db::Params& params, NotaJudecata nota) {
    // The lines are set aside by row id, so that the condition and its values are read once.
    connection.execute(QStringLiteral("DROP TABLE IF EXISTS temp.LiniiJudecate"));
    connection.execute(QStringLiteral("CREATE TEMP TABLE LiniiJudecate AS SELECT rowid AS RID "
                                      "FROM Vu_LINII WHERE ") +
                           conditie,
                       params);
    const QString alese = QStringLiteral("(%1.rowid IN (SELECT RID FROM temp.LiniiJudecate))");
    const bool scrisa = nota == NotaJudecata::Scrisa;
    RejudecaGrupuri(connection, {scrisa ? QString() : alese, scrisa ? alese : QString(), {}});
    connection.execute(QStringLiteral("DROP TABLE temp.LiniiJudecate"));
}

namespace {

// The group of the partner `tert`, the account `cont` and the reference key `ref` (SQL
// expressions) at the end of `day`: its lines (under aliases of their own) sought through the
// partner's references by the index named (a condition on their date would draw the planner to
// the date's index), read once, each with its row id, its amounts up to the day and whether it is
// up to the day and marked, as a FROM clause; and, over them, whether they settle it: a group of
// one money (nearly every one) on those totals, one of several again by its book value up to the
// day, or every line up to the day and marked.
struct GrupLa {
    QString linii;
    QString soldat;
};

GrupLa grupLa(const QString& tert, const QString& cont, const QString& ref, const QDate& day,
              platform::db::Params& params) {
    params.push_back(day);
    params.push_back(day);
    const QString aGrupului = referintaCheie(QStringLiteral("linie_grup"), ref, tert) +
                              QStringLiteral(" AND linie_grup.CONT = %1").arg(cont);
    const QString peMonede =
        QStringLiteral(
            "SELECT %1 FROM (SELECT %2 FROM Vu_LINII linie_grup INDEXED BY TertMarca WHERE %3 AND "
            "linie_grup.DATAINR < date(?, '+1 day'))")
            .arg(articolSoldatSql(), coloaneArticol(QStringLiteral("linie_grup")), aGrupului);
    return {QStringLiteral(
                "SELECT linii_grup.RID, linii_grup.MONEDA, linii_grup.LITM, linii_grup.IN_ZI, CASE "
                "WHEN linii_grup.IN_ZI THEN linii_grup.DEBIT - linii_grup.CREDIT END AS LEI, CASE "
                "WHEN linii_grup.IN_ZI THEN linii_grup.DEVDEBIT - linii_grup.DEVCREDIT END AS DEV "
                "FROM (SELECT linie_grup.*, linie_grup.rowid AS RID, %1 AS MONEDA, "
                "coalesce(linie_grup.DATAINR < date(?, '+1 day'), 0) AS IN_ZI FROM Vu_LINII "
                "linie_grup INDEXED BY TertMarca WHERE %2) linii_grup")
                .arg(monedaLinie(QStringLiteral("linie_grup")), aGrupului),
            QStringLiteral("CASE WHEN min(MONEDA) = max(MONEDA) THEN %2 = 0 AND %3 = 0 ELSE (%1) "
                           "END OR min(IN_ZI AND ifnull(LITM, '') = 'A')")
                .arg(peMonede, platform::laBanSql(QStringLiteral("total(LEI)")),
                     platform::laBanSql(QStringLiteral("total(DEV)")))};
}

// A line's row id as liniiDeschiseLa lists it.
QString randLinie(const QString& rid) { return QStringLiteral("',' || %1 || ','").arg(rid); }

}  // namespace

QString liniiDeschiseLa(const QString& tert, const QDate& day, platform::db::Params& params) {
    // A group whose lines are all up to the day and marked is settled: only those with a line
    // unmarked or later are judged.
    params.push_back(day);
    const QString ref = referintaGrup(QStringLiteral("linie_grup"));
    const GrupLa grup = grupLa(tert, QStringLiteral("grupul.CONT_GRUP"),
                               QStringLiteral("grupul.REF_GRUP"), day, params);
    return QStringLiteral(
               "SELECT group_concat((SELECT CASE WHEN NOT (%1) THEN group_concat(%2, '') FILTER "
               "(WHERE IN_ZI) END FROM "
               "(%3)), '') FROM (SELECT DISTINCT upper(linie_grup.CONT) AS CONT_GRUP, %4 AS "
               "REF_GRUP FROM Vu_LINII linie_grup WHERE linie_grup.TERT = %5 AND (%6 OR NOT "
               "coalesce(linie_grup.DATAINR < date(?, '+1 day'), 0)) AND %4 <> '') grupul")
        .arg(grup.soldat, randLinie(QStringLiteral("RID")), grup.linii, ref, tert,
             conditieLinieDeschisa(QStringLiteral("linie_grup")));
}

QString conditieLinieDeschisaLa(const QString& alias, const QDate& day,
                                platform::db::Params& params, const QString& liniiDeschise) {
    params.push_back(day);
    const QString a = alias + QLatin1Char('.');
    const QString ref = referintaGrup(alias);
    const QString inGrup =
        QStringLiteral("%1TERT IS NOT NULL AND %2 <> '' AND %1DATAINR < date(?, '+1 day')")
            .arg(a, ref);
    if (!liniiDeschise.isEmpty())
        return QStringLiteral("(ifnull(instr(%1, %2), 0) > 0 OR %3 AND NOT coalesce(%4, 0))")
            .arg(liniiDeschise, randLinie(a + QStringLiteral("rowid")),
                 conditieLinieDeschisa(alias), inGrup);
    const GrupLa grup =
        grupLa(a + QStringLiteral("TERT"), a + QStringLiteral("CONT"), ref, day, params);
    return QStringLiteral("CASE WHEN %1 THEN NOT (SELECT %2 FROM (%3)) ELSE %4 END")
        .arg(inGrup, grup.soldat, grup.linii, conditieLinieDeschisa(alias));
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
