#pragma once

#include <QString>

#include "platform/Variant.h"

// The login's checks and its confirmation, apart from the window.
namespace app {

// True when UTILIZATORI has the user (names compare without regard to letter case, RO_NOCASE:
// "ștefan" finds "ȘTEFAN" and "ŞTEFAN"). An error is reported in the system message box titled
// "ExistaUtilizator" and gives false.
bool ExistaUtilizator(const QString& strNume);
// True when the user has that password (both without regard to letter case, RO_NOCASE). An
// error is reported in the system message box titled "ParolaValida" and gives false.
bool ParolaValida(const QString& strNume, const QString& strParola);

// The connection text of a company file.
QString ConexiuneSocietate(const QString& path);

// Whether a file chosen as the databases folder's company file is accepted: the template or
// the first company's file in any letter case, or exactly the current row's file name.
bool AlegereAcceptata(const QString& chosenPath, const QString& numeBdCurent);

struct DateLogin {
    platform::Variant denumire;  // DENUMIRE of the list's current row
    QString utilizator;
    QString parola;
    bool actualizareFortata = false;  // the structure check asks even when the revision matches
};

// The confirmation of the login window on the company NumeBazaDate of CaleBazeDate: checks
// the user and the password, records the session in the file's session registry (waiting for
// another instance's write as long as the database does), sets the login state, checks the
// file's structure and loads the company parameters; it builds no index (the template and the
// structure upgrade give the file its indexes). False, after its message, when no company is
// chosen, its folder does not let the user make files there (the message names the folder and
// the right missing), the user or password is wrong or the session cannot be recorded.
bool ConfirmaLogin(const DateLogin& date);

}  // namespace app
