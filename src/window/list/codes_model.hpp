// The codes of a codes file (lircd.conf, a signal file, Pronto frames,
// 32-bit words, a tool's CSV) as rows: each code's name, its protocol,
// device and subdevice, the command as an IR code and its URC code by the
// table, or why it gives none. Where a code reads two ways (a 32-bit word in
// the order sent or as byte values; NEC1 or NEC2) the row holds every
// reading and shows the one taken. The rows can be narrowed to one remote
// or one device.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <QAbstractTableModel>
#include <QStringList>

#include "codes/code_table.hpp"
#include "codes/conversion.hpp"
#include "frames/codes_file.hpp"
#include "frames/nec_word.hpp"

namespace irurc {

class CodesModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // The columns; Subdevice is there only while some row has one.
    enum Column { Name, Protocol, Device, Subdevice, IrHex, IrDec, Urc, Reason, Columns };

    explicit CodesModel(QObject* parent = nullptr);

    // Lets go of every row (and of the narrowing).
    void clear();
    // Codes as they were read, added in order.
    void add(std::vector<frames::CodeEntry>&& entries);
    void setTable(const CodeTable& table);

    // One reading of a code, as the row may take it.
    struct Choice {
        QString protocol;
        QString how;  // "as sent", ...; empty where the code reads one way
        frames::Decoding decoding;
    };
    // The readings of a shown row, the one taken marked.
    std::vector<Choice> choicesOf(int row) const;
    int takenOf(int row) const;
    void take(int row, int choice);
    // Every row that reads its 32-bit word in `order` too takes that
    // reading; rows to come as well.
    void takeWordOrder(frames::WordOrder order);
    std::optional<frames::WordOrder> wordOrder() const { return order_; }
    // The taken reading of a shown row; none for a code that did not
    // decode.
    std::optional<frames::Decoding> decodingOf(int row) const;
    // The IR code a shown row's command is; none where it has none.
    std::optional<Code> codeOf(int row) const;

    // The remotes the file names and the devices its codes are for, in the
    // order they came.
    const QStringList& remotes() const { return remotes_; }
    QStringList devices() const;
    qsizetype deviceCount() const { return static_cast<qsizetype>(deviceKeys_.size()); }
    // Shows only the codes of one remote, or of one device; none: all.
    enum class Narrow { None, Remote, Device };
    void narrow(Narrow to, int which);
    Narrow narrowedTo() const { return narrow_; }
    int narrowedWhich() const { return which_; }

    qsizetype allRows() const { return static_cast<qsizetype>(rows_.size()); }
    qsizetype convertedRows() const;  // of the rows shown

    int columnOf(Column column) const;
    Column columnAt(int column) const;
    bool hasSubdevices() const { return subdevices_ > 0; }
    QString heading(int column) const;
    QString cell(int row, int column) const;
    void appendHeading(QString& text) const;
    void appendRows(QString& text, int first, int last) const;
    std::string csv() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // A reading as held: a few numbers, the names once for the whole list.
    // It stands for two choices where it is just as well another protocol
    // (NEC1 or NEC2).
    struct Held {
        std::uint32_t device = 0;
        std::uint32_t command = 0;
        std::int32_t subdevice = -1;
        std::uint16_t protocol = 0;  // in names_
        std::uint16_t also = 0;      // the protocol it is just as well, in names_ (0: none)
        std::uint16_t how = 0;       // in names_ (0: none)
        std::int16_t toggle = -1;
    };
    struct Row {
        std::string name;
        std::uint64_t line = 0;
        std::uint32_t first = 0;    // its readings in held_
        std::uint32_t problem = 0;  // in problems_, from 1 (0: none)
        std::uint16_t remote = 0;   // in remotes_, from 1 (0: none)
        std::uint8_t held = 0;      // readings held
        std::uint8_t count = 0;     // choices they make
        std::uint8_t taken = 0;     // the choice taken
    };
    using DeviceKey = std::tuple<std::uint16_t, std::uint32_t, std::int32_t>;

    std::uint16_t nameIndex(const std::string& name);
    const Row& shown(int row) const;
    std::size_t rowIndex(int row) const;
    // A row's choice as a reading: its other protocol in the place of its
    // own where it is the other choice.
    std::optional<Held> choiceOf(const Row& row, int choice) const;
    std::optional<Held> takenOf(const Row& row) const { return choiceOf(row, row.taken); }
    bool matches(const Row& row) const;
    void count(const Row& row, int by);
    void orderTaken(Row& row);
    void changed(int row);
    QString reason(const Row& row) const;
    QString protocolText(const Held& held) const;

    std::vector<Row> rows_;
    std::vector<Held> held_;
    std::vector<QString> names_{QString()};
    std::vector<std::optional<frames::WordOrder>> orders_{std::nullopt};  // the order each name says, if any
    std::map<std::string, std::uint16_t> nameIndices_;
    std::vector<QString> problems_{QString()};
    QStringList remotes_;
    std::map<DeviceKey, int> deviceIndices_;  // each device's place in deviceKeys_
    std::vector<DeviceKey> deviceKeys_;
    std::vector<qsizetype> deviceRows_;
    std::array<qsizetype, 256> counts_{};  // the shown rows of each IR code taken
    std::array<Conversion, 256> conversions_;
    CodeTable table_;
    int subdevices_ = 0;
    std::optional<frames::WordOrder> order_;
    Narrow narrow_ = Narrow::None;
    int which_ = 0;
    std::vector<std::uint32_t> shown_;  // the rows shown when narrowed
};

}  // namespace irurc
