/*
 * Loads a statutory form's layout file into the database. seedForm picks the form by file name,
 * parseLayout and mapLayout turn the file into a FormSeed, and writeForm inserts it. Parsing and
 * mapping end before the first insert, so a malformed line, a wrong formula or an unknown row
 * number is refused with nothing written. The seed refers to rows by position, so the rows go in
 * first and their new IDs serve the links and pairs that follow.
 */
#include "statements/Seed.h"

#include <QFile>
#include <QFileInfo>

#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "statements/DesignerPairs.h"
#include "statements/RowLinks.h"
#include "statements/SeedMapping.h"

namespace statements {

namespace {

struct StatutoryForm {
    int code;
    const char* name;
    const char* file;
    AccountSigns signs;
};

constexpr StatutoryForm kForms[] = {
    {10, "Bilant", "bilant-f10.csv", AccountSigns::BalanceSheet},
    {20, "Cont de profit si pierdere", "profit-pierdere-f20.csv", AccountSigns::ProfitAndLoss},
};

// mapLayout links accounts in this order and matches codes from their first character, so
// surrounding spaces are trimmed.
QStringList chartAccounts(platform::db::Connection& db) {
    QStringList chart;
    for (auto rs = db.query(QStringLiteral("SELECT CONT FROM vu_PC WHERE CONT IS NOT NULL "
                                           "ORDER BY CONT"));
         !rs.eof(); rs.moveNext())
        chart.append(rs.value(0).toText().trimmed());
    return chart;
}

platform::Variant textOrNull(const QString& text) {
    return text.isEmpty() ? platform::Variant::null() : platform::Variant(text);
}

void writeForm(platform::db::Connection& db, const StatutoryForm& form, const FormSeed& seed) {
    db.execute(QStringLiteral("INSERT INTO VU_FLST (CODE, FORM) VALUES (?, ?)"),
               {form.code, QString::fromUtf8(form.name)});
    // ids[i] is the ID_Row given to seed.rows[i]; the inserts after the loop look up their rows
    // here.
    std::vector<long long> ids;
    for (const SeedRow& row : seed.rows) {
        bool numeric = false;
        // "01" becomes 1, while "35a" is not an integer and leaves NRow null. NRow_INT still gets
        // the row's place counted from 1, so the form's order does not depend on the printed
        // number.
        const int number = row.number.toInt(&numeric);
        db.execute(QStringLiteral("INSERT INTO VU_FROW (CODE, TRow, NRow, DROW_BOLD, DROW, "
                                  "NRow_INT) VALUES (?, ?, ?, ?, ?, ?)"),
                   {form.code, textOrNull(row.type),
                    numeric ? platform::Variant(number) : platform::Variant::null(),
                    row.bold ? platform::Variant(row.text) : platform::Variant::null(),
                    row.bold ? platform::Variant::null() : platform::Variant(row.text),
                    static_cast<int>(ids.size()) + 1});
        ids.push_back(db.lastInsertId());
    }
    for (const SeedAccount& link : seed.accounts)
        db.execute(QStringLiteral("INSERT INTO \"Randuri - Conturi\" (ID_ParentROW, ID_Book, "
                                  "Cont, IsPlus, Tip) VALUES (?, ?, ?, ?, ?)"),
                   {ids[link.row], form.code, link.account, link.plus ? -1 : 0, link.kind});
    std::vector<RowLink> direct;
    for (const SeedRowTerm& term : seed.rowTerms)
        direct.push_back({ids[term.parent], ids[term.child], term.plus});
    // No names are passed, so a cycle is reported by ID_Row.
    insertRowLinks(db, closeRowLinks(direct));
    for (const auto& [first, second] : seed.pairs) addPair(db, ids[first], ids[second]);
}

}  // namespace

void seedForm(platform::db::Connection& db, const QString& path) {
    const QString fileName = QFileInfo(path).fileName();
    // The file name must match an entry exactly, case included.
    for (const StatutoryForm& form : kForms) {
        if (fileName != QLatin1String(form.file)) continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw platform::Error(platform::kErrFileNotFound,
                                  QStringLiteral("Nu pot citi ") + path);
        const auto layout = parseLayout(QString::fromUtf8(file.readAll()));
        writeForm(db, form, mapLayout(layout, form.signs, chartAccounts(db)));
        return;
    }
    throw platform::Error(platform::kErrFileNotFound,
                          QStringLiteral("Formular necunoscut: ") + fileName);
}

}  // namespace statements
