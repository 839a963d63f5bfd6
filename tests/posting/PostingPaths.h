#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace platform::db {
class Connection;
}

// The posting paths of the entry windows, each with a document of the user on account 6029
// (which the chart must hold) dated kZi, for the checks every posting shares.
namespace postingpaths {

inline const QString kUser = QStringLiteral("Ștefan");
inline const QDate kZi(2026, 3, 10);

struct Path {
    const char* name;
    std::function<void(platform::db::Connection&)> document;  // the user's document
    std::function<long(platform::db::Connection&)> post;      // raises journal::EroarePostare
    int line;                                                 // the line of 6029 in the note
};

// Voucher (typed, from a template, from a note reopened into it), purchase invoice, bank, cash.
std::vector<Path> paths();

// A writer: what the window prepared before its question or its own checks, then the write,
// which gives its refusal text, or the empty text when it wrote.
struct Writer {
    std::string name;
    std::function<void(platform::db::Connection&)> prepare;
    std::function<QString(platform::db::Connection&)> write;
};

// Note 1, posted on kZi by kUser: 6029 on the debit, 5311 on the credit.
void postedNote(platform::db::Connection& db);

// Every posting path as a writer, and the red reversal of postedNote.
std::vector<Writer> postingWriters();

// Journal lines, and the user's work rows of every entry window, "journal/work".
QString left(platform::db::Connection& db);

}  // namespace postingpaths
