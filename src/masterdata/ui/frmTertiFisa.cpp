// The card tab "Fisa Tert" of the partners window.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/RecordsetModel.h"
#include "controls/ui/ComboFill.h"
#include "controls/ui/GridView.h"
#include "controls/ui/KeypadComma.h"
#include "controls/ui/LeaveChecks.h"
#include "controls/ui/Named.h"
#include "controls/ui/OptionalDateEdit.h"
#include "data/LoginState.h"
#include "masterdata/PartnerList.h"
#include "masterdata/Partners.h"
#include "masterdata/ui/WindowParts.h"
#include "masterdata/ui/frmTerti.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/RoText.h"

namespace masterdata {

using platform::Variant;

namespace {

using controls::button;
using controls::named;

// An employer that the list does not hold, added to the employer list for the card alone.
constexpr int kOutsideEmployerRole = Qt::UserRole + 1;
// Boxes limited to this many characters or fewer are narrowed by box(); longer ones take the width
// their frame gives them.
constexpr int kShortBox = 6;
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

// What box() needs to build one text box. Only `limit` restricts what can be typed; `hint` is just
// the tooltip text.
struct BoxSpec {
    const char* name;
    int limit;
    const char* hint;  // null: "Maxim <limit> caractere alfanumerice"
    bool upperCase;
};

// txtFields(1) to txtFields(17), the boxes of NUME to CONTBANCAR.
const BoxSpec kFieldBoxes[] = {
    {"txtFields1", 40, "Maxim 40 caractere", true},
    {"txtFields2", 1, nullptr, true},
    {"txtFields3", 14, nullptr, true},
    {"txtFields4", 50, nullptr, true},
    {"txtFields5", 10, nullptr, true},
    {"txtFields6", 35, nullptr, true},
    {"txtFields7", 35, nullptr, true},
    {"txtFields8", 20, "Maxim 25 caractere alfanumerice", true},
    {"txtFields9", 15, nullptr, true},
    {"txtFields10", 15, nullptr, true},
    {"txtFields11", 30, nullptr, false},
    {"txtFields12", 50, nullptr, true},
    {"txtFields13", 10, nullptr, true},
    {"txtFields14", 35, nullptr, true},
    {"txtFields15", 35, nullptr, true},
    {"txtFields16", 35, nullptr, true},
    {"txtFields17", 30, nullptr, true},
};

// Returns a box without a parent. buildCard gives it one, through a layout or, for the hidden
// boxes, through setParent.
QLineEdit* box(const BoxSpec& spec) {
    const QString name = QString::fromLatin1(spec.name);
    // A null hint is made from the limit: 14 gives "Maxim 14 caractere alfanumerice". An empty
    // hint is not null and gives an empty tooltip, as for TextMobil.
    const QString hint = spec.hint
                             ? QString::fromLatin1(spec.hint)
                             : QStringLiteral("Maxim %1 caractere alfanumerice").arg(spec.limit);
    QLineEdit* edit =
        spec.upperCase ? upperCaseBox(name, hint, spec.limit) : named(new QLineEdit, name);
    edit->setMaxLength(spec.limit);
    edit->setToolTip(hint);
    // Room for two wide letters more than the limit, to cover the frame and margins: a limit of 2
    // gives the width of four W.
    if (spec.limit <= kShortBox)
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('W')) *
                              (spec.limit + 2));
    return edit;
}

