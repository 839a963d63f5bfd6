#pragma once

#include <QString>
#include <vector>

#include "vat/declarations/D394Request.h"
#include "vat/declarations/D394Semester.h"
#include "vat/declarations/D394SemesterTexts.h"

// Where a semester's declaration 394 goes and how it is written.
namespace vat::declarations {

// The user setting naming the folder of the authority's declaration program; empty by default.
inline const QString kSetareAplicatieD394 = QStringLiteral("FolderAplicatieD394");

// The folders of the reporting file and of the MF file, each ending in "/": the authority's
// "394_UF/" and "394/" (not made) when its folder holds "D394.exe" in any case, else the
// program folder.
struct FoldereD394 {
    QString raportare;
    QString restaurare;
};
FoldereD394 foldereD394Semestru();

// "394_S<n><yy of the semester's start>_J<cui>.txt" and "D394_<year of its end>S<n>_<cui>.txt".
QString numeRaportareD394(const SemestruD394& s, const QString& cui);
QString numeAplicatieD394(const SemestruD394& s, const QString& cui);

// Writes the chosen text (Windows-1250, CR LF) and announces "Fisierul <path> a fost generat. ",
// then "Declaratia s-a generat fara erori.". Raises error 75 for a file that cannot be written.
void scrieD394Semestru(const CerereD394& c, const SemestruD394& s, const QString& cui,
                       const TexteD394Semestru& t, const AnuntaD394& anunta);

// Writes the refused payers to the program folder's "D394_Erori.txt" (the date line, one line
// each, an empty line) and announces it. Raises error 75 when it cannot be written.
void scrieEroriD394Semestru(const std::vector<PartenerRespinsD394>& respinsi,
                            const AnuntaD394& anunta);

}  // namespace vat::declarations
