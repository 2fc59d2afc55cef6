#include "window/table/code_cell.hpp"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

#include "window/shared/colours.hpp"
#include "window/table/grid_model.hpp"
#include "window/shared/paste_validator.hpp"

namespace irurc {
namespace {

// Why a text goes past what a cell of `form` holds, if it does: a decimal
// code above 255, a hex code of more than two digits.
std::optional<QString> pastRange(CodeForm form, const QString& text) {
    if (form == CodeForm::Hex) {
        if (text.trimmed().size() > 2) return CodeCell::tr("An IR code has two hex digits at most: 00 to FF");
        return std::nullopt;
    }
    const std::string bytes = text.toLatin1().toStdString();
    if (!DecimalCode::Read(bytes).code && DecimalCode::Kept(bytes) == "255") {
        return CodeCell::tr("A URC code goes up to 255");
    }
    return std::nullopt;
}

// A cell being edited stands out from the cells around it: a frame of the
// selection's colour at 3:1 at least against the ground, and a ground of
// its own, tinted with it.
void markAsEdited(QLineEdit* editor) {
    QPalette palette = editor->palette();
    const QColor ground = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QColor frame = standingOut(palette.color(QPalette::Highlight), text, ground, 3);
    QColor tint = ground;
    tint.setRgbF(ground.redF() * 0.85f + frame.redF() * 0.15f, ground.greenF() * 0.85f + frame.greenF() * 0.15f,
                 ground.blueF() * 0.85f + frame.blueF() * 0.15f);
    editor->setFrame(true);
    editor->setStyleSheet(QStringLiteral("QLineEdit#CellEditor { border: 2px solid %1; background: %2; color: %3; }")
                              .arg(frame.name(), tint.name(), text.name()));
}

}  // namespace

QWidget* CodeCell::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("CellEditor"));
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    markAsEdited(editor);
    editor->setValidator(new PasteValidator(editor, form_));
    const QString was = index.data(Qt::EditRole).toString();
    // heard by what it edits and, as its value, what it holds as typed
    // (never the cell's old pair, which the description names)
    editor->setAccessibleName(index.data(GridModel::EditedRole).toString());
    editor->setAccessibleDescription(was.isEmpty() ? tr("Editing a cell without a pair")
                                                   : tr("Editing; it was %1").arg(was));
    const bool again = refusedCell_.isValid() && refusedCell_ == index;
    editor->setText(again ? refusedText_ : was);
    editor->selectAll();  // F2 shows the code it had, selected: a key typed replaces it
    refusedCell_ = QPersistentModelIndex();
    const CodeForm form = form_;
    // what the field keeps of a text; a key that would go past the range
    // is refused, the text as it was before it
    connect(editor, &QLineEdit::textEdited, editor, [this, editor, form, before = QString(editor->text())]() mutable {
        const QString text = editor->text();
        if (const auto why = pastRange(form, text)) {
            editor->setText(before);
            if (refusedTold_) refusedTold_(*why);
            return;
        }
        const QString kept = QString::fromStdU16String(Kept(form, text.toStdU16String()));
        if (kept != text) editor->setText(kept);
        before = editor->text();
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

void CodeCell::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    const auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) return;
    const QString text = line->text();
    if (model->setData(index, text, Qt::EditRole) || text.trimmed().isEmpty()) return;
    // refused (a full table): the cell opens again with what was typed
    refusedCell_ = index;
    refusedText_ = text;
    if (auto* view = qobject_cast<QAbstractItemView*>(parent())) {
        QMetaObject::invokeMethod(
            view,
            [view, cell = QPersistentModelIndex(index)] {
                if (!cell.isValid()) return;
                view->setCurrentIndex(cell);
                view->edit(cell);
            },
            Qt::QueuedConnection);
    }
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
// the window as it does elsewhere. Enter takes the code typed and closes
// the cell before the next key is read, so that keys typed faster than the
// grid answers each go where they were meant: the next one to the grid,
// never to this cell (the item views' own way takes the code only once the
// keys waiting before it are read).
bool CodeCell::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched == open_) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QLineEdit* editor = open_;
            emit commitData(editor);  // a code refused opens its cell again later
            setOpen(nullptr);
            emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
            return true;
        }
    }
    return FocusFrame::eventFilter(watched, event);
}

}  // namespace irurc
