#pragma once

#include <QString>

#include "platform/Error.h"
#include "platform/RowsetXml.h"
#include "platform/Variant.h"

namespace shell {

// The list file could not be written after a change: the change is undone.
class ListNotWritten : public platform::Error {
public:
    explicit ListNotWritten(const platform::Error& error) : platform::Error(error) {}
};

// The company list of the databases folder CaleBazeDate as the companies window changes it.
// Each change makes or removes the company's file and rewrites the list file at once; a
// change that fails is undone, so that the list file and the company files stay as they were.
class CompanyListEditor {
public:
    // Reads the list sorted by code; errors go to the caller.
    CompanyListEditor();

    const platform::rowsetxml::Rowset& list() const { return list_; }
    int rowCount() const { return static_cast<int>(list_.rows.size()); }
    // A column of a row; Null when the list lacks the column.
    platform::Variant value(int row, const QString& column) const;

    // True when the list holds the code in upper case.
    bool ExistaCodSocietate(const QString& code) const;
    // "Tavelo" + the code in upper case + ".mdb", a character a file name cannot hold as "_".
    static QString NumeBazaDateSocietate(const QString& code);
    // True when the folder already holds that file (letter case ignored).
    bool ExistaBazaDateSocietate(const QString& code) const;

    // A typed or pasted code or name as the list keeps it: a blank for each character that XML
    // cannot hold (platform/XmlText.h), then trimmed.
    static QString cleanText(const QString& typed);

    // Makes the company's file with CreeazaBazaDateSocietate, stamped with the name, and
    // appends its row (COD the code in upper case, DENUMIRE the name, NUMEBD the file), then
    // writes the list; code and name are taken through cleanText first. Returns the new row's
    // index. Errors go to the caller, nothing changed; one of writing the list comes as
    // ListNotWritten.
    int AdaugaSocietate(const QString& code, const QString& name);
    // Copies the template Tavelo.mdb to the company's file, never over an existing file, and
    // stamps it; returns the file name. Errors go to the caller, no file left behind.
    QString CreeazaBazaDateSocietate(const QString& code);

    // True when the file the row's NUMEBD names is open: the company of this program, or a
    // company that the session registry shows open.
    bool BazaDateDeschisa(int row) const;
    // Removes the row (one of the list) and the file its NUMEBD names. Errors go to the
    // caller, nothing changed.
    void StergeSocietate(int row);

private:
    QString folder_;
    platform::rowsetxml::Rowset list_;
};

}  // namespace shell
