// English as the program writes it until a language is chosen: the plural
// forms of irurc_en ("1 row", "2 rows"), installed as the application object
// is made, in the program and in every test of its windows alike. Compiled
// into each program that links the window library (see
// cmake/translations.cmake), since a static library's file that nothing
// calls would be left out.
#include <QCoreApplication>

#include "window/shared/language.hpp"

namespace {

void useEnglish() { irurc::UseLanguage(QStringLiteral("en")); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(useEnglish)
