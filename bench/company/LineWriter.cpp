#include "LineWriter.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>

#include "MasterData.h"
#include "data/VatClosingNote.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"

namespace bench {

using platform::Variant;
using platform::db::Connection;
using platform::db::Params;

namespace {

constexpr int kColumns = 33;
constexpr int kExplanationLength = 45;
constexpr int kSecondsApart = 20;           // between two notes of one day
constexpr int kLastSecond = 16 * 3600 - 1;  // from 8:00, the day's last second
const QTime kFirstMoment(8, 0);

// Columns of Vu_LINII by position.
enum Column {
    NDI,
    NRLINIE,
    JURNAL,
    DATAINR,
    CONT,
    EXPL,
    DEBIT,
    CREDIT,
    DOC,
    MARCA,
    LITM,
    CODBUG,
    COD,
    CURS,
    DEVDEBIT,
    DEVCREDIT,
    CANTIT,
    TERT,
    TVA_LINREF,
    CODOPER,
    COTATVA,
    PROV,
    CODCC,
    DATASCAD,
    UTILIZATOR,
    TIMP,
    CodIE,
    CODTREZO,
    CodSucursala,
    ID_Formula,
    DocExplicatie,
    TIPDOC,
    TVAINC
};

QString insertSql() {
    QStringList marks;
    for (int i = 0; i < kColumns; ++i) marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO Vu_LINII VALUES (") + marks.join(QLatin1Char(',')) +
           QLatin1Char(')');
}

double money(Cents cents) { return static_cast<double>(cents) / 100.0; }

bool bank(NoteKind kind) { return kind == NoteKind::BankReceipt || kind == NoteKind::BankPayment; }
bool cash(NoteKind kind) { return kind == NoteKind::CashReceipt || kind == NoteKind::CashPayment; }
bool receipt(NoteKind kind) {
    return kind == NoteKind::BankReceipt || kind == NoteKind::CashReceipt;
}
// Typed in the miscellaneous voucher "Diverse".
bool typed(NoteKind kind) {
    return kind == NoteKind::Sundry || kind == NoteKind::TypedVatClosing ||
           kind == NoteKind::SaleCreditNote || kind == NoteKind::PurchaseCreditNote ||
           kind == NoteKind::Customs || kind == NoteKind::SundryCustoms ||
           kind == NoteKind::CustomsReversal || kind == NoteKind::TypedPurchase ||
           kind == NoteKind::ReverseCharge;
}

// The number of a note without an invoice, and the kind of document it is.
QString documentNumber(const Note& note) {
    const char* series = "NC";
    switch (note.kind) {
        case NoteKind::BankReceipt:
            series = "EX";
            break;
        case NoteKind::BankPayment:
            series = "OP";
            break;
        case NoteKind::CashReceipt:
            series = "CH";
            break;
        case NoteKind::CashPayment:
            series = "DP";
            break;
        case NoteKind::SaleCreditNote:
            series = "FS";
            break;
        case NoteKind::PurchaseCreditNote:
            series = "FC";
            break;
        case NoteKind::Customs:
        case NoteKind::SundryCustoms:
        case NoteKind::CustomsReversal:
            series = "DVI";
            break;
        case NoteKind::VatClosing:
            return data::kDocInchidereTva;
        default:
            break;
    }
    return QStringLiteral("%1%2")
        .arg(QLatin1String(series))
        .arg(note.number, 6, 10, QLatin1Char('0'));
}

QString documentText(const Note& note, const QString& number) {
    switch (note.kind) {
        case NoteKind::BankReceipt:
            return QStringLiteral("Extras de cont ") + number;
        case NoteKind::BankPayment:
            return QStringLiteral("Ordin de plată ") + number;
        case NoteKind::CashReceipt:
            return QStringLiteral("Chitanța ") + number;
        case NoteKind::CashPayment:
            return QStringLiteral("Dispoziția de plată ") + number;
        case NoteKind::VatClosing:
            return QString();
        default:
            return QStringLiteral("Notă contabilă ") + number;
    }
}

// What LITM holds on an open line: each writer has its own form.
Variant openMark(NoteKind kind) {
    if (bank(kind)) return QString();
    if (cash(kind)) return QStringLiteral(" ");
    if (typed(kind)) return QString();
    return Variant::null();
}

// A bank or cash note's treasury code: a few notes carry none and a few one that vu_cc lacks.
Variant treasuryCodeOf(bool receipt, int ndi) {
    constexpr int kUncodedEvery = 499;
    if (ndi % kUncodedEvery == 0) return Variant::null();
    if (ndi % kUncodedEvery == kUncodedEvery / 2) return QString::fromLatin1(kUnknownTreasuryCode);
    return QString::fromLatin1(receipt ? kReceiptsCode : kPaymentsCode);
}

// A currency payment's partner line is at the rate of its lei to its amount, as the bank
// register writes it.
double paidRate(const Line& line) {
    const Cents amount = line.devDebit + line.devCredit;
    return amount == 0
               ? 0.0
               : platform::roundHalfEven(money(line.debit + line.credit) / money(amount), 4);
}

// A payment's or a compensation's lines name the invoice they settle or the partner; the others
// carry a fixed text.
QString explanation(const Ledger& ledger, const std::vector<Partner>& partners, NoteKind kind,
                    const Line& line) {
    QString text;
    switch (line.role) {
        case Role::Partner:
            text = (kind == NoteKind::Sundry &&
                            ledger.documents[static_cast<std::size_t>(line.document)].currency ==
                                Currency::Lei
                        ? QStringLiteral("Compensare factura ")
                    : receipt(kind) ? QStringLiteral("Încasare factura ")
                                    : QStringLiteral("Plată factura ")) +
                   ledger.documents[static_cast<std::size_t>(line.document)].reference;
            break;
        case Role::Treasury: {
            const int partner = ledger.documents[static_cast<std::size_t>(line.document)].partner;
            text = (receipt(kind) ? QStringLiteral("Încasare ") : QStringLiteral("Plată ")) +
                   partners[static_cast<std::size_t>(partner - 1)].name;
            break;
        }
        case Role::Difference:
            text = QStringLiteral("Diferență de curs ") +
                   ledger.documents[static_cast<std::size_t>(line.document)].reference;
            break;
        default:
            text = ledger.texts[static_cast<std::size_t>(line.text)];
    }
    return text.left(kExplanationLength);
}

}  // namespace

bool settled(const Ledger& ledger, const Line& line) {
    if (line.document < 0) return false;
    const Document& doc = ledger.documents[static_cast<std::size_t>(line.document)];
    return doc.settled && line.account == doc.account;
}

void writeLines(Connection& connection, const Ledger& ledger, const Chart& chart,
                const std::vector<Partner>& partners, const Period& period,
                const std::vector<QString>& costCentres) {
    const QString sql = insertSql();
    const Variant null = Variant::null();
    const Variant empty = QString();
    const Variant settledMark = QStringLiteral("A");
    Params row(kColumns);
    row[UTILIZATOR] = QStringLiteral("admin");
    row[CodSucursala] = null;
    int day = -1;
    int ofDay = 0;
    int ndi = 0;
    for (const Note& note : ledger.notes) {
        const NoteKind kind = note.kind;
        const bool stagedClosing = kind == NoteKind::VatClosing;
        // The program's VAT closing is dated the month's last day, the last entry date at most.
        QDate date = period.days[static_cast<std::size_t>(note.day)];
        if (stagedClosing)
            date = std::min(QDate(date.year(), date.month(), date.daysInMonth()), period.until);
        ofDay = note.day == day ? ofDay + 1 : 0;
        day = note.day;
        const Line* lines = ledger.lines.data() + note.first;
        // A purchase typed in "Diverse" goes under its invoice's number too.
        const Document* booked = booksDocument(kind)
                                     ? &ledger.documents[static_cast<std::size_t>(note.number)]
                                     : nullptr;
        const Document* doc = isInvoice(kind) ? booked : nullptr;
        const QString number = booked ? booked->reference
                               : note.typedNumber >= 0
                                   ? ledger.texts[static_cast<std::size_t>(note.typedNumber)]
                                   : documentNumber(note);
        const QString invoiceText =
            doc ? (QStringLiteral("Factura ") + number + QLatin1Char(' ') +
                   partners[static_cast<std::size_t>(doc->partner - 1)].name)
                      .left(kExplanationLength)
                : QString();
        const bool isBank = bank(kind);
        const bool isCash = cash(kind);
        const bool in = receipt(kind);
        const Variant openForm = openMark(kind);
        row[NDI] = ++ndi;
        const Variant treasuryCode = isBank || isCash ? treasuryCodeOf(in, ndi) : null;
        row[JURNAL] = journalCode(kind, lines[0].currency);
        row[DATAINR] = date;
        row[DOC] = number;
        row[CANTIT] = isBank ? Variant(1.0) : null;
        row[CODOPER] = isBank ? Variant(0) : null;
        row[PROV] = typed(kind) || stagedClosing ? Variant(QStringLiteral("D"))
                    : isBank                     ? empty
                                                 : null;
        row[CODCC] = isBank ? empty : null;
        row[TIMP] =
            QDateTime(date, kFirstMoment.addSecs(std::min(ofDay * kSecondsApart, kLastSecond)));
        row[CodIE] = isBank ? empty : null;
        row[CODTREZO] = treasuryCode;
        row[DocExplicatie] = doc ? number : documentText(note, number);
        row[TIPDOC] = isBank ? empty : null;
        row[TVAINC] = doc && doc->vatOnCollection;
        // The due date the bank and the voucher window propose, a month on.
        const Variant monthOn = date.addMonths(1);
        for (int i = 0; i < note.size; ++i) {
            const Line& line = lines[i];
            const Document* group = line.document >= 0
                                        ? &ledger.documents[static_cast<std::size_t>(line.document)]
                                        : nullptr;
            const bool foreign = line.currency != Currency::Lei;
            const bool invoiceItem = doc && (line.role == Role::Base || line.role == Role::Vat);

            row[NRLINIE] = i + 1;
            row[CONT] = chart.code(line.account);
            row[EXPL] = doc ? invoiceText : explanation(ledger, partners, kind, line);
            row[DEBIT] = money(line.debit);
            row[CREDIT] = money(line.credit);
            row[MARCA] = group ? Variant(group->reference) : null;
            row[LITM] = settled(ledger, line) ? settledMark : openForm;
            row[CODBUG] = line.costCentre >= 0
                              ? Variant(costCentres[static_cast<std::size_t>(line.costCentre)])
                              : null;
            row[COD] = kCurrencyCodes[static_cast<std::size_t>(line.currency)];
            // An exchange difference is at its invoice's rate, a payment's partner line at its
            // own, the other currency lines at the day's.
            row[CURS] = !foreign                        ? 0.0
                        : line.role == Role::Difference ? group->rate
                        : line.role == Role::Partner && !doc
                            ? paidRate(line)
                            : period.rates[static_cast<std::size_t>(line.currency)]
                                          [static_cast<std::size_t>(note.day)];
            row[DEVDEBIT] = money(line.devDebit);
            row[DEVCREDIT] = money(line.devCredit);
            row[TERT] = line.partner ? Variant(line.partner) : null;
            // An invoice's items tie to the VAT line of their rate, and the invoice is one
            // document: no ID_Formula, as the invoice and voucher postings write them; one typed
            // line by line ties none and carries no rate. The staged closing's lines have
            // neither rate nor tie. A voucher's line without partner carries its group (LINREF),
            // which a VAT line shares with its base.
            row[TVA_LINREF] = invoiceItem && doc->typed && line.role == Role::Base ? Variant(0)
                              : invoiceItem || isCash   ? Variant(line.group)
                              : isBank || stagedClosing ? Variant(0)
                              : typed(kind) && line.partner == 0
                                  ? Variant(std::max<int>(line.group, 1))
                                  : null;
            row[COTATVA] = invoiceItem && doc->typed ? null
                           : line.vatRate >= 0       ? Variant(static_cast<double>(line.vatRate))
                           : isBank || stagedClosing ? Variant(0.0)
                                                     : null;
            row[DATASCAD] = doc ? (line.role == Role::Partner ? Variant(doc->due) : null)
                            : isBank || stagedClosing          ? monthOn
                            : typed(kind) && line.partner != 0 ? Variant(date)
                                                               : null;
            row[ID_Formula] = isCash ? Variant(line.group) : isBank ? Variant(0) : null;
            connection.execute(sql, row);
        }
    }
}

}  // namespace bench
