#pragma once

namespace shell {

// The quick backup: a consistent copy of the company file in the folder "Salv_Tavelo" of the
// databases folder (made when missing), under GetNumeFisierSalvare() or, when a copy has that
// name, the next free numbered one (data::CopiazaBazaDate), then the success message. A failure is
// shown in the system message box titled "Salvare" and gives false.
bool SalvareBD();

}  // namespace shell
