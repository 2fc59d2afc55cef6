#include "window/converter/Unit1.hpp"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QSessionManager>
#include <QClipboard>
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QRegularExpression>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "codes/data_file.hpp"
#include "codes/table_reading.hpp"
#include "window/shared/code_words.hpp"
#include "window/shared/colours.hpp"
#include "window/shared/host.hpp"
#include "window/table/table_words.hpp"
#include "window/shared/command_name.hpp"
#include "window/shared/message_bar.hpp"
#include "window/list/list_window.hpp"
#include "numtext/code_forms.hpp"
#include "window/shared/placement.hpp"
#include "numtext/numtext.hpp"
#include "window/shared/paste_validator.hpp"
#include "window/shared/path_text.hpp"
#include "window/converter/TUpDown.hpp"
#include "window/table/table_session.hpp"
#include "window/table/table_window.hpp"

namespace irurc {
namespace {

// One row of the window's make-up. Captions go to the control's "text".
struct Control {
    QWidget* widget;
    QString name;
    QRect geometry;  // left, top, width, height within the parent
    QString caption;
    QString hint;
    int tab;  // place in the parent's tab order; -1 for none
};

// Follows the tab numbers down through the group boxes: a box takes its place
// in its parent's order together with all of its own controls.
void appendTabChain(const std::vector<Control>& controls, const QWidget* parent,
                    std::vector<QWidget*>& chain) {
    std::vector<const Control*> children;
    for (const Control& control : controls) {
        if (control.tab >= 0 && control.widget->parentWidget() == parent) {
            children.push_back(&control);
        }
    }
    std::ranges::sort(children, std::less{}, [](const Control* c) { return c->tab; });
    for (const Control* child : children) {
        if (qobject_cast<QGroupBox*>(child->widget)) {
            appendTabChain(controls, child->widget, chain);
        } else {
            chain.push_back(child->widget);
        }
    }
}

// Field texts are 8-bit text to the number routines; a character beyond
// Latin-1 arrives as '?', which no number form accepts.
std::string fieldBytes(const QLineEdit* field) {
    return field->text().toLatin1().toStdString();
}

std::optional<Code> numberIn(const QLineEdit* field) {
    return TextToInt(fieldBytes(field));
}

// Writing a field: the text it already holds changes nothing; any other runs
// the field's rule before this returns. The caret stays where it can.
void write(QLineEdit* field, const QString& text) {
    if (field->text() == text) return;
    const auto caret = field->cursorPosition();
    field->setText(text);
    field->setCursorPosition(std::min<qsizetype>(caret, field->text().size()));
}

void write(QLineEdit* field, const std::string& text) {
    write(field, QString::fromLatin1(text));
}

// The decimal fields' rule: a number from 0 to 255 in whatever form it
// came, or nothing. Above 255 reads as 255.
void keepCodeInRange(QLineEdit* field) { write(field, DecimalCode::Kept(fieldBytes(field))); }

// A key, or keys, as the desktop writes them.
QString keyText(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }

// A window's keys for the Keys box: a heading, a row for each key (or
// keys) and what it does, and a note below; rows of one table, so that
// the windows' keys line up.
struct Keys {
    QString key;
    QString does;
};

QString keysRows(const QString& heading, const std::vector<Keys>& keys, const QString& note = {}) {
    QString html = QStringLiteral("<tr><td colspan=\"2\" style=\"padding-top: 12px\"><b>%1</b></td></tr>")
                       .arg(heading.toHtmlEscaped());
    for (const Keys& row : keys) {
        html += QStringLiteral("<tr><td style=\"padding-right: 16px\"><b>%1</b></td><td>%2</td></tr>")
                    .arg(row.key.toHtmlEscaped(), row.does.toHtmlEscaped());
    }
    if (!note.isEmpty()) html += QStringLiteral("<tr><td colspan=\"2\">%1</td></tr>").arg(note.toHtmlEscaped());
    return html;
}

// A caption as said: without its access marks, the keys shown after a tab
// or the colon at its end.
QString said(QString caption) {
    caption = caption.section(QLatin1Char('\t'), 0, 0);
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return caption.remove(QRegularExpression(QStringLiteral("[\\s\u00a0]*:$")));
}

// A command's keys: "Escape or Ctrl+W".
QString keysOf(const QList<QKeySequence>& keys) {
    QString text = keyText(keys.front());
    for (qsizetype i = 1; i < keys.size(); ++i) text = TForm1::tr("%1 or %2").arg(text, keyText(keys[i]));
    return text;
}

// What a command does; a control's own command names the control.
QString whatItDoes(const QAction* command) {
    const QVariant name = command->property(CommandName);
    const QString does = said(name.isValid() ? name.toString() : command->text());
    if (command->shortcutContext() != Qt::WidgetShortcut) return does;
    for (QObject* on : command->associatedObjects()) {
        auto* control = qobject_cast<QWidget*>(on);
        if (!control || qobject_cast<QMenu*>(control)) continue;
        const QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(control);
        const QString name = heard ? said(heard->text(QAccessible::Name)) : QString();
        if (!name.isEmpty()) return TForm1::tr("%1, in %2").arg(does, name);
    }
    return does;
}

// A window's commands: those of its menus, in their order, then those of
// the window and of its controls, each once.
QList<const QAction*> commandsOf(const QWidget* window) {
    QList<const QAction*> found;
    const auto take = [&found](const QAction* command) {
        if (!command->isSeparator() && !command->menu() && !found.contains(command)) found << command;
    };
    const auto walk = [&take](const QMenu* menu, const auto& self) -> void {
        for (const QAction* entry : menu->actions()) {
            if (entry->menu()) self(entry->menu(), self);
            take(entry);
        }
    };
    QList<const QWidget*> widgets{window};
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (child->window() == window) widgets << child;
    }
    for (const QWidget* widget : widgets) {
        if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            for (const QAction* menu : bar->actions()) {
                if (menu->menu()) walk(menu->menu(), walk);
            }
        }
    }
    for (const QWidget* widget : widgets) {
        if (qobject_cast<const QMenu*>(widget) || qobject_cast<const QMenuBar*>(widget)) continue;
        for (const QAction* command : widget->actions()) take(command);
    }
    return found;
}

