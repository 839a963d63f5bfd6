/*
 * Decides which work-table columns a document fills and with which SQL expressions, from its side,
 * its journal layout and its kind. The lookups find an Asignare, which pairs target columns with a
 * Lista; expresii turns that Lista into SQL over the document query's columns, and coloaneInsert
 * joins the two into matching lists for an INSERT. Columns and expressions are paired by position
 * alone, so a change to one list needs the same change in the other. The assignment tables are
 * built on first use and stay constant afterwards.
 */
#include "vat/journals/ColumnAssignment.h"

#include <algorithm>
#include <vector>

#include "platform/Rounding.h"

namespace vat {

namespace {

using enum Lista;
constexpr Parte CU = Parte::Cumparari;
constexpr Parte VA = Parte::Vanzari;
constexpr Macheta M2007 = Macheta::Model2007;
constexpr Macheta OMF = Macheta::Omf1372;
constexpr Macheta INC = Macheta::Incasare;

// Keeps the order of the numbers given, which is the order of the expressions they will be paired
// with: {6, 7, 16} gives COL6, COL7, COL16.
QStringList col(std::initializer_list<int> numere) {
    QStringList c;
    for (int n : numere) c << QStringLiteral("COL%1").arg(n);
    return c;
}

QStringList colEx(std::initializer_list<int> numere) {
    return col(numere) << QStringLiteral("DATAEX");
}

// A purchase's columns, then the VAT its rest holds that was not deducted.
QStringList colNed(std::initializer_list<int> numere) {
    // TVANED comes right after the numbered columns, so lists A, B, F and G have to give the
    // undeducted VAT at that same place.
    return col(numere) << QStringLiteral("TVANED");
}

// A function-local static is built once, on the first call, and never changed later, so the
// pointers and the span handed out below stay valid while the program runs.
const std::vector<Asignare>& tabel() {
    static const std::vector<Asignare> t = [] {
        std::vector<Asignare> r;
        const auto add = [&r](Parte p, Macheta m, std::initializer_list<int> feluri,
                              const QStringList& coloane, Lista l) {
            for (int fel : feluri) r.push_back({p, m, fel, coloane, l});
        };
        // Purchases.
        add(CU, M2007, {1}, colNed({6, 7, 16}), A);
        // List B gives six values: base and VAT of the standard rate, base and VAT of the other
        // rates, the rest, and the undeducted VAT. Here they land in COL8, COL9, COL12, COL13,
        // COL16 and TVANED.
        add(CU, M2007, {2}, colNed({8, 9, 12, 13, 16}), B);
        add(CU, M2007, {3, 21}, colNed({10, 11, 14, 15, 16}), B);
        add(CU, M2007, {4}, col({16}), C);
        add(CU, M2007, {5}, col({17, 18}), D);
        add(CU, M2007, {6}, col({19}), C);
        add(CU, M2007, {7}, col({20}), C);
        add(CU, M2007, {8}, col({21, 22}), E);
        add(CU, M2007, {9}, col({23}), C);
        add(CU, M2007, {10}, col({24}), C);
        add(CU, M2007, {11}, col({31, 32}), D);
        add(CU, OMF, {1}, colNed({6, 7, 10}), A);
        add(CU, OMF, {2, 3, 21}, colNed({6, 7, 8, 9, 10}), B);
        add(CU, OMF, {4}, col({10}), C);
        // Intra-Community taxable acquisitions beside those of regime 8, the reverse charge in
        // its own columns.
        add(CU, OMF, {5}, col({11, 12}), D);
        add(CU, OMF, {11}, col({17, 18}), D);
        add(CU, OMF, {6, 9}, col({13}), C);
        add(CU, OMF, {7, 10}, col({14}), C);
        add(CU, OMF, {8}, col({11, 12}), E);
        // Appending after colNed leaves TVANED fourth, before COL8 and COL9. List F follows the
        // same order, with the two import amounts last.
        add(CU, INC, {1, 2, 3, 21}, colNed({6, 7, 15}) << col({8, 9}), F);
        add(CU, INC, {4, 10}, col({15}), C);
        add(CU, INC, {5}, col({16, 17}), D);
        add(CU, INC, {6}, col({20}), C);
        add(CU, INC, {7}, col({21}), C);
        add(CU, INC, {11}, col({31, 32}), D);
        add(CU, INC, {22}, col({22, 23}), D);
        add(CU, INC, {23}, col({18, 19}), D);
        // Besides serving documents of kind 24, this row is what asignareTaxareInversa returns for
        // this layout; removing it would leave ordinary purchases without their reverse-charge
        // columns.
        add(CU, INC, {24}, col({24, 25}), D);
        // Sales.
        for (Macheta m : {M2007, OMF}) {
            add(VA, m, {12, 21}, col({6, 7, 8, 9, 12, 13, 16, 17}), S1);
            add(VA, m, {14}, col({12}), S4);
            add(VA, m, {15}, col({13}), S4);
            add(VA, m, {16}, col({14}), S4);
            add(VA, m, {17}, col({15}), S4);
            add(VA, m, {18}, col({16}), S4);
            add(VA, m, {19}, col({17}), S4);
            add(VA, m, {20}, col({18}), S4);
        }
        // This layout has a VAT column, COL11, beside the reverse-charge base. The next one has
        // only the base, hence S3, which is S2 without its VAT.
        add(VA, M2007, {13}, col({10, 11, 12, 13, 16, 17}), S2);
        add(VA, OMF, {13}, col({10, 12, 13, 16, 17}), S3);
        add(VA, INC, {12, 21}, colEx({6, 7}), S5);
        add(VA, INC, {13}, colEx({8}), S6);
        add(VA, INC, {14}, colEx({15}), S7);
        add(VA, INC, {15}, colEx({16}), S7);
        add(VA, INC, {16}, colEx({17}), S7);
        add(VA, INC, {17}, colEx({18}), S7);
        add(VA, INC, {20}, colEx({19}), S7);
        return r;
    }();
    return t;
}

const std::vector<Asignare>& anterioare() {
    static const std::vector<Asignare> t = [] {
        std::vector<Asignare> r;
        // Earlier purchases fill the same columns as those of the period but through list G, which
        // differs from F only in taking CSTVA with its own sign.
        for (int fel : {1, 2, 3, 21})
            r.push_back({CU, INC, fel, colNed({6, 7, 15}) << col({8, 9}), G});
        for (int fel : {12, 21}) r.push_back({VA, INC, fel, colEx({6, 7}), S5});
        return r;
    }();
    return t;
}

// The first match wins, so a second row for the same side, layout and kind would never be reached.
// A combination without a row gives null, as kind 8 does for purchases under INC, and callers have
// to allow for it.
const Asignare* gaseste(const std::vector<Asignare>& t, Parte parte, Macheta macheta, int fel) {
    const auto it = std::find_if(t.begin(), t.end(), [&](const Asignare& a) {
        return a.parte == parte && a.macheta == macheta && a.fel == fel;
    });
    return it == t.end() ? nullptr : &*it;
}

}  // namespace

std::span<const Asignare> asignari() { return tabel(); }

const Asignare* asignare(Parte parte, Macheta macheta, int fel) {
    return gaseste(tabel(), parte, macheta, fel);
}

const Asignare* asignareAnterioara(Parte parte, int fel) {
    return gaseste(anterioare(), parte, INC, fel);
}

// Gives the columns an ordinary purchase uses instead when its document is under reverse charge:
// COL31 and COL32, COL17 and COL18, or COL24 and COL25, depending on the layout. Sales and other
// kinds get null, which coloaneInsert takes as having no alternative.
const Asignare* asignareTaxareInversa(Parte parte, Macheta macheta, int fel) {
    static constexpr int kObisnuite[] = {1, 2, 3, 4, 21};
    if (parte != CU ||
        std::find(std::begin(kObisnuite), std::end(kObisnuite), fel) == std::end(kObisnuite))
        return nullptr;
    return asignare(parte, macheta, macheta == INC ? 24 : 11);
}

ColoaneInsert coloaneInsert(const Asignare& a, const Asignare* inversa) {
    ColoaneInsert r{a.coloane, expresii(a.lista)};
    if (!inversa) return r;
    const QStringList valoriInverse = expresii(inversa->lista);
    // Columns found only in the reverse-charge assignment are added with 0, so that an ordinary
    // document still has a value for them and both lists stay equally long.
    for (const QString& coloana : inversa->coloane)
        if (!r.coloane.contains(coloana)) {
            r.coloane << coloana;
            r.expresii << QStringLiteral("0");
        }
    for (qsizetype i = 0; i < r.coloane.size(); ++i) {
        const qsizetype j = inversa->coloane.indexOf(r.coloane[i]);
        // One INSERT thus serves both cases. For kind 1 under INC, a reverse-charge document gets
        // its amounts in COL24 and COL25 and 0 in COL6, COL7 and the others; an ordinary one gets
        // the opposite. A null TaxareInversa falls to the ELSE branch and counts as ordinary.
        r.expresii[i] = QStringLiteral("CASE WHEN TaxareInversa <> 0 THEN %1 ELSE %2 END")
                            .arg(j < 0 ? QStringLiteral("0") : valoriInverse[j], r.expresii[i]);
    }
    return r;
}

QStringList expresii(Lista lista) {
    // Amounts are compared in bani.
    const auto ban = [](const char* suma) { return platform::laBanSql(QLatin1String(suma)); };
    const QString cuBaza = ban("BITVA") + QStringLiteral(" <> 0");
    const QString cuBazaNeex = ban("BITVANeex") + QStringLiteral(" <> 0");
    // The base and VAT of the standard rate, written only beside a base.
    const QString baza = QStringLiteral("CASE WHEN %1 THEN BITVA ELSE 0 END").arg(cuBaza);
    // The sign is turned because purchases carry VAT as a negative amount: a TVA of -190 is
    // written as 190. The sales lists take TVA as it stands.
    const QString tva = QStringLiteral("CASE WHEN %1 THEN -TVA ELSE 0 END").arg(cuBaza);
    // The same of the other rates.
    const QString bazaNeex =
        QStringLiteral("CASE WHEN %1 THEN BITVANeex ELSE 0 END").arg(cuBazaNeex);
    const QString tvaNeex = QStringLiteral("CASE WHEN %1 THEN -TVANeEx ELSE 0 END").arg(cuBazaNeex);
    const QString acoperit = QStringLiteral("%1 = %2").arg(ban("BITVA + TVA"), ban("TotalDoc"));
    const QString rest = QStringLiteral("CASE WHEN %1 THEN 0 ELSE -CSTVA END").arg(acoperit);
    const auto restIncasare = [&](const QString& semn) {
        return QStringLiteral("CASE WHEN %1 OR %2 THEN 0 ELSE %3CSTVA END")
            .arg(acoperit, cuBazaNeex, semn);
    };
    // Sales: the base of a rate group only beside its VAT; under reverse charge the seller
    // charges none, and the base stands alone.
    const QString bazaV =
        QStringLiteral("CASE WHEN %1 = 0 THEN 0 ELSE coalesce(BITVA, 0) END").arg(ban("TVA"));
    const QString bazaInversa = QStringLiteral("coalesce(BITVA, 0)");
    // SQLite's date() counts calendar days, so a document of 1 March gets 30 May.
    const QString scadenta = QStringLiteral("date(DataInr, '+90 days')");
    // VAT on collection: an import's base and VAT in the imports' columns, not the purchases'.
    const auto faraImport = [](const QString& suma) {
        return QStringLiteral("CASE WHEN Importat <> 0 THEN 0 ELSE %1 END").arg(suma);
    };
    const QStringList importuri = {
        QStringLiteral("CASE WHEN Importat <> 0 THEN %1 ELSE 0 END").arg(baza),
        QStringLiteral("CASE WHEN Importat <> 0 THEN %1 ELSE 0 END").arg(tva)};
    // The VAT not deducted, kept only beside a base.
    const QString nedeductibila =
        QStringLiteral("CASE WHEN %1 OR %2 THEN TVANed ELSE 0 END").arg(cuBaza, cuBazaNeex);
    const QStringList exportScutite = {QStringLiteral("Export"), QStringLiteral("ExportFaraDD"),
                                       QStringLiteral("ScuDD"), QStringLiteral("SfaraDD")};
    switch (lista) {
        case A:
            return {baza, tva, rest, nedeductibila};
        case B:
            // The rest is what the total holds beyond both rate groups. With TotalDoc -1349, BITVA
            // 1000, TVA -190, BITVANeex 100 and TVANeEx -9, it is -(-1349 + 1190 + 109) = 50. A
            // group whose base is 0 to the ban is not subtracted, so its VAT stays in the rest.
            return {baza,
                    tva,
                    bazaNeex,
                    tvaNeex,
                    platform::laBanSql(
                        QStringLiteral("-(TotalDoc + (CASE WHEN %1 THEN BITVA - TVA ELSE 0 END)"
                                       " + (CASE WHEN %2 THEN BITVANeex - TVANeEx ELSE 0 END))")
                            .arg(cuBaza, cuBazaNeex)),
                    nedeductibila};
        case C:
            return {rest};
        case D:
            return {QStringLiteral("%1 + %2").arg(baza, bazaNeex),
                    QStringLiteral("%1 + %2").arg(tva, tvaNeex)};
        case E:
            // VAT is written only when the two bases together are above zero; a document with a
            // base of -100 keeps that base but gets 0 VAT. The coalesce lets one missing base
            // count as 0 instead of making the sum null.
            return {QStringLiteral("%1 + %2").arg(baza, bazaNeex),
                    QStringLiteral("CASE WHEN %1 > 0 THEN %2 + %3 ELSE 0 END")
                        .arg(ban("coalesce(BITVA, 0) + coalesce(BITVANeex, 0)"), tva, tvaNeex)};
        case F:
            return QStringList{faraImport(baza), faraImport(tva), restIncasare(QStringLiteral("-")),
                               nedeductibila} +
                   importuri;
        case G:
            return QStringList{faraImport(baza), faraImport(tva), restIncasare(QString()),
                               nedeductibila} +
                   importuri;
        case S1:
            return QStringList{bazaV, QStringLiteral("TVA"),
                               QStringLiteral("CASE WHEN %1 = 0 THEN 0 ELSE coalesce(BITVANeex, 0)"
                                              " END")
                                   .arg(ban("TVANeex")),
                               QStringLiteral("TVANeex")} +
                   exportScutite;
        case S2:
            return QStringList{bazaInversa, QStringLiteral("TVA")} + exportScutite;
        case S3:
            return QStringList{bazaInversa} + exportScutite;
        case S4:
            return {QStringLiteral("TotalDoc")};
        case S5:
            return {bazaV, QStringLiteral("TVA"), scadenta};
        case S6:
            return {bazaInversa, scadenta};
        case S7:
            return {QStringLiteral("TotalDoc"), scadenta};
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // can warn when a new Lista has no case.
    return {};
}

QString tabelJurnal(Parte parte) {
    return parte == Parte::Cumparari ? QStringLiteral("vu_jct_UE") : QStringLiteral("vu_jvt_UE");
}

}  // namespace vat
