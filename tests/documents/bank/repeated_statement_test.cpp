#include "BankFixture.h"
#include "documents/bank/RepeatedStatement.h"

namespace {

using namespace banktest;

// Journals JB and JX on account 5121, JV on 5124, J0 without account; note 7 posted statement
// "EX 12" of 10.03.2026 on 5121 through JB.
class RepeatedStatement : public BankTest {
protected:
    RepeatedStatement() {
        db.execute(QStringLiteral(
            "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) VALUES ('JB', 'Banca', '5121', 'B'), "
            "('JX', 'Banca 2', '5121', 'B'), ('JV', 'Valuta', '5124', 'B'), "
            "('J0', 'Fara cont', NULL, 'B');"
            "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, CREDIT, DOC) VALUES "
            "(7, 1, 'JB', '2026-03-10', '401', 100, 0, 'EX 12'), "
            "(7, 2, 'JB', '2026-03-10', '5121', 0, 100, 'EX 12'), "
            "(9, 1, 'JD', '2026-03-10', '5121', 5, 0, 'EX 13')"));
    }

    static bank::AntetPostare antet(const char* jurnal, const char* doc, const QDate& data) {
        bank::AntetPostare a;
        a.jurnal = QString::fromLatin1(jurnal);
        a.doc = QString::fromLatin1(doc);
        a.data = data;
        return a;
    }
};

// The statement is the journal's bank account, the document number (blanks around it and letter
// case aside) and the day; another journal on the same account finds it too.
TEST_F(RepeatedStatement, TheAccountTheNumberAndTheDay) {
    const struct {
        const char* jurnal;
        const char* doc;
        QDate data;
        long nota;  // 0: none
    } cases[] = {
        {"JB", "EX 12", kZi, 7},
        {"JB", " ex 12 ", kZi, 7},
        {"JX", "EX 12", kZi, 7},
        {"JB", "EX 13", kZi, 9},
        {"JB", "EX 12", kZi.addDays(1), 0},
        {"JB", "EX 1", kZi, 0},
        {"JV", "EX 12", kZi, 0},
        {"J0", "EX 12", kZi, 0},
        {"JN", "EX 12", kZi, 0},
    };
    for (const auto& c : cases) {
        const std::optional<bank::ExtrasPostat> found =
            bank::extrasPostat(db, antet(c.jurnal, c.doc, c.data));
        EXPECT_EQ(found ? found->nota : 0, c.nota) << c.jurnal << " '" << c.doc << "'";
    }
    EXPECT_EQ(bank::intrebareExtrasRepetat(db, antet("JX", " EX 12", kZi)),
              QStringLiteral("Documentul EX 12 din 10.03.2026 al contului 5121 este deja "
                             "inregistrat in nota 7 !\nDoriti sa il inregistrati din nou ?"));
    EXPECT_EQ(bank::intrebareExtrasRepetat(db, antet("JB", "EX 1", kZi)), QString());
}

}  // namespace
