// Reading a statement's rows into a Recordset, and finding the table and key they can be
// written back through.
#include <sqlite3.h>

#include <algorithm>

#include "platform/Error.h"
#include "platform/db/RecordsetData.h"

namespace platform::db {

namespace {

// The offset just past the word, in the original text, lets withRowid() insert right after SELECT.
struct Word {
    QString upper;
    qsizetype end;
};

// The words of a statement outside literals, quoted names, comments and parentheses.
std::vector<Word> topLevelWords(const QString& sql) {
    std::vector<Word> words;
    int depth = 0;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    // The search starts one past the opening character, so a quote does not close itself. An
    // unterminated literal or comment runs to the end of the statement.
    auto skipTo = [&](QChar close) {
        const qsizetype end = sql.indexOf(close, i + 1);
        i = end < 0 ? n : end + 1;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            skipTo(c);  // a doubled quote inside reads as two literals: no word lost
        } else if (c == QLatin1Char('[')) {
            skipTo(QLatin1Char(']'));
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            skipTo(QLatin1Char('\n'));
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            depth += c == QLatin1Char('(') ? 1 : -1;
            ++i;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            const qsizetype start = i;
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == QLatin1Char('_') ||
                             sql[i] == QLatin1Char('$')))
                ++i;
            // Words in parentheses are scanned but not kept: "SELECT a FROM (SELECT b FROM t GROUP
            // BY b)" yields SELECT, A, FROM, so the inner GROUP does not count against the outer
            // statement.
            if (depth == 0) words.push_back(Word{sql.mid(start, i - start).toUpper(), i});
        } else {
            ++i;
        }
    }
    return words;
}

QString columnText(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

// The single table that every column of the statement comes from, with its key; no target when
// the columns come from several tables or from expressions, or rows are grouped.
WriteTarget findTarget(Handle& handle, sqlite3_stmt* stmt, const std::vector<Word>& words) {
    const int n = sqlite3_column_count(stmt);
    if (n == 0) return {};
    // Grouped columns still report a source table, although one result row may stand for many
    // table rows, so the word itself has to be looked for.
    for (const Word& w : words)
        if (w.upper == QLatin1String("GROUP")) return {};
    const char* table = sqlite3_column_table_name(stmt, 0);
    const char* schema = sqlite3_column_database_name(stmt, 0);
    WriteTarget target;
    std::vector<QString> origin;
    for (int c = 0; c < n; ++c) {
        const char* t = sqlite3_column_table_name(stmt, c);
        const char* s = sqlite3_column_database_name(stmt, c);
        const char* o = sqlite3_column_origin_name(stmt, c);
        // SQLite gives null names for an expression. If column 0 is one, the first pass returns
        // here, before the null table or schema reaches a comparison.
        if (!t || !s || !o || qstrcmp(t, table) != 0 || qstrcmp(s, schema) != 0) return {};
        origin.push_back(QString::fromUtf8(o));
        target.origin.push_back(quoteIdentifier(origin.back()));
    }
    target.table = quoteIdentifier(QString::fromUtf8(schema)) + QLatin1Char('.') +
                   quoteIdentifier(QString::fromUtf8(table));

    Statement pk = handle.prepare(
        QStringLiteral("SELECT name FROM pragma_table_info(?, ?) WHERE pk > 0 ORDER BY pk"));
    pk.bind({QString::fromUtf8(table), QString::fromUtf8(schema)});
    bool complete = true;
    while (pk.step()) {
        const QString name =
            columnText(reinterpret_cast<const char*>(sqlite3_column_text(pk.get(), 0)));
        int field = -1;
        // Compares origin names, not result names, so a key column selected under an alias is
        // still found.
        for (int c = 0; c < n && field < 0; ++c)
            if (origin[static_cast<std::size_t>(c)].compare(name, Qt::CaseInsensitive) == 0)
                field = c;
        complete = complete && field >= 0;
        target.keyFields.push_back(field);
    }
    // Without a declared key, or with part of it not selected, Rowid is only provisional: load()
    // still has to show that the statement can deliver one. Clearing keyFields also drops any -1
    // recorded for a missing column.
    target.key = complete && !target.keyFields.empty() ? KeyKind::PrimaryKey : KeyKind::Rowid;
    if (target.key == KeyKind::Rowid) target.keyFields.clear();
    return target;
}

// The statement with the table's rowid as a hidden first column, when the statement is a
// plain SELECT whose unqualified rowid names the target table.
QString withRowid(const QString& sql, const std::vector<Word>& words) {
    // A statement that starts with another word, such as WITH, gets a null string, and load() then
    // makes no attempt at a rowid.
    if (words.empty() || words.front().upper != QLatin1String("SELECT")) return QString();
    const qsizetype at = words.front().end;
    // "SELECT name FROM t" becomes SELECT rowid AS "rowid~", name FROM t. After SELECT DISTINCT
    // the insertion is a syntax error, which load() catches.
    return sql.left(at) + QStringLiteral(" rowid AS \"rowid~\",") + sql.mid(at);
}

bool sameSource(sqlite3_stmt* a, int columnA, sqlite3_stmt* b, int columnB) {
    return qstrcmp(sqlite3_column_table_name(a, columnA), sqlite3_column_table_name(b, columnB)) ==
               0 &&
           qstrcmp(sqlite3_column_database_name(a, columnA),
                   sqlite3_column_database_name(b, columnB)) == 0;
}

}  // namespace

