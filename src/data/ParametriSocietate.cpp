/*
 * Loads the company settings into program-wide variables that other code reads directly.
 * InitParaSoc runs a fixed sequence of numbered steps over three views and the user table, passing
 * most values through small converters that supply defaults for Null or throw platform::Error. One
 * catch reports the failing step, and nothing is rolled back, so values assigned before the
 * failure stay. NumeUtilizator must already be set, because the last step looks up that user's
 * type.
 */
#include "data/ParametriSocietate.h"

#include "controls/AfiseazaMesaj.h"
#include "data/LoginState.h"
#include "platform/Error.h"

namespace data {

QString ContBanca;
QString ContCasa;
QString ContClienti;
QString ContCreditori;
QString ContDebitori;
QString ContCDifConv;
QString ContVDifConv;
QString ContFurnizori;
QString ContAvansTrezorerie;
QString ContTVACumparare;
QString ContTVAVanzare;
QString ContFurnizoriImobilizari;
QString ContTVANeexigibila;
QString ContCheltuieliDifConversie;
QString ContVenituriDifConversie;
int ClasaCheltuieli = 0;
int ClasaVenituri = 0;
// Day zero of the automation date type, so both dates are valid and comparable before a load.
QDate DataInceputExercitiu(1899, 12, 30);
QDate DataSfarsitExercitiu(1899, 12, 30);
bool EsteSocietateCentru = false;
double AbatereAdmisa = 0;
bool FaraCodSucursalaInNote = false;
double ProcentPenalizare = 0;
int TipPlanConturi = 0;
RecordsetPtr RsInchideri;
int TipUtilizatorParam = kRestrictedUserType;

namespace {

using platform::Variant;

// A column of the current row; a recordset that could not be read is an error here.
const Variant& field(const RecordsetPtr& recordset, const QString& column) {
    // Turns an empty pointer into an error that InitParaSoc can catch; dereferencing it would
    // bypass the catch.
    if (!recordset)
        throw platform::Error(platform::kErrObjectNotSet,
                              QStringLiteral("Object variable or With block variable not set"));
    return recordset->value(column);
}

// Null gives the default, the empty text "0".
QString accountText(const Variant& value, const Variant& nullGives) {
    return Nz(value, nullGives).toText();
}

// A class digit: Null and the empty text give 0; anything but a number 0 to 255 is an error.
int classDigit(const Variant& value) {
    const std::int64_t digit = Nz(value, 0).toInt64();
    // Checked before the cast and before the caller assigns, so 256 or -1 raises the error and the
    // class variable keeps its old value.
    if (digit < 0 || digit > 255)
        throw platform::Error(platform::kErrOverflow, QStringLiteral("Overflow"));
    return static_cast<int>(digit);
}

// A TIP that is Null or no number gets the restricted type, never all rights.
int userType(const Variant& tip) {
    // The whole condition stands before the question mark: the text "1" gives 1, while "abc" or
    // Null gives 2.
    return tip.isNumber() || (tip.isText() && tip.isNumeric()) ? tip.toInt() : kRestrictedUserType;
}

// Ties a Vu_Par column to the variable it fills; the number is the step reported on failure, not a
// source line.
struct AccountColumn {
    int line;
    const char* column;
    QString* variable;
    bool zeroWhenNull;
};

// Array order is load order: a failure at Furniz reports 120 and leaves the accounts below it
// untouched.
const AccountColumn kAccounts[] = {
    {40, "Banca", &ContBanca, false},
    {50, "Casa", &ContCasa, false},
    {60, "Client", &ContClienti, false},
    {70, "Creditori", &ContCreditori, false},
    {80, "Debitori", &ContDebitori, false},
    {90, "CDIFCONV", &ContCDifConv, false},
    {100, "VDIFCONV", &ContVDifConv, false},
    {120, "Furniz", &ContFurnizori, false},
    {150, "VENEXPORT", &ContAvansTrezorerie, false},
    {160, "TVACumparare", &ContTVACumparare, false},
    {170, "TVAVanzare", &ContTVAVanzare, false},
    {180, "FurnizoriImobilizari", &ContFurnizoriImobilizari, true},
    {190, "TVANeexigibila", &ContTVANeexigibila, true},
};

}  // namespace

void InitParaSoc() {
    // Declared outside the try so the catch can read it, and set before each step. It is still 20
    // if opening Vu_Par throws; an empty pointer is noticed only at the first column, as step 40.
    int line = 20;
    // Until the user's own type is read, and after any failure, the most restricted type: a
    // load that stops early must not leave the rights of an earlier user or of type 0.
    TipUtilizatorParam = kRestrictedUserType;
    try {
        const RecordsetPtr par = getDisconectedRecordset(QStringLiteral("select * from Vu_Par"));
        for (const AccountColumn& account : kAccounts) {
            line = account.line;
            *account.variable = accountText(field(par, QLatin1String(account.column)),
                                            account.zeroWhenNull ? Variant(0) : Variant(""));
        }
        line = 210;
        ClasaCheltuieli = classDigit(field(par, QStringLiteral("Chelt")));
        line = 240;
        ClasaVenituri = classDigit(field(par, QStringLiteral("VENIT")));
        line = 250;
        ContCheltuieliDifConversie =
            accountText(field(par, QStringLiteral("ContCheltDifConversie")), "");
        line = 260;
        ContVenituriDifConversie =
            accountText(field(par, QStringLiteral("ContVenitDifConversie")), "");
        line = 270;
        // Null gives today, not the 1899 starting value.
        DataInceputExercitiu =
            Nz(field(par, QStringLiteral("DataIN")), QDate::currentDate()).toDate();
        line = 280;
        DataSfarsitExercitiu =
            Nz(field(par, QStringLiteral("DataSN")), QDate::currentDate()).toDate();
        line = 290;
        EsteSocietateCentru = Nz(field(par, QStringLiteral("EsteCentru")), false).toBool();
        line = 300;
        AbatereAdmisa = Nz(field(par, QStringLiteral("Abatere")), 0).toDouble();
        line = 310;
        // The column has the opposite sense, so a Null, read as false, makes this true.
        FaraCodSucursalaInNote =
            !Nz(field(par, QStringLiteral("CODSucursalaInNote")), false).toBool();
        line = 320;
        ProcentPenalizare = Nz(field(par, QStringLiteral("ProcPenalizare")), 0).toDouble();

        line = 330;
        const RecordsetPtr info = DeschideRecordset(QStringLiteral("select PlanC from Vu_Info"));
        line = 340;
        TipPlanConturi = Nz(info->value(0), 0).toInt();

        line = 360;
        RsInchideri = getDisconectedRecordset(QStringLiteral("select * from VU_INCHIDERI"));

        line = 370;
        const RecordsetPtr user = getDisconectedRecordset(
            QStringLiteral("SELECT TIP FROM UTILIZATORI WHERE Nume = ? COLLATE RO_NOCASE"), false,
            {NumeUtilizator});
        // Reached only when every earlier step succeeded: a class of 300 at step 210 leaves even a
        // type 0 user restricted.
        TipUtilizatorParam = userType(field(user, QStringLiteral("TIP")));
    } catch (const platform::Error& e) {
        // The error ends here and the function returns normally; exceptions of other types still
        // reach the caller.
        controls::AfiseazaEroare(e, QStringLiteral("InitParaSoc"), platform::ObjectKind::Module,
                                 QStringLiteral("Module1"), line);
    }
}

QDate initialEndDate(const QDate& yearEnd, const QDate& today) {
    // With a year end of 31 December, 15 March of that year gives 15 March, and any day of the
    // next year gives 31 December.
    return yearEnd > today ? today : yearEnd;
}

}  // namespace data
