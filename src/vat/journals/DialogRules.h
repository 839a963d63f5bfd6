#pragma once

#include <QDate>
#include <QString>
#include <array>

#include "vat/journals/JournalRequest.h"

// The run dialogs of the purchase and sales VAT journals apart from their widgets: their texts
// by side, the rate boxes, the journal's code and the default dates.
namespace vat {

// The texts of one side's dialog; the controls are named alike on both sides but the box of
// VAT on collection.
struct TexteDialog {
    QString fereastra;  // the window's name
    QString titlu;
    QString etapa;  // the run's first stage, which its own errors name
    QString lista;  // the journal list, filled under its own name
    QString etichetaLa;
    QString sfatOmf;
    std::array<QString, 4> textCota;  // 21, 19, 20, 24
    std::array<QString, 4> sfatCota;
    QString casetaIncasare;  // the box's name
    QString textIncasare;
    QString sfatIncasare;
    QString textOk;
};
const TexteDialog& texteDialog(Parte parte);

// The rate boxes "Cota TVA 21", "Cota TVA 19", "Cota TVA 20" and "Cota TVA 24"; today's rate,
// 21, ticked at the start.
enum class Cota { Cota21, Cota19, Cota20, Cota24 };
struct CaseteCota {
    bool cota21 = true;
    bool cota19 = false;
    bool cota20 = false;
    bool cota24 = false;
};

// The boxes once `cota` is set to `bifata` and the changes it makes have settled: ticking 21
// clears the others, ticking any other clears 21; ticking 19 clears 20 and 24; while 19 is
// clear, 20 and 24 take opposite states; with 19 ticked, or on clearing 19 or 21, nothing else
// changes.
CaseteCota schimbaCota(CaseteCota casete, Cota cota, bool bifata);

// The standard rate the boxes give: 24 when ticked, else 20 when ticked, else 19 when ticked,
// else 21.
int cotaStandard(const CaseteCota& casete);

// The journal's code: the list's text up to its first "-"; error 5 for a text without one.
QString codJurnal(const QString& textLista);

// The period as the journal's window shows it: "01.03.2026 / 31.03.2026".
QString perioadaJurnal(const QDate& inceput, const QDate& sfarsit);

}  // namespace vat