// The access keys of a window's captions that show: a button's own, a
// label's for its field.
std::vector<Keys> accessKeysOf(const QWidget* window) {
    std::vector<Keys> found;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window || !control->isVisibleTo(window)) continue;
        QString caption;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) caption = button->text();
        if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy()) caption = label->text();
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty()) found.push_back({keyText(key), said(caption)});
    }
    return found;
}

}  // namespace

TForm1::TForm1(Host& host, TableSession& session, std::filesystem::path startTable, QWidget* parent)
    : QWidget(parent), host_(host), session_(session), startTable_(std::move(startTable)) {
    // The design's 8-point font (11 pixels), in the platform's own family.
    // Set before any control exists, so that each takes it as it is made.
    QFont font = this->font();
    font.setPixelSize(11);
    setFont(font);

    GroupBox1 = new QGroupBox(this);
    Edit_HEX = new QLineEdit(GroupBox1);
    Edit_DEC = new QLineEdit(GroupBox1);
    Edit_URC = new QLineEdit(GroupBox1);
    Label1 = new QLabel(GroupBox1);
    Label2 = new QLabel(GroupBox1);
    Label3 = new QLabel(GroupBox1);
    RB1 = new QRadioButton(GroupBox1);
    RB2 = new QRadioButton(GroupBox1);
    ButtonCon = new QPushButton(GroupBox1);
    GroupBox2 = new QGroupBox(GroupBox1);
    for (QPushButton*& key : Keypad) key = new QPushButton(GroupBox2);
    ButtonClearIR = new QPushButton(GroupBox2);
    ButtonClearURC = new QPushButton(GroupBox2);
    ChkHD = new QCheckBox(GroupBox1);
    UD_IRDec = new TUpDown(GroupBox1);
    UD_URC = new TUpDown(GroupBox1);
    MainMenu1 = new QMenuBar(this);
    LabelTable = new QLabel(this);
    message_ = new MessageBar(this);
    convertPasted_ = new QAction(this);
    createControls();
    connectHandlers();
}

