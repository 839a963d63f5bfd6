#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Variant.h"

// The partner card of the partners window, apart from its widgets: what it shows of a partner of
// Vu_TER, its field checks, and "Adaugare" and "Salvare". Each statement runs on the company file
// named by StrConexiune.
namespace masterdata {

// The card's text boxes by the Vu_TER column they hold: NUME to CONTBANCAR (the 17 boxes
// txtFields(1) to txtFields(17), in the table's order), then CodTert, RegCom, Judet, CodVechi,
// SerieBI, NrBI, EmisBI, PROCPEN, Contract, Observatii, PrenumeDelegat, CNP, Mobil and CT.
const QStringList& partnerTextColumns();

// What the card holds of one partner.
struct PartnerCard {
    long long code = 0;                  // COD; 0 while the card holds a new partner
    std::map<QString, QString> texts{};  // by the columns of partnerTextColumns(); missing: ""
    std::optional<QDate> issueDate{};    // DataEmisBI
    std::optional<QDate> birthDate{};    // DataNDelegat
    bool subAgency = false;              // Reprezentant
    platform::Variant employer = platform::Variant::null();  // ID_Angajator, Null for none

    QString text(const QString& column) const;
    bool operator==(const PartnerCard&) const = default;
};

// The card of a list row, `field` giving the row's value of a column: Null shows as an empty
// box (CT as two blanks) and as no date.
PartnerCard partnerCard(const std::function<platform::Variant(const QString& field)>& field);

// The columns a write stores and their values: the first 17 boxes, CodVechi and PROCPEN (a
// number) Null when empty, CT two blanks when empty, the other boxes "" when empty, the name
// without the blanks around it; the dates Null when none; Reprezentant -1 or 0; ID_Angajator as
// chosen. A percent that is no number raises error 13.
std::vector<std::pair<QString, platform::Variant>> partnerValues(const PartnerCard& card);

// The outcome of "Adaugare" or "Salvare".
struct PartnerWrite {
    QString refusal{};  // empty when written
    int icon = 0;       // the refusal's message box icon
    // Every column written, COD first, for the list to show the partner as stored.
    std::vector<std::pair<QString, platform::Variant>> row{};
};

// "Adaugare" of a new card: refuses a blank name ("Va rugam introduceti denumirea societatii !
// Salvarea nu se poate efectua !", critical) and a name another partner bears in any letter case,
// blanks around either aside ("Exista tert cu numele: " and the name, warning); otherwise inserts
// the partner under the largest code plus one, with the user and the day it was added. The name
// test, the code and the insert in one write transaction, so two program instances adding at once
// take different codes and a name only once. Database errors go to the caller.
PartnerWrite addPartner(const PartnerCard& card, const QString& user, const QDate& today);

// "Salvare" of a stored card: the same refusals (the partner's own name passes), then the card
// written into the partner of its code, in one write transaction with the name test; COD,
// UTILIZATOR and DATAC are kept. A partner that is no longer there raises an error.
PartnerWrite savePartner(const PartnerCard& card);

// The type list "C - Client", "F - Furnizor", "M - Mixt", "P - Persoana Fizica", and the entry
// a type letter selects: -1 for D, R and any other letter.
QStringList partnerKindTexts();
int partnerKindEntry(const QString& letter);

// The provenance list "-", "Agentie", "Internet", "Sindicat", "Subagentie", and the entry a
// provenance names, letter case and blanks around it aside: -1 for any other text.
QStringList provenanceTexts();
int provenanceEntry(const QString& text);

// A refusal of a field check, with its message box icon and title.
struct FieldRefusal {
    QString text{};  // empty when the value passes
    int icon = 0;
    QString title{};
};

// Leaving the type box: C, F, M, P, D and R pass; anything else, the empty box included, is
// refused (critical) and the box is to be emptied.
FieldRefusal partnerKindRefusal(const QString& letter);
// Leaving the provenance list on "-", or on a typed text that names no provenance, is refused
// (warning).
FieldRefusal provenanceRefusal(const QString& text);
// Leaving the auxiliary code: empty or numeric passes; other text is refused (warning, "Atentie").
FieldRefusal auxiliaryCodeRefusal(const QString& text);

}  // namespace masterdata
