/*
 * Checks an invoice before it is saved and answers with the first refusal found, or an empty one.
 * Dates and the closed month are tested directly; the boxes go through tables of rules whose order
 * is the order in which the user meets the messages. A table entry names the box, the rule, the
 * tag to quote and the focus, so a check is added or moved in the tables and not in the loop. The
 * remaining functions serve single boxes while typing and the question about a repeated reference.
 */
#include "documents/invoices/Validation.h"

#include <span>

#include "controls/AfiseazaMesaj.h"
#include "controls/Amount.h"
#include "controls/Rate.h"
#include "data/PartnerDocuments.h"
#include "platform/Format.h"
#include "platform/Variant.h"

namespace invoices {

namespace {

const QString kCompletat =
    QStringLiteral(" trebuie completat pentru a se putea adauga operatiunea !");

// Obligatoriu refuses a blank or the exact text "0,00"; Zero reads the number, so "0" fails too;
// Gol refuses only a blank. ContPartener refuses the partner's own account and Curs a rate that
// readRate rejects.
enum class Regula { Obligatoriu, Zero, Gol, ContPartener, Curs };

// One check of the window's order: the rule, the box it reads, the box whose tag the message
// quotes and whether the focus goes to the box read.
struct Verificare {
    Camp camp;
    Regula regula;
    bool focus = true;
    // Defaults to the box read. The total's checks override it, so an empty total is reported
    // under the FARATVA tag.
    Camp eticheta = camp;
    bool doarInValuta = false;
};

// The partner and the document, from the journal to the reference.
constexpr Verificare kDocument[] = {
    {Camp::JURNAL, Regula::Obligatoriu}, {Camp::CONT, Regula::Gol},
    {Camp::CONT, Regula::ContPartener},  {Camp::TERT, Regula::Obligatoriu},
    {Camp::DOC, Regula::Obligatoriu},    {Camp::MARCA, Regula::Obligatoriu},
};
// The trailing true limits the check to currency mode, so a lei invoice may leave COD blank.
constexpr Verificare kCodValuta[] = {{Camp::COD, Regula::Obligatoriu, true, Camp::COD, true}};
constexpr Verificare kSumeCumparare[] = {
    {Camp::FARATVA, Regula::Obligatoriu},
    {Camp::TOTAL, Regula::Zero, true, Camp::FARATVA},
};
// A sale's empty amount leaves the focus where it is.
constexpr Verificare kSumeVanzare[] = {
    {Camp::FARATVA, Regula::Zero, false},
    {Camp::TOTAL, Regula::Zero, false, Camp::FARATVA},
};
// The rate's checks go from general to specific: a blank, then 0 or a text that is no number, then
// whatever else readRate refuses.
constexpr Verificare kCursSiContTva[] = {
    {Camp::CURS, Regula::Gol, true, Camp::CURS, true},
    {Camp::CURS, Regula::Zero, true, Camp::CURS, true},
    {Camp::CURS, Regula::Curs, true, Camp::CURS, true},
    {Camp::CONTTVA, Regula::Gol},
};

// Each kind's checks in its window's order: a purchase checks the currency's code first, a sale
// after the amounts.
const std::span<const Verificare> kOrdineCumparare[] = {kCodValuta, kDocument, kSumeCumparare,
                                                        kCursSiContTva};
// The groups have different lengths, hence spans; the arrays they view are constants that live as
// long as the program.
const std::span<const Verificare> kOrdineVanzare[] = {kDocument, kSumeVanzare, kCodValuta,
                                                      kCursSiContTva};

bool esteSuma(Camp camp) {
    return camp == Camp::FARATVA || camp == Camp::TVA || camp == Camp::TOTAL;
}

// The number a box holds: an amount box's as the amount is kept, the rate's as typed.
std::optional<double> numarCamp(Camp camp, const QString& text) {
    if (esteSuma(camp)) return controls::readAmount(platform::Variant(text));
    return controls::rateNumber(text);
}

// A box that holds 0: an empty box counts as 0, and so does a text that is no number, which
// could not be posted.
bool esteZero(Camp camp, const QString& text) {
    // Tested first so that a blank does not depend on how the number readers treat it.
    if (text.trimmed().isEmpty()) return true;
    return numarCamp(camp, text).value_or(0) == 0;
}

bool cade(const Verificare& v, const QString& text, const QString& contPartener) {
    switch (v.regula) {
        case Regula::Obligatoriu:
            return text.trimmed().isEmpty() || text == QLatin1String("0,00");
        case Regula::Zero:
            return esteZero(v.camp, text);
        case Regula::Gol:
            return text.trimmed().isEmpty();
        case Regula::ContPartener:
            // Compared as it stands, without trimming.
            return text == contPartener;
        case Regula::Curs:
            return !controls::readRate(text).refusal.isEmpty();
    }
    return false;
}

QString mesajRefuz(const Verificare& v, const QString& text, const Varianta& var,
                   const QString& contPartener) {
    if (v.regula == Regula::ContPartener)
        return QStringLiteral("Va rugam alegeti un cont diferit de ") + contPartener +
               QStringLiteral(" !");
    if (v.regula == Regula::Curs) return controls::readRate(text).refusal;
    // The tag is the one of this kind of invoice, indexed by Camp order, so purchase and sale can
    // word the same box differently.
    return var.eticheta[static_cast<int>(v.eticheta)] + kCompletat;
}

Refuz refuzCamp(const QString& mesaj, Focus focus, Camp camp = Camp::JURNAL) {
    return {.mesaj = mesaj, .focus = focus, .camp = camp};
}

}  // namespace

Refuz verificaFactura(TipFactura tip, const Factura& factura, const ContextVerificare& context) {
    // Comes before everything else, since no correction in the boxes would help; hence no focus
    // and an information message.
    if (context.lunaInchisa) {
        Refuz r = refuzCamp(data::closedPeriodMessage(), Focus::Niciunul);
        r.butoane = platform::kMsgInformation;
        return r;
    }
    // Equal dates pass: an invoice may fall due on its own day.
    if (factura.dataScadenta < factura.dataInr)
        return refuzCamp(QStringLiteral("Data scadenta este mai mica decat data facturarii !"),
                         Focus::Niciunul);
    const QString data = data::entryDateRefusal(factura.dataInr, context.date);
    if (!data.isEmpty()) return refuzCamp(data, Focus::DataInr);

    const Varianta& var = varianta(tip);
    const bool cumparare = tip == TipFactura::Cumparare;
    const auto& ordine = cumparare ? kOrdineCumparare : kOrdineVanzare;
    for (const std::span<const Verificare> grup : ordine) {
        for (const Verificare& v : grup) {
            // Skipping here lets both modes share the same tables.
            if (v.doarInValuta && !factura.valuta) continue;
            if (!cade(v, factura.camp(v.camp), context.contPartener)) continue;
            const QString mesaj = mesajRefuz(v, factura.camp(v.camp), var, context.contPartener);
            // The box is reported even when the focus is to stay where it is.
            return refuzCamp(mesaj, v.focus ? Focus::Camp : Focus::Niciunul, v.camp);
        }
    }
    return {};
}

QString intrebareMarcaRepetata(TipFactura tip, const QString& marca) {
    return QStringLiteral("Marca ") + marca +
           (tip == TipFactura::Cumparare
                ? QStringLiteral(
                      " mai exista pentru acest furnizor ! Doriti sa continuati salvarea ?")
                : QStringLiteral(
                      " mai exista pentru acest client ! Doriti sa continuati salvarea ?"));
}

bool continuaCuMarcaRepetata(TipFactura tip, const Factura& factura) {
    const QString& marca = factura.camp(Camp::MARCA);
    // No question is asked when the partner has no such document. The lookup trims the reference,
    // while the question quotes it as typed.
    if (!data::ExistaDocumentTert(factura.camp(Camp::TERT), marca.trimmed())) return true;
    return controls::AfiseazaMesaj(intrebareMarcaRepetata(tip, marca),
                                   platform::kMsgYesNo | platform::kMsgQuestion) ==
           platform::kAnswerYes;
}

QString refuzNumeric(Camp camp, const QString& text) {
    // Boxes that hold no number, an empty text and a readable number all pass; a blank is left to
    // verificaFactura.
    if (!(esteSuma(camp) || camp == Camp::CURS) || text.isEmpty() || numarCamp(camp, text))
        return {};
    if (esteSuma(camp)) return controls::amountRefusal(platform::Variant(text));
    return QStringLiteral("Va rugam introduceti o valoare numerica !");
}

std::optional<QString> sumaPastrata(Camp camp, const QString& text) {
    if (!esteSuma(camp)) return std::nullopt;
    const std::optional<double> suma = controls::readAmount(platform::Variant(text));
    // No value means there is no text to keep, either because the box is not an amount or because
    // its text cannot be read.
    if (!suma) return std::nullopt;
    return platform::formatNumber(*suma, 2);
}

QString caracterTastat(Camp camp, const QString& caracter) {
    const bool faraApostrof = camp == Camp::DOC || camp == Camp::MARCA || camp == Camp::EXPL;
    // An apostrophe is swallowed in these three boxes by returning nothing; other characters are
    // put in upper case.
    if (faraApostrof && caracter == QLatin1String("'")) return {};
    return caracter.toUpper();
}

}  // namespace invoices
