#include <gtest/gtest.h>

#include "data/DataEnv.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"
#include "support/ReportTexts.h"
#include "vat/declarations/ReturnPrint.h"

namespace d = vat::declarations;

namespace {

// The headings of the template's sections.
const QString kHeadings =
    QStringList{"A. TAXA COLECTATA", "B. TAXA DEDUSA",
                "C. TAXA DE PLATA SAU SUMA NEGATIVA A TVA IN PERIOADA DE RAPORTARE",
                "D. SOLDURI DIN PERIOADA PRECEDENTA SI SOLDUL TVA LA SFARSITUL PERIOADEI"}
        .join(QString());

// A company with rows of "ana" and of another user, printed for `luna` through a Data
// Environment of its own.
class ReturnPrint : public ::testing::Test {
protected:
    ReturnPrint() : db(login.company.path()) {
        env.setConnectionString(data::StrConexiune);
        db.execute(QStringLiteral("DELETE FROM VU_LTVA"));
    }

    void rand(const QString& user, int nrow, int cod, const platform::Variant& val, int valAcc,
              const platform::Variant& tva, int tvaAcc) {
        db.execute(
            QStringLiteral("INSERT INTO VU_LTVA (NRow, DRow, VAL, Val_Acc, TVA, TVA_Acc, "
                           "COD, USERNAME) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {nrow, QStringLiteral("Rand %1").arg(nrow), val, valAcc, tva, tvaAcc, cod, user});
    }

    // The preview of "ana"'s return for January 2024.
    const platform::report::Document& listeaza(const QDate& luna = QDate(2024, 1, 1)) {
        d::listeazaDecont(env, QStringLiteral("ana"), luna);
        const platform::report::Document* document = testsupport::lastPreview(responder);
        if (!document) throw std::logic_error("no preview");
        return *document;
    }

    // What a control prints, its occurrences joined by "|".
    static QString text(const platform::report::Document& document, const QString& control) {
        return testsupport::controlTexts(document, control).join(QLatin1Char('|'));
    }

    // The section headings, their wrapped lines joined.
    static QString headings(const platform::report::Document& document) {
        return testsupport::controlTexts(document, QStringLiteral("txtTaxaTitlu")).join(QString());
    }

    // The letter box, then the thirteen boxes of the fiscal code, each in brackets.
    static QString casete(const platform::report::Document& document) {
        QString found =
            QLatin1Char('[') + text(document, QStringLiteral("lblLiteraCIF")) + QLatin1Char(']');
        for (int k = 1; k <= 13; ++k)
            found += QLatin1Char('[') + text(document, QStringLiteral("lblChrCIF%1").arg(k)) +
                     QLatin1Char(']');
        return found;
    }

    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    data::DataEnv env;
    platform::ScriptedResponder responder;
};

}  // namespace

// The user's rows under their sections, by section and row number; a cell that does not apply
// (-1 with its flag 0) prints "x", every other amount with two decimals, a -1 that applies too.
TEST_F(ReturnPrint, PrintsTheUsersRowsBySectionWithTheCellsThatDoNotApply) {
    rand(QStringLiteral("ana"), 12, 2, 700, 1, -1, 1);
    rand(QStringLiteral("ana"), 3, 1, -1, 0, 12345.6, 1);
    rand(QStringLiteral("ana"), 1, 1, 1500.5, 1, -1, 0);
    rand(QStringLiteral("ana"), 35, 4, 0, 1, platform::Variant::null(), 1);
    rand(QStringLiteral("dan"), 2, 1, 9, 1, 9, 1);

    const platform::report::Document& document = listeaza();
    EXPECT_EQ(headings(document), kHeadings);
    EXPECT_EQ(text(document, QStringLiteral("txtNRow")), QStringLiteral("1|3|12|35"));
    EXPECT_EQ(text(document, QStringLiteral("txtValoare")),
              QStringLiteral("1.500,50|x|700,00|0,00"));
    EXPECT_EQ(text(document, QStringLiteral("txtTVA")), QStringLiteral("x|12.345,60|-1,00"));
    EXPECT_EQ(responder.requests().back().title,
              QStringLiteral("Listare Decont Taxa pe Valoarea Adaugata"));
}

// A user without rows: the identity block, every heading and the footer, no row.
TEST_F(ReturnPrint, AUserWithoutRowsGetsTheHeadingsOnly) {
    rand(QStringLiteral("dan"), 1, 1, 9, 1, 9, 1);
    const platform::report::Document& document = listeaza();
    EXPECT_EQ(headings(document), kHeadings);
    EXPECT_TRUE(text(document, QStringLiteral("txtNRow")).isEmpty());
    EXPECT_EQ(text(document, QStringLiteral("lblPageMessage")),
              QStringLiteral("Editat de Tavelo Dureska"));
}

// The fiscal code in its boxes: a code that starts with a digit from box 1 with a blank letter
// box, any other with its first character in the letter box; what does not fit is lost.
TEST_F(ReturnPrint, FillsTheFiscalCodeBoxes) {
    struct Case {
        platform::Variant cod;
        QString casete;
    };
    const QString liber = QStringLiteral("[]");
    const std::vector<Case> cases = {
        {QStringLiteral("12345678"), "[ ][1][2][3][4][5][6][7][8]" + liber.repeated(5)},
        {QStringLiteral("RO12345678"), "[R][O][1][2][3][4][5][6][7][8]" + liber.repeated(4)},
        {QStringLiteral("RO123456789012"), "[R][O][1][2][3][4][5][6][7][8][9][0][1][2]"},
        {QStringLiteral("12345678901234"), "[ ][1][2][3][4][5][6][7][8][9][0][1][2][3]"},
        {platform::Variant::null(), liber.repeated(14)},
    };
    for (const Case& c : cases) {
        db.execute(QStringLiteral("UPDATE Vu_Info SET CODFISCAL = ?"), {c.cod});
        EXPECT_EQ(casete(listeaza()), c.casete) << c.cod.toText().toStdString();
    }
}

// The name with its legal form after two blanks, a Null part empty; a Null address field one
// blank; the staircase always empty; the month of the picker in capitals.
TEST_F(ReturnPrint, FillsTheNameAddressAndMonth) {
    struct Case {
        platform::Variant denumire, tip;
        QString nume;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("ALFA"), QStringLiteral("SRL"), QStringLiteral("ALFA  SRL")},
        {platform::Variant::null(), QStringLiteral("SA"), QStringLiteral("  SA")},
        {platform::Variant::null(), platform::Variant::null(), QStringLiteral(" ")},
    };
    for (const Case& c : cases) {
        db.execute(QStringLiteral("UPDATE Vu_Info SET DENUMIRE = ?, TIP = ?"), {c.denumire, c.tip});
        EXPECT_EQ(text(listeaza(), QStringLiteral("lblNume")), c.nume);
    }

