/*
 * Runs the transfer of the browser's current row from the first refusal to the closing message.
 * The refusals, the question, the choice of target and the till check come first and write nothing
 * to the journal. TransferDocument then moves the note on a second connection and repeats the
 * tests whose answer may have changed meanwhile. The result carries a flag for searching again
 * and, only after a completed move, the target.
 */
#include "journal/TransferCommand.h"

#include "controls/AfiseazaMesaj.h"
#include "data/DatabaseAccess.h"
#include "data/LoginState.h"
#include "data/PostingChecks.h"
#include "data/TillBalance.h"
#include "journal/AuditLog.h"
#include "journal/NoteTransfer.h"
#include "journal/PostingError.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"

namespace journal {

namespace {

QString descriereLinia(const platform::Error& e, int linie) {
    return e.description() + QStringLiteral(" Linia ") + QString::number(linie);
}

void arata(const RefuzTransfer& refuz) { controls::AfiseazaMesaj(refuz.text, refuz.icon); }

QString caleSocietate() { return platform::db::pathFromConnectionString(data::StrConexiune); }

}  // namespace

// The order decides which refusal the user sees when several apply: the closed month comes before
// the owner, the owner before the missing selection. An empty text means that nothing stands
// against the transfer, and the caller tests just that.
RefuzTransfer refuzTransfer(const RandTransfer& rand, bool lunaInchisa, const QString& utilizator) {
    if (lunaInchisa)
        return {data::closedPeriodMessage() + QStringLiteral(". Nu poate fi modificata"),
                platform::kMsgInformation};
    // Names are compared without regard to case, so "Ana" may move a document entered by "ANA".
    // The user admin, in any case, may move everyone's.
    if (rand.utilizator.toUpper() != utilizator.toUpper() &&
        utilizator.toLower() != QLatin1String("admin"))
        return {QStringLiteral("Nu puteti transfera documentul pentru ca a fost introdus de "
                               "utilizatorul ") +
                    rand.utilizator,
                platform::kMsgOkOnly};
    if (rand.ndi == 0)
        return {QStringLiteral("Va rugam selectati un document pentru transfer !"),
                platform::kMsgCritical};
    if (rand.prov == QLatin1String("G"))
        return {QStringLiteral("Documentul cu NDI = %1 nu se poate transfera deoarece provine din "
                               "gestiune !")
                    .arg(rand.ndi),
                platform::kMsgCritical};
    return {};
}

QString intrebareTransfer(long ndi) {
    return QStringLiteral("Sunteti sigur ca doriti sa modificati documentul cu NDI = %1 ?")
        .arg(ndi);
}

// PROV D wins over the journal's type: D with type B gives Voucher, not Bank. An empty or unknown
// type gives no target, and the command then ends without a move.
std::optional<TransferTarget> tintaTransfer(const QString& prov, const QString& tipJurnal) {
    if (prov == QLatin1String("D") || tipJurnal == QLatin1String("D"))
        return TransferTarget::Voucher;
    if (tipJurnal == QLatin1String("B")) return TransferTarget::Bank;
    if (tipJurnal == QLatin1String("R")) return TransferTarget::Cash;
    if (tipJurnal == QLatin1String("C")) return TransferTarget::Purchase;
    if (tipJurnal == QLatin1String("V")) return TransferTarget::Sale;
    return std::nullopt;
}

// The last value is true for PROV D alone; TransferaNotaCurenta hands it back as the search-again
// flag.
RefuzTransfer refuzTintaPlina(TransferTarget tinta, const QString& prov) {
    return {refuzTintaOcupata(tinta), platform::kMsgCritical, prov == QLatin1String("D")};
}

// A failed read is reported here and gives an empty string. tintaTransfer finds no target for it,
// so the command stops without a second message.
QString TipJurnal(const QString& cod) {
    try {
        const data::RecordsetPtr rows =
            data::DeschideRecordset(QStringLiteral("SELECT TIP FROM vu_JUR WHERE COD = ?"), {cod});
        return rows->value(QStringLiteral("TIP")).toText();
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(descriereLinia(e, 10), platform::kMsgCritical,
                                QStringLiteral("TipJurnal"));
        return QString();
    }
}

RezultatComanda TransferaNotaCurenta(const RandTransfer& rand,
                                     const std::function<QDateTime()>& ceas) {
    // Copied once, so that the owner test, the move and the audit line all speak of the same user.
    const QString utilizator = data::NumeUtilizator;
    std::optional<TransferTarget> tinta;
    // Counts the steps for the error text: a failure while the target table is tested is shown
    // with "Linia 40".
    int linie = 10;
    try {
        if (const RefuzTransfer refuz =
                refuzTransfer(rand, data::EsteLunaInchisa(rand.dataInr), utilizator);
            !refuz.text.isEmpty()) {
            arata(refuz);
            return {};
        }
        linie = 20;
        // The second button is the default, so pressing Enter without reading does not confirm the
        // move.
        if (controls::AfiseazaMesaj(
                intrebareTransfer(rand.ndi),
                platform::kMsgYesNo + platform::kMsgQuestion + platform::kMsgDefaultButton2,
                QStringLiteral("Confirmare modificare")) != platform::kAnswerYes)
            return {true, std::nullopt};
        linie = 30;
        // PROV D settles the target by itself, so the journal's type is not looked up for it.
        tinta = tintaTransfer(rand.prov,
                              rand.prov == QLatin1String("D") ? QString() : TipJurnal(rand.jurnal));
        if (!tinta) return {true, std::nullopt};
        linie = 40;
        platform::db::Connection societate(caleSocietate());
        // An early answer for the user, outside any transaction. Lines can still appear after it,
        // which is why TransferDocument asks again and the TintaOcupata case below shows the same
        // refusal.
        if (tintaOcupata(societate, *tinta, utilizator)) {
            const RefuzTransfer refuz = refuzTintaPlina(*tinta, rand.prov);
            arata(refuz);
            return {refuz.cautaDinNou, std::nullopt};
        }
        linie = 50;
        // The last point at which the user can stop the move; a false answer ends the command with
        // the note still in the journal.
        if (!data::confirmaSoldCasa(societate, data::miscariNotaScoasa(societate, rand.ndi),
                                    rand.dataInr))
            return {true, std::nullopt};
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            descriereLinia(e, linie), platform::kMsgCritical, QStringLiteral("Transfer document"));
        return {};
    }

