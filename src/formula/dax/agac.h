// The expression tree of a DAX text.
//
// A node is made once by the parser and never changed: nodes are shared
// through std::shared_ptr<const DaxDugum>, so one parsed measure can be read
// by any number of threads at once, and a subtree can be kept by itself.
// The tree says what was written and nothing more: names are kept as
// written (matched later through adAnahtari), and whether a name is a
// table, a column or a measure of the model is the evaluator's business.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dengemat::dax {

struct DaxDugum;
using DaxIfade = std::shared_ptr<const DaxDugum>;

// The calls the parser makes for forms that are not function calls.
// A bare table name or bare word ("Hesap", "ASC BLANKS FIRST", "DAY"): one
// Str argument holding the word.
inline constexpr std::string_view tabloCagrisi = "__TABLE__";
// A table constructor { e1, e2, ... }: the elements as arguments, a nested
// constructor standing for a row.
inline constexpr std::string_view satirKumesiCagrisi = "__ROWSET__";
// x IN t: the two operands. x NOT IN t is NOT over this call.
inline constexpr std::string_view icindeCagrisi = "__IN__";

// num: a number.
struct Num {
    double deger;
};
// str: a text; also an empty argument (f(1,,2)).
struct Str {
    std::string deger;
};
// bool: TRUE or FALSE.
struct Bool {
    bool deger;
};
// varref: a variable of an enclosing VAR block, as written at the use.
struct VarRef {
    std::string name;
};
// One "VAR name = expr" of a block.
struct Tanim {
    std::string name;
    DaxIfade expr;
};
// let: a VAR block; each definition sees the ones before it, the body all.
struct Let {
    std::vector<Tanim> defs;
    DaxIfade body;
};
// col: Table[Column] or 'Table'[Column].
struct Col {
    std::string table;
    std::string column;
};
// measure: [Name], a measure or a column of the row context.
struct Measure {
    std::string name;
};

enum class TekliIslec {
    eksi,  // -
    degil, // NOT
};
// unary: -x or NOT x (a prefix "+" leaves no node).
struct Unary {
    TekliIslec op;
    DaxIfade operand;
};

enum class IkiliIslec {
    veya,      // ||
    ve,        // &&
    esit,      // =
    esitDegil, // <>
    kucuk,     // <
    kucukEsit, // <=
    buyuk,     // >
    buyukEsit, // >=
    birlestir, // &
    arti,      // +
    eksi,      // -
    carpi,     // *
    bolu,      // /
    us,        // ^
};
// binary: an operator with two operands.
struct Binary {
    IkiliIslec op;
    DaxIfade left;
    DaxIfade right;
};
// call: a function, its name upper-cased in ASCII; or one of the internal
// calls above.
struct Call {
    std::string name;
    std::vector<DaxIfade> args;
};

using DugumIcerigi = std::variant<Num, Str, Bool, VarRef, Let, Col, Measure, Unary, Binary, Call>;

// Nodes are made by yeniDugum only: freeing a tree takes its nodes apart
// one by one (see the destructor), which is allowed because yeniDugum makes
// them as non-const objects.
struct DaxDugum {
    DugumIcerigi icerik;
    // 0-based character position of the token that made the node: the
    // operator of a unary or binary node and of IN, the name of a call.
    std::size_t konum = 0;
    // Levels of nodes below this one: 0 for a leaf, 1 + the deepest child
    // otherwise.
    int derinlik = 0;

    DaxDugum(DugumIcerigi icerik, std::size_t konum, int derinlik);
    DaxDugum(const DaxDugum&) = delete;
    DaxDugum& operator=(const DaxDugum&) = delete;
    // Frees the subtrees no one else holds in a loop rather than by
    // recursion, so freeing a deep tree needs no more stack than a flat one.
    ~DaxDugum();
};

// A new node; its depth is worked out from its children, which must be set.
[[nodiscard]] DaxIfade yeniDugum(DugumIcerigi icerik, std::size_t konum);

// The operator as DAX writes it ("NOT", "&&", "<>").
[[nodiscard]] std::string_view islecMetni(TekliIslec islec);
[[nodiscard]] std::string_view islecMetni(IkiliIslec islec);

} // namespace dengemat::dax
