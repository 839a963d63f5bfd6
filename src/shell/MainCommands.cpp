/*
 * The main window's menus and toolbars are kept as fixed tables, and questions about a command are
 * answered by searching them. The item name is the key that ties everything together: toolbar
 * buttons refer to menu items by it, and the rights test uses it to find the top-level menu a
 * command sits in. Each table is built on its first use and then lives until the program ends, so
 * references and pointers into it stay valid.
 */
#include "shell/MainCommands.h"

namespace shell {

namespace {

// The empty item list is what marks the entry as a command. In the captions "&" stands before the
// access key letter.
MenuItem item(const char* name, const char* caption) {
    return MenuItem{QString::fromLatin1(name), QString::fromLatin1(caption), {}};
}

MenuItem separator() { return MenuItem{}; }

// `items` must not be empty, since isMenuCommand() would then take the submenu header for a
// command.
MenuItem submenu(const char* name, const char* caption, std::vector<MenuItem> items) {
    return MenuItem{QString::fromLatin1(name), QString::fromLatin1(caption), std::move(items)};
}

Menu menu(const char* name, const char* caption, std::vector<MenuItem> items) {
    return Menu{QString::fromLatin1(name), QString::fromLatin1(caption), std::move(items)};
}

// The order of the lists is the order on the bar and within each menu. Names must be unique across
// all menus, because a search stops at the first match and a second entry of the same name would
// never be found. Renaming an item also means changing the toolbar buttons that run it, and
// renaming one of the names compared in isAllowed() changes who may use it.
std::vector<Menu> buildMenus() {
    return {
        menu("mnuFile", "&Societate",
             {item("mnuFilemnuSocCre", "&Creare"), item("mnuFilemnuSocConf", "Con&figurare"),
              item("mnuUtilizatori", "&Utilizatori"), separator(), item("mnuFileExit", "&Iesire")}),
        menu("mnuView", "&Afisare",
             {separator(), item("mnuViewStatusBar", "&Bara de Stare"),
              item("mnuViewLeftBar", "Bara &Stanga"), item("mnuViewRightBar", "Bara &Dreapta")}),
        menu("mnumnuTabele", "&Tabele",
             {item("mnumnuTabelemnuTabConturi", "&Plan de Conturi"),
              submenu("mnuTabCentreCost", "&Centre de Cost",
                      {item("mnuBugete", "&Bugete"), item("mnuTrezorerie", "&Trezorerie")}),
              separator(), item("mnumnuTabelemnuPrelJurnale", "&Jurnale"),
              item("mnumnuTabelemnuTabTVA", "&TVA"), item("mnumnuTabelemnuPrelValuta", "&Valute"),
              separator(), item("mnumnuTabelemnuPrelTerti", "&Terti"),
              item("mnumnuTabelemnuPrelInreg", "&Inregistrari")}),
        menu("mnumnuPrelDoc", "&Culegeri",
             {item("mnumnuPrelDocmnuPrelCumparare", "&Cumparare"),
              item("mnumnuPrelDocmnuPrelVanzare", "&Vanzare"), separator(),
              item("mnuBanca", "&Banca"), item("mnuCasa", "&Casa"), separator(),
              item("mnumnuPrelDocmnuPrelDiverse", "&Diverse")}),
        menu("mnumnuRap", "&Rapoarte",
             {item("mnumnuRapmnuRapJurnale", "&Jurnale"),
              item("mnuRapRJ", "Re&gistru Jurnale"),
              separator(),
              item("mnumnuRapmnuRapCM", "&Carte Mare"),
              item("mnumnuRapmnuRapBalanta", "&Balante"),
              item("mnuRapmnuSituatieTerti", "&Situatie Terti"),
              separator(),
              item("mnumnuRapmnuRapRC", "&Registru de Casa"),
              separator(),
              item("mnumnuRapmnuJCT", "Jurnal &Cumparari TVA"),
              item("mnumnuRapmnuRapJVT", "Jurnal &Vanzari TVA"),
              separator(),
              submenu("mnuDeclaratieTVA", "&Declaratie TVA",
                      {item("mnuConfTVA", "&Configurare"), item("mnuListareTVA", "&Listare")}),
              item("mnumnuRapmnuRapImp", "Declaratie &Impozit"),
              separator(),
              item("RapConfigurare", "&Configurare formulare"),
              item("mnumnuRapmnuRapBilant", "&Bilant"),
              item("mnumnuRapmnuRapCPP", "&Cont de Profit si Pierdere"),
              item("mnuGrafice", "&Grafice"),
              separator(),
              item("mnuTablouBord", "&Tablou de bord"),
              item("mnuPenalizari", "&Penalizari Clienti"),
              item("mnuCashFlow", "Cash &Flow"),
              item("mnuExecutieBugetara", "Executie &Bugetara"),
              separator(),
              item("mnuDecl294", "Declaratie 394")}),
        menu("mnuPrelucrari", "&Prelucrari",
             {item("mnuPrelucrariTVA", "&Inchidere TVA"),
              item("mnuPrelucrariCheVen", "&Inchidere Cheltuieli/Venituri"),
              item("mnuInchidereLuna", "Inchidere &Luna"), separator(),
              item("mnuMarcareManuala", "&Marcare Manuala"),
              item("mnuMarcareAutomata", "Marcare &Automata"), separator(),
              item("mnuReevaluare", "&Reevaluare"),
              item("mnuPrelucrariRedeschidere", "&Redeschidere an"),
              item("mnuStergereNote", "Stergere Note Contabile"), separator(),
              item("mnuDenominare", "&Denominare"), item("mnuReasociereCont", "&Reasociere Cont")}),
        menu("mnuIE", "Import / Export",
             {item("mnuExport", "&Export"), separator(), item("mnuImport", "Import")}),
        menu("mnuIntretinere", "&Intretinere",
             {item("mnuCompactare", "&Compactare"), separator(), item("mnuSalvare", "&Salvare"),
              item("mnuRestaurare", "&Restaurare"), separator(),
              item("mnuConexiuni", "&Lista conexiuni")}),
        menu("mnuWindow", "&Ferestre",
             {item("mnuWindowCascade", "&Cascada"), item("mnuWindowTileHorizontal", "&Orizontal"),
              item("mnuWindowTileVertical", "&Vertical")}),
        menu("mnuHelp", "&Help",
             {item("mnuHelpContents", "&Continut"), item("mnuHelpAbout", "&Informatii")}),
    };
}

// `command` must repeat the name of a menu item exactly, including case; nothing here checks that
// it does.
ToolButton button(const char* command, const char* caption, const char* toolTip, int picture) {
    return ToolButton{QString::fromLatin1(command), QString::fromLatin1(caption),
                      QString::fromLatin1(toolTip), picture};
}

// A gap takes up a position of its own in the toolbar's list, so adding or removing one shifts the
// index of the buttons after it.
ToolButton gap() { return ToolButton{}; }

// Searches depth first, testing an entry before its children, and returns null when the name is
// not found. The pointer leads into the vector passed in and is valid only while that vector lives
// unchanged.
const MenuItem* findIn(const std::vector<MenuItem>& items, const QString& name) {
    for (const MenuItem& i : items) {
        if (i.name == name) return &i;
        if (const MenuItem* found = findIn(i.items, name)) return found;
    }
    return nullptr;
}

// The top-level menu holding `name`, or `name` itself when it is a top-level menu.
QString topMenuOf(const QString& name) {
    // "mnuBugete" lies in the submenu "mnuTabCentreCost" of "mnumnuTabele", so the result is
    // "mnumnuTabele"; the submenu's own name gives the same.
    for (const Menu& m : mainMenus())
        if (m.name == name || findIn(m.items, name)) return m.name;
    return QString();
}

}  // namespace

const std::vector<Menu>& mainMenus() {
    // The static is initialised once, at the first call, so callers do not depend on the
    // initialisation order of globals and share one object.
    static const std::vector<Menu> menus = buildMenus();
    return menus;
}

const std::vector<ToolButton>& leftToolbar() {
    // Positions count the gaps: "Inregistrari" is at index 6 and "Cumparari" at 9, after two gaps
    // in a row. The three gaps at the end bring the list to 21 positions.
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
    // Buttons stand at the even indexes 0 to 8 with a gap between them. Picture number 10 is also
    // given to "Inregistrari" on the left toolbar.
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

// Only the items below the top-level menus are searched, so "mnuFile" gives false like the submenu
// "mnuTabCentreCost", while "mnuBugete" inside that submenu gives true.
bool isMenuCommand(const QString& name) {
    for (const Menu& m : mainMenus())
        if (const MenuItem* found = findIn(m.items, name)) return found->items.empty();
    return false;
}

// The tests run from the widest rights to the narrowest, and their order matters: the users window
// is refused before type 1 is let through, which leaves it to type 0 alone.
bool isAllowed(const QString& name, int userType) {
    if (userType == 0) return true;
    if (name == QLatin1String("mnuUtilizatori")) return false;
    if (userType == 1) return true;
    // These two are refused by name and not through their top-level menu, because "mnuFile" also
    // holds the exit command, which stays open to the remaining types.
    if (name == QLatin1String("mnuFilemnuSocCre") || name == QLatin1String("mnuFilemnuSocConf"))
        return false;
    const QString top = topMenuOf(name);
    // The closed menus are listed and the others stay open, so a new top-level menu is open to
    // these types until it is added here. For type 2, "mnuBanca" leads to "mnumnuPrelDoc" and is
    // refused, while "mnuRapRJ" leads to "mnumnuRap" and is allowed. A closed menu's own name is
    // refused too, since topMenuOf() returns it unchanged.
    return top != QLatin1String("mnuPrelucrari") && top != QLatin1String("mnumnuTabele") &&
           top != QLatin1String("mnumnuPrelDoc") && top != QLatin1String("mnuIntretinere");
}

}  // namespace shell
