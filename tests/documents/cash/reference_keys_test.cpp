#include <gtest/gtest.h>

#include <functional>

#include "CashEntryFixture.h"
#include "data/ExchangeRates.h"
#include "data/PartnerDocuments.h"
#include "documents/bank/OpenReferences.h"
#include "documents/cash/OpenReferences.h"
#include "vouchers/OpenItems.h"

using platform::Variant;

namespace {

// Every reader of a partner's open documents takes a reference as the posting's settlement
// groups do, without surrounding blanks and letter case: an invoice typed "F1 " and paid as
// "f1" is one document, 600 still open; a currency invoice typed "E1 " is sought as "e1".
class ReferenceKeys : public cashentry_test::CashEntryTest {};

TEST_F(ReferenceKeys, OneDocumentWhateverItsBlanksAndCase) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, MARCA, DEBIT, CREDIT, COD, CURS, "
        "DEVDEBIT, DEVCREDIT, TERT) VALUES "
        "(1, 1, '2026-03-02', '401', 'F1 ', 0, 1000, 'LEI', 0, 0, 0, 7), "
        "(2, 1, '2026-03-09', '401', 'f1', 400, 0, 'LEI', 0, 0, 0, 7), "
        "(3, 1, '2026-03-03', '4111', 'E1 ', 497, 0, 'EUR', 4.97, 100, 0, 7)"));
    const data::RadaciniConturi radacini = cashentry_test::radacini();
    const auto banca = [&](const std::optional<QString>& marca) {
        const auto rows =
            bank::referinteDeschise(db, 7, QStringLiteral("401"), bank::monedaDocument(true, {}, 1),
                                    QDate(2026, 3, 10), radacini, marca);
        QStringList shown;
        for (const bank::ReferintaDeschisa& r : *rows)
            shown << r.marca + QLatin1Char('|') + QString::number(r.soldAzi);
        return shown.join(QLatin1Char(' '));
    };
    struct Case {
        const char* reader;
        std::function<QString()> read;
        const char* expected;
    };
    const Case cases[] = {
        {"cash register's list",
         [&] {
             const cash::ReferinteDeschise lista =
                 cash::FillListRefSuma(db, QStringLiteral("401"), 7, true, QString(), radacini);
             QStringList shown;
             for (const cash::ReferintaListata& r : lista.randuri)
                 shown << r.marca + QLatin1Char('|') + r.suma;
             return shown.join(QLatin1Char(' '));
         },
         "F1 |600,00"},
        {"voucher's list",
         [&] {
             auto rows = vouchers::referinteDeschise(db, QStringLiteral("401"), 7, true, QString(),
                                                     radacini);
             QStringList shown;
             for (; !rows->eof(); rows->moveNext())
                 shown << rows->value(0).toText() + QLatin1Char('|') + rows->value(2).toText();
             return shown.join(QLatin1Char(' '));
         },
         "F1 |600"},
        {"bank's list", [&] { return banca(std::nullopt); }, "F1 |600"},
        {"bank's list, one reference", [&] { return banca(QStringLiteral(" f1")); }, "F1 |600"},
        {"document's invoice lines",
         [&] {
             data::RecordsetPtr lines = data::GetLiniiDocumentTert(1, QStringLiteral("f1"), 7);
             return QString::number(lines->recordCount());
         },
         "1"},
        {"document exists",
         [&] {
             return QString::number(
                 data::ExistaDocumentTert(QStringLiteral("7"), QStringLiteral("F1  ")));
         },
         "1"},
        {"document's booked rate",
         [&] {
             return QString::number(
                 data::GetCursDocument(db, QStringLiteral("EUR"), 7, QStringLiteral("e1")));
         },
         "4.97"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        EXPECT_EQ(c.read(), QString::fromLatin1(c.expected));
    }
}

// A revaluation's line moves the lei of a currency invoice, never its currency, and is no
// document in lei: E1, 100 EUR at 4,80 revalued by 20 lei, is offered as 100 EUR to a currency
// document and not at all to a lei one; E2, 1,000 EUR at 4,90 half paid in lei under its
// reference, as the 500 EUR it still owes; by the cash register's list and the voucher's alike.
TEST_F(ReferenceKeys, ARevaluationLineIsNoDocumentInLei) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, MARCA, DOC, DEBIT, CREDIT, COD, CURS, "
        "DEVDEBIT, DEVCREDIT, TERT) VALUES "
        "(1, 1, '2026-01-05', '401', 'E1', 'E1', 0, 480, 'EUR', 4.8, 0, 100, 7), "
        "(2, 1, '2026-01-31', '401', 'E1', 'REEVALUARE', 0, 20, 'LEI', 0, 0, 0, 7), "
        "(3, 1, '2026-01-06', '401', 'E2', 'E2', 0, 4900, 'EUR', 4.9, 0, 1000, 7), "
        "(4, 1, '2026-02-10', '401', 'E2', 'OP4', 2450, 0, 'LEI', 0, 0, 0, 7)"));
    const data::RadaciniConturi radacini = cashentry_test::radacini();
    for (const bool lei : {true, false}) {
        SCOPED_TRACE(lei ? "lei" : "EUR");
        const QString valuta = lei ? QString() : QStringLiteral("EUR");
        const cash::ReferinteDeschise lista =
            cash::FillListRefSuma(db, QStringLiteral("401"), 7, lei, valuta, radacini);
        QStringList shown;
        for (const cash::ReferintaListata& r : lista.randuri)
            shown << r.marca + QLatin1Char('|') + r.suma;
        EXPECT_EQ(shown.join(QLatin1Char(' ')),
                  lei ? QString() : QStringLiteral("E1|100,00 E2|500,00"));
        auto rows =
            vouchers::referinteDeschise(db, QStringLiteral("401"), 7, lei, valuta, radacini);
        EXPECT_EQ(rows->recordCount(), lei ? 0 : 2);
    }
}

}  // namespace
