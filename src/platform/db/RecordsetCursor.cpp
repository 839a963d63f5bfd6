// Position, order and filter of a Recordset's cursor.
#include <algorithm>

#include "platform/db/RecordsetData.h"

namespace platform::db {

namespace {

[[noreturn]] void noCurrentRecord() {
    raiseError(3021,
               QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                              "Requested operation requires a current record."));
}

}  // namespace

// Brings the private view up to date with the shared rows, doing nothing while the versions agree.
// Known rows keep their order and deleted ones drop out; rows added since go to the end without
// being filtered or sorted. With view {4, 2, 7}, pos 1 and row 2 deleted, the view becomes {4, 7},
// pos stays 1, now the index of row 7, and onDeleted is set.
void Recordset::sync() const {
    const Data& d = data();
    Cursor& c = *cursor_;
    if (c.version == d.version) return;
    const int size = static_cast<int>(c.view.size());
    std::vector<int> view;
    view.reserve(c.view.size() + static_cast<std::size_t>(d.rowCount - c.seenRows));
    int pos = -1;
    bool onDeleted = c.onDeleted;
    for (int k = 0; k < size; ++k) {
        const int row = c.view[static_cast<std::size_t>(k)];
        if (k == c.pos) {
            pos = static_cast<int>(view.size());
            // Once set, the flag stays: if the row after the gap is deleted too, the cursor is
            // still in a gap and pos slides to the next survivor.
            onDeleted = onDeleted || d.deleted[static_cast<std::size_t>(row)];
        }
        if (!d.deleted[static_cast<std::size_t>(row)]) view.push_back(row);
    }
    for (int row = c.seenRows; row < d.rowCount; ++row)
        if (!d.deleted[static_cast<std::size_t>(row)]) view.push_back(row);
    // A cursor past the end stays past the end, even when rows were just appended. One before the
    // start matches no k and keeps -1.
    if (c.pos >= size) pos = static_cast<int>(view.size());
    c.view = std::move(view);
    c.pos = pos;
    c.onDeleted = onDeleted;
    c.seenRows = d.rowCount;
    c.version = d.version;
}

// Text criteria take precedence over a predicate. The predicate is handed this recordset itself,
// with probeRow naming the row under test; the guard resets it to -1 even if the predicate throws.
bool Recordset::passes(int row) {
    Cursor& c = *cursor_;
    if (c.criteria) return c.criteria->matches(data_->row(row));
    if (!c.predicate) return true;
    c.probeRow = row;
    struct Restore {
        int& probe;
        ~Restore() { probe = -1; }
    } restore{c.probeRow};
    return c.predicate(*this);
}

// Rebuilds the view from all undeleted rows, so rows hidden by an earlier filter can return, and
// puts the cursor on the first row.
void Recordset::arrange() {
    const Data& d = data();
    Cursor& c = *cursor_;
    c.view.clear();
    for (int row = 0; row < d.rowCount; ++row)
        if (!d.deleted[static_cast<std::size_t>(row)] && passes(row)) c.view.push_back(row);
    if (!c.sortKeys.empty()) {
        // The view is filled in row order, so the stable sort leaves rows that tie on every key in
        // that order, for descending keys too.
        std::stable_sort(c.view.begin(), c.view.end(), [&](int a, int b) {
            for (const SortKey& key : c.sortKeys) {
                const int cmp = Variant::compare(d.row(a)[key.field], d.row(b)[key.field]);
                if (cmp != 0) return key.descending ? cmp > 0 : cmp < 0;
            }
            return false;
        });
    }
    c.pos = c.view.empty() ? -1 : 0;
    c.onDeleted = false;
    c.seenRows = d.rowCount;
    c.version = d.version;
}

// Returns an index into the shared rows, not into the view, and raises 3021 when the cursor stands
// on no row.
int Recordset::currentRow() const {
    sync();
    const Cursor& c = *cursor_;
    if (c.onDeleted || c.pos < 0 || c.pos >= static_cast<int>(c.view.size())) noCurrentRecord();
    return c.view[static_cast<std::size_t>(c.pos)];
}

bool Recordset::bof() const {
    sync();
    const Cursor& c = *cursor_;
    if (c.edit.adding) return false;
    return c.view.empty() || (!c.onDeleted && c.pos < 0);
}

// After the last row is removed pos equals the view size, but onDeleted keeps this false until the
// cursor moves. On an empty view both this and bof() are true, except while a new row is being
// added.
bool Recordset::eof() const {
    sync();
    const Cursor& c = *cursor_;
    if (c.edit.adding) return false;
    return c.view.empty() || (!c.onDeleted && c.pos >= static_cast<int>(c.view.size()));
}

