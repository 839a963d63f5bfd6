#include "data/LoginState.h"

namespace data {

QString StrConexiune;
QString CaleBazeDate;
QString NumeBazaDate;
QString DenumireSocietateNoua = QStringLiteral("00");

}  // namespace data
