/*
 * Makes up Romanian company names, people, addresses, towns and banks by drawing from constant
 * word lists, and offers two text conversions that draw nothing. The generators keep no state of
 * their own: what they return depends on the Random passed in, which each call advances. Changing
 * a list's length, a weight or the number of draws therefore changes the data generated from the
 * same random sequence. Lists with weights are tied to them by position.
 */
#include "Names.h"

#include <array>

namespace bench {

namespace {

// The array's length is deduced and pick() reads it, so an entry can be added without touching a
// count.
constexpr std::array kRoots = {
    "Carpați",   "Dunărea",     "Bucegi",  "Someș",    "Mureș",      "Argeș",   "Ceahlău",
    "Bărăgan",   "Făgăraș",     "Brădet",  "Stejarul", "Izvorul",    "Pădurea", "Câmpia",
    "Răsăritul", "Țara Bârsei", "Nistru",  "Prahova",  "Olt",        "Siret",   "Tisa",
    "Crișana",   "Bistrița",    "Vâlcea",  "Ialomița", "Rarău",      "Semenic", "Retezat",
    "Lotru",     "Jiu",         "Apuseni", "Măgura",   "Ștefănești", "Târnava", "Cerna",
    "Hășmaș",    "Gârla",       "Fântâna", "Mărțișor", "Zăvoi"};

// Follows the root or surname in a company name, once or twice.
constexpr std::array kTrades = {
    "Construct",   "Impex",  "Trans",      "Agro",   "Prod",      "Com",   "Serv", "Logistic",
    "Distribuție", "Comerț", "Tehnic",     "Instal", "Med",       "Print", "Soft", "Consult",
    "Textil",      "Mobilă", "Alimentară", "Grup",   "Metal",     "Farm",  "Auto", "Energie",
    "Design",      "Turism", "Pescăruș",   "Lemn",   "Forestier", "Vinuri"};

// Each form takes the weight at the same position below, so both lists must keep the same length
// and order.
constexpr std::array kForms = {"S.R.L.", "S.A.", "S.N.C.", "S.C.S.", "I.I.", "P.F.A."};
// The weights add up to 100, so they read as percentages: 70 for S.R.L., 12 for S.A.
constexpr std::array kFormWeights = {70, 12, 4, 2, 6, 6};

// Serves people as well as the companies named after a family.
constexpr std::array kSurnames = {
    "Popescu",        "Ionescu",  "Țăranu",    "Știrbu",     "Munteanu", "Răducanu",   "Dumitrescu",
    "Stănescu",       "Mățău",    "Bălănescu", "Căpățână",   "Sârbu",    "Vâlcu",      "Florea",
    "Nițu",           "Oprișan",  "Țurcanu",   "Ștefănescu", "Tănase",   "Iordache",   "Cîrstea",
    "Moldovan",       "Pătrașcu", "Lungu",     "Roșu",       "Năstase",  "Gheorghiță", "Bârlădeanu",
    "Constantinescu", "Mocanu",   "Zamfir",    "Tudose",     "Husar",    "Pîrvu",      "Drăgan",
    "Coman",          "Ilieș",    "Fărcaș",    "Șerban",     "Neagu"};

constexpr std::array kGivenNames = {
    "Ștefan",    "Ion",      "Maria",    "Ioana",      "Mihai",    "Andrei",  "Elena",
    "Cătălin",   "Răzvan",   "Tudor",    "Bogdan",     "Irina",    "Anca",    "Costică",
    "Florența",  "Dănuț",    "Ilie",     "Gheorghiță", "Mădălina", "Ramona",  "Aurelia",
    "Constanța", "Radu",     "Petruța",  "Nicoleta",   "Sorin",    "Viorica", "Lucian",
    "Alexandru", "Gabriela", "Sânziana", "Horia",      "Ținca",    "Marian",  "Oana",
    "Șerban",    "Cristina", "Vasile",   "Emilia",     "Tiberiu"};

// Each entry carries its own kind of street, so the address needs only a number after it.
constexpr std::array kStreets = {
    "Str. Mihai Eminescu", "Bd. Ștefan cel Mare", "Str. Tudor Vladimirescu", "Calea Victoriei",
    "Str. Avram Iancu",    "Bd. Unirii",          "Str. Mărășești",          "Str. Horea",
    "Str. Gării",          "Str. Morii",          "Aleea Trandafirilor",     "Str. Câmpului",
    "Str. Păcii",          "Str. Libertății",     "Str. Independenței",      "Șos. Olteniței",
    "Str. Lalelelor",      "Str. Republicii",     "Str. Mioriței",           "Str. Țesătorilor"};

// Town, county and numbers are drawn as one row, which keeps them consistent with each other. The
// length is fixed at 24 and must match the weights.
constexpr std::array<Place, 24> kPlaces = {{{"București", "București", 40, 10},
                                            {"Cluj-Napoca", "Cluj", 12, 400},
                                            {"Iași", "Iași", 22, 700},
                                            {"Timișoara", "Timiș", 35, 300},
                                            {"Constanța", "Constanța", 13, 900},
                                            {"Brașov", "Brașov", 8, 500},
                                            {"Craiova", "Dolj", 16, 200},
                                            {"Galați", "Galați", 17, 800},
                                            {"Ploiești", "Prahova", 29, 100},
                                            {"Oradea", "Bihor", 5, 410},
                                            {"Brăila", "Brăila", 9, 810},
                                            {"Arad", "Arad", 2, 310},
                                            {"Pitești", "Argeș", 3, 110},
                                            {"Sibiu", "Sibiu", 32, 550},
                                            {"Bacău", "Bacău", 4, 600},
                                            {"Târgu Mureș", "Mureș", 26, 540},
                                            {"Baia Mare", "Maramureș", 24, 430},
                                            {"Buzău", "Buzău", 10, 120},
                                            {"Botoșani", "Botoșani", 7, 710},
                                            {"Suceava", "Suceava", 33, 720},
                                            {"Piatra Neamț", "Neamț", 27, 610},
                                            {"Focșani", "Vrancea", 39, 620},
                                            {"Târgoviște", "Dâmbovița", 15, 130},
                                            {"Râmnicu Vâlcea", "Vâlcea", 38, 240}}};
// One weight per row of kPlaces, in the same order. They add up to 108, not 100: București gets 30
// of 108, about 28 in a hundred.
constexpr std::array kPlaceWeights = {30, 8, 6, 6, 5, 5, 4, 4, 4, 3, 2, 3,
                                      3,  3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2};

// Name and bank code stay paired in a row, and the banks are drawn with equal chance.
constexpr std::array<Bank, 10> kBanks = {{{"Banca Transilvania", "BTRL"},
                                          {"BCR", "RNCB"},
                                          {"BRD - Groupe Société Générale", "BRDE"},
                                          {"ING Bank", "INGB"},
                                          {"Raiffeisen Bank", "RZBR"},
                                          {"CEC Bank", "CECE"},
                                          {"UniCredit Bank", "BACX"},
                                          {"Alpha Bank", "BUCU"},
                                          {"Libra Internet Bank", "BREL"},
                                          {"Garanti BBVA", "UGBI"}}};

// A template because arrays of different lengths are different types. Each entry has the same
// chance; the list must not be empty, as there would be no valid index.
template <typename List>
QString pick(Random& random, const List& list) {
    return QString::fromUtf8(list[static_cast<std::size_t>(random.below(list.size()))]);
}

}  // namespace

// Joins a root or surname, one or two trades and a legal form with single spaces, as in "Olt Agro
// S.R.L.".
QString companyName(Random& random) {
    // Shape 0, half the names, is root and trade; shape 1, 30 in 100, has a second trade; shape 2,
    // 20 in 100, starts with a surname instead of a root.
    const int shape = random.weighted(std::array{50, 30, 20});
    QString name = shape == 2 ? pick(random, kSurnames) : pick(random, kRoots);
    name += QLatin1Char(' ') + pick(random, kTrades);
    // Drawn independently of the first trade, so the two may be equal.
    if (shape == 1) name += QLatin1Char(' ') + pick(random, kTrades);
    return name + QLatin1Char(' ') +
           QString::fromUtf8(kForms[static_cast<std::size_t>(random.weighted(kFormWeights))]);
}

QString surname(Random& random) { return pick(random, kSurnames); }

// Gives surname, initial and given name, in that order. The separate statements fix the order of
// the first two draws before the given name is drawn.
QString personName(Random& random) {
    const QString family = pick(random, kSurnames);
    // An offset of 0 gives A and 25 gives Z; the initial is unrelated to the given name that
    // follows.
    const QChar initial = QLatin1Char(static_cast<char>('A' + random.below(26)));
    return family + QLatin1Char(' ') + initial + QStringLiteral(". ") + pick(random, kGivenNames);
}

QString streetAddress(Random& random) {
    return pick(random, kStreets) + QStringLiteral(" nr. ") +
           QString::number(random.between(1, 180));
}

// Returns a reference into the constant table, so it stays valid and nothing is copied.
const Place& place(Random& random) {
    return kPlaces[static_cast<std::size_t>(random.weighted(kPlaceWeights))];
}

const Bank& bank(Random& random) {
    return kBanks[static_cast<std::size_t>(random.below(kBanks.size()))];
}

// Replaces the comma-below letters ș, ț, Ș and Ț by their cedilla forms, one character for one, so
// the length stays the same: "Iași" becomes "Iaşi". The parameter is a copy, which leaves the
// caller's string alone. Only precomposed letters match; a base letter followed by a combining
// comma passes unchanged.
QString withCedillas(QString text) {
    return text.replace(QChar(0x0219), QChar(0x015F))
        .replace(QChar(0x021B), QChar(0x0163))
        .replace(QChar(0x0218), QChar(0x015E))
        .replace(QChar(0x021A), QChar(0x0162));
}

// Keeps only lower-case letters a to z and digits, so "Țara Bârsei" gives "tarabarsei". Different
// texts can share a slug, and a text without such characters gives an empty one.
QString asciiSlug(const QString& text) {
    QString slug;
    // Form D splits an accented letter into its base and a combining mark: ș becomes s and a mark.
    // The test below then keeps the s and drops the mark; without the split the whole letter would
    // be lost.
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        const QChar lower = c.toLower();
        if ((lower >= QLatin1Char('a') && lower <= QLatin1Char('z')) || lower.isDigit())
            slug += lower;
    }
    return slug;
}

}  // namespace bench
