#include "codes/list_input.hpp"

#include <algorithm>

namespace irurc {

void TextDecoder::decode(std::string_view bytes, std::string& out) {
    if (!told_) {
        first_ += bytes;
        constexpr std::string_view Utf8 = "\xEF\xBB\xBF", Le = "\xFF\xFE", Be = "\xFE\xFF";
        const std::string_view first = first_;
        // the bytes so far may still begin a mark
        if (first.empty() || (first.size() < Utf8.size() && Utf8.starts_with(first)) ||
            (first.size() < Le.size() && (Le.starts_with(first) || Be.starts_with(first)))) {
            return;
        }
        told_ = true;
        std::string rest;
        if (first.starts_with(Utf8)) {
            rest = first_.substr(Utf8.size());
        } else if (first.starts_with(Le) || first.starts_with(Be)) {
            encoding_ = first.starts_with(Le) ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
            rest = first_.substr(2);
        } else {
            rest = std::move(first_);
        }
        std::string().swap(first_);
        decode(rest, out);
        return;
    }
    if (encoding_ == TextEncoding::Bytes) {
        out += bytes;
        return;
    }
    decodeUtf16(bytes, out);
}

void TextDecoder::append(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void TextDecoder::decodeUtf16(std::string_view bytes, std::string& out) {
    constexpr char32_t Replacement = 0xFFFD;
    const bool little = encoding_ == TextEncoding::Utf16LE;
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        if (odd_ < 0) {
            odd_ = byte;
            continue;
        }
        const auto unit = static_cast<char16_t>(little ? (byte << 8) | odd_ : (odd_ << 8) | byte);
        odd_ = -1;
        if (high_ != 0) {
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                append(0x10000 + ((char32_t{high_} - 0xD800) << 10) + (unit - 0xDC00), out);
                high_ = 0;
                continue;
            }
            append(Replacement, out);
            high_ = 0;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            high_ = unit;
        } else {
            append(unit >= 0xDC00 && unit <= 0xDFFF ? Replacement : char32_t{unit}, out);
        }
    }
}

void TextDecoder::finish(std::string& out) {
    if (!told_) {
        told_ = true;
        out += first_;
        std::string().swap(first_);
        return;
    }
    if (high_ != 0 || odd_ >= 0) append(0xFFFD, out);
    high_ = 0;
    odd_ = -1;
}

std::string DecodedText(std::string_view bytes) {
    TextDecoder decoder;
    std::string text;
    decoder.decode(bytes, text);
    decoder.finish(text);
    return text;
}

void ByteLines::push(std::string_view bytes) {
    decoded_.clear();
    decoder_.decode(bytes, decoded_);
    take(decoded_);
}

void ByteLines::end() {
    decoded_.clear();
    decoder_.finish(decoded_);
    take(decoded_);
    if (!current_.empty()) line_(current_);
    current_.clear();
}

void ByteLines::take(std::string_view text) {
    while (!text.empty()) {
        if (afterCr_ && text.front() == '\n') text.remove_prefix(1);  // the LF of a CR LF
        afterCr_ = false;
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view part = text.substr(0, end);
        current_.append(part.substr(0, MostLineBytes - std::min(MostLineBytes, current_.size())));
        if (end == std::string_view::npos) return;
        afterCr_ = text[end] == '\r';
        line_(current_);
        current_.clear();
        text.remove_prefix(end + 1);
    }
}

ListInput::ListInput(Direction direction, CodeForm irForm, std::optional<CodeColumn> chosen, Rows& rows)
    : direction_(direction), irForm_(irForm), chosen_(chosen), rows_(rows) {}

void ListInput::push(std::string_view bytes) {
    decoded_.clear();
    decoder_.decode(bytes, decoded_);
    take(decoded_);
    pass();
}

void ListInput::pause() {
    if (!started() && part_.filled() > 0) {
        start();
        pass();
    }
}

void ListInput::end() {
    decoded_.clear();
    decoder_.finish(decoded_);
    take(decoded_);
    ended_ = true;
    pass();
}

// The text widened into the rows to come, each line up to its most.
void ListInput::take(std::string_view text) {
    for (const char c : text) {
        const bool lineEnd = c == '\r' || c == '\n';
        if (lineEnd) {
            if (!(c == '\n' && afterCr_)) ++lineEnds_;
            afterCr_ = c == '\r';
            lineLength_ = 0;
            cutting_ = false;
        } else {
            afterCr_ = false;
            if (cutting_) continue;
            if (lineLength_ == MostLineCharacters) {
                cutting_ = true;
                rows_.cut(lineEnds_ + 1);
                continue;
            }
            ++lineLength_;
        }
        pending_ += static_cast<char16_t>(static_cast<unsigned char>(c));
    }
}

// The layout by the first rows (those that end within the text it is found
// by), handed on with them.
void ListInput::start() {
    const std::u16string_view text(pending_);
    layout_ = FindLayout(direction_, irForm_, chosen_, text, ended_);
    const std::size_t part = LayoutPart(text, ended_).value_or(text.size());
    std::vector<std::u16string_view> first;
    RowEnds ends(layout_.separator);
    for (std::size_t from = 0; from < part;) {
        const std::optional<RowEnds::End> end = ends.find(text.substr(from), ended_);
        if (!end || from + end->next > part) break;
        first.push_back(text.substr(from, end->end));
        from += end->next;
    }
    ends_.emplace(layout_.separator);
    rows_.start(layout_, first);
}

// Every row that is whole handed on; before the layout, only once the
// first rows are in.
void ListInput::pass() {
    if (!started()) {
        if (!part_.find(pending_, ended_)) return;
        start();
    }
    for (;;) {
        const std::u16string_view rest = std::u16string_view(pending_).substr(consumed_);
        const std::optional<RowEnds::End> end = ends_->find(rest, ended_);
        if (!end) break;
        rows_.row(rest.substr(0, end->end), line_ + 1);
        line_ += 1 + end->lineEnds;
        consumed_ += end->next;
    }
    if (consumed_ > 0) {
        pending_.erase(0, consumed_);
        consumed_ = 0;
        if (pending_.capacity() > 2 * pending_.size() + (std::size_t{1} << 20)) pending_.shrink_to_fit();
    }
}

}  // namespace irurc
