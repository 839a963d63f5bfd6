#pragma once

#include <QDate>
#include <QString>
#include <functional>

// What "OK" of declaration 394 is asked for, read once at the window's edge, and how a run
// shows its messages.
namespace vat::declarations {

struct CerereD394 {
    bool dupa2012 = true;         // CheckD394_2012: the XML file and its text twin; else a semester
    bool macheta2013 = true;      // CheckD394_2013: row counts in the files
    QDate dela, panaLa;           // DTPdela, DTPla
    bool semestrul1 = true;       // Option1, else Option2
    bool fisierRaportare = true;  // Check1, else Check394: the text for the authority's program
    QString nume, prenume, functie;  // TextNume, TextPrenume, TextFunctie as typed
    QString utilizator;              // data::cheieUtilizator(): whose journal rows are declared
    QDate inceputExercitiu, sfarsitExercitiu;  // the fiscal year
};

// A message of a run, shown with an OK button: its text and whether it goes to the system's own
// box (the period and declarant refusals) rather than the program's.
struct AnuntD394 {
    QString text;
    bool casetaSistem = false;
};

// Shows a message and returns when the user has closed it.
using AnuntaD394 = std::function<void(const AnuntD394&)>;

inline const QString kIdentificareIncompleta = QStringLiteral(
    "Datele de identificare ale persoanei inregistrate in scopuri de TVA nu sunt complete.");

}  // namespace vat::declarations
