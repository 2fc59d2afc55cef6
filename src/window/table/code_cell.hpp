// A grid cell edited: a line edit that keeps a code as the converter's
// field of the same form keeps it, typed or pasted, but refuses a key that
// would take it past the form's range (and says why). Marked as being
// edited by a frame and a ground of its own; a code the table refuses
// stays in the cell, which opens again with it.
#pragma once

#include <functional>

#include <QPersistentModelIndex>
#include <QPointer>

#include "window/shared/focus_frame.hpp"
#include "numtext/code_forms.hpp"

class QLineEdit;

namespace irurc {

class CodeCell final : public FocusFrame {
    Q_OBJECT
public:
    using FocusFrame::FocusFrame;

    // The form the cells are written in: hex IR codes or decimal URC codes.
    void setForm(CodeForm form) { form_ = form; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // An open cell shows the code it had when it opened; from then on what
    // is in it is the person's, and a table that changes meanwhile (its
    // file saved elsewhere) does not write over it.
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    // The code typed goes to the model; one it refuses is typed again.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // An edit under way is taken as it stands (before a save, say).
    void commitOpenEditor();
    // Told when a cell opens (true) and when it closes.
    void onTyping(std::function<void(bool)> told) { typingTold_ = std::move(told); }
    // Told why a key was refused.
    void onRefused(std::function<void(const QString&)> told) { refusedTold_ = std::move(told); }
    // A cell is open, being typed into.
    bool editing() const { return !open_.isNull(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CodeForm form_ = CodeForm::Decimal;
    void setOpen(QLineEdit* editor) const;

    mutable QPointer<QLineEdit> open_;
    mutable QPersistentModelIndex refusedCell_;  // opened again with refusedText_
    mutable QString refusedText_;
    std::function<void(bool)> typingTold_;
    std::function<void(const QString&)> refusedTold_;
};

}  // namespace irurc
