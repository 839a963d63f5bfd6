#pragma once

#include <QDate>
#include <QObject>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;

namespace controls {
class LeaveChecks;
}

namespace management::ui {

// The currency and exchange-rate boxes of a management report. The combo lists the codes of
// VU_VAL, none chosen (lei); an item picked in its open list writes that currency's rate on the
// window's date into the rate box, every decimal of it (0 when none is recorded); typing a code
// fetches nothing. The
// rate box starts at "0" and, when the focus leaves it, turns empty into "0" and refuses a text
// that is no number; with `rewrite` a valid number is written back as rateText shows it.
class RateBox : public QObject {
    Q_OBJECT
public:
    RateBox(QComboBox& currency, QLineEdit& rate, controls::LeaveChecks& checks,
            std::function<QDate()> date, bool rewrite = false);

    // What the amounts are divided by: none when they stay in lei (conversionRate).
    std::optional<double> divisor() const;

    // Why the chosen currency cannot convert on the window's date (missingRateRefusal).
    std::optional<QString> refusal() const;

    // The list read again; the currency chosen before stays chosen.
    void reloadCurrencies();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick();
    bool check();

    QComboBox& currency_;
    QLineEdit& rate_;
    std::function<QDate()> date_;
    bool rewrite_;
    bool fromList_ = false;  // the open list has just closed: an activation is a pick
};

}  // namespace management::ui