int Recordset::recordCount() const {
    sync();
    return static_cast<int>(cursor_->view.size());
}

int Recordset::absolutePosition() const {
    sync();
    const Cursor& c = *cursor_;
    if (c.onDeleted || c.pos < 0 || c.pos >= static_cast<int>(c.view.size())) return 0;
    return c.pos + 1;
}

// Like the other moves, it writes a pending edit first, because update() applies the edit to the
// row the cursor is on.
void Recordset::moveFirst() {
    flushEdit();
    sync();
    cursor_->pos = cursor_->view.empty() ? -1 : 0;
    cursor_->onDeleted = false;
}

void Recordset::moveLast() {
    flushEdit();
    sync();
    cursor_->pos = static_cast<int>(cursor_->view.size()) - 1;
    cursor_->onDeleted = false;
}

void Recordset::moveNext() { move(1); }

void Recordset::movePrevious() { move(-1); }

void Recordset::move(int rows) {
    flushEdit();
    sync();
    Cursor& c = *cursor_;
    const int size = static_cast<int>(c.view.size());
    int from = c.pos;
    // From a gap, one step either way must land on a neighbour. With view {4, 7} and pos 1,
    // move(1) starts from 0 and reaches row 7, while move(-1) starts from 1 and reaches row 4.
    if (c.onDeleted) {
        from = c.pos - 1;  // between the row before and the row after the removed one
        if (rows < 0) ++from;
    } else if ((rows > 0 && (size == 0 || c.pos >= size)) ||
               (rows < 0 && (size == 0 || c.pos < 0))) {
        noCurrentRecord();
    }
    c.onDeleted = false;
    // A move that is too long stops just outside the rows: with 3 rows and pos 1, move(5) gives 3,
    // which is EOF.
    c.pos = std::clamp(from + rows, -1, size);
}

void Recordset::setAbsolutePosition(int position) {
    flushEdit();
    sync();
    Cursor& c = *cursor_;
    if (position < 1 || position > static_cast<int>(c.view.size()))
        raiseError(3001,
                   QStringLiteral(
                       "Arguments are of the wrong type, are out of acceptable range, or are in "
                       "conflict with one another."));
    c.pos = position - 1;
    c.onDeleted = false;
}

void Recordset::sort(const QString& spec) {
    flushEdit();
    Cursor& c = *cursor_;
    // A bad spec raises before the assignment, so the old keys and order survive. An empty spec
    // gives no keys, and arrange() returns to row order.
    c.sortKeys = parseSort(spec, [this](const QString& name) { return fieldIndex(name); });
    c.sortSpec = spec;
    arrange();
}

QString Recordset::sortSpec() const {
    data();
    return cursor_->sortSpec;
}

// A text filter and a predicate replace each other; blank text clears both. The criteria are
// parsed before anything is assigned, so a syntax error leaves the current filter in force.
void Recordset::filter(const QString& criteria) {
    flushEdit();
    Cursor& c = *cursor_;
    c.criteria = criteria.trimmed().isEmpty()
                     ? nullptr
                     : std::make_shared<Criteria>(
                           criteria, [this](const QString& name) { return fieldIndex(name); });
    c.filterText = criteria;
    c.predicate = nullptr;
    arrange();
}

void Recordset::filter(std::function<bool(const Recordset&)> predicate) {
    flushEdit();
    Cursor& c = *cursor_;
    c.criteria = nullptr;
    c.filterText.clear();
    c.predicate = std::move(predicate);
    arrange();
}

// The search covers only the view and starts on the current row itself, so a caller wanting the
// next match must move first. Without a match the cursor ends at EOF, or at BOF when searching
// backward.
bool Recordset::find(const QString& criterion, bool backward) {
    flushEdit();
    const Criteria criteria(criterion, [this](const QString& name) { return fieldIndex(name); });
    sync();
    Cursor& c = *cursor_;
    const int size = static_cast<int>(c.view.size());
    const int step = backward ? -1 : 1;
    int k = c.pos;
    // In a gap pos is already the following row, which suits a forward search; a backward one
    // starts a row earlier.
    if (c.onDeleted) {
        if (backward) --k;
    } else if (!backward && k < 0) {
        k = 0;
    } else if (backward && k >= size) {
        k = size - 1;
    }
    c.onDeleted = false;
    for (; k >= 0 && k < size; k += step) {
        if (criteria.matches(data_->row(c.view[static_cast<std::size_t>(k)]))) {
            c.pos = k;
            return true;
        }
    }
    c.pos = backward ? -1 : size;
    return false;
}

}  // namespace platform::db
