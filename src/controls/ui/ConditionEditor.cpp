/*
 * Shows a search condition as lines of controls and writes each edit back to condition_ as it
 * happens. complete() throws the controls away and builds them anew from condition_; addRow()
 * appends one line, and removeRow() goes through complete(). rows_ and condition_.rows() must stay
 * parallel, because the handlers of a line hold its index; a removal would leave those indexes
 * wrong, hence the rebuild. Enter in a value editor is turned into searchRequested.
 */
#include "controls/ui/ConditionEditor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ConditionValueEdit.h"
#include "controls/ui/EnterKey.h"
#include "controls/ui/Named.h"
#include "platform/MessageCodes.h"

namespace controls {

namespace {

// The values serve as column numbers of the grid, left to right.
enum Column { kJoin, kField, kOperator, kValue, kAnd, kSecondValue, kRemove };

QString numbered(const char* name, int index) {
    return QLatin1String(name) + QString::number(index);
}

// A combo as wide as `characters` characters, whatever its entries.
QComboBox* narrowCombo(const QString& name, int characters) {
    auto* combo = named(new QComboBox, name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(characters);
    return combo;
}

// Takes a control out of the editor at once: it may be the sender of the signal being handled,
// so it is deleted later.
void discard(QGridLayout& grid, QWidget& control) {
    grid.removeWidget(&control);
    // A control on its way out must not call a handler whose index may by now mean another row.
    control.blockSignals(true);
    control.hide();
    // Until its deferred deletion the control is still a child of the editor, so it gives up its
    // name to the replacement that gets the same one.
    control.setObjectName(QString());
    control.deleteLater();
}

bool isEnterPress(const QEvent* event) {
    return event->type() == QEvent::KeyPress && isEnterKey(static_cast<const QKeyEvent*>(event));
}

}  // namespace

ConditionEditor::ConditionEditor(QWidget* parent)
    : QWidget(parent),
      grid_(new QGridLayout),
      add_(button(QStringLiteral("cmdAddRow"), QStringLiteral("Adauga conditie"),
                  QStringLiteral("Adauga o conditie de cautare"))) {
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setVerticalSpacing(2);
    grid_->setColumnStretch(kValue, 1);
    grid_->setColumnStretch(kSecondValue, 1);
    // Stays disabled until complete() finds a field to offer.
    add_->setEnabled(false);
    connect(add_, &QPushButton::clicked, this, &ConditionEditor::addRow);

    auto* addLine = new QHBoxLayout;
    addLine->addWidget(add_);
    addLine->addStretch();
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(4, 4, 4, 4);
    contentLayout->setSpacing(2);
    // From here on the grid has a parent widget, so controls added to it later become children of
    // `content` and scroll with it.
    contentLayout->addLayout(grid_);
    contentLayout->addLayout(addLine);
    // Takes up the spare height, which keeps the lines together at the top.
    contentLayout->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    scroll->setFocusPolicy(Qt::NoFocus);  // Tab goes to the conditions themselves
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

// A change made through this reference shows in the controls after the next complete().
Condition& ConditionEditor::condition() { return condition_; }

const Condition& ConditionEditor::condition() const { return condition_; }

void ConditionEditor::complete() {
    clearRows();
    // One set of lists serves the whole rebuild, so rows on the same field fetch its values once.
    ValueLists lists;
    for (int i = 0; i < static_cast<int>(condition_.rows().size()); ++i) makeRow(i, lists);
    add_->setEnabled(!condition_.offeredFields().empty());
    orderTabs();
}

bool ConditionEditor::eventFilter(QObject* watched, QEvent* event) {
    if (!isEnterPress(event)) return QWidget::eventFilter(watched, event);
    emit searchRequested();
    // The key stops here and does not reach the value editor.
    return true;
}

void ConditionEditor::addRow() {
    const std::vector<SearchField> offered = condition_.offeredFields();
    if (offered.empty()) return;  // fields removed since complete()
    ConditionRow row;
    row.field = offered.front().name;
    // The first operator of the field's type is the starting one, so operatorsFor must return at
    // least one.
    row.op = operatorsFor(offered.front().type).front();
    // Added to the condition first, because makeRow reads the row from there; the old size of
    // rows_ is then the new row's index.
    condition_.addRow(row);
    ValueLists lists;
    makeRow(static_cast<int>(rows_.size()), lists);
    orderTabs();
    rows_.back().field->setFocus();
}

void ConditionEditor::removeRow(int index) {
    condition_.removeRow(index);
    // The clicked button is among the controls discarded here, which works because discard()
    // deletes later.
    complete();
    // Removing row 1 of three moves the former row 2 to index 1 and focuses it; removing the last
    // row leaves no such index, so the add button takes the focus.
    if (index < static_cast<int>(rows_.size()))
        rows_[static_cast<std::size_t>(index)].field->setFocus();
    else
        add_->setFocus();
}

void ConditionEditor::fieldPicked(int index) {
    ConditionRow row = condition_.rows()[static_cast<std::size_t>(index)];
    row.field = rows_[static_cast<std::size_t>(index)].field->currentData().toString();
    const std::vector<Operator> ops = operatorsFor(condition_.field(row.field)->type);
    // The operator survives the change of field when the new type has it too; otherwise the type's
    // first one replaces it.
    if (std::find(ops.begin(), ops.end(), row.op) == ops.end()) row.op = ops.front();
    // The old values were entered for another field, so both start empty.
    row.value = row.secondValue = ConditionValue();
    // Stored before the controls are rebuilt, as makeOperators and makeValueEditors read the row
    // from condition_.
    condition_.setRow(index, row);
    makeOperators(index);
    ValueLists lists;
    makeValueEditors(index, lists);
    orderTabs();
}

// The values stay as they are: both editors exist whatever the operator, so a change of operator
// just shows or hides them.
void ConditionEditor::operatorPicked(int index) {
    ConditionRow row = condition_.rows()[static_cast<std::size_t>(index)];
    row.op =
        static_cast<Operator>(rows_[static_cast<std::size_t>(index)].op->currentData().toInt());
    condition_.setRow(index, row);
    showValueEditors(index);
}

void ConditionEditor::makeRow(int index, ValueLists& lists) {
    const ConditionRow& row = condition_.rows()[static_cast<std::size_t>(index)];
    RowControls c;
    // The first row has nothing to be joined to; its `join` stays null, which later loops over the
    // controls test for.
    if (index > 0) {
        c.join = named(new QComboBox, numbered("cboJoin", index));
        c.join->addItems({QStringLiteral("SI"), QStringLiteral("SAU")});
        // Set before the connection, so showing the stored join does not write it back.
        c.join->setCurrentIndex(row.join == Join::Or ? 1 : 0);
        connect(c.join, &QComboBox::currentIndexChanged, this, [this, index](int join) {
            ConditionRow changed = condition_.rows()[static_cast<std::size_t>(index)];
            changed.join = join == 1 ? Join::Or : Join::And;
            condition_.setRow(index, changed);
        });
        grid_->addWidget(c.join, index, kJoin);
    }
    c.field = narrowCombo(numbered("cboField", index), 20);
    for (const SearchField& field : condition_.offeredFields()) {
        c.field->addItem(field.caption, field.name);
        // Field names count as equal whatever their letter case, as they do in valueList().
        if (field.name.compare(row.field, Qt::CaseInsensitive) == 0)
            c.field->setCurrentIndex(c.field->count() - 1);
    }
    c.op = named(new QComboBox, numbered("cboOperator", index));
    c.and_ = named(new QLabel(QStringLiteral("si")), numbered("lblAnd", index));
    c.remove = named(new QToolButton, numbered("cmdRemove", index));
    c.remove->setText(QStringLiteral("X"));
    c.remove->setToolTip(QStringLiteral("Sterge conditia"));
    grid_->addWidget(c.field, index, kField);
    grid_->addWidget(c.op, index, kOperator);
    grid_->addWidget(c.and_, index, kAnd);
    grid_->addWidget(c.remove, index, kRemove);
    // The "si" label is left out, because showValueEditors decides whether it is seen.
    for (QWidget* w : {static_cast<QWidget*>(c.join), static_cast<QWidget*>(c.field),
                       static_cast<QWidget*>(c.op), static_cast<QWidget*>(c.remove)})
        if (w) w->show();
    // The two calls below find the controls through rows_[index], so the line must be in place
    // first, and `index` must be its last position.
    rows_.push_back(c);

    makeOperators(index);
    makeValueEditors(index, lists);
    // Connected after the filling, so that building a line does not look like the user picking
    // something.
    connect(c.field, &QComboBox::currentIndexChanged, this, [this, index] { fieldPicked(index); });
    connect(c.op, &QComboBox::currentIndexChanged, this, [this, index] { operatorPicked(index); });
    connect(c.remove, &QToolButton::clicked, this, [this, index] { removeRow(index); });
}

void ConditionEditor::makeOperators(int index) {
    const ConditionRow& row = condition_.rows()[static_cast<std::size_t>(index)];
    QComboBox* combo = rows_[static_cast<std::size_t>(index)].op;
    // Clearing and refilling move the current index; unblocked, operatorPicked would store a
    // passing operator in the row before the right one is selected below.
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const Operator op : operatorsFor(condition_.field(row.field)->type))
        combo->addItem(operatorText(op), static_cast<int>(op));
    combo->setCurrentIndex(combo->findData(static_cast<int>(row.op)));
}

void ConditionEditor::makeValueEditors(int index, ValueLists& lists) {
    const ConditionRow& row = condition_.rows()[static_cast<std::size_t>(index)];
    RowControls& c = rows_[static_cast<std::size_t>(index)];
    // Old editors exist when the field of a line changed; a new line has none yet.
    for (QWidget* old : {c.value, c.secondValue})
        if (old) discard(*grid_, *old);
    const SearchField& field = *condition_.field(row.field);
    const std::vector<ValueItem>& list = valueList(field, lists);
    // Both editors are made from the row's values before storeValues below writes to that row.
    c.value = named(valueEditor(field, list, row.value), numbered("value", index));
    c.secondValue =
        named(valueEditor(field, list, row.secondValue), numbered("secondValue", index));
    for (QWidget* editor : {c.value, c.secondValue}) {
        // Leads Enter pressed in the editor to eventFilter above.
        editor->installEventFilter(this);
        onValueEdited(*editor, [this, index] { storeValues(index); });
    }
    grid_->addWidget(c.value, index, kValue);
    grid_->addWidget(c.secondValue, index, kSecondValue);
    storeValues(index);  // a date editor starts at today
    showValueEditors(index);
}

void ConditionEditor::showValueEditors(int index) {
    const RowControls& c = rows_[static_cast<std::size_t>(index)];
    // A count of 0 hides both editors, 1 shows the first, and 2 adds the "si" label and the
    // second.
    const int count = valueCount(condition_.rows()[static_cast<std::size_t>(index)].op);
    c.value->setVisible(count > 0);
    c.and_->setVisible(count > 1);
    c.secondValue->setVisible(count > 1);
}

void ConditionEditor::storeValues(int index) {
    const RowControls& c = rows_[static_cast<std::size_t>(index)];
    ConditionRow row = condition_.rows()[static_cast<std::size_t>(index)];
    row.value = editedValue(*c.value);
    // Stored even while its editor is hidden, so the value is back when an operator with two
    // values is picked again.
    row.secondValue = editedValue(*c.secondValue);
    condition_.setRow(index, row);
}

// Empties the controls alone; condition_ keeps its rows, from which complete() builds the new
// ones.
void ConditionEditor::clearRows() {
    for (const RowControls& c : rows_) {
        for (QWidget* w : std::initializer_list<QWidget*>{c.join, c.field, c.op, c.value, c.and_,
                                                          c.secondValue, c.remove}) {
            if (w) discard(*grid_, *w);
        }
    }
    rows_.clear();
}

// Newly made controls join the end of Qt's focus chain, so the order is laid again after a line is
// built or its editors are replaced. Neighbours are linked in pairs: row 0, which has no join,
// starts at its field, and the last remove button leads to the add button.
void ConditionEditor::orderTabs() {
    QWidget* previous = nullptr;
    auto next = [&previous](QWidget* w) {
        if (!w) return;
        if (previous) setTabOrder(previous, w);
        previous = w;
    };
    for (const RowControls& c : rows_)
        for (QWidget* w :
             {static_cast<QWidget*>(c.join), static_cast<QWidget*>(c.field),
              static_cast<QWidget*>(c.op), c.value, c.secondValue, static_cast<QWidget*>(c.remove)})
            next(w);
    next(add_);
}

// The result refers into `lists` and is valid as long as that object lives.
const std::vector<ValueItem>& ConditionEditor::valueList(const SearchField& field,
                                                         ValueLists& lists) {
    const QString key = field.name.toUpper();
    const auto found = lists.find(key);
    if (found != lists.end()) return found->second;
    std::vector<ValueItem> list;
    try {
        list = condition_.valueList(field);
    } catch (const platform::Error& error) {
        // The failure is told and an empty list is kept under the key, so further rows on that
        // field in the same rebuild neither ask nor report again.
        AfiseazaMesaj(platform::errorText(error), platform::kMsgCritical);
    }
    return lists.emplace(key, std::move(list)).first->second;
}

}  // namespace controls
