/*
 * Keeps the company list of one folder in step with the company files beside it. The constructor
 * reads the list into list_. Adding and deleting change a copy of it, write that copy to the list
 * file and assign it to list_ only once everything has succeeded. Adding makes the company file
 * before writing the list, deleting writes the list before removing the file, so each has a single
 * earlier step to undo. folder_ is joined to file names without a separator, so it must end with
 * one.
 */
#include "shell/CompanyListEditor.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>

#include "data/CompanyFiles.h"
#include "data/CompanyListFile.h"
#include "data/LoginState.h"
#include "data/SessionRegistry.h"
#include "platform/Error.h"
#include "platform/FileSafety.h"
#include "platform/Files.h"
#include "platform/XmlText.h"
#include "platform/db/Connection.h"
#include "shell/VersionCheck.h"

namespace shell {

namespace {

namespace rx = platform::rowsetxml;

const QString kCod = QStringLiteral("COD");
const QString kDenumire = QStringLiteral("DENUMIRE");
const QString kNumeBd = QStringLiteral("NUMEBD");
const QString kNoNewName = QStringLiteral("00");

platform::Error accessError(const QString& path) {
    return platform::Error(platform::kErrFileAccess,
                           QStringLiteral("Path/File access error: ") + path);
}

// For writing, where a missing column has to stop the change; value() gives Null for it instead.
int requireColumn(const rx::Rowset& list, const QString& column) {
    const int index = list.columnIndex(column);
    if (index < 0)
        throw platform::Error(3265, QStringLiteral("Item not found in this collection: ") + column);
    return index;
}

// Removes a company file with the journal files SQLite keeps beside it and its sessions' locks.
bool removeCompanyFile(const QString& path) {
    // The company file goes first: if it cannot be removed, its side files stay with it. Those may
    // not exist, so the results of removing them are ignored.
    if (!QFile::remove(path)) return false;
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    QFile::remove(data::sessionLockPath(path));
    return true;
}

void copyInto(const QString& sourcePath, QFile& target) {
    QFile source(sourcePath);
    if (!source.exists())
        throw platform::Error(platform::kErrFileNotFound,
                              QStringLiteral("File not found: ") + sourcePath);
    if (!source.open(QIODevice::ReadOnly)) throw accessError(sourcePath);
    constexpr qint64 kChunk = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kChunk);
        // Before the end of the source, an empty read means a read error; a count below the
        // chunk's size means a short write. Both would leave a damaged copy.
        if (chunk.isEmpty() || target.write(chunk) != chunk.size())
            throw accessError(target.fileName());
    }
    if (!target.flush()) throw accessError(target.fileName());
    // The template may be read-only, but its copy must be writable to be stamped. A template with
    // mode 0444 gives a copy with 0644.
    target.setPermissions(source.permissions() | QFile::ReadOwner | QFile::WriteOwner);
}

// The pending company name that the stamp writes, cleared however the adding ends.
class PendingName {
public:
    explicit PendingName(const QString& name) { data::DenumireSocietateNoua = name; }
    ~PendingName() { data::DenumireSocietateNoua = kNoNewName; }
    PendingName(const PendingName&) = delete;
    PendingName& operator=(const PendingName&) = delete;
};

}  // namespace

CompanyListEditor::CompanyListEditor()
    : folder_(data::CaleBazeDate), list_(data::CitesteListaSocietati(folder_)) {}

platform::Variant CompanyListEditor::value(int row, const QString& column) const {
    const int index = list_.columnIndex(column);
    if (row < 0 || row >= rowCount() || index < 0) return platform::Variant::null();
    return list_.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(index)];
}

