// The list window's codes: a codes file opened (by its menu, dropped on
// the window, or from the converter), or a pasted text of frames, decoded
// into rows as the reading brings them; the switch that narrows them to
// one remote or device, each row's other readings, the words' order for
// all rows, and the selected code's forms below the rows.
#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QCheckBox>
#include <QUrl>

#include "frames/code_views.hpp"
#include "system/system.hpp"
#include "window/list/code_forms_pane.hpp"
#include "window/list/codes_reading.hpp"
#include "window/list/list_window.hpp"
#include "window/shared/host.hpp"
#include "window/shared/path_text.hpp"

namespace irurc {
namespace {

// The first lines of a pasted text that tell whether it is codes.
constexpr int KindLines = 64;
// A name column at first no wider than so many characters, measured by
// so many rows, as a list's are.
constexpr int NameCharacters = 28;
constexpr int MeasuredRows = 200;
// The most devices the switch above the rows offers one by one.
constexpr qsizetype MostDevices = 256;

// A kind of codes file as a person knows it, in their language.
QString kindName(frames::FileKind kind) {
    switch (kind) {
    case frames::FileKind::Pronto: return ListWindow::tr("Pronto hex");
    case frames::FileKind::Lircd: return ListWindow::tr("lircd.conf");
    case frames::FileKind::SignalFile: return ListWindow::tr("IR signal file");
    case frames::FileKind::Words: return ListWindow::tr("32-bit words");
    case frames::FileKind::ToolCsv: return ListWindow::tr("CSV of an IR tool");
    case frames::FileKind::Unknown: break;
    }
    return {};
}

// How a reading reads a word ("as sent"), in the person's language.
QString howWords(const QString& how) {
    if (const std::optional<frames::WordOrder> order = frames::OrderOf(how.toStdString())) {
        switch (*order) {
        case frames::WordOrder::AsSent: return ListWindow::tr("as sent");
        case frames::WordOrder::ByteValues: return ListWindow::tr("as byte values");
        case frames::WordOrder::LittleEndian: return ListWindow::tr("little-endian");
        }
    }
    return how;
}

// A local file dropped, the first one.
std::optional<std::filesystem::path> droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return std::nullopt;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) return sys::PathOf(QFile::encodeName(url.toLocalFile()).toStdString());
    }
    return std::nullopt;
}

}  // namespace

void ListWindow::makeCodesParts(QBoxLayout* layout) {
    codesReading_ = new CodesReading(
        this, [this](CodesReading::Batch&& batch) {
            const bool first = codes_->rowCount() == 0;
            codes_->add(std::move(batch));
            if (first) sizeCodesColumns();
            showNarrowChoices();
            showCodesSummary();
            if (!List->currentIndex().isValid() && codes_->rowCount() > 0) {
                List->setCurrentIndex(codes_->index(0, 0));
            }
        },
        [this](const CodesReading::Outcome& outcome) {
            codesEnded(codesReading_, static_cast<int>(outcome.kind), outcome.error, outcome.codes);
        });

    narrowBar_ = new QWidget(this);
    auto* bar = new QHBoxLayout(narrowBar_);
    bar->setContentsMargins(0, 0, 0, 0);
    Narrow = new QComboBox(narrowBar_);
    Narrow->setObjectName(QStringLiteral("Narrow"));
    Narrow->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* label = new QLabel(tr("Sho&w:"), narrowBar_);
    label->setBuddy(Narrow);
    Narrow->setAccessibleName(tr("Show the codes of"));
    Narrow->view()->setAccessibleName(tr("Show the codes of"));
    bar->addWidget(label);
    bar->addWidget(Narrow);
    bar->addStretch(1);
    narrowBar_->hide();
    connect(Narrow, &QComboBox::activated, this, &ListWindow::narrowTo);

    Forms = new CodeFormsPane(this);
    Forms->hide();
    const int list = layout->indexOf(List);
    layout->insertWidget(list, narrowBar_);
    layout->insertWidget(list + 2, Forms);

    List->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(List, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex index = List->indexAt(at);
        if (!showsCodes() || !index.isValid()) return;
        rowMenu(index.row())->exec(List->viewport()->mapToGlobal(at));
    });
    setAcceptDrops(true);
}

void ListWindow::addCodesMenus(QMenu* list) {
    listMenu_ = list;
    QMenu* words = list->addMenu(tr("32-bit &words"));
    words->setObjectName(QStringLiteral("Words"));
    wordOrders_ = new QActionGroup(this);
    for (const auto& [text, order] : {std::pair{tr("As &sent"), frames::WordOrder::AsSent},
                                      std::pair{tr("As &byte values"), frames::WordOrder::ByteValues},
                                      std::pair{tr("&Little-endian"), frames::WordOrder::LittleEndian}}) {
        QAction* action = words->addAction(text);
        action->setCheckable(true);
        action->setData(static_cast<int>(order));
        wordOrders_->addAction(action);
        connect(action, &QAction::triggered, this, [this, order] { takeWordOrder(order); });
    }
}

