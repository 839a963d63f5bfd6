#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "controls/EntrySaving.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class Error;
}

namespace controls {

class CellList;
struct CellListColumn;
class CellPicker;
class GridView;
class WriteThroughModel;

// What the document entry windows share: the user's document being typed, its header above
// (date, document number, journal code, lei or currency) and its lines in an entry grid over the
// user's work rows, written as the grid leaves them, with the account, partner and open-item
// lists dropped over the cells and the bottom bar of balances and commands. A maximised child of
// the main window that reads its lists again as it is reactivated. Each window builds its own
// header, bar and further lists into these members and keeps its own columns and rules.
class EntryForm : public QWidget {
    Q_OBJECT

public:
    // The grid calls back into the window no more once it goes, and a line still pending (a
    // window never closed) is dropped rather than written without its defaults.
    ~EntryForm() override;

    // Reads the user's document again as opening does, dropping what the window holds unwritten
    // (after another window has rewritten the work tables).
    void reload();

    QWidget* fraTop;
    QDateEdit* dtpDataInr;
    // 0 the currency code, 1 the rate, 2 the document number, 3 the journal code.
    std::array<QLineEdit*, 4> txtFields;
    QRadioButton* optLei;
    QRadioButton* optValuta;
    QComboBox* cboCodDevizaDenumire;
    QLabel* lblCurs;

    GridView* TDBGrid1;
    CellPicker* lstCont;
    CellPicker* lstTerti;
    CellList* lstRefSuma;

    QWidget* picBottom;
    QLineEdit* txtSoldDebitor;
    QLineEdit* txtSoldCreditor;
    QPushButton* cmdSalvare;
    QPushButton* cmdSterge;
    QPushButton* cmdClose;

protected:
    // The window `name` captioned `title` over the company file at `dbPath`, for `user`; the
    // partner list starts with `interogareTerti`.
    EntryForm(const QString& name, const QString& title, const QString& dbPath, const QString& user,
              const QString& interogareTerti);

    // The window once Form_Load has run; null when it failed, reported through loadFailed.
    template <class Window>
    static Window* loaded(Window* window) {
        if (window->load()) return window;
        delete window;
        return nullptr;
    }

    // Builds the window at least `minimum` large: its header, the grid with its model, its
    // bottom bar, stacked; then the account and partner lists, the window's own (buildPickers)
    // and the open-item list `refChars` characters wide, all over the grid; then the tab order.
    // The lei and currency options and "Stergere" are wired to the form's handlers.
    void buildControls(QSize minimum, int refChars);
    virtual QWidget* buildHeader() = 0;
    virtual QWidget* buildBottomBar() = 0;
    virtual void buildPickers() {}
    virtual void ordineTab() = 0;

    virtual void Form_Load() = 0;
    virtual void loadFailed(const platform::Error& error);
    // The user's document as stored, read by loading and reload.
    virtual void citesteDocumentul() = 0;
    // As the window is activated again.
    virtual void Form_Activate() = 0;
    virtual void ascundeToateListele() = 0;
    virtual void reportError(const platform::Error& error, const QString& procedure);

    bool event(QEvent* event) override;

    // The header's money: the currency list, code, "Curs" and rate shown only for a currency
    // document, which starts without a currency and at rate 0.
    void optLei_Click();
    void optValuta_Click();
    // Leaving the document number: lines stored with an empty document text take it through
    // `copiaza`, when `areLinii`; the grid stays on its line.
    void documentPeLinii(const std::function<bool()>& areLinii,
                         const std::function<void(const QString&)>& copiaza);

