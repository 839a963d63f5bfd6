#pragma once

#include <QString>

namespace data {

// The template company file "Tavelo.mdb" of a databases folder, found without regard to
// letter case (the folder + "Tavelo.mdb" when there is none).
QString templatePath(const QString& folder);

// The open company's file name without ".mdb" (NumeBazaDate minus its last four characters).
QString companyFileStem();

}  // namespace data
