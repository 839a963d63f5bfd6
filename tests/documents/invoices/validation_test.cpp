#include "documents/invoices/Validation.h"

#include <functional>
#include <optional>

#include "InvoiceLogicFixture.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"

using invoices::Camp;
using invoices::Factura;
using invoices::Focus;
using invoices::Refuz;
using invoices::TipFactura;

namespace {

const QString kCompletat =
    QStringLiteral(" trebuie completat pentru a se putea adauga operatiunea !");

// A lei invoice of 10.03.2026 due a month later that passes every check, in the company year
// 2026 (entries from 02.01.2026 to 31.12.2026).
Factura valid() {
    Factura f;
    f.camp(Camp::JURNAL) = QStringLiteral("JC");
    f.camp(Camp::CONT) = QStringLiteral("601");
    f.camp(Camp::TERT) = QStringLiteral("7");
    f.camp(Camp::DOC) = QStringLiteral("F1");
    f.camp(Camp::MARCA) = QStringLiteral("F1");
    f.camp(Camp::FARATVA) = QStringLiteral("100,00");
    f.camp(Camp::TVA) = QStringLiteral("19,00");
    f.camp(Camp::TOTAL) = QStringLiteral("119,00");
    f.camp(Camp::CURS) = QStringLiteral("0");
    f.camp(Camp::CONTTVA) = QStringLiteral("4426");
    f.dataInr = QDate(2026, 3, 10);
    f.dataScadenta = QDate(2026, 4, 10);
    f.procentTva = 19;
    return f;
}

invoices::ContextVerificare context(TipFactura tip) {
    invoices::ContextVerificare c;
    c.date = {QDate(2027, 1, 1), QDate(2026, 1, 1), QDate(2026, 1, 2), QDate(2026, 12, 31)};
    c.contPartener = tip == TipFactura::Cumparare ? QStringLiteral("401") : QStringLiteral("4111");
    return c;
}

using Change = std::function<void(Factura&, invoices::ContextVerificare&)>;

Change set(Camp camp, const char* text) {
    return
        [=](Factura& f, invoices::ContextVerificare&) { f.camp(camp) = QString::fromUtf8(text); };
}

Change inCurrency(const char* cod, const char* curs) {
    return [=](Factura& f, invoices::ContextVerificare&) {
        f.valuta = true;
        f.camp(Camp::COD) = QString::fromUtf8(cod);
        f.camp(Camp::CURS) = QString::fromUtf8(curs);
    };
}

Change both(Change a, Change b) {
    return [=](Factura& f, invoices::ContextVerificare& c) {
        a(f, c);
        b(f, c);
    };
}

// Every box emptied.
void allEmpty(Factura& f, invoices::ContextVerificare&) {
    for (QString& camp : f.campuri) camp.clear();
}

struct Case {
    const char* what;
    Change change;
    QString mesaj;  // empty: passes
    Focus focus = Focus::Niciunul;
    Camp camp = Camp::JURNAL;
    int butoane = platform::kMsgCritical;
};

void check(TipFactura tip, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        Factura f = valid();
        invoices::ContextVerificare ctx = context(tip);
        c.change(f, ctx);
        const Refuz r = invoices::verificaFactura(tip, f, ctx);
        EXPECT_EQ(r.mesaj, c.mesaj) << c.what;
        if (c.mesaj.isEmpty()) continue;
        EXPECT_EQ(r.butoane, c.butoane) << c.what;
        EXPECT_EQ(r.focus, c.focus) << c.what;
        if (c.focus == Focus::Camp) {
            EXPECT_EQ(r.camp, c.camp) << c.what;
        }
    }
}

