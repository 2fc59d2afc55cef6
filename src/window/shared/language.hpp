// The program in the user's language: its own texts from the translations
// built into it (":/translations/irurc_<language>.qm"), Qt's texts in its
// standard dialogs and menus from Qt's translations (the system's on Linux,
// built in for Windows, which has no folder of them).
#pragma once

#include <QString>
#include <QStringList>

namespace irurc {

// The languages the program has a translation for, English among them.
QStringList AvailableLanguages();

// The first of `uiLanguages` (as QLocale::uiLanguages() gives them, most
// wanted first: "de-DE", "fr", "en-US") that the program speaks, as its
// language code ("de"); English when none fits.
QString ChooseLanguage(const QStringList& uiLanguages);

// Installs the translations for `language` into the application, which
// must exist, in place of any installed before; returns whether the
// program's own were found. Qt's texts stay English where Qt has no
// translation for the language.
bool UseLanguage(const QString& language);

// The desktop's language, as QLocale::system() has it (LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG on Linux, the user's display language on Windows),
// installed; returns the language chosen.
QString UseDesktopLanguage();

}  // namespace irurc
