#include <map>
#include <tuple>

#include "data/ExchangeRates.h"
#include "data/OpenLines.h"
#include "data/PostingChecks.h"
#include "documents/CurrencySettlement.h"
#include "documents/bank/AccountKinds.h"
#include "documents/bank/Cells.h"
#include "documents/bank/OpenReferences.h"
#include "documents/cash/Posting.h"
#include "documents/cash/WorkRows.h"
#include "platform/Rounding.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

using platform::laBan;
using platform::Variant;

namespace cash {

namespace {

// What the document's rows have settled of a reference: partner, reference key, account.
using Referinta = std::tuple<long long, QString, QString>;

// Values the row line `l` paying `plata` or receiving `incasare` at what its reference, open in a
// currency on its account (or in lei, to a currency document), still carries, as the bank does;
// false (nothing set) when it owes nothing so.
bool evalueazaReferinta(platform::db::Connection& db, const AntetPostare& antet,
                        const ParametriCasa& p, const QString& codDoc, double curs, double plata,
                        double incasare, std::map<Referinta, documents::Decontare>& decontate,
                        LiniePlan& l) {
    if (l.marca.isEmpty() || l.tert.isNull()) return false;
    const long long tert = l.tert.toInt64();
    const auto facturi = bank::pGetFacturi(
        db, static_cast<long>(tert), l.marca, l.cont,
        bank::monedaDocument(antet.lei, antet.codValuta, antet.curs), antet.data, p.radacini);
    if (!facturi || facturi->empty()) return false;
    const bank::ReferintaDeschisa& ref = facturi->front();
    // A lei reference paid in a currency is settled in lei alone.
    if (ref.cod.compare(bank::kLei, Qt::CaseInsensitive) == 0 ? antet.lei
                                                              : platform::zeroLaBan(ref.sold))
        return false;
    const bool client = bank::partePostare(l.cont, p.radacini) == bank::Parte::Client;
    documents::Decontare& decontat = decontate[{tert, data::cheieReferinta(l.marca), l.cont}];
    const double achitat = client ? incasare - plata : plata - incasare;
    const documents::PlataValuta v = documents::plataValuta(
        db, {ref.cod, ref.sold, ref.soldLei}, achitat, laBan(ref.soldAzi - decontat.suma), codDoc,
        curs, antet.data, decontat);
    decontat.suma = laBan(decontat.suma + achitat);
    // On the side the row was typed, with its sign: a red row stays red.
    const double debit = client ? -1.0 : 1.0;
    const double semn = plata != 0 ? debit : -debit;
    (plata != 0 ? l.debit : l.credit) = semn * v.lei + 0.0;
    (plata != 0 ? l.devDebit : l.devCredit) = semn * v.valuta + 0.0;
    // A line of the document's money keeps its rate; another money, the rate it was valued at.
    if (ref.cod.compare(codDoc, Qt::CaseInsensitive) != 0) {
        l.cod = ref.cod;
        l.curs = v.curs;
    }
    return true;
}

double suma(const Variant& v) { return v.textOrEmpty().trimmed().isEmpty() ? 0.0 : v.toDouble(); }
long numar(const Variant& v) { return v.isNull() ? 0 : static_cast<long>(v.toInt64()); }

// A group of work rows that shares one pair of cash lines: its amounts, and each row's in lei at
// the document rate to the ban, summed.
struct Grup {
    long linRef = 0;
    double plati = 0;
    double incasari = 0;
    double platiLei = 0;
    double incasariLei = 0;
    Variant expl;
    Variant docExplicatie;
    Variant codTrezo;
    Variant marca;
};

std::vector<Grup> grupuri(platform::db::Connection& db, const QString& utilizator, double factor) {
    std::vector<Grup> rezultat;
    for (platform::db::Recordset rs = db.query(
             QStringLiteral(
                 "SELECT LINREF, total(PLATA), total(INCASARE), EXPL, DocExplicatie, CODTREZO, "
                 "MARCA, total(round_half_even(PLATA * ?, 2)), "
                 "total(round_half_even(INCASARE * ?, 2)) FROM vu_Casa "
                 "WHERE UserName = ? COLLATE RO_NOCASE "
                 "GROUP BY LINREF, EXPL, DocExplicatie, CODTREZO, MARCA "
                 "ORDER BY LINREF, EXPL, DocExplicatie, CODTREZO, MARCA"),
             {factor, factor, utilizator});
         !rs.eof(); rs.moveNext())
        rezultat.push_back({numar(rs.value(0)), rs.value(1).toDouble(), rs.value(2).toDouble(),
                            laBan(rs.value(7).toDouble()), laBan(rs.value(8).toDouble()),
                            rs.value(3), rs.value(4), rs.value(5), rs.value(6)});
    return rezultat;
}

}  // namespace

PlanPostare planPostare(platform::db::Connection& db, const QString& utilizator,
                        const AntetPostare& antet, const ParametriCasa& p) {
    PlanPostare plan;
    platform::db::Recordset rs = LiniiCasa(db, utilizator).linii();
    if (rs.eof()) return plan;
    const QString casa = documents::contJurnal(db, antet.jurnal);
    const QString cod = antet.lei ? QStringLiteral("LEI") : antet.codValuta;
    const double D = antet.lei ? 0.0 : antet.curs;
    const double factor = antet.lei ? 1.0 : D;  // lei for one of the document's money
    std::map<Referinta, documents::Decontare> decontate;

    QString codBug;  // the last row's, for the cash lines and the difference line
    Variant ultimulTert;
    double d = 0;  // the exchange difference: the rows' lei at D less at their own rates
    long linRefAnterior = 0;
    Variant cota = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const auto camp = [&rs](const char* nume) { return rs.value(QString::fromLatin1(nume)); };
        LiniePlan l;
        l.cont = documents::contRand(rs);
        const QString expl = camp("EXPL").textOrEmpty();
        if (!expl.isEmpty()) l.expl = expl;
        l.tert = camp("TERT");
        ultimulTert = l.tert;
        l.marca = camp("MARCA").textOrEmpty().trimmed();

        // A run of rows of one LINREF takes the VAT rate of its first row.
        const Variant linRef = camp("LINREF");
        if (!linRef.isNull() && numar(linRef) != linRefAnterior) {
            const Variant c = camp("COTATVA");
            cota = c.isNull() ? Variant(0) : c;
        }
        linRefAnterior = numar(linRef);
        l.cotaTva = cota;
        l.tvaLinRef = static_cast<long long>(numar(linRef));
        l.idFormula = numar(linRef);

        codBug = p.codBug(l.cont, camp("CODBUG").textOrEmpty());
        l.codBug = codBug;
        l.codTrezo = camp("CODTREZO").textOrEmpty();
        l.docExplicatie = camp("DocExplicatie");
        l.curs = D;

        const double incasare = suma(camp("INCASARE"));
        const double plata = incasare != 0 ? 0.0 : suma(camp("PLATA"));
        l.cod = cod;
        if (!evalueazaReferinta(db, antet, p, cod, factor, plata, incasare, decontate, l)) {
            double rata = 1;
            if (!antet.lei) {
                rata = D;
                if (!l.marca.isEmpty()) {
                    const double facturii = data::GetCursDocument(db, cod, l.tert, l.marca);
                    if (facturii != 0) rata = facturii;
                }
                l.devDebit = plata;
                l.devCredit = incasare;
            }
            l.debit = laBan(plata * rata);
            l.credit = laBan(incasare * rata);
        }
        d += laBan(plata * factor) - laBan(incasare * factor) - (l.debit - l.credit);
        plan.linii.push_back(l);
    }

