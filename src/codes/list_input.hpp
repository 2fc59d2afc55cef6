// A list's bytes as they come (a file, a pipe, a person typing) read into
// its rows in bounded memory: the encoding told by a byte-order mark, each
// line kept up to MostLineCharacters, the layout found by the first rows
// (listed_rows.hpp) as soon as they are in, never by when they came, and
// each row handed on once it is whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codes/conversion.hpp"
#include "codes/listed_rows.hpp"
#include "numtext/code_forms.hpp"

namespace irurc {

enum class TextEncoding : std::uint8_t { Bytes, Utf16LE, Utf16BE };

// Bytes to UTF-8 text, a piece at a time. A byte-order mark at the start
// tells UTF-16, little- or big-endian, from bytes taken as they are (UTF-8,
// or any encoding that keeps ASCII as it is); the mark is dropped. UTF-16
// that does not decode (a lone surrogate, an odd byte at the end) gives
// U+FFFD for it.
class TextDecoder {
public:
    // Appends the text of `bytes` to `out`.
    void decode(std::string_view bytes, std::string& out);
    // The bytes are over: appends what is left.
    void finish(std::string& out);
    TextEncoding encoding() const { return encoding_; }

private:
    void decodeUtf16(std::string_view bytes, std::string& out);
    void append(char32_t c, std::string& out);

    bool told_ = false;
    std::string first_;  // the first bytes, while they may still be a mark
    TextEncoding encoding_ = TextEncoding::Bytes;
    int odd_ = -1;          // the first byte of a code unit still to come whole
    char16_t high_ = 0;  // a high surrogate waiting for its low one
};

// A whole text's bytes as UTF-8, as TextDecoder reads them.
std::string DecodedText(std::string_view bytes);

// Bytes to lines of UTF-8 text as they come, as TextDecoder reads them:
// CR, LF and CR LF end a line; a line is kept up to MostLineBytes, the rest
// of a longer one left out.
class ByteLines {
public:
    static constexpr std::size_t MostLineBytes = std::size_t{64} << 20;
    // Each line without its end, valid for the call.
    using Line = std::function<void(std::string_view line)>;

    explicit ByteLines(Line line) : line_(std::move(line)) {}
    void push(std::string_view bytes);
    void end();
    // The bytes of the line not yet ended.
    std::size_t pending() const { return current_.size(); }

private:
    void take(std::string_view text);

    Line line_;
    TextDecoder decoder_;
    std::string decoded_;
    std::string current_;
    bool afterCr_ = false;
};

// Rows read from bytes as they come.
class ListInput {
public:
    // A line is kept up to so many characters; the rest of a longer one is
    // left out.
    static constexpr std::size_t MostLineCharacters = std::size_t{64} << 20;

    // Where the rows go: the layout once it is found, with the rows it was
    // found by, then every row in order (blank ones too) with its line's
    // number from 1. Rows are bytes widened one to one (UTF-8 where the
    // input was UTF-16), valid for the call.
    class Rows {
    public:
        virtual void start(const ListLayout& layout, const std::vector<std::u16string_view>& first) = 0;
        virtual void row(std::u16string_view row, std::uint64_t line) = 0;
        // Line `line` was longer than MostLineCharacters.
        virtual void cut(std::uint64_t line) = 0;

    protected:
        Rows() = default;
        Rows(const Rows&) = default;
        Rows& operator=(const Rows&) = default;
        ~Rows() = default;
    };

    // The codes in `chosen`, else in the column the first rows find.
    ListInput(Direction direction, CodeForm irForm, std::optional<CodeColumn> chosen, Rows& rows);

    void push(std::string_view bytes);
    // The input has nothing more at hand for now: a person typing at a
    // terminal waits for the answer to each row, so the layout is found by
    // the rows so far (a pipe that pauses is read on instead).
    void pause();
    // The input is over.
    void end();

    bool started() const { return ends_.has_value(); }
    const ListLayout& layout() const { return layout_; }
    // The characters held: the first rows, or a row not yet whole.
    std::size_t held() const { return pending_.size() - consumed_; }

private:
    void take(std::string_view text);
    void start();
    void pass();

    Direction direction_;
    CodeForm irForm_;
    std::optional<CodeColumn> chosen_;
    Rows& rows_;
    TextDecoder decoder_;
    std::string decoded_;
    std::u16string pending_;  // from the first row not handed on
    std::size_t consumed_ = 0;
    bool ended_ = false;
    LayoutPartFinder part_;
    ListLayout layout_;
    std::optional<RowEnds> ends_;  // once the layout is found
    std::uint64_t line_ = 0;       // the lines handed on
    // the line being taken in, for the cut of a long one
    std::size_t lineLength_ = 0;
    std::uint64_t lineEnds_ = 0;
    bool afterCr_ = false;
    bool cutting_ = false;
};

}  // namespace irurc
