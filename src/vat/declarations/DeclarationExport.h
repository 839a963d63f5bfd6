#pragma once

#include <QString>

#include "platform/db/Connection.h"
#include "vat/declarations/DeclarationRequest.h"

// The one-line file of tax declaration 100 for the authority's program, without its window: the
// line and where it goes. The window writes it with scrieExport, then shows exportTerminat.
namespace vat::declarations {

inline const QString kRefuzExport = QStringLiteral("Nu s-a calculat bine declaratia de impozit");
inline const QString kExportTerminat = QStringLiteral("Declaratie terminata!");
// An amount or total the file can't hold exactly (beyond 2^53 whole lei).
inline const QString kRefuzSuma =
    QStringLiteral("Suma de pe linia %1 este prea mare pentru a fi scrisa in declaratie.");
inline const QString kRefuzTotal =
    QStringLiteral("Totalul sumelor este prea mare pentru a fi scris in declaratie.");
inline const QString kRefuzPlata =
    QStringLiteral("O suma platita este prea mare pentru a fi scrisa in declaratie.");

struct FisierExport {
    // Not empty: the refusal to show (critical icon); nothing else is set and nothing may be
    // created.
    QString refuz;
    QString folder;  // caleBazeDate + "Declaratii/<company>/<yyyy>/<MM>/"
    QString cale;    // folder + "100_<MM><yy>_J<fiscal code>.txt"
    QString text;    // the line, ended by "\n"
};

// Reads the company's identity, the user's amounts NR 1 to 34 and the payment rows and builds
// the file's line; reads only. An amount is written rounded to whole lei (ties to even), empty
// when it is 0 in bani or Null; the control total is the sum of the written fields, empty when
// 0; a payment row is five empty fields without a date or with an amount 0 in bani. Refuses an
// amount, total or payment beyond 2^53 whole lei (kRefuzSuma with the line, kRefuzTotal,
// kRefuzPlata), which the file could not hold exactly. The fiscal code loses a leading "RO" and
// the blanks around it (codFaraRO), else a leading "R"; an empty code, bank or account stays
// empty. The company name and the file name go through platform::files::safeFileName.
// Refuses (kRefuzExport) when a line of 1 to 34 is missing. Errors (a Null company name raises
// error 94, an empty one error 75) go to the caller, which reports them as the failure of the
// export.
FisierExport pregatesteExport(platform::db::Connection& db, const CerereDeclaratie& c);

// "Fisierul <name> a fost generat in catalogul <folder>.": where a declaration's file was written,
// as declarations 100 and 394 say it.
QString fisierGenerat(const QString& cale);

// What the window shows once the file is written: kExportTerminat and where the file is.
QString exportTerminat(const FisierExport& f);

// Creates the file's folder with its parents and replaces the file with the text in the
// Windows-1250 code page the authority's program reads; raises error 75 when either fails, an
// earlier file then kept whole. The caller reports the failure.
void scrieExport(const FisierExport& f);

}  // namespace vat::declarations
