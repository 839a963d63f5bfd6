/*
 * Chooses the folder and name of a semester's text, writes it and tells the user where it went.
 * The request decides which of the two texts is written, so one run produces one declaration file.
 * Refused payers take a separate path to an error file with a fixed name in the program folder.
 * Both paths announce a file only after the write has returned, so a write that raises an error
 * leaves no success message.
 */
#include "vat/declarations/D394SemesterFiles.h"

#include "platform/AnsiText.h"
#include "platform/FileSafety.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Settings.h"
#include "vat/declarations/D394Refusals.h"

namespace vat::declarations {

namespace {

// Callers append the file name directly, so the folder has to end in exactly one "/".
QString cuBara(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void scrie(const QString& cale, const QString& text, const AnuntaD394& anunta) {
    platform::writeWindows1250(cale, text);
    anunta({QStringLiteral("Fisierul ") + cale + QStringLiteral(" a fost generat. ")});
}

}  // namespace

FoldereD394 foldereD394Semestru() {
    // The default is kSetareAplicatieD394 itself is only the key: with no value set the folder is
    // empty and the program folder is used.
    const QString aplicatie = platform::settings::getSetting(
        QStringLiteral("Dureska"), QStringLiteral("Declaratii"), kSetareAplicatieD394);
    if (!aplicatie.isEmpty() &&
        platform::files::existsNoCase(aplicatie, QStringLiteral("D394.exe")))
        return {cuBara(platform::files::findNoCase(aplicatie, QStringLiteral("394_UF"))),
                cuBara(platform::files::findNoCase(aplicatie, QStringLiteral("394")))};
    // No "/" is added here: programFolder() is relied on to end in one, as scrieEroriD394Semestru
    // also does.
    const QString program = platform::files::programFolder();
    return {program, program};
}

QString numeRaportareD394(const SemestruD394& s, const QString& cui) {
    return platform::files::safeFileName(QStringLiteral("394_S%1%2_J")
                                             .arg(s.numar)
                                             .arg(s.inceput.year() % 100, 2, 10, QLatin1Char('0')) +
                                         cui + QStringLiteral(".txt"));
}

// The year is that of the semester's end, while numeRaportareD394 takes the start's. A semester 1
// from 1 October 2010 to 31 March 2011 gives "394_S110_J" there and "D394_2011S1_" here.
QString numeAplicatieD394(const SemestruD394& s, const QString& cui) {
    return platform::files::safeFileName(
        QStringLiteral("D394_%1S%2_").arg(s.sfarsit.year()).arg(s.numar) + cui +
        QStringLiteral(".txt"));
}

void scrieD394Semestru(const CerereD394& c, const SemestruD394& s, const QString& cui,
                       const TexteD394Semestru& t, const AnuntaD394& anunta) {
    const FoldereD394 foldere = foldereD394Semestru();
    if (c.fisierRaportare)
        scrie(foldere.raportare + numeRaportareD394(s, cui), t.raportare, anunta);
    else
        scrie(foldere.restaurare + numeAplicatieD394(s, cui), t.aplicatieMF, anunta);

    anunta({QStringLiteral("Declaratia s-a generat fara erori.")});
}

void scrieEroriD394Semestru(const std::vector<PartenerRespinsD394>& respinsi,
                            const AnuntaD394& anunta) {
    QString text = platform::formatDate(QDate::currentDate()) + QStringLiteral("\r\n");
    for (const PartenerRespinsD394& p : respinsi)
        text += linieRespinsD394(p) + QStringLiteral("\r\n");
    const QString erori = platform::files::programFolder() + QStringLiteral("D394_Erori.txt");
    platform::writeWindows1250(erori, text + QStringLiteral("\r\n"));
    anunta({QStringLiteral("Exista coduri fiscale eronate. Pentru a le corecta, va rugam "
                           "consultati fisierul ") +
            erori + QStringLiteral(" ")});
}

}  // namespace vat::declarations
