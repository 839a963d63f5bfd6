/*
 * Reads, adds and deletes the VAT rates for their window. addVatRate returns a user's mistake as
 * text in its result, while database failures leave it as errors, so a caller has to handle both.
 */
#include "masterdata/VatRates.h"

#include "data/LoginState.h"
#include "data/Numbering.h"
#include "masterdata/AccountText.h"
#include "masterdata/CompanyFile.h"
#include "platform/Variant.h"
#include "platform/db/Transaction.h"

namespace masterdata {

QString vatRatesQuery() {
    return QStringLiteral("SELECT COD, CONT, PROCENT FROM vu_COTE ORDER BY COD");
}

VatRateAdded addVatRate(const QString& rateText, const QString& accountText) {
    double rate = 0;
    if (!platform::parseRomanianNumber(rateText, &rate))
        return {QStringLiteral("Va rugam introduceti o valoare numerica pentru cota TVA !"), true};
    const QString account = chosenAccountCode(accountText);
    // The length is that of the code alone: "44-TVA" is refused, however long the whole text is.
    if (account.size() < kMinAccountLength)
        return {QStringLiteral("Va rugam selectati un cont corespunzator (minim 3 caractere) !")};

    // Both texts are checked before the file is opened, so a refused entry never holds the write
    // transaction.
    platform::db::Connection company = companyFile();
    platform::db::Transaction transaction(company);
    const long code = data::GetUrmatorulNumar(QStringLiteral("vu_cote"));
    company.execute(QStringLiteral("INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (?, ?, ?)"),
                    {code, account, rate});
    transaction.commit();
    return {QString(), false, code};
}

QString deleteVatRateQuestion(const QString& code, const QString& rate) {
    return QStringLiteral("Sunteti sigur ca doriti sa stergeti cota TVA : ") + code +
           QStringLiteral(" - ") + rate + QStringLiteral("% ?");
}

void deleteVatRate(long code) {
    // The connection is a temporary that lasts for this one statement.
    companyFile().execute(QStringLiteral("DELETE FROM vu_COTE WHERE COD = ?"), {code});
}

}  // namespace masterdata
