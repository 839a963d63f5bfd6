#include "app/LoginLogic.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "controls/AfiseazaMesaj.h"
#include "data/DatabaseAccess.h"
#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "data/SessionRegistry.h"
#include "data/Users.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "shell/VersionCheck.h"

namespace app {

namespace {

// True when the statement finds a row; an error is reported under `title` and gives false.
bool areRanduri(const QString& sql, const platform::db::Params& params, const QString& title) {
    data::RecordsetPtr users;
    try {
        users = data::DeschideRecordset(sql, params);
        const bool found = !users->eof();
        data::InchideRecordset(users);
        return found;
    } catch (const platform::Error& e) {
        data::InchideRecordset(users);
        platform::Dialogs::instance().standardMessage(platform::errorText(e), platform::kMsgOkOnly,
                                                      title);
        return false;
    }
}

// The refusal of a login whose session could not be recorded in the file: unlisted, the
// instance would go unseen by the operations that need the file to themselves. A file that
// cannot be opened is named with its cause, which no new attempt changes.
QString refuzInregistrare(const platform::Error& e) {
    const QString refused = QStringLiteral("Conectarea la baza de date nu a putut fi inregistrata");
    if (e.number() == platform::kErrProgramMessage)
        return refused + QStringLiteral(". ") + e.description();
    const QString cause =
        (e.number() & 0xff) == SQLITE_BUSY
            ? QStringLiteral("baza de date este ocupata de o operatie a altui utilizator")
            : platform::errorText(e);
    return refused + QStringLiteral(" (") + cause + QStringLiteral("). Incercati din nou !");
}

// The refusal of a company file whose folder does not let this user make files there: the
// database's own files (its log, its shared memory, the file of the locks) go beside it.
QString refuzDosar(const QString& companyPath) {
    const QString folder = QFileInfo(companyPath).absolutePath();
    const QByteArray name = QFile::encodeName(folder);
    const auto allowed = [&](int right) {
        return ::faccessat(AT_FDCWD, name.constData(), right, AT_EACCESS) == 0;
    };
    if (!allowed(F_OK)) return QString();  // no folder: the opening of the file reports it
    const QString missing = !allowed(W_OK)   ? QStringLiteral("scriere")
                            : !allowed(X_OK) ? QStringLiteral("acces")
                                             : QString();
    if (missing.isEmpty()) return QString();
    return QStringLiteral("Dosarul ") + QDir::toNativeSeparators(folder) +
           QStringLiteral(" nu permite crearea de fisiere: lipseste dreptul de ") + missing +
           QLatin1Char('.');
}

}  // namespace

// The collation is named in the statements: the login runs before the structure upgrade that
// gives an older file's columns RO_NOCASE.
bool ExistaUtilizator(const QString& strNume) {
    return areRanduri(
        QStringLiteral("SELECT NUME from UTILIZATORI where NUME = ? COLLATE RO_NOCASE"), {strNume},
        QStringLiteral("ExistaUtilizator"));
}

bool ParolaValida(const QString& strNume, const QString& strParola) {
    return areRanduri(QStringLiteral("SELECT NUME from UTILIZATORI where NUME = ? COLLATE "
                                     "RO_NOCASE and PAROLA = ? COLLATE RO_NOCASE"),
                      {strNume, strParola}, QStringLiteral("ParolaValida"));
}

QString ConexiuneSocietate(const QString& path) {
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") +
           platform::db::connectionValue(path) +
           QStringLiteral(
               ";Mode=ReadWrite|Share Deny None;Persist Security Info=False; "
               "Jet OLEDB:Database Password=QTW2740");
}

bool AlegereAcceptata(const QString& chosenPath, const QString& numeBdCurent) {
    if (chosenPath.isEmpty()) return false;
    const QString name = QFileInfo(chosenPath).fileName();
    const QString upper = name.toUpper();
    return upper == QLatin1String("TAVELO.MDB") || upper == QLatin1String("TAVELO01.MDB") ||
           name == numeBdCurent;
}

bool ConfirmaLogin(const DateLogin& date) {
    if (data::NumeBazaDate.isEmpty()) {
        controls::AfiseazaMesaj(QStringLiteral("Va rugam selectati o societate !"),
                                platform::kMsgCritical);
        return false;
    }
    data::NumeSocietate = date.denumire.textOrEmpty();
    // The folder the window shows, not a second read of the settings.
    data::StrConexiune = ConexiuneSocietate(data::CaleBazeDate + data::NumeBazaDate);
    if (!controls::accepted(refuzDosar(data::CaleBazeDate + data::NumeBazaDate))) return false;
    if (!ExistaUtilizator(date.utilizator)) {
        controls::AfiseazaMesaj(
            QStringLiteral("Utilizatorul ") + date.utilizator + QStringLiteral(" nu exista !"),
            platform::kMsgCritical);
        return false;
    }
    if (!ParolaValida(date.utilizator, date.parola)) {
        controls::AfiseazaMesaj(QStringLiteral("Parola nu este corecta !"), platform::kMsgCritical);
        return false;
    }
    // Before anything is loaded from the file: a registration that waited for another
    // instance's write (a year reopening) loads what that write left.
    const QString path = data::CaleBazeDate + data::NumeBazaDate;
    try {
        data::registerThisSession(path, date.utilizator);
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(refuzInregistrare(e), platform::kMsgCritical);
        return false;
    }
    data::NumeUtilizator = date.utilizator;
    // Before the version check: the backup taken before an upgrade is named after the company.
    data::DenumireSocietate = data::Nz(date.denumire, platform::Variant(QString())).toText();
    shell::VerificaVersiuneBD(date.actualizareFortata);
    data::TipUtilizatorCurent = data::TipUtilizator(date.utilizator);
    data::NumeUtilizatorAfisat = date.utilizator.trimmed().toUpper();
    data::InitParaSoc();
    return true;
}

}  // namespace app
