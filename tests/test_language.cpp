// The program in the user's language: the language chosen from the
// desktop's, the command line's help and errors, plural forms, the windows
// with no English left in German or French, and the converter's fixed-size
// controls wide enough for their captions in each language.
#include <QtTest>

#include <QDir>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTemporaryDir>

#include <map>

#include "codes/code_table.hpp"
#include "codes/conversion.hpp"
#include "codes/table_reading.hpp"
#include "window/list/list_window.hpp"
#include "window/shared/code_words.hpp"
#include "window/shared/command_line.hpp"
#include "window/shared/language.hpp"
#include "window/table/table_session.hpp"
#include "window/table/table_window.hpp"
#include "window_support.hpp"

using irurc::ListWindow;

namespace {

// Every text a person sees or hears in `window`, by where it stands.
std::map<QString, QString> textsOf(QWidget& window) {
    std::map<QString, QString> texts;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (int i = 0; i < widgets.size(); ++i) {
        QWidget* widget = widgets[i];
        const QString name = widget->objectName().isEmpty()
                                 ? QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className())).arg(i)
                                 : widget->objectName();
        texts[name + QStringLiteral(" title")] = widget->isWindow() ? widget->windowTitle() : QString();
        texts[name + QStringLiteral(" accessible name")] = widget->accessibleName();
        texts[name + QStringLiteral(" accessible description")] = widget->accessibleDescription();
        texts[name + QStringLiteral(" tooltip")] = widget->toolTip();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts[name + QStringLiteral(" text")] = button->text();
        if (auto* label = qobject_cast<QLabel*>(widget)) texts[name + QStringLiteral(" text")] = label->text();
        if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            const QAbstractItemModel& model = *view->model();
            for (int column = 0; column < model.columnCount(); ++column) {
                texts[name + QStringLiteral(" column %1").arg(column)] =
                    model.headerData(column, Qt::Horizontal).toString();
                for (int row = 0; row < std::min(model.rowCount(), 20); ++row) {
                    texts[name + QStringLiteral(" cell %1 %2").arg(row).arg(column)] =
                        model.data(model.index(row, column)).toString();
                }
            }
        }
        const QList<QAction*> actions = widget->actions();
        for (int a = 0; a < actions.size(); ++a) {
            texts[name + QStringLiteral(" action %1").arg(a)] = actions[a]->text();
        }
    }
    return texts;
}

// The texts of `translated` that keep a word of their English text (two
// letters or more, not in capitals alone: IR, URC, FF) other than
// `sameWords`, the words that read the same in both languages, and but for
// `fileNames` (and any other text of the person's own): a text left in
// English, or English words left in a text put together from parts.
QStringList englishLeft(const std::map<QString, QString>& english, const std::map<QString, QString>& translated,
                        const QStringList& sameWords, const QStringList& fileNames) {
    static const QRegularExpression word(QStringLiteral("\\b\\p{L}*\\p{Ll}\\p{L}*\\b"));
    const auto wordsOf = [&](QString text) {
        for (const QString& name : fileNames) text.remove(name);
        QStringList words;
        for (auto match = word.globalMatch(text); match.hasNext();) {
            const QString found = match.next().captured();
            if (found.size() > 1 && !sameWords.contains(found)) words << found;
        }
        return words;
    };
    QStringList left;
    for (const auto& [where, text] : english) {
        const auto other = translated.find(where);
        if (other == translated.end()) {
            left << where + QStringLiteral(": missing");
            continue;
        }
        const QStringList englishWords = wordsOf(text);
        for (const QString& found : wordsOf(other->second)) {
            if (englishWords.contains(found)) {
                left << where + QStringLiteral(": ") + other->second;
                break;
            }
        }
    }
    return left;
}

// A list window of named codes converted by a table of two pairs, one of
// them with a URC code outside 0-255: a code converted, one without a pair,
// one paired outside 0-255, a text that is no code and a row without one.
std::unique_ptr<ListWindow> listWindow() {
    static RecordingHost host;
    auto window = std::make_unique<ListWindow>(host);
    irurc::CodeTable table;
    table.add(200, 31);
    table.add(300, 33);
    window->setTable(table, std::filesystem::path("remote.dat"));
    window->setText(QStringLiteral("X\t1F\nY\t20\nZ\t21\nW\tzz\nV\n"), irurc::Direction::IrToUrc,
                    irurc::CodeForm::Hex);
    return window;
}

