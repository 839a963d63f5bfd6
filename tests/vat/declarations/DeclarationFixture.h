#pragma once

#include <QString>

#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/TempCompany.h"
#include "vat/declarations/DeclarationRows.h"

// A company file with declaration 100's rows: "ana"'s 34 amounts and the 16 payment rows.
namespace declarations_test {

class DeclarationCompany {
public:
    DeclarationCompany() : db(company.path()) {
        vat::declarations::asiguraSume(db, QStringLiteral("ana"));
        vat::declarations::asiguraPlati(db, false);
    }

    void suma(int nr, const platform::Variant& valoare) {
        db.execute(QStringLiteral("UPDATE VU_LDECIMP SET VALOARE = ? WHERE NR = ?"), {valoare, nr});
    }
    int numara(const QString& sql, const platform::db::Params& params = {}) {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + sql, params).toInt();
    }
    // Makes the next insert into `tabel` fail once it reaches the row where `conditie` holds.
    void esueazaLaInserare(const QString& tabel, const QString& conditie) {
        db.execute(QStringLiteral("CREATE TEMP TRIGGER esec_%1 BEFORE INSERT ON main.%1 WHEN %2 "
                                  "BEGIN SELECT RAISE(ABORT, 'disc plin'); END")
                       .arg(tabel, conditie));
    }

    testsupport::TempCompany company;
    platform::db::Connection db;
};

}  // namespace declarations_test
