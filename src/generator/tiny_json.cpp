/*
 * Reads JSON by recursive descent. parseJson hands the text to a one-use Parser, whose value()
 * looks at the next character and passes control to object, array, string, a literal or number.
 * Each of these advances the shared cursor i_, and space() counts newlines in line_ so that a
 * failure can report its line. An object keeps parallel key and item vectors, and a repeated key
 * stops the whole parse with that key recorded. validUtf8 checks that bytes are well-formed UTF-8,
 * and jsonString escapes text back into a string literal.
 */
#include "generator/tiny_json.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace trevanos {

// A linear search over keys. The pointer goes into items, so it stays valid only while the
// object's vectors are unchanged. A non-object or a missing key gives null.
const Json* Json::member(std::string_view key) const
{
    if (type != Type::Object)
        return nullptr;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key)
            return &items[i];
    return nullptr;
}

namespace {

class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    // One value must be followed only by whitespace, so "1 2" fails. The line is filled in on
    // success too, where it is simply the last line reached.
    JsonParse run()
    {
        JsonParse r;
        space();
        r.ok = value(r.value, 0);
        if (r.ok) {
            space();
            r.ok = i_ == s_.size();
        }
        r.line = line_;
        r.repeatedKey = repeated_;
        return r;
    }

private:
    bool at(char c) const { return i_ < s_.size() && s_[i_] == c; }

