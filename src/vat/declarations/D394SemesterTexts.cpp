/*
 * Builds the semester's texts from the journals' partner groups. Constructing the builder reads
 * both journals and sorts their groups into declared, refused and left out; any refusal ends the
 * work there. Otherwise the partners are listed and counted, the chosen text gets its amounts
 * while the totals add up, and the headers are put in front last because they carry that count and
 * those totals. The lists of declared partners point into the builder's own groups, so they are
 * valid only while it lives.
 */
#include "vat/declarations/D394SemesterTexts.h"

#include <QSet>
#include <vector>

#include "platform/Rounding.h"
#include "vat/declarations/D394Journal.h"
#include "vat/declarations/D394Partners.h"

namespace vat::declarations {

namespace {

const QString kRandText = QStringLiteral("\r\n");

// The journals as the passes read them: no reverse charge, every row ordinary. Sales in either
// layout, and purchases in that of OMF 1372/2008, hold their domestic amounts in COL6 to COL9, by
// rate; a purchase's VAT includes what the buyer does not deduct (TVANED).
constexpr SumeD394 kDouaCote{"COL6 + COL8", "COL7 + COL9", "0", "COL7 COL9"};
const JurnalD394 kVanzari{data::JurnalTva::Vanzari, "vu_jvt_UE", kDouaCote, kDouaCote};
// Two sets of sums, one for each journal layout: the first adds five pairs of base and VAT
// columns, the second two. TVANED joins the VAT in both.
const JurnalD394 kCumparari{
    data::JurnalTva::Cumparari,
    "vu_jct_UE",
    {"COL6 + COL8 + COL10 + COL12 + COL14", "COL7 + COL9 + COL11 + COL13 + COL15 + TVANED", "0",
     "COL7 COL9 COL11 COL13 COL15 TVANED"},
    {"COL6 + COL8", "COL7 + COL9 + TVANED", "0", "COL7 COL9 TVANED"}};

using Grup = GrupJurnalD394;

QString sumaSemnata(double x, int zecimale) { return platform::signedInvariantNumber(x, zecimale); }

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Because partners are rounded one
// by one, two bases of 10.4 add up to 20, not the 21 of their rounded sum.
double lei(double x) { return platform::roundHalfEven(x, 0); }

// A line of a text: one record, ended by CR LF.
QString linie(const QString& text) { return campText(text) + kRandText; }

// A journal's groups the declaration takes, each with its code.
struct Declarat {
    // Not owned: it points at an element of the builder's vanzari_ or cumparari_, which must not
    // be changed or reallocated after sorting.
    const Grup* grup;
    QString cod;
};

// Builds the texts over one company and request.
class Constructor {
public:
    // Members are initialised in the order they are declared, whatever the order here. declarate()
    // uses platitori_ and appends to respinsi_, so both have to be declared before the two lists
    // it returns; sales are sorted first, which puts their refusals first.
    Constructor(platform::db::Connection& db, const CerereD394& c, const SemestruD394& s)
        : platitori_(db),
          vanzari_(grupuriJurnalD394(db, kVanzari, c.utilizator, s.inceput, s.sfarsit)),
          cumparari_(grupuriJurnalD394(db, kCumparari, c.utilizator, s.inceput, s.sfarsit)),
          vanzariDeclarate_(declarate(vanzari_, false)),
          cumparariDeclarate_(declarate(cumparari_, true)) {}

    // Looks at the groups as read, not at the declared ones: purchases that were all left out
    // still count as present.
    bool faraCumparari() const { return cumparari_.empty(); }
    std::vector<PartenerRespinsD394> respinsi() const { return respinsi_; }

    // The partners listed once each in the MF text, sales first.
    void identificare() {
        // Shared by both journals: a partner with sales and purchases is listed and counted once,
        // under the name its sales group has.
        QSet<QString> listate;
        for (const auto* declarate : {&vanzariDeclarate_, &cumparariDeclarate_}) {
            for (const Declarat& d : *declarate) {
                if (listate.contains(d.cod)) continue;
                listate.insert(d.cod);
                t_.aplicatieMF +=
                    linie(d.cod + QStringLiteral(",#") + d.grup->nume.toText() + QLatin1Char('#'));
                ++t_.nrTerti;
            }
        }
        t_.aplicatieMF += QStringLiteral("STOP1") + kRandText;
    }

    // The MF amounts: purchases, "STOP2", sales.
    void sumeMF() {
        for (const Declarat& d : cumparariDeclarate_) liniaMF(d, t_.bazaAchizitii, t_.tvaAchizitii);
        t_.aplicatieMF += QStringLiteral("STOP2") + kRandText;
        for (const Declarat& d : vanzariDeclarate_) liniaMF(d, t_.bazaLivrari, t_.tvaLivrari);
    }

