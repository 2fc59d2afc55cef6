#include "window/shared/language.hpp"

#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace irurc {
namespace {

const QString BuiltIn = QStringLiteral(":/translations");

// The translators installed, owned by the application (and gone with it);
// replaced on a change of language.
QList<QPointer<QTranslator>>& installed() {
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

bool install(const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(name, folder) && QCoreApplication::installTranslator(translator)) {
            installed().append(translator);
            return true;
        }
        delete translator;
    }
    return false;
}

}  // namespace

QStringList AvailableLanguages() {
    // the names picked out here, not by a pattern: a pattern needs the
    // regular expression engine, a cost at start-up for a few names
    QStringList languages;
    const QStringList files = QDir(BuiltIn).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (file.size() > 6 + 3 && file.startsWith(QLatin1String("irurc_"), Qt::CaseInsensitive) &&
            file.endsWith(QLatin1String(".qm"), Qt::CaseInsensitive)) {
            languages << file.mid(6, file.size() - 6 - 3);  // irurc_ ... .qm
        }
    }
    return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages) {
    std::optional<QStringList> available;  // looked up only for a language other than English
    for (const QString& wanted : uiLanguages) {
        // "de-AT", "de_AT.UTF-8" and "de" all ask for German
        const QString language = wanted.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c")) return QStringLiteral("en");
        if (!available) available = AvailableLanguages();
        if (available->contains(language)) return language;
    }
    return QStringLiteral("en");
}

bool UseLanguage(const QString& language) {
    for (const QPointer<QTranslator>& translator : installed()) {
        if (!translator) continue;
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed().clear();
    // Qt's own first, so that the program's texts win where both have one;
    // Qt's texts are written in English, so English opens no file of them
    if (language != QLatin1String("en")) {
        install(QStringLiteral("qtbase_") + language,
                {QLibraryInfo::path(QLibraryInfo::TranslationsPath), BuiltIn});
    }
    return install(QStringLiteral("irurc_") + language, {BuiltIn});
}

QString UseDesktopLanguage() {
    const QString language = ChooseLanguage(QLocale::system().uiLanguages());
    UseLanguage(language);
    return language;
}

}  // namespace irurc
