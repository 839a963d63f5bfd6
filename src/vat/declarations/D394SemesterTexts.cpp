#include "vat/declarations/D394SemesterTexts.h"

#include <QSet>
#include <vector>

#include "platform/Format.h"
#include "platform/Rounding.h"
#include "vat/declarations/D394Journal.h"
#include "vat/declarations/D394Partners.h"

namespace vat::declarations {

namespace {

const QString kRand = QStringLiteral("\r\n");

// The journals as the passes read them: no reverse charge.
const JurnalD394 kVanzari{"vu_jvt_UE", "COL6 + COL8", "COL7 + COL9", "0", "COL7 <> 0 OR COL9 <> 0"};
const JurnalD394 kCumparari{"vu_jct_UE", "COL6 + COL8 + COL10 + COL12 + COL14",
                            "COL7 + COL9 + COL11 + COL13 + COL15", "0",
                            "COL7 <> 0 OR COL9 <> 0 OR COL11 <> 0 OR COL13 <> 0 OR COL15 <> 0"};

using Grup = GrupJurnalD394;

QString suma(double x, int zecimale) { return platform::signedInvariantNumber(x, zecimale); }

double lei(double x) { return platform::roundHalfEven(x, 0); }

// Builds the texts over one company and request.
class Constructor {
public:
    Constructor(platform::db::Connection& db, const CerereD394& c, const SemestruD394& s)
        : platitori_(db),
          vanzari_(grupuriJurnalD394(db, kVanzari, c.utilizator, s.inceput, s.sfarsit)),
          cumparari_(grupuriJurnalD394(db, kCumparari, c.utilizator, s.inceput, s.sfarsit)) {
        t_.erori = platform::formatDate(QDate::currentDate()) + kRand;
    }

    bool faraCumparari() const { return cumparari_.empty(); }

    // The partners each journal lists once in the MF text; a code too long or already listed
    // under another group is not listed again, a payer's too long or empty code is an error.
    void identificare() {
        for (const bool cumparare : {false, true}) {
            for (const Grup& g : cumparare ? cumparari_ : vanzari_) {
                if (g.nume.isNull() || g.cod.isNull()) continue;
                const QString stocat = g.cod.toText();
                if (cumparare && stocat.size() == 13) continue;
                const bool platitor = platitori_.platitor(stocat);
                const QString cod = codPartenerD394(stocat);
                if (!cod.isEmpty() && listate_.contains(cod)) continue;
                if (!cod.isEmpty() && cod.size() <= 10 && platitor) {
                    listate_.insert(cod);
                    t_.aplicatieMF +=
                        cod + QStringLiteral(",#") + g.nume.toText() + QLatin1Char('#') + kRand;
                    ++t_.nrTerti;
                } else if (platitor) {
                    eroare(cumparare, g);
                }
            }
        }
        t_.aplicatieMF += QStringLiteral("STOP1") + kRand;
    }

    // The MF amounts: purchases, "STOP2", sales; no error line.
    void sumeMF() {
        for (const Grup& g : cumparari_) {
            if (g.nume.isNull() || g.cod.isNull() || g.cod.toText().size() == 13) continue;
            const bool platitor = platitori_.platitor(g.cod.toText());
            const QString cod = codPartenerD394(g.cod.toText());
            if (cod.size() >= 2 && cod.size() <= 10 && platitor)
                liniaMF(cod, g, t_.bazaAchizitii, t_.tvaAchizitii);
        }
        t_.aplicatieMF += QStringLiteral("STOP2") + kRand;
        for (const Grup& g : vanzari_) {
            if (g.nume.isNull() || g.cod.isNull() || g.cod.toText().size() >= 13) continue;
            const QString stocat = faraBlancuri(g.cod.toText());
            const bool platitor = platitori_.platitor(stocat);
            const QString cod = codPartenerD394(stocat);
            if (cod.size() <= 10 && platitor) liniaMF(cod, g, t_.bazaLivrari, t_.tvaLivrari);
        }
    }

