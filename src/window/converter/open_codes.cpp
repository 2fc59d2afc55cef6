// The converter's ways to codes as the databases hold them: a codes file
// opened (its menu, a file dropped on it, --list) into the list window, and
// a frame or a 32-bit word pasted into an IR field, decoded there.
#include <functional>
#include <utility>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QUrl>

#include "frames/code_views.hpp"
#include "system/system.hpp"
#include "window/converter/Unit1.hpp"
#include "window/list/list_window.hpp"
#include "window/shared/host.hpp"
#include "window/shared/message_bar.hpp"
#include "window/shared/placement.hpp"
#include "window/table/table_window.hpp"
#include "window/shared/code_words.hpp"

namespace irurc {
namespace {

std::optional<std::filesystem::path> droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return std::nullopt;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) return sys::PathOf(QFile::encodeName(url.toLocalFile()).toStdString());
    }
    return std::nullopt;
}

// A file dropped on a field is a codes file for the list, as on the rest
// of the window, not a text for the field.
class FileDrops final : public QObject {
public:
    FileDrops(QObject* parent, std::function<void(const std::filesystem::path&)> open)
        : QObject(parent), open_(std::move(open)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (droppedFile(drag->mimeData())) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            if (const std::optional<std::filesystem::path> file = droppedFile(drop->mimeData())) {
                drop->acceptProposedAction();
                open_(*file);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(const std::filesystem::path&)> open_;
};

}  // namespace

void TForm1::takeFileDrops() {
    setAcceptDrops(true);
    auto* drops = new FileDrops(this, [this](const std::filesystem::path& file) { OpenCodesFile(file); });
    for (QLineEdit* field : {Edit_HEX, Edit_DEC, Edit_URC}) field->installEventFilter(drops);
}

void TForm1::OpenCodes() {
    QWidget* active = QApplication::activeWindow();
    const std::filesystem::path chosen = host_.chooseCodesFile(active ? active : this, codesFile_);
    if (!chosen.empty()) OpenCodesFile(chosen);
}

void TForm1::OpenCodesFile(const std::filesystem::path& file) {
    codesFile_ = file;
    message_->clear();
    ListWindow* list = madeListWindow();
    const bool shown = list->isVisible();
    list->openCodes(file);
    // a list of codes is wider than one of lines (its forms below the
    // rows): shown already, it is placed again where it no longer fits
    if (!shown || !screen()->availableGeometry().contains(list->frameGeometry())) {
        Place(this, fieldsArea(), list, {tableWindow_});
    }
    list->show();
    list->raise();
    list->activateWindow();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (droppedFile(event->mimeData())) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const std::optional<std::filesystem::path> file = droppedFile(event->mimeData());
    if (!file) return;
    event->acceptProposedAction();
    OpenCodesFile(*file);
}

bool TForm1::pastedFrame(QLineEdit* field, CodeForm form, const QString& text, qsizetype lines) {
    std::optional<frames::CodeEntry> entry = frames::ReadPastedFrame(text.toStdString());
    // lines of something else are a list, for the list window
    if (!entry || (lines > 1 && entry->readings.empty())) return false;
    // taken once the paste is over: the field is not to be written inside
    // its own change
    QMetaObject::invokeMethod(
        this,
        [this, field, form, entry = std::move(*entry)] {
            if (entry.readings.empty()) {
                message_->say(MessageBar::Kind::Warning,
                              tr("The pasted frame gives no code: %1").arg(QString::fromStdString(entry.problem)));
                return;
            }
            const frames::Decoding& code = entry.readings.front().decoding;
            const QString protocol = QString::fromStdString(code.protocol);
            const QString device = CodeWords::device(protocol, code.device, code.subdevice);
            if (code.command > 0xFF) {
                message_->say(MessageBar::Kind::Warning,
                              tr("%1: command %2 is past 255, the last IR code").arg(device).arg(code.command));
                return;
            }
            const auto command = static_cast<Code>(code.command);
            const QString written = QString::fromStdString(form == CodeForm::Hex ? HexCode::Padded(command)
                                                                                 : DecimalCode::Written(command));
            field->setText(written);
            field->setFocus();
            message_->say(MessageBar::Kind::Information, tr("%1: command %2").arg(device, written));
        },
        Qt::QueuedConnection);
    return true;
}

}  // namespace irurc
