// Pronto hex (CCF): a frame as words of four hex digits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frames/codes_file.hpp"
#include "frames/frame.hpp"

namespace irurc::frames {

// A line of Pronto words read: the code (a learned frame decoded, or a
// predefined form's fields), or why it is none.
CodeEntry ReadPronto(std::string_view words);

// A frame written as Pronto words, "0000 006D 0022 0000 0157 00AA ...".
std::string ProntoText(const Frame& frame);

}  // namespace irurc::frames
