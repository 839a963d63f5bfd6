#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "data/VatJournalRuns.h"
#include "platform/Error.h"

// What a run of the purchase or sales VAT journal is asked for, read once from its dialog and
// the company parameters, and what it answers.
namespace vat {

enum class Parte { Cumparari, Vanzari };

// The legal layout the rows are written in: the 2007 layout ("C", "V"), that of OMF 1372/2008
// ("C1", "V1") and that of VAT on collection ("C1", "V1" in the collection window).
using Macheta = data::MachetaJurnal;

// Key accounts as the company parameters hold them; an empty one matches no account.
struct ConturiCheie {
    QString furnizori;             // ContFurnizori (its first two characters are read)
    QString furnizoriImobilizari;  // ContFurnizoriImobilizari
    QString clienti;               // ContClienti
    QString debitori;              // ContDebitori
    QString creditori;             // ContCreditori
    QString casa;                  // ContCasa
    QString avansTrezorerie;       // ContAvansTrezorerie
    QString tvaCumparare;          // ContTVACumparare
    QString tvaVanzare;            // ContTVAVanzare
    QString tvaNeexigibila;        // ContTVANeexigibila
};

struct CerereJurnal {
    Parte parte = Parte::Cumparari;
    QDate inceput;  // first and last day of the period, both included
    QDate sfarsit;
    QString jurnal;           // one journal's code; empty: every purchase (sales) and cash journal
    bool omf1372 = true;      // "Conform OMF 1372/2008"
    bool laIncasare = false;  // "TVA la incasare"
    QString utilizator;       // data::cheieUtilizator(): whose rows the run replaces
    QDate inceputExercitiu;   // DataInceputExercitiu
    ConturiCheie conturi;
    int clasaVenituri = 0;  // ClasaVenituri: the revenue accounts' class digit

    // VAT on collection builds its own layout whatever "Conform OMF 1372/2008" says.
    Macheta macheta() const;
};

// The key accounts of the company parameters loaded at the login.
ConturiCheie conturiSocietate();

struct RezultatJurnal {
    // "C", "C1", "V" or "V1": the kind of the layout built, also when no journal was processed.
    QString tip;
    // The failure, its source the stage that failed ("JCOMTVA_UE", "JCOMTVA_UETVAINC_II",
    // "JVTVA_UE", "JVTVA_UE_INC_II"); the user's previous rows are then kept.
    std::optional<platform::Error> eroare;
};

// The kind of the layout a request builds.
QString tipMacheta(Parte parte, Macheta macheta);

}  // namespace vat
