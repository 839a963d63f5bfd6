/*
 * Computes the total rows of the return from the detail rows, walking the layout once. For each
 * total row the generic sum is written first and the row's fixed rule, if it has one, then
 * overwrites it. The fixed rules pass some results on through remembered fields, so they depend on
 * the layout's row order. Marking the cells that do not apply comes last.
 */
#include "vat/declarations/ReturnSecondPass.h"

#include "vat/declarations/ReturnLayout.h"
#include "vat/declarations/ReturnRequest.h"
#include "vat/declarations/ReturnRows.h"

namespace vat::declarations {

namespace {

class Totaluri {
public:
    Totaluri(RanduriDecont& randuri, double prorata) : randuri_(randuri), prorata_(prorata) {}

    void total(int nrow, const std::vector<OperandDecont>& ops);
    void regula(int nrow);
    void marcheaza();

private:
    // Unlike the generic total, which skips a missing operand row, a fixed rule raises 3021 here
    // and the pass stops.
    double val(int nrow) const { return randuri_.rand(nrow).val.suma(); }
    double tva(int nrow) const { return randuri_.rand(nrow).tva.suma(); }
    // Returns the amount written, not the one suma would read back, so the remembered totals hold
    // it even when the cell's flag is 0.
    double scrie(int nrow, Coloana coloana, double valoare) {
        randuri_.scrie(nrow, coloana, valoare);
        return valoare;
    }

    RanduriDecont& randuri_;
    double prorata_;
    // What the rules remember during the pass, 0 until their row is processed.
    double val5_ = 0, tva5_ = 0, val10_ = 0, tva10_ = 0, tva12_ = 0, rand30_ = 0, tva33_ = 0;
};

void Totaluri::total(int nrow, const std::vector<OperandDecont>& ops) {
    double val = 0, tva = 0;
    for (const OperandDecont& op : ops) {
        if (op.operand.isEmpty()) continue;
        const RandDecont* rand = randuri_.gaseste(numarRand(op.operand));
        // Any other sign gives 0 and drops the operand, but its row number has already been read,
        // so a bad number raises all the same.
        const double semn = op.semn.isEmpty() || op.semn == QLatin1String("+") ? 1
                            : op.semn == QLatin1String("-")                    ? -1
                                                                               : 0;
        if (!rand || semn == 0) continue;
        // Operands of 200 with "+" and 50 with "-", both with flag 1, give 150; VAL and TVA are
        // tested separately, each by its own flag.
        if (rand->val.seAduna()) val += semn * rand->val.suma();
        if (rand->tva.seAduna()) tva += semn * rand->tva.suma();
    }
    if (!randuri_.gaseste(nrow)) return;
    scrie(nrow, Coloana::Val, val);
    scrie(nrow, Coloana::Tva, tva);
}

void Totaluri::regula(int nrow) {
    using enum Coloana;
    switch (nrow) {
        case 5:
            val5_ = scrie(5, Val, val(1) + val(2) + val(3) + val(4));
            // Rows 1 and 2 are left out because their VAT does not apply, as with rows 8 and 9 in
            // row 10 and row 20 in row 24; marcheaza marks those cells.
            tva5_ = scrie(5, Tva, tva(3) + tva(4));
            break;
        case 10:
            val10_ = scrie(10, Val, val(6) + val(7) + val(8) + val(9));
            tva10_ = scrie(10, Tva, tva(6) + tva(7));
            break;
        case 12:
            // Takes the remembered totals of rows 5 and 10, which are still 0 if the layout has
            // not brought those rows up before this one.
            tva12_ = scrie(12, Tva, tva5_ + tva10_ + tva(11));
            scrie(12, Val, val5_ + val10_ + val(11));
            break;
        case 16:
            scrie(16, Val, val(13) + val(14) + val(15));
            scrie(16, Tva, tva(13) + tva(14) + tva(15));
            break;
        case 24:
            scrie(24, Val, val(18) + val(19) + val(20) + val(21) + val(22) + val(23));
            scrie(24, Tva, tva(18) + tva(19) + tva(21) + tva(22) + tva(23));
            break;
        case 29: {
            // Row 25 has to be written before the sum below reads it: a pro rata of 80 on 1000 in
            // row 24 gives 800.
            scrie(25, Tva, prorata_ * tva(24) / 100);
            const double tva29 = scrie(29, Tva, tva(17) + tva(25) + tva(26) + tva(27) + tva(28));
            // With 800 in row 29 and 1000 in row 12, row 30 gets 0 and row 31 gets 200; equal
            // amounts leave both at 0. rand30_ is set only when row 29 is larger.
            if (tva29 - tva12_ > 0) {
                rand30_ = scrie(30, Tva, tva29 - tva12_);
                scrie(31, Tva, 0);
            } else {
                scrie(30, Tva, 0);
                scrie(31, Tva, tva12_ - tva29);
            }
            break;
        }
        case 33:
            tva33_ = scrie(33, Tva, tva(31) + tva(32));
            break;
        case 35: {
            const double tva35 = scrie(35, Tva, tva(34) + rand30_);
            // With 500 in row 35 and 200 in row 33, row 36 gets 300 and row 37 gets 0; the
            // opposite case fills row 37, and equal amounts give 0 in both.
            const bool negativ = tva35 > tva33_;
            scrie(36, Tva, negativ ? tva35 - tva33_ : 0);
            scrie(37, Tva, negativ ? 0 : tva33_ - tva35);
            break;
        }
        default:
            break;
    }
}

void Totaluri::marcheaza() {
    // Runs after the totals, since they write VAL in these rows too and would replace the -1. Each
    // row is looked up first because marking a missing one raises 3021.
    for (const int nrow : {17, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37})
        if (randuri_.gaseste(nrow)) randuri_.marcheaza(nrow, Coloana::Val);
    for (const int nrow : {1, 2, 8, 9, 20})
        if (randuri_.gaseste(nrow)) randuri_.marcheaza(nrow, Coloana::Tva);
}

}  // namespace

bool adouaTrecere(platform::db::Connection& db, const QString& utilizator, const QString& prorata) {
    // Read before the rows, so a pro rata that is no number raises even for a user who has none.
    const double procent = prorataDecont(prorata);
    RanduriDecont randuri(db, utilizator);
    if (randuri.empty()) return false;
    const MachetaDecont macheta = citesteMacheta(db);
    Totaluri totaluri(randuri, procent);
    for (const RandMacheta& rm : macheta.randuri) {
        if (rm.nrow.isNull() || rm.tip != QLatin1String("T")) continue;
        const int nrow = numarRand(rm.nrow);
        // The order matters: regula must come second for its fixed sums to replace the generic
        // ones.
        totaluri.total(nrow, macheta.operanziRand(nrow));
        totaluri.regula(nrow);
    }
    totaluri.marcheaza();
    return true;
}

}  // namespace vat::declarations