    const std::vector<Grup> grupe = grupuri(db, utilizator, factor);
    for (const Grup& g : grupe) {
        LiniePlan l;
        l.cont = casa;
        l.cod = cod;
        l.expl = g.expl;
        l.marca = g.marca.textOrEmpty().trimmed();
        l.codBug = p.faraCodSucursalaInNote ? codBug : QString();
        l.codTrezo = g.codTrezo.textOrEmpty();
        l.curs = D;
        l.idFormula = g.linRef;
        l.docExplicatie = g.docExplicatie;
        if (g.incasari != 0) {
            LiniePlan incasari = l;
            incasari.debit = g.incasariLei;
            incasari.devDebit = antet.lei ? 0.0 : g.incasari;
            plan.linii.push_back(incasari);
        }
        if (g.plati != 0) {
            LiniePlan plati = l;
            plati.credit = g.platiLei;
            plati.devCredit = antet.lei ? 0.0 : g.plati;
            plan.linii.push_back(plati);
        }
    }

    d = laBan(d);
    if (d != 0) {
        LiniePlan l;
        l.cod = cod;
        l.cont = d > 0 ? data::contCheie(p.contCDifConv, data::kContCDifCurs)
                       : data::contCheie(p.contVDifConv, data::kContVDifCurs);
        l.expl = QString();
        l.debit = d > 0 ? d : 0.0;
        l.credit = d > 0 ? 0.0 : -d;
        l.codBug = codBug;
        l.codTrezo = Variant::null();
        const Grup& ultimul = grupe.back();
        const Variant marca =
            ultimul.marca.isNull() ? ultimul.marca : Variant(ultimul.marca.textOrEmpty().trimmed());
        l.curs = data::GetCursDocument(db, cod, ultimulTert, marca);
        l.idFormula = ultimul.linRef;
        l.docExplicatie = ultimul.docExplicatie;
        l.cuUtilizator = false;
        plan.linii.push_back(l);
    }
    return plan;
}

}  // namespace cash
