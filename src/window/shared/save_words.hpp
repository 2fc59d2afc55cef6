// The words of a save, whatever it saves (a table, a list): why it failed,
// in the user's language.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "system/save_file.hpp"

namespace irurc {

class SaveWords {
    Q_DECLARE_TR_FUNCTIONS(SaveWords)

public:
    // The system's reason, said of the folder when the folder is the
    // reason: "The folder /srv/remotes cannot be written to: Permission
    // denied".
    static QString whyFailed(const sys::Saved& saved);
};

}  // namespace irurc
