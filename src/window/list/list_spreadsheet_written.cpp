// A build with libxlsxwriter offers spreadsheets, whether the writer is
// linked into the program or loaded as its module when first needed.
#include "window/list/list_spreadsheet.hpp"

namespace irurc {

bool SpreadsheetsWritten() { return true; }

}  // namespace irurc