void TForm1::createControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("IR to URC and vice versa. 00-FF / 000-255. v101"));

    // A label takes the size of its text; here each gets the room to its
    // right instead, which shows its left-aligned text the same without
    // measuring it before the window first appears.
    std::vector<Control> controls{
        {GroupBox1, "GroupBox1", {0, 0, 401, 393}, {}, {}, 0},
        {Label1, "Label1", {8, 16, 104, 13}, tr("IR / Hex"), {}, -1},
        {Label2, "Label2", {8, 112, 104, 13}, tr("IR / Dec"), {}, -1},
        {Label3, "Label3", {304, 16, 89, 13}, tr("URC / Dec"), {}, -1},
        {Edit_HEX, "Edit_HEX", {8, 32, 88, 21}, {}, tr("HEX Code from Firmware"), 0},
        {Edit_DEC, "Edit_DEC", {8, 88, 75, 21}, {}, tr("DEC Code from Firmware"), 1},
        {Edit_URC, "Edit_URC", {304, 32, 75, 21}, {}, tr("DEC Code For Universal Remote Control"), 2},
        {RB1, "RB1", {120, 136, 75, 17}, tr("IR to URC"), {}, 3},
        {RB2, "RB2", {208, 136, 75, 17}, tr("URC to IR"), {}, 4},
        {ButtonCon, "ButtonCon", {120, 16, 165, 97}, tr("Convert ->"), {}, 5},
        {GroupBox2, "GroupBox2", {8, 152, 385, 233}, {}, {}, 6},
        {ChkHD, "ChkHD", {8, 64, 88, 17}, tr("Hex [Dec]"), {}, 7},
        {UD_IRDec, "UD_IRDec", {83, 88, 15, 21}, {}, {}, 8},
        {UD_URC, "UD_URC", {379, 32, 15, 21}, {}, {}, 9},
        {ButtonClearIR, "ButtonClearIR", {24, 192, 75, 25}, tr("CLEAR  IR"), {}, 16},
        {ButtonClearURC, "ButtonClearURC", {288, 192, 75, 25}, tr("CLEAR URC"), {}, 17},
    };
    // The keypad: four keys a row, 88 pixels apart, rows 40 apart.
    for (int i = 0; i < static_cast<int>(Keypad.size()); ++i) {
        const QString key(QChar::fromLatin1(KeypadKeys[static_cast<std::size_t>(i)]));
        controls.push_back({Keypad[static_cast<std::size_t>(i)], "Button" + key,
                            {24 + 88 * (i % 4), 32 + 40 * (i / 4), 75, 25}, key, {}, i});
    }

    for (const Control& c : controls) {
        c.widget->setObjectName(c.name);
        c.widget->setGeometry(c.geometry);
        if (!c.caption.isNull()) c.widget->setProperty("text", c.caption);
        if (!c.hint.isNull()) c.widget->setToolTip(c.hint);
    }
    std::vector<QWidget*> chain;
    appendTabChain(controls, GroupBox1, chain);
    for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);

    RB1->setChecked(true);
    ChkHD->setChecked(true);
    UD_IRDec->setAssociate(Edit_DEC, Label2->text());
    UD_URC->setAssociate(Edit_URC, Label3->text());

    // Buttons take the focus by Tab only, so that a click leaves the caret
    // in the field being typed into; Enter presses the one that has it.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoDefault(true);
    }
    // Each field is named by its label.
    Label1->setBuddy(Edit_HEX);
    Label2->setBuddy(Edit_DEC);
    Label3->setBuddy(Edit_URC);
    // A code pasted goes in as the code; lines pasted are offered to the
    // list window instead, once the paste is over (the field's text put
    // back is a change of it too, which would take the offer back).
    for (const auto& [field, form] : {std::pair{Edit_HEX, CodeForm::Hex}, std::pair{Edit_DEC, CodeForm::Decimal},
                                      std::pair{Edit_URC, CodeForm::Decimal}}) {
        auto* rule = new PasteValidator(field, form);
        rule->onSeveralLines([this](const QString& text, qsizetype lines) {
            QMetaObject::invokeMethod(this, [this, text, lines] { offerList(text, lines); }, Qt::QueuedConnection);
        });
        if (field != Edit_URC) {
            rule->onPasted([this, field, form](const QString& text, qsizetype lines) {
                return pastedFrame(field, form, text, lines);
            });
        }
        field->setValidator(rule);
    }
    convertPasted_->setText(tr("Convert as a &list"));
    connect(convertPasted_, &QAction::triggered, this, [this] { ConvertAsList(pasted_); });
    // The switches show the fields' colour, with the fields' text on it.
    for (QWidget* control : std::initializer_list<QWidget*>{RB1, RB2, ChkHD}) {
        control->setBackgroundRole(QPalette::Base);
        control->setForegroundRole(QPalette::Text);
    }

    // The table's own window, another table and a list: by shortcut (in
    // the other windows too), in the menu bar and in the window's context
    // menu.
    const auto action = [this](const QString& text, QKeySequence keys, void (TForm1::*handler)()) {
        auto* a = new QAction(text, this);
        a->setShortcut(keys);
        a->setShortcutContext(Qt::ApplicationShortcut);
        connect(a, &QAction::triggered, this, handler);
        addAction(a);
        return a;
    };
    QAction* showTable = action(tr("&Show table"), QKeySequence(Qt::CTRL | Qt::Key_T), &TForm1::ShowTable);
    openTable_ = action(tr("&Open table\u2026"), QKeySequence(Qt::CTRL | Qt::Key_O), &TForm1::OpenTable);
    openCodes_ = action(tr("Open co&des\u2026"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), &TForm1::OpenCodes);
    takeFileDrops();
    createMenus({showTable, openTable_, openCodes_,
                 action(tr("&Convert a list"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), &TForm1::ConvertList)});
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // The form keeps its size and layout: the menu bar goes above it, the
    // table's name below it, and the window is as large as the three.
    LabelTable->setObjectName(QStringLiteral("LabelTable"));
    LabelTable->setTextFormat(Qt::PlainText);
    LabelTable->setContentsMargins(8, 3, 8, 4);
    LabelTable->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);  // a long name never widens the window
    LabelTable->installEventFilter(this);  // a click shows the table at its first finding
    showTableName();
    GroupBox1->setFixedSize(GroupBox1->size());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(GroupBox1);
    layout->addWidget(LabelTable);
    layout->activate();

    if (const QScreen* desktop = screen()) {
        move(desktop->availableGeometry().center() - rect().center());
    }
}

