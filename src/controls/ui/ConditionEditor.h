#pragma once

#include <QString>
#include <QWidget>
#include <map>
#include <vector>

#include "controls/Condition.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QToolButton;

namespace controls {

// The strip above a list where the user composes its search condition, one row a clause:
// the join "SI"/"SAU" (from the second row), the field (by caption), the operator of the
// field's type and the value editors (ConditionValueEdit.h: a second one for "intre", none for
// the empty tests). Every change is written at once into condition(), which keeps its rows
// between searches. Controls of row i: "cboJoin<i>", "cboField<i>", "cboOperator<i>",
// "value<i>", "lblAnd<i>", "secondValue<i>", "cmdRemove<i>"; "cmdAddRow" adds a row on the
// first field. Enter in a value emits searchRequested.
class ConditionEditor : public QWidget {
    Q_OBJECT

public:
    explicit ConditionEditor(QWidget* parent = nullptr);

    // The window sets the fields, the connection and the query's columns through it, then
    // calls complete().
    Condition& condition();
    const Condition& condition() const;

    // Shows the condition's rows again, their pickers offering the condition's fields: once the
    // field list is complete, and after rows were changed through condition(). Value lists are
    // read afresh; an error reading one is shown and leaves that list empty.
    void complete();

signals:
    void searchRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RowControls {
        QComboBox* join = nullptr;
        QComboBox* field = nullptr;
        QComboBox* op = nullptr;
        QWidget* value = nullptr;
        QLabel* and_ = nullptr;
        QWidget* secondValue = nullptr;
        QToolButton* remove = nullptr;
    };
    using ValueLists = std::map<QString, std::vector<ValueItem>>;

    void addRow();
    void removeRow(int index);
    void fieldPicked(int index);
    void operatorPicked(int index);
    void makeRow(int index, ValueLists& lists);
    void makeOperators(int index);
    void makeValueEditors(int index, ValueLists& lists);
    void showValueEditors(int index);
    void storeValues(int index);
    void clearRows();
    void orderTabs();
    const std::vector<ValueItem>& valueList(const SearchField& field, ValueLists& lists);

    Condition condition_;
    QGridLayout* grid_;
    QPushButton* add_;
    std::vector<RowControls> rows_;
};

}  // namespace controls
