#include "closing/ReopeningRun.h"

#include "closing/ReopeningBackup.h"
#include "controls/AfiseazaMesaj.h"
#include "data/LoginState.h"
#include "data/PostingChecks.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"

namespace closing {

namespace {

// The checks before the write, with their messages and question: true when the write may run.
bool checksPass(const ReopeningRequest& request, const ResultClasses& classes) {
    if (!data::EsteDataValida(request.closingDate)) return false;
    platform::db::Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    if (request.componentaSold) {
        switch (marcateRedeschidere(db, request.closingDate)) {
            case MarkedLines::Unbalanced:
                controls::AfiseazaMesaj(kMarcateDezechilibrate, platform::kMsgOkOnly);
                return false;
            case MarkedLines::NoneMarked:
                if (controls::AfiseazaMesaj(kFaraMarcate, platform::kMsgYesNo) !=
                    platform::kAnswerYes)
                    return false;
                break;
            case MarkedLines::Balanced:
                break;
        }
    }
    return controls::accepted(refuzSolduri(db, request.closingDate, classes));
}

}  // namespace

BeforeWrites verificaSiSalveaza(const ReopeningRequest& request, const ResultClasses& classes) {
    return [request, classes](platform::db::Connection& db) {
        if (const auto refusal = refuzLaScriere(db, request, classes))
            throw ReopeningStopped{*refusal};
        return std::vector<ReopeningMessage>{salveazaCopia()};
    };
}

bool redeschideExercitiul(const ReopeningRequest& request, const ResultClasses& classes) {
    try {
        if (!checksPass(request, classes)) return false;
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(e.description(), platform::kMsgCritical, platform::kTitluValidare);
        return false;
    }
    return SalvareInDiverse(request, verificaSiSalveaza(request, classes));
}

}  // namespace closing
