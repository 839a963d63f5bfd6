/*
 * Fills the partner table with made-up Romanian companies and persons and returns the few fields
 * the planner needs of them. For each code in turn the kind is settled first, since it decides the
 * name, the fiscal code and which columns stay null; the row is then drawn, inserted and added to
 * the result. The helpers share one random source, so an added or moved draw changes what is
 * generated after it. The set of names taken lasts for one call.
 */
#include "Partners.h"

#include <QSet>
#include <array>

#include "Names.h"
#include "platform/db/Connection.h"

namespace bench {

using platform::Variant;

namespace {

// In step with kKindWeights, index by index; its order is also that of the first six partners.
constexpr std::array kKinds = {PartnerKind::Client, PartnerKind::Supplier, PartnerKind::Mixed,
                               PartnerKind::Person, PartnerKind::Debtor,   PartnerKind::Creditor};
// Parts of 100: 45 in a hundred of the partners after the sixth are clients.
constexpr std::array kKindWeights = {45, 30, 12, 8, 3, 2};
constexpr int kNameLength = 40;
constexpr int kNameTries = 50;
constexpr int kPartnerCedillaPerMille = 170;

QString digits(Random& random, int count) {
    QString text;
    for (int i = 0; i < count; ++i) text += QLatin1Char(static_cast<char>('0' + random.below(10)));
    return text;
}

// A company's fiscal code: a number and its check digit.
QString fiscalCode(Random& random) {
    // Six to eight digits, so the nine-digit key is matched from the right and its leading digits
    // go unused.
    const QString number = QString::number(random.between(100000, 49999999));
    const QString key = QStringLiteral("753217532");
    int sum = 0;
    for (qsizetype i = 0; i < number.size(); ++i)
        sum += number[number.size() - 1 - i].digitValue() * key[key.size() - 1 - i].digitValue();
    // A remainder of 10 becomes 0. For 100000 the sum is 2, 20 % 11 is 9, and the code is 1000009.
    return number + QString::number(sum * 10 % 11 % 10);
}

// A personal numeric code: sex and century, birth date, county, order number, check digit.
QString personalCode(Random& random) {
    const QDate birth = QDate(1950, 1, 1).addDays(random.below(18000));
    const bool male = random.chance(500);
    const int sex = (birth.year() < 2000 ? 1 : 5) + (male ? 0 : 1);
    QString code = QString::number(sex) + birth.toString(QStringLiteral("yyMMdd")) +
                   QStringLiteral("%1").arg(random.between(1, 46), 2, 10, QLatin1Char('0')) +
                   digits(random, 3);
    // One weight for each of the twelve digits built above; a change to the code's length must
    // change the key too.
    const QString key = QStringLiteral("279146358279");
    int sum = 0;
    for (qsizetype i = 0; i < key.size(); ++i) sum += code[i].digitValue() * key[i].digitValue();
    const int check = sum % 11;
    // A remainder of 10 would take two digits, so it becomes 1.
    return code + QString::number(check == 10 ? 1 : check);
}

QString uniqueName(Random& random, PartnerKind kind, int code, QSet<QString>& taken) {
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        const QString name = kind == PartnerKind::Person ? personName(random) : companyName(random);
        if (name.size() > kNameLength) continue;
        // Compared as slugs, so names that differ only in case, marks or punctuation count as the
        // same.
        const QString key = asciiSlug(name);
        if (taken.contains(key)) continue;
        taken.insert(key);
        return name;
    }
    // After 50 failed tries the code tells the name apart. Cutting at 33 leaves room for a space
    // and six digits within the 40.
    const QString name =
        companyName(random).left(kNameLength - 7) + QStringLiteral(" %1").arg(code);
    taken.insert(asciiSlug(name));
    return name;
}

}  // namespace

std::vector<Partner> writePartners(platform::db::Connection& connection, Random& random, int count,
                                   const QDate& firstDay) {
    const QString insert = QStringLiteral(
        "INSERT INTO Vu_TER (COD, NUME, TIP, CODFISCAL, AD, CP, ORAS, TARA, REPREZ, TELEFON, "
        "EMAIL, BANCA, CONTBANCAR, RegCom, Judet, CNP, UTILIZATOR, DATAC, PF, CT, PlatesteTVA, "
        "UTILIZABIL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'D')");
    std::vector<Partner> partners;
    partners.reserve(static_cast<std::size_t>(count));
    QSet<QString> taken;
    // Codes must run from 1 without gaps: the planner finds a partner at index code - 1.
    for (int code = 1; code <= count; ++code) {
        const PartnerKind kind =
            code <= static_cast<int>(kKinds.size())
                ? kKinds[static_cast<std::size_t>(code - 1)]
                : kKinds[static_cast<std::size_t>(random.weighted(kKindWeights))];
        const bool person = kind == PartnerKind::Person;
        QString name = uniqueName(random, kind, code, taken);
        QString address = streetAddress(random);
        const Place& where = place(random);
        QString city = QString::fromUtf8(where.city);
        QString county = QString::fromUtf8(where.county);
        // One draw for all four texts, so they share one form of ș and ț. It follows uniqueName,
        // which has already recorded the name's slug.
        if (random.chance(kPartnerCedillaPerMille)) {
            name = withCedillas(name);
            address = withCedillas(address);
            city = withCedillas(city);
            county = withCedillas(county);
        }
        // Padded to keep a leading zero: prefix 40 and a draw of 123 give 040123.
        const QString postal = QStringLiteral("%1").arg(
            where.postalPrefix * 1000 + random.below(1000), 6, 10, QLatin1Char('0'));
        const Bank& account = bank(random);
        const QString iban = QStringLiteral("RO") + digits(random, 2) +
                             QLatin1String(account.code) + digits(random, 16);
        const bool vatPayer = !person && random.chance(800);
        const QString tradeRegister = person ? QString()
                                             : QStringLiteral("J%1/%2/%3")
                                                   .arg(where.countyNumber, 2, 10, QLatin1Char('0'))
                                                   .arg(random.between(1, 9999))
                                                   .arg(random.between(1991, firstDay.year() - 1));
        // The first two words make the domain: "Carpați Construct S.R.L." gives
        // "carpaticonstruct", just the 16 letters allowed. Partners may share one.
        const QString email =
            QStringLiteral("%1@%2.ro")
                .arg(person ? QStringLiteral("contact") : QStringLiteral("office"),
                     asciiSlug(name.section(QLatin1Char(' '), 0, 1)).left(16));
        const QString fiscal = person ? personalCode(random) : fiscalCode(random);
        const QString delegate = surname(random);
        const QString phone = QStringLiteral("07") + digits(random, 8);
        const QDate added = firstDay.addDays(-random.between(1, 720));
        // Bound by position, so the values must keep the column order of the insert. A person's
        // numeric code goes to both CODFISCAL and CNP.
        connection.execute(insert, {code,
                                    name,
                                    QString(QLatin1Char(static_cast<char>(kind))),
                                    fiscal,
                                    address,
                                    postal,
                                    city,
                                    QStringLiteral("România"),
                                    delegate,
                                    phone,
                                    email,
                                    QString::fromUtf8(account.name),
                                    iban,
                                    person ? Variant::null() : Variant(tradeRegister),
                                    county,
                                    person ? Variant(fiscal) : Variant::null(),
                                    QStringLiteral("admin"),
                                    added,
                                    person,
                                    vatPayer ? QStringLiteral("RO") : QStringLiteral("  "),
                                    vatPayer});
        partners.push_back({code, kind, name, vatPayer});
    }
    return partners;
}

}  // namespace bench