// A table with a finding of each kind the table window lists.
QByteArray tableWithFindings() {
    return QByteArrayLiteral("1>1\r\nremote\r\n3>1\r\n300>2\r\n12\r\n5>\r\n\r\n1 >4\r\n7>\t2\r\n1>2>3\r\n"
                             "9>4294967296\r\n9>$100000000\r\n9>1x\r\n8>-1\n4>4\x1a" "5>5\r\n");
}

}  // namespace

class LanguageTest : public QObject, private ConverterAtHand {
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
        QTest::newRow("de") << "de" << QStringList{"Hex", "hex", "in", "Text", "Codes", "Pronto", "Little", "Endian"};
        QTest::newRow("fr") << "fr" << QStringList{"Hex", "code", "codes", "Codes", "table", "Pronto"};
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
        const QStringList left = englishLeft(english, textsOf(*window), sameWords,
                                             {QStringLiteral("remote.dat"), QStringLiteral("zz")});
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    }

    // The list window of codes decoded: its columns, the switch above the
    // rows, the forms of the selected code below them.
    void codesListHasNoEnglishLeft_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("sameWords");
        QTest::newRow("de") << "de" << QStringList{"Hex", "hex", "in", "Text", "Codes", "Name", "Protocol", "Pronto",
                                                   "Bit", "Word", "Little", "Endian"};
        QTest::newRow("fr") << "fr" << QStringList{"Hex", "code", "codes", "Codes", "table", "Pronto", "bits"};
    }
    void codesListHasNoEnglishLeft() {
        QFETCH(QString, language);
        QFETCH(QStringList, sameWords);
        const auto codesList = [] {
            std::unique_ptr<ListWindow> window = listWindow();
            window->setText(QStringLiteral("Power 0x20DF10EF\nAmp 0x807F48B7\n"), irurc::Direction::IrToUrc,
                            irurc::CodeForm::Hex);
            window->show();
            [[maybe_unused]] const bool read = QTest::qWaitFor([&] { return !window->readingCodes(); });
            window->List->setCurrentIndex(window->List->model()->index(0, 0));
            return window;
        };
        QVERIFY(irurc::UseLanguage(QStringLiteral("en")));
        std::unique_ptr<ListWindow> window = codesList();
        QVERIFY(window->showsCodes());
        const std::map<QString, QString> english = textsOf(*window);
        QVERIFY(irurc::UseLanguage(language));
        window = codesList();
        const QStringList left = englishLeft(english, textsOf(*window), sameWords,
                                             {QStringLiteral("remote.dat"), QStringLiteral("Power"),
                                              QStringLiteral("Amp")});
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    }

    // The converter, its menus and its up/down arrows, in both directions.
    void converterHasNoEnglishLeft_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("sameWords");
        QTest::newRow("de") << "de" << QStringList{"Hex", "Code", "Firmware", "irurc", "Information"};
        QTest::newRow("fr") << "fr" << QStringList{"Hex", "Code", "Table", "table", "irurc", "Information", "message"};
    }
    void converterHasNoEnglishLeft() {
        QFETCH(QString, language);
        QFETCH(QStringList, sameWords);
        for (const bool urcToIr : {false, true}) {
            QVERIFY(irurc::UseLanguage(QStringLiteral("en")));
            const std::map<QString, QString> english = textsOf(converter(urcToIr));
            QVERIFY(irurc::UseLanguage(language));
            const QString table = folder_.filePath(QStringLiteral("_urc.dat"));
            const QStringList left = englishLeft(english, textsOf(converter(urcToIr)), sameWords,
                                                {table, QDir::toNativeSeparators(table), QStringLiteral("_urc.dat")});
            QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        }
    }

    // The table window with its grid, a finding of each kind and the
    // summary, in both directions.
    void tableWindowHasNoEnglishLeft_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("sameWords");
        QTest::newRow("de") << "de" << QStringList{"Hex", "hex", "in", "remote", "Information"};
        QTest::newRow("fr") << "fr" << QStringList{"Hex", "Table", "table", "code", "codes", "bits", "Ctrl", "remote",
                                                   "Information", "message"};
    }
    void tableWindowHasNoEnglishLeft() {
        QFETCH(QString, language);
        QFETCH(QStringList, sameWords);
        for (const bool byUrc : {false, true}) {
            QVERIFY(irurc::UseLanguage(QStringLiteral("en")));
            irurc::TableWindow* window = &open(tableWithFindings());
            partsOf(*window).ByUrc->setChecked(byUrc);
            const std::map<QString, QString> english = textsOf(*window);
            QVERIFY(irurc::UseLanguage(language));
            window = &open(tableWithFindings());
            partsOf(*window).ByUrc->setChecked(byUrc);
            // the table's path, also as a folder and a name put together
            const QString table = tablePath();
            const QStringList left =
                englishLeft(english, textsOf(*window), sameWords,
                            {table, QDir::toNativeSeparators(table), folder_.path(),
                             QDir::toNativeSeparators(folder_.path()), QStringLiteral("_urc.dat")});
            QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        }
    }

    // Every bar fits in every language: the converter's offer of a pasted
    // list leaves the clear buttons in sight, a table window's message its
    // summary.
    void barsFitTheirWindows_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
        QTest::newRow("fr") << "fr";
    }
    void barsFitTheirWindows() {
        QFETCH(QString, language);
        QVERIFY(irurc::UseLanguage(language));
        // a full table but for IR 1A: its gap mended in place of line 1
        QByteArray table = "209>0\r\n";
        for (int ir = 0; ir < 256; ++ir) {
            if (ir != 26) table += QByteArray::number((ir + 209) % 256) + ">" + QByteArray::number(ir) + "\r\n";
        }
        irurc::TableWindow& window = open(table);
        irurc::TForm1& form = *form_;
        form.activateWindow();
        QGuiApplication::clipboard()->setText("1F\n2E\n0A\n");
        form.Edit_HEX->setFocus();
        QTest::keyClick(form.Edit_HEX, Qt::Key_V, Qt::ControlModifier);
        auto* offer = form.findChild<irurc::MessageBar*>();
        QTRY_VERIFY(offer->isVisible());
        const int clear = form.ButtonClearIR->mapTo(&form, QPoint(0, form.ButtonClearIR->height())).y();
        QVERIFY2(offer->geometry().top() >= clear, qPrintable(offer->text()));

        QVERIFY(form.session().edit({{irurc::Side::IR, 26, 235}}, QStringLiteral("Pair")));
        irurc::MessageBar* message = partsOf(window).Message;
        QTRY_VERIFY(message->isVisible());
        const QLabel* summary = partsOf(window).Summary;
        QVERIFY(summary->heightForWidth(summary->width()) <= summary->height());
        QVERIFY2(message->geometry().top() >= summary->geometry().bottom(), qPrintable(message->text()));
    }

    // In English the window says word for word what irurc-cli says, but
    // that its IR codes are in hex: every finding and summary, every reason
    // a code does not convert and every reason a text is no code.
    void englishIsTheCommandLinesOwn_data() {
        QTest::addColumn<QByteArray>("file");
        for (const TableFault& fault : TableFaults()) {
            QTest::newRow(fault.name.c_str()) << QByteArray::fromStdString(fault.file);
        }
        QTest::newRow("every finding") << tableWithFindings();
    }
    void englishIsTheCommandLinesOwn() {
        QFETCH(QByteArray, file);
        const irurc::TableReading reading = irurc::ReadTableText(file.toStdString(), "remote.dat", {});
        for (const irurc::Finding& finding : reading.findings) {
            QCOMPARE(irurc::CodeWords::finding(finding),
                     QString::fromStdString(finding.describe(irurc::Notation::HexIR)));
        }
        QCOMPARE(irurc::CodeWords::summary(reading.summary),
                 QString::fromStdString(reading.summary.describe()).replace(QStringLiteral("CR LF"), QStringLiteral("CR\u00a0LF")));
        for (const auto direction : {irurc::Direction::IrToUrc, irurc::Direction::UrcToIr}) {
            for (irurc::Code code = 0; code <= irurc::MaxCode; ++code) {
                const irurc::Conversion conversion = irurc::ConvertCode(reading.table(), direction, code);
                QCOMPARE(irurc::CodeWords::whyNot(conversion), QString::fromStdString(conversion.why()));
            }
        }
        for (const auto why : {irurc::NotACode::NotHex, irurc::NotACode::NotANumber, irurc::NotACode::Outside,
                               irurc::NotACode::HexNotDecimal}) {
            QCOMPARE(irurc::CodeWords::notACode(why), QString::fromUtf8(irurc::Said(why)));
        }
    }

    // Every entry of every menu of the converter and the table window has
    // an access letter, none twice in one menu (nor in one menu bar), in
    // every language shipped.
    void menusHaveAccessLetters_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : irurc::AvailableLanguages()) QTest::newRow(qPrintable(language)) << language;
    }
    void menusHaveAccessLetters() {
        QFETCH(QString, language);
        QVERIFY(irurc::UseLanguage(language));
        irurc::TableWindow& window = open(tableWithFindings());
        QStringList wrong;
        const auto check = [&wrong](const QString& where, const QList<QAction*>& entries) {
            QMap<QChar, QString> taken;
            for (const QAction* entry : entries) {
                if (entry->isSeparator()) continue;
                const QKeySequence letter = QKeySequence::mnemonic(entry->text());
                const QChar key = letter.isEmpty() ? QChar() : QChar(letter[0].key()).toLower();
                if (letter.isEmpty()) {
                    wrong << where + QStringLiteral(": no letter: ") + entry->text();
                } else if (taken.contains(key)) {
                    wrong << where + QStringLiteral(": ") + taken[key] + QStringLiteral(" and ") + entry->text();
                }
                taken[key] = entry->text();
            }
        };
        form_->ConvertAsList(QStringLiteral("1F"));
        for (QWidget* shown : std::initializer_list<QWidget*>{form_.get(), &window, form_->listWindow()}) {
            for (const QMenuBar* bar : shown->findChildren<QMenuBar*>()) {
                if (bar->window() != shown) continue;
                check(shown->objectName(), bar->actions());
                for (const QAction* menu : bar->actions()) check(menu->text(), menu->menu()->actions());
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The converter's controls keep the sizes they have in English; each
    // caption fits its control in every language, in both directions.
    void converterCaptionsFit_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
        QTest::newRow("fr") << "fr";
    }
    void converterCaptionsFit() {
        QFETCH(QString, language);
        QVERIFY(irurc::UseLanguage(language));
        QStringList clipped;
        for (const bool urcToIr : {false, true}) {
            QWidget& form = converter(urcToIr);
            for (QWidget* control : form.findChildren<QWidget*>()) {
                if (!control->isVisibleTo(&form)) continue;
                const int room = roomForText(*control);
                const QString text = captionOf(*control);
                const int needed = control->fontMetrics().horizontalAdvance(text);
                if (!text.isEmpty() && needed > room) {
                    clipped << QStringLiteral("%1 \"%2\": %3 pixels wide, room for %4")
                                   .arg(control->objectName(), text)
                                   .arg(needed)
                                   .arg(room);
                }
            }
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }

private:
    // The converter made anew in the language in use, on a table of one pair.
    QWidget& converter(bool urcToIr) {
        startConverter("200>31\r\n");
        if (urcToIr) form_->RB2->setChecked(true);
        return *form_;
    }

    // A control's caption as drawn, without its & marks.
    static QString captionOf(const QWidget& control) {
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) text = button->text();
        if (const auto* label = qobject_cast<const QLabel*>(&control)) text = label->text();
        return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    }

    // The width the style gives a control's caption: a button's less its
    // frame, a tick box's or round switch's less the indicator and the gap
    // after it, a label's all of it.
    static int roomForText(const QWidget& control) {
        QStyleOptionButton option;
        option.initFrom(&control);
        const QStyle::SubElement contents = qobject_cast<const QPushButton*>(&control)    ? QStyle::SE_PushButtonContents
                                            : qobject_cast<const QRadioButton*>(&control) ? QStyle::SE_RadioButtonContents
                                            : qobject_cast<const QCheckBox*>(&control)    ? QStyle::SE_CheckBoxContents
                                                                                          : QStyle::SE_CustomBase;
        if (contents == QStyle::SE_CustomBase) return control.contentsRect().width();
        return control.style()->subElementRect(contents, &option, &control).width();
    }
};

QTEST_MAIN(LanguageTest)
#include "test_language.moc"
