#include "window/shared/language.hpp"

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
    QStringList languages;
    const QStringList files = QDir(BuiltIn).entryList({QStringLiteral("irurc_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        languages << file.mid(6, file.size() - 6 - 3);  // irurc_ ... .qm
    }
    return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages) {
    const QStringList available = AvailableLanguages();
    for (const QString& wanted : uiLanguages) {
        // "de-AT", "de_AT.UTF-8" and "de" all ask for German
        const QString language = wanted.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c")) return QStringLiteral("en");
        if (available.contains(language)) return language;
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
    // Qt's own first, so that the program's texts win where both have one
    install(QStringLiteral("qtbase_") + language,
            {QLibraryInfo::path(QLibraryInfo::TranslationsPath), BuiltIn});
    return install(QStringLiteral("irurc_") + language, {BuiltIn});
}

QString UseDesktopLanguage() {
    const QString language = ChooseLanguage(QLocale::system().uiLanguages());
    UseLanguage(language);
    return language;
}

}  // namespace irurc