// A new chunk is started every 256 rows and earlier ones stay put, so pointers into rows survive
// appends; row 300 is the 45th row of the second chunk. Rowids and deleted flags grow in step with
// the rows. The version is not raised here, so a cursor already at this version does not pick the
// row up through sync().
Variant* Recordset::Data::newRow(std::int64_t rowid) {
    if (rowCount % kChunkRows == 0)
        chunks.push_back(
            std::make_unique<Variant[]>(static_cast<std::size_t>(kChunkRows) * fields.size()));
    rowids.push_back(rowid);
    deleted.push_back(0);
    return row(rowCount++);
}

int Recordset::Data::appendRow() {
    std::fill_n(newRow(0), fields.size(), Variant::null());
    // The new version makes each cursor take in the row at its next sync().
    ++version;
    return rowCount - 1;
}

// Describes the columns, settles how rows can be written back, then reads the rows. The fields
// must be filled before reading, since both columns() and the chunk size come from them.
void Recordset::Data::load() {
    Statement statement = handle->prepare(sql);
    sqlite3_stmt* stmt = statement.get();
    const int n = sqlite3_column_count(stmt);
    for (int c = 0; c < n; ++c) {
        const char* type = sqlite3_column_decltype(stmt, c);
        fields.push_back(resultField(stmt, c));
        kinds.push_back(columnKind(type));
    }
    const std::vector<Word> words = topLevelWords(sql);
    target = findTarget(*handle, stmt, words);
    if (target.key == KeyKind::Rowid) {
        const QString rowidSql = withRowid(sql, words);
        bool keyed = false;
        try {
            if (!rowidSql.isEmpty()) {
                Statement probe = handle->prepare(rowidSql);
                // The extra column has to come from the same table as column 0, which findTarget()
                // has shown to be the table of every column.
                keyed = sqlite3_column_count(probe.get()) == n + 1 &&
                        sameSource(probe.get(), 0, stmt, 0);
            }
        } catch (const Error&) {
            // no rowid here (a view, a join, DISTINCT...): the rows stay read-only
        }
        if (keyed) {
            Statement statementWithRowid = handle->prepare(rowidSql);
            read(statementWithRowid, 1);
            return;
        }
        // With no usable key writable() is false, so later changes stay in memory.
        target.key = KeyKind::None;
    }
    read(statement, 0);
}

// A firstColumn of 1 means that column 0 carries the rowid, which is stored beside the row and
// kept out of its fields; with 0 the stored rowid is 0.
void Recordset::Data::read(Statement& statement, int firstColumn) {
    statement.bind(params);
    sqlite3_stmt* stmt = statement.get();
    const int n = columns();
    // One memo per column lives for the whole read, so readValue() gets the same one for each row
    // of that column.
    std::vector<DateTimeMemo> memos(static_cast<std::size_t>(n));
    while (statement.step()) {
        Variant* out = newRow(firstColumn ? sqlite3_column_int64(stmt, 0) : 0);
        for (int c = 0; c < n; ++c) {
            const auto k = static_cast<std::size_t>(c);
            out[c] = readValue(stmt, c + firstColumn, kinds[k], &memos[k]);
        }
    }
}

}  // namespace platform::db