    // The reporting records: sales in whole lei, then purchases with two decimals.
    void inregistrari() {
        // A partner in both journals gets a record in each. Decimals differ only in the records;
        // the totals take whole lei either way, so a purchase base of 10.40 adds 10.
        for (const bool cumparare : {false, true}) {
            for (const Declarat& d : cumparare ? cumparariDeclarate_ : vanzariDeclarate_) {
                const Grup& g = *d.grup;
                const int zecimale = cumparare ? 2 : 0;
                t_.raportare +=
                    linie((cumparare ? QStringLiteral("#A#,") : QStringLiteral("#L#,")) + d.cod +
                          QStringLiteral(",#") + g.nume.toText() + QStringLiteral("#,") +
                          sumaSemnata(g.obisnuite.baza, zecimale) + QLatin1Char(',') +
                          sumaSemnata(g.obisnuite.tva, zecimale));
                (cumparare ? t_.bazaAchizitii : t_.bazaLivrari) += lei(g.obisnuite.baza);
                (cumparare ? t_.tvaAchizitii : t_.tvaLivrari) += lei(g.obisnuite.tva);
            }
        }
    }

    // Both headers, with the count and totals, before the texts' lines.
    TexteD394Semestru texte(const SocietateD394& soc, const SemestruD394& s) {
        const QString an = QString::number(s.sfarsit.year());
        const QString sem = QStringLiteral("#S%1#,").arg(s.numar);
        // Has no opening "#" because both headers write it just before. It ends in a comma, so the
        // reporting header's next comma leaves an empty field there, while the MF header goes
        // straight on with "##".
        const QString identitate = soc.den + QStringLiteral("#,#") + adresaD394(soc) +
                                   QStringLiteral("#,#") + soc.telefon + QStringLiteral("#,#") +
                                   soc.fax + QStringLiteral("#,#") + soc.mail +
                                   QStringLiteral("#,");
        // Prepended once the totals are final, so this must be the last step and run once; a
        // second call would add the headers again.
        t_.raportare.prepend(linie(
            QStringLiteral("394,") + soc.cui + QLatin1Char(',') + sem + an + QStringLiteral(",#") +
            identitate + QStringLiteral(",##,##,##,##,##,") + sumaSemnata(t_.nrTerti, 0) +
            QLatin1Char(',') + sumaSemnata(t_.bazaLivrari, 0) + QLatin1Char(',') +
            sumaSemnata(t_.tvaLivrari, 0) + QLatin1Char(',') + sumaSemnata(t_.bazaAchizitii, 0) +
            QLatin1Char(',') + sumaSemnata(t_.tvaAchizitii, 0)));
        t_.aplicatieMF.prepend(QStringLiteral(" 1") + kRandText +
                               linie(an + QLatin1Char(',') + sem + QStringLiteral("##,##,") +
                                     soc.cui + QStringLiteral(",#") + identitate +
                                     QStringLiteral("##,##,##,,##,##,##,##,##")));
        return t_;
    }

private:
    // The argument has to be one of the builder's own vectors, since the result keeps the
    // addresses of its elements.
    std::vector<Declarat> declarate(const std::vector<Grup>& grupuri, bool cumparare) {
        std::vector<Declarat> r;
        for (const Grup& g : grupuri) {
            // Three outcomes: a refused group is recorded for the message, a declared one is kept
            // with the code partenerD394 gives, and one in neither state is dropped without a
            // notice.
            const PartenerD394 p = partenerD394(platitori_, g, cumparare);
            if (p.stare == PartenerD394::Stare::Respins)
                respinsi_.push_back({cumparare, g.nume.toText(), g.cod, g.documente()});
            if (p.stare == PartenerD394::Stare::Declarat) r.push_back({&g, p.cod});
        }
        return r;
    }

    // The line holds base plus VAT, then base, then VAT, with two decimals. The caller's
    // references choose which pair of totals grows, in whole lei.
    void liniaMF(const Declarat& d, double& baza, double& tva) {
        const Grup& g = *d.grup;
        t_.aplicatieMF +=
            linie(d.cod + QLatin1Char(',') + sumaSemnata(g.obisnuite.baza + g.obisnuite.tva, 2) +
                  QLatin1Char(',') + sumaSemnata(g.obisnuite.baza, 2) + QLatin1Char(',') +
                  sumaSemnata(g.obisnuite.tva, 2));
        baza += lei(g.obisnuite.baza);
        tva += lei(g.obisnuite.tva);
    }

    // The order of these members matters, as the constructor explains.
    PlatitoriTVA platitori_;
    std::vector<Grup> vanzari_, cumparari_;
    std::vector<PartenerRespinsD394> respinsi_;
    std::vector<Declarat> vanzariDeclarate_, cumparariDeclarate_;
    TexteD394Semestru t_;
};

}  // namespace

TexteD394Semestru texteD394Semestru(platform::db::Connection& db, const CerereD394& c,
                                    const SemestruD394& s, const SocietateD394& societate,
                                    const AnuntaD394& anunta) {
    Constructor constructor(db, c, s);
    TexteD394Semestru refuzat;
    refuzat.respinsi = constructor.respinsi();
    // Comes before the notice about missing purchases, so a refused run does not show it.
    if (!refuzat.respinsi.empty()) return refuzat;
    if (constructor.faraCumparari())
        anunta({QStringLiteral("Va rog listati Jurnalul de cumparari cu TVA pe un semestru")});
    // Needed for either text: it sets nrTerti, which the reporting header prints too. The notice
    // above does not stop the run.
    constructor.identificare();
    if (c.fisierRaportare)
        constructor.inregistrari();
    else
        constructor.sumeMF();
    return constructor.texte(societate, s);
}

}  // namespace vat::declarations
