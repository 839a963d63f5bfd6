#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The journal grids as their windows show them: columns, captions, footers and listing files,
// as data.
namespace vat {

// One column of a journal grid, in grid order.
struct ColoanaGrila {
    QString titlu;  // the heading, character for character
    QString camp;   // the work table's field; one the table lacks stays empty
    bool ascunsa = false;
    QString format;  // "Standard", "Yes/No", or empty: shown as stored
};

// A journal grid of one kind.
struct MachetaGrila {
    QString numeGrila;  // the grid's control name ("TDB", "TDBV_Ordin_1372", "TDBC_TVAINC", ...)
    QString tabel;      // "vu_jct_UE" or "vu_jvt_UE"
    QString titluFereastra;             // the journal window's caption
    std::optional<QString> titluGrila;  // the caption above the grid, none for "C"
    std::vector<ColoanaGrila> coloane;
    QStringList totaluri;        // the fields whose footers show their sums
    QString fisierHtml;          // the file name proposed for the listing's HTML copy
    QString separatorPerioada;   // between " - Perioada" and the period in the page header
    QString comandaConstructor;  // the menu item of the journal's dialog
};

// The grid of kind `tip` ("C", "C1", "V", "V1") in the journal window, or in the window of VAT
// on collection (`laIncasare`, "C1" or "V1" only).
const MachetaGrila& machetaGrila(const QString& tip, bool laIncasare);

}  // namespace vat
