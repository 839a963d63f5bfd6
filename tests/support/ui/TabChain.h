#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

// The controls Tab visits in `window`, in order from the first: those shown, enabled, taking the
// focus by Tab and not handing it to another. Each by its name, or its class when it has none.
QStringList tabChain(const QWidget& window);

}  // namespace testsupport
