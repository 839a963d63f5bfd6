/*
 * Stores a voucher's lines as a named template and copies them back later. Saving and applying
 * both run between the work table vu_Div and the template tables, and share one column list so
 * that the two directions stay in step. Applying gives the lines new numbers and new group
 * numbers, starting from the table's numbering and the window's counters, and moves those counters
 * on only after the commit. The refusal functions do no more than give a text; the functions that
 * write do not call them.
 */
#include "vouchers/Templates.h"

#include <limits>
#include <map>

#include "data/Numbering.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "vouchers/LineCounters.h"

namespace vouchers {

namespace {

using platform::Variant;

// The columns a template line copies from a work line, in the template's order.
const QString kColoane = QStringLiteral(
    "Expl, Tert, NumeTert, Marca, Plata, Incasare, CodBug, Cont, TipOp, CotaTva, "
    "LinRef");

// Only the upper limit is tested, since the numbers passed here only count upwards.
std::int64_t numar32(std::int64_t numar) {
    if (numar > std::numeric_limits<std::int32_t>::max())
        throw platform::Error(platform::kErrOverflow, QStringLiteral("Overflow"));
    return numar;
}

Variant text(const Variant& value) { return value.isNull() ? Variant(QString()) : value; }

}  // namespace

// An empty text means the action may go on: 1 line is refused, 2 are enough.
QString refuzModelNou(int liniiInGrila) {
    return liniiInGrila < 2 ? QStringLiteral("Trebuie sa aveti minim 2 inregistrari!") : QString();
}

QString refuzListaModele(int liniiInGrila) {
    return liniiInGrila > 0 ? QStringLiteral("Grila nu trebuie sa contina inregitrari!")
                            : QString();
}

QString refuzAplicareModel(int liniiInGrila) {
    return liniiInGrila > 0 ? QStringLiteral("Grila nu trebuie sa contina inregistrari!")
                            : QString();
}

platform::db::Recordset listaModele(platform::db::Connection& db) {
    // ID_Model as second key keeps templates of the same name in a fixed order.
    return db.query(QStringLiteral("SELECT * FROM Vu_Modele ORDER BY Denumire, ID_Model"));
}

platform::db::Recordset liniiModel(platform::db::Connection& db, std::int64_t idModel) {
    platform::db::Recordset linii = db.query(
        QStringLiteral("SELECT Null AS NRLINIE, * FROM Vu_MOdele_Detalii WHERE ID_Model = ? "
                       "ORDER BY rowid"),
        {Variant(static_cast<long long>(idModel))});
    linii.disconnect();
    return linii;
}

std::int64_t salveazaModelNou(platform::db::Connection& db, const QString& utilizator,
                              const AntetModel& antet) {
    platform::db::Transaction transaction(db);
    db.execute(
        QStringLiteral("INSERT INTO Vu_Modele (Denumire, CODJurnal, Deviza) VALUES (?, ?, ?)"),
        {antet.denumire, antet.codJurnal, antet.deviza});
    // Must be read straight after the insert above, because a later insert on this connection
    // would replace it.
    const Variant id(static_cast<long long>(db.lastInsertId()));
    // The new template must start without lines, so any detail rows already stored under this
    // number are removed first.
    db.execute(QStringLiteral("DELETE FROM Vu_MOdele_Detalii WHERE ID_Model = ?"), {id});
    // The SELECT list has to follow kColoane item by item, with the bound ID_Model in front;
    // otherwise values land in the wrong columns.
    db.execute(QStringLiteral("INSERT INTO Vu_MOdele_Detalii (ID_Model, ") + kColoane +
                   QStringLiteral(") SELECT ?, EXPL, TERT, NUMETERT, MARCA, PLATA, INCASARE, "
                                  "CODBUG, CONT, TipOp, COTATVA, LINREF FROM vu_Div "
                                  "WHERE UserName = ? COLLATE RO_NOCASE ORDER BY ID"),
               {id, utilizator});
    transaction.commit();
    return id.toInt64();
}

void modificaModel(platform::db::Connection& db, std::int64_t idModel, const AntetModel& antet) {
    db.execute(
        QStringLiteral("UPDATE Vu_Modele SET Denumire = ?, CODJurnal = ?, Deviza = ? "
                       "WHERE ID_Model = ?"),
        {antet.denumire, antet.codJurnal, antet.deviza, Variant(static_cast<long long>(idModel))});
}

void stergeModel(platform::db::Connection& db, std::int64_t idModel) {
    const Variant id(static_cast<long long>(idModel));
    platform::db::Transaction transaction(db);
    db.execute(QStringLiteral("DELETE FROM Vu_Modele WHERE ID_Model = ?"), {id});
    db.execute(QStringLiteral("DELETE FROM Vu_MOdele_Detalii WHERE ID_Model = ?"), {id});
    transaction.commit();
}

void aplicaModel(platform::db::Connection& db, const QString& utilizator, std::int64_t idModel,
                 LineCounters& contoare) {
    platform::db::Transaction transaction(db);
    const std::int64_t primul = data::GetUrmatorulNumar(QStringLiteral("vu_Div"));
    // With 7 as the largest NRLINIE, primul is 8 and the loop adds 1 before each insert, so two
    // lines get 9 and 10 and the counter ends at 11.
    std::int64_t nrLinie = primul;
    std::int64_t linRef = contoare.urmatorulLinRef();
    std::map<std::int64_t, std::int64_t> grupuri;  // the template's group -> the voucher's
    for (platform::db::Recordset linii = db.query(
             QStringLiteral("SELECT ") + kColoane +
                 QStringLiteral(" FROM Vu_MOdele_Detalii WHERE ID_Model = ? ORDER BY rowid"),
             {Variant(static_cast<long long>(idModel))});
         !linii.eof(); linii.moveNext()) {
        nrLinie = numar32(nrLinie + 1);
        const Variant grup = linii.value(QStringLiteral("LinRef"));
        std::int64_t grupNou = 0;
        if (!grup.isNull() && grup.toInt64() != 0) {
            // try_emplace gives a new number only to a group not met before; otherwise it returns
            // the one already assigned. With linRef at 12, template groups 4, 0, 4, 9 become 12,
            // 0, 12, 13 and linRef ends at 14.
            const auto [gasit, nou] = grupuri.try_emplace(grup.toInt64(), linRef);
            if (nou) {
                // Checks the number just handed out, before the step to the next one; the
                // exception leaves before the commit.
                numar32(linRef);
                ++linRef;
            }
            grupNou = gasit->second;
        }
        const auto camp = [&](const char* nume) { return linii.value(QLatin1String(nume)); };
        db.execute(QStringLiteral("INSERT INTO vu_Div (NRLINIE, EXPL, TERT, NUMETERT, MARCA, "
                                  "PLATA, INCASARE, CODBUG, CONT, TipOp, COTATVA, LINREF, "
                                  "UserName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {Variant(static_cast<long long>(nrLinie)), text(camp("Expl")), camp("Tert"),
                    camp("NumeTert"), text(camp("Marca")), camp("Plata"), camp("Incasare"),
                    text(camp("CodBug")), text(camp("Cont")), text(camp("TipOp")), camp("CotaTva"),
                    Variant(static_cast<long long>(grupNou)), utilizator});
    }
    transaction.commit();
    // A template without lines leaves both counters alone, and so does a failed copy, because an
    // exception never gets here.
    if (nrLinie > primul) contoare.ajungeLa(nrLinie + 1, linRef);
}

}  // namespace vouchers