    db.execute(
        QStringLiteral("UPDATE Vu_Info SET JUDET1 = 'CJ', ORAS1 = 'Cluj-Napoca', "
                       "EMAIL1 = NULL, CONTBANCAR = 'RO49AAAA1B31007593840000'"));
    const platform::report::Document& ianuarie = listeaza(QDate(2024, 1, 31));
    EXPECT_EQ(text(ianuarie, QStringLiteral("lblLuna")), QStringLiteral("IANUARIE"));
    EXPECT_EQ(text(ianuarie, QStringLiteral("lblAnul")), QStringLiteral("2024"));
    EXPECT_EQ(text(ianuarie, QStringLiteral("lblJudet")), QStringLiteral("CJ"));
    EXPECT_EQ(text(ianuarie, QStringLiteral("lblLocalitate")), QStringLiteral("Cluj-Napoca"));
    EXPECT_EQ(text(ianuarie, QStringLiteral("lblEmail")), QStringLiteral(" "));
    EXPECT_EQ(text(ianuarie, QStringLiteral("lblNrCont")),
              QStringLiteral("RO49AAAA1B31007593840000"));
    EXPECT_TRUE(text(ianuarie, QStringLiteral("lblScara")).isEmpty());
    EXPECT_EQ(text(listeaza(QDate(2024, 10, 1)), QStringLiteral("lblLuna")),
              QStringLiteral("OCTOMBRIE"));
}

// Without an identity row nothing is printed: the error goes to the caller, and the results are
// closed so that the next printout runs.
TEST_F(ReturnPrint, AnEmptyIdentityTableFailsWithoutPrinting) {
    db.execute(QStringLiteral("DELETE FROM Vu_Info"));
    EXPECT_THROW(d::listeazaDecont(env, QStringLiteral("ana"), QDate(2024, 1, 1)), platform::Error);
    EXPECT_EQ(testsupport::lastPreview(responder), nullptr);
    db.execute(QStringLiteral("INSERT INTO Vu_Info (DENUMIRE) VALUES ('ALFA')"));
    EXPECT_EQ(text(listeaza(), QStringLiteral("lblNume")), QStringLiteral("ALFA  "));
}
