/*
 * Keeps a currency combo and a rate box in step with a date. A pick looks up the rate and stores
 * both boxes' texts in picked_; a later date change compares those texts with the boxes to tell
 * whether the pick still stands. Code that rewrites the rate text of a standing pick must
 * therefore update picked_ as well, or the next date change will treat the rate as typed by hand.
 */
#include "management/ui/RateBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTimer>

#include "controls/AfiseazaMesaj.h"
#include "controls/Rate.h"
#include "controls/ui/ComboFill.h"
#include "controls/ui/LeaveChecks.h"
#include "data/ExchangeRates.h"
#include "data/ListFilling.h"
#include "management/RateText.h"
#include "platform/MessageCodes.h"

namespace management::ui {

// The object is a child of the currency combo and is deleted with it by Qt. The widgets are held
// by reference, so the rate box and the date box must live as long as it is used.
RateBox::RateBox(QComboBox& currency, QLineEdit& rate, controls::LeaveChecks& checks,
                 QDateEdit& date, bool rewrite)
    : QObject(&currency), currency_(currency), rate_(rate), date_(date), rewrite_(rewrite) {
    currency_.setEditable(true);
    currency_.setInsertPolicy(QComboBox::NoInsert);
    reloadCurrencies();
    rate_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rate_.setText(QStringLiteral("0"));

    currency_.view()->window()->installEventFilter(this);
    connect(&currency_, &QComboBox::activated, this, [this] {
        if (fromList_ || currency_.view()->isVisible()) pick();
    });
    connect(&date_, &QDateEdit::dateChanged, this, &RateBox::dateChanged);
    checks.watch(rate_, [this] { return check(); });
}

std::optional<double> RateBox::divisor() const {
    // A text that is no number counts as 0 here, for which conversionRate gives no divisor.
    return conversionRate(currency_.currentText().trimmed(), readRate(rate_.text()).value_or(0));
}

bool RateBox::refused() {
    const std::optional<QString> refusal =
        currencyRateRefusal(currency_.currentText().trimmed(), rate_.text());
    if (!refusal) return false;
    controls::AfiseazaMesaj(*refusal, platform::kMsgCritical);
    rate_.setFocus();
    return true;
}

void RateBox::reloadCurrencies() {
    const QString chosen = currency_.currentText();
    const data::RecordsetPtr codes =
        data::LoadDataCombo(QStringLiteral("SELECT COD FROM VU_VAL Order By Cod"),
                            QStringLiteral("COD"), QStringLiteral("COD"));
    if (!codes) return;
    controls::bindDataCombo(currency_, *codes, QStringLiteral("COD"), QStringLiteral("COD"));
    // A code missing from the new list gives index -1, which clears the selection. The text is put
    // back afterwards because setting the index changes it. Neither call emits activated, so no
    // rate is fetched.
    currency_.setCurrentIndex(currency_.findText(chosen));
    currency_.setEditText(chosen);
}

bool RateBox::eventFilter(QObject* watched, QEvent* event) {
    // An item taken from the open list is activated while the list shows or as it closes (some
    // styles hide it only after the activation); other activations (a code typed and Enter, the
    // wheel) come with the list closed.
    if (event->type() == QEvent::Hide) {
        fromList_ = true;
        // The zero timer clears the flag once control is back in the event loop: an activation
        // sent while the list closes still counts, a later turn of the wheel does not.
        QTimer::singleShot(0, this, [this] { fromList_ = false; });
    }
    return QObject::eventFilter(watched, event);
}

// A failed lookup is reported in the standard form, named after the window that holds the box.
void RateBox::pick() {
    try {
        rate_.setText(
            controls::exactRateText(data::GetCursValutar(currency_.currentText(), date_.date())));
        // Stored only after a successful lookup, and read back from the boxes so that showsPick
        // compares like with like.
        picked_ = Pick{currency_.currentText(), rate_.text()};
    } catch (const platform::Error& error) {
        const QWidget* form = &currency_;
        // Climbs from the combo to the top-level window, or to the widget directly inside an MDI
        // subwindow, whose object name the report uses.
        while (form->parentWidget() && !form->isWindow() &&
               !qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            form = form->parentWidget();
        controls::AfiseazaEroare(error, QStringLiteral("cboDeviza_Click"),
                                 platform::ObjectKind::Form, form->objectName());
    }
}

// A rate picked for one day is never left for another.
void RateBox::dateChanged() {
    if (!showsPick()) {
        picked_.reset();
        return;
    }
    // The 0 is recorded as part of the pick before the lookup. If that fails, the box shows 0
    // instead of the old day's rate, and the next date change tries again.
    rate_.setText(QStringLiteral("0"));
    picked_->rate = rate_.text();
    pick();
}

bool RateBox::showsPick() const {
    return picked_ && picked_->currency == currency_.currentText() && picked_->rate == rate_.text();
}

bool RateBox::check() {
    if (rate_.text().isEmpty()) rate_.setText(QStringLiteral("0"));
    const std::optional<double> rate = readRate(rate_.text());
    if (!rate) {
        controls::AfiseazaMesaj(QStringLiteral("Va rog introduceti o valoare numerica"),
                                platform::kMsgInformation);
        return false;
    }
    if (rewrite_) {
        // Must be asked before the text is rewritten: a picked 4,97654 becomes "4,9765", which
        // would no longer match the stored text.
        const bool picked = showsPick();
        rate_.setText(rateText(*rate));
        if (picked) picked_->rate = rate_.text();
    }
    return true;
}

}  // namespace management::ui
