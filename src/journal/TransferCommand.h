#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

#include "journal/TransferTarget.h"

// The entries browser's "Transfer": its checks and messages around journal::TransferDocument.
namespace journal {

// What the transfer reads of the browser's current row.
struct RandTransfer {
    long ndi = 0;  // 0 when the row has no note number
    QString jurnal;
    QString cod;  // the currency; Null or empty reads as lei
    QString prov;
    QString utilizator;  // the author
    QDate dataInr;
};

// A refusal with its icon and whether the browser searches again after it; an empty text when
// nothing refuses.
struct RefuzTransfer {
    QString text;
    int icon = 0;
    bool cautaDinNou = false;
};

// The checks before the question, in order: a closed month (for the administrator too), an
// author other than `utilizator` unless that is the administrator ("admin" in any letter case),
// no note number, a note from stock management (PROV "G").
RefuzTransfer refuzTransfer(const RandTransfer& rand, bool lunaInchisa, const QString& utilizator);

// "Sunteti sigur ca doriti sa modificati documentul cu NDI = <ndi> ?"
QString intrebareTransfer(long ndi);

// The target: vouchers for PROV "D", else by the journal's kind letter; none for another kind.
std::optional<TransferTarget> tintaTransfer(const QString& prov, const QString& tipJurnal);

// The refusal of a target that holds the user's lines: the browser searches again only when the
// target was chosen by PROV "D".
RefuzTransfer refuzTintaPlina(TransferTarget tinta, const QString& prov);

// The kind letter of the journal; a missing journal or kind is shown ("TipJurnal", critical
// icon) and gives "".
QString TipJurnal(const QString& cod);

struct RezultatComanda {
    bool cautaDinNou = false;             // the browser runs its search again
    std::optional<TransferTarget> tinta;  // the target filled, after a move
};

// "Transfer" on the browser's current row for NumeUtilizator: the checks, the question, the
// target and its emptiness, the till question when taking the note out of the journal takes a
// till below 0 from its day on (data::confirmaSoldCasa; "Nu" moves nothing and the browser
// searches again), TransferDocument on the company file, "Documentul a fost transferat
// !" and the audit line (at `ceas`'s time). Shows every message itself: a failed move rolls
// back and shows the "Transfer" box; an audit line that cannot be written is reported as such,
// the move stays; an error of the command before the move shows the system box "Transfer
// document".
RezultatComanda TransferaNotaCurenta(
    const RandTransfer& rand,
    const std::function<QDateTime()>& ceas = [] { return QDateTime::currentDateTime(); });

}  // namespace journal
