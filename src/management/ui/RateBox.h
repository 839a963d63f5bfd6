#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace controls {
class LeaveChecks;
}

namespace management::ui {

// The currency and exchange-rate boxes of a management report. The combo lists the codes of
// VU_VAL, none chosen (lei); an item picked in its open list writes that currency's rate on the
// window's date into the rate box, every decimal of it (0 when none is recorded); typing a code
// fetches nothing. While the boxes still show a pick, a change of the date fetches the rate of
// the new day (0 when none, or when the lookup fails); a rate or a code typed since is kept. The
// rate box starts at "0" and, when the focus leaves it, turns empty into "0" and refuses a text
// that is no number; with `rewrite` a valid number is written back as rateText shows it.
class RateBox : public QObject {
    Q_OBJECT
public:
    RateBox(QComboBox& currency, QLineEdit& rate, controls::LeaveChecks& checks, QDateEdit& date,
            bool rewrite = false);

    // What the amounts are divided by: none when they stay in lei (conversionRate).
    std::optional<double> divisor() const;

    // The rate of the chosen currency refused (currencyRateRefusal) as every rate box refuses
    // it: the message with the critical icon, the focus to the rate box. False when taken.
    bool refused();

    // The list read again; the currency chosen before stays chosen.
    void reloadCurrencies();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick();
    void dateChanged();
    bool check();
    bool showsPick() const;

    // The currency and rate texts of the last pick.
    struct Pick {
        QString currency;
        QString rate;
    };

    QComboBox& currency_;
    QLineEdit& rate_;
    QDateEdit& date_;
    bool rewrite_;
    bool fromList_ = false;  // the open list has just closed: an activation is a pick
    std::optional<Pick> picked_;
};

}  // namespace management::ui
