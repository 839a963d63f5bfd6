#include "vat/declarations/DeclarationExport.h"

#include <QDir>
#include <QStringList>
#include <cmath>

#include "platform/AnsiText.h"
#include "platform/Error.h"
#include "platform/FileSafety.h"
#include "platform/Rounding.h"
#include "platform/db/Recordset.h"
#include "vat/declarations/DeclarationRows.h"

namespace vat::declarations {

namespace {

// The code without a leading "RO" (any case), else without a leading "R".
QString codFiscalExport(const QString& stocat) {
    if (stocat.startsWith(QStringLiteral("RO"), Qt::CaseInsensitive)) return stocat.mid(2);
    if (stocat.startsWith(QLatin1Char('R'), Qt::CaseInsensitive)) return stocat.mid(1);
    return stocat;
}

qint64 intreg(double suma) { return static_cast<qint64>(platform::roundHalfEven(suma, 0)); }

// The user's amounts NR 1 to 34 as written, the written total last; empty when a line is missing.
QStringList campuriSume(platform::db::Connection& db, const QString& utilizator) {
    QStringList campuri;
    qint64 total = 0;
    platform::db::Recordset r =
        db.query(QStringLiteral("SELECT NR, COALESCE(VALOARE, 0) FROM VU_LDECIMP "
                                "WHERE USERNAME = ? AND NR BETWEEN 1 AND ? ORDER BY NR"),
                 {utilizator, kLiniiDeclaratie});
    for (int nr = 1; nr <= kLiniiDeclaratie; ++nr, r.moveNext()) {
        if (r.eof() || r.value(0).toInt() != nr) return {};
        const double suma = r.value(1).toDouble();
        if (suma == 0) {
            campuri << QString();
        } else {
            total += intreg(suma);
            campuri << QString::number(intreg(suma));
        }
    }
    return campuri << (total == 0 ? QString() : QString::number(total));
}

// Five fields per payment row: "Index", day, month, year, amount; empty without a date or
// amount. No row gives the fields of 16 empty rows.
QStringList campuriPlati(platform::db::Connection& db) {
    QStringList campuri;
    for (platform::db::Recordset r =
             db.query(QStringLiteral("SELECT \"Index\", Data, COALESCE(Valoare, 0) FROM "
                                     "VU_tmp_IMPOZIT ORDER BY \"Index\""));
         !r.eof(); r.moveNext()) {
        const double valoare = r.value(2).toDouble();
        if (r.value(1).isNull() || valoare == 0) {
            campuri << QStringList(5, QString());
            continue;
        }
        const QDate data = r.value(1).toDate();
        campuri << r.value(0).toText() << QString::number(data.day())
                << QString::number(data.month()) << QString::number(data.year())
                << QString::number(intreg(valoare));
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
    const QStringList sume = campuriSume(db, c.utilizator);
    if (sume.isEmpty()) return {kRefuzExport, {}, {}, {}};
    if (societate.isEmpty())  // no folder of its own
        throw platform::Error(platform::kErrFileAccess, QStringLiteral("Path/File access error"));

    QStringList campuri{QStringLiteral("100"), codFiscal, doiCifre(c.luna), QString::number(c.an)};
    campuri << sume << campuriPlati(db);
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

void scrieExport(const FisierExport& f) {
    if (!QDir().mkpath(f.folder))
        throw platform::Error(platform::kErrFileAccess,
                              QStringLiteral("Path/File access error: ") + f.folder);
    platform::writeWindows1250(f.cale, f.text);
}

}  // namespace vat::declarations
