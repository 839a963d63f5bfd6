#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace platform::db {
class Connection;
}

// The pairs of total rows of a statement form whose values show non-negative: each saved pair
// sets GetValoarePozitiva on its two rows, and a changed or deleted pair clears it on the rows it
// held, whatever other pair still holds them.
namespace statements {

extern const QString kAlegetiDouaRanduri;  // a pair row not given
extern const QString kRanduriDiferite;     // the same row twice
extern const QString kSelectatiRandurile;  // a typed number that no total row has
extern const QString kSelectatiPereche;    // a delete without a pair

// A stored pair: the printed numbers of its rows (empty for Null) and their ID_Row.
struct RowPair {
    std::int64_t id = 0;  // ID_Asociere
    QString first;
    QString second;
    std::int64_t idFirst = 0;
    std::int64_t idSecond = 0;
};

// A total row a pair may take: its printed number and ID_Row.
struct PairableRow {
    QString number;
    std::int64_t idRow = 0;
};

// The pairs whose first row belongs to the form, by ID_Asociere.
std::vector<RowPair> formPairs(platform::db::Connection& db, int code);
// The form's total rows that have a number, in their order in the form.
std::vector<PairableRow> pairableRows(platform::db::Connection& db, int code);

// Why the two rows typed for a pair cannot be saved, checked in this order.
enum class PairRefusal { None, MissingRow, SameRow, UnlistedRow };
PairRefusal pairRefusal(const QString& first, const QString& second, bool firstListed,
                        bool secondListed);

// Each in one transaction. The saves' errors are StepErrors: 200 the insert, 320 the pair's
// update, 330 the old rows' flags cleared, 410 the new rows' flags set and the commit.
// A new pair and its rows' flags; its ID_Asociere.
std::int64_t addPair(platform::db::Connection& db, std::int64_t idFirst, std::int64_t idSecond);
// The pair's rows changed: the flags of the rows it held cleared, those of the new rows set.
void changePair(platform::db::Connection& db, const RowPair& pair, std::int64_t idFirst,
                std::int64_t idSecond);
// The pair deleted and the flags of its rows cleared.
void deletePair(platform::db::Connection& db, const RowPair& pair);
// Every pair that holds the row deleted and the flags of its rows cleared, in the caller's
// transaction.
void deleteRowPairs(platform::db::Connection& db, std::int64_t idRow);

}  // namespace statements
