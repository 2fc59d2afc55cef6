// A line of one code, maybe after a name: where the code starts, and the
// name before it.
#include "frames/code_lines.hpp"

#include "frames/scan.hpp"

namespace irurc::frames::detail {

namespace {

bool IsSeparator(char c) { return c == ':' || c == '=' || c == ',' || c == ';' || c == '"' || c == '\''; }

// The name before a code: the separators and blanks between them gone,
// and the quotes around it.
std::string_view NameBefore(std::string_view line, std::size_t codeStart) {
    std::string_view name = line.substr(0, codeStart);
    while (!name.empty() && (scan::IsSpace(name.back()) || IsSeparator(name.back()))) name.remove_suffix(1);
    while (!name.empty() && (scan::IsSpace(name.front()) || name.front() == '"' || name.front() == '\''))
        name.remove_prefix(1);
    return name;
}

// The line without what closes it after the code: blanks, a quote.
std::string_view WithoutEnd(std::string_view line) {
    line = scan::Trim(line);
    while (!line.empty() && (line.back() == '"' || line.back() == '\'' || line.back() == ',' || line.back() == ';'))
        line.remove_suffix(1);
    return scan::Trim(line);
}

}  // namespace

bool SplitPronto(std::string_view line, NamedCode& into) {
    line = WithoutEnd(scan::Clean(line));
    // Back from the end over words of four hex digits; `start` is where the
    // earliest form word of the run begins, `words` the words from there.
    std::size_t end = line.size();
    std::size_t start = std::string_view::npos;
    std::size_t run = 0, fromStart = 0;
    while (end > 0) {
        std::size_t begin = end;
        while (begin > 0 && !scan::IsSpace(line[begin - 1])) --begin;
        std::string_view token = line.substr(begin, end - begin);
        bool glued = false;
        if (token.size() > 4 && IsSeparator(token[token.size() - 5])) {
            // a name glued on by a separator: "Power",0000
            begin = end - 4;
            token = token.substr(token.size() - 4);
            glued = true;
        }
        const auto word = scan::HexWord(token);
        if (!word) break;
        ++run;
        if (*word == 0x0000 || *word == 0x0100 || *word == 0x5000 || *word == 0x5001 || *word == 0x6000 ||
            *word == 0x900A) {
            start = begin;
            fromStart = run;
        }
        if (glued) break;
        end = begin;
        while (end > 0 && scan::IsSpace(line[end - 1])) --end;
    }
    if (start == std::string_view::npos || fromStart < 4) return false;
    into.name = NameBefore(line, start);
    into.code = line.substr(start);
    return true;
}

bool SplitWord(std::string_view line, NamedCode& into, std::uint32_t& word) {
    line = WithoutEnd(scan::Clean(line));
    std::size_t begin = line.size();
    while (begin > 0 && !scan::IsSpace(line[begin - 1]) && !IsSeparator(line[begin - 1])) --begin;
    std::string_view token = line.substr(begin);
    const bool prefixed = token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X');
    std::string_view digits = prefixed ? token.substr(2) : token;
    // eight digits, or after 0x at least five (a word whose first byte is
    // below 0x10, printed without its leading zeros)
    if (digits.size() > 8 || digits.size() < (prefixed ? 5u : 8u)) return false;
    std::uint32_t value = 0;
    for (char c : digits) {
        const int digit = scan::HexDigit(c);
        if (digit < 0) return false;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    word = value;
    into.name = NameBefore(line, begin);
    into.code = token;
    return true;
}

}  // namespace irurc::frames::detail