    // The reporting records: sales in whole lei, then purchases with two decimals.
    void inregistrari() {
        for (const bool cumparare : {false, true}) {
            for (const Grup& g : cumparare ? cumparari_ : vanzari_) {
                if (g.nume.isNull() || g.cod.isNull() ||
                    faraBlancuriInainte(g.cod.toText()).size() >= 13)
                    continue;
                const QString stocat = faraBlancuri(g.cod.toText());
                const bool platitor = platitori_.platitor(stocat);
                const QString cod = codPartenerD394(stocat);
                if (cod.size() <= 10 && platitor) {
                    const int zecimale = cumparare ? 2 : 0;
                    t_.raportare += (cumparare ? QStringLiteral("#A#,") : QStringLiteral("#L#,")) +
                                    cod + QStringLiteral(",#") + g.nume.toText() +
                                    QStringLiteral("#,") + suma(g.baza, zecimale) +
                                    QLatin1Char(',') + suma(g.tva, zecimale) + kRand;
                    (cumparare ? t_.bazaAchizitii : t_.bazaLivrari) += lei(g.baza);
                    (cumparare ? t_.tvaAchizitii : t_.tvaLivrari) += lei(g.tva);
                } else if (platitor) {
                    eroare(cumparare, g);
                }
            }
        }
    }

    // Both headers, with the count and totals, before the texts' lines.
    TexteD394Semestru texte(const SocietateD394& soc, const SemestruD394& s) {
        const QString an = QString::number(s.sfarsit.year());
        const QString sem = QStringLiteral("#S%1#,").arg(s.numar);
        const QString identitate = soc.den + QStringLiteral("#,#") + adresaD394(soc) +
                                   QStringLiteral("#,#") + soc.telefon + QStringLiteral("#,#") +
                                   soc.fax + QStringLiteral("#,#") + soc.mail +
                                   QStringLiteral("#,");
        t_.raportare.prepend(QStringLiteral("394,") + soc.cui + QLatin1Char(',') + sem + an +
                             QStringLiteral(",#") + identitate +
                             QStringLiteral(",##,##,##,##,##,") + suma(t_.nrTerti, 0) +
                             QLatin1Char(',') + suma(t_.bazaLivrari, 0) + QLatin1Char(',') +
                             suma(t_.tvaLivrari, 0) + QLatin1Char(',') + suma(t_.bazaAchizitii, 0) +
                             QLatin1Char(',') + suma(t_.tvaAchizitii, 0) + kRand);
        t_.aplicatieMF.prepend(QStringLiteral(" 1") + kRand + an + QLatin1Char(',') + sem +
                               QStringLiteral("##,##,") + soc.cui + QStringLiteral(",#") +
                               identitate + QStringLiteral("##,##,##,,##,##,##,##,##") + kRand);
        return t_;
    }

private:
    void eroare(bool cumparare, const Grup& g) {
        t_.erori += (cumparare ? QStringLiteral("Furnizorul ") : QStringLiteral("Clientul ")) +
                    g.nume.toText() + QStringLiteral(" are cod fiscal incorect") + kRand;
    }

    void liniaMF(const QString& cod, const Grup& g, double& baza, double& tva) {
        t_.aplicatieMF += cod + QLatin1Char(',') + suma(g.baza + g.tva, 2) + QLatin1Char(',') +
                          suma(g.baza, 2) + QLatin1Char(',') + suma(g.tva, 2) + kRand;
        baza += lei(g.baza);
        tva += lei(g.tva);
    }

    PlatitoriTVA platitori_;
    std::vector<Grup> vanzari_, cumparari_;
    QSet<QString> listate_;
    TexteD394Semestru t_;
};

}  // namespace

TexteD394Semestru texteD394Semestru(platform::db::Connection& db, const CerereD394& c,
                                    const SemestruD394& s, const SocietateD394& societate,
                                    const AnuntaD394& anunta) {
    Constructor constructor(db, c, s);
    if (constructor.faraCumparari())
        anunta({QStringLiteral("Va rog listati Jurnalul de cumparari cu TVA pe un semestru")});
    constructor.identificare();
    if (c.fisierRaportare)
        constructor.inregistrari();
    else
        constructor.sumeMF();
    return constructor.texte(societate, s);
}

}  // namespace vat::declarations
