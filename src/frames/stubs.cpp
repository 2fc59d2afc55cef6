// Placeholders until the decoders and readers land.
#include "frames/codes_file.hpp"
#include "frames/frame.hpp"
#include "frames/nec_word.hpp"
#include "frames/pronto.hpp"

namespace irurc::frames {

std::string_view NameOf(FileKind) { return "codes"; }
struct CodesReader::State {
    Sink sink;
};
CodesReader::CodesReader(Sink sink) : state_(std::make_unique<State>(State{std::move(sink)})) {}
CodesReader::~CodesReader() = default;
void CodesReader::line(std::string_view) {}
void CodesReader::end() {}
FileKind CodesReader::kind() const { return FileKind::Unknown; }
FileKind CodesReader::KindOf(const std::vector<std::string_view>&) { return FileKind::Unknown; }

std::vector<Reading> ReadNecWord(std::uint32_t) { return {}; }
std::optional<std::uint32_t> NecWord(const Decoding&, WordOrder) { return std::nullopt; }

CodeEntry ReadPronto(std::string_view) { return {}; }
std::string ProntoText(const Frame&) { return {}; }

}  // namespace irurc::frames
