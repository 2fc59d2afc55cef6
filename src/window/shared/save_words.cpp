#include "window/shared/save_words.hpp"

#include "window/shared/path_text.hpp"

namespace irurc {

QString SaveWords::whyFailed(const sys::Saved& saved) {
    const QString reason = QString::fromStdString(saved.error.message());
    if (saved.blame != sys::Saved::Blame::Folder) return reason;
    return tr("The folder %1 cannot be written to: %2").arg(shownPath(saved.folder), reason);
}

}  // namespace irurc