// The menu bar: the table's commands, and help.
void TForm1::createMenus(std::initializer_list<QAction*> tableCommands) {
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* tables = MainMenu1->addMenu(tr("&Table"));
    for (QAction* command : tableCommands) tables->addAction(command);
    tables->addSeparator();
    QAction* quit = tables->addAction(tr("&Quit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::ApplicationShortcut);
    connect(quit, &QAction::triggered, this, &QWidget::close);  // asks about unsaved edits, as closing does

    QMenu* help = MainMenu1->addMenu(tr("&Help"));
    QAction* keys = help->addAction(tr("&Keys"));
    keys->setShortcut(QKeySequence(Qt::Key_F1));
    keys->setShortcutContext(Qt::ApplicationShortcut);
    connect(keys, &QAction::triggered, this, &TForm1::ShowKeys);
    connect(help->addAction(tr("&About irurc")), &QAction::triggered, this, &TForm1::ShowAbout);
}

// Connected after the settings above, so that they run no rule.
void TForm1::connectHandlers() {
    connect(Edit_HEX, &QLineEdit::textChanged, this, &TForm1::Edit_HEXChange);
    connect(Edit_DEC, &QLineEdit::textChanged, this, &TForm1::Edit_DECChange);
    connect(Edit_URC, &QLineEdit::textChanged, this, &TForm1::Edit_URCChange);
    connect(ChkHD, &QCheckBox::toggled, this, &TForm1::ChkHDClick);
    // a radio button's rule runs when it becomes checked
    connect(RB1, &QRadioButton::toggled, this, [this](bool on) { if (on) RB1Click(); });
    connect(RB2, &QRadioButton::toggled, this, [this](bool on) { if (on) RB2Click(); });
    connect(ButtonCon, &QPushButton::clicked, this, &TForm1::ButtonConClick);
    connect(UD_IRDec, &TUpDown::clicked, this, &TForm1::UD_IRDecClick);
    connect(UD_URC, &TUpDown::clicked, this, &TForm1::UD_URCClick);
    for (std::size_t i = 0; i < Keypad.size(); ++i) {
        connect(Keypad[i], &QPushButton::clicked, this,
                [this, key = KeypadKeys[i]] { KeyClick(key); });
    }
    connect(ButtonClearIR, &QPushButton::clicked, this, &TForm1::ButtonClearIRClick);
    connect(ButtonClearURC, &QPushButton::clicked, this, &TForm1::ButtonClearURCClick);
    // What the converter shows always comes from the table in use.
    // (Queued: a lookup handles pending events, which must not run inside
    // the change itself.)
    connect(&session_, &TableSession::tableChanged, this, &TForm1::convertAgain, Qt::QueuedConnection);
    connect(&session_, &TableSession::tableChanged, this, &TForm1::showTableName);
    // Quitting waits for a save no longer than its patience before it
    // offers to quit anyway; the save's end ends the wait.
    quitWait_ = new QTimer(this);
    quitWait_->setSingleShot(true);
    quitWait_->setInterval(QuitPatience);
    connect(quitWait_, &QTimer::timeout, this, &TForm1::offerToQuitAnyway);
    connect(&session_, &TableSession::saveEnded, this, [this] {
        waitingToQuit_ = false;
        quitWait_->stop();
    });
    connect(&session_, &TableSession::tableChecked, this, &TForm1::showTableName);
    session_.setQuestionsGoTo([this]() -> QWidget* {
        if (tableWindow_ && tableWindow_->isVisible()) return tableWindow_;
        return this;
    });
#if QT_CONFIG(sessionmanager)
    // The desktop session ending asks about unsaved edits as closing does.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& desktop) {
        if (!desktop.allowsInteraction()) return;
        // the desktop wants its answer before this returns: a save waited
        // for here, the windows answering meanwhile
        auto settled = std::make_shared<bool>(false);
        *settled = session_.settle(questionsWindow(), [settled] { *settled = true; });
        if (!*settled && session_.saving()) {
            QEventLoop waiting;
            connect(&session_, &TableSession::saveEnded, &waiting, &QEventLoop::quit);
            waiting.exec();
        }
        if (!*settled) desktop.cancel();
        desktop.release();
    });
#endif
    // Enter in any field converts, as the button does; any change of a
    // field takes back a "no pair"
    for (QLineEdit* field : {Edit_HEX, Edit_DEC, Edit_URC}) {
        connect(field, &QLineEdit::returnPressed, this, &TForm1::ButtonConClick);
        connect(field, &QLineEdit::textChanged, this, &TForm1::takeBackNoPair);
    }
}

