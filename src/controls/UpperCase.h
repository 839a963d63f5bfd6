#pragma once

#include <QValidator>

namespace controls {

// Turns every character typed or pasted into an edit box into its upper-case form, Romanian
// letters included (ă to Ă, ș to Ș, ...); the cursor stays where it was.
//     txtCod->setValidator(new UpperCaseValidator(txtCod));
class UpperCaseValidator : public QValidator {
    Q_OBJECT

public:
    explicit UpperCaseValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};

}  // namespace controls
