/*
 * Builds the chart's queries, adds and deletes accounts, and sets up the printed list. Adding and
 * deleting share one path: open a connection on the company file, begin a transaction, look the
 * code up, then write and commit. A refusal comes back as text before anything is written, and an
 * empty text means the work was done. No state is kept here between calls, so both read
 * StrConexiune afresh.
 */
#include "masterdata/ChartOfAccounts.h"

#include "data/LoginState.h"
#include "data/Lookups.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace masterdata {

using platform::Variant;

namespace {

// Counted on the trimmed code: "12" has 2 characters and is kept, "121" has 3 and may be deleted.
constexpr int kMinDeletableLength = 3;
constexpr int kPrintMargin = 300;  // twips

}  // namespace

QString chartQuery() {
    return QStringLiteral(
        "SELECT CONT, TITLU, DEBITN, CREDITN, CODBUG, SOLDN, NeUtilizabil FROM vu_PC ORDER BY "
        "CONT");
}

QString usableCostCentresQuery() {
    return QStringLiteral(
        "SELECT COD, TITLU FROM vu_cc WHERE upper(UTILIZABIL) = 'D' ORDER BY COD");
}

AccountRefusal addAccount(const QString& code, const QString& title, const QString& costCentre) {
    const QString account = code.trimmed();
    // Account texts can join code and title with a hyphen, as "4111-Clienti" in the journals
    // window, so a hyphen inside a code would blur where the code ends.
    if (account.contains(QLatin1Char('-')))
        return {QStringLiteral("Simbol cont nu poate contine cratima "), platform::kMsgExclamation};
    if (account.isEmpty())
        return {QStringLiteral("Va rugam completati un numar de cont !"), platform::kMsgCritical,
                AccountBox::Code};
    if (title.trimmed().isEmpty())
        return {QStringLiteral("Va rugam completati titlul contului !"), platform::kMsgCritical,
                AccountBox::Title};

    platform::db::Connection company(platform::db::pathFromConnectionString(data::StrConexiune));
    platform::db::Transaction transaction(company);
    if (data::Exista(account, QStringLiteral("Cont")))
        return {QStringLiteral("Acest numar de cont exista deja ! Adaugarea nu se poate efectua !"),
                platform::kMsgCritical};
    company.execute(QStringLiteral("INSERT INTO vu_PC (CONT, TITLU, DEBITN, CREDITN, CODBUG) "
                                   "VALUES (?, ?, 0, 0, ?)"),
                    {account, title.trimmed(), costCentre.trimmed()});
    // The refusal above returns without reaching this commit.
    transaction.commit();
    return {};
}

QString titleCellRefusal(const Variant& value) {
    // Null and empty are tested first, so toText is called just for a value that holds something.
    if (value.isNull() || value.isEmpty() || value.toText().trimmed().isEmpty())
        return QStringLiteral("Va rugam completati titlul contului !");
    return QString();
}

QString deleteAccountQuestion(const QString& code) {
    return QStringLiteral("Sunteti sigur ca doriti sa stergeti contul ") + code +
           QStringLiteral(" ?");
}

QString deleteAccount(const QString& code) {
    platform::db::Connection company(platform::db::pathFromConnectionString(data::StrConexiune));
    platform::db::Transaction transaction(company);
    if (data::existsIn(company, code, QStringLiteral("ContLinii")))
        return QStringLiteral("Contul nu se poate sterge deoarece este utilizat in Inregistrari !");
    if (data::existsIn(company, code, QStringLiteral("ContJurnale")))
        return QStringLiteral("Contul nu se poate sterge deoarece este utilizat in Jurnale !");
    // This length test comes last, so a class that is in use gets the refusal naming that use
    // instead.
    if (code.trimmed().size() < kMinDeletableLength)
        return QStringLiteral("Clasele si subclasele nu se pot sterge!");
    company.execute(QStringLiteral("DELETE FROM vu_PC WHERE CONT = ?"), {code});
    transaction.commit();
    return QString();
}

controls::GridPrintSettings chartPrintSettings(const QString& company) {
    controls::GridPrintSettings settings;
    settings.heading.company = company;
    settings.marginTop = settings.marginBottom = kPrintMargin;
    settings.marginLeft = settings.marginRight = kPrintMargin;
    // The doubled backslash puts a backslash and the letter t in the text, not a tab character.
    settings.pageHeader = QStringLiteral("\\tPLAN DE CONTURI");
    settings.headerBold = true;
    settings.headerPointSize = 10;
    settings.headingsOnEveryPage = true;
    return settings;
}

}  // namespace masterdata
