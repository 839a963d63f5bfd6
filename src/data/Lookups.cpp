/*
 * Answers lookups on the company file that StrConexiune names. Exista opens that file and hands
 * over to existsIn, which picks a statement from kExistaKinds, binds the value as the kind asks
 * and tests whether a row came back. The name and account readers differ on a missing row: some
 * return an empty text, others let the error through. GetCodSocietate reads no database, just the
 * path that getDataSource cuts out of StrConexiune.
 */
#include "data/Lookups.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <stdexcept>

#include "controls/AfiseazaMesaj.h"
#include "data/DatabaseAccess.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace data {

using platform::Variant;

namespace {

enum class ValueUse { Text, Long, None };

struct ExistaKind {
    const char* kind;
    const char* sql;
    ValueUse value;
};

// A row's ValueUse must agree with its statement: Text and Long bind one parameter for the one
// placeholder, None binds nothing. LIMIT 1 is enough because existsIn asks whether a row exists,
// not how many do.
const ExistaKind kExistaKinds[] = {
    // Names compare with RO_NOCASE, which the columns have once the structure is upgraded.
    {"UTILIZATOR", "SELECT NUME FROM UTILIZATORI WHERE NUME = ? COLLATE RO_NOCASE LIMIT 1",
     ValueUse::Text},
    {"TERT", "SELECT NUME FROM Vu_TER WHERE NUME = ? COLLATE RO_NOCASE LIMIT 1", ValueUse::Text},
    {"CodJurnal", "SELECT COD FROM vu_jur WHERE COD = ? LIMIT 1", ValueUse::Text},
    {"Cont", "SELECT CONT FROM vu_pc WHERE CONT = ? LIMIT 1", ValueUse::Text},
    {"OperTert", "SELECT CONT FROM vu_oper WHERE TIP = 'F' AND CONT = ? LIMIT 1", ValueUse::Text},
    {"OperTVA", "SELECT CONT FROM vu_oper WHERE TIP = 'T' AND CONT = ? LIMIT 1", ValueUse::Text},
    {"CodValuta", "SELECT COD FROM vu_val WHERE COD = ? LIMIT 1", ValueUse::Text},
    {"CodCentruCost", "SELECT COD FROM vu_cc WHERE COD = ? LIMIT 1", ValueUse::Text},
    {"CodOperLinii", "SELECT CODOPER FROM qryCodOperLinii WHERE CODOPER = ? LIMIT 1",
     ValueUse::Long},
    {"CodOperJurnale", "SELECT CODOPER FROM vu_jur WHERE CODOPER = ? LIMIT 1", ValueUse::Long},
    {"ContLinii", "SELECT CONT FROM qryContLinii WHERE CONT = ? LIMIT 1", ValueUse::Text},
    {"JurnalLinii", "SELECT JURNAL FROM qryJurnalLinii WHERE JURNAL = ? LIMIT 1", ValueUse::Text},
    {"CentreCostLinii", "SELECT CODBUG FROM qryCentreCostLinii WHERE CODBUG = ? LIMIT 1",
     ValueUse::Text},
    {"Bugete", "SELECT COD FROM vu_CC_VAL WHERE COD = ? LIMIT 1", ValueUse::Text},
    {"CentreCostConturi", "SELECT CODBUG FROM vu_pc WHERE CODBUG = ? LIMIT 1", ValueUse::Text},
    {"TertiLinii", "SELECT TERT FROM qryTertiLinii WHERE TERT = ? LIMIT 1", ValueUse::Long},
    {"ContOperatiuni", "SELECT CONT FROM vu_Oper WHERE CONT = ? LIMIT 1", ValueUse::Text},
    {"ContJurnale", "SELECT CONT FROM vu_Jur WHERE CONT = ? LIMIT 1", ValueUse::Text},
    {"SI", "SELECT TIP FROM vu_Oper WHERE TIP = 'S' LIMIT 1", ValueUse::None},
};

const ExistaKind* existaKind(const QString& kind) {
    const auto it =
        std::find_if(std::begin(kExistaKinds), std::end(kExistaKinds),
                     [&kind](const ExistaKind& k) { return kind == QLatin1String(k.kind); });
    return it == std::end(kExistaKinds) ? nullptr : it;
}

Params existaParams(const QString& value, ValueUse use) {
    switch (use) {
        case ValueUse::Text:
            return {value};
        case ValueUse::Long:
            // A text that is no number raises here, before the query runs; Exista reports it,
            // while existsIn lets it through to its caller.
            return {static_cast<long long>(Variant(value).toInt64())};
        case ValueUse::None:
            break;
    }
    return {};
}

void reportModuleError(const platform::Error& e, const QString& procedure) {
    controls::AfiseazaEroare(e, procedure, platform::ObjectKind::Module, QStringLiteral("Module1"));
}

}  // namespace