// A frame of label and control pairs, `columns` pairs to a row.
class Frame {
public:
    Frame(const QString& title, const QString& name, int columns)
        : group_(named(new QGroupBox(title), name)),
          grid_(new QGridLayout(group_)),
          columns_(columns) {
        // A pair takes two grid columns, the label at 2c and the control at 2c + 1. Only the
        // control columns stretch: with two pairs to a row these are columns 1 and 3.
        for (int c = 0; c < columns; ++c) grid_->setColumnStretch(2 * c + 1, 1);
    }
    // The control under its label; `span` pairs wide.
    Frame& add(const QString& label, QWidget* control, int span = 1) {
        auto* caption = new QLabel(label);
        caption->setBuddy(control);
        grid_->addWidget(caption, row_, 2 * column_);
        // A wide control also covers the label and control columns of the pairs it replaces: span
        // 2 in a two-pair frame starts at column 1 and covers 2 * 2 - 1 = 3 columns. The caller
        // must keep column_ + span within columns_, as nothing here checks it.
        grid_->addWidget(control, row_, 2 * column_ + 1, 1, 2 * span - 1);
        column_ += span;
        if (column_ >= columns_) {
            column_ = 0;
            ++row_;
        }
        return *this;
    }
    // A row of its own across the frame.
    Frame& addRow(QWidget* line) {
        // A partly filled row is left first, so that the line does not overlap its pairs. When
        // column_ is 0, row_ already points to a free row.
        if (column_ > 0) ++row_;
        grid_->addWidget(line, row_++, 0, 1, 2 * columns_);
        column_ = 0;
        return *this;
    }
    // The group box outlives the Frame, which is just a builder on the stack of buildCard; the
    // page's layout gives the group its parent.
    QGroupBox* group() const { return group_; }

private:
    QGroupBox* group_;
    QGridLayout* grid_;
    int columns_;
    int row_ = 0;
    int column_ = 0;
};

QWidget* row(std::initializer_list<QWidget*> widgets) {
    auto* line = new QWidget;
    auto* layout = new QHBoxLayout(line);
    // Without margins, the controls grouped here line up with the single controls above and below.
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets) layout->addWidget(widget);
    return line;
}

void showRefusal(const FieldRefusal& refusal) {
    controls::AfiseazaMesaj(refusal.text, refusal.icon, refusal.title);
}

}  // namespace

