#pragma once

// Sort keys and filter criteria of a Recordset, read from their text forms.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Variant.h"

namespace platform::db {

// Resolves a field name to its position; -1 when there is no such field.
using FieldLookup = std::function<int(const QString&)>;

struct SortKey {
    int field;
    bool descending;
};

// "COL1 ASC, COL2 DESC, [Col 3]"; an empty text gives no keys.
std::vector<SortKey> parseSort(const QString& spec, const FieldLookup& lookup);

// "COL op value [AND|OR ...]" with parentheses; op one of = <> < > <= >= LIKE; values
// 'text' ('' for a quote), #dd.MM.yyyy# or #yyyy-MM-dd#, numbers. LIKE takes * and % for any
// run of characters. Texts compare without regard to letter case; Null matches nothing.
class Criteria {
public:
    Criteria(const QString& text, const FieldLookup& lookup);
    ~Criteria();
    Criteria(Criteria&&) noexcept;
    Criteria& operator=(Criteria&&) noexcept;

    bool matches(const Variant* row) const;

    struct Node;

private:
    std::unique_ptr<Node> root_;
};

}  // namespace platform::db
