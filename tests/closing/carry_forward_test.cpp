#include <gtest/gtest.h>

#include <QStringList>

#include "closing/CarryForward.h"

using closing::LinieDeschisa;
using closing::RefuzNota;
using closing::SelectiiRedeschidere;
using closing::SoldGrupa;
using platform::Variant;

namespace {

QString text(const Variant& v) { return v.isNull() ? QStringLiteral("-") : v.toText(); }

// "<nr> <cont> <debit>/<credit> <devdebit>/<devcredit> <cod> <curs> <tert> <marca>".
QStringList linii(const closing::NotaRedeschidere& nota) {
    QStringList out;
    for (const closing::LinieRedeschidere& l : nota.linii)
        out << QStringLiteral("%1 %2 %3/%4 %5/%6 %7 %8 %9 %10")
                   .arg(l.nrLinie)
                   .arg(l.cont)
                   .arg(l.debit)
                   .arg(l.credit)
                   .arg(l.devDebit)
                   .arg(l.devCredit)
                   .arg(l.cod, text(l.curs), text(l.tert), l.marca);
    return out;
}

SoldGrupa grupa(const char* cont, const char* cod, double sold, double soldDev,
                Variant tert = Variant::null()) {
    return {QString::fromLatin1(cont),
            QString::fromLatin1(cod),
            tert,
            sold,
            soldDev,
            QString(),
            QString()};
}

LinieDeschisa deschisa(const char* cont, Variant tert, const char* cod, double debit, double credit,
                       double devDebit, double devCredit, const char* marca, Variant curs) {
    return {QString::fromLatin1(cont),
            tert,
            QString::fromLatin1(cod),
            debit,
            credit,
            devDebit,
            devCredit,
            marca ? Variant(QString::fromLatin1(marca)) : Variant::null(),
            curs,
            QDate(),
            QDate(),
            QString(),
            QString(),
            0,
            QDate(),
            QString()};
}

}  // namespace

// A balance splits by its own sign, lei and currency apart, at its book value with CURS 0; open
// lines keep their amounts and own rate, a zero one leaving a gap in the numbers.
TEST(CarryForward, SplitRule) {
    SelectiiRedeschidere s;
    s.conturi = {grupa("5124", "EUR", 4200, 1000), grupa("1012", "LEI", -4200, 0),
                 grupa("5125", "usd", 10, -3)};
    s.parteneri = {grupa("401", "LEI", -500, 0, 7), grupa("4111", "LEI", 80, 0)};
    s.deschise = {deschisa("4111", 3, "EUR", 0, 430, 0, 100, "F1", 4.3),
                  deschisa("4111", 3, "LEI", 0, 0, 0, 0, "F2", 0),
                  deschisa("4111", 3, "LEI", 12, 0, 0, 0, nullptr, Variant::null())};
    const closing::NotaRedeschidere nota = closing::notaRedeschidere(s);
    EXPECT_EQ(nota.refuz, RefuzNota::Niciunul);
    EXPECT_EQ(linii(nota),
              (QStringList{"1 5124 4200/0 1000/0 EUR 0 - ", "2 1012 0/4200 0/0 LEI 0 - ",
                           "3 5125 10/0 0/3 usd 0 - ", "4 401 0/500 0/0 LEI 0 7 ",
                           "5 4111 80/0 0/0 LEI 0 0 ", "6 4111 0/430 0/100 EUR 4,3 3 F1",
                           "8 4111 12/0 0/0 LEI - 3 "}));
}

// The first open line without a partner (Null or 0) stops the note, naming its counter, account
// and partner.
TEST(CarryForward, OpenLineWithoutPartner) {
    const struct {
        std::vector<SoldGrupa> conturi;
        std::vector<LinieDeschisa> deschise;
        RefuzNota refuz;
        QString oprire;  // counter, account, partner
    } cases[] = {
        {{grupa("5121", "LEI", 1, 0)},
         {deschisa("401", 1, "LEI", 0, 5, 0, 0, "F1", 0),
          deschisa("4111", Variant::null(), "LEI", 5, 0, 0, 0, "F2", 0),
          deschisa("4111", 2, "LEI", 5, 0, 0, 0, "F3", 0)},
         RefuzNota::TertLipsa,
         "3 4111 -"},
        {{}, {deschisa("4111", 0, "LEI", 5, 0, 0, 0, "F2", 0)}, RefuzNota::TertLipsa, "1 4111 0"},
        {{grupa("5124", "EUR", 4200, 1000)},
         {deschisa("4111", 4, "USD", 0, 0, 0, 0, "F2", 0)},
         RefuzNota::Niciunul,
         "2 4111 4"},
    };
    for (const auto& c : cases) {
        SelectiiRedeschidere s;
        s.conturi = c.conturi;
        s.deschise = c.deschise;
        const closing::NotaRedeschidere nota = closing::notaRedeschidere(s);
        EXPECT_EQ(nota.refuz, c.refuz) << c.oprire.toStdString();
        EXPECT_EQ(QStringLiteral("%1 %2 %3").arg(nota.contor).arg(nota.cont, text(nota.tert)),
                  c.oprire);
    }
}

