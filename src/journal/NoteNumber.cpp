/*
 * Derives the next note number from the journal itself: with 41 as the largest NDI it gives 42.
 */
#include "journal/NoteNumber.h"

#include "platform/Variant.h"
#include "platform/db/Connection.h"

namespace journal {

long UrmatoareaNota(platform::db::Connection& db) {
    const platform::Variant maxim = db.scalar(QStringLiteral("SELECT Max(NDI) FROM Vu_LINII"));
    return maxim.isNull() ? 1 : static_cast<long>(maxim.toInt64()) + 1;
}

}  // namespace journal
