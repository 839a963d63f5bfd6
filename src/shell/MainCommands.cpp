#include "shell/MainCommands.h"

#include <QFileInfo>

#include "platform/Files.h"

namespace shell {

namespace {

using M = WindowMode;

MenuItem item(const char* name, const char* caption, WindowMode mode = M::None) {
    return MenuItem{QString::fromLatin1(name), QString::fromLatin1(caption), mode, {}};
}

MenuItem separator() { return MenuItem{}; }

MenuItem submenu(const char* name, const char* caption, std::vector<MenuItem> items) {
    return MenuItem{QString::fromLatin1(name), QString::fromLatin1(caption), M::None,
                    std::move(items)};
}

Menu menu(const char* name, const char* caption, std::vector<MenuItem> items) {
    return Menu{QString::fromLatin1(name), QString::fromLatin1(caption), std::move(items)};
}

std::vector<Menu> buildMenus() {
    return {
        menu("mnuFile", "&Societate",
             {item("mnuFilemnuSocCre", "&Creare", M::SingleChild),
              item("mnuFilemnuSocConf", "Con&figurare", M::SingleChild),
              item("mnuUtilizatori", "&Utilizatori", M::SingleChild), separator(),
              item("mnuFileExit", "&Iesire")}),
        menu("mnuView", "&Afisare",
             {separator(), item("mnuViewStatusBar", "&Bara de Stare"),
              item("mnuViewLeftBar", "Bara &Stanga"), item("mnuViewRightBar", "Bara &Dreapta")}),
        menu("mnumnuTabele", "&Tabele",
             {item("mnumnuTabelemnuTabConturi", "&Plan de Conturi", M::SingleChild),
              submenu("mnuTabCentreCost", "&Centre de Cost",
                      {item("mnuBugete", "&Bugete", M::SingleChild),
                       item("mnuTrezorerie", "&Trezorerie", M::SingleChild)}),
              separator(), item("mnumnuTabelemnuPrelJurnale", "&Jurnale", M::SingleChild),
              item("mnumnuTabelemnuTabTVA", "&TVA", M::SingleChild),
              item("mnumnuTabelemnuPrelValuta", "&Valute", M::SingleChild), separator(),
              item("mnumnuTabelemnuPrelTerti", "&Terti", M::SingleChild),
              item("mnumnuTabelemnuPrelInreg", "&Inregistrari", M::SingleChild)}),
        menu("mnumnuPrelDoc", "&Culegeri",
             {item("mnumnuPrelDocmnuPrelCumparare", "&Cumparare", M::SingleChild),
              item("mnumnuPrelDocmnuPrelVanzare", "&Vanzare", M::SingleChild), separator(),
              item("mnuBanca", "&Banca", M::SingleChild), item("mnuCasa", "&Casa", M::SingleChild),
              separator(), item("mnumnuPrelDocmnuPrelDiverse", "&Diverse", M::SingleChild)}),
        menu("mnumnuRap", "&Rapoarte",
             {item("mnumnuRapmnuRapJurnale", "&Jurnale", M::SingleChild),
              item("mnuRapRJ", "Re&gistru Jurnale", M::SingleChild),
              separator(),
              item("mnumnuRapmnuRapCM", "&Carte Mare", M::SingleChild),
              item("mnumnuRapmnuRapBalanta", "&Balante", M::SingleChild),
              item("mnuRapmnuSituatieTerti", "&Situatie Terti", M::SingleChild),
              separator(),
              item("mnumnuRapmnuRapRC", "&Registru de Casa", M::SingleChild),
              separator(),
              item("mnumnuRapmnuJCT", "Jurnal &Cumparari TVA", M::SingleChild),
              item("mnumnuRapmnuRapJVT", "Jurnal &Vanzari TVA", M::SingleChild),
              separator(),
              submenu("mnuDeclaratieTVA", "&Declaratie TVA",
                      {item("mnuConfTVA", "&Configurare", M::SingleChild),
                       item("mnuListareTVA", "&Listare", M::SingleChild)}),
              item("mnumnuRapmnuRapImp", "Declaratie &Impozit", M::SingleChild),
              separator(),
              item("RapConfigurare", "&Configurare formulare", M::NewChild),
              item("mnumnuRapmnuRapBilant", "&Bilant", M::SingleChild),
              item("mnumnuRapmnuRapCPP", "&Cont de Profit si Pierdere", M::SingleChild),
              item("mnuGrafice", "&Grafice", M::NewWindow),
              separator(),
              item("mnuTablouBord", "&Tablou de bord", M::NewChild),
              item("mnuPenalizari", "&Penalizari Clienti", M::NewChild),
              item("mnuCashFlow", "Cash &Flow", M::NewModal),
              item("mnuExecutieBugetara", "Executie &Bugetara", M::NewChild),
              separator(),
              item("mnuDecl294", "Declaratie 394", M::NewChild)}),
        menu("mnuPrelucrari", "&Prelucrari",
             {item("mnuPrelucrariTVA", "&Inchidere TVA", M::SingleChild),
              item("mnuPrelucrariCheVen", "&Inchidere Cheltuieli/Venituri", M::SingleChild),
              item("mnuInchidereLuna", "Inchidere &Luna", M::NewWindowOwned), separator(),
              item("mnuMarcareManuala", "&Marcare Manuala", M::SingleChild),
              item("mnuMarcareAutomata", "Marcare &Automata", M::SingleWindow), separator(),
              item("mnuReevaluare", "&Reevaluare", M::SingleChild),
              item("mnuPrelucrariRedeschidere", "&Redeschidere an", M::SingleChild),
              item("mnuStergereNote", "Stergere Note Contabile", M::NewModalOwned), separator(),
              item("mnuDenominare", "&Denominare"),
              item("mnuReasociereCont", "&Reasociere Cont", M::SingleWindow)}),
        menu("mnuIE", "Import / Export",
             {item("mnuExport", "&Export", M::NewModal), separator(),
              item("mnuImport", "Import", M::NewModal)}),
        menu("mnuIntretinere", "&Intretinere",
             {item("mnuCompactare", "&Compactare"), separator(),
              item("mnuSalvare", "&Salvare", M::NewModalOwned),
              item("mnuRestaurare", "&Restaurare", M::NewModalOwned), separator(),
              item("mnuConexiuni", "&Lista conexiuni", M::NewWindow)}),
        menu("mnuWindow", "&Ferestre",
             {item("mnuWindowCascade", "&Cascada"), item("mnuWindowTileHorizontal", "&Orizontal"),
              item("mnuWindowTileVertical", "&Vertical")}),
        menu("mnuHelp", "&Help",
             {item("mnuHelpContents", "&Continut"),
              item("mnuHelpAbout", "&Informatii", M::SingleModalOwned)}),
    };
}

ToolButton button(const char* command, const char* caption, const char* toolTip, int picture) {
    return ToolButton{QString::fromLatin1(command), QString::fromLatin1(caption),
                      QString::fromLatin1(toolTip), picture};
}

ToolButton gap() { return ToolButton{}; }

const MenuItem* findIn(const std::vector<MenuItem>& items, const QString& name) {
    for (const MenuItem& i : items) {
        if (i.name == name) return &i;
        if (const MenuItem* found = findIn(i.items, name)) return found;
    }
    return nullptr;
}

// The top-level menu holding `name`, or `name` itself when it is a top-level menu.
QString topMenuOf(const QString& name) {
    for (const Menu& m : mainMenus())
        if (m.name == name || findIn(m.items, name)) return m.name;
    return QString();
}

}  // namespace

const std::vector<Menu>& mainMenus() {
    static const std::vector<Menu> menus = buildMenus();
    return menus;
}

const std::vector<ToolButton>& leftToolbar() {
    static const std::vector<ToolButton> buttons = {
        button("mnuFilemnuSocConf", "Configurare ", "Configurare parametrii de lucru ai societatii",
               1),
        gap(),
        button("mnumnuTabelemnuTabConturi", "Plan Conturi", "Planul de Conturi", 2),
        gap(),
        button("mnumnuTabelemnuPrelTerti", "Terti", "Lista Clienti/Furnizori", 3),
        gap(),
        button("mnumnuTabelemnuPrelInreg", "Inregistrari", "Lista inregistrari contabile", 10),
        gap(),
        gap(),
        button("mnumnuPrelDocmnuPrelCumparare", "Cumparari", "Culegere date pentru cumparari", 5),
        gap(),
        button("mnumnuPrelDocmnuPrelVanzare", "Vanzari", "Culegere date pentru vanzari", 6),
        gap(),
        button("mnuBanca", "Banca", "Culegere date din extrasele de banca", 7),
        gap(),
        button("mnuCasa", "Casa", "Culegere date pentru operatiuni de casa", 8),
        gap(),
        button("mnumnuPrelDocmnuPrelDiverse", "Diverse", "Culegere date pentru operatiuni diverse",
               9),
        gap(),
        gap(),
        gap(),
    };
    return buttons;
}

const std::vector<ToolButton>& rightToolbar() {
    static const std::vector<ToolButton> buttons = {
        button("mnumnuRapmnuRapCM", "Carte Mare", "Raport Carte Mare", 10),
        gap(),
        button("mnumnuRapmnuRapBalanta", "Balanta", "Raport Balanta", 11),
        gap(),
        button("mnumnuRapmnuRapJurnale", "Jurnale ", "Raport Jurnale Contabile", 12),
        gap(),
        button("mnumnuRapmnuRapRC", "Registru Casa", "Raport Registru de Casa", 13),
        gap(),
        button("mnuRapmnuSituatieTerti", "Situatie Terti", "Situatie Clienti/Furnizori", 14),
    };
    return buttons;
}

WindowMode windowMode(const QString& command) {
    for (const Menu& m : mainMenus())
        if (const MenuItem* found = findIn(m.items, command)) return found->mode;
    return WindowMode::None;
}

bool isAllowed(const QString& name, int userType) {
    if (userType == 0) return true;
    if (name == QLatin1String("mnuUtilizatori")) return false;
    if (userType == 1) return true;
    if (name == QLatin1String("mnuFilemnuSocCre") || name == QLatin1String("mnuFilemnuSocConf"))
        return false;
    const QString top = topMenuOf(name);
    return top != QLatin1String("mnuPrelucrari") && top != QLatin1String("mnumnuTabele") &&
           top != QLatin1String("mnumnuPrelDoc") && top != QLatin1String("mnuIntretinere");
}

QString helpFile() {
    const QString path = platform::files::findNoCase(platform::files::programFolder(),
                                                     QStringLiteral("dureska.chm"));
    return QFileInfo::exists(path) ? path : QString();
}

}  // namespace shell
