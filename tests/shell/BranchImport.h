#pragma once

#include <gtest/gtest.h>

#include <QDir>

#include "data/ExchangeFile.h"
#include "platform/db/Connection.h"
#include "shell/BranchExport.h"
#include "shell/HeadOfficeImport.h"

namespace testsupport {

// The file of the branch "02" for 2026, written from `branchDb` (the company file in
// `branchFolder`) at 10:`minute` on 01.08.2026, then imported into the head office's `centreDb`.
inline shell::ImportOutcome importBranchYear(platform::db::Connection& branchDb,
                                             const QString& branchFolder,
                                             platform::db::Connection& centreDb, int minute) {
    const shell::ExportRequest request{branchFolder,
                                       QStringLiteral("02"),
                                       QDate(2026, 1, 1),
                                       QDate(2026, 12, 31),
                                       0,
                                       false,
                                       QDateTime(QDate(2026, 8, 1), QTime(10, minute))};
    EXPECT_TRUE(shell::GenerateXML(request, branchDb));
    const data::exchange::Document file =
        data::exchange::readFile(QDir(shell::exportFolder(branchFolder, QStringLiteral("02")))
                                     .filePath(shell::exportFileName(request.moment)));
    return shell::HeadOfficeImport(centreDb, file).run();
}

}  // namespace testsupport
