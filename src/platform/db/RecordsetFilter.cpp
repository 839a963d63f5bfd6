/*
 * Turns the text of a sort or filter into structures that can be applied to rows of Variants.
 * Filter text goes through a recursive-descent parser that builds a tree of And, Or and comparison
 * nodes, which is then walked for each row tested. Field names are resolved to positions through
 * the caller's lookup during parsing, so an unknown name fails at once with 3265 and matching
 * needs no lookup. Malformed text raises 3001. Sort text is simply split at commas into keys, in
 * order of precedence.
 */
#include "platform/db/RecordsetFilter.h"

#include <optional>

#include "platform/Error.h"
#include "platform/RoText.h"
#include "platform/db/Handle.h"

namespace platform::db {

namespace {

[[noreturn]] void badArguments() {
    raiseError(3001, QStringLiteral(
                         "Arguments are of the wrong type, are out of acceptable range, or are in "
                         "conflict with one another."));
}

[[noreturn]] void noSuchField(const QString& name) {
    raiseError(3265, QStringLiteral(
                         "Item cannot be found in the collection corresponding to the requested "
                         "name or ordinal.") +
                         QStringLiteral(" (") + name + QLatin1Char(')'));
}

// Turns the lookup's negative result into an error, so the positions stored in nodes and sort keys
// can be used as indexes without another check.
int resolve(const FieldLookup& lookup, const QString& name) {
    const int field = lookup(name);
    if (field < 0) noSuchField(name);
    return field;
}

// Takes off one pair of brackets: "[Col 3]" gives "Col 3". Blanks inside the brackets are kept.
QString unbracket(const QString& name) {
    const QString t = name.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2);
    return t;
}

enum class Op { Eq, Ne, Lt, Gt, Le, Ge, Like };

// Text turned into a number or date when the other side of the comparison is one.
Variant coerce(const Variant& value, const Variant& other) {
    // Only text is converted; a number or date on this side is left for the other side to adapt
    // to.
    if (!value.isText()) return value;
    try {
        if (other.isNumber()) {
            bool ok = false;
            const double d = value.toText().trimmed().toDouble(&ok);
            // The plain reading with a decimal point is tried first. The Variant's own conversion
            // is the fallback, and an Error from it ends in the catch below.
            return ok ? Variant(d) : Variant(value.toDouble());
        }
        if (other.isDate()) return Variant(value.toDateTime());
    } catch (const Error&) {
        // not a number or date: compared as text
    }
    return value;
}

// Gives the sign of field against literal, or nothing for a Null field. Each side is coerced
// towards the other's original type, so the text "10" against the number 9 compares as numbers and
// is greater, where as text it would be less.
std::optional<int> compareValues(const Variant& field, const Variant& literal) {
    if (field.isNull()) return std::nullopt;
    const Variant a = coerce(field, literal), b = coerce(literal, field);
    if ((a.isNumber() && b.isNumber()) || (a.isDate() && b.isDate()) || (a.isText() && b.isText()))
        return Variant::compare(a, b);
    // Pairs that still differ in type, such as unreadable text against a number, are compared as
    // text without regard to case.
    return roCompareNoCase(a.toText(), b.toText());
}

// * and % stand for any run of characters; both texts already upper-cased.
bool wildcardMatch(const QString& text, const QString& pattern) {
    // starP is the last star met and starT the text position where its run currently ends. Only
    // the last star needs retrying. For "ABBC" and "*BC" the run grows from nothing to "A" to
    // "AB", after which "BC" matches.
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    auto isStar = [&](qsizetype i) {
        return pattern[i] == QLatin1Char('*') || pattern[i] == QLatin1Char('%');
    };
    while (t < text.size()) {
        if (p < pattern.size() && isStar(p)) {
            starP = p++;
            starT = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (starP >= 0) {
            // On a mismatch the last star swallows one more character, and the pattern resumes
            // just after it.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && isStar(p)) ++p;
    // The whole text has to be covered: "AB" does not match "ABC", while "AB*" does.
    return p == pattern.size();
}

}  // namespace

// And and Or nodes use both children; a Compare node uses field, op and value and has no children.
struct Criteria::Node {
    enum class Kind { Compare, And, Or } kind = Kind::Compare;
    int field = -1;
    Op op = Op::Eq;
    Variant value;
    std::unique_ptr<Node> left, right;

    bool matches(const Variant* row) const {
        switch (kind) {
            case Kind::And:
                return left->matches(row) && right->matches(row);
            case Kind::Or:
                return left->matches(row) || right->matches(row);
            case Kind::Compare:
                break;
        }
        const Variant& v = row[field];
        // The parser has already upper-cased the pattern, so only the field's text is converted
        // here.
        if (op == Op::Like)
            return !v.isNull() && wildcardMatch(roUpper(v.toText()), value.toText());
        const std::optional<int> c = compareValues(v, value);
        // A Null field fails every operator, so <> does not select Nulls either.
        if (!c) return false;
        switch (op) {
            case Op::Eq:
                return *c == 0;
            case Op::Ne:
                return *c != 0;
            case Op::Lt:
                return *c < 0;
            case Op::Gt:
                return *c > 0;
            case Op::Le:
                return *c <= 0;
            case Op::Ge:
                return *c >= 0;
            case Op::Like:
                break;
        }
        return false;
    }
};

namespace {

// One position, i_, is shared by all the methods, each of which leaves it just after what it
// consumed. The text and the lookup are held by reference and must outlive the parser.
class Parser {
public:
    Parser(const QString& text, const FieldLookup& lookup) : s_(text), lookup_(lookup) {}

    std::unique_ptr<Criteria::Node> parse() {
        auto node = expression();
        skipBlanks();
        // Text left over after a complete expression is an error, as in "A = 1 B".
        if (i_ != s_.size()) badArguments();
        return node;
    }

private:
    using NodePtr = std::unique_ptr<Criteria::Node>;

    // OR is handled here and AND one level down, so AND binds tighter: "A = 1 OR B = 2 AND C = 3"
    // becomes Or(A, And(B, C)).
    NodePtr expression() {
        NodePtr node = term();
        while (keyword("OR")) node = join(Criteria::Node::Kind::Or, std::move(node), term());
        return node;
    }

    NodePtr term() {
        NodePtr node = factor();
        while (keyword("AND")) node = join(Criteria::Node::Kind::And, std::move(node), factor());
        return node;
    }

    static NodePtr join(Criteria::Node::Kind kind, NodePtr left, NodePtr right) {
        auto node = std::make_unique<Criteria::Node>();
        node->kind = kind;
        node->left = std::move(left);
        node->right = std::move(right);
        return node;
    }

    NodePtr factor() {
        skipBlanks();
        if (peek() == QLatin1Char('(')) {
            ++i_;
            NodePtr node = expression();
            skipBlanks();
            if (peek() != QLatin1Char(')')) badArguments();
            ++i_;
            return node;
        }
        auto node = std::make_unique<Criteria::Node>();
        node->field = resolve(lookup_, fieldName());
        node->op = op();
        node->value = literal();
        // Upper-cased once here rather than for each row. A number after LIKE becomes text in the
        // same way.
        if (node->op == Op::Like) node->value = roUpper(node->value.toText());
        return node;
    }

    QString fieldName() {
        skipBlanks();
        const qsizetype start = i_;
        // Everything up to the closing bracket is the name, so it may hold blanks or signs that
        // would otherwise end it.
        if (peek() == QLatin1Char('[')) {
            const qsizetype end = s_.indexOf(QLatin1Char(']'), i_);
            if (end < 0) badArguments();
            i_ = end + 1;
            return s_.mid(start + 1, end - start - 1);
        }
        while (i_ < s_.size() && (s_[i_].isLetterOrNumber() || s_[i_] == QLatin1Char('_') ||
                                  s_[i_] == QLatin1Char('.')))
            ++i_;
        if (i_ == start) badArguments();
        return s_.mid(start, i_ - start);
    }

    Op op() {
        skipBlanks();
        if (keyword("LIKE")) return Op::Like;
        // The two-character operators come first; otherwise "<=" would be taken as "<" and the
        // literal would start at "=".
        static const std::pair<const char*, Op> ops[] = {{"<>", Op::Ne}, {"<=", Op::Le},
                                                         {">=", Op::Ge}, {"=", Op::Eq},
                                                         {"<", Op::Lt},  {">", Op::Gt}};
        for (const auto& [text, op] : ops) {
            if (QStringView(s_).mid(i_).startsWith(QLatin1String(text))) {
                i_ += static_cast<qsizetype>(qstrlen(text));
                return op;
            }
        }
        badArguments();
    }

    Variant literal() {
        skipBlanks();
        if (peek() == QLatin1Char('\'')) return quoted();
        if (peek() == QLatin1Char('#')) {
            const qsizetype end = s_.indexOf(QLatin1Char('#'), i_ + 1);
            if (end < 0) badArguments();
            const QString text = s_.mid(i_ + 1, end - i_ - 1).trimmed();
            i_ = end + 1;
            for (const char* mask : {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd"}) {
                const QDate date = QDate::fromString(text, QLatin1String(mask));
                if (date.isValid()) return date;
            }
            badArguments();
        }
        // Takes any run of digits, signs and points and leaves the checking to the conversions:
        // "12" becomes a whole number, "1.5" a double, and "1-2" fails both. A whole number too
        // large for 64 bits also becomes a double.
        const qsizetype start = i_;
        while (i_ < s_.size() && (s_[i_].isDigit() || QStringLiteral("+-.").contains(s_[i_]))) ++i_;
        const QString text = s_.mid(start, i_ - start);
        bool ok = false;
        if (const qlonglong whole = text.toLongLong(&ok); ok) return Variant(whole);
        if (const double d = text.toDouble(&ok); ok) return Variant(d);
        badArguments();
    }

    QString quoted() {
        QString text;
        for (++i_; i_ < s_.size(); ++i_) {
            if (s_[i_] == QLatin1Char('\'')) {
                // A doubled quote stands for one and the text goes on: 'it''s' gives it's.
                if (i_ + 1 < s_.size() && s_[i_ + 1] == QLatin1Char('\'')) {
                    text += QLatin1Char('\'');
                    ++i_;
                } else {
                    ++i_;
                    return text;
                }
            } else {
                text += s_[i_];
            }
        }
        badArguments();
    }

    // Consumes the word only when it stands alone, so the start of "ORDER" is not read as OR.
    // Blanks are skipped even when the word is not found.
    bool keyword(const char* word) {
        skipBlanks();
        const QLatin1String w(word);
        if (!QStringView(s_).mid(i_).startsWith(w, Qt::CaseInsensitive)) return false;
        const qsizetype after = i_ + w.size();
        if (after < s_.size() && (s_[after].isLetterOrNumber() || s_[after] == QLatin1Char('_')))
            return false;
        i_ = after;
        return true;
    }

    void skipBlanks() {
        while (i_ < s_.size() && s_[i_].isSpace()) ++i_;
    }

    // At the end of the text this yields a null character, which equals none of the characters the
    // callers test for.
    QChar peek() const { return i_ < s_.size() ? s_[i_] : QChar(); }

    const QString& s_;
    const FieldLookup& lookup_;
    qsizetype i_ = 0;
};

}  // namespace

Criteria::Criteria(const QString& text, const FieldLookup& lookup)
    : root_(Parser(text, lookup).parse()) {}
// Defaulted here, where Node is complete, because unique_ptr needs the full type to destroy it.
Criteria::~Criteria() = default;
Criteria::Criteria(Criteria&&) noexcept = default;
Criteria& Criteria::operator=(Criteria&&) noexcept = default;

bool Criteria::matches(const Variant* row) const { return root_->matches(row); }

// Empty parts are skipped, so "A,,B" gives two keys, but a part holding only blanks raises 3001.
// The direction word needs a blank before it, so a column called ASC can be named alone. Commas
// split inside brackets too.
std::vector<SortKey> parseSort(const QString& spec, const FieldLookup& lookup) {
    std::vector<SortKey> keys;
    for (const QString& part : spec.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QString name = part.trimmed();
        bool descending = false;
        for (const char* word : {" ASC", " DESC"}) {
            if (name.endsWith(QLatin1String(word), Qt::CaseInsensitive)) {
                descending = qstrcmp(word, " DESC") == 0;
                name.chop(static_cast<qsizetype>(qstrlen(word)));
            }
        }
        if (name.trimmed().isEmpty()) badArguments();
        keys.push_back(SortKey{resolve(lookup, unbracket(name)), descending});
    }
    return keys;
}

}  // namespace platform::db
