// A command whose text changes as it is used (Undo, named with the step it
// undoes) keeps its own name in this property, for the lists of keys.
#pragma once

namespace irurc {

inline constexpr char CommandName[] = "irurcCommandName";

}  // namespace irurc
