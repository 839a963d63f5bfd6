/*
 * Completes one journal line and inserts it into Vu_LINII, with the insert built from the columns
 * the table really has. The setters normalise amounts, rate and VAT percent as they are assigned;
 * AddNota then numbers the line, stamps it and runs the insert in one transaction. insertPlan
 * pairs each column with a getter from kProperties and keeps that pairing for each connection
 * until the schema changes. A step number travels through these calls by reference so that an
 * error can tell where it arose.
 */
#include "journal/cBLLNoteContabile.h"

#include <QTime>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "journal/NoteNumber.h"
#include "platform/Error.h"
#include "platform/Rounding.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Handle.h"
#include "platform/db/Transaction.h"

namespace journal {

namespace {

using platform::Variant;
using Line = cBLLNoteContabile;
using Getter = Variant (*)(const Line&);

constexpr long kErrNoProperty = 438;

// The getters are lambdas without captures, so they convert to plain function pointers that a
// cached plan can hold and apply to whichever line is being written.
struct Property {
    const char* name;
    Getter value;
};

// The value each property writes into the column of its name.
const Property kProperties[] = {
    {"NDI", [](const Line& l) { return Variant(l.NDI()); }},
    {"NRLINIE", [](const Line& l) { return Variant(l.NRLINIE()); }},
    {"Jurnal", [](const Line& l) { return Variant(l.Jurnal()); }},
    {"DataInr", [](const Line& l) { return Variant(l.DataInr()); }},
    {"Cont", [](const Line& l) { return Variant(l.Cont()); }},
    {"Expl", [](const Line& l) { return Variant(l.Expl()); }},
    {"Debit", [](const Line& l) { return Variant(l.Debit()); }},
    {"Credit", [](const Line& l) { return Variant(Variant(l.Credit()).toDouble()); }},
    {"Doc", [](const Line& l) { return Variant(l.Doc()); }},
    {"Marca", [](const Line& l) { return Variant(l.Marca()); }},
    {"LitM", [](const Line& l) { return Variant(l.LitM()); }},
    {"CodBUG", [](const Line& l) { return Variant(l.CodBUG()); }},
    {"CodTREZO", [](const Line& l) { return Variant(l.CodTREZO()); }},
    {"cod",
     [](const Line& l) { return Variant(l.cod().isEmpty() ? QStringLiteral("LEI") : l.cod()); }},
    {"Curs", [](const Line& l) { return Variant(l.Curs()); }},
    {"DevDebit", [](const Line& l) { return Variant(l.DevDebit()); }},
    {"DevCredit", [](const Line& l) { return Variant(l.DevCredit()); }},
    {"Cantit", [](const Line& l) { return Variant(l.Cantit()); }},
    {"Tert", [](const Line& l) { return l.Tert() ? Variant(*l.Tert()) : Variant::null(); }},
    {"TVA_LinRef", [](const Line& l) { return Variant(l.TVA_LinRef()); }},
    {"CodOper", [](const Line& l) { return Variant(l.CodOper()); }},
    {"CotaTVA", [](const Line& l) { return Variant(l.CotaTVA()); }},
    {"Prov", [](const Line& l) { return Variant(l.Prov()); }},
    {"CodCC", [](const Line& l) { return Variant(l.CodCC()); }},
    {"DataScad", [](const Line& l) { return Variant(l.DataScad()); }},
    {"Utilizator", [](const Line& l) { return Variant(l.Utilizator()); }},
    {"Timp", [](const Line& l) { return Variant(l.Timp()); }},
    {"CodIE", [](const Line& l) { return Variant(l.CodIE()); }},
    {"CodSucursala",
     [](const Line& l) {
         // The column gets Null, not an empty text, so a query for lines without a branch must
         // test for Null.
         return l.CodSucursala().isEmpty() ? Variant::null() : Variant(l.CodSucursala());
     }},
    {"ID_Formula", [](const Line& l) { return Variant(l.ID_Formula()); }},
    {"DocExplicatie", [](const Line& l) { return Variant(l.DocExplicatie()); }},
    {"TipDoc", [](const Line& l) { return Variant(l.TipDoc()); }},
};

// The insert of a line: the table's columns but the last, and the property of each.
struct InsertPlan {
    // The n-th getter supplies the n-th "?" of the statement, so both must be built in the same
    // loop and order.
    QString sql;
    std::vector<Getter> values;
};

// The plan of each handle, kept while the file's schema stays as it was read.
struct CachedPlan {
    // The path is kept beside the version because a closed connection's handle address can be
    // reused for another file, whose schema version may happen to be equal.
    QString path;
    std::int64_t schemaVersion = -1;
    InsertPlan plan;
};

// Reads the table's columns; a column without a property raises error 438 and leaves `line`
// at 210.
InsertPlan readPlan(platform::db::Connection& connection, int& line) {
    // An absent table shows up as an empty column list and is raised while the step is still 150;
    // only the matching of columns counts as 210.
    const auto columns = connection.columns(QStringLiteral("Vu_LINII"));
    if (columns.empty())
        throw platform::Error(1, QStringLiteral("no such table: Vu_LINII"),
                              QString::fromLatin1(platform::db::kErrorSource));
    InsertPlan plan;
    QStringList names;
    QStringList marks;
    line = 210;
    // Stops one short of the end, so the table's last column is not named in the insert and takes
    // its default. A column added after it would bring the present last one into the insert, and
    // that one would then need a property.
    for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
        const QString& name = columns[i].name;
        const Property* found = nullptr;
        for (const Property& p : kProperties)
            if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) found = &p;
        if (!found)
            throw platform::Error(
                kErrNoProperty,
                QStringLiteral("Object doesn't support this property or method (%1)").arg(name),
                QStringLiteral("cBLLNoteContabile"));
        plan.values.push_back(found->value);
        names << platform::db::quoteIdentifier(name);
        marks << QStringLiteral("?");
    }
    plan.sql = QStringLiteral("INSERT INTO Vu_LINII (%1) VALUES (%2)")
                   .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    return plan;
}