QColor TForm1::colour(const QWidget* control) {
    return control->palette().color(control->backgroundRole());
}

QColor TForm1::clWindow() { return fieldColour(); }
QColor TForm1::clLime() { return QColor(0, 255, 0); }

// The program does not end with edits unsaved unless the person says so.
// Edits being saved, or saved as the person says, are waited for: the
// program ends once they are saved, and not when their save fails.
//
// A save held up by the system (a share that hangs) never holds the end
// for good: after a patience, or at once when the person quits again, the
// program offers to quit without it. That is safe: a save puts the new file
// in place only whole, and one writing the file itself keeps its old bytes
// beside it for the next start to offer back.
void TForm1::closeEvent(QCloseEvent* event) {
    if (waitingToQuit_ && session_.saving()) {
        event->ignore();
        return offerToQuitAnyway();
    }
    QPointer<TForm1> self(this);
    if (!session_.settle(questionsWindow(), [self] {
            if (self) self->close();
        })) {
        if (session_.saving()) {
            waitingToQuit_ = true;
            quitWait_->start();
        }
        return event->ignore();
    }
    QWidget::closeEvent(event);
}

void TForm1::offerToQuitAnyway() {
    if (offeringToQuit_ || !session_.saving()) return;
    offeringToQuit_ = true;
    const bool wait = host_.choose(questionsWindow(), TableWords::stillSavingQuestion(session_.savingTo()),
                                   TableWords::stillSavingDetail(session_.savingTo()), TableWords::waitForTheSave(),
                                   TableWords::quitAnyway());
    offeringToQuit_ = false;
    // the save may have ended while the person was asked: its own end then
    if (!wait && session_.saving()) host_.halt(0);
}

// Questions about the table come over the table window while it is open.
QWidget* TForm1::questionsWindow() {
    return tableWindow_ && tableWindow_->isVisible() ? static_cast<QWidget*>(tableWindow_) : this;
}

// A new colour scheme: the fields and switches are painted on its colours,
// once every control has taken it up.
void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && shown_) {
        QMetaObject::invokeMethod(this, &TForm1::colourControls, Qt::QueuedConnection);
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {  // once: not again when the window comes back from an icon
        shown_ = true;
        FormShow();
    }
}

void TForm1::FormShow() {
    QCoreApplication::processEvents();
    ChkHD->setText(tr("Hex [Dec]"));
    setColour(ChkHD, clWindow());
    colourIrFields();
    repaint();
    ExeDir = host_.programFolder(folderError_) / "";
    setColour(RB1, clWindow());
    setColour(RB2, clWindow());
    write(Edit_HEX, QString());
    write(Edit_DEC, QString());
    write(Edit_URC, QString());
    ReadFile();
}

void TForm1::colourControls() {
    setColour(ChkHD, clWindow());
    setColour(RB1, clWindow());
    setColour(RB2, clWindow());
    colourIrFields();
}

// The field a conversion starts from is white, the IR field it fills lime;
// a "no pair" in grey stays readable on either.
void TForm1::colourIrFields() {
    const bool hexMode = ChkHD->isChecked();
    setColour(Edit_HEX, hexMode ? clWindow() : clLime());
    setColour(Edit_DEC, hexMode ? clLime() : clWindow());
    for (QLineEdit* field : {Edit_HEX, Edit_DEC, Edit_URC}) keepPlaceholderReadable(field);
    describeFields();
}

// What colour shows, said in words: the field Convert reads and those it
// fills, after each field's hint; and a "no pair" shown in a field, first,
// for as long as it shows.
void TForm1::describeFields() {
    const QLineEdit* source = sourceField();
    for (QLineEdit* field : {Edit_HEX, Edit_DEC, Edit_URC}) {
        const QString said = field->placeholderText().isEmpty() ? QString() : field->placeholderText() + ". ";
        field->setAccessibleDescription(
            said + field->toolTip() + (field == source ? tr(". Convert reads this field.") : tr(". Convert fills this field.")));
    }
}

// Why a field that Convert was to fill stayed empty.
void TForm1::showNoPair(std::initializer_list<QLineEdit*> fields) {
    for (QLineEdit* field : fields) field->setPlaceholderText(tr("no pair"));
    describeFields();
}

void TForm1::takeBackNoPair() {
    message_->clear();
    bool shown = false;
    for (QLineEdit* field : {Edit_HEX, Edit_DEC, Edit_URC}) {
        shown = shown || !field->placeholderText().isEmpty();
        field->setPlaceholderText(QString());
    }
    if (shown) describeFields();
}

void TForm1::Edit_HEXChange() {
    write(Edit_HEX, QString::fromStdU16String(HexCode::Kept(Edit_HEX->text().toStdU16String())));
}

