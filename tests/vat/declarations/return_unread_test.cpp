#include <gtest/gtest.h>

#include "vat/declarations/ReturnFixture.h"
#include "vat/declarations/ReturnUnread.h"
#include "vat/journals/VatFixture.h"

using vat_test::Linie;
using vat_test::VatCompany;
namespace d = vat::declarations;

// March 2026: invoices typed in the purchase journal and in "Diverse", an adjustment of VAT and
// a VAT closing typed apart, an invoice of April. The return counts the VAT of the invoices typed
// in "Diverse" and of the one whose journal is missing, which no VAT journal lists: the warning
// names them with their journals, beside the unread accounts.
TEST(ReturnUnread, NamesTheDocumentsNoVatJournalLists) {
    VatCompany f;
    f.jurnal(QStringLiteral("C01"), QStringLiteral("C"), 3);
    f.jurnal(QStringLiteral("JD"), QStringLiteral("D"), 0);
    const auto nota = [&f](int ndi, const char* jurnal, const char* doc, const char* data,
                           std::vector<Linie> linii) {
        f.nota({.ndi = ndi,
                .jurnal = QString::fromUtf8(jurnal),
                .doc = QString::fromUtf8(doc),
                .linii = std::move(linii),
                .data = QString::fromUtf8(data)});
    };
    const QString cumparare = QStringLiteral("4426.19");
    const QString vanzare = QStringLiteral("4427.19");
    nota(1, "C01", "P1", "2026-03-05",
         {{QStringLiteral("371"), 1000}, {cumparare, 190}, {QStringLiteral("401"), 0, 1190}});
    nota(2, "JD", "S1", "2026-03-20",
         {{QStringLiteral("4111"), 1190}, {QStringLiteral("707"), 0, 1000}, {vanzare, 0, 190}});
    nota(3, "JD", "P2", "2026-03-12 10:30:00",
         {{QStringLiteral("6022"), 100}, {cumparare, 19}, {QStringLiteral("401"), 0, 119}});
    nota(4, "JD", "A1", "2026-03-31", {{QStringLiteral("635"), 19}, {cumparare, 0, 19}});
    nota(5, "JD", "NT", "2026-03-31",
         {{vanzare, 190}, {cumparare, 0, 171}, {QStringLiteral("4423"), 0, 19}});
    nota(6, "JX", "S2", "2026-03-25",
         {{QStringLiteral("5311"), 119}, {QStringLiteral("707"), 0, 100}, {vanzare, 0, 19}});
    nota(7, "JD", "S3", "2026-04-01",
         {{QStringLiteral("4111"), 119}, {QStringLiteral("707"), 0, 100}, {vanzare, 0, 19}});

    const d::CerereDecont c = return_test::ReturnCompany::cerere(3, 2026);
    const std::vector<d::DocumenteFaraJurnal> documente = d::documenteFaraJurnalTva(f.db, c);
    EXPECT_EQ(d::avertismentNecitite({{QStringLiteral("4479.19")}, {}, {}}, documente),
              QStringLiteral("Conturile de TVA 4479.19 au rulaj in perioada, dar niciun rand al "
                             "decontului nu le citeste.\n\n"
                             "Documentele urmatoare au TVA care intra in decont, dar nu apar in "
                             "niciun jurnal de TVA, jurnalul lor nefiind de cumparari sau de "
                             "vanzari:\njurnalul JD: P2 din 12.03.2026, S1 din 20.03.2026;\n"
                             "jurnalul JX: S2 din 25.03.2026."));
    EXPECT_EQ(d::avertismentNecitite({}, {}), QString());
}
