/*
 * Rebuilds the company list from the company files beside it and words the messages shown around
 * that. RefaListaSocietati collects the rows with listaDinFisiere before it moves the damaged list
 * aside, so an error during the collecting leaves that list under its own name.
 */
#include "app/CompanyListRebuild.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/CompanyList.h"
#include "data/CompanyListFile.h"
#include "platform/Error.h"
#include "platform/FileSafety.h"
#include "platform/db/Connection.h"

namespace app {

namespace {

namespace rx = platform::rowsetxml;

const QString kPrefix = QStringLiteral("Tavelo");
const QString kExtensie = QStringLiteral(".mdb");

// The company name in the file's own company row; Null when it cannot be read or is empty.
platform::Variant denumireDinFisier(const QString& path) {
    // One unreadable company file must not stop the rebuild of the whole list, so its error
    // becomes a Null name and the row is still added.
    try {
        const platform::Variant denumire =
            platform::db::Connection(path).scalar(QStringLiteral("SELECT DENUMIRE FROM Vu_Info"));
        return denumire.textOrEmpty().isEmpty() ? platform::Variant::null() : denumire;
    } catch (const platform::Error&) {
        return platform::Variant::null();
    }
}

}  // namespace

rx::Rowset listaDinFisiere(const QString& folder) {
    // The seed lends its columns and loses its row, so a folder without company files gives a list
    // with columns and no rows.
    rx::Rowset lista = rx::read(seedListaSocietati());
    lista.rows.clear();
    const QDir dir(folder);
    for (const QString& nume :
         dir.entryList({kPrefix + QLatin1Char('*') + kExtensie}, QDir::Files, QDir::Name)) {
        // The code is what stands between prefix and extension: "Tavelo07.mdb" has 12 characters,
        // and 12 - 6 - 4 leaves the two of "07"; "Tavelo.mdb" leaves none.
        const QString cod =
            nume.mid(kPrefix.size(), nume.size() - kPrefix.size() - kExtensie.size());
        if (cod.isEmpty()) continue;  // the template
        lista.rows.push_back({platform::Variant(cod.toUpper()),
                              denumireDinFisier(dir.filePath(nume)), platform::Variant(nume)});
    }
    rx::sortRows(lista, QStringLiteral("COD"));
    return lista;
}

QString intrebareListaDeteriorata(const QString& listPath) {
    const QFileInfo lista(listPath);
    // Both values go into one arg call, which replaces in a single pass, so a folder name
    // containing "%1" is not expanded again.
    return QStringLiteral(
               "Lista societatilor, fisierul %1 din dosarul %2, este deteriorata si nu poate fi "
               "citita.\n\nDoriti refacerea listei din fisierele societatilor (Tavelo*.mdb) din "
               "acest dosar? Lista deteriorata se pastreaza in dosar, redenumita.\n\nDaca "
               "raspundeti Nu, inlocuiti fisierul cu o copie buna sau alegeti alt dosar cu "
               "butonul Cautare.")
        .arg(lista.fileName(), QDir::toNativeSeparators(lista.absolutePath()));
}

QString RefaListaSocietati(const QString& folder) {
    rx::Rowset lista = listaDinFisiere(folder);
    if (lista.rows.empty()) lista = rx::read(seedListaSocietati());
    const QString cale = data::CaleListaSocietati(folder);
    // The name is appended without a separator, so `folder` must end with one.
    const QString pastrata =
        platform::files::renameToFreeName(cale, folder + QStringLiteral("Societat_deteriorat.xml"));
    try {
        data::ScrieListaSocietati(folder, lista);
    } catch (const platform::Error&) {
        QFile::rename(pastrata, cale);
        throw;
    }
    return pastrata;
}

QString anuntListaRefacuta(int companii, const QString& keptPath) {
    return QStringLiteral(
               "Lista societatilor a fost refacuta (societati: %1). Lista deteriorata "
               "a fost pastrata ca %2.")
        .arg(companii)
        .arg(QDir::toNativeSeparators(keptPath));
}

}  // namespace app
