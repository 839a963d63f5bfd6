#pragma once

namespace platform::db {
class Connection;
}

namespace journal {

// The fiscal-year check of a posted note: every line of note `ndi` is dated where entries are
// allowed (data::entryDateRefusal) by vu_PAR read on `db`, inside the posting's transaction. The
// window's own check runs before the posting; this one runs under the posting's write lock, so
// that a year another user reopened meanwhile (or an entry window moved) is seen.
//
// Contract: as VerificaLunaNotei, beside which every posting calls it. The first refused date
// raises platform::Error with platform::kErrProgramMessage and the refusal's text; a failed read
// raises the database's error. Called with no transaction open it raises std::logic_error.
void VerificaExercitiulNotei(platform::db::Connection& db, long ndi);

}  // namespace journal
