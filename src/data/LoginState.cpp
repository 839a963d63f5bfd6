/*
 * Holds the program-wide login variables with their starting values, and derives the trimmed user
 * key from the name as typed.
 */
#include "data/LoginState.h"

namespace data {

QString StrConexiune;
QString CaleBazeDate;
QString NumeBazaDate;
QString NumeSocietate;
QString DenumireSocietate;
QString NumeUtilizator;
QString NumeUtilizatorAfisat;
int TipUtilizatorCurent = 0;
int NrZecimale = 2;
QString DenumireSocietateNoua = QStringLiteral("00");
long NdiDeStornat = 0;

QString cheieUtilizator() { return NumeUtilizator.trimmed(); }

}  // namespace data
