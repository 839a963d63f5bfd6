#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Variant.h"
#include "platform/db/Connection.h"

namespace platform::db {

struct Field {
    QString name;          // as the statement names the column
    QString declaredType;  // declared type of the source column, empty for expressions
    QString table;         // source table, empty for expressions
    bool notNull;          // the source column is declared NOT NULL
};

// An in-memory snapshot of the rows of a statement. Fields are reached by name without
// regard to letter case, or by position. The cursor stands on a row, before the first
// (bof) or after the last (eof); on an empty snapshot both are true. sort and filter change
// the order and the visible rows; clone shares the rows with its own cursor.
// Over a statement whose columns come from one table, addNew / setValue / update and remove
// write the row at once (keyed by the table's key or rowid) — unless the recordset was
// disconnected, in which case changes stay in memory.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    // Runs the statement on the connection's file and takes all its rows.
    static Recordset open(Connection& connection, const QString& sql, const Params& params = {});

    bool isOpen() const;
    void close();
    void disconnect();  // forget the file: changes stay local, requery is refused
    bool isConnected() const;

    int fieldCount() const;
    const Field& field(int index) const;
    int fieldIndex(const QString& name) const;  // -1 when absent

    const Variant& value(int index) const;
    const Variant& value(const QString& name) const;  // error 3265 when absent
    const Variant& operator[](const QString& name) const { return value(name); }
    void setValue(int index, const Variant& v);
    void setValue(const QString& name, const Variant& v);

    bool bof() const;
    bool eof() const;
    int recordCount() const;       // rows visible through the current filter
    int absolutePosition() const;  // 1-based; 0 at bof or eof
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void move(int rows);
    void setAbsolutePosition(int position);

    // "COL1 ASC, COL2 DESC"; empty text restores the statement's order.
    void sort(const QString& spec);
    QString sortSpec() const;
    // Criteria of the form "COL op value [AND|OR ...]" with op one of = <> < > <= >= LIKE,
    // values 'text', #dd.MM.yyyy# or a number, LIKE patterns with * and %; empty text clears.
    void filter(const QString& criteria);
    void filter(std::function<bool(const Recordset&)> predicate);
    // Moves to the next row (from the current one, included) matching one criterion of the
    // same form; eof when none does. Backward searches start at the current row and go up.
    bool find(const QString& criterion, bool backward = false);

    Recordset clone() const;
    void requery();

    // setValue starts a change of the current row and addNew a new row; update writes it, and
    // so does moving, sorting, filtering or finding while it is pending. A row removed elsewhere
    // fails the update (and remove) with error -2147217864 and the change stays pending; with
    // optimistic locking on, so does a row whose values changed elsewhere since they were read.
    void addNew();
    void update();  // writes the new or changed row
    void cancelUpdate();
    // Deletes the current row. The cursor keeps its place until it moves: moveNext goes to the
    // row that followed, movePrevious to the one before.
    void remove();
    bool editing() const;
    // Optimistic locking: update and remove also require the row to hold every value it was
    // read with. Off by default (the row is found by its key alone); shared with clones and
    // kept by requery.
    void setOptimisticLocking(bool on);

private:
    struct Data;
    struct Cursor;

    Data& data() const;  // error when closed
    void checkField(int index) const;
    int existingField(const QString& name) const;  // error 3265 when absent
    int currentRow() const;                        // error at bof, eof or on a removed row
    void sync() const;  // brings the view up to rows added or removed elsewhere
    void arrange();     // view of all rows through the filter, sorted, on the first row
    bool passes(int row);
    void flushEdit();
    void insertRow();
    void updateRow(int row);

    std::shared_ptr<Data> data_;      // rows, fields and source, shared with clones
    std::unique_ptr<Cursor> cursor_;  // view order, position and pending edit
};

}  // namespace platform::db