// Refusals both windows share, before the fields.
std::vector<Case> dateCases() {
    const auto dates = [](QDate inr, QDate scad) {
        return [=](Factura& f, invoices::ContextVerificare&) {
            f.dataInr = inr;
            f.dataScadenta = scad;
        };
    };
    const auto closed = [](Factura&, invoices::ContextVerificare& c) { c.lunaInchisa = true; };
    return {
        {"passes", [](Factura&, invoices::ContextVerificare&) {}, {}},
        {"closed month before all else", both(allEmpty, closed),
         QStringLiteral("Inregistrarea este efectuata intr-o perioada care este inchisa"),
         Focus::Niciunul, Camp::JURNAL, platform::kMsgInformation},
        {"due the day before", dates(QDate(2026, 3, 10), QDate(2026, 3, 9)),
         QStringLiteral("Data scadenta este mai mica decat data facturarii !")},
        {"due the same day", dates(QDate(2026, 3, 10), QDate(2026, 3, 10)), {}},
        {"due date before the entry window",
         both(allEmpty, dates(QDate(2026, 1, 5), QDate(2025, 12, 31))),
         QStringLiteral("Data scadenta este mai mica decat data facturarii !")},
        {"outside the entry window",
         both(allEmpty, dates(QDate(2025, 12, 30), QDate(2025, 12, 31))),
         QStringLiteral(
             "Data inregistrarii trebuie sa fie in perioada de culegere 02.01.2026 - 31.12.2026 !"),
         Focus::DataInr},
        {"first day of the year", dates(QDate(2026, 1, 1), QDate(2026, 2, 1)),
         QStringLiteral("Nu sunt permise inregistrari in data de inceput a exercitiului curent : "
                        "01.01.2026 !"),
         Focus::DataInr},
    };
}

TEST(InvoiceValidation, PurchaseRefusesTheFirstFailureInOrder) {
    const QString furnizor = QStringLiteral("Cod furnizor") + kCompletat;
    const QString net = QStringLiteral("Valoare fara TVA") + kCompletat;
    std::vector<Case> cases = dateCases();
    const std::vector<Case> fields = {
        {"all empty in lei: the journal first", allEmpty, QStringLiteral("Cod jurnal") + kCompletat,
         Focus::Camp, Camp::JURNAL},
        {"all empty in a currency: the currency first", both(allEmpty, inCurrency("", "")),
         QStringLiteral("Cod valuta") + kCompletat, Focus::Camp, Camp::COD},
        {"journal blank", set(Camp::JURNAL, "  "), QStringLiteral("Cod jurnal") + kCompletat,
         Focus::Camp, Camp::JURNAL},
        {"account blank", set(Camp::CONT, " "), QStringLiteral("Cont") + kCompletat, Focus::Camp,
         Camp::CONT},
        {"the supplier root", set(Camp::CONT, "401"),
         QStringLiteral("Va rugam alegeti un cont diferit de 401 !"), Focus::Camp, Camp::CONT},
        {"an account under the supplier root", set(Camp::CONT, "4011"), {}},
        {"the client root", set(Camp::CONT, "4111"), {}},
        {"supplier", set(Camp::TERT, ""), furnizor, Focus::Camp, Camp::TERT},
        {"invoice number", set(Camp::DOC, ""), QStringLiteral("Numar factura") + kCompletat,
         Focus::Camp, Camp::DOC},
        {"reference", set(Camp::MARCA, " "), QStringLiteral("Referinta") + kCompletat, Focus::Camp,
         Camp::MARCA},
        {"net shown as 0,00", set(Camp::FARATVA, "0,00"), net, Focus::Camp, Camp::FARATVA},
        {"net empty", set(Camp::FARATVA, ""), net, Focus::Camp, Camp::FARATVA},
        {"total 0 under the net's tag", set(Camp::TOTAL, "0,00"), net, Focus::Camp, Camp::TOTAL},
        {"total empty counts 0", set(Camp::TOTAL, ""), net, Focus::Camp, Camp::TOTAL},
        {"total not a number", set(Camp::TOTAL, "12A"), net, Focus::Camp, Camp::TOTAL},
        {"negative total", set(Camp::TOTAL, "-119,00"), {}},
        {"lei: no currency nor rate needed", set(Camp::CURS, ""), {}},
        {"currency: empty rate", inCurrency("EUR", " "), QStringLiteral("Curs") + kCompletat,
         Focus::Camp, Camp::CURS},
        {"currency: rate 0", inCurrency("EUR", "0"), QStringLiteral("Curs") + kCompletat,
         Focus::Camp, Camp::CURS},
        {"currency: rate given", inCurrency("EUR", "4,8765"), {}},
        {"currency: negative rate", inCurrency("EUR", "-4,97"),
         QStringLiteral("Va rugam introduceti o valoare numerica pozitiva pentru curs !"),
         Focus::Camp, Camp::CURS},
        {"currency: absurd rate", inCurrency("EUR", "999999999999,99"),
         QStringLiteral("Cursul din caseta Curs poate fi cel mult 10.000 lei pentru o unitate de "
                        "valuta !"),
         Focus::Camp, Camp::CURS},
        {"VAT account", set(Camp::CONTTVA, ""), QStringLiteral("Cont TVA") + kCompletat,
         Focus::Camp, Camp::CONTTVA},
        {"no check of explanation, VAT, cost centre",
         both(set(Camp::EXPL, ""), both(set(Camp::TVA, ""), set(Camp::CODBUG, ""))),
         {}},
    };
    cases.insert(cases.end(), fields.begin(), fields.end());
    check(TipFactura::Cumparare, cases);
}

