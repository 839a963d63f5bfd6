#pragma once

#include "data/LoginState.h"
#include "platform/db/Connection.h"

namespace masterdata {

// A connection of its own on the open company's file.
inline platform::db::Connection companyFile() {
    return platform::db::Connection(platform::db::pathFromConnectionString(data::StrConexiune));
}

}  // namespace masterdata
