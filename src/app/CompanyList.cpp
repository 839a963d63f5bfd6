/*
 * Finds or makes the company list of the databases folder and hands it to its caller.
 * IncarcaListaSocietati drives the work: a missing list is made first, then listaCitita reads it,
 * having a damaged one rebuilt if the user agrees, and the rows go to the caller's function. The
 * current directory and the first company file are seen to last. The helpers let platform::Error
 * pass upwards, and IncarcaListaSocietati turns it into a message that names the step reached.
 */
#include "app/CompanyList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "app/CompanyListRebuild.h"
#include "app/FirstCompany.h"
#include "controls/AfiseazaMesaj.h"
#include "data/CompanyListFile.h"
#include "data/LoginState.h"
#include "platform/DbfReader.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/MessageCodes.h"

namespace app {

namespace {

namespace rx = platform::rowsetxml;

const QString kListaDbf = QStringLiteral("Societat.DBF");

// The adjacent literals join into one XML text: three string columns of at most 2, 50 and 15
// characters, then a single row. A rebuilt list takes its columns from this text too, so a change
// here also reaches listaDinFisiere.
const char kSeed[] =
    "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'  "
    "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'  "
    "xmlns:rs='urn:schemas-microsoft-com:rowset'  xmlns:z='#RowsetSchema'>"
    "<s:Schema id='RowsetSchema'><s:ElementType name='row' content='eltOnly' rs:updatable='true'>"
    "<s:AttributeType name='COD' rs:number='1' rs:nullable='true' rs:write='true' "
    "rs:basetable='Societat' rs:basecolumn='COD'>"
    "<s:datatype dt:type='string' rs:dbtype='str' dt:maxLength='2'/>  </s:AttributeType>"
    "<s:AttributeType name='DENUMIRE' rs:number='2' rs:nullable='true' rs:write='true' "
    "rs:basetable='Societat' rs:basecolumn='DENUMIRE'>"
    "<s:datatype dt:type='string' rs:dbtype='str' dt:maxLength='50'/></s:AttributeType>"
    "<s:AttributeType name='NUMEBD' rs:number='3' rs:nullable='true' rs:write='true' "
    "rs:basetable='Societat' rs:basecolumn='NUMEBD'>"
    "<s:datatype dt:type='string' rs:dbtype='str' dt:maxLength='15'/></s:AttributeType>"
    "<s:extends type='rs:rowbase'/></s:ElementType></s:Schema>"
    "<rs:data><z:row COD='01' DENUMIRE='SOCIETATE' NUMEBD='Tavelo01.mdb'/></rs:data></xml>";

// The dBase list as a rowset of text columns of the table Societat; a list without the
// columns the login reads is refused, naming the file.
rx::Rowset convertit(const platform::dbf::Table& table, const QString& path) {
    // Letter case is ignored, so a field named "cod" serves as COD.
    for (const char* needed : {"COD", "DENUMIRE", "NUMEBD"}) {
        const auto found = std::find_if(
            table.fields.begin(), table.fields.end(), [needed](const platform::dbf::Field& f) {
                return f.name.compare(QLatin1String(needed), Qt::CaseInsensitive) == 0;
            });
        if (found == table.fields.end())
            platform::raiseInvalidFormat(path + QStringLiteral(": no column ") +
                                         QLatin1String(needed));
    }
    rx::Rowset rowset;
    for (const platform::dbf::Field& field : table.fields) {
        rx::Column column;
        column.name = field.name;
        column.dbType = QStringLiteral("str");
        column.maxLength = field.length;
        column.baseTable = QStringLiteral("Societat");
        column.baseColumn = field.name;
        rowset.columns.push_back(column);
    }
    // The records are taken over whole, so their values must stand in the order of table.fields,
    // in which the columns were just added.
    rowset.rows = table.records;
    return rowset;
}

// The folder's list; one that is no list (cut short, emptied, not XML) is named to the user and,
// when the user agrees, made again from the company files. Nothing when the user does not agree.
std::optional<rx::Rowset> listaCitita(const QString& folder) {
    try {
        return data::CitesteListaSocietati(folder);
    } catch (const platform::Error& e) {
        // Rebuilding cures only a file that is no list; an error of another number goes on to the
        // caller.
        if (e.number() != platform::kErrInvalidFormat) throw;
    }
    if (controls::AfiseazaMesaj(intrebareListaDeteriorata(data::CaleListaSocietati(folder)),
                                platform::kMsgYesNo | platform::kMsgExclamation) !=
        platform::kAnswerYes)
        return std::nullopt;
    const QString pastrata = RefaListaSocietati(folder);
    // The list is read back from the disk, so the rows shown are those the new file really gives;
    // a failure of this second read is not caught here.
    rx::Rowset lista = data::CitesteListaSocietati(folder);
    platform::Dialogs::instance().standardMessage(
        anuntListaRefacuta(static_cast<int>(lista.rows.size()), pastrata),
        platform::kMsgInformation);
    return lista;
}

void scrieSeed(const QString& path) {
    QFile file(path);
    const QByteArray seed = seedListaSocietati();
    // write returns the count of bytes taken, or -1 on error, so a short write raises the error as
    // well.
    if (!file.open(QIODevice::WriteOnly) || file.write(seed) != seed.size())
        throw platform::Error(platform::kErrFileAccess,
                              QStringLiteral("Path/File access error: ") + path);
}

}  // namespace

QByteArray seedListaSocietati() { return QByteArray(kSeed); }

void CreeazaListaSocietati(const QString& folder) {
    const QString target = data::CaleListaSocietati(folder);
    // An existing file is kept whatever it holds; listaCitita deals with a damaged one.
    if (QFileInfo::exists(target)) return;
    if (platform::files::existsNoCase(folder, kListaDbf)) {
        const QString dbf = platform::files::findNoCase(folder, kListaDbf);
        // The conversion is finished before writeFile is entered, so a refused table leaves no
        // target file behind.
        rx::writeFile(target, convertit(platform::dbf::readFile(dbf), dbf));
    } else {
        scrieSeed(target);
    }
}

void IncarcaListaSocietati(const std::function<void(rx::Rowset)>& bind) {
    const QString folder = data::CaleBazeDate;
    // The step under way, added to the error message: a folder that cannot be entered reports
    // "Linia: 3".
    int line = 0;
    try {
        line = 1;
        CreeazaListaSocietati(folder);
        line = 2;
        std::optional<rx::Rowset> lista = listaCitita(folder);
        // The user has declined the rebuild and needs no further message; the current directory
        // stays as it was.
        if (!lista) return;
        bind(std::move(*lista));
        line = 3;
        if (!QDir::setCurrent(folder))
            throw platform::Error(platform::kErrPathNotFound,
                                  QStringLiteral("Path not found: ") + folder);
        line = 4;
        // CreeazaPrimaSocietate works on data::CaleBazeDate, not on `folder`, so `bind` must leave
        // that global unchanged for the two to agree.
        if (!ExistaPrimaSocietate(folder)) CreeazaPrimaSocietate();
    } catch (const platform::Error& e) {
        // An error numbered below 1 ends the loading without a message.
        if (e.number() >= 1)
            platform::Dialogs::instance().standardMessage(
                platform::errorText(e) + QStringLiteral(" Linia: ") + QString::number(line),
                platform::kMsgCritical);
    }
}

}  // namespace app
