#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/Dialogs.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"
#include "vat/declarations/ui/D394WindowFixture.h"

using d394windowtest::D394Window;
using vat::declarations::ui::frmRapDec394;
// The window opens on the era since 2012 over the whole fiscal year, the semester frame
// disabled with " Semestrul 1" selected; every control carries its name, caption, tooltip and
// state. Each command opens a new window, of a fixed border, fitting the main window.
TEST_F(D394Window, OpensOnTheEraSince2012OverTheFiscalYear) {
    frmRapDec394& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Declaratia 394"));
    EXPECT_EQ(w.DTPdela->date(), QDate(2024, 1, 1));
    EXPECT_EQ(w.DTPla->date(), QDate(2024, 12, 31));
    EXPECT_EQ(era(w), QStringLiteral("x-- on off"));

    struct Buton {
        const char* nume;
        const char* text;
        bool bifat;
        const char* tooltip;
    };
    const Buton butoane[] = {
        {"CheckD394_2013", "  Conform OPANAF 3806/2013", true, ""},
        {"CheckD394_2012", "  Conform OPANAF 3596/19.12.2011", true, ""},
        {"CheckD394", " ", false, ""},
        {"Option1", " Semestrul 1", true, ""},
        {"Option2", " Semestrul 2", false, ""},
        {"Check1", " Generare fisier de raportat", true,
         "Bifati daca doriti sa se genereze fisier de raportat."},
        {"Check394", " Generare format pentru aplicatia MF, D394 ", false,
         "Bifati daca doriti sa se genereze fisier de restaurat in aplicatia MF, D394"},
        {"CheckD392", " ", false, ""},
        {"cmdCalcul", "OK", false, "Initializare sume datorate"},
        {"cmdAnulare", "Iesire", false, ""},
    };
    for (const Buton& b : butoane) {
        SCOPED_TRACE(b.nume);
        auto* buton = w.findChild<QAbstractButton*>(QString::fromLatin1(b.nume));
        ASSERT_TRUE(buton);
        EXPECT_EQ(buton->text(), QString::fromLatin1(b.text));
        EXPECT_EQ(buton->isChecked(), b.bifat);
        EXPECT_EQ(buton->toolTip(), QString::fromLatin1(b.tooltip));
    }
    const std::pair<const char*, const char*> texte[] = {
        {"Frame_2012", " D394 dupa 01/01/2012"},
        {"fraData", "D394 inainte de 01/01/2012"},
        {"FrameD392", " D392"},
        {"Framedeclarant", " Declarant"},
        {"lblDatadela", "De la"},
        {"lblDatapanala", "la"},
        {"LabelNume", " Nume"},
        {"LabelPrenume", " Prenume"},
        {"LabelFunctie", " Functie"},
    };
    for (const auto& [nume, text] : texte) {
        SCOPED_TRACE(nume);
        const QObject* control = w.findChild<QObject*>(QString::fromLatin1(nume));
        ASSERT_TRUE(control);
        const auto* frame = qobject_cast<const QGroupBox*>(control);
        EXPECT_EQ(frame ? frame->title() : qobject_cast<const QLabel*>(control)->text(),
                  QString::fromLatin1(text));
    }
    EXPECT_TRUE(w.Label->text().startsWith(QStringLiteral("Inainte de a lista aceaste")));
    EXPECT_FALSE(w.FrameD392->isVisible());
    for (const QLineEdit* text : {w.TextNume, w.TextPrenume, w.TextFunctie}) {
        EXPECT_TRUE(text->text().isEmpty());
        EXPECT_EQ(text->palette().color(QPalette::Base),
                  QApplication::palette().color(QPalette::ToolTipBase));
    }
    EXPECT_TRUE(testsupport::fitsInside(*main.mdiArea->activeSubWindow(),
                                        main.mdiArea->viewport()->rect()));
    EXPECT_TRUE(testsupport::hasTitleAndCloseOnly(*main.mdiArea->activeSubWindow()));
    ASSERT_FALSE(
        testsupport::saveScreenshot(*main.mdiArea->activeSubWindow(), QStringLiteral("frmD394"))
            .isEmpty());

    EXPECT_NE(&open(), &w);
    EXPECT_EQ(main.mdiArea->subWindowList().size(), 2);
    w.cmdAnulare->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main.mdiArea->subWindowList().size(), 1);
    EXPECT_TRUE(responder.requests().empty());
}

