#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/TempCompany.h"
#include "vouchers/PartnerAccounts.h"
#include "vouchers/PartnerQuery.h"

using data::RadaciniConturi;
using namespace vouchers;

namespace {

// clients, suppliers, fixed-asset suppliers, debtors, creditors, treasury advances
const RadaciniConturi kRadacini{"4111", "401", "404", "461", "462", "542"};
const RadaciniConturi kFaraImobilizari{"4111", "401", "", "461", "462", "542"};
const RadaciniConturi kImobilizariScurte{"4111", "401", "23", "461", "462", "542"};
const RadaciniConturi kGoale{};

// Each account through the four tests and the choice of the partner list.
TEST(PartnerAccounts, AccountsAgainstKeyRoots) {
    using G = GrupTerti;
    const std::optional<G> niciuna;
    struct Case {
        const char* cont;
        const RadaciniConturi& radacini;
        bool referinta, deschide, primeste, cuTert;
        std::optional<G> grup;
    };
    const Case cases[] = {
        {"4111", kRadacini, true, true, true, true, G::Clienti},
        {"4011", kRadacini, true, true, true, true, G::Furnizori},
        // A three-character fixed-asset root matches through the suppliers' first two only.
        {"4041", kRadacini, true, true, true, true, G::Furnizori},
        {"4611", kRadacini, true, true, true, true, G::Debitori},
        {"4628", kRadacini, true, true, true, true, G::Creditori},
        // Shares only its first two characters with the debtors and creditors: the picker
        // opens, but keeps its list and the partner is not written.
        {"4690", kRadacini, false, true, false, false, niciuna},
        {"5421", kRadacini, false, true, true, false, G::Avansuri},
        {"5411", kRadacini, false, true, false, false, niciuna},
        {"0301", kRadacini, false, true, true, false, G::Debitori},
        {"5121", kRadacini, false, false, false, false, niciuna},
        {"2311", kImobilizariScurte, true, true, true, true, G::Furnizori},
        {"2311", kRadacini, false, false, false, false, niciuna},
        // An empty fixed-asset root matches every account; its rule comes third.
        {"4111", kFaraImobilizari, true, true, true, true, G::Clienti},
        {"4611", kFaraImobilizari, true, true, true, true, G::Furnizori},
        {"5121", kFaraImobilizari, true, true, true, true, G::Furnizori},
        {"0301", kFaraImobilizari, true, true, true, true, G::Furnizori},
        {"5121", kGoale, true, true, true, true, G::Clienti},
    };
    for (const Case& c : cases) {
        const QString cont = QString::fromLatin1(c.cont);
        SCOPED_TRACE(std::string(c.cont) + " / " + c.radacini.furnizoriImobilizari.toStdString());
        EXPECT_EQ(ContCuReferinta(cont, c.radacini), c.referinta);
        EXPECT_EQ(ContDeschideTerti(cont, c.radacini), c.deschide);
        EXPECT_EQ(ContPrimesteTert(cont, c.radacini), c.primeste);
        EXPECT_EQ(ContCuTert(cont, c.radacini), c.cuTert);
        EXPECT_EQ(alegeGrupTerti(cont, c.radacini), c.grup);
    }
}

// Each list offers its kinds and those of both kinds ('M'), by name, the old code after a
// blank; a partner without old code still shows.
TEST(PartnerAccounts, PartnerListOffersItsKinds) {
    testsupport::TempCompany company;
    platform::db::Connection db(company.path());
    db.execute(QStringLiteral(
        "INSERT INTO Vu_TER (COD, NUME, TIP, CodVechi) VALUES (1, 'Client', 'C', '11'), "
        "(2, 'Furnizor', 'F', '12'), (3, 'Mixt', 'M', NULL), (4, 'Debitor', 'D', '14'), "
        "(5, 'Avans', 'P', '15'), (6, 'Creditor', 'R', '16'), (7, 'Altul', NULL, '17')"));
    const auto names = [&](GrupTerti grup) {
        QStringList shown;
        for (auto rows = db.query(interogareTerti(grup)); !rows.eof(); rows.moveNext())
            shown << rows[QStringLiteral("Nume")].toText() + QLatin1Char('/') +
                         rows[QStringLiteral("COD")].toText();
        return shown;
    };
    EXPECT_EQ(names(GrupTerti::Clienti), (QStringList{"Client 11/1", "Mixt /3"}));
    EXPECT_EQ(names(GrupTerti::Furnizori), (QStringList{"Furnizor 12/2", "Mixt /3"}));
    EXPECT_EQ(names(GrupTerti::Debitori), (QStringList{"Client 11/1", "Debitor 14/4", "Mixt /3"}));
    EXPECT_EQ(names(GrupTerti::Avansuri), (QStringList{"Avans 15/5", "Mixt /3"}));
    EXPECT_EQ(names(GrupTerti::Creditori),
              (QStringList{"Creditor 16/6", "Furnizor 12/2", "Mixt /3"}));
}

}  // namespace