void ListWindow::offerOpenCodes(QAction* open) {
    openCodes_ = open;
    QMenu* list = listMenu_;
    list->insertAction(list->actions().front(), open);
    list->insertSeparator(list->actions().at(1));
}

// A codes file's name before the list's title.
QString ListWindow::codesTitle(const QString& title) const {
    if (!showsCodes() || codesFile_.empty()) return title;
    return tr("%1 \u2013 %2").arg(shownPath(codesFile_.filename()), title);
}

bool ListWindow::showsCodes() const { return List->model() == codes_; }

bool ListWindow::readingCodes() const { return codesReading_->reading(); }

// Frames, words or a file's text pasted: read as codes, in IR to URC (a
// URC code needs no decoding).
bool ListWindow::readsAsCodes(const QString& text, Direction direction) const {
    if (direction != Direction::IrToUrc || text.isEmpty()) return false;
    std::vector<std::string> lines;
    for (const QString& line : linesOf(text.left(1 << 16))) {
        if (line.trimmed().isEmpty()) continue;
        lines.push_back(line.toStdString());
        if (lines.size() >= KindLines) break;
    }
    return frames::CodesReader::KindOf({lines.begin(), lines.end()}) != frames::FileKind::Unknown;
}

// The list's model, of codes or of lines; the parts of the codes shown
// with them. A list of lines lets go of the codes.
void ListWindow::showModel(bool codes) {
    if (!codes) {
        codesReading_->stop();
        codes_->clear();
        codesFile_.clear();
        codesText_.clear();
        codesProblem_.clear();
    }
    narrowBar_->setVisible(false);
    Forms->setVisible(codes);
    // the forms below the rows are never squeezed
    if (plainMinimumWidth_ < 0) plainMinimumWidth_ = minimumWidth();
    const QMargins margins = layout()->contentsMargins();
    setMinimumWidth(codes ? std::max(plainMinimumWidth_, Forms->minimumSizeHint().width() + margins.left() +
                                                             margins.right())
                          : plainMinimumWidth_);
    InHex->setEnabled(!codes && model_->direction() == Direction::IrToUrc);
    QAbstractItemModel* wanted = codes ? static_cast<QAbstractItemModel*>(codes_) : model_;
    if (List->model() == wanted) return;
    // the view makes a selection model for the model it is given, and
    // leaves the one before to its maker
    QItemSelectionModel* before = List->selectionModel();
    List->setModel(wanted);
    delete before;
    connect(List->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ListWindow::showCurrentForms);
    if (codes) {
        connect(codes_, &QAbstractItemModel::modelReset, this, &ListWindow::sizeCodesColumns, Qt::UniqueConnection);
        sizeCodesColumns();
    } else {
        sizeNameColumns(0, model_->names() - 1);
        sizeCodeColumns();
    }
}

// The names and protocols as wide as their first rows want, up to a few
// words; the codes and the reason as a list's are. Before the window
// shows, it is made as wide as they and the forms below want.
void ListWindow::sizeCodesColumns() {
    if (!showsCodes()) return;
    QHeaderView* header = List->horizontalHeader();
    const QFontMetrics metrics = List->fontMetrics();
    const int most = metrics.horizontalAdvance(QString(NameCharacters, QLatin1Char('x'))) + padding_;
    const int rows = std::min(codes_->rowCount(), MeasuredRows);
    for (int column = 0; column < codes_->columnCount(); ++column) {
        const CodesModel::Column which = codes_->columnAt(column);
        int width = header->fontMetrics().horizontalAdvance(codes_->heading(column)) + padding_;
        switch (which) {
        case CodesModel::IrHex: width = std::max(width, codeWidths_[ListModel::IrHex]); break;
        case CodesModel::IrDec: width = std::max(width, codeWidths_[ListModel::IrDec]); break;
        case CodesModel::Urc: width = std::max(width, codeWidths_[ListModel::Urc]); break;
        case CodesModel::Reason: width = std::max(width, codeWidths_[ListModel::Reason]); break;
        default:
            for (int row = 0; row < rows; ++row) {
                width = std::max(width, metrics.horizontalAdvance(codes_->cell(row, column)) + padding_);
            }
            width = std::min(width, most);
        }
        header->resizeSection(column, width);
    }
    if (!isVisible()) {
        fitColumns();
        const QScreen* shown = screen();
        const int room = shown ? shown->availableGeometry().height() * 3 / 4 : height();
        resize(std::max(width(), Forms->minimumSizeHint().width() + layout()->contentsMargins().left() * 2),
               std::max(height(), std::min(room, 560)));
    }
}

