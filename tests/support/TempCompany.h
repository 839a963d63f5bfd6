#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A temporary folder holding a copy of the generated template as a company file.
class TempCompany {
public:
    explicit TempCompany(const QString& fileName = QStringLiteral("Tavelo01.mdb"));
    QString folder() const;  // ends in "/"
    QString path() const;    // full path of the company file

private:
    QTemporaryDir dir_;
    QString fileName_;
};

QString templatePath();

}  // namespace testsupport