// Creates the controls first, then fills boxes_, lays out the frames, sets the tab order and
// connects the signals. It must run before showCard() or card(), since both walk boxes_ and use
// the combo boxes and dates made here.
QWidget* frmTerti::buildCard() {
    // The hidden box carries the partner's code. Empty means a partner not stored yet, and
    // cmdAdauga_Click and saveCard choose between adding and updating by that.
    txtFields[0] = named(new QLineEdit, QStringLiteral("txtFields0"));
    txtFields[0]->hide();
    // kFieldBoxes begins with the box of index 1, hence i - 1: its 17 entries serve the indexes 1
    // to 17.
    for (int i = 1; i < static_cast<int>(txtFields.size()); ++i)
        txtFields[static_cast<std::size_t>(i)] = box(kFieldBoxes[i - 1]);
    // The letter is not typed: it comes from cboTip through the handler connected below, or from
    // showCard.
    txtFields[2]->setReadOnly(true);
    cboTip = named(new QComboBox, QStringLiteral("cboTip"));
    cboTip->addItems(partnerKindTexts());
    cboTip->setToolTip(QStringLiteral("Selectati in lista tipul de tert"));
    // Typed keys show in the box, completed to the provenance they begin.
    ComboProvenienta = editableCombo(new QComboBox, QStringLiteral("ComboProvenienta"),
                                     QStringLiteral("Selectati in lista provenienta clientului"));
    ComboProvenienta->addItems(provenanceTexts());
    // Holds the provenance that card() reads for the CodTert column. The leave check of
    // ComboProvenienta and showCard write it.
    txtCodTert = box({"txtCodTert", 20, nullptr, false});
    txtCodTert->hide();  // the provenance list lies over it
    txtCodTertAuxiliar = box({"txtCodTertAuxiliar", 20, "Cod numeric", false});
    chkReprezentant =
        named(new QCheckBox(QStringLiteral("Subagentie")), QStringLiteral("chkReprezentant"));
    cboIDAngajator = named(new QComboBox, QStringLiteral("cboIDAngajator"));
    txtContract = box({"txtContract", 50, "", true});
    // 32767 is QLineEdit's own default length, so TxtComision has no tighter limit.
    TxtComision = box({"TxtComision", 32767, "", false});
    controls::typeCommaFromKeypad(*TxtComision);
    TxtComision->setMaximumWidth(TxtComision->fontMetrics().horizontalAdvance(QLatin1Char('9')) *
                                 8);
    txtObservatii = box({"txtObservatii", 80, "Maxim 50 caractere", true});
    TextMobil = box({"TextMobil", 15, "", false});
    TextCT = box({"TextCT", 4, "Cod tara, max 4 caractere", false});
    txtRegComert = box({"txtRegComert", 20, nullptr, true});
    txtJudet = box({"txtJudet", 50, "Maxim 20 caractere alfanumerice", true});
    TextPrenume = box({"TextPrenume", 25, nullptr, true});
    TextCNP = box({"TextCNP", 30, nullptr, false});
    DTPickerDataN = named(new controls::OptionalDateEdit, QStringLiteral("DTPickerDataN"));
    txtSerieBI = box({"txtSerieBI", 2, nullptr, false});
    txtNrBI = box({"txtNrBI", 6, nullptr, false});
    txtEmisBI = box({"txtEmisBI", 50, nullptr, false});
    dtDataEmis = named(new controls::OptionalDateEdit, QStringLiteral("dtDataEmis"));
    for (controls::OptionalDateEdit* date : {DTPickerDataN, dtDataEmis})
        date->setDisplayFormat(kDateFormat);
    cmdFirst = button(QStringLiteral("cmdFirst"), QStringLiteral("Primul"));
    cmdPrev = button(QStringLiteral("cmdPrev"), QStringLiteral("Precedentul "));
    cmdNext = button(QStringLiteral("cmdNext"), QStringLiteral("Urmatorul"));
    cmdLast = button(QStringLiteral("cmdLast"), QStringLiteral("Ultimul "));

    // partnerTextColumns() must give at least 17 names in the order of the boxes, because
    // columns[i - 1] is tied to txtFields[i]. A changed order there would show and save values in
    // the wrong boxes.
    const QStringList& columns = partnerTextColumns();
    for (int i = 1; i < static_cast<int>(txtFields.size()); ++i)
        boxes_.emplace_back(txtFields[static_cast<std::size_t>(i)], columns[i - 1]);
    // Boxes outside txtFields are tied to their column by name. A new text box needs an entry
    // here: boxes_ is what showCard fills, card() reads and so what closeEvent compares.
    const std::pair<QLineEdit*, const char*> byColumn[] = {
        {txtCodTert, "CodTert"},
        {txtRegComert, "RegCom"},
        {txtJudet, "Judet"},
        {txtCodTertAuxiliar, "CodVechi"},
        {txtSerieBI, "SerieBI"},
        {txtNrBI, "NrBI"},
        {txtEmisBI, "EmisBI"},
        {TxtComision, "PROCPEN"},
        {txtContract, "Contract"},
        {txtObservatii, "Observatii"},
        {TextPrenume, "PrenumeDelegat"},
        {TextCNP, "CNP"},
        {TextMobil, "Mobil"},
        {TextCT, "CT"},
    };
    for (const auto& [edit, column] : byColumn)
        boxes_.emplace_back(edit, QString::fromLatin1(column));

    auto* percentLabel = new QLabel(QStringLiteral("Procent (Comision sau Penalizare)"));
    percentLabel->setBuddy(TxtComision);
    QWidget* percent = row({percentLabel, TxtComision, new QLabel(QStringLiteral("%"))});
    // The spacer takes the spare width, so the percent sign stays beside the narrow box.
    percent->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));
    Frame general(QStringLiteral("Informatii generale"), QStringLiteral("fraGeneral"), 2);
    general.add(QStringLiteral("Denumire"), txtFields[1], 2)
        .add(QStringLiteral("Tip"), row({cboTip, txtFields[2]}))
        .add(QStringLiteral("Provenienta"), ComboProvenienta)
        .add(QStringLiteral("Cod Auxiliar"), txtCodTertAuxiliar)
        .add(QString(), chkReprezentant)
        .add(QStringLiteral("Angajator"), cboIDAngajator, 2)
        .add(QStringLiteral("Contract"), txtContract, 2)
        .addRow(percent)
        .add(QStringLiteral("Observatii"), txtObservatii, 2)
        .add(QStringLiteral("Telefon"), txtFields[9])
        .add(QStringLiteral("Fax"), txtFields[10])
        .add(QStringLiteral(" Mobil"), TextMobil)
        .add(QStringLiteral("E-mail"), txtFields[11])
        .add(QStringLiteral("Cod fiscal"), row({TextCT, txtFields[3]}))
        .add(QStringLiteral("Reg. Comert"), txtRegComert)
        .add(QStringLiteral("Banca"), txtFields[16])
        .add(QStringLiteral("Cont bancar"), txtFields[17]);
    // box() allowed 4 + 2 = 6 letters for this limit of 4; the tighter width leaves more of the
    // shared row to the fiscal code.
    TextCT->setMaximumWidth(TextCT->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 4);
    Frame billing(QStringLiteral("Facturare"), QStringLiteral("fraFacturare"), 1);
    billing.add(QStringLiteral("Adresa "), txtFields[4])
        .add(QStringLiteral("Cod postal"), txtFields[5])
        .add(QStringLiteral("Localitate"), txtFields[6])
        .add(QStringLiteral("Tara"), txtFields[7])
        .add(QStringLiteral("Judet"), txtJudet);
    Frame delivery(QStringLiteral("Livrare"), QStringLiteral("fraLivrare"), 1);
    delivery.add(QStringLiteral("Adresa "), txtFields[12])
        .add(QStringLiteral("Cod postal"), txtFields[13])
        .add(QStringLiteral("Localitate"), txtFields[14])
        .add(QStringLiteral("Tara"), txtFields[15]);
    Frame delegate(QStringLiteral(" Delegat"), QStringLiteral("fraDelegat"), 2);
    delegate.add(QStringLiteral("Nume "), txtFields[8])
        .add(QStringLiteral(" Prenume"), TextPrenume)
        .add(QStringLiteral(" CNP"), TextCNP)
        .add(QStringLiteral("Data nasterii"), DTPickerDataN)
        .add(QStringLiteral("Serie BI"), txtSerieBI)
        .add(QStringLiteral("Nr. BI"), txtNrBI)
        .add(QStringLiteral("BI Emis de"), txtEmisBI)
        .add(QStringLiteral("Data Emitere BI"), dtDataEmis);
    auto* navigation =
        named(new QGroupBox(QStringLiteral("Navigare")), QStringLiteral("fraNavigare"));
    auto* buttons = new QHBoxLayout(navigation);
    for (QPushButton* b : {cmdFirst, cmdPrev, cmdNext, cmdLast}) buttons->addWidget(b);

    auto* page = new QWidget;
    // The two hidden boxes are in no layout, so the page is made their parent here and deletes
    // them with itself.
    txtFields[0]->setParent(page);
    txtCodTert->setParent(page);
    auto* layout = new QGridLayout(page);
    layout->addWidget(general.group(), 0, 0);
    auto* addresses = new QVBoxLayout;
    addresses->addWidget(billing.group());
    addresses->addWidget(delivery.group());
    addresses->addStretch(1);
    layout->addLayout(addresses, 0, 1);
    layout->addWidget(delegate.group(), 1, 0);
    layout->addWidget(navigation, 1, 1, Qt::AlignBottom);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    // Row 2 is empty and takes the spare height, which keeps the frames together at the top.
    layout->setRowStretch(2, 1);

    // The order in which Tab visits the card, frame by frame rather than in order of creation. It
    // is applied after the layouts have given the controls their parents, because setTabOrder
    // links only widgets of the same window.
    QWidget* order[] = {
        txtFields[1],    cboTip,         txtFields[2],  ComboProvenienta, txtCodTertAuxiliar,
        chkReprezentant, cboIDAngajator, txtContract,   TxtComision,      txtObservatii,
        txtFields[9],    txtFields[10],  TextMobil,     txtFields[11],    TextCT,
        txtFields[3],    txtRegComert,   txtFields[16], txtFields[17],    txtFields[4],
        txtFields[5],    txtFields[6],   txtFields[7],  txtJudet,         txtFields[12],
        txtFields[13],   txtFields[14],  txtFields[15], txtFields[8],     TextPrenume,
        TextCNP,         DTPickerDataN,  txtSerieBI,    txtNrBI,          txtEmisBI,
        dtDataEmis,      cmdFirst,       cmdPrev,       cmdNext,          cmdLast};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // `activated` comes from a choice by the user, not from setCurrentIndex. showCard can
    // therefore move the list without overwriting the TIP letter it has just loaded.
    connect(cboTip, &QComboBox::activated, this,
            [this] { txtFields[2]->setText(cboTip->currentText().left(1)); });
    // TextCT is built without forced capitals, so its text is converted when editing ends. setText
    // does not emit editingFinished, so the handler does not call itself.
    connect(TextCT, &QLineEdit::editingFinished, this,
            [this] { TextCT->setText(platform::roUpper(TextCT->text())); });
    connect(txtRegComert, &QLineEdit::editingFinished, this,
            [this] { txtRegComert->setText(platform::roUpper(txtRegComert->text())); });
    connect(cmdFirst, &QPushButton::clicked, this, &frmTerti::cmdFirst_Click);
    connect(cmdPrev, &QPushButton::clicked, this, [this] { PozitionareButoane(false); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { PozitionareButoane(true); });
    connect(cmdLast, &QPushButton::clicked, this, &frmTerti::cmdLast_Click);
    return page;
}

