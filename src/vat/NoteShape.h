#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// What a note does with its VAT (vat/CustomsAccounts.h), taken from its lines: read alike by the
// VAT return, over a note (NDI), and by the VAT journals, over an entry (NDI and ID_Formula).
namespace vat {

// What a note holds, over all its lines.
struct FormaNota {
    bool partener = false;     // a line with a partner, or on a partner account
    bool vama = false;         // a line on customs duties
    bool trezorerie = false;   // a line on a bank or cash account
    bool neexigibila = false;  // a line on the non-exigible VAT account
    bool colectata = false;    // a line on the collected VAT account
    bool deductibila = false;  // a line on the deductible VAT account
    bool bazaDebit = false;    // a base line on the debit side
    bool bazaCredit = false;   // and on the credit side
    bool costDebit = false;    // a base line or one of non-deductible VAT, on the debit side
    bool costCredit = false;   // and on the credit side
    bool inafaraStat = false;  // a line outside the settlements with the state (44)
    bool alteStat = false;     // a line on another account of them, customs duties included
    int fel = 0;               // its journal's VAT regime (FEL)
    // In bani, by side (0 debit, 1 credit, as the lines hold them, a red line negative): the
    // partner lines (on a partner account, or with a partner on an account of no other kind),
    // the VAT lines (collected, deductible, non-exigible) and the base or revenue lines (classes
    // 2, 3, 6 and 7).
    std::int64_t parteneri[2]{};
    std::int64_t tva[2]{};
    std::int64_t bazeVenituri[2]{};
};

// The journals' VAT regimes (FEL) of a reverse charge: the intra-Community acquisitions of goods,
// taxable (for resale, for the company's needs), then the others where the buyer pays the VAT
// (goods under the domestic reverse charge, other purchases, intra-Community services).
inline constexpr int kFeluriIntracomunitare[] = {5, 8};
inline constexpr int kFeluriInversa[] = {5, 8, 11, 22, 23, 24};

// The partner lines carry VAT of their own: on one side they hold exactly the VAT and the base or
// revenue lines of the other (4111 D 1,190 against 707 C 1,000 and 4427 C 190), as a sale's or a
// purchase's do. In a reverse charge the partner's line holds the base alone.
bool parteneriCuTva(const FormaNota& nota);

// The note is a reverse charge: of a journal of a reverse-charge regime, or with lines on both
// the collected and the deductible VAT accounts, a partner or a base line, and partner lines that
// carry no VAT (a sale and a purchase of one partner in one note are none).
bool taxareInversa(const FormaNota& nota);

// The note is a sale and a purchase of one partner: lines on both VAT accounts, partner lines
// that carry VAT of their own, outside the reverse-charge journals.
bool vanzareSiCumparare(const FormaNota& nota);

// `cont` is under one of `prefixe` as "CONT LIKE prefix%" says: ASCII letters folded, any other
// character as it is.
bool subLike(const QString& cont, const QStringList& prefixe);

// What a note read line by line holds: its shape, a line of VAT payable or receivable
// (`inchisa`) and a line outside the collected and deductible VAT (`altele`).
struct FormaCitita {
    FormaNota forma;
    bool inchisa = false;
    bool altele = false;
};

// VAT payable and receivable of the chart's plan kind (data::contTvaDePlata).
QStringList conturiInchidere(int tipPlanConturi);

// The accounts a note's shape reads, each compared with a line's account by prefix (subLike).
class ConturiForma {
public:
    // The collected, deductible and non-exigible VAT accounts; `inchidere` the accounts of VAT
    // payable and receivable (conturiInchidere) that `inchisa` reads, none for a reader that
    // doesn't. An empty list holds no account.
    ConturiForma(QStringList colectata, QStringList deductibila, QStringList neexigibila,
                 QStringList inchidere = {});

    // The line on `cont` (`tert`: with a partner), of its journal's VAT regime `fel`, added to
    // its note's shape.
    void adauga(FormaCitita& f, const QString& cont, bool tert, double debit, double credit,
                int fel) const;
    bool colectata(const QString& cont) const;
    bool tva(const QString& cont) const;  // of collected or deductible VAT
    bool inchidere(const QString& cont) const;
    bool trezorerie(const QString& cont) const;

private:
    const QStringList colectata_, deductibila_, neexigibila_, inchidere_, stat_, terti_, vama_,
        trezorerie_, clase_, venituri_, nedeductibila_;
};

}  // namespace vat
