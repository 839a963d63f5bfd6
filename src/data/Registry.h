#pragma once

#include <QString>

// The databases folder kept between runs, under "Software\TAVELO\Setari", "DatabasesPath"
// of the user's settings.
namespace data {

void SalveazaCaleBazeDate(const QString& folder);
// Empty when nothing is stored.
QString CitesteCaleBazeDate();

}  // namespace data
