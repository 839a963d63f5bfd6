#pragma once

#include <QWidget>

class QCalendarWidget;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace closing::ui {

// "Inchidere TVA": stages the VAT closing note of the month picked in the calendar as the user's
// unfinished voucher, to be posted from "Diverse". A child window of the main window with a
// fixed border, closed once the note is staged.
class frmPrelInchidTVA : public QWidget {
    Q_OBJECT

public:
    explicit frmPrelInchidTVA(QWidget* parent = nullptr);

    QLabel* Label1;
    QPlainTextEdit* Text1;
    QGroupBox* Frame2;
    QCalendarWidget* MonthView1;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    bool event(QEvent* event) override;

private:
    void cmdOK_Click();
};

}  // namespace closing::ui
