/*
 * Reads and changes the account associations through parameterised SQL, and turns accounts into
 * list entries and back.
 */
#include "shell/AsocieriConturi.h"

namespace shell {

data::RecordsetPtr associationRows(int kind) {
    return data::getDisconectedRecordset(
        QStringLiteral("SELECT * FROM Asocieri_Radacini_Conturi WHERE ID_TipRadacina = ?"), false,
        {kind});
}

// ifnull keeps an entry whose code or title is NULL, since || with a NULL operand gives NULL for
// the whole text.
QStringList accountEntries() {
    QStringList entries;
    data::RecordsetPtr rows = data::getDisconectedRecordset(QStringLiteral(
        "SELECT ifnull(Cont, '') || ' - ' || ifnull(Titlu, '') FROM Vu_PC ORDER BY Cont"));
    if (!rows) return entries;
    for (; !rows->eof(); rows->moveNext()) entries << rows->value(0).toText();
    return entries;
}

// "707 - Marfuri" has its dash at index 4, so "707 " is cut off and trimmed to "707". An entry
// starting with the dash gives an empty code, not nullopt.
std::optional<QString> accountOfEntry(const QString& entry) {
    const qsizetype dash = entry.indexOf(QLatin1Char('-'));
    if (dash < 0) return std::nullopt;
    return entry.left(dash).trimmed();
}

void addAssociation(int kind, const QString& account) {
    data::ExecutaSQL(
        QStringLiteral(
            "INSERT INTO Asocieri_Radacini_Conturi (ID_TipRadacina, Cont) VALUES (?, ?)"),
        {kind, account});
}

void changeAssociation(std::int64_t id, const QString& account) {
    data::ExecutaSQL(
        QStringLiteral("UPDATE Asocieri_Radacini_Conturi SET Cont = ? WHERE ID_Asociere = ?"),
        {account, id});
}

void deleteAssociation(std::int64_t id) {
    data::ExecutaSQL(QStringLiteral("DELETE FROM Asocieri_Radacini_Conturi WHERE ID_Asociere = ?"),
                     {id});
}

}  // namespace shell