void ListWindow::showCodesOf(const QString& text) {
    pastedCodes_ = text;
    model_->clear();
    showModel(true);
    codes_->clear();
    codesFile_.clear();
    codesText_ = text;
    codesProblem_.clear();
    {
        const QSignalBlocker irToUrc(IrToUrc);
        IrToUrc->setChecked(true);
    }
    codesReading_->readText(text);
    showCodesSummary();
    showTitle();
    List->setFocus();
}

void ListWindow::openCodes(const std::filesystem::path& file) {
    pastedCodes_.clear();
    model_->clear();
    showModel(true);
    codes_->clear();
    codesFile_ = file;
    codesText_.clear();
    codesProblem_.clear();
    {
        const QSignalBlocker irToUrc(IrToUrc);
        IrToUrc->setChecked(true);
    }
    codesReading_->readFile(file);
    showCodesSummary();
    showTitle();
    List->setFocus();
}

// The same codes read again, after the direction came back to IR to URC.
void ListWindow::readCodesAgain() {
    if (!codesFile_.empty()) {
        openCodes(std::filesystem::path(codesFile_));
    } else {
        showCodesOf(QString(codesText_));
    }
}

// The direction switched while codes are shown: URC to IR reads the pasted
// lines as a list of URC codes; back to IR to URC decodes them again.
bool ListWindow::codesSwitched() {
    if (!showsCodes()) {
        // frames pasted, read as URC codes for a while, decoded again
        if (!IrToUrc->isChecked() || pastedCodes_.isEmpty()) return false;
        showCodesOf(QString(pastedCodes_));
        return true;
    }
    if (IrToUrc->isChecked()) return true;
    if (!codesFile_.empty()) {
        // a file's codes are IR codes: they have no URC reading
        const QSignalBlocker irToUrc(IrToUrc);
        IrToUrc->setChecked(true);
        host_.showMessage(this, tr("The codes of a file are IR codes"),
                          tr("They are converted from IR to URC only; paste a list of URC codes to convert them back."));
        return true;
    }
    const QString text = codesText_;
    showModel(false);
    model_->setText(text, Direction::UrcToIr, InHex->isChecked() ? CodeForm::Hex : CodeForm::Decimal);
    model_->readFirstSlice();
    showSwitches();
    showTitle();
    return true;
}

void ListWindow::codesEnded(const CodesReading*, int kind, const std::error_code& error, std::uint64_t) {
    codesKind_ = kind;
    const QString name = codesFile_.empty() ? tr("The pasted text") : shownPath(codesFile_.filename());
    QString message, detail;
    if (error) {
        codesProblem_ = tr("%1 could not be read: %2").arg(name, QString::fromStdString(error.message()));
        message = tr("%1 could not be read").arg(name);
        detail = QString::fromStdString(error.message());
    } else if (static_cast<frames::FileKind>(kind) == frames::FileKind::Unknown) {
        // what the reader said of it is said here, with the kinds tried
        codes_->clear();
        QStringList tried;
        for (const frames::FileKind each : frames::FileKinds()) tried << kindName(each);
        codesProblem_ = tr("%1 holds no codes of a kind read here").arg(name);
        message = codesProblem_;
        detail = tr("Kinds tried: %1.").arg(QLocale().createSeparatedList(tried));
    }
    showNarrowChoices();
    showCodesSummary();
    showCurrentForms();
    // the window behind the message already shows how the reading ended
    if (!message.isEmpty()) host_.showMessage(this, message, detail);
}

void ListWindow::showCodesSummary() {
    const QLocale locale;
    if (!codesProblem_.isEmpty()) {
        Summary->setText(codesProblem_);
        return;
    }
    const int rows = codes_->rowCount();
    if (readingCodes()) {
        Summary->setText(tr("Reading the codes: %1 so far\u2026").arg(locale.toString(rows)));
        return;
    }
    const QString converted = locale.toString(codes_->convertedRows());
    const QString unconverted = locale.toString(rows - codes_->convertedRows());
    QString text = codes_->narrowedTo() == CodesModel::Narrow::None
                       ? tr("%Ln code(s): %1 converted, %2 not", nullptr, rows).arg(converted, unconverted)
                       : tr("%Ln code(s) of %1 shown: %2 converted, %3 not", nullptr, rows)
                             .arg(locale.toString(codes_->allRows()), converted, unconverted);
    const auto remotes = static_cast<int>(codes_->remotes().size());
    const auto devices = static_cast<int>(codes_->deviceCount());
    if (remotes > 1 || devices > 1) {
        QStringList many;
        if (remotes > 1) many << tr("%n remote(s)", nullptr, remotes);
        if (devices > 1) many << tr("%n device(s)", nullptr, devices);
        text = tr("%1; %2").arg(text, many.join(QStringLiteral(", ")));
    }
    const auto kind = static_cast<frames::FileKind>(codesKind_);
    if (kind != frames::FileKind::Unknown) text = tr("%1: %2").arg(kindName(kind), text);
    Summary->setText(text);
}

