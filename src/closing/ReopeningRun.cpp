/*
 * Takes the user from the first check to the write, giving up with false at the first refusal or
 * at an answer other than Yes. The checks run once here, where messages and questions can wait for
 * the user, and again under the write lock through verificaSiSalveaza, since the file may change
 * in between. There a refusal travels as a ReopeningStopped exception instead of a message box.
 */
#include "closing/ReopeningRun.h"

#include "closing/ReopeningBackup.h"
#include "closing/ReopeningRefusals.h"
#include "controls/AfiseazaMesaj.h"
#include "data/LoginState.h"
#include "data/PostingChecks.h"
#include "platform/Error.h"
#include "platform/Format.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"

namespace closing {

namespace {

// The checks before the write, with their messages and question: true when the write may run.
bool checksPass(const ReopeningRequest& request, const ResultClasses& classes) {
    if (!data::EsteDataValida(request.closingDate)) return false;
    // Local to the checks, so it is gone before the confirmation waits for an answer and before
    // the write starts.
    platform::db::Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    if (request.componentaSold) {
        switch (marcateRedeschidere(db, request.closingDate)) {
            case MarkedLines::Unbalanced:
                controls::AfiseazaMesaj(refuzMarcate(db, request.closingDate),
                                        platform::kMsgOkOnly);
                return false;
            case MarkedLines::NoneMarked:
                if (controls::AfiseazaMesaj(kFaraMarcate,
                                            platform::kMsgYesNo | platform::kMsgDefaultButton2) !=
                    platform::kAnswerYes)
                    return false;
                break;
            case MarkedLines::Balanced:
                break;
        }
    }
    return controls::accepted(refuzSolduri(db, request.closingDate, classes));
}

// False, after its refusal, while other users have the company file open.
bool singurPeBaza() {
    return controls::accepted(refuzAltiUtilizatoriRedeschidere(
        platform::db::pathFromConnectionString(data::StrConexiune)));
}

}  // namespace

QString confirmareRedeschidere(const QDate& closingDate) {
    return QStringLiteral(
               "Operatia de redeschidere va sterge inregistrarile pana la %1 inclusiv "
               "si va genera nota de redeschidere. Continuati ?")
        .arg(platform::formatDate(closingDate));
}

WorkUnderLock verificaSiSalveaza(const ReopeningRequest& request, const ResultClasses& classes) {
    // Both are captured by value, so the function does not depend on how long the caller keeps its
    // arguments.
    return {
        [request, classes](platform::db::Connection& db) {
            if (const auto refusal = refuzLaScriere(db, request, classes))
                throw ReopeningStopped{*refusal};
        },
        [](platform::db::Connection&) { return std::vector<ReopeningMessage>{salveazaCopia()}; }};
}

bool redeschideExercitiul(const ReopeningRequest& request, const ResultClasses& classes) {
    try {
        if (!singurPeBaza() || !checksPass(request, classes)) return false;
        // The file is tested again only after a Yes, because another user may have opened it while
        // the question stood on the screen.
        if (controls::AfiseazaMesaj(confirmareRedeschidere(request.closingDate),
                                    platform::kMsgYesNo | platform::kMsgQuestion |
                                        platform::kMsgDefaultButton2) != platform::kAnswerYes ||
            !singurPeBaza())
            return false;
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(e.description(), platform::kMsgCritical, platform::kTitluValidare);
        return false;
    }
    // Outside the try, so an error leaving SalvareInDiverse goes to the caller and is not shown
    // here under kTitluValidare.
    return SalvareInDiverse(request, verificaSiSalveaza(request, classes));
}

}  // namespace closing