void TForm1::Edit_DECChange() { keepCodeInRange(Edit_DEC); }
void TForm1::Edit_URCChange() { keepCodeInRange(Edit_URC); }

void TForm1::ChkHDClick() {
    ChkHD->setText(tr("Hex [Dec]"));
    colourIrFields();
    repaint();
}

void TForm1::RB1Click() { showDirection(); }
void TForm1::RB2Click() { showDirection(); }

// The Convert button points the way the direction converts.
void TForm1::showDirection() {
    ButtonCon->setText(RB1->isChecked() ? tr("Convert ->") : tr("<- Convert"));
    describeFields();
    repaint();
}

void TForm1::ButtonConClick() {
    if (!RB1->isChecked()) {
        convertUrcToIr();
    } else if (ChkHD->isChecked()) {
        convertHexToUrc();
    } else {
        convertDecToUrc();
    }
}

// Each path stops at the first step that fails and leaves the fields as the
// steps so far left them. No path writes the field it converts from.
void TForm1::convertHexToUrc() {
    write(Edit_URC, QString());
    write(Edit_DEC, QString());
    const Code n = HexToDec(fieldBytes(Edit_HEX));
    write(Edit_DEC, IntToText(n));  // its rule clamps to 0..255 or empties
    showUrcOfDecimalIr();
}

void TForm1::convertDecToUrc() {
    write(Edit_URC, QString());
    write(Edit_HEX, QString());
    const auto typed = numberIn(Edit_DEC);
    if (!typed) return;
    write(Edit_HEX, DecToHex(*typed));
    showUrcOfDecimalIr();
}

// The last steps of both IR paths: the IR code as Edit_DEC shows it now,
// looked up, and its URC code into Edit_URC.
void TForm1::showUrcOfDecimalIr() {
    const auto ir = numberIn(Edit_DEC);
    if (!ir) return;
    const auto urc = IRtoURC(*ir);
    if (!urc) {
        if (tableWindow_ && showInGrid_) tableWindow_->showUnpaired(Side::IR, *ir);
        return showNoPair({Edit_URC});
    }
    write(Edit_URC, IntToText(*urc));
    if (tableWindow_ && showInGrid_) tableWindow_->showPair(*ir, *urc);
}

void TForm1::convertUrcToIr() {
    write(Edit_HEX, QString());
    write(Edit_DEC, QString());
    const auto urc = numberIn(Edit_URC);
    if (!urc) return;
    const auto ir = URCtoIR(*urc);
    if (!ir) {
        if (tableWindow_ && showInGrid_) tableWindow_->showUnpaired(Side::URC, *urc);
        return showNoPair({Edit_HEX, Edit_DEC});
    }
    if (tableWindow_ && showInGrid_) tableWindow_->showPair(*ir, *urc);
    write(Edit_DEC, IntToText(*ir));
    const auto shown = numberIn(Edit_DEC);
    if (!shown) return;
    write(Edit_HEX, DecToHex(*shown));
}

// A spinner converts at once only when its field is the one converted from.
void TForm1::UD_IRDecClick() {
    if (RB1->isChecked() && !ChkHD->isChecked()) ButtonConClick();
}

void TForm1::UD_URCClick() {
    if (RB2->isChecked()) ButtonConClick();
}

// A key goes to the field the modes make the source; letters only to the
// Hex field. A key clicked with the mouse brings the caret to that field's
// end, so that typing and Enter go on there; one pressed from the keyboard
// keeps the focus.
void TForm1::KeyClick(char key) {
    QLineEdit* field = sourceField();
    if (!qobject_cast<QPushButton*>(QApplication::focusWidget())) field->setFocus();
    const bool letter = key >= 'A' && key <= 'F';
    if (letter && field != Edit_HEX) return;
    write(field, field->text() + QLatin1Char(key));
    field->end(false);
}

QLineEdit* TForm1::sourceField() const {
    if (!RB1->isChecked()) return Edit_URC;
    return ChkHD->isChecked() ? Edit_HEX : Edit_DEC;
}

void TForm1::ButtonClearIRClick() {
    write(Edit_HEX, QString());
    write(Edit_DEC, QString());
}

void TForm1::ButtonClearURCClick() { write(Edit_URC, QString()); }

const CodeTable& TForm1::table() const { return session_.table(); }
const std::filesystem::path& TForm1::fileInUse() const { return session_.file(); }

// The table is read when the lookup is made, after the pending events
// (which may change it).
std::optional<Code> TForm1::IRtoURC(Code ir) {
    QCoreApplication::processEvents();
    return session_.table().IRtoURC(ir);
}

std::optional<Code> TForm1::URCtoIR(Code urc) {
    QCoreApplication::processEvents();
    return session_.table().URCtoIR(urc);
}