TEST(InvoiceValidation, SaleRefusesTheFirstFailureInOrder) {
    const QString net = QStringLiteral("Valoare fara TVA") + kCompletat;
    std::vector<Case> cases = dateCases();
    const std::vector<Case> fields = {
        {"all empty in a currency: the journal first", both(allEmpty, inCurrency("", "")),
         QStringLiteral("Cod jurnal") + kCompletat, Focus::Camp, Camp::JURNAL},
        {"account blank", set(Camp::CONT, ""), QStringLiteral("Cont") + kCompletat, Focus::Camp,
         Camp::CONT},
        {"the client root", set(Camp::CONT, "4111"),
         QStringLiteral("Va rugam alegeti un cont diferit de 4111 !"), Focus::Camp, Camp::CONT},
        {"the supplier root", set(Camp::CONT, "401"), {}},
        {"client", set(Camp::TERT, " "), QStringLiteral("Cod Client") + kCompletat, Focus::Camp,
         Camp::TERT},
        {"reference", set(Camp::MARCA, "0,00"), QStringLiteral("Referinta") + kCompletat,
         Focus::Camp, Camp::MARCA},
        {"net 0, the focus stays", set(Camp::FARATVA, "0"), net},
        {"net empty counts 0", set(Camp::FARATVA, ""), net},
        {"total empty counts 0", set(Camp::TOTAL, ""), net},
        {"net before the currency", both(inCurrency("", ""), set(Camp::FARATVA, "0,00")), net},
        {"currency code after the amounts", inCurrency(" ", "4,9"),
         QStringLiteral("Cod valuta") + kCompletat, Focus::Camp, Camp::COD},
        {"currency: rate 0", inCurrency("EUR", "0,00"), QStringLiteral("Curs") + kCompletat,
         Focus::Camp, Camp::CURS},
        {"currency: rate given", inCurrency("EUR", "4,9"), {}},
        {"VAT account", set(Camp::CONTTVA, " "), QStringLiteral("Cont TVA") + kCompletat,
         Focus::Camp, Camp::CONTTVA},
    };
    cases.insert(cases.end(), fields.begin(), fields.end());
    check(TipFactura::Vanzare, cases);
}