    void space()
    {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) {
            if (s_[i_] == '\n')
                ++line_;
            ++i_;
        }
    }

    bool literal(std::string_view word)
    {
        // substr clamps at the end of the text, so a truncated "tru" compares unequal and fails
        // instead of reading past the end.
        if (s_.substr(i_, word.size()) != word)
            return false;
        i_ += word.size();
        return true;
    }

    bool value(Json& v, int depth)
    {
        // The top value is at depth 0 and each nesting adds one. Nine nested arrays pass, since
        // the innermost is at depth 8, but ten fail.
        if (depth > kMaxJsonDepth || i_ >= s_.size())
            return false;
        switch (s_[i_]) {
        case '{':
            v.type = Json::Type::Object;
            return object(v, depth);
        case '[':
            v.type = Json::Type::Array;
            return array(v, depth);
        case '"':
            v.type = Json::Type::String;
            return string(v.text);
        case 't':
            v.type = Json::Type::Bool;
            v.boolean = true;
            return literal("true");
        case 'f':
            v.type = Json::Type::Bool;
            // false leaves boolean at its default false. For null the type is left alone, which is
            // Null on the fresh Json that each caller passes.
            return literal("false");
        case 'n':
            return literal("null");
        // Anything else is tried as a number, so a stray letter or bracket fails in number().
        default:
            v.type = Json::Type::Number;
            return number(v.number);
        }
    }

    // Items between brackets, with commas between them.
    template <class Item>
    bool sequence(char close, Item item)
    {
        // Skips the opening bracket. An empty pair closes at once. A trailing comma, as in "[1,]",
        // fails because the item after it meets ']'.
        ++i_;
        space();
        if (at(close)) {
            ++i_;
            return true;
        }
        for (;;) {
            if (!item())
                return false;
            space();
            if (at(close)) {
                ++i_;
                return true;
            }
            if (!at(','))
                return false;
            ++i_;
            space();
        }
    }

    bool object(Json& v, int depth)
    {
        return sequence('}', [&] {
            std::string key;
            // Keys must be strings; a bare word fails here.
            if (!at('"') || !string(key))
                return false;
            // The duplicate check comes before the value is read, and works because value() set
            // the type to Object before calling here. The key is kept for the report, and the
            // whole parse fails.
            if (v.member(key)) {
                repeated_ = key;
                return false;
            }
            space();
            if (!at(':'))
                return false;
            ++i_;
            space();
            Json item;
            if (!value(item, depth + 1))
                return false;
            // Pushing both together keeps keys[i] naming items[i].
            v.keys.push_back(std::move(key));
            v.items.push_back(std::move(item));
            return true;
        });
    }

    bool array(Json& v, int depth)
    {
        return sequence(']', [&] {
            Json item;
            if (!value(item, depth + 1))
                return false;
            v.items.push_back(std::move(item));
            return true;
        });
    }

    // Exactly four hex digits, in either case, must be consumed; "12G4" stops early and fails.
    bool hex4(std::uint32_t& u)
    {
        if (i_ + 4 > s_.size())
            return false;
        const auto [end, ec] = std::from_chars(s_.data() + i_, s_.data() + i_ + 4, u, 16);
        if (ec != std::errc() || end != s_.data() + i_ + 4)
            return false;
        i_ += 4;
        return true;
    }

    // Encodes one code point as UTF-8 in one to four bytes. The string parser passes nothing above
    // U+10FFFF and no surrogates.
    static void append(std::string& out, std::uint32_t c)
    {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | c >> 18);
            out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    // Expects i_ on the opening quote. Bytes are copied as they come, except that raw control
    // bytes below 0x20 are refused, as JSON demands.
    bool string(std::string& out)
    {
        ++i_;
        while (i_ < s_.size()) {
            const char c = s_[i_++];
            if (c == '"')
                return true;
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= s_.size())
                return false;
            const char e = s_[i_++];
            switch (e) {
            case '"': case '\\': case '/': out += e; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                std::uint32_t u = 0;
                if (!hex4(u))
                    return false;
                if (u >= 0xD800 && u < 0xDC00) {
                    std::uint32_t low = 0;
                    if (!literal("\\u") || !hex4(low) || low < 0xDC00 || low >= 0xE000)
                        return false;
                    u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
                } else if (u >= 0xDC00 && u < 0xE000) {
                    return false;
                }
                append(out, u);
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }

    // JSON's own grammar, checked here because from_chars takes more (a
    // leading '+', "inf", a bare '.5'); read with from_chars, which does not
    // follow the locale as strtod would in a Spanish desktop.
    bool number(double& out)
    {
        // Follows JSON's number grammar, so a leading 0 takes no more digits. In "01" only "0" is
        // read, and the "1" then fails in the caller.
        const std::size_t start = i_;
        const auto digits = [&] {
            const std::size_t from = i_;
            while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9')
                ++i_;
            return i_ > from;
        };
        if (at('-'))
            ++i_;
        if (at('0'))
            ++i_;
        else if (!digits())
            return false;
        if (at('.')) {
            ++i_;
            if (!digits())
                return false;
        }
        if (at('e') || at('E')) {
            ++i_;
            if (at('+') || at('-'))
                ++i_;
            if (!digits())
                return false;
        }
        const auto [end, ec] = std::from_chars(s_.data() + start, s_.data() + i_, out);
        // A literal whose value a double cannot hold, such as 1e400, still parses and becomes NaN,
        // as the header's field documents.
        if (ec == std::errc::result_out_of_range)
            out = std::numeric_limits<double>::quiet_NaN();
        else if (ec != std::errc() || end != s_.data() + i_)
            return false;
        return true;
    }

    std::string_view s_;
    std::size_t i_ = 0;
    int line_ = 1;
    std::string repeated_;
};

}  // namespace

JsonParse parseJson(std::string_view text) { return Parser(text).run(); }

// Lead bytes C0, C1 and F5 and above, and stray continuation bytes, are refused outright.
bool validUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int more = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // Bytes i+1 through i+more must all lie inside the text.
        if (i + static_cast<std::size_t>(more) >= text.size())
            return false;
        for (int k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            code = code << 6 | (d & 0x3F);
        }
        const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms, such as E0 80 80 decoding to 0, which is below 0x800. It also
        // refuses UTF-16 surrogates and anything past U+10FFFF.
        if (code < least[more] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
            return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace trevanos
