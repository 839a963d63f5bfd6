#pragma once

#include <QDate>
#include <QWidget>
#include <optional>

class QCheckBox;
class QDateEdit;

namespace controls {

// A date box that can hold no date: a check box before a date edit with a calendar. Unticked,
// the box holds no date and shows none; ticking it gives back the date it last showed (today at
// first) and puts the focus on the date.
class OptionalDateEdit : public QWidget {
    Q_OBJECT

public:
    explicit OptionalDateEdit(QWidget* parent = nullptr);

    std::optional<QDate> date() const;
    void setDate(const std::optional<QDate>& date);
    // The date's shown form, e.g. "dd/MM/yyyy".
    void setDisplayFormat(const QString& format);

    QCheckBox* checkBox() const;
    QDateEdit* dateEdit() const;

private:
    void showDate(bool held);

    QCheckBox* check_;
    QDateEdit* edit_;
    QDate last_;  // the date shown before the box was unticked
};

}  // namespace controls
