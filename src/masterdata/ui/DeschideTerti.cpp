/*
 * Turns a partner code into a partners window. partnerWindowOpening decides what the code asks
 * for, and the function carries that out: no window, the card page, or the list of one partner.
 */
#include "masterdata/ui/DeschideTerti.h"

#include <QTabWidget>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/WindowHost.h"
#include "masterdata/PartnerWindowOpening.h"
#include "masterdata/ui/frmTerti.h"
#include "platform/Error.h"

namespace masterdata {

namespace {

constexpr int kCardTab = 1;

}  // namespace

void DeschideTerti(const QWidget& from, const platform::Variant& code) {
    using Kind = PartnerWindowOpening::Kind;
    const PartnerWindowOpening opening = partnerWindowOpening(code);
    if (opening.kind == Kind::None) return;
    frmTerti* window = nullptr;
    try {
        // The lambda keeps the new window in the local pointer, because the page is chosen after
        // openWindow returns.
        controls::openWindow(from, controls::WindowMode::NewChild, QString(),
                             [&window] { return window = new frmTerti; });
        if (opening.kind == Kind::NewPartner)
            window->SSTab->setCurrentIndex(kCardTab);
        else
            window->showOnePartner(opening.code);
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("cmdAdaugaTert1_Click"),
                                 platform::ObjectKind::Form, QStringLiteral("frmVoucher"));
    }
}

}  // namespace masterdata
