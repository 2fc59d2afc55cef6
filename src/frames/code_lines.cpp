// A line of one code, maybe after a name: where the code starts, and the
// name before it.
#include "frames/code_lines.hpp"

#include <algorithm>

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

bool IsProntoForm(std::uint16_t word) {
    return word == 0x0000 || word == 0x0100 || word == 0x5000 || word == 0x5001 || word == 0x6000 || word == 0x900A;
}

namespace {

// A frame written without blanks, as forums sometimes quote one
// ("5000000000000001000D000D"): the line's last token, four words or more
// of hex digits, the first a form.
bool SplitCompact(std::string_view line, NamedCode& into, std::vector<std::uint16_t>* words) {
    std::size_t begin = line.size();
    while (begin > 0 && !scan::IsSpace(line[begin - 1]) && !IsSeparator(line[begin - 1])) --begin;
    const std::string_view token = line.substr(begin);
    if (token.size() < 16 || token.size() % 4 != 0) return false;
    const auto first = scan::HexWord(token.substr(0, 4));
    if (!first || !IsProntoForm(*first)) return false;
    if (words) words->clear();
    for (std::size_t at = 0; at < token.size(); at += 4) {
        const auto word = scan::HexWord(token.substr(at, 4));
        if (!word) return false;
        if (words) words->push_back(*word);
    }
    into.name = NameBefore(line, begin);
    into.code = token;
    return true;
}

}  // namespace

bool SplitPronto(std::string_view line, NamedCode& into, std::vector<std::uint16_t>* words) {
    line = WithoutEnd(scan::Clean(line));
    if (SplitCompact(line, into, words)) return true;
    // Back from the end over words of four hex digits. The frame starts at
    // the earliest of them that is a form whose counts fit the words after
    // it; else at the earliest word whose counts fit (a form not read here,
    // said so by the reader); else at the earliest form (a malformed frame).
    std::size_t end = line.size();
    std::size_t fitting = std::string_view::npos, form = std::string_view::npos, counted = std::string_view::npos;
    std::size_t run = 0, fittingRun = 0, formRun = 0, countedRun = 0;
    std::uint16_t after[3] = {0, 0, 0};  // the words 1, 2 and 3 places after this one
    if (words) words->clear();  // the run's words, the last first
    while (end > 0) {
        std::size_t begin = end;
        if (end >= 4 && (end == 4 || line[end - 5] == ' ')) {
            begin = end - 4;  // the common shape: a word after a single blank
        } else {
            while (begin > 0 && !scan::IsSpace(line[begin - 1])) --begin;
        }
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
        if (words) words->push_back(*word);
        if (run >= 4) {
            const bool fits = 4 + 2 * (static_cast<std::size_t>(after[1]) + after[2]) == run;
            const bool isForm = IsProntoForm(*word);
            if (isForm && fits) {
                fitting = begin;
                fittingRun = run;
            }
            if (isForm) {
                form = begin;
                formRun = run;
            }
            if (fits) {
                counted = begin;
                countedRun = run;
            }
        }
        after[2] = after[1];
        after[1] = after[0];
        after[0] = *word;
        if (glued) break;
        end = begin;
        while (end > 0 && scan::IsSpace(line[end - 1])) --end;
    }
    const bool fit = fitting != std::string_view::npos, count = counted != std::string_view::npos;
    const std::size_t start = fit ? fitting : count ? counted : form;
    if (start == std::string_view::npos) return false;
    into.name = NameBefore(line, start);
    into.code = line.substr(start);
    if (words) {
        // the frame's words in their order
        words->resize(fit ? fittingRun : count ? countedRun : formRun);
        std::reverse(words->begin(), words->end());
    }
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
