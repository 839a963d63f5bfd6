#pragma once

#include <QString>

#include "platform/db/Recordset.h"

namespace platform::db {
class Connection;
}

// One user's rows of a document being typed: its lines table (vu_Banca, vu_Casa, vu_Div) and its
// header table (vu_Banc2, vu_Casa2, vu_Div2). Every statement binds the user's name, compared
// without regard to letter case (RO_NOCASE), so no other user's row is ever read or touched.
// The document's own rows class adds its order and its own statements. Errors go to the caller.
namespace data {

class LiniiDocument {
public:
    // `tabel` and `tabelAntet` are table names, never typed text.
    LiniiDocument(platform::db::Connection& db, QString tabel, QString tabelAntet,
                  QString utilizator);

    // The user's lines whose document text is empty (not Null) take the document number.
    void copiazaDocument(const QString& doc);
    // "Stergere" and the end of a posting: the user's header rows and lines, both or neither.
    void stergeTot();

protected:
    // Every column of the user's lines, by `ordine` (column names).
    platform::db::Recordset ordonate(const QString& ordine) const;
    // The condition on the user, "UserName = ? COLLATE RO_NOCASE", bound last.
    static QString alUtilizatorului();

    platform::db::Connection& db_;
    QString tabel_;
    QString tabelAntet_;
    QString utilizator_;
};

}  // namespace data
