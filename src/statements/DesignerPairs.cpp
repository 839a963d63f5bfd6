#include "statements/DesignerPairs.h"

namespace statements {

const QString kAlegetiDouaRanduri = QStringLiteral("Trebuie sa alegeti 2 randuri!");
const QString kRanduriDiferite = QStringLiteral("Randurile trebuie sa fie diferite!");
const QString kSelectatiRandurile = QStringLiteral("Trebuie sa selectati randurile!");
const QString kSelectatiPereche = QStringLiteral("Va rog selectati o pereche de randuri!");

}  // namespace statements
