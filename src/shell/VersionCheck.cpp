/*
 * Decides whether the company file's structure matches the program and leads the user through the
 * upgrade. VerificaVersiuneBD reads the stamp, asks, then calls ActualizareBD for the backup and
 * the upgrade, and ActualizareVersiuneBD for the new stamp. The stamp must come last, since it is
 * what stops the question from being asked again. A step counter set before each step tells the
 * error report how far the check got.
 */
#include "shell/VersionCheck.h"

#include "controls/AfiseazaMesaj.h"
#include "data/DatabaseAccess.h"
#include "data/LoginState.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "shell/SalvareBD.h"
#include "shell/clsCompareBD.h"

namespace shell {

namespace {

// The value of DenumireSocietateNoua that means no new company name is waiting.
const QString kNoNewName = QStringLiteral("00");

// Null, or a number other than the program revision; a text that is no number raises error 13.
void reportCheckError(const platform::Error& e, int line) {
    platform::Dialogs::instance().standardMessage(
        platform::errorText(e) + QStringLiteral(" : Linia: ") + QString::number(line) +
            QStringLiteral(" Eroare in actualizarea bazei de date !"),
        platform::kMsgCritical, QStringLiteral("Verificat Versiune"));
}

}  // namespace

// With revision 120, a stored 120 gives false, while 119, 121 and Null give true.
bool differsFromRevision(const platform::Variant& stored) {
    if (stored.isNull()) return true;
    return stored.toDouble() != platform::programRevision();
}

// Unlike differsFromRevision, a stamp above the revision gives false: with revision 120, a stored
// 121 differs but is not older. The upgrade uses this to keep the VAT layouts of a file stamped by
// a newer program.
bool olderThanRevision(const platform::Variant& stored) {
    if (stored.isNull()) return true;
    return stored.toDouble() < platform::programRevision();
}

bool storedVersionDiffers(int& line) {
    // Declared before the try so that the handler can close it too.
    data::RecordsetPtr info;
    try {
        line = 10;
        info = data::DeschideRecordset(QStringLiteral("Select VERSIUNE from vu_info"));
        line = 20;
        const bool differs = differsFromRevision(info->value(0));
        line = 30;
        data::InchideRecordset(info);
        return differs;
    } catch (const platform::Error&) {
        data::InchideRecordset(info);
        throw;
    }
}

void VerificaVersiuneBD(bool forced) {
    int line = 0;
    try {
        // The stored value is read and compared even when forced: a bad one is reported.
        if (!storedVersionDiffers(line) && !forced) return;

        line = 40;
        const int answer = controls::AfiseazaMesaj(
            QStringLiteral("Structura bazei de date ") + data::NumeBazaDate +
                QStringLiteral(" trebuie actualizata !") + QStringLiteral("\r\n") +
                QStringLiteral(" Doriti sa efectuati actualizarea acum ?"),
            platform::kMsgYesNo | platform::kMsgQuestion,
            QStringLiteral("Actualizare baza de date"));
        if (answer != platform::kAnswerYes) return;

        line = 50;
        // A failed backup or upgrade has been reported by itself; the file stays unstamped so
        // that the question comes again at the next login.
        if (!ActualizareBD()) return;
        // The upgrade is already committed here. An error while stamping leaves the new structure
        // with the old stamp, so the question returns at the next login.
        line = 60;
        ActualizareVersiuneBD(data::NumeBazaDate);
        line = 70;
        controls::AfiseazaMesaj(QStringLiteral("Actualizarea bazei de date s-a incheiat !"),
                                platform::kMsgInformation);
    } catch (const platform::Error& e) {
        reportCheckError(e, line);
    }
}

bool ActualizareBD() {
    // No upgrade without a copy of the file as it was.
    if (!SalvareBD()) {
        controls::AfiseazaMesaj(
            QStringLiteral("Salvarea bazei de date ") + data::NumeBazaDate +
                QStringLiteral(" nu a reusit: actualizarea nu s-a efectuat, baza de date a ramas "
                               "neschimbata.") +
                QStringLiteral("\r\n") +
                QStringLiteral("Actualizarea va fi propusa din nou la urmatoarea conectare."),
            platform::kMsgCritical, QStringLiteral("Actualizare baza de date"));
        return false;
    }
    // Created only after SalvareBD has shown its message, so the wait cursor covers just the
    // upgrade.
    const platform::WaitCursor wait;
    // Reports its own errors and gives false, so the caller need only stop.
    return clsCompareBD().ComparaBazeDate();
}

void ActualizareVersiuneBD(const QString& fileName) {
    // Decided once, before the stamp is written, so that the write and the reset after the commit
    // agree.
    const bool newName = data::DenumireSocietateNoua != kNoNewName;
    platform::db::Connection connection(data::CaleBazeDate + fileName);
    // Holds the stamp, the name and the account repair together: an error in one of them keeps the
    // others from being committed.
    platform::db::Transaction transaction(connection);

    platform::db::Recordset info = platform::db::Recordset::open(
        connection, QStringLiteral("select VERSIUNE, DENUMIRE from vu_Info"));
    info.setValue(QStringLiteral("VERSIUNE"), platform::programRevision());
    if (newName) info.setValue(QStringLiteral("DENUMIRE"), data::DenumireSocietateNoua);
    info.update();
    info.close();

    // VAT rates whose account holds an account's title get that account's code.
    if (connection.hasTable(QStringLiteral("vu_COTE")) &&
        connection.hasTable(QStringLiteral("vu_PC")))
        connection.execute(QStringLiteral(
            "UPDATE vu_COTE SET CONT = vu_PC.Cont FROM vu_PC WHERE vu_COTE.CONT = vu_PC.TITLU"));

    transaction.commit();
    // Reset only after the commit: if an earlier step fails, the name stays pending for the next
    // attempt, and once stored it is not written again.
    if (newName) data::DenumireSocietateNoua = kNoNewName;
}

}  // namespace shell