// The switch's choices: every code, each remote and each device, once the
// file has more than one of either.
void ListWindow::showNarrowChoices() {
    const QStringList& remotes = codes_->remotes();
    const qsizetype choices = remotes.size() + codes_->deviceCount();
    narrowBar_->setVisible(showsCodes() && (remotes.size() > 1 || codes_->deviceCount() > 1));
    if (choices == narrowChoices_ && Narrow->count() > 0) return;
    narrowChoices_ = choices;
    // a file of junk may have a device a code: those are not offered
    const QStringList devices = codes_->deviceCount() <= MostDevices ? codes_->devices() : QStringList();
    const QSignalBlocker blocked(Narrow);
    const QVariant current = Narrow->currentData();
    Narrow->clear();
    Narrow->addItem(tr("Every code"), QVariantList{0, 0});
    for (qsizetype i = 0; i < remotes.size(); ++i) {
        Narrow->addItem(tr("Remote %1").arg(remotes[i]), QVariantList{1, static_cast<int>(i)});
    }
    for (qsizetype i = 0; i < devices.size(); ++i) {
        Narrow->addItem(tr("Device: %1").arg(devices[i]), QVariantList{2, static_cast<int>(i)});
    }
    const int at = Narrow->findData(current);
    Narrow->setCurrentIndex(at < 0 ? 0 : at);
}

void ListWindow::narrowTo(int choice) {
    const QVariantList data = Narrow->itemData(choice).toList();
    if (data.size() != 2) return;
    const int kind = data[0].toInt();
    Narrow->setCurrentIndex(choice);
    codes_->narrow(kind == 1   ? CodesModel::Narrow::Remote
                   : kind == 2 ? CodesModel::Narrow::Device
                               : CodesModel::Narrow::None,
                   data[1].toInt());
    if (codes_->rowCount() > 0) List->setCurrentIndex(codes_->index(0, 0));
    showCodesSummary();
    showCurrentForms();
}

void ListWindow::showCurrentForms() {
    if (!showsCodes()) return;
    Forms->showCode(codes_->decodingOf(List->currentIndex().row()));
}

std::unique_ptr<QMenu> ListWindow::rowMenu(int row) {
    auto menu = std::make_unique<QMenu>(this);
    const std::vector<CodesModel::Choice> choices = codes_->choicesOf(row);
    const int taken = codes_->takenOf(row);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const CodesModel::Choice& choice = choices[i];
        const QString how = howWords(choice.how);
        QAction* action = menu->addAction(how.isEmpty() ? tr("Read as %1").arg(choice.protocol)
                                                        : tr("Read as %1, %2").arg(choice.protocol, how));
        action->setCheckable(true);
        action->setChecked(static_cast<int>(i) == taken);
        connect(action, &QAction::triggered, this, [this, row, i] {
            codes_->take(row, static_cast<int>(i));
            showCodesSummary();
            showNarrowChoices();
            showCurrentForms();
        });
    }
    if (!choices.empty()) menu->addSeparator();
    connect(menu->addAction(tr("&Copy rows")), &QAction::triggered, this, [this] { copySelection(); });
    return menu;
}

void ListWindow::takeWordOrder(frames::WordOrder order) {
    for (QAction* action : wordOrders_->actions()) {
        if (action->data().toInt() == static_cast<int>(order)) action->setChecked(true);
    }
    const int row = List->currentIndex().row();
    codes_->takeWordOrder(order);
    if (showsCodes() && row >= 0 && row < codes_->rowCount()) List->setCurrentIndex(codes_->index(row, 0));
    showNarrowChoices();
    showCodesSummary();
    showCurrentForms();
}

void ListWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (droppedFile(event->mimeData())) event->acceptProposedAction();
}

void ListWindow::dropEvent(QDropEvent* event) {
    const std::optional<std::filesystem::path> file = droppedFile(event->mimeData());
    if (!file) return;
    event->acceptProposedAction();
    openCodes(*file);
}

}  // namespace irurc