TEST(InvoiceValidation, LeavingAnAmountRefusesTextThatIsNoNumber) {
    const QString refuz = QStringLiteral("Va rugam introduceti o valoare numerica !");
    const struct {
        Camp camp;
        const char* text;
        QString expected;
    } cases[] = {
        {Camp::FARATVA, "12A", refuz},
        {Camp::TVA, "1,2,3", refuz},
        {Camp::TOTAL, "-", refuz},
        {Camp::CURS, "4,87x", refuz},
        {Camp::FARATVA, "", {}},
        {Camp::TVA, "  ", refuz},
        {Camp::TOTAL, "1.234,50", {}},
        {Camp::CURS, "-4,8765", {}},
        {Camp::DOC, "12A", {}},
        {Camp::EXPL, "ABC", {}},
        {Camp::CURS, "4.9751", {}},
        {Camp::TVA, "4.97.51", refuz},
        {Camp::TOTAL, "999.999.999.999,99", {}},
        {Camp::FARATVA, "1.000.000.000.000",
         "Suma trebuie sa fie cuprinsa intre -999.999.999.999,99 si 999.999.999.999,99 !"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(invoices::refuzNumeric(c.camp, QString::fromUtf8(c.text)), c.expected) << c.text;
}

// Leaving an amount box shows the amount as it is kept, with two decimals, a half away from zero.
TEST(InvoiceValidation, LeavingAnAmountShowsItAsItIsKept) {
    const struct {
        Camp camp;
        const char* text;
        std::optional<QString> shown;
    } cases[] = {
        {Camp::FARATVA, "100,004", QStringLiteral("100,00")},
        {Camp::TVA, "19,005", QStringLiteral("19,01")},
        {Camp::TOTAL, "1234.565", QStringLiteral("1.234,57")},
        {Camp::TOTAL, "1.5", QStringLiteral("1,50")},
        {Camp::FARATVA, "12A", std::nullopt},
        {Camp::FARATVA, "", std::nullopt},
        {Camp::CURS, "4,97515", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(invoices::sumaPastrata(c.camp, QString::fromUtf8(c.text)), c.shown) << c.text;
}

TEST(InvoiceValidation, TypedCharactersTurnUpperCaseAndApostrophesDropWhereTextIsKept) {
    const struct {
        Camp camp;
        const char* typed;
        const char* reaches;
    } cases[] = {
        {Camp::DOC, "'", ""},     {Camp::MARCA, "'", ""},    {Camp::EXPL, "'", ""},
        {Camp::CODBUG, "'", "'"}, {Camp::FARATVA, "'", "'"}, {Camp::DOC, "a", "A"},
        {Camp::EXPL, "ș", "Ș"},   {Camp::MARCA, "ă", "Ă"},   {Camp::EXPL, "î", "Î"},
        {Camp::TVA, "7", "7"},    {Camp::CURS, ",", ","},
    };
    for (const auto& c : cases)
        EXPECT_EQ(invoices::caracterTastat(c.camp, QString::fromUtf8(c.typed)),
                  QString::fromUtf8(c.reaches))
            << c.typed;
}

// A journal line of partner 7 with the reference F1.
class RepeatedReference : public invoicetest::CompanyTest {
protected:
    RepeatedReference() {
        db.execute(
            QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, CREDIT, "
                           "TERT, MARCA) VALUES (1, 1, '2026-02-01', '401', 50, 7, 'F1'), "
                           "(2, 1, '2026-02-01', '4111', 50, 9, ' F3')"));
    }
};

TEST_F(RepeatedReference, AsksWhenThePartnerHasTheReferenceAndTakesTheAnswer) {
    struct Case {
        const char* what;
        TipFactura tip;
        const char* tert;
        const char* marca;
        int answer;
        bool goesOn;
        QString question;  // empty: none asked
    };
    const Case cases[] = {
        {"purchase, Da", TipFactura::Cumparare, "7", "F1", platform::kAnswerYes, true,
         QStringLiteral("Marca F1 mai exista pentru acest furnizor ! Doriti sa continuati "
                        "salvarea ?")},
        {"purchase, Nu", TipFactura::Cumparare, "7", "F1", platform::kAnswerNo, false,
         QStringLiteral("Marca F1 mai exista pentru acest furnizor ! Doriti sa continuati "
                        "salvarea ?")},
        {"sale, reference as typed, matched trimmed", TipFactura::Vanzare, "7", "F1 ",
         platform::kAnswerNo, false,
         QStringLiteral("Marca F1  mai exista pentru acest client ! Doriti sa continuati "
                        "salvarea ?")},
        {"another partner's reference",
         TipFactura::Cumparare,
         "8",
         "F1",
         platform::kAnswerNo,
         true,
         {}},
        {"a new reference", TipFactura::Cumparare, "7", "F2", platform::kAnswerNo, true, {}},
        {"stored with a leading blank", TipFactura::Vanzare, "9", "F3", platform::kAnswerYes, true,
         QStringLiteral("Marca F3 mai exista pentru acest client ! Doriti sa continuati "
                        "salvarea ?")},
    };
    for (const Case& c : cases) {
        platform::ScriptedResponder responder;
        responder.answer(c.answer);
        Factura f = valid();
        f.camp(Camp::TERT) = QString::fromUtf8(c.tert);
        f.camp(Camp::MARCA) = QString::fromUtf8(c.marca);
        EXPECT_EQ(invoices::continuaCuMarcaRepetata(c.tip, f), c.goesOn) << c.what;
        if (c.question.isEmpty()) {
            EXPECT_TRUE(responder.requests().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(responder.requests().size(), 1u) << c.what;
        EXPECT_EQ(responder.last().text, c.question) << c.what;
        EXPECT_EQ(responder.last().buttons, platform::kMsgYesNo | platform::kMsgQuestion) << c.what;
        EXPECT_EQ(responder.last().title, platform::productName()) << c.what;
    }
}

}  // namespace