// A document under VAT on collection comes out of one balance of its partner: a currency
// item's out of the balance of its reference, a lei one out of the first lei balance (of two
// cost centres); a balance left at 0 gives no line, another item of the currency keeps its own.
TEST(CarryForward, EachDocumentOnCollectionComesOutOfOneBalance) {
    const auto sold = [](const char* cod, double lei, double dev, const char* cc,
                         const char* marca) {
        SoldGrupa g = grupa("4111", cod, lei, dev, 8);
        g.codBug = QString::fromLatin1(cc);
        g.marca = QString::fromLatin1(marca);
        return g;
    };
    SelectiiRedeschidere s;
    s.parteneri = {sold("LEI", 500, 0, "A", ""), sold("LEI", 300, 0, "B", ""),
                   sold("EUR", 3570, 1190, "", "S1"), sold("EUR", 1000, 200, "", "S2")};
    s.laIncasare = {{QStringLiteral("4111"),
                     8,
                     QStringLiteral("EUR"),
                     QStringLiteral("S1"),
                     QDate(2009, 12, 12),
                     3570,
                     1190,
                     {}},
                    {QStringLiteral("4111"),
                     8,
                     QStringLiteral("LEI"),
                     QStringLiteral("F9"),
                     QDate(2009, 12, 14),
                     200,
                     0,
                     {}}};
    EXPECT_EQ(linii(closing::notaRedeschidere(s)),
              (QStringList{"1 4111 300/0 0/0 LEI 0 8 ", "2 4111 200/0 0/0 LEI 0 8 F9",
                           "3 4111 300/0 0/0 LEI 0 8 ", "5 4111 3570/0 1190/0 EUR 0 8 S1",
                           "6 4111 1000/0 200/0 EUR 0 8 S2"}));
}

// The note balances when its difference rounds to 0.0 at one decimal.
TEST(CarryForward, BalanceAtOneDecimal) {
    const struct {
        double debit;
        bool echilibrata;
    } cases[] = {{100.04, true}, {99.96, true}, {100.06, false}, {99.94, false}, {100, true}};
    for (const auto& c : cases) {
        closing::LinieRedeschidere d;
        d.debit = c.debit;
        closing::LinieRedeschidere cr;
        cr.credit = 100;
        EXPECT_EQ(closing::notaEchilibrata({d, cr}), c.echilibrata) << c.debit;
        // Off-balance-sheet balances are single-entry, carried alone: they take no part.
        closing::LinieRedeschidere garantie;
        garantie.cont = QStringLiteral("8035");
        garantie.debit = 1000;
        EXPECT_EQ(closing::notaEchilibrata({d, cr, garantie}), c.echilibrata) << c.debit;
    }
}

// The refusal of an unbalanced note names its totals and, by account and currency, what the closed
// year holds and the note does not carry: an account whose currencies net to the ban is not
// named, nor one of classes 8 and 9, one carried in part shows its remainder; past 20 accounts
// the rest is counted.
TEST(CarryForward, ImbalanceNamesWhatTheNoteLeavesOut) {
    const auto note = closing::notaRedeschidere({.conturi = {grupa("1012", "LEI", -130, 0)},
                                                 .parteneri = {grupa("4111", "LEI", 100, 0, 1)},
                                                 .deschise = {},
                                                 .laIncasare = {}});
    const std::vector<SoldGrupa> year = {
        grupa("1012", "LEI", -130, 0),   grupa("4111", "LEI", 100.3, 0),
        grupa("5124", "EUR", 100, 20),   grupa("5124", "LEI", -100, 0),
        grupa("2678", "LEI", 30.004, 0), grupa("2678", "EUR", 0, 5),
        grupa("8035", "LEI", 30, 0),     grupa("901", "LEI", -60, 0)};
    EXPECT_EQ(closing::dezechilibruNota(note.linii, year),
              QStringLiteral("Total Debit 100,00, Total Credit 130,00.\n"
                             "Solduri care nu intra in nota (Debit - Credit):\n"
                             "2678 LEI 30,00\n"
                             "4111 LEI 0,30"));

    std::vector<SoldGrupa> leftOut;
    for (int i = 10; i < 32; ++i)
        leftOut.push_back({QStringLiteral("26%1").arg(i), QStringLiteral("LEI"), Variant::null(), 1,
                           0, QString(), QString()});
    const QStringList lines = closing::dezechilibruNota({}, leftOut).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.size(), 23);
    EXPECT_EQ(lines.last(), QStringLiteral("... si alte 2 conturi"));
}

// Year N+1 becomes the current year and the entry period; the next one starts the day after
// and lasts one calendar year.
TEST(CarryForward, FiscalYearRollsOn) {
    const struct {
        QDate dataIn1, dataSn1;
        QString expected;
    } cases[] = {
        {QDate(2010, 1, 1), QDate(2010, 12, 31),
         "2010-01-01 2010-12-31 2011-01-01 2011-12-31 2010-01-01 2010-12-31"},
        {QDate(2010, 3, 1), QDate(2011, 2, 28),
         "2010-03-01 2011-02-28 2011-03-01 2012-02-29 2010-03-01 2011-02-28"},
        {QDate(2010, 7, 1), QDate(2011, 6, 30),
         "2010-07-01 2011-06-30 2011-07-01 2012-06-30 2010-07-01 2011-06-30"},
    };
    for (const auto& c : cases) {
        const closing::DateExercitiu d = closing::anulUrmator(c.dataIn1, c.dataSn1);
        QStringList dates;
        for (const QDate& day : {d.dataIn, d.dataSn, d.dataIn1, d.dataSn1, d.dataIc, d.dataSc})
            dates << day.toString(Qt::ISODate);
        EXPECT_EQ(dates.join(QLatin1Char(' ')), c.expected);
    }
}
