#include "vat/declarations/D394Files.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>

#include "platform/AnsiText.h"
#include "platform/Error.h"
#include "platform/FileSafety.h"
#include "platform/Files.h"
#include "platform/db/Recordset.h"
#include "vat/declarations/D394Partners.h"
#include "vat/declarations/D394Period.h"
#include "vat/declarations/D394Xml.h"

namespace vat::declarations {

namespace {

platform::Error eroareAcces(const QString& cale) {
    return platform::Error(platform::kErrFileAccess,
                           QStringLiteral("Path/File access error: ") + cale);
}

void asiguraFolder(const QString& folder) {
    if (!QDir().mkpath(folder)) throw eroareAcces(folder);
}

QString folderD394() { return platform::files::programFolder() + QStringLiteral("D394"); }

QString cale(const QString& folder, const char* extensie) {
    return folder + QStringLiteral("/D394_") +
           QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy - HH.mm.ss")) +
           QLatin1String(extensie);
}

AnuntD394 anuntGenerat(const char* fisier, const QString& folder) {
    return {QStringLiteral("Fisierul %1 a fost generat in catalogul %2.")
                .arg(QLatin1String(fisier), folder),
            false};
}

}  // namespace

void asiguraFolderD394() { asiguraFolder(folderD394()); }

void scrieD394(platform::db::Connection& db, const CerereD394& c, const AnuntaD394& anunta) {
    DeclaratieD394 d;
    d.societate = societateD394(db.query(QStringLiteral("SELECT * FROM vu_Info")));
    const PerioadaD394 perioada = perioadaD394(c);
    d.luna = perioada.luna;
    d.an = perioada.an;
    d.tip = perioada.tip;
    d.nume = c.nume;
    d.prenume = c.prenume;
    d.functie = c.functie;
    d.macheta2013 = c.macheta2013;
    d.inregistrari = inregistrariD394(db, c.utilizator, c.dela, c.panaLa);
    const QByteArray xml = xmlD394(d);
    const QString text = textD394(d);

    const QString folder =
        folderD394() + QLatin1Char('/') + platform::files::safeFileName(d.societate.cui);
    asiguraFolder(folder);
    const QString caleXml = cale(folder, ".xml");
    QSaveFile fisier(caleXml);
    if (!fisier.open(QIODevice::WriteOnly) || fisier.write(xml) != xml.size() || !fisier.commit())
        throw eroareAcces(caleXml);
    anunta(anuntGenerat("D394.xml", folder));
    platform::writeWindows1250(cale(folder, ".txt"), text);
    anunta(anuntGenerat("D394.txt", folder));
}

}  // namespace vat::declarations
