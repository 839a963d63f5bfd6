#pragma once

#include <QString>
#include <cstdint>

#include "platform/db/Recordset.h"

namespace platform::db {
class Connection;
}

// Entry templates: a voucher's lines kept under a name (Vu_Modele, Vu_MOdele_Detalii) and
// copied back into an empty voucher. Every value is bound; the statements on vu_Div bind the
// user's name compared with RO_NOCASE. Errors go to the caller.
namespace vouchers {

class LineCounters;

// A template's own row: its name, and the journal and currency of the voucher it was saved
// from (an empty currency for a voucher in lei).
struct AntetModel {
    QString denumire;
    QString codJurnal;
    QString deviza;
};

// "Model Nou" wants at least two lines in the grid.
QString refuzModelNou(int liniiInGrila);
// The list of templates opens only over an empty grid.
QString refuzListaModele(int liniiInGrila);
// A template is applied only to an empty grid.
QString refuzAplicareModel(int liniiInGrila);

// Every template, by name.
platform::db::Recordset listaModele(platform::db::Connection& db);
// A template's lines in the order they were saved, with an empty NRLINIE column first (a
// template's lines have no numbers); disconnected, so nothing edited is written back.
platform::db::Recordset liniiModel(platform::db::Connection& db, std::int64_t idModel);

// A new template: its row and a copy of the user's work lines, in the order they were written,
// both or neither. Gives its ID_Model.
std::int64_t salveazaModelNou(platform::db::Connection& db, const QString& utilizator,
                              const AntetModel& antet);
// Writes an existing template's name, journal and currency; its lines stay.
void modificaModel(platform::db::Connection& db, std::int64_t idModel, const AntetModel& antet);
// The template and its lines, both or neither.
void stergeModel(platform::db::Connection& db, std::int64_t idModel);

// Copies the template's lines into the user's work lines, in one transaction. The first line
// takes the largest NRLINIE of the whole table plus 2, read inside the transaction, each further
// line one more; each distinct non-zero group (LinRef), in the order it first appears, takes the
// window's next group number, a line without one gets 0. A missing partner and VAT rate stay
// Null; other missing texts are written empty. After the commit both counters stand past the
// copied lines and groups. A number past the 32-bit range raises Overflow (error 6) and copies
// nothing.
void aplicaModel(platform::db::Connection& db, const QString& utilizator, std::int64_t idModel,
                 LineCounters& contoare);

}  // namespace vouchers
