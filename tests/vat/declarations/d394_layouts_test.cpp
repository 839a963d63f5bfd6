#include <gtest/gtest.h>

#include <QStringList>
#include <set>

#include "vat/declarations/D394Fixture.h"
#include "vat/declarations/D394SemesterTexts.h"
#include "vat/journals/VatFixture.h"

using d394_test::text;
using vat::Macheta;
using vat::Parte;
using vat_test::Nota;
namespace d = vat::declarations;

namespace {

// One document in a journal of each kind, posted in March 2026 by VAT payers: FURNIZOR SRL
// (RO11) buys at home 56,296.97 + 10,696.42 and from the Community 300 + 57 (kind 5), 1,000 + 190
// (kind 8) and 2,000 exempt (kind 9); each other kind has a partner of its own, "F<kind>" or
// "C<kind>" with the code RO9<kind>, and a document of 100 times its kind, with
// VAT 19 where it is taxable (sales under reverse charge carry none); C12 also buys 400 under
// reverse charge (kind 13). Both journals are built by their run for the first half of 2026.
class JurnaleFeluri : public vat_test::VatCompany {
public:
    JurnaleFeluri() {
        db.execute(QStringLiteral("UPDATE Vu_TER SET CT = 'RO'"));
        cumparare(3, 1, 56296.97, 10696.42);
        cumparare(5, 1, 300, 57);
        cumparare(8, 1, 1000, 190);
        cumparare(9, 1, 2000, 0);
        for (int fel : {1, 2, 4, 5, 6, 7, 10, 11})
            cumparare(fel, partener(fel, 'F'), 100 * fel, cuTva(fel) ? 19 : 0);
        for (int fel = 12; fel <= 20; ++fel)
            vanzare(fel, partener(fel, 'C'), 100 * fel, cuTva(fel) ? 19 : 0);
        vanzare(13, 112, 400, 0);
    }

    void construieste(Macheta m) {
        for (Parte p : {Parte::Cumparari, Parte::Vanzari}) {
            vat::CerereJurnal c = cerere(p, m);
            c.inceput = QDate(2026, 1, 1);
            c.sfarsit = QDate(2026, 6, 30);
            VatCompany::construieste(c);
        }
    }

private:
    int ndi_ = 0;
    std::set<int> jurnale_;

    static bool cuTva(int fel) {
        return fel == 1 || fel == 2 || fel == 5 || fel == 11 || fel == 12;
    }

    int partener(int fel, char litera) {
        db.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME, CODFISCAL, CT)"
                                  " VALUES (?, ?, ?, 'RO')"),
                   {100 + fel, QStringLiteral("%1%2").arg(QLatin1Char(litera)).arg(fel),
                    QStringLiteral("RO9%1").arg(fel)});
        return 100 + fel;
    }
    QString jurnal(int fel, const char* tip) {
        const QString cod = QStringLiteral("J%1").arg(fel);
        if (jurnale_.insert(fel).second) VatCompany::jurnal(cod, QLatin1String(tip), fel);
        return cod;
    }
    // The base on 371, its VAT (none when 0) at 19 %, the whole on 401.
    void cumparare(int fel, int tert, double baza, double tva) {
        Nota n{.ndi = ++ndi_,
               .jurnal = jurnal(fel, "C"),
               .doc = QStringLiteral("F%1").arg(ndi_),
               .tert = tert,
               .linii = {{QStringLiteral("371"), baza, 0, 1}}};
        if (tva != 0) n.linii.push_back({QStringLiteral("4426.19"), tva, 0, 1, 19});
        n.linii.push_back({QStringLiteral("401"), 0, baza + tva});
        nota(n);
    }
    // The whole on 4111, the base on 707, its VAT (none when 0) at 19 %.
    void vanzare(int fel, int tert, double baza, double tva) {
        Nota n{.ndi = ++ndi_,
               .jurnal = jurnal(fel, "V"),
               .doc = QStringLiteral("V%1").arg(ndi_),
               .tert = tert,
               .linii = {{QStringLiteral("4111"), baza + tva, 0},
                         {QStringLiteral("707"), 0, baza, {}, 19}}};
        if (tva != 0) n.linii.push_back({QStringLiteral("4427.19"), 0, tva, {}, 19});
        nota(n);
    }
};

}  // namespace

