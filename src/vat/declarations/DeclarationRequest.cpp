/*
 * Builds the request from the login state and the date, whose day is dropped.
 */
#include "vat/declarations/DeclarationRequest.h"

#include "data/LoginState.h"

namespace vat::declarations {

CerereDeclaratie cerereDeclaratie(const QDate& luna) {
    return {data::cheieUtilizator(), luna.month(), luna.year(), data::CaleBazeDate};
}

}  // namespace vat::declarations