bool CompanyListEditor::ExistaCodSocietate(const QString& code) const {
    const QString wanted = code.toUpper();
    for (int row = 0; row < rowCount(); ++row) {
        const platform::Variant cod = value(row, kCod);
        if (!cod.isNull() && cod.toText().compare(wanted, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

QString CompanyListEditor::NumeBazaDateSocietate(const QString& code) {
    return platform::files::safeFileName(QStringLiteral("Tavelo") + code.toUpper() +
                                         QStringLiteral(".mdb"));
}

bool CompanyListEditor::ExistaBazaDateSocietate(const QString& code) const {
    return platform::files::existsNoCase(folder_, NumeBazaDateSocietate(code));
}

QString CompanyListEditor::cleanText(const QString& typed) {
    // Trimming comes second, so that blanks put in place of unholdable characters at either end go
    // too.
    return platform::xmltext::holdable(typed).trimmed();
}

int CompanyListEditor::AdaugaSocietate(const QString& code, const QString& name) {
    const QString cod = cleanText(code).toUpper();
    const QString denumire = cleanText(name);
    rx::Rowset updated = list_;
    // Columns are looked up before the file is made, so a list lacking one fails with nothing to
    // undo.
    const int codIndex = requireColumn(updated, kCod);
    std::vector<platform::Variant> row(updated.columns.size(), platform::Variant::null());
    row[static_cast<std::size_t>(codIndex)] = cod;
    row[static_cast<std::size_t>(requireColumn(updated, kDenumire))] = denumire;
    const auto numeBd = static_cast<std::size_t>(requireColumn(updated, kNumeBd));

    {
        // Lives only while the file is made and stamped; the block's end clears the name before
        // the list is written.
        const PendingName pending(denumire);
        row[numeBd] = CreeazaBazaDateSocietate(cod);
    }
    // Taken now, because row is moved into the list below and the undo still needs the path.
    const QString path = folder_ + row[numeBd].toText();
    // The list stays sorted by code.
    const auto at = std::upper_bound(updated.rows.begin(), updated.rows.end(), row,
                                     [codIndex](const std::vector<platform::Variant>& a,
                                                const std::vector<platform::Variant>& b) {
                                         return platform::Variant::compare(
                                                    a[static_cast<std::size_t>(codIndex)],
                                                    b[static_cast<std::size_t>(codIndex)]) < 0;
                                     });
    // Worked out before the insertion, which invalidates the iterator. With codes A and C in the
    // list, a new B gives index 1.
    const int index = static_cast<int>(at - updated.rows.begin());
    updated.rows.insert(at, std::move(row));
    try {
        data::ScrieListaSocietati(folder_, updated);
    } catch (const platform::Error& e) {
        // Without its row in the list, the new file would block a later adding of the same code.
        removeCompanyFile(path);
        throw ListNotWritten(e);
    }
    list_ = std::move(updated);
    return index;
}

QString CompanyListEditor::CreeazaBazaDateSocietate(const QString& code) {
    const QString fileName = NumeBazaDateSocietate(code);
    const QString target = folder_ + fileName;
    const platform::Error exists(58, QStringLiteral("File already exists: ") + target);
    if (ExistaBazaDateSocietate(code)) throw exists;

    // Made and stamped under a temporary name, so that a failure leaves no company file.
    QTemporaryFile copy(folder_ + QStringLiteral("TaveloXXXXXX.tmp"));
    if (!copy.open()) throw accessError(copy.fileTemplate());
    copyInto(data::templatePath(folder_), copy);
    copy.close();
    ActualizareVersiuneBD(QFileInfo(copy.fileName()).fileName());
    // rename never replaces an existing file.
    if (!QFile::rename(copy.fileName(), target))
        throw QFileInfo::exists(target) ? exists : accessError(target);
    // The file now bears its final name, so the destructor has no temporary file left to remove.
    copy.setAutoRemove(false);
    return fileName;
}

bool CompanyListEditor::BazaDateDeschisa(int row) const {
    const platform::Variant numeBd = value(row, kNumeBd);
    if (numeBd.isNull() || numeBd.toText().isEmpty()) return false;
    const QFileInfo file(platform::files::findNoCase(folder_, numeBd.toText()));
    // A missing file has an empty canonical path, which would equal that of a missing current file
    // and count as open.
    if (!file.isFile()) return false;
    const QFileInfo current(platform::db::pathFromConnectionString(data::StrConexiune));
    if (current.canonicalFilePath() == file.canonicalFilePath()) return true;
    try {
        return !data::SessionRegistry(file.filePath()).sessions().empty();
    } catch (const platform::Error&) {
        // A file that holds no readable registry is open in no instance of the program.
        return false;
    }
}

void CompanyListEditor::StergeSocietate(int row) {
    const platform::Variant numeBd = value(row, kNumeBd);
    rx::Rowset updated = list_;
    updated.rows.erase(updated.rows.begin() + row);
    data::ScrieListaSocietati(folder_, updated);

    if (!numeBd.isNull() && !numeBd.toText().isEmpty()) {
        const QString path = platform::files::findNoCase(folder_, numeBd.toText());
        if (QFileInfo::exists(path) && !removeCompanyFile(path)) {
            // The file is still there, so its row goes back into the list file; list_ has not
            // changed yet.
            data::ScrieListaSocietati(folder_, list_);
            throw accessError(path);
        }
    }
    list_ = std::move(updated);
}

}  // namespace shell