bool Exista(const QString& value, const QString& kind) {
    // Tested before the file is opened: existsIn would throw std::invalid_argument for an unknown
    // kind, which the handler for platform::Error below does not catch.
    if (!existaKind(kind)) {
        controls::AfiseazaMesaj(QStringLiteral("EROARE"), platform::kMsgCritical);
        return false;
    }
    try {
        platform::db::Connection company(platform::db::pathFromConnectionString(StrConexiune));
        return existsIn(company, value, kind);
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            platform::errorText(e), platform::kMsgCritical, QStringLiteral("Exista"));
        return false;
    }
}

bool existsIn(platform::db::Connection& company, const QString& value, const QString& kind) {
    const ExistaKind* k = existaKind(kind);
    if (!k) throw std::invalid_argument("no such Exista kind");
    return !company.query(QLatin1String(k->sql), existaParams(value, k->value)).eof();
}

bool ExistaTabela(const QString& table, platform::db::Connection& database) {
    try {
        return database.hasTable(table);
    } catch (const std::exception&) {
        // False can thus also mean that the table could not be looked up, not just that it is
        // absent.
        return false;
    }
}

QString GetNumeTert(const QString& code) {
    RecordsetPtr rows = DeschideRecordset(QStringLiteral("SELECT NUME FROM vu_Ter WHERE COD = ?"),
                                          {static_cast<long long>(Variant(code).toInt64())});
    if (rows->eof()) return QString();
    return rows->value(QStringLiteral("NUME")).toText();
}

QString GetContJurnal(const QString& code) {
    RecordsetPtr rows =
        DeschideRecordset(QStringLiteral("SELECT CONT FROM vu_jur WHERE COD = ?"), {code});
    // No eof test comes first: a missing journal makes this read raise, whereas CautaContJurnal
    // turns the same case into an empty text.
    return rows->value(QStringLiteral("CONT")).toText();
}

QString CautaContJurnal(const QString& code) {
    RecordsetPtr rows = getDisconectedRecordset(
        QStringLiteral("SELECT CONT FROM Vu_JUR WHERE COD = ?"), false, {code});
    // A null pointer is a failed read and a count of 0 a missing journal; both end here, and Nz
    // below takes care of a Null account.
    if (!rows || rows->recordCount() == 0) return QString();
    return Nz(rows->value(QStringLiteral("CONT")), Variant(QString())).toText();
}

QString GetNumeFirma() {
    try {
        platform::db::Connection connection(platform::db::pathFromConnectionString(StrConexiune));
        const Recordset rows = connection.query(QStringLiteral("SELECT Denumire FROM Vu_Info"));
        return rows.value(QStringLiteral("Denumire")).toText();
    } catch (const platform::Error& e) {
        reportModuleError(e, QStringLiteral("GetNumeFirma"));
        return QString();
    }
}

int GetMaxLengthCONT() {
    // A failing read is reported by getDisconectedRecordset.
    RecordsetPtr rows =
        getDisconectedRecordset(QStringLiteral("SELECT max(length(CONT)) FROM Vu_Pc"));
    if (!rows) return 0;
    // Max over no rows still gives one row, holding Null, so value(0) can be read without an eof
    // test and Nz makes it 0.
    return Nz(rows->value(0), Variant(0)).toInt();
}

int CategorieTipCamp(long fieldType) {
    const auto oneOf = [fieldType](std::initializer_list<long> codes) {
        return std::find(codes.begin(), codes.end(), fieldType) != codes.end();
    };
    // The three lists share no code, so their order does not matter; a code in none of them, such
    // as 128, gives -1.
    if (oneOf({2, 3, 4, 5, 6, 11, 14, 16, 17, 18, 19, 20, 21, 131, 139})) return 0;
    if (oneOf({129, 130, 200, 201, 202})) return 1;
    if (oneOf({7, 133, 134, 135})) return 2;
    return -1;
}

QString getDataSource(const QString& connectionString) {
    const QString key = QStringLiteral("DATA SOURCE=");
    const qsizetype at = connectionString.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0) return QString();
    const qsizetype from = at + key.size();
    const qsizetype end = connectionString.indexOf(QLatin1Char(';'), from);
    return connectionString.mid(from, end < 0 ? -1 : end - from);
}

// For C:/Data/Tavelo01.mdb the last slash is at 7, the maker word at 8 and the code starts at 14;
// 20 characters less 4 for the extension less 14 leave 2, giving 01. The last four characters are
// dropped without a look at what they are.
QString GetCodSocietate() {
    const QString path = getDataSource(StrConexiune);
    const QString maker = QStringLiteral("TAVELO");
    const QString extension = QStringLiteral(".mdb");
    const qsizetype slash =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    // Searching from the last slash keeps a folder named Tavelo from being taken for the file
    // name. With no slash lastIndexOf gives -1, which indexOf would count from the end of the
    // text, hence the floor of 0.
    const qsizetype at = path.indexOf(maker, std::max<qsizetype>(slash, 0), Qt::CaseInsensitive);
    if (at < 0) return QString();
    const qsizetype from = at + maker.size();
    const qsizetype length = path.size() - extension.size() - from;
    return length > 0 ? path.mid(from, length) : QString();
}

}  // namespace data