    RezultatTransfer mutat;
    try {
        // A new connection, since the first one was closed at the end of the block above.
        platform::db::Connection societate(caleSocietate());
        mutat = TransferDocument(societate, *tinta, rand.ndi, rand.cod, utilizator,
                                 ConturiTransfer::curente());
    } catch (const EroarePostare& e) {
        // Caught before the general error, from which it derives, because only it knows the step
        // inside TransferDocument.
        controls::AfiseazaMesaj(descriereLinia(e, e.pas()), platform::kMsgCritical,
                                QStringLiteral("Transfer"));
        return {true, std::nullopt};
    } catch (const platform::Error& e) {  // the file could not be opened
        controls::AfiseazaMesaj(descriereLinia(e, 10), platform::kMsgCritical,
                                QStringLiteral("Transfer"));
        return {true, std::nullopt};
    }
    switch (mutat.stare) {
        case RezultatTransfer::Stare::TintaOcupata: {
            const RefuzTransfer refuz = refuzTintaPlina(*tinta, rand.prov);
            arata(refuz);
            return {refuz.cautaDinNou, std::nullopt};
        }
        case RezultatTransfer::Stare::LunaInchisa:
            // Passing true selects the closed-month refusal, so the wording is the same as in the
            // check at the start.
            arata(refuzTransfer(rand, true, utilizator));
            return {true, std::nullopt};
        case RezultatTransfer::Stare::PierdeLinii:
            controls::AfiseazaMesaj(refuzFactura(*tinta, rand.ndi), platform::kMsgCritical);
            return {true, std::nullopt};
        // The only state that goes on; the others have returned with no target.
        case RezultatTransfer::Stare::Mutat:
            break;
    }
    controls::AfiseazaMesaj(QStringLiteral("Documentul a fost transferat !"),
                            platform::kMsgInformation);
    // The move is already committed here, so a failed audit line cannot undo it. The error is
    // shown with the note's number and the command still returns the target as a success.
    try {
        // The clock is read after the move, so the line bears the time of its completion and not
        // of the question.
        appendAuditLine(transferAuditLine(ceas(), utilizator, rand.ndi, mutat.jurnal, mutat.doc));
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(
            QStringLiteral("Documentul cu NDI = %1 a fost transferat, dar linia lui nu a fost "
                           "scrisa in jurnalul Dureska.txt: ")
                    .arg(rand.ndi) +
                e.description(),
            platform::kMsgCritical, QStringLiteral("Transfer"));
    }
    return {true, tinta};
}

}  // namespace journal
