#pragma once

#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"
#include "support/QStringPrint.h"

namespace invoicetest {

// A company file with user "Ștefan" logged in, and a connection on it.
class CompanyTest : public ::testing::Test {
protected:
    testsupport::LoggedInCompany login{QStringLiteral("Ștefan")};
    platform::db::Connection db{login.company.path()};
};

}  // namespace invoicetest
