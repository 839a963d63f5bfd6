// Makes a synthetic company file: make_company --lines 1000000 --partners 20000 --output x.mdb
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <cstdio>
#include <exception>

#include "SyntheticCompany.h"
#include "platform/Error.h"

namespace {

// The value of a numeric option, or a usage error.
template <typename Number>
Number number(const QCommandLineParser& parser, const QString& name, Number fallback) {
    // An absent option returns the fallback unparsed. A present one must be a whole decimal
    // integer, so "1e6" or an empty value is a usage error.
    if (!parser.isSet(name)) return fallback;
    bool ok = false;
    const qlonglong value = parser.value(name).toLongLong(&ok);
    if (!ok) throw std::invalid_argument("--" + name.toStdString() + " takes a number");
    return static_cast<Number>(value);
}

// Options not given keep a default, set either here or by the initialisers of CompanyOptions. A
// malformed number or date throws std::invalid_argument, which main reports; ranges are left to
// makeCompany.
bench::CompanyOptions readOptions(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes a synthetic company file from the template; the same arguments give the same "
        "file."));
    parser.addHelpOption();
    const auto option = [&](const char* name, const char* help, const char* value) {
        // The third argument names the option's value; being non-empty, it makes Qt expect a value
        // after the option instead of treating it as a switch.
        parser.addOption({QLatin1String(name), QLatin1String(help), QLatin1String(value)});
    };
    option("lines", "Journal lines to make (default 100000).", "n");
    option("notes", "Notes to make, instead of a number of lines.", "n");
    option("partners", "Partners (default 2000, at least 6).", "n");
    option("years", "Years of entries up to the month of --until (default 1).", "n");
    option("seed", "Seed of the random draws (default 1).", "n");
    option("cash-transfers", "Cash transfers to or from the bank among the notes (default 0).",
           "n");
    option("paid-in-lei",
           "One currency invoice in so many paid in lei under its reference (default 0: none).",
           "n");
    option("until", "Last entry date, yyyy-mm-dd (default today).", "date");
    option("output", "The company file to write (default Synthetic.mdb).", "file");
    option("template", "The template company file.", "file");
    // Ends the program itself on --help or an unknown option, so the code below sees only options
    // declared above.
    parser.process(app);

    bench::CompanyOptions options;
    // Read before lines, whose default depends on it: --notes 500 alone leaves lines at 0, so the
    // notes set the size, while neither option gives 100000 lines.
    options.notes = number<std::int64_t>(parser, QStringLiteral("notes"), 0);
    options.lines =
        number<std::int64_t>(parser, QStringLiteral("lines"), options.notes > 0 ? 0 : 100000);
    options.partners = number<int>(parser, QStringLiteral("partners"), options.partners);
    options.years = number<int>(parser, QStringLiteral("years"), options.years);
    options.seed = number<std::uint64_t>(parser, QStringLiteral("seed"), options.seed);
    options.cashTransfers = number<std::int64_t>(parser, QStringLiteral("cash-transfers"), 0);
    options.paidInLeiEvery = number<int>(parser, QStringLiteral("paid-in-lei"), 0);
    if (parser.isSet(QStringLiteral("until"))) {
        // A bad date has to be refused here: makeCompany takes an invalid date to mean none was
        // given and would quietly use today.
        options.until = QDate::fromString(parser.value(QStringLiteral("until")), Qt::ISODate);
        if (!options.until.isValid()) throw std::invalid_argument("--until takes yyyy-mm-dd");
    }
    options.output = parser.isSet(QStringLiteral("output")) ? parser.value(QStringLiteral("output"))
                                                            : QStringLiteral("Synthetic.mdb");
    // The macro must expand to a string literal, since QStringLiteral builds its string at compile
    // time.
    options.templateFile = parser.isSet(QStringLiteral("template"))
                               ? parser.value(QStringLiteral("template"))
                               : QStringLiteral(DURESKA_TEMPLATE_DB);
    return options;
}

void print(const bench::CompanyOptions& options, const bench::CompanySummary& made) {
    QTextStream out(stdout);
    out << "file: " << options.output << '\n'
        << "period: " << made.firstDay.toString(Qt::ISODate) << " .. "
        << made.lastDay.toString(Qt::ISODate) << '\n'
        << "accounts: " << made.accounts << '\n'
        << "partners: " << made.partners << '\n'
        << "notes: " << made.notes << '\n'
        << "lines: " << made.lines << '\n'
        << "invoices: " << made.invoices << '\n'
        << "settled: " << made.settled << '\n'
        << "busy partner: " << made.busyPartner << " \"" << made.busyPartnerName << "\", "
        << made.busyPartnerLines << " lines\n"
        << "document: " << made.document << ", partner " << made.documentPartner << ", "
        << made.documentLines << " lines\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Must exist before readOptions, whose parser takes the arguments from it.
    QCoreApplication app(argc, argv);
    try {
        // Inside the try block, so that usage errors also end in a message and exit code 1.
        const bench::CompanyOptions options = readOptions(app);
        QElapsedTimer clock;
        clock.start();
        const bench::CompanySummary made = bench::makeCompany(options);
        print(options, made);
        // The time covers making the file and printing the summary, not reading the options. It
        // goes to stderr, so the varying figure stays out of the summary on stdout.
        std::fprintf(stderr, "made in %.1f s\n", static_cast<double>(clock.elapsed()) / 1000.0);
        return 0;
    } catch (const platform::Error& e) {
        // A file that cannot be replaced or written ends up here, its text taken from
        // description(); refused options reach the handler below.
        std::fprintf(stderr, "make_company: %s\n", qPrintable(e.description()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_company: %s\n", e.what());
    }
    // Reached only after one of the handlers has printed its message.
    return 1;
}
