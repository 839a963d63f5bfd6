#include "vat/journals/ui/JournalWindows.h"

#include "controls/ui/WindowHost.h"
#include "vat/journals/ui/GridWindows.h"

namespace vat::ui {

namespace {

// The window of the journal's kind, at one instance: an open one is loaded again.
template <typename Fereastra>
void arata(const QWidget& from, const JurnalConstruit& jurnal) {
    const QString cheie = QString::fromLatin1(Fereastra::staticMetaObject.className());
    for (Fereastra* deschisa : from.window()->findChildren<Fereastra*>())
        if (deschisa->isVisible()) deschisa->incarca(jurnal);
    controls::openWindow(from, controls::WindowMode::SingleChild, cheie,
                         [&jurnal] { return new Fereastra(jurnal); });
}

}  // namespace

void arataJurnal(const QWidget& from, const JurnalConstruit& jurnal) {
    if (jurnal.laIncasare)
        arata<frmRapJCOMTVAINC>(from, jurnal);
    else
        arata<frmRapJCOMTVA>(from, jurnal);
}

}  // namespace vat::ui
