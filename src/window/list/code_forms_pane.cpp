#include "window/list/code_forms_pane.hpp"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "frames/code_views.hpp"
#include "numtext/code_forms.hpp"

namespace irurc {
namespace {

// A form shown to be copied: read-only, its whole text selected as it
// takes the focus.
QLineEdit* formField(QWidget* parent, const char* name, const QString& accessible, int characters) {
    auto* field = new QLineEdit(parent);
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

    const auto row = [this](std::initializer_list<std::pair<QString, QLineEdit*>> parts) {
        auto* line = new QHBoxLayout;
        for (const auto& [label, field] : parts) {
            if (!label.isEmpty()) {
                auto* text = new QLabel(label, this);
                text->setBuddy(field);
                line->addWidget(text);
            }
            line->addWidget(field);
        }
        if (parts.size() > 1) line->addStretch(1);
        return line;
    };
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(tr("Command:"), row({{QString(), CommandHex},
                                      {QString(), CommandDec},
                                      {tr("bit-reversed:"), ReversedHex},
                                      {QString(), ReversedDec},
                                      {tr("complemented:"), ComplementHex},
                                      {QString(), ComplementDec}}));
    form->addRow(tr("Device:"), DeviceText);
    form->addRow(tr("32-bit word:"), row({{tr("as sent:"), Words[0]},
                                          {tr("as byte values:"), Words[1]},
                                          {tr("little-endian:"), Words[2]}}));
    form->addRow(tr("Pronto hex:"), Pronto);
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
    DeviceText->setText(decoding->subdevice ? tr("%1, device %2, subdevice %3")
                                                  .arg(protocol)
                                                  .arg(decoding->device)
                                                  .arg(*decoding->subdevice)
                                            : tr("%1, device %2").arg(protocol).arg(decoding->device));
    for (std::size_t order = 0; order < Words.size(); ++order) {
        if (views.words[order]) Words[order]->setText(QString::fromStdString(frames::WordText(*views.words[order])));
    }
    Pronto->setText(QString::fromStdString(views.pronto));
    Pronto->setCursorPosition(0);
}

}  // namespace irurc
