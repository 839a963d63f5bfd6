#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

// Who has a company file open: each program instance that opens the file writes a row into
// the file's table tmp_Sesiuni and removes it when it closes; rows left behind by a process
// that no longer runs on this computer are removed when the list is read.
namespace data {

struct Session {
    QString computer;
    QString user;
    qint64 processId = 0;
    QDateTime started;
};

class SessionRegistry {
public:
    explicit SessionRegistry(QString path);  // the company file

    // Records this process under `user`, replacing an earlier row of this process.
    void add(const QString& user);
    // Removes this process's row.
    void remove();
    // The live sessions, in the order they began, after pruning the dead ones of this computer.
    std::vector<Session> sessions();

private:
    QString path_;
};

// The refusal of an operation that needs the company file to itself while other program
// instances are registered as having it open, naming their computers and users; empty when this
// instance is alone. Errors go to the caller.
QString refuzAltiUtilizatori(const QString& path);

// The registration of this program instance: records it in the file (ending an earlier
// registration) and removes it again when the application quits. A failure only leaves the
// instance out of the list, so it is not reported.
void registerThisSession(const QString& path, const QString& user);
void unregisterThisSession();

}  // namespace data
