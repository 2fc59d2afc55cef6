#include "window/table/code_cell.hpp"

#include <QKeyEvent>
#include <QLineEdit>

#include "window/shared/paste_validator.hpp"

namespace irurc {

QWidget* CodeCell::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("CellEditor"));
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editor->setFrame(false);
    editor->setValidator(new PasteValidator(editor, form_));
    editor->setAccessibleName(index.data(Qt::AccessibleDescriptionRole).toString());
    editor->setText(index.data(Qt::EditRole).toString());
    const CodeForm form = form_;
    connect(editor, &QLineEdit::textEdited, editor, [editor, form] {
        const QString kept = form == CodeForm::Hex
                                 ? QString::fromStdU16String(HexCode::Kept(editor->text().toStdU16String()))
                                 : QString::fromStdString(DecimalCode::Kept(editor->text().toStdString()));
        if (kept != editor->text()) editor->setText(kept);
    });
    connect(this, &CodeCell::closeEditor, editor, [this, editor](QWidget* closed) {
        if (closed == editor && open_ == editor) setOpen(nullptr);
    });
    setOpen(editor);
    return editor;
}

void CodeCell::setOpen(QLineEdit* editor) const {
    const bool was = !open_.isNull();
    open_ = editor;
    if (typingTold_ && was != (editor != nullptr)) typingTold_(editor != nullptr);
}

// The code typed is an edit before this returns.
void CodeCell::commitOpenEditor() {
    if (!open_) return;
    QLineEdit* editor = open_;
    emit commitData(editor);
    setOpen(nullptr);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Escape in a cell being edited takes the edit back; it does not close
// the window as it does elsewhere.
bool CodeCell::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return FocusFrame::eventFilter(watched, event);
}

}  // namespace irurc
