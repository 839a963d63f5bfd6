#include "data/LoginState.h"

namespace data {

QString StrConexiune;
QString CaleBazeDate;
QString NumeBazaDate;

}  // namespace data
