#include "vat/declarations/DeclarationRequest.h"

#include "data/LoginState.h"
#include "vat/declarations/DeclarationRows.h"

namespace vat::declarations {

CerereDeclaratie cerereDeclaratie(const QDate& luna) {
    return {utilizatorDeclaratie(), luna.month(), luna.year(), data::CaleBazeDate};
}

}  // namespace vat::declarations