// The table in use changed: what the fields show is converted again by it,
// when the field converted from holds a code.
// The grid's current cell stays where the person left it.
void TForm1::convertAgain() {
    if (!shown_ || sourceField()->text().isEmpty()) return;
    const bool moved = std::exchange(showInGrid_, false);
    ButtonConClick();
    showInGrid_ = moved;
}

// The table comes from the program's own folder, whatever the folder the
// program was started from; that folder becomes the current one. A table
// file named on the command line comes from where it was named instead.
// From then on the table follows its file.
void TForm1::ReadFile() {
    std::error_code error = folderError_;
    if (!error) std::filesystem::current_path(ExeDir, error);
    if (!startTable_.empty()) error.clear();
    const std::filesystem::path file = startTable_.empty() ? ExeDir / DataFileName : startTable_;
    if (!error) error = session_.start(file)->error;
    if (error) {
        sayNotFound(file, error);
        host_.halt(1);
    }
    showTableName();
}

// The table in use, by its file's name under the form, with what its
// findings come to ("1 gap, 1 duplicate"): the name cut in the middle to
// the form's width, the findings whole; the whole path in its tooltip and
// for a screen reader.
void TForm1::showTableName() {
    const std::filesystem::path& file = session_.file();
    const QString name = file.empty() ? session_.name() : tr("Table: %1").arg(shownPath(file.filename()));
    const TableReading& reading = *session_.reading();
    // nothing said of an empty table, nor of a long file's lines until checked
    const QString found = reading.partial || reading.table().size() == 0
                              ? QString()
                              : CodeWords::brief(reading.findings, reading.findingsNotShown);
    const QString whole = found.isEmpty() ? name : tr("%1 — %2", "the table's name, what its findings come to")
                                                       .arg(name, found);
    const QString where = file.empty() ? tr("A new table, not saved to a file yet") : shownPath(file);
    const QMargins margins = LabelTable->contentsMargins();
    const int room = GroupBox1->width() - margins.left() - margins.right();
    // cut again only when the name or its room changed: every change of
    // the table comes here, an edit as much as another file
    if (whole != shownTableName_ || room != shownTableRoom_) {
        shownTableName_ = whole;
        shownTableRoom_ = room;
        const QFontMetrics metrics = LabelTable->fontMetrics();
        const QString after = whole.mid(name.size());  // the findings, kept whole
        LabelTable->setText(metrics.elidedText(name, Qt::ElideMiddle, room - metrics.horizontalAdvance(after)) + after);
    }
    LabelTable->setCursor(found.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    LabelTable->setToolTip(where);
    LabelTable->setAccessibleName(whole);
    LabelTable->setAccessibleDescription(where);
}

// A click on the table's name shows the table, at its first finding when
// it has one.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LabelTable && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ShowTable();
        tableWindow_->showFirstFinding();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::sayNotFound(const std::filesystem::path& file, const std::error_code& error) {
    host_.showMessage(this, tr("Not Found File %1").arg(shownPath(file.filename())),
                      shownPath(file) + QLatin1Char('\n') + QString::fromStdString(error.message()));
}

// The menus, the fields, Convert and the switches: what another window of
// ours leaves in sight; the keypad below them it may cover.
QRect TForm1::fieldsArea() const {
    return {QPoint(0, 0), QPoint(width() - 1, GroupBox2->mapTo(this, QPoint(0, 0)).y() - 1)};
}

// The table window shows the table in use, whatever became of its file
// since, and what did.
TableWindow* TForm1::madeTableWindow() {
    if (!tableWindow_) {
        tableWindow_ = new TableWindow(session_, this, openTable_);
        connect(tableWindow_, &TableWindow::codeChosen, this, &TForm1::ConvertFromTable);
    }
    return tableWindow_;
}

void TForm1::ShowTable() {
    TableWindow* window = madeTableWindow();
    if (const auto ir = numberIn(Edit_DEC), urc = numberIn(Edit_URC); ir && urc) window->showPair(*ir, *urc);
    if (!window->isVisible()) Place(this, fieldsArea(), window, {listWindow_}, window->leastFirstSize());
    window->show();
    window->raise();
    window->activateWindow();
}

// A code of the list to its cell, the grid turned to the code's side, so
// that a code typed there pairs it.
void TForm1::ShowCodeInTable(Side side, Code code) {
    ShowTable();
    tableWindow_->showCode(side, code);
}

// The chosen file is read away from the window; the session takes it up.
// The question comes over the window the command was given in.
void TForm1::OpenTable() {
    QWidget* active = QApplication::activeWindow();
    session_.open(active && (active == tableWindow_ || active == listWindow_) ? active : this);
}

ListWindow* TForm1::madeListWindow() {
    if (!listWindow_) {
        listWindow_ = new ListWindow(host_, this);
        listWindow_->offerOpenCodes(openCodes_);
        connect(listWindow_, &ListWindow::codeChosen, this, &TForm1::ShowCodeInTable);
        listWindow_->setTable(session_.table(), session_.file());
        connect(&session_, &TableSession::tableChanged, listWindow_,
                [this] { listWindow_->setTable(session_.table(), session_.file()); });
    }
    return listWindow_;
}

void TForm1::ConvertList() { ConvertAsList(QGuiApplication::clipboard()->text()); }

void TForm1::ConvertAsList(const QString& text) {
    message_->clear();
    ListWindow* list = madeListWindow();
    list->setText(text, RB1->isChecked() ? Direction::IrToUrc : Direction::UrcToIr,
                  ChkHD->isChecked() ? CodeForm::Hex : CodeForm::Decimal);
    if (!list->isVisible()) Place(this, fieldsArea(), list, {tableWindow_});
    list->show();
    list->raise();
    list->activateWindow();
}

// Lines pasted into a field: a field takes one code, the list all of them.
// The field keeps what it had; the bar offers the list, once a paste.
void TForm1::offerList(const QString& text, qsizetype lines) {
    pasted_ = text;
    message_->say(MessageBar::Kind::Information,
                  tr("%n lines pasted: a field takes one code; the list converts them all.", nullptr,
                     static_cast<int>(std::min<qsizetype>(lines, INT_MAX))),
                  {}, convertPasted_);
}

// The keys of the three windows. Each window's commands say theirs: those
// of its menus in their order, then those of the window and its controls
// (a control's own named after it); then the access keys of its captions,
// and last the keys its controls take as such controls do.
void TForm1::ShowKeys() {
    const auto either = [](const QKeySequence& one, const QKeySequence& other) {
        return tr("%1 or %2").arg(keyText(one), keyText(other));
    };
    struct WindowKeys {
        QString heading;
        QWidget* window;
        std::vector<Keys> controls;  // the keys the controls take themselves
        QString note;
    };
    const std::vector<WindowKeys> windows{
        {tr("The converter"),
         this,
         {{keyText(Qt::Key_Enter), tr("Convert, in any field")},
          {either(Qt::Key_Up, Qt::Key_Down), tr("Step the code in a decimal field by one")}},
         tr("Its commands work in the other windows too.")},
        {tr("The table window"),
         madeTableWindow(),
         {{tr("Arrow keys"), tr("Move between the cells")},
          {tr("A digit"), tr("Start editing the current cell with it")},
          {either(Qt::Key_Enter, Qt::Key_Escape), tr("Take the edit of a cell, or take it back")}},
         {}},
        {tr("The list window"), madeListWindow(), {}, {}},
        {tr("In every window"),
         nullptr,
         {{either(Qt::Key_Tab, Qt::SHIFT | Qt::Key_Tab), tr("The next control, or the one before")},
          {either(Qt::Key_Space, Qt::Key_Enter), tr("Press the button that has the focus")},
          {keyText(QKeySequence::SelectAll), tr("Select every cell or row of a grid or list")}},
         {}},
    };
    QList<const QAction*> listed;
    QString rows;
    for (const WindowKeys& window : windows) {
        std::vector<Keys> keys = window.controls;
        if (window.window) {
            std::vector<Keys> own;
            for (const QAction* command : commandsOf(window.window)) {
                if (command->shortcuts().isEmpty() || listed.contains(command)) continue;
                listed << command;
                own.push_back({keysOf(command->shortcuts()), whatItDoes(command)});
            }
            for (const Keys& access : accessKeysOf(window.window)) own.push_back(access);
            keys.insert(window.window == this ? keys.end() : keys.begin(), own.begin(), own.end());
        }
        rows += keysRows(window.heading, keys, window.note);
    }
    host_.showText(this, tr("Keys"), QStringLiteral("<table cellspacing=\"1\">") + rows + QStringLiteral("</table>"));
}

void TForm1::ShowAbout() {
    host_.showText(
        this, tr("About irurc"),
        QStringLiteral("<h3>%1</h3><p>%2</p><p>%3<br>%4</p>")
            .arg(tr("irurc %1").arg(QStringLiteral(IRURC_VERSION)).toHtmlEscaped(),
                 tr("Converts IR codes into universal-remote (URC) codes and back, through a table of code pairs.")
                     .toHtmlEscaped(),
                 tr("Copyright (c) 2026 the irurc developers").toHtmlEscaped(),
                 tr("Free software under the MIT License.").toHtmlEscaped()));
}

void TForm1::ConvertFromTable(Side side, Code code) {
    if (side == Side::URC) {
        RB2->setChecked(true);
        write(Edit_URC, IntToText(code));
    } else {
        RB1->setChecked(true);
        ChkHD->setChecked(true);
        write(Edit_HEX, DecToHex(code));
    }
    ButtonConClick();
    raise();  // the fields it filled in show, whatever covered them
}

}  // namespace irurc