// The checks of leaving the card's fields.
void frmTerti::watchCardFields() {
    auto* checks = new controls::LeaveChecks(*this);
    // The check returns false for a refused text, before anything on the card is changed, and true
    // once the entry is taken over.
    checks->watch(*ComboProvenienta, [this] {
        const FieldRefusal refusal = provenanceRefusal(ComboProvenienta->currentText());
        if (!refusal.text.isEmpty()) {
            showRefusal(refusal);
            return false;
        }
        // First, because it replaces the typed text by the full list entry. The lines below then
        // read that entry: it goes to txtCodTert, and "Subagentie" ticks chkReprezentant while any
        // other entry clears it.
        ComboProvenienta->setCurrentIndex(provenanceEntry(ComboProvenienta->currentText()));
        txtCodTert->setText(ComboProvenienta->currentText());
        chkReprezentant->setChecked(ComboProvenienta->currentText() == QLatin1String("Subagentie"));
        return true;
    });
    checks->watch(*txtCodTertAuxiliar, [this] {
        const FieldRefusal refusal = auxiliaryCodeRefusal(txtCodTertAuxiliar->text());
        if (refusal.text.isEmpty()) return true;
        showRefusal(refusal);
        return false;
    });
    // The type box is locked: a refused letter is emptied and the focus goes on.
    checks->watch(*txtFields[2], [this] {
        const FieldRefusal refusal = partnerKindRefusal(txtFields[2]->text());
        if (!refusal.text.isEmpty()) {
            showRefusal(refusal);
            txtFields[2]->clear();
        }
        return true;
    });
}

