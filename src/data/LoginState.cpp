#include "data/LoginState.h"

#include <QMainWindow>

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
QColor CuloareInfoFundal;
QPointer<QMainWindow> FormaPrincipala;

}  // namespace data
