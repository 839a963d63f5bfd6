#pragma once

#include <QString>
#include <map>

#include "platform/Variant.h"
#include "platform/db/Connection.h"

// The user's rows of VU_LTVA as the passes of the VAT return read and write them.
namespace vat::declarations {

// One cell: its amount and its flag (Val_Acc, TVA_Acc).
struct Celula {
    platform::Variant valoare;
    platform::Variant flag;

    // Flag 0: the cell does not apply (it holds -1).
    bool nuSeAplica() const;
    // Flag 1: a generic total adds it, whatever its sign.
    bool seAduna() const;
    // The amount as a sum takes it: 0 when the cell does not apply or is Null.
    double suma() const;
};

struct RandDecont {
    Celula val;
    Celula tva;
};

enum class Coloana { Val, Tva };

// A row number of the layout, an operand of a total row or a row named by the passes, read as a
// 16-bit whole number: error 94 for Null, 13 for a text that is no number, 6 above 32767.
int numarRand(const platform::Variant& valoare);

// The rows read once, in NRow order; every write goes to the table at once and to the rows read.
class RanduriDecont {
public:
    RanduriDecont(platform::db::Connection& db, const QString& utilizator);

    bool empty() const { return randuri_.empty(); }
    // The user's row of that number; nullptr when he has none.
    const RandDecont* gaseste(int nrow) const;
    // The same; error 3021 when he has none.
    const RandDecont& rand(int nrow) const;

    void scrie(int nrow, Coloana coloana, double valoare);
    // -1 with flag 0: the cell does not apply.
    void marcheaza(int nrow, Coloana coloana);

private:
    Celula& celula(int nrow, Coloana coloana);

    platform::db::Connection& db_;
    QString utilizator_;
    std::map<int, RandDecont> randuri_;
};

}  // namespace vat::declarations