// Returns a copy of the plan, because another thread may rewrite the cached entry once the lock is
// released.
InsertPlan insertPlan(platform::db::Connection& connection, int& line) {
    static std::mutex mutex;
    static std::unordered_map<sqlite3*, CachedPlan> plans;
    // SQLite changes this number whenever the schema changes, so an altered table is noticed at
    // the next insert without rereading its columns each time.
    const std::int64_t version =
        connection.scalar(QStringLiteral("PRAGMA schema_version")).toInt64();
    const std::lock_guard lock(mutex);
    CachedPlan& cached = plans[connection.handle()];
    if (cached.path != connection.path() || cached.schemaVersion != version) {
        // readPlan may throw; path and version are stored only after it succeeds, so a failed read
        // is tried again at the next call.
        cached.plan = readPlan(connection, line);
        cached.path = connection.path();
        cached.schemaVersion = version;
    }
    return cached.plan;
}

// MAX over no rows is Null, which starts the numbering at 1; a largest number of 7 gives 8.
long nextNumber(const Variant& largest) {
    return largest.isNull() ? 1 : static_cast<long>(largest.toInt64()) + 1;
}

}  // namespace

// A tie goes to the even digit: 0.125 is stored as 0.12 and 0.375 as 0.38.
void cBLLNoteContabile::setDebit(double value) { debit_ = platform::roundHalfEven(value, 2); }

QString cBLLNoteContabile::Credit() const { return Variant(credit_).toText(); }

void cBLLNoteContabile::setCredit(const QString& value) {
    // The conversion runs before the assignment, so text that is no number leaves the earlier
    // credit in place.
    credit_ = platform::roundHalfEven(Variant(value).toDouble(), 2);
}

// "LEI" with 1 stores 0, "LEI" with 4.5 stores 4.5, and an empty code stores 0 for any rate. The
// comparison minds letter case, and a later setCod does not revisit the stored rate.
void cBLLNoteContabile::setCurs(double value) {
    const bool lei = cod_.isEmpty() || (cod_ == QLatin1String("LEI") && value == 1.0);
    curs_ = lei ? 0.0 : value;
}

void cBLLNoteContabile::setCotaTVA(int value) {
    if (value < 0 || value > 255)
        throw platform::Error(platform::kErrOverflow, QStringLiteral("Overflow"));
    cotaTva_ = value;
}

// The numbers and times set on the way stay in the object even when a later step fails, so NDI may
// then hold a note number that was not written.
short cBLLNoteContabile::AddNota(platform::db::Connection& oConn, bool bUseNDI) {
    // Holds the step reported on failure; 80 stands until the transaction is open.
    int line = 80;
    try {
        // Opened before either number is read, so that no other writer can take the same number
        // between the read and the insert.
        platform::db::Transaction transaction(oConn);
        if (!bUseNDI) {
            line = 110;
            ndi_ = UrmatoareaNota(oConn);
        }
        line = 130;
        nrLinie_ = nextNumber(oConn.scalar(
            QStringLiteral("SELECT MAX(NRLINIE) FROM Vu_LINII WHERE NDI = ?"), {ndi_}));
        line = 150;
        const InsertPlan plan = insertPlan(oConn, line);
        const QDateTime now = QDateTime::currentDateTime();
        // Drops the milliseconds, so Timp holds whole seconds.
        timp_ = QDateTime(now.date(),
                          QTime(now.time().hour(), now.time().minute(), now.time().second()));
        // Must be set before the values are gathered, as the DataScad getter reads it. 31 January
        // gives 28 February, or 29 in a leap year.
        dataScad_ = dataInr_.addMonths(1);
        line = 270;
        platform::db::Params values;
        values.reserve(plan.values.size());
        for (const Getter value : plan.values) values.push_back(value(*this));
        oConn.execute(plan.sql, values);
        transaction.commit();
    } catch (const platform::Error& e) {
        // The step is appended without a space: an absent table reads "no such table:
        // Vu_LINIILinia 150". Exceptions of other types pass through without a step.
        throw platform::Error(e.number(),
                              e.description() + QStringLiteral("Linia ") + QString::number(line),
                              e.source());
    }
    return 0;
}

}  // namespace journal
