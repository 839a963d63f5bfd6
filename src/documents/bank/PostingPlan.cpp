#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "data/OpenLines.h"
#include "data/ParametriSocietate.h"
#include "data/PostingChecks.h"
#include "documents/CurrencySettlement.h"
#include "documents/bank/AccountKinds.h"
#include "documents/bank/Cells.h"
#include "documents/bank/OpenReferences.h"
#include "documents/bank/Posting.h"
#include "documents/bank/WorkRows.h"
#include "platform/Error.h"
#include "platform/Rounding.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

using platform::laBan;
using platform::roundHalfEven;
using platform::Variant;

namespace bank {

namespace {

[[noreturn]] void refuz(const QString& mesaj) {
    throw platform::Error(platform::kErrProgramMessage, mesaj);
}

double suma(const Variant& v) { return v.isNull() ? 0.0 : roundHalfEven(v.toDouble(), 2); }

// The reference has a line on the documents' side, on any account, marked or not.
bool areFacturi(platform::db::Connection& db, long tert, const QString& marca, Parte parte) {
    return !db.query(QStringLiteral("SELECT 1 FROM Vu_LINII WHERE TERT = ? AND %1 AND "
                                    "%2 <> 0 LIMIT 1")
                         .arg(data::referintaEgala(), parte == Parte::Client
                                                          ? QStringLiteral("DEBIT")
                                                          : QStringLiteral("CREDIT")),
                     {static_cast<long long>(tert), marca})
                .eof();
}

// A settlement group of the document's rows: partner, reference (data::cheieReferinta), row
// account.
using Grup = std::tuple<long, QString, QString>;

// What the document's rows so far settle of a group: in the document's money, in lei and in the
// reference's money; and whether the last one settled it in full.
struct Decontare {
    QString marca;  // as the group's first row typed it
    documents::Decontare valori;
    bool integral = false;
};

}  // namespace

ParametriBanca ParametriBanca::curente() {
    ParametriBanca p;
    static_cast<documents::ParametriDiferente&>(p) = documents::ParametriDiferente::curente();
    p.contCheltuieliDifConversie = data::ContCheltuieliDifConversie;
    p.contVenituriDifConversie = data::ContVenituriDifConversie;
    p.abatereAdmisa = data::AbatereAdmisa;
    return p;
}

PlanPostare planPostare(platform::db::Connection& db, const QString& utilizator,
                        const AntetPostare& antet, const ParametriBanca& p) {
    PlanPostare plan;
    platform::db::Recordset rs = LiniiBanca(db, utilizator).linii();
    if (rs.eof()) return plan;

    const QString contBanca = documents::contJurnal(db, antet.jurnal);

    const bool lei = antet.lei;
    const MonedaDocument moneda = monedaDocument(lei, antet.codValuta, antet.curs);
    const QString& codDoc = moneda.cod;
    const double D = cursPostare(moneda);

    std::map<Grup, Decontare> decontate;  // what the document's rows settle of each reference
    for (; !rs.eof(); rs.moveNext()) {
        const auto camp = [&rs](const char* nume) { return rs.value(QString::fromLatin1(nume)); };
        const QString cont = documents::contRand(rs);
        const QString expl = camp("EXPL").textOrEmpty();
        const Variant tertCelula = camp("TERT");
        const std::optional<long> tert =
            tertCelula.isNull() ? std::nullopt
                                : std::optional<long>(static_cast<long>(tertCelula.toInt64()));
        const QString marca = camp("MARCA").textOrEmpty();
        const double P = suma(camp("PLATA"));
        const double I = suma(camp("INCASARE"));
        const QString docExplicatie = camp("DocExplicatie").textOrEmpty();
        const QString centru = camp("CODBUG").textOrEmpty();
        const QString trezo = camp("CODTREZO").textOrEmpty();
        const Parte parte = partePostare(cont, p.radacini);
        const bool client = parte == Parte::Client;

        // The reference and how much of it the row settles, by the account's side: a supplier's
        // payment and a client's receipt settle it, the other amount adds to it. The document's
        // earlier rows on the same reference have settled their part already.
        std::optional<ReferintaDeschisa> ref;
        Decontare* decontat = nullptr;
        double P2 = P, I2 = I, s = 0, S = 0;
        bool integral = false;
        if (!marca.isEmpty() && tert && areFacturi(db, *tert, marca, parte)) {
            const auto facturi =
                pGetFacturi(db, *tert, marca, cont, moneda, antet.data, p.radacini);
            if (!facturi || facturi->empty())
                refuz(QStringLiteral("Referinta %1 nu are facturi deschise pe contul %2 !")
                          .arg(marca, cont));
            ref = facturi->front();
            decontat = &decontate[Grup{*tert, data::cheieReferinta(marca), cont}];
            if (decontat->marca.isEmpty()) decontat->marca = marca;
            S = laBan(ref->soldAzi - decontat->valori.suma);
            // A difference within the tolerance settles the reference in full; an excess beyond
            // it stays with the partner, valued at the document's rate.
            const Achitare achitare = achita(S, client ? I - P : P - I, D, p.abatereAdmisa);
            s = achitare.rest;
            integral = achitare.integral;
            if (integral) {
                const double semn = client ? -1.0 : 1.0;
                P2 = P != 0 ? semn * S : 0.0;
                I2 = P != 0 ? 0.0 : -semn * S;
            }
            decontat->valori.suma = laBan(decontat->valori.suma + achitare.decontat);
            decontat->integral = integral;
        }
        // A currency reference is settled at its book value, a lei one paid in a currency in lei
        // alone (documents::plataValuta); a lei reference paid in lei, as typed.
        const bool refValuta = ref && (!lei || ref->cod.compare(kLei, Qt::CaseInsensitive) != 0);

        RandPlan rand;
        LiniePlan partener;
        partener.cont = cont;
        partener.debit = laBan(D * P2);
        partener.credit = laBan(D * I2);
        partener.devDebit = lei ? 0.0 : P2;
        partener.devCredit = lei ? 0.0 : I2;
        partener.cod = codDoc;
        double R = 0;
        if (refValuta) {
            const double achitat = client ? I2 - P2 : P2 - I2;
            const documents::PlataValuta plata =
                documents::plataValuta(db, {ref->cod, ref->sold, ref->soldLei}, achitat, S, codDoc,
                                       D, antet.data, decontat->valori);
            const bool peDebit = client ? plata.lei < 0 : plata.lei > 0;
            partener.debit = peDebit ? std::abs(plata.lei) : 0.0;
            partener.credit = peDebit ? 0.0 : std::abs(plata.lei);
            partener.devDebit = peDebit ? std::abs(plata.valuta) : 0.0;
            partener.devCredit = peDebit ? 0.0 : std::abs(plata.valuta);
            partener.cod = ref->cod;
            R = cursZi(db, codDoc, ref->data);
        }
        partener.curs = partener.cod.compare(kLei, Qt::CaseInsensitive) == 0 ||
                                partener.devDebit + partener.devCredit == 0
                            ? 0.0
                            : roundHalfEven((partener.debit + partener.credit) /
                                                (partener.devDebit + partener.devCredit),
                                            4);
        partener.tert = tert;
        partener.codBug = p.codBug(cont, centru);
        partener.codTrezo = trezo;
        partener.marca = marca.isEmpty() ? antet.doc : marca;
        partener.docExplicatie = ref ? ref->marca : docExplicatie;
        partener.expl = expl;
        rand.linii.push_back(partener);

        LiniePlan banca = partener;
        banca.cont = contBanca;
        banca.cod = codDoc;
        banca.debit = laBan(I * D);
        banca.credit = laBan(P * D);
        banca.devDebit = lei ? 0.0 : I;
        banca.devCredit = lei ? 0.0 : P;
        banca.curs = D;
        banca.tert.reset();
        banca.codBug = p.codBug(contBanca, centru);
        rand.linii.push_back(banca);

        // The residual that the tolerance absorbs balances the row: a credit, a revenue, where
        // its debits exceed its credits; a debit, an expense, the other way.
        std::optional<LiniePlan> rest;
        const bool restPeCredit = client ? s < 0 : s > 0;
        if (integral && s != 0) {
            const bool credit = restPeCredit;
            LiniePlan l = banca;
            l.cont = credit
                         ? data::contCheie(p.contVenituriDifConversie, data::kContVDifConversie)
                         : data::contCheie(p.contCheltuieliDifConversie, data::kContCDifConversie);
            // A lei reference has no exchange line: its residual closes the row to the ban.
            const double valoare = refValuta ? laBan(std::abs(s) * D)
                                             : laBan(std::abs(partener.debit + partener.credit -
                                                              banca.debit - banca.credit));
            l.debit = credit ? 0.0 : valoare;
            l.credit = credit ? valoare : 0.0;
            l.devDebit = !lei && !credit ? std::abs(s) : 0.0;
            l.devCredit = !lei && credit ? std::abs(s) : 0.0;
            l.curs = D;
            l.tert.reset();
            l.codBug = credit ? QString() : centru;  // a credit keeps the line before's
            rest = l;
        }

        // The exchange difference: the gap the row's other lines leave.
        if (refValuta) {
            double sold = partener.debit - partener.credit + banca.debit - banca.credit;
            if (rest) sold += rest->debit - rest->credit;
            sold = laBan(sold);
            if (sold != 0) {
                LiniePlan x = banca;
                const bool credit = sold > 0;
                x.cont = credit ? data::contCheie(p.contVDifConv, data::kContVDifCurs)
                                : data::contCheie(p.contCDifConv, data::kContCDifCurs);
                x.debit = credit ? 0.0 : -sold;
                x.credit = credit ? sold : 0.0;
                x.devDebit = x.devCredit = 0;
                x.curs = R;
                x.codBug = centru;
                rand.linii.push_back(x);
            }
        }
        if (rest) {
            if (restPeCredit) rest->codBug = rand.linii.back().codBug;
            rand.linii.push_back(*rest);
        }
        plan.randuri.push_back(std::move(rand));
    }
    for (const auto& [grup, decontat] : decontate)
        if (decontat.integral)
            plan.achitate.push_back(Marcaj{decontat.marca, std::get<0>(grup), std::get<2>(grup)});
    return plan;
}

}  // namespace bank
