// The program in the user's language: the language chosen from the
// desktop's, the command line's help and errors, plural forms, and the
// list window with no English left in German or French.
#include <QtTest>

#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTableView>

#include <map>

#include "codes/code_table.hpp"
#include "window/list/list_window.hpp"
#include "window/shared/command_line.hpp"
#include "window/shared/language.hpp"

using irurc::ListWindow;

namespace {

// Every text a person sees or hears in `window`, by where it stands.
std::map<QString, QString> textsOf(QWidget& window) {
    std::map<QString, QString> texts;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                            : widget->objectName();
        texts[name + QStringLiteral(" title")] = widget->isWindow() ? widget->windowTitle() : QString();
        texts[name + QStringLiteral(" accessible name")] = widget->accessibleName();
        texts[name + QStringLiteral(" tooltip")] = widget->toolTip();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts[name + QStringLiteral(" text")] = button->text();
        if (auto* label = qobject_cast<QLabel*>(widget)) texts[name + QStringLiteral(" text")] = label->text();
        if (auto* view = qobject_cast<QTableView*>(widget)) {
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                texts[name + QStringLiteral(" column %1").arg(column)] =
                    view->model()->headerData(column, Qt::Horizontal).toString();
            }
        }
        for (const QAction* action : widget->actions()) {
            texts[name + QStringLiteral(" action ") + action->shortcut().toString()] = action->text();
        }
    }
    return texts;
}

