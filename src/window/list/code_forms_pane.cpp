#include "window/list/code_forms_pane.hpp"

#include <array>

#include <QGridLayout>
#include <QLabel>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

#include "frames/code_views.hpp"
#include "numtext/code_forms.hpp"
#include "window/shared/colours.hpp"
#include "window/shared/code_words.hpp"

namespace irurc {
namespace {

// Selects a field's whole text as it takes the focus (once the click that
// gave it has placed the caret).
class SelectedOnFocus final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            auto* field = static_cast<QLineEdit*>(watched);
            QTimer::singleShot(0, field, &QLineEdit::selectAll);
        }
        return QObject::eventFilter(watched, event);
    }
};

// A form shown to be copied: read-only, its whole text selected as it
// takes the focus.
QLineEdit* formField(QWidget* parent, const char* name, const QString& accessible, int characters) {
    auto* field = new QLineEdit(parent);
    field->installEventFilter(new SelectedOnFocus(field));
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    field->setAccessibleName(accessible);
    field->setToolTip(accessible);
    if (characters > 0) {
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('0'))) + 16);
    }
    return field;
}

QString hexOf(std::uint32_t code) { return QString::fromStdString(HexCode::Padded(static_cast<Code>(code))); }

}  // namespace

CodeFormsPane::CodeFormsPane(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CodeForms"));
    CommandHex = formField(this, "CommandHex", tr("Command in hex"), 3);
    CommandDec = formField(this, "CommandDec", tr("Command in decimal"), 4);
    ReversedHex = formField(this, "ReversedHex", tr("Command bit-reversed, in hex"), 3);
    ReversedDec = formField(this, "ReversedDec", tr("Command bit-reversed, in decimal"), 4);
    ComplementHex = formField(this, "ComplementHex", tr("Command complemented, in hex"), 3);
    ComplementDec = formField(this, "ComplementDec", tr("Command complemented, in decimal"), 4);
    DeviceText = formField(this, "DeviceText", tr("Protocol and device"), 0);
    Words = {formField(this, "WordAsSent", tr("32-bit word as sent"), 11),
             formField(this, "WordByteValues", tr("32-bit word as byte values"), 11),
             formField(this, "WordLittleEndian", tr("32-bit word little-endian"), 11)};
    Pronto = formField(this, "Pronto", tr("Frame as Pronto hex"), 0);

    // the command's three forms down the left, the word's three orders and
    // the device on the right, each column headed once; the frame below
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    const auto label = [this](const QString& text, QLineEdit* field = nullptr) {
        auto* shown = new QLabel(text, this);
        if (field) shown->setBuddy(field);
        return shown;
    };
    const auto heading = [&](const QString& text) {
        QLabel* shown = label(text);
        keepHintReadable(shown);  // the scheme's grey for hints, as the fields' hints are
        return shown;
    };
    grid->addWidget(heading(tr("hex")), 0, 1);
    grid->addWidget(heading(tr("decimal")), 0, 2);
    grid->addWidget(heading(tr("as sent")), 0, 5);
    grid->addWidget(heading(tr("as byte values")), 0, 6);
    grid->addWidget(heading(tr("little-endian")), 0, 7);
    const std::array<std::array<QLineEdit*, 2>, 3> command{
        {{CommandHex, CommandDec}, {ReversedHex, ReversedDec}, {ComplementHex, ComplementDec}}};
    const std::array<QString, 3> names{tr("Command:"), tr("Bit-reversed:"), tr("Complemented:")};
    for (std::size_t i = 0; i < command.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        grid->addWidget(label(names[i], command[i][0]), row, 0);
        grid->addWidget(command[i][0], row, 1);
        grid->addWidget(command[i][1], row, 2);
    }
    grid->setColumnMinimumWidth(3, fontMetrics().horizontalAdvance(QStringLiteral("00")));
    grid->addWidget(label(tr("32-bit word:"), Words[0]), 1, 4);
    for (std::size_t order = 0; order < Words.size(); ++order) grid->addWidget(Words[order], 1, 5 + static_cast<int>(order));
    grid->addWidget(label(tr("Device:"), DeviceText), 2, 4);
    grid->addWidget(DeviceText, 2, 5, 1, 3);
    grid->addWidget(label(tr("Pronto hex:"), Pronto), 4, 0);
    grid->addWidget(Pronto, 4, 1, 1, 8);
    grid->setColumnStretch(8, 1);
    showCode(std::nullopt);
}

void CodeFormsPane::showCode(const std::optional<frames::Decoding>& decoding) {
    for (QLineEdit* field : findChildren<QLineEdit*>()) field->clear();
    if (!decoding) return;
    const frames::CodeViews views = frames::ViewsOf(*decoding);
    if (decoding->command <= 0xFF) CommandHex->setText(hexOf(decoding->command));
    CommandDec->setText(QString::number(decoding->command));
    if (views.reversed) {
        ReversedHex->setText(hexOf(*views.reversed));
        ReversedDec->setText(QString::number(*views.reversed));
    }
    if (views.complemented) {
        ComplementHex->setText(hexOf(*views.complemented));
        ComplementDec->setText(QString::number(*views.complemented));
    }
    const QString protocol = QString::fromStdString(decoding->protocol);
    DeviceText->setText(CodeWords::device(protocol, decoding->device, decoding->subdevice));
    for (std::size_t order = 0; order < Words.size(); ++order) {
        if (views.words[order]) Words[order]->setText(QString::fromStdString(frames::WordText(*views.words[order])));
    }
    Pronto->setText(QString::fromStdString(views.pronto));
    Pronto->setCursorPosition(0);
}

}  // namespace irurc