// The declaration declares the operations on the national territory, read from the columns
// that hold them in the layout the journals were built in: intra-Community acquisitions,
// exempt purchases, exports and deliveries in the Community are left out in either layout. A
// partner's operations under reverse charge (kind 11) are a record apart from its ordinary ones;
// the semester's text, which knows no reverse charge, has only the ordinary ones.
TEST(D394Layouts, OnlyDomesticOperationsInEitherLayout) {
    for (Macheta m : {Macheta::Model2007, Macheta::Omf1372}) {
        SCOPED_TRACE(m == Macheta::Model2007 ? "2007" : "OMF 1372/2008");
        JurnaleFeluri f;
        f.construieste(m);
        const d::InregistrariD394 r =
            d::inregistrariD394(f.db, QStringLiteral("ana"), QDate(2026, 1, 1), QDate(2026, 6, 30));
        EXPECT_EQ(
            vat_test::text(text(r.inregistrari)),
            vat_test::text({"c A|91|F1|1|100|19", "c C|911|F11|1|1100|19", "c A|92|F2|1|200|19",
                            "c A|11|FURNIZOR SRL|1|56296.97|10696.42", "v L|912|C12|1|1200|19",
                            "v V|912|C12|1|400|0", "v V|913|C13|1|1300|0"}));

        d::CerereD394 c;
        c.utilizator = QStringLiteral("ana");
        c.inceputExercitiu = QDate(2026, 1, 1);
        c.sfarsitExercitiu = QDate(2026, 12, 31);
        const d::TexteD394Semestru t =
            d::texteD394Semestru(f.db, c, d::semestruD394(c), {}, [](const d::AnuntD394&) {});
        EXPECT_EQ(t.raportare.section(QStringLiteral("\r\n"), 1).toStdString(),
                  QStringLiteral("#L#,912,#C12#, 1200, 19\r\n#A#,91,#F1#, 100, 19\r\n"
                                 "#A#,92,#F2#, 200, 19\r\n"
                                 "#A#,11,#FURNIZOR SRL#, 56296.97, 10696.42\r\n")
                      .toStdString());
    }
}

// May: FURNIZOR SRL (RO11, a VAT payer) invoices 1,000 at 19 % and 500 at 9 %, each note
// self-assessing its VAT, in a purchase journal of one regime. Reverse charges are one "C" record,
// typed in the journal of their regime or in an ordinary one; intra-Community acquisitions are
// none. Both layouts give the same records.
TEST(D394Layouts, ReverseChargesAndIntraCommunityAcquisitionsAlikeInEitherLayout) {
    const struct {
        const char* name;
        int fel;
        QStringList expected;
    } cases[] = {
        {"reverse charges in their regime's journal", 11, {"c C|11|FURNIZOR SRL|2|1500|235"}},
        {"reverse charges in an ordinary journal", 3, {"c C|11|FURNIZOR SRL|2|1500|235"}},
        {"intra-Community acquisitions", 5, {}},
    };
    const auto taxare = [](int ndi, const char* doc, double baza, const char* cota, double tva) {
        const QString c = QLatin1String(cota);
        return Nota{.ndi = ndi,
                    .jurnal = QStringLiteral("JT"),
                    .doc = QLatin1String(doc),
                    .tert = std::nullopt,
                    .linii = {{QStringLiteral("6022.01"), baza, 0},
                              {.cont = QStringLiteral("401"), .credit = baza, .tert = 1},
                              {QStringLiteral("4426.") + c, tva, 0},
                              {QStringLiteral("4427.") + c, 0, tva}},
                    .data = QStringLiteral("2026-05-12")};
    };
    for (const auto& t : cases) {
        for (Macheta m : {Macheta::Model2007, Macheta::Omf1372}) {
            SCOPED_TRACE(t.name);
            SCOPED_TRACE(m == Macheta::Model2007 ? "2007" : "OMF 1372/2008");
            vat_test::VatCompany f;
            f.db.execute(QStringLiteral("UPDATE Vu_TER SET CT = 'RO'"));
            f.jurnal(QStringLiteral("JT"), QStringLiteral("C"), t.fel);
            f.nota(taxare(1, "RC11", 1000, "19", 190));
            f.nota(taxare(2, "RC12", 500, "09", 45));
            for (Parte p : {Parte::Cumparari, Parte::Vanzari}) {
                vat::CerereJurnal c = vat_test::VatCompany::cerere(p, m);
                c.inceput = QDate(2026, 5, 1);
                c.sfarsit = QDate(2026, 5, 31);
                f.construieste(c);
            }
            EXPECT_EQ(vat_test::text(text(d::inregistrariD394(f.db, QStringLiteral("ana"),
                                                              QDate(2026, 5, 1), QDate(2026, 5, 31))
                                              .inregistrari)),
                      vat_test::text(t.expected));
        }
    }
}
