#include "data/PartnerDocuments.h"

#include "data/OpenLines.h"
#include "data/ParametriSocietate.h"
#include "platform/db/Recordset.h"

namespace data {

namespace {

// The partner's lines l under the reference g.REF (a group's, without surrounding blanks and in
// lower case), sought through the partner's references: from g.REF to the same with blanks after
// it, and those that begin with a blank.
QString liniiReferinta() {
    return QStringLiteral(
               "l.TERT = g.TERT AND (l.MARCA >= g.REF AND l.MARCA < g.REF || '!' OR "
               "l.MARCA >= ' ' AND l.MARCA < '!') AND %1 = g.REF")
        .arg(referintaGrup(QStringLiteral("l")));
}

// The lines l of the groups g (partner TERT, account CONT, reference REF as liniiReferinta
// takes it), as a FROM clause. The index is named: a condition on l's date would draw the
// planner to the account's index, read again for each group.
QString liniiGrupuri(const QString& grupuri) {
    return grupuri +
           QStringLiteral(" JOIN Vu_LINII l INDEXED BY TertMarca ON %1 AND l.CONT = g.CONT")
               .arg(liniiReferinta());
}

// The lines l of every group of a line of `sursa` (Vu_LINII with its WHERE clause).
QString liniiGrupurilor(const QString& sursa) {
    return liniiGrupuri(QStringLiteral("(SELECT DISTINCT TERT, CONT, %1 AS REF FROM %2) g")
                            .arg(referintaGrup(), sursa));
}

// Which lines a marking judges: the FROM clause, the journal's lines under the alias l, with a
// condition on them (none when empty) and their values.
struct LiniiJudecate {
    QString din;
    QString conditie;
    platform::db::Params params;
};

// The tables of a judgement, for a WITH clause: LiniiJudecate (RID, TERT, CONT, REF, MONEDA, LEI,
// DEV), the lines judged that are in a group, and GrupuriJudecate (TERT, CONT, REF, SOLDAT), each
// of their groups with whether those lines settle it.
QString grupuriJudecate(const LiniiJudecate& linii) {
    return QStringLiteral(
               "LiniiJudecate AS (SELECT l.rowid AS RID, l.TERT, l.CONT, %1 AS REF, %2 AS MONEDA, "
               "l.DEBIT - l.CREDIT AS LEI, l.DEVDEBIT - l.DEVCREDIT AS DEV FROM %3 "
               "WHERE l.TERT IS NOT NULL AND trim(l.MARCA) <> ''%4), "
               "GrupuriJudecate AS (SELECT TERT, CONT, REF, round_half_even(total(LEI), 2) = 0 "
               "AND max(abs(round_half_even(DEV, 2))) = 0 AS SOLDAT FROM (SELECT TERT, CONT, REF, "
               "total(LEI) AS LEI, total(DEV) AS DEV FROM LiniiJudecate "
               "GROUP BY TERT, CONT, REF, MONEDA) GROUP BY TERT, CONT, REF)")
        .arg(referintaGrup(QStringLiteral("l")), monedaLinie(QStringLiteral("l")), linii.din,
             linii.conditie.isEmpty() ? QString() : QStringLiteral(" AND ") + linii.conditie);
}

// Marks settled the lines judged whose groups, as those lines make them, are settled; with
// `deschide`, the other lines judged are made open. Gives the number of lines written.
std::int64_t judeca(Connection& connection, const LiniiJudecate& linii, bool deschide) {
    const QString sql =
        QStringLiteral("WITH ") + grupuriJudecate(linii) +
        QStringLiteral(
            ", Marcate AS (SELECT RID FROM LiniiJudecate JOIN GrupuriJudecate "
            "USING (TERT, CONT, REF) WHERE SOLDAT) ") +
        (deschide ? QStringLiteral(
                        "UPDATE Vu_LINII SET LITM = CASE WHEN rowid IN (SELECT RID FROM Marcate) "
                        "THEN 'A' END WHERE rowid IN (SELECT RID FROM LiniiJudecate)")
                  : QStringLiteral(
                        "UPDATE Vu_LINII SET LITM = 'A' WHERE rowid IN (SELECT RID FROM Marcate)"));
    connection.execute(sql, linii.params);
    return connection.rowsAffected();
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

void MarcheazaGrupuriSoldate(Connection& connection, long note) {
    judeca(connection,
           {liniiGrupurilor(QStringLiteral("Vu_LINII WHERE NDI = ?")),
            QString(),
            {static_cast<long long>(note)}},
           false);
}

std::int64_t MarcheazaGrupuriSoldatePanaLa(Connection& connection, const QDate& day) {
    // The table read in its order: through the partner index the lines of a partner would be
    // read again for each of its groups.
    return judeca(connection,
                  {QStringLiteral("Vu_LINII l NOT INDEXED"),
                   QStringLiteral("l.DATAINR < date(?, '+1 day')"),
                   {day}},
                  false);
}

void RejudecaGrupuriFaraNota(Connection& connection, long note) {
    judeca(connection,
           {QStringLiteral("(SELECT DISTINCT TERT, substr(CONT, 1, 3) AS SINTETIC, "
                           "%1 AS REF FROM Vu_LINII WHERE NDI = ?1) g "
                           "JOIN Vu_LINII l ON %2 AND "
                           "substr(l.CONT, 1, 3) = g.SINTETIC COLLATE NOCASE")
                .arg(referintaGrup(), liniiReferinta()),
            QStringLiteral("l.NDI <> ?1"),
            {static_cast<long long>(note)}},
           true);
}

QString grupuriLaData(const QDate& day, platform::db::Params& params) {
    params.push_back(day);
    params.push_back(day);
    // The lines after the day through the index by date: by the partner index they would all be
    // read.
    return QStringLiteral("WITH ") +
           grupuriJudecate(
               {liniiGrupurilor(QStringLiteral("Vu_LINII INDEXED BY DataNota WHERE DATAINR >= "
                                               "date(?, '+1 day') AND TERT IS NOT NULL AND "
                                               "trim(MARCA) <> ''")),
                QStringLiteral("l.DATAINR < date(?, '+1 day')"),
                {}}) +
           QLatin1Char(' ');
}

QString conditieLinieDeschisaLa(const QString& alias, const QDate& day,
                                platform::db::Params& params) {
    params.push_back(day);
    const QString a = alias + QLatin1Char('.');
    return QStringLiteral(
               "coalesce((SELECT NOT g.SOLDAT FROM GrupuriJudecate g WHERE g.TERT = %1TERT AND "
               "g.CONT = %1CONT AND g.REF = %2 AND %1DATAINR < date(?, '+1 day')), %3)")
        .arg(a, referintaGrup(alias), conditieLinieDeschisa(alias));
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
