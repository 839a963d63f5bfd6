#pragma once

#include <QString>
#include <QStringList>

namespace controls {

// A code typed into the box beside a picker, taken as the picker would take it.
struct TypedCode {
    QString code;     // the picker's code it names, spelt as the picker has it; empty for none
    QString refusal;  // empty when taken
};

// `typed` checked against the codes the picker offers, letter case and blanks around it ignored:
// an empty box is taken as no code; a code the picker does not offer is refused with
// "<what> <code> nu exista in lista !" (`what`: "Jurnalul", "Contul").
TypedCode typedCode(const QString& typed, const QStringList& offered, const QString& what);

}  // namespace controls
