#pragma once

#include <QStringList>

// The Vu_TER columns that the partner list and the partner card both show, in the table's order.
namespace masterdata {

// NUME to CONTBANCAR: the card's 17 numbered boxes txtFields(1) to txtFields(17), and the list's
// columns after COD.
const QStringList& partnerContactColumns();

// CodTert, RegCom, Judet, CodVechi, SerieBI, NrBI and EmisBI: the registry and identity card
// columns that follow them.
const QStringList& partnerRegistryColumns();

}  // namespace masterdata
