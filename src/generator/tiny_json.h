#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trevanos {

// Just enough JSON for the generator file, without Qt so that the browser
// build can read the same files. Nesting is limited, so a hostile file cannot
// exhaust the stack.
struct Json {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;  // NaN where the literal does not fit a double
    std::string text;
    std::vector<Json> items;
    // An object's members: keys[i] names items[i]. Two vectors, because a
    // pair would need Json complete here.
    std::vector<std::string> keys;

    const Json* member(std::string_view key) const;
};

struct JsonParse {
    Json value;
    bool ok = false;
    int line = 1;              // where it failed
    std::string repeatedKey;   // set when it failed on a key given twice
};

inline constexpr int kMaxJsonDepth = 8;

JsonParse parseJson(std::string_view text);
bool validUtf8(std::string_view text);
// A JSON string literal, quotes included.
std::string jsonString(std::string_view text);

}  // namespace trevanos
