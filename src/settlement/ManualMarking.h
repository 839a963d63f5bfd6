#pragma once

#include <QDate>
#include <QString>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

// Settling a partner's journal lines by hand: the lines of one partner on one account found for
// a period and a view, ticked in memory, checked and written. Nothing here touches a widget.
namespace settlement {

// A statement with its bound values.
struct InterogareMarcare {
    QString sql;
    platform::db::Params params;
};

// Which lines a search shows, by the one open-line condition of data/OpenLines.h.
enum class VedereMarcare { Nemarcate, Marcate, Toate };

struct CautareMarcare {
    long tert = 0;
    QString cont{};
    QDate inceput{};
    QDate sfarsit{};
    VedereMarcare vedere = VedereMarcare::Nemarcate;
};

// The partners that have journal lines (COD, NUME), by name.
InterogareMarcare interogareTerti();
// The accounts of the chart on which the partner has lines (CONT, CONTUL = "CONT - TITLU").
InterogareMarcare interogareConturi(long tert);
// The partner's lines on the account from the start to the end day (a time of day counting on
// its day), in the view, ordered by MARCA and DATAINR; the sixteenth field Marcat is -1 for a
// settled line and 0 for an open one.
InterogareMarcare interogareLinii(const CautareMarcare& cautare);

// The rows of vu_LiniiMarcare, in the fields of a search, that the window shows before its
// first search.
InterogareMarcare interogareLiniiInitiale();

// What stops a search, in order: no partner, no account, the start after the end; empty when
// the search may run.
QString refuzCautare(bool tertAles, bool contAles, const QDate& inceput, const QDate& sfarsit);

struct SumeBifate {
    double debit = 0;
    double credit = 0;
};

// The sums of DEBIT and CREDIT over the rows whose Marcat is true (a clone is read, the
// caller's cursor stays).
SumeBifate sumeBifate(const platform::db::Recordset& linii);

// The refusal of a confirmation: no rows shown, or ticked debits and credits that differ at two
// decimals (half to even); empty when the marks may be written.
QString refuzConfirmare(const platform::db::Recordset& linii);

// Told when the marks of the shown lines no longer are those stored.
QString mesajMarcajeSchimbate();

enum class RezultatSalvare { Salvat, MarcajeSchimbate };

// Writes LITM 'A' on each ticked line and the empty text on each unticked one, only where the
// mark changes (Null, '' and ' ' are one open mark), in one write transaction on the caller's
// connection. When a shown line's stored mark is no longer the one it was shown with (or the
// line is gone), nothing is written. A line is known by NDI, TERT, CONT and NRLINIE. Errors go
// to the caller, with nothing written.
RezultatSalvare SalvareMarcari(platform::db::Connection& db, const platform::db::Recordset& linii);

}  // namespace settlement
