#include "vat/journals/ui/JournalWindows.h"

#include "controls/ui/MdiChild.h"
#include "controls/ui/WindowHost.h"
#include "vat/journals/GridLayouts.h"
#include "vat/journals/ui/GridWindows.h"

namespace vat::ui {

namespace {

// Whether the window is open in the main window, minimised included (its frame stays visible
// while the window itself is hidden).
bool deschisa(const QWidget& fereastra) {
    const QWidget* cadru = fereastra.parentWidget();
    return cadru ? cadru->isVisible() : fereastra.isVisible();
}

// The window of the journal's kind, at one instance: an open one is loaded again. The other
// window, when it shows the same work table, no longer shows what the table holds: it closes.
template <typename Fereastra, typename Alta>
void arata(const QWidget& from, const JurnalConstruit& jurnal) {
    const QString tabel = machetaGrila(jurnal.tip, jurnal.laIncasare).tabel;
    for (Alta* alta : from.window()->findChildren<Alta*>())
        if (deschisa(*alta) && alta->tabel() == tabel) controls::closeWindow(alta);
    for (Fereastra* fereastra : from.window()->findChildren<Fereastra*>())
        if (deschisa(*fereastra)) fereastra->incarca(jurnal);
    const QString cheie = QString::fromLatin1(Fereastra::staticMetaObject.className());
    controls::openWindow(from, controls::WindowMode::SingleChild, cheie,
                         [&jurnal] { return new Fereastra(jurnal); });
}

}  // namespace

void arataJurnal(const QWidget& from, const JurnalConstruit& jurnal) {
    if (jurnal.laIncasare)
        arata<frmRapJCOMTVAINC, frmRapJCOMTVA>(from, jurnal);
    else
        arata<frmRapJCOMTVA, frmRapJCOMTVAINC>(from, jurnal);
}

}  // namespace vat::ui
