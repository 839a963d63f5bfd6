#pragma once

#include <QDate>
#include <QString>

// The "Listare" of the statement windows and of the forms designer: the user's evaluated rows
// of the form in the preview "Listare formulare", through DataEnvSocietate.
namespace statements {

// The balance sheet window (form 10, frmRapBilant) or the profit and loss window (form 20,
// frmRapCPP) for its period; a failure is shown in the standard error form of ListareFormular.
void ListareFormular(int code, const QDate& from, const QDate& to);

// The designer's print of the selected form, titled with its name; a failure is shown in the
// standard error form of listarebilant in frmConfBilant.
void listarebilant(int code, const QString& formName, const QDate& to);

}  // namespace statements
