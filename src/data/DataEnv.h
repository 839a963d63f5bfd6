#pragma once

#include <QString>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/ShapedRecordset.h"

namespace data {

// The catalogue of named report commands over one connection (DBFCon). A command is run by
// name with positional parameters; its result stays in the recordset "rs" + name until the
// caller closes it, and running it again while that recordset is open is an error.
// Command names are matched without regard to letter case; an unknown name raises error 438.
class DataEnv {
public:
    DataEnv();
    ~DataEnv();

    // The connection text of DBFCon; the connection opens on first use. A new text closes an
    // open DBFCon, so that the next use opens the file it names.
    void setConnectionString(const QString& connectionString);
    QString connectionString() const;

    // The connection the commands run on; closed until the first run or DeschideConexiune.
    platform::db::Connection& DBFCon();

    // Runs the command on DBFCon and opens its recordset with a detached copy of the rows
    // (a grouped command: its shaped result). Raises error 3705 while that result is open, and
    // error 3001 when the number of parameters is not the command's.
    void run(const QString& command, const platform::db::Params& params = {});
    // The recordset of the command ("rs" + name); closed until the command has run.
    platform::db::Recordset& rs(const QString& command);
    // The result of a grouped command, its rows giving their chapters; closed until it has run.
    platform::db::ShapedRecordset& shaped(const QString& command);

    // The instance that reports bound at design time reach.
    static DataEnv& defaultInstance();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The company's name for a report header: DENUMIRE of "Get_Info" (empty when missing or Null),
// run afresh and closed again. Raises the command's errors.
QString companyName(DataEnv& env);

// The instance through which forms and routines run commands; set by the start-up.
extern std::unique_ptr<DataEnv> DataEnvSocietate;

}  // namespace data
