#pragma once

#include <QString>
#include <vector>

#include "platform/db/Connection.h"
#include "vat/declarations/D394Partners.h"
#include "vat/declarations/D394Request.h"
#include "vat/declarations/D394Semester.h"

// The texts of a semester's declaration 394, built from the user's VAT journal work tables:
// the reporting text and the text the authority's program restores (MF).
namespace vat::declarations {

struct TexteD394Semestru {
    QString raportare;    // the header, then the sales and the purchase records
    QString aplicatieMF;  // " 1", the header, the listed partners, "STOP1" [, amounts]
    // The VAT payers refused for their code, sales first; when there are any nothing else is
    // built.
    std::vector<PartenerRespinsD394> respinsi;
    int nrTerti = 0;  // the listed partners
    // Whole lei: each partner's amounts rounded before they are added.
    double bazaLivrari = 0, tvaLivrari = 0, bazaAchizitii = 0, tvaAchizitii = 0;
};

// Every line of the texts ends in CR LF, a line break or tab inside a value a blank. Only the
// chosen text gets its amounts (c.fisierRaportare: the reporting text, else the MF text); the
// listed partners (each code once) and their count are always made. Shows "Va rog listati
// Jurnalul de cumparari cu TVA pe un semestru" when the user has no purchase group in the
// semester. Reads only.
TexteD394Semestru texteD394Semestru(platform::db::Connection& db, const CerereD394& c,
                                    const SemestruD394& s, const SocietateD394& societate,
                                    const AnuntaD394& anunta);

}  // namespace vat::declarations
