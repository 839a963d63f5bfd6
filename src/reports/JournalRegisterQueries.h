#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "platform/db/Connection.h"
#include "platform/db/ShapedRecordset.h"
#include "platform/report/ReportData.h"

// The statements of the detailed journal register, every value bound.
namespace reports {

struct DetailQuery {
    platform::db::ShapeStatement statement;
    platform::db::Grouping grouping;
};

// By accounts: per journal title (chapter CentralizatorJurnaleDetaliiCont, sums TDebit and
// TCredit), one row per journal and first `prefixLength` characters of the account with the
// month's sums: Jurnal (title), Contul, Debitul, Creditul, COD; ordered by title and account
// prefix. An empty `journal` takes every journal; journals missing from Vu_JUR drop out.
DetailQuery accountsQuery(const QDate& month, const QString& journal, int prefixLength);

// By corresponding accounts: one row per journal with lines in the month on its own account:
// JURNAL (code), Titlu, CONT, the account's sums Debit and Credit; related on JURNAL (chapter
// JurnaleConturi), one row per first `prefixLength` characters of the journal's other accounts
// (those not beginning with its own): JURNAL, Debit (the prefix when its debit sum is not 0,
// else ""), Credit (likewise), Debitu and Creditu (the sums); ordered by code and prefix.
DetailQuery correspondingQuery(const QDate& month, const QString& journal, int prefixLength);

// The rows of a query as report levels: a computed grouping as its statement grouped by its
// keys, a relation as the parent statement with the child statement related under it (one
// relation at each depth). Every level is read in one read guard, so the levels agree whatever
// other connections post meanwhile; `betweenLevels` runs before each related level is read.
// Errors raise.
platform::report::ReportData reportRows(platform::db::Connection& connection,
                                        const DetailQuery& query,
                                        const std::function<void()>& betweenLevels = {});

}  // namespace reports
