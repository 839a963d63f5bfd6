#include "vat/declarations/DeclarationExport.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cmath>
#include <optional>

#include "platform/AnsiText.h"
#include "platform/Error.h"
#include "platform/FileSafety.h"
#include "platform/Rounding.h"
#include "platform/db/Recordset.h"
#include "vat/declarations/D394Partners.h"
#include "vat/declarations/DeclarationRows.h"

namespace vat::declarations {

namespace {

// The code without a leading "RO" and the blanks around it (as declaration 394 has it), else
// without a leading "R".
QString codFiscalExport(const QString& stocat) {
    const QString cod = codFaraRO(stocat);
    if (cod == faraBlancuri(stocat) && cod.startsWith(QLatin1Char('R'), Qt::CaseInsensitive))
        return cod.mid(1);
    return cod;
}

// Whole lei beyond which a double no longer holds every whole number: 2^53.
constexpr qint64 kLeiExacti = qint64{1} << 53;

// The amount rounded to whole lei; nothing when it can't be written exactly.
std::optional<qint64> intreg(double suma) {
    const double lei = platform::roundHalfEven(suma, 0);
    if (!(std::fabs(lei) <= static_cast<double>(kLeiExacti))) return std::nullopt;
    return static_cast<qint64>(lei);
}

// The amount fields, the written total last; a refusal naming the line or the total that can't
// be written exactly.
struct Sume {
    QStringList campuri;
    QString refuz;
};

// The user's amounts NR 1 to 34 as written; no field when a line is missing.
Sume campuriSume(platform::db::Connection& db, const QString& utilizator) {
    Sume r;
    qint64 total = 0;
    platform::db::Recordset rs =
        db.query(QStringLiteral("SELECT NR, COALESCE(VALOARE, 0) FROM VU_LDECIMP "
                                "WHERE USERNAME = ? AND NR BETWEEN 1 AND ? ORDER BY NR"),
                 {utilizator, kLiniiDeclaratie});
    for (int nr = 1; nr <= kLiniiDeclaratie; ++nr, rs.moveNext()) {
        if (rs.eof() || rs.value(0).toInt() != nr) return {};
        const double suma = rs.value(1).toDouble();
        if (platform::zeroLaBan(suma)) {
            r.campuri << QString();
            continue;
        }
        const std::optional<qint64> lei = intreg(suma);
        if (!lei) return {{}, kRefuzSuma.arg(nr)};
        total += *lei;
        if (total > kLeiExacti || total < -kLeiExacti) return {{}, kRefuzTotal};
        r.campuri << QString::number(*lei);
    }
    r.campuri << (total == 0 ? QString() : QString::number(total));
    return r;
}

// Five fields per payment row: "Index", day, month, year, amount; empty without a date or
// amount. No row gives the fields of 16 empty rows; none at all, an amount that can't be
// written exactly.
QStringList campuriPlati(platform::db::Connection& db) {
    QStringList campuri;
    for (platform::db::Recordset r =
             db.query(QStringLiteral("SELECT \"Index\", Data, COALESCE(Valoare, 0) FROM "
                                     "VU_tmp_IMPOZIT ORDER BY \"Index\""));
         !r.eof(); r.moveNext()) {
        const double valoare = r.value(2).toDouble();
        if (r.value(1).isNull() || platform::zeroLaBan(valoare)) {
            campuri << QStringList(5, QString());
            continue;
        }
        const std::optional<qint64> lei = intreg(valoare);
        if (!lei) return {};
        const QDate data = r.value(1).toDate();
        campuri << r.value(0).toText() << QString::number(data.day())
                << QString::number(data.month()) << QString::number(data.year())
                << QString::number(*lei);
    }
    return campuri.isEmpty() ? QStringList(5 * kRanduriPlati, QString()) : campuri;
}

QString doiCifre(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

FisierExport pregatesteExport(platform::db::Connection& db, const CerereDeclaratie& c) {
    const platform::db::Recordset info =
        db.query(QStringLiteral("SELECT Denumire, CODFiscal, Banca, ContBancar FROM Vu_Info"));
    const QString societate = info.value(0).toText();
    const QString codFiscal = codFiscalExport(info.value(1).textOrEmpty());
    const Sume sume = campuriSume(db, c.utilizator);
    if (!sume.refuz.isEmpty()) return {sume.refuz, {}, {}, {}};
    if (sume.campuri.isEmpty()) return {kRefuzExport, {}, {}, {}};
    const QStringList plati = campuriPlati(db);
    if (plati.isEmpty()) return {kRefuzPlata, {}, {}, {}};
    if (societate.isEmpty())  // no folder of its own
        throw platform::Error(platform::kErrFileAccess, QStringLiteral("Path/File access error"));

    QStringList campuri{QStringLiteral("100"), codFiscal, doiCifre(c.luna), QString::number(c.an)};
    campuri << sume.campuri << plati;
    campuri << QStringList(4, QStringLiteral("##"));
    campuri << QLatin1Char('#') + info.value(2).textOrEmpty() + QLatin1Char('#');
    campuri << QLatin1Char('#') + info.value(3).textOrEmpty() + QLatin1Char('#');

    FisierExport f;
    f.folder = c.caleBazeDate + QStringLiteral("Declaratii/") +
               platform::files::safeFileName(societate) + QLatin1Char('/') + QString::number(c.an) +
               QLatin1Char('/') + doiCifre(c.luna) + QLatin1Char('/');
    f.cale = f.folder + platform::files::safeFileName(QStringLiteral("100_") + doiCifre(c.luna) +
                                                      doiCifre(c.an % 100) + QStringLiteral("_J") +
                                                      codFiscal + QStringLiteral(".txt"));
    f.text = campuri.join(QLatin1Char(',')) + QLatin1Char('\n');
    return f;
}

QString fisierGenerat(const QString& cale) {
    const QFileInfo fisier(cale);
    return QStringLiteral("Fisierul %1 a fost generat in catalogul %2.")
        .arg(fisier.fileName(), fisier.path());
}

QString exportTerminat(const FisierExport& f) {
    return kExportTerminat + QLatin1Char(' ') + fisierGenerat(f.cale);
}

void scrieExport(const FisierExport& f) {
    if (!QDir().mkpath(f.folder))
        throw platform::Error(platform::kErrFileAccess,
                              QStringLiteral("Path/File access error: ") + f.folder);
    platform::writeWindows1250(f.cale, f.text);
}

}  // namespace vat::declarations
