#pragma once

#include <QString>
#include <cstdint>

namespace platform::db {
class Connection;
}

// A document window's next line number (NRLINIE) and group number (LINREF), for the voucher
// (vu_Div) and the cash document (vu_Casa). Both start from the largest numbers of the table
// over every user, so they repeat across users (lines are told apart by ID and UserName), and
// only grow while the window is open, but for the restart of "Stergere".
namespace vouchers {

class LineCounters {
public:
    // The largest NRLINIE and LINREF of the whole table ("vu_Div" or "vu_Casa") plus one; 1 for
    // an empty table. Errors go to the caller. Reads data::GetUrmatorulNumar, on the login's
    // company file.
    static LineCounters load(platform::db::Connection& db,
                             const QString& table = QStringLiteral("vu_Div"));

    std::int64_t urmatorulNrLinie() const { return nrLinie_; }
    std::int64_t urmatorulLinRef() const { return linRef_; }

    // The next NRLINIE, then the counter grows; a number past the 32-bit range raises
    // Overflow (error 6) and leaves the counter. AdaugaCont and a VAT line take one each.
    int iaNrLinie();
    // The next LINREF, the same way; AdaugaCont takes one.
    int iaLinRef();
    // Both counters back to 1 ("Stergere").
    void restart();
    // After lines and groups were written without the counters (a template applied): each
    // counter moves on to the number given when that is larger, never back.
    void ajungeLa(std::int64_t nrLinie, std::int64_t linRef);

private:
    std::int64_t nrLinie_ = 1;
    std::int64_t linRef_ = 1;
};

}  // namespace vouchers
