/*
 * Carries one declaration request from the company row to two files on disk. scrieD394 first runs
 * the checks that can refuse, where a refusal is announced and ends the run, then builds the XML
 * and the text in memory from one DeclaratieD394, and only after that touches the disk. bazaD394
 * finds a free name for the pair and scrieNou claims it, so two runs at once can't overwrite each
 * other's files. Refusals go out through the `anunta` callback, while disk failures are thrown as
 * file access errors.
 */
#include "vat/declarations/D394Files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

#include "platform/AnsiText.h"
#include "platform/Error.h"
#include "platform/FileSafety.h"
#include "platform/Files.h"
#include "platform/db/Recordset.h"
#include "vat/declarations/D394Partners.h"
#include "vat/declarations/D394Period.h"
#include "vat/declarations/D394Refusals.h"
#include "vat/declarations/D394Xml.h"
#include "vat/declarations/DeclarationExport.h"

namespace vat::declarations {

namespace {

platform::Error eroareAcces(const QString& cale) {
    return platform::Error(platform::kErrFileAccess,
                           QStringLiteral("Path/File access error: ") + cale);
}

void asiguraFolder(const QString& folder) {
    if (!QDir().mkpath(folder)) throw eroareAcces(folder);
}

// Nothing is put between the two parts, so programFolder() has to end with a separator.
QString folderD394() { return platform::files::programFolder() + QStringLiteral("D394"); }

// Writes `continut` to the new file `cale`; false when another run made that file meanwhile.
bool scrieNou(const QString& cale, const QByteArray& continut) {
    QFile fisier(cale);
    // NewOnly makes the test for an existing file and its creation one step; the exists check in
    // bazaD394 alone would leave a gap in which another run could take the name.
    if (!fisier.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (fisier.exists()) return false;
        throw eroareAcces(cale);
    }
    // The flush brings a write error, such as a full disk, to light while the partial file can
    // still be removed and the error raised.
    if (fisier.write(continut) == continut.size() && fisier.flush()) return true;
    fisier.remove();
    throw eroareAcces(cale);
}

AnuntD394 anuntGenerat(const QString& cale) { return {fisierGenerat(cale), false}; }

}  // namespace

QString bazaD394(const QString& folder, const QDateTime& acum) {
    const QString baza =
        folder + QStringLiteral("/D394_") + acum.toString(QStringLiteral("dd.MM.yyyy - HH.mm.ss"));
    // Both extensions must be free, since the pair shares one base: a lone "X.txt" already moves
    // the run on to "X (2)".
    for (int n = 1;; ++n) {
        const QString cale = baza + (n == 1 ? QString() : QStringLiteral(" (%1)").arg(n));
        if (!QFileInfo::exists(cale + QStringLiteral(".xml")) &&
            !QFileInfo::exists(cale + QStringLiteral(".txt")))
            return cale;
    }
}

void asiguraFolderD394() { asiguraFolder(folderD394()); }

void scrieD394(platform::db::Connection& db, const CerereD394& c, const AnuntaD394& anunta) {
    const platform::db::Recordset info = db.query(QStringLiteral("SELECT * FROM vu_Info"));
    // Has to come before societateD394, which throws for a company without a code instead of
    // announcing a refusal.
    if (const QString refuz = refuzIdentificareD394(info); !refuz.isEmpty()) {
        anunta({refuz, false});
        return;
    }
    DeclaratieD394 d;
    d.societate = societateD394(info);
    if (const QString refuz = refuzJurnaleD394(db, c.utilizator, c.dela, c.panaLa);
        !refuz.isEmpty()) {
        anunta({refuz, true});
        return;
    }
    const PerioadaD394 perioada = perioadaD394(c);
    d.luna = perioada.luna;
    d.an = perioada.an;
    d.tip = perioada.tip;
    d.nume = c.nume;
    d.prenume = c.prenume;
    d.functie = c.functie;
    d.macheta2013 = c.macheta2013;
    InregistrariD394 inregistrari = inregistrariD394(db, c.utilizator, c.dela, c.panaLa);
    // One refused partner stops the whole declaration, even when other records were accepted.
    if (!inregistrari.respinsi.empty()) {
        anunta({refuzParteneriD394(inregistrari.respinsi), true});
        return;
    }
    d.inregistrari = std::move(inregistrari.inregistrari);
    const QByteArray xml = xmlD394(d);
    const QString text = textD394(d);

    const QString folder =
        folderD394() + QLatin1Char('/') + platform::files::safeFileName(d.societate.cui);
    asiguraFolder(folder);
    // Taken once, so a retry after losing the name keeps the same stamp and moves to the next free
    // number.
    const QDateTime acum = QDateTime::currentDateTime();
    QString baza = bazaD394(folder, acum);
    while (!scrieNou(baza + QStringLiteral(".xml"), xml)) baza = bazaD394(folder, acum);
    anunta(anuntGenerat(baza + QStringLiteral(".xml")));
    const QString twin = baza + QStringLiteral(".txt");
    // The twin keeps the base the XML got, number included. There is no second try here: a name
    // taken meanwhile raises the error, and the XML, already announced, stays.
    if (!scrieNou(twin, platform::windows1250(text))) throw eroareAcces(twin);
    anunta(anuntGenerat(twin));
}

}  // namespace vat::declarations
