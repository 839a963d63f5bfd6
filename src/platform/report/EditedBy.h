#pragma once

#include <QString>

namespace platform::report {

// The text every printed page of the program carries at the left of its footer.
inline const QString kEditedBy = QStringLiteral("Editat de Tavelo Dureska");

}  // namespace platform::report