// A list window of two codes converted by a table of one pair.
std::unique_ptr<ListWindow> listWindow() {
    auto window = std::make_unique<ListWindow>(nullptr);
    irurc::CodeTable table;
    table.add(200, 31);
    window->setTable(table, std::filesystem::path("remote.dat"));
    window->setText(QStringLiteral("1F\n20\n"), irurc::Direction::IrToUrc, irurc::CodeForm::Hex);
    return window;
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { irurc::UseLanguage(QStringLiteral("en")); }

    void eachLanguageIsBuiltIn() {
        const QStringList languages = irurc::AvailableLanguages();
        for (const char* language : {"en", "de", "fr"}) QVERIFY2(languages.contains(language), language);
    }

    // The first language asked for that the program speaks; English when
    // none is.
    void languageChosen_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("de-DE") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("fr-CA") << QStringList{"fr-CA", "fr"} << "fr";
        QTest::newRow("de_AT.UTF-8") << QStringList{"de_AT.UTF-8"} << "de";
        QTest::newRow("es then fr") << QStringList{"es-ES", "es", "fr-FR", "de"} << "fr";
        QTest::newRow("en-GB then de") << QStringList{"en-GB", "de-DE"} << "en";
        QTest::newRow("es alone") << QStringList{"es-ES", "es"} << "en";
        QTest::newRow("C") << QStringList{"C"} << "en";
        QTest::newRow("none") << QStringList{} << "en";
    }
    void languageChosen() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        QCOMPARE(irurc::ChooseLanguage(uiLanguages), chosen);
    }

    // irurc --help: the program's own lines and Qt's frame around them.
    void helpInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("fileOption");
        QTest::newRow("en") << "en" << "Usage:" << "[options] [FILE]"
                            << "--file <FILE> The code table to use (default: _urc.dat beside the program).";
        QTest::newRow("de") << "de" << "Aufruf:" << "[Optionen] [DATEI]"
                            << "--file <DATEI> Die zu verwendende Codetabelle (Vorgabe: _urc.dat neben dem Programm).";
        QTest::newRow("fr") << "fr" << "Utilisation :" << "[options] [FICHIER]"
                            << "--file <FICHIER> La table de codes à utiliser (par défaut : _urc.dat à côté du "
                               "programme).";
    }
    void helpInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, usage);
        QFETCH(QString, arguments);
        QFETCH(QString, fileOption);
        QVERIFY(irurc::UseLanguage(language));
        // blanks of any kind as one, lines wrapped or not
        const QString help = irurc::CommandLine({"--help"}).helpText().simplified();
        const qsizetype end = help.indexOf(QLatin1Char(']'), help.indexOf(QLatin1Char(']')) + 1);
        const QString firstLine = help.left(end + 1);
        QVERIFY2(firstLine.startsWith(usage + QLatin1Char(' ')) && firstLine.endsWith(arguments), qPrintable(help));
        QVERIFY2(help.contains(fileOption), qPrintable(help));
    }

    void commandLineErrorInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("error");
        QTest::newRow("en") << "en" << "Name one code table at most.";
        QTest::newRow("de") << "de" << "Höchstens eine Codetabelle angeben.";
        QTest::newRow("fr") << "fr" << "Indiquez une table de codes au plus.";
    }
    void commandLineErrorInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, error);
        QVERIFY(irurc::UseLanguage(language));
        QCOMPARE(irurc::CommandLine({"a.dat", "b.dat"}).error(), error);
    }

    // A count in a text takes the language's singular or plural, English's
    // too.
    void rowsCounted_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("summary");
        QTest::newRow("en 1") << "en" << "1F" << "1 row: 1 converted, 0 not";
        QTest::newRow("en 2") << "en" << "1F\n20" << "2 rows: 1 converted, 1 not";
        QTest::newRow("de 1") << "de" << "1F" << "1 Zeile: 1 umgewandelt, 0 nicht";
        QTest::newRow("de 2") << "de" << "1F\n20" << "2 Zeilen: 1 umgewandelt, 1 nicht";
        QTest::newRow("fr 1") << "fr" << "1F" << "1 ligne\u00a0: convertie(s) 1, non convertie(s) 0";
        QTest::newRow("fr 2") << "fr" << "1F\n20" << "2 lignes\u00a0: converties 1, non converties 1";
    }
    void rowsCounted() {
        QFETCH(QString, language);
        QFETCH(QString, lines);
        QFETCH(QString, summary);
        QVERIFY(irurc::UseLanguage(language));
        const std::unique_ptr<ListWindow> window = listWindow();
        window->setText(lines, irurc::Direction::IrToUrc, irurc::CodeForm::Hex);
        QTRY_VERIFY(!window->model()->reading());
        QCOMPARE(window->Summary->text(), summary);
    }

    // Every text of the list window is another in German or French than in
    // English, but for the words that read the same in both.
    void listWindowHasNoEnglishLeft_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("sameWords");
        QTest::newRow("de") << "de" << QStringList{"Hex", "Text"};
        QTest::newRow("fr") << "fr" << QStringList{"Hex"};
    }
    void listWindowHasNoEnglishLeft() {
        QFETCH(QString, language);
        QFETCH(QStringList, sameWords);
        QVERIFY(irurc::UseLanguage(QStringLiteral("en")));
        std::unique_ptr<ListWindow> window = listWindow();
        QTRY_VERIFY(!window->model()->reading());
        const std::map<QString, QString> english = textsOf(*window);
        QVERIFY(irurc::UseLanguage(language));
        window = listWindow();
        QTRY_VERIFY(!window->model()->reading());
        const std::map<QString, QString> translated = textsOf(*window);
        QCOMPARE(translated.size(), english.size());
        // a word: two letters or more, not in capitals alone (IR, URC, FF)
        static const QRegularExpression word(QStringLiteral("\\b\\p{L}*\\p{Ll}\\p{L}*\\b"));
        QStringList left;
        for (const auto& [where, text] : english) {
            if (translated.at(where) != text) continue;
            for (auto match = word.globalMatch(text); match.hasNext();) {
                const QString found = match.next().captured();
                if (found.size() > 1 && !sameWords.contains(found)) {
                    left << where + QStringLiteral(": ") + text;
                    break;
                }
            }
        }
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(LanguageTest)
#include "test_language.moc"