    // "Stergere": the user's header row and lines go together (stergeLiniile), and only then the
    // window forgets them; a failure changes nothing and goes to stergereEsuata.
    void cmdSterge_Click();
    virtual void stergeLiniile() = 0;
    virtual void stergereEsuata(const platform::Error& error) = 0;
    // The grid over the user's lines as stored, and the footers and balances from them.
    virtual void deschideLinii() = 0;
    virtual void totaluri() = 0;
    // "Salvare" (EntrySave.cpp): the line being edited is written first, so that what is checked
    // and posted is what the grid shows; then the window's steps below in order, each question
    // asked with "Da" and "Nu" ("Nu" the default: nothing is posted, the document stays in its
    // work rows; for the rate the focus goes to the rate box); after the posting, dupaPostare.
    // An error is reported naming cmdSalvare_Click.
    void cmdSalvare_Click();
    // The header boxes as they stand.
    AntetSalvat antetSalvat() const;
    // The checks, which read the header once for the steps after them: false once the refusal
    // has been shown (aratRefuz).
    virtual bool verificaSalvarea() = 0;
    // The questions, each its text or empty for none: a rate far from the stored one
    // (data/RateDistance.h), the window's own (none unless it has one), a till taken below 0
    // (data/TillBalance.h).
    virtual QString intrebareCurs() = 0;
    virtual QString intrebareProprie() { return QString(); }
    virtual QString intrebareSoldCasa() = 0;
    // The posting: false when it was refused or failed, which it has reported.
    virtual bool posteaza() = 0;
    // A check's refusal: the grid reads its lines again when the checks wrote them
    // (`randuriCitite`: empty amounts as 0) and stands on the refused line (`linie`, -1 for
    // none), the message is shown with its buttons and title (empty: the default), and the
    // focus goes to the box or the grid `camp` names.
    void aratRefuz(const QString& mesaj, int butoane, const QString& titlu, int linie,
                   bool randuriCitite, CampRefuzat camp);
    // True when the checks' `refuz` (its mesaj, butoane, titlu, linie and randuriCitite) refuses
    // nothing; else it is shown (aratRefuz, the focus to `camp`) and false.
    template <class Refuz>
    bool acceptat(const Refuz& refuz, CampRefuzat camp) {
        if (refuz.mesaj.isEmpty()) return true;
        aratRefuz(refuz.mesaj, refuz.butoane, refuz.titlu, refuz.linie, refuz.randuriCitite, camp);
        return false;
    }
    // After a posting, ready for the next document: the document number and the currency code
    // emptied, the currency list showing no entry, the rest of the header as it was; the grid over
    // the user's lines as stored, and the totals.
    void dupaPostare();

    // The chosen open item into line `line`: its reference and the amount it settles; the line
    // is written and the list closes.
    void puneReferinta(int line, const QString& marca, std::optional<double> plata,
                       std::optional<double> incasare);
    void lstRefSuma_LostFocus();
    // The open-item list's width as built, which its columns share out.
    int latimeReferinte() const { return latimeReferinte_; }
    // Fills the open-item list with `columns` and `rows` (the reference in column 0) at that
    // width; when a row's reference has a note in `note` (data/ReferenceSpellings.h), a column
    // "Observatii" follows with the notes and the list is widened by it.
    void umpleReferinte(std::vector<CellListColumn> columns,
                        std::vector<std::vector<platform::Variant>> rows,
                        const std::map<QString, QString>& note);

    // The account chosen into line `row`: the account, its explanation when it brings one, and
    // the line number.
    void puneCont(int row, const QString& cont, const std::optional<QString>& expl, int nrLinie);
    // The partner chosen into line `row`: its code and name.
    void puneTert(int row, const platform::Variant& cod, const QString& nume);
    // The line written once a list chose for it, and the list closed.
    void scrieLinia(QWidget* list);

    // The line a choice from `list` goes to: the list closes and the grid's edit is written
    // first; -1 for none (the new-row line included).
    int linieScrisa(QWidget* list);
    // The lines read again (deschideLinii) with the grid on the line `id` (its ID), in the
    // column it stood in; then the totals.
    void reciteLaLinia(const platform::Variant& id);

    platform::Variant camp(int row, const QString& field) const;
    // The current line, started from the new-row line when it stands there; -1 for none.
    int liniaCurenta();
    // Hides the list and gives the focus back to the grid.
    void inchideLista(QWidget* list);

    platform::db::Connection db_;
    QString utilizator_;
    WriteThroughModel* datPrimaryRS;
    QString interogareTerti_;  // the partner picker's query, kept as the window refreshes it

private:
    bool load();

    int latimeReferinte_ = 0;
};

}  // namespace controls
