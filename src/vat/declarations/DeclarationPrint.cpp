/*
 * Turns a request and the stored data into a flat list of box names and texts, which
 * previzualizareDeclaratie then puts into the form. Each helper reads one source and appends to
 * the same vector, so the order of calls in casetePrint is the order of the list. The names must
 * match those the form's layout gives its boxes.
 */
#include "vat/declarations/DeclarationPrint.h"

#include <array>
#include <utility>

#include "data/DataEnvCatalogue.h"
#include "data/Formats.h"
#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/db/Recordset.h"
#include "vat/declarations/DeclarationRows.h"

namespace vat::declarations {

namespace {

// Each identity box and its column of Vu_Info.
const std::array<std::pair<const char*, const char*>, 15> kIdentitate{{
    {"lblCF", "CODFISCAL"},
    {"lblDenSoc", "DENUMIRE"},
    {"lblJudet", "JUDET1"},
    {"lblLocalitate", "ORAS1"},
    {"lblStr", "STRADA1"},
    {"lblNR", "NR1"},
    {"lblBL", "BLOC1"},
    {"lblAP", "AP1"},
    {"lblCP", "CODPOSTAL1"},
    {"lblSector", "SECTOR1"},
    {"lblTel", "TELEFON1"},
    {"lblFAX", "FAX1"},
    {"lblEm", "EMAIL1"},
    {"lblBanca", "BANCA"},
    {"lblContBancar", "CONTBANCAR"},
}};

// An amount as the program shows amounts: "1.234,50"; no amount, nothing.
QString sumaListata(const platform::Variant& valoare) {
    // Only Null leaves the box empty; an amount of 0 is still formatted and shown.
    return valoare.isNull() ? QString() : platform::Format(valoare, QStringLiteral("Standard"));
}

// Reads the current row only, by column name. A skipped box keeps the empty caption it has in the
// form.
void identitateDecont(platform::db::Connection& db, std::vector<Caseta>& casete) {
    const platform::db::Recordset info = db.query(QStringLiteral("SELECT * FROM Vu_Info"));
    for (const auto& [caseta, coloana] : kIdentitate) {
        const QString text = info[QLatin1String(coloana)].textOrEmpty();
        if (!text.isEmpty()) casete.push_back({QLatin1String(caseta), text});
    }
}

void sume(platform::db::Connection& db, const QString& utilizator, std::vector<Caseta>& casete) {
    // Adds the amounts unrounded, unlike the export: 1,40 and 1,40 give 2,80 here, but 1 + 1 = 2
    // in the file's control total.
    double total = 0;
    for (platform::db::Recordset r =
             db.query(data::findDataEnvCommand(QStringLiteral("GET_LDECIMP"))->sql, {utilizator});
         !r.eof(); r.moveNext()) {
        const platform::Variant valoare = r.value(1);
        if (!valoare.isNull()) total += valoare.toDouble();
        // The box follows NR, not the row's position: NR 7 fills lblV7 even if an earlier line is
        // missing.
        casete.push_back({QStringLiteral("lblV") + r.value(0).toText(), sumaListata(valoare)});
    }
    casete.push_back({QStringLiteral("lblV35"), sumaListata(platform::Variant(total))});
}

void platiDecont(platform::db::Connection& db, std::vector<Caseta>& casete) {
    // Runs on across the rows, three boxes each: the second row fills lblIRS4 to lblIRS6. The
    // query's LIMIT keeps it within the form's boxes.
    int caseta = 0;
    for (platform::db::Recordset r = db.query(
             QStringLiteral("SELECT ID_Index, Data, COALESCE(Valoare, 0) FROM VU_tmp_IMPOZIT "
                            "ORDER BY \"Index\" LIMIT ?"),
             {kRanduriPlati});
         !r.eof(); r.moveNext()) {
        // An amount of 0 blanks all three texts, yet the boxes are still counted, so later rows
        // keep their places. A missing date blanks only the date.
        const bool gol = platform::zeroLaBan(r.value(2).toDouble());
        const platform::Variant data = r.value(1);
        for (const QString& text : {r.value(0).textOrEmpty(),
                                    data.isNull() ? QString() : platform::formatDate(data.toDate()),
                                    sumaListata(r.value(2))})
            casete.push_back({QStringLiteral("lblIRS%1").arg(++caseta), gol ? QString() : text});
    }
}

}  // namespace

std::vector<Caseta> casetePrint(platform::db::Connection& db, const CerereDeclaratie& c) {
    std::vector<Caseta> casete{{QStringLiteral("lblLunaN"), data::NumeLuna(c.luna)},
                               {QStringLiteral("lblLunaNR"), QString::number(c.luna)},
                               {QStringLiteral("lblAn"), QString::number(c.an)}};
    identitateDecont(db, casete);
    sume(db, c.utilizator, casete);
    platiDecont(db, casete);
    return casete;
}

}  // namespace vat::declarations