void frmTerti::cmdAdauga_Click() {
    // A card without a code is stored first, and a refusal or an error keeps the typed text on it.
    // A card that has a code is not saved here: it just makes way for an empty one.
    if (txtFields[0]->text().isEmpty() && !addTypedPartner(QStringLiteral("cmdAdauga_Click")))
        return;
    CurataCampuri();
    cboTip->setCurrentIndex(0);
    txtFields[1]->setFocus();
}

// The result matters to closeEvent; here it can be dropped, as the user has already been told of a
// refusal or error.
void frmTerti::cmdModifica_Click() { saveCard(); }

// "Salvare": a card with no code is a new partner, added and kept on the card; false when
// refused or failed (the user told why).
bool frmTerti::saveCard() {
    if (txtFields[0]->text().isEmpty()) {
        if (!addTypedPartner(QStringLiteral("cmdModifica_Click"))) return false;
        // showWritten has made the new row current, and loading it brings the new code into
        // txtFields[0]. Without that, a second "Salvare" would find the box empty and add the
        // partner again.
        AfisareTert();
        return true;
    }
    try {
        const PartnerWrite write = savePartner(card());
        if (!write.refusal.isEmpty()) {
            controls::AfiseazaMesaj(write.refusal, write.icon);
            return false;
        }
        showWritten(write.row);
        // After an update the card is not loaded again, so what it shows is recorded as saved;
        // otherwise closing the window would still offer to save it.
        keepCard();
        return true;
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cmdModifica_Click"));
        return false;
    }
}