// Clearing the era since 2012 ticks the era before it and swaps the enabled frames; clearing
// that one moves back, the hidden D392 box then holding the opposite of CheckD394. A click on a
// disabled frame's box changes nothing.
TEST_F(D394Window, TheEraBoxesToggleTheFrames) {
    frmRapDec394& w = open();
    QTest::mouseClick(w.CheckD394, Qt::LeftButton);
    EXPECT_EQ(era(w), QStringLiteral("x-- on off"));

    QTest::mouseClick(w.CheckD394_2012, Qt::LeftButton);
    EXPECT_EQ(era(w), QStringLiteral("-x- off on"));
    QTest::mouseClick(w.CheckD394_2012, Qt::LeftButton);
    EXPECT_EQ(era(w), QStringLiteral("-x- off on"));
    EXPECT_FALSE(w.cerere().dupa2012);
    ASSERT_FALSE(testsupport::saveScreenshot(*main.mdiArea->activeSubWindow(),
                                             QStringLiteral("frmD394Before2012"))
                     .isEmpty());

    QTest::mouseClick(w.CheckD394, Qt::LeftButton);
    EXPECT_EQ(era(w), QStringLiteral("x-x on off"));
    EXPECT_TRUE(w.cerere().dupa2012);

    w.CheckD392->setChecked(false);  // by code, as the hidden box can only be changed
    EXPECT_EQ(era(w), QStringLiteral("-x- off on"));
}

// Check1 and Check394 exclude each other: ticking one clears the other, clearing one ticks the
// other. Option1 and Option2 too; the request reads the choices.
TEST_F(D394Window, TheOutputsAndTheSemestersExcludeEachOther) {
    frmRapDec394& w = open();
    QTest::mouseClick(w.CheckD394_2012, Qt::LeftButton);
    auto alese = [&w] {
        const vat::declarations::CerereD394 c = w.cerere();
        return QStringLiteral("%1%2 %3%4 %5%6")
            .arg(int(w.Check1->isChecked()))
            .arg(int(w.Check394->isChecked()))
            .arg(int(w.Option1->isChecked()))
            .arg(int(w.Option2->isChecked()))
            .arg(int(c.fisierRaportare))
            .arg(int(c.semestrul1));
    };
    QTest::mouseClick(w.Check394, Qt::LeftButton);
    EXPECT_EQ(alese(), QStringLiteral("01 10 01"));
    QTest::mouseClick(w.Check394, Qt::LeftButton);
    EXPECT_EQ(alese(), QStringLiteral("10 10 11"));
    QTest::mouseClick(w.Check1, Qt::LeftButton);
    EXPECT_EQ(alese(), QStringLiteral("01 10 01"));
    QTest::mouseClick(w.Option2, Qt::LeftButton);
    EXPECT_EQ(alese(), QStringLiteral("01 01 00"));
    QTest::mouseClick(w.Option2, Qt::LeftButton);
    EXPECT_EQ(alese(), QStringLiteral("01 01 00"));
    QTest::mouseClick(w.Option1, Qt::LeftButton);
    EXPECT_EQ(alese(), QStringLiteral("01 10 01"));
}

// "OK" reads the request as the controls stand: the dates picked, the texts as typed (blanks
// kept), the layout box and the logged-in user trimmed.
TEST_F(D394Window, TheRequestReadsTheControlsAsTheyStand) {
    frmRapDec394& w = open();
    w.DTPdela->setDate(QDate(2024, 4, 1));
    w.DTPla->setDate(QDate(2024, 6, 30));
    QTest::mouseClick(w.CheckD394_2013, Qt::LeftButton);
    QTest::keyClicks(w.TextNume, QStringLiteral(" "));
    QTest::keyClicks(w.TextPrenume, QStringLiteral("Ion "));
    QTest::keyClicks(w.TextFunctie, QStringLiteral("Administrator"));
    const vat::declarations::CerereD394 c = w.cerere();
    EXPECT_TRUE(c.dupa2012);
    EXPECT_FALSE(c.macheta2013);
    EXPECT_EQ(c.dela, QDate(2024, 4, 1));
    EXPECT_EQ(c.panaLa, QDate(2024, 6, 30));
    EXPECT_EQ(c.nume + QLatin1Char('|') + c.prenume + QLatin1Char('|') + c.functie,
              QStringLiteral(" |Ion |Administrator"));
    EXPECT_EQ(c.utilizator, QStringLiteral("ana"));
    EXPECT_EQ(c.inceputExercitiu, QDate(2024, 1, 1));
    EXPECT_EQ(c.sfarsitExercitiu, QDate(2024, 12, 31));
}
