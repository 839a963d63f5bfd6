#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "controls/GridColumn.h"
#include "controls/GridSource.h"
#include "controls/PageCache.h"
#include "controls/PagedQuerySql.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"

namespace controls {

// A read-only table model over the rows of an SQL SELECT on a company file, for results too
// large to hold: the row count comes from SQL (a count of the rows, or totals the query says
// are kept of them), rows are read a page at a time when first asked for, and only the pages
// used last are kept. A page is read from the nearer end of the order (the order reversed near
// the end), so a jump anywhere reads only the page it lands on.
// Rows without kept totals are counted at once up to a page and one row more. When there are
// that many, rowCount() is that figure until the rest are counted: after the first screen is
// painted (an event of low priority, posted behind the repaint), or at once when findRow finds
// a row beyond them or countRest is called. They then come in as inserted rows and `counted` is
// emitted; a failure of that count goes to the error handler and leaves rowCount() as it was.
// The order is total: the sort, then the key fields. Footers are sums or counts of columns,
// computed together by one SQL aggregate over the statement when first asked for, unless the
// query's kept totals give them all.
// Rows written to the file after setQuery appear with requery. Roles: DisplayRole the shown
// text (value list, mask, as RecordsetModel shows it), TextAlignmentRole.
class PagedQueryModel : public QAbstractTableModel, public GridSource {
    Q_OBJECT

public:
    struct Query {
        QString path;  // the company file
        QString sql;   // a SELECT that does not order its rows
        platform::db::Params params{};
        // Fields of the statement that tell its rows apart, e.g. "ID" of "rowid AS ID".
        QStringList key{};
        // The sort text of the model's own order ("[DATAINR], [NDI]"); the key when empty.
        QString sort{};
        // Totals kept of the statement's rows, read in place of a pass over them: a statement
        // of one row, the number of rows first, then sums named by the fields they total (a
        // footer summing such a field takes it); it takes `totalsParams`. Empty: the rows are
        // counted, and the footers summed, over the statement.
        QString totals{};
        platform::db::Params totalsParams{};
    };
    struct Footer {
        int column = 0;
        pagedsql::Aggregate aggregate = pagedsql::Aggregate::Sum;
    };
    // Reports a page, the footers or the rest of the count failing to read; the model then
    // shows no values until it is queried again or sorted.
    using ErrorHandler = std::function<void(const platform::Error&)>;

    static constexpr int kPageRows = 200;
    static constexpr int kCachedPages = 8;

    explicit PagedQueryModel(QObject* parent = nullptr);
    ~PagedQueryModel() override;

    // Opens the file, learns the statement's fields and counts its rows (without kept totals
    // the first ones, see above); resets the model and emits queryChanged and footersChanged.
    // Errors (the statement, a field of the key, sort, columns or footers that it lacks: 3265;
    // no key: 3001) reach the caller and leave the model empty. Without columns set, every field is
    // a column captioned by its name. A footer of a column the model lacks raises error 3001, here
    // and in setColumns and setFooters.
    void setQuery(Query query);
    const Query& query() const;
    // Counts the rows again, as setQuery does, and forgets the pages read, keeping the sort;
    // errors reach the caller.
    void requery();
    // Whether rowCount() is the count of all the statement's rows.
    bool isCounted() const;
    // Counts the rows not counted yet, if any.
    void countRest();

    // Columns by field; a field the statement lacks raises error 3265.
    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const override;
    int columnOfField(const QString& field) const;  // -1 when no column shows it

    // Emits footersChanged, as setQuery, requery and setColumns do.
    void setFooters(std::vector<Footer> footers);
    const std::vector<Footer>& footers() const;
    // The footer's value, read with the others when first asked for after a change; Empty for
    // a column without a footer and after a failed read (reported).
    platform::Variant footerValue(int column) const;
    // The footer as its column shows a value (a count as a plain number); empty without one.
    QString footerText(int column) const;

    // Rows per page and pages kept; forgets the pages read.
    void setPaging(int pageRows, int cachedPages);
    int cachedRows() const;  // rows held in memory now
    // Default: the system message box "<number> - <description>", OK button, default title.
    void setErrorHandler(ErrorHandler handler);

    // The stored value of a cell, or of a field (by name, letter case ignored) of a row; errors
    // reading the page reach the caller.
    platform::Variant value(int row, int column) const;
    platform::Variant fieldValue(int row, const QString& field) const;

    // The first row, in the model's order, whose fields (by name, letter case ignored) hold
    // the values, compared with IS; -1 when none. The first field is the one looked up through
    // an index, the others are checked on its rows. With `within` not negative only the first
    // `within` rows of the order are looked through: a row after them is not found. Errors
    // reach the caller. A row found beyond the rows counted so far counts the rest first.
    int findRow(const QStringList& fields, const platform::db::Params& values, int within = -1);

    // The order by a sort text ("[DATAINR] DESC, [NDI]"), then the key; an empty text restores
    // the query's sort. Resets the model; a field the statement lacks raises error 3265.
    void sortRows(const QString& spec) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    // A new statement (setQuery), for a grid's dataSourceChanged.
    void queryChanged();
    void footersChanged();
    // The rows not counted at first are counted: rowCount() is the count of all of them.
    void counted();

protected:
    void customEvent(QEvent* event) override;  // the rest of the count

private:
    [[noreturn]] static void raiseBadArguments();  // error 3001
    int fieldIndex(const QString& name) const;     // -1 when absent
    int requireField(const QString& name) const;   // error 3265 when absent
    std::vector<pagedsql::OrderTerm> parseOrder(const QString& spec) const;
    std::vector<int> resolveColumns(const std::vector<GridColumn>& columns) const;
    void order(std::vector<pagedsql::OrderTerm> sort);
    void count();
    // Error 3001 when a footer's column is not one of `columns`.
    static void checkFooters(const std::vector<Footer>& footers, std::size_t columns);
    void forgetFooters();
    void readFooters() const;
    bool takeKeptFooters() const;  // false when the kept totals lack a footer
    void report(const platform::Error& error) const;
    const Page& pageOf(int row) const;
    platform::Variant rowValue(int row, int field) const;
    Page readPage(int number) const;
    void clear();

    mutable platform::db::Connection connection_;
    Query query_;
    QStringList fieldNames_;
    std::vector<GridColumn> columns_;
    std::vector<int> fields_;  // field index of each column
    bool explicitColumns_ = false;
    std::vector<Footer> footers_;
    mutable std::vector<platform::Variant> footerValues_;  // one per footer, once read
    mutable bool footersRead_ = false;
    std::vector<std::pair<QString, platform::Variant>> keptSums_;  // by field, from the totals
    int rows_ = 0;
    bool counting_ = false;  // rows after the first rows_ not counted yet
    int pageRows_ = kPageRows;
    std::vector<pagedsql::OrderTerm> order_;  // the total order of the rows
    QString pageSql_;
    QString reversedSql_;
    mutable PageCache cache_{kCachedPages};
    mutable bool failed_ = false;
    ErrorHandler errorHandler_;
};

}  // namespace controls
