#include "data/CurrencyItems.h"
#include "data/ExchangeRates.h"
#include "data/PostingChecks.h"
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

// The rate a currency line pays its reference at: the reference's book value on the line's
// account, its lei over the currency it owes (data/CurrencyItems.h), else the rate that first
// booked it; 0 for none.
double cursContabil(platform::db::Connection& db, const QString& cod, const LiniePlan& l) {
    if (!l.tert.isNull()) {
        const data::ValoareArticol v =
            data::valoareDeschisa(db, l.tert.toInt64(), l.cont, l.marca, cod);
        if (!platform::zeroLaBan(v.valuta) && v.lei / v.valuta > 0) return v.lei / v.valuta;
    }
    return data::GetCursDocument(db, cod, l.tert, l.marca);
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
        double rata = 1;
        if (!antet.lei) {
            rata = D;
            if (!l.marca.isEmpty()) {
                const double facturii = cursContabil(db, cod, l);
                if (facturii != 0) rata = facturii;
            }
            l.devDebit = plata;
            l.devCredit = incasare;
        }
        l.debit = laBan(plata * rata);
        l.credit = laBan(incasare * rata);
        if (!antet.lei) d += laBan(plata * D) - laBan(incasare * D) - (l.debit - l.credit);
        plan.linii.push_back(l);
    }

    const double factor = antet.lei ? 1.0 : D;
    const std::vector<Grup> grupe = grupuri(db, utilizator, factor);
    for (const Grup& g : grupe) {
        LiniePlan l;
        l.cont = casa;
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