// Reads the controls back instead of storing the values they were given. A text that a box cuts to
// its limit, say 50 characters to 40, is thus kept in its cut form and does not count as a change.
void frmTerti::keepCard() { kept_ = card(); }

// A card typed and not saved is offered for saving first: "Da" saves it (a refusal keeps the
// window open), "Nu" drops it, "Anulare" keeps the window open.
void frmTerti::closeEvent(QCloseEvent* event) {
    // Contents are compared, there is no changed flag: a text typed and then put back as it was
    // asks nothing.
    if (card() == kept_) {
        event->accept();
        return;
    }
    const int answer = controls::AfiseazaMesaj(QStringLiteral("Doriti sa salvati fisa tertului ?"),
                                               platform::kMsgYesNoCancel | platform::kMsgQuestion);
    // saveCard() runs only after "Da", and its false, for a refusal or an error alike, leads to
    // ignore() with the typed text still there.
    if (answer == platform::kAnswerNo || (answer == platform::kAnswerYes && saveCard()))
        event->accept();
    else
        event->ignore();
}

// The card's partner added to the company; false when refused (the user told why).
bool frmTerti::addTypedPartner(const QString& procedure) {
    try {
        const PartnerWrite write = addPartner(card(), data::NumeUtilizator, QDate::currentDate());
        if (!write.refusal.isEmpty()) {
            controls::AfiseazaMesaj(write.refusal, write.icon);
            return false;
        }
        // Updates the list only. The card and kept_ still hold what was typed, and the callers
        // follow with CurataCampuri or AfisareTert, which set both.
        showWritten(write.row);
        return true;
    } catch (const platform::Error& e) {
        reportError(e, procedure);
        return false;
    }
}

// The written partner in the list as stored, the list sorted by name, the partner current.
void frmTerti::showWritten(const std::vector<std::pair<QString, Variant>>& written) {
    {
        // The clone lives only in this block, so it is gone before the list is sorted.
        platform::db::Recordset list = datPrimaryRS->recordset().clone();
        // The blank entry has no data, so a card without an employer passes an empty name on to
        // the written row.
        const bool employer = cboIDAngajator->currentData().isValid();
        showWrittenPartner(list, written, employer ? cboIDAngajator->currentText() : QString());
    }
    // Sorting can move the current row; quiet_ keeps that from loading another partner into the
    // card.
    ++quiet_;
    datPrimaryRS->sortRows(QStringLiteral("[NUME]"));
    --quiet_;
    // The first pair of `written` must be the partner's code, so the vector may not be empty. The
    // row is looked up after the sort, since sorting changes the row numbers.
    moveTo(rowOfCode(written.front().second));
}

void frmTerti::AfisareTert() {
    const int row = TDBGrid1->currentRow();
    // Without a current row the card and kept_ stay as they are.
    if (row < 0) return;
    showCard(partnerCard(
        [this, row](const QString& field) { return datPrimaryRS->fieldValue(row, field); }));
    const Variant employer = datPrimaryRS->fieldValue(row, QStringLiteral("Angajator"));
    // showCard does not set the employer, so it is set here. The name goes along with the code
    // because the employer may not be among the listed partners.
    showEmployer(datPrimaryRS->fieldValue(row, QStringLiteral("ID_Angajator")),
                 employer.textOrEmpty());
    // Must follow showEmployer: taken earlier, kept_ would hold the previous partner's employer,
    // and closing would ask about a card nobody changed.
    keepCard();
}

void frmTerti::showCard(const PartnerCard& shown) {
    // Code 0 becomes an empty box, the mark of a new partner; card() turns the empty box back into
    // 0.
    txtFields[0]->setText(shown.code == 0 ? QString() : QString::number(shown.code));
    for (const auto& [edit, column] : boxes_) edit->setText(shown.text(column));
    dtDataEmis->setDate(shown.issueDate);
    DTPickerDataN->setDate(shown.birthDate);
    chkReprezentant->setChecked(shown.subAgency);
    const int kind = partnerKindEntry(shown.text(QStringLiteral("TIP")));
    // A kind that partnerKindEntry does not find leaves cboTip where it was, while txtFields[2]
    // still shows the stored text. The provenance below is handled the same way, with txtCodTert
    // keeping the stored value.
    if (kind >= 0) cboTip->setCurrentIndex(kind);
    const int provenance = provenanceEntry(shown.text(QStringLiteral("CodTert")));
    if (provenance >= 0) ComboProvenienta->setCurrentIndex(provenance);
}

// The inverse of showCard, plus the employer. cboTip and ComboProvenienta are not read: TIP and
// CodTert come from their text boxes in boxes_, so those must be kept in step with the lists.
PartnerCard frmTerti::card() const {
    PartnerCard typed;
    typed.code = txtFields[0]->text().toLongLong();
    for (const auto& [edit, column] : boxes_) typed.texts[column] = edit->text();
    typed.issueDate = dtDataEmis->date();
    typed.birthDate = DTPickerDataN->date();
    typed.subAgency = chkReprezentant->isChecked();
    const QVariant employer = cboIDAngajator->currentData();
    // The blank entry has no data and becomes null, which keeps "no employer" apart from a code of
    // 0.
    typed.employer = employer.isValid() ? Variant(employer.toLongLong()) : Variant::null();
    return typed;
}

void frmTerti::CurataCampuri() {
    PartnerCard empty;
    // A new card starts with kind C and two blanks in TextCT; the employer is cleared separately
    // below.
    empty.texts[QStringLiteral("TIP")] = QStringLiteral("C");
    empty.texts[QStringLiteral("CT")] = QStringLiteral("  ");
    showCard(empty);
    // showCard moves this list only for a text it finds, so the first entry is chosen here without
    // condition.
    ComboProvenienta->setCurrentIndex(0);
    showEmployer(Variant::null(), QString());
    // The empty card becomes the saved state, so it can be closed without a question. Text typed
    // before is dropped; a caller that wants it stored must do so first, as cmdAdauga_Click does.
    keepCard();
}

// The employer list offers the partners of the list, the card's employer kept.
void frmTerti::fillEmployers() {
    // Code and name are read before the list is bound again, because binding replaces the entries
    // and the choice would be lost.
    const QVariant employer = cboIDAngajator->currentData();
    const QString name = cboIDAngajator->currentText();
    controls::bindDataCombo(*cboIDAngajator, datPrimaryRS->recordset(), QStringLiteral("NUME"),
                            QStringLiteral("COD"));
    // The blank entry carries no data and stands for "no employer". It must be at index 0, where
    // showEmployer looks for it.
    cboIDAngajator->insertItem(0, QString());
    // The choice is restored by code, since the same partner may now be at another index or not
    // listed at all; the saved name then labels the extra entry.
    showEmployer(employer.isValid() ? Variant(employer.toLongLong()) : Variant::null(), name);
}

// Chooses the employer of that code; one the list does not hold is offered under its name.
void frmTerti::showEmployer(const Variant& code, const QString& name) {
    // Drops the extra entry left by an earlier call. Going from the end keeps the indexes still to
    // be visited valid after a removal.
    for (int i = cboIDAngajator->count() - 1; i >= 0; --i)
        if (cboIDAngajator->itemData(i, kOutsideEmployerRole).toBool())
            cboIDAngajator->removeItem(i);
    // No employer: the blank entry is chosen, and no extra entry is added.
    if (code.isNull() || code.isEmpty()) {
        cboIDAngajator->setCurrentIndex(0);
        return;
    }
    const qlonglong employer = code.toInt64();
    int index = cboIDAngajator->findData(employer);
    // An unlisted employer is appended: in a list of 12 entries, 0 to 11, it gets index 12. The
    // mark set under kOutsideEmployerRole lets the next call remove it, so these entries do not
    // pile up as the user moves through the list.
    if (index < 0) {
        cboIDAngajator->addItem(name, employer);
        index = cboIDAngajator->count() - 1;
        cboIDAngajator->setItemData(index, true, kOutsideEmployerRole);
    }
    cboIDAngajator->setCurrentIndex(index);
}

}  // namespace masterdata
