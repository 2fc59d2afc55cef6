#include "window/shared/command_line.hpp"

#include <string_view>

#include <QStringList>

#include "system/system.hpp"

namespace irurc {
namespace {

// The length of the UTF-8 sequence at the start of `bytes`, or 0 when no
// well-formed one starts there.
std::size_t utf8Length(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    char32_t point = 0, least = 0;
    if ((lead & 0xe0) == 0xc0) {
        length = 2, point = lead & 0x1f, least = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3, point = lead & 0x0f, least = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4, point = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xc0) != 0x80) return 0;
        point = point << 6 | (next & 0x3f);
    }
    const bool surrogate = point >= 0xd800 && point <= 0xdfff;
    return point < least || point > 0x10ffff || surrogate ? 0 : length;
}

// An argument as text for the parser, with nothing lost: what is UTF-8
// reads as such, and each byte that is not stands for itself as one of the
// code points U+DC80 to U+DCFF, which no UTF-8 text holds.
constexpr char16_t ByteMark = 0xdc00;

QString argumentText(std::string_view bytes) {
    QString text;
    while (!bytes.empty()) {
        const std::size_t length = utf8Length(bytes);
        if (length == 0) {
            text += QChar(static_cast<char16_t>(ByteMark + static_cast<unsigned char>(bytes.front())));
            bytes.remove_prefix(1);
        } else {
            text += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
            bytes.remove_prefix(length);
        }
    }
    return text;
}

std::string argumentBytes(const QString& text) {
    std::string bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes += text.mid(i++, 2).toUtf8().toStdString();
        } else if (c.unicode() >= ByteMark + 0x80 && c.unicode() <= ByteMark + 0xff) {
            bytes += static_cast<char>(c.unicode() - ByteMark);
        } else {
            bytes += QString(c).toUtf8().toStdString();
        }
    }
    return bytes;
}

// Lines of the help that Qt writes and its translations do not all have:
// ours, looked up before Qt's.
[[maybe_unused]] constexpr const char* QtHelpTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
};

// A relative name goes after the current folder as it stands, `..` and all:
// the system, not the text, decides where `link/..` leads.
std::filesystem::path absoluteOf(const std::filesystem::path& name) {
    if (name.is_absolute()) return name;
    std::filesystem::path whole = std::filesystem::current_path();
    for (const std::filesystem::path& part : name) {
        if (part != ".") whole /= part;
    }
    return whole;
}

}  // namespace

CommandLine::CommandLine(const std::vector<std::string>& arguments) {
    parser_.setApplicationDescription(tr(
        "Converts a device's IR codes to the codes a universal remote expects, and back."));
    const QCommandLineOption help = parser_.addHelpOption();
    const QCommandLineOption version = parser_.addVersionOption();
    const QCommandLineOption file(
        QStringLiteral("file"), tr("The code table to use (default: _urc.dat beside the program)."),
        tr("FILE", "the value of --file, in the help"));
    parser_.addOption(file);
    const QCommandLineOption list(
        QStringLiteral("list"),
        tr("A file of codes (lircd.conf, an IR signal file, Pronto hex, 32-bit words, a CSV) to decode in the list window."),
        tr("CODES", "the value of --list, in the help"));
    parser_.addOption(list);
    parser_.addPositionalArgument(tr("FILE", "the value of --file, in the help"),
                                  tr("The code table to use, as --file."),
                                  tr("[FILE]", "the file on the command line, in the help"));
    QStringList texts{QStringLiteral("irurc")};
    for (const std::string& argument : arguments) texts << argumentText(argument);
    if (!parser_.parse(texts)) {
        error_ = parser_.errorText();
        return;
    }
    helpAsked_ = parser_.isSet(help) || parser_.isSet(QStringLiteral("help-all"));
    versionAsked_ = parser_.isSet(version);

    const QStringList named = parser_.values(file) + parser_.positionalArguments();
    if (named.size() > 1) {
        error_ = tr("Name one code table at most.");
    } else if (!named.isEmpty() && named.front().isEmpty()) {
        error_ = tr("The code table's name is empty.");
    } else if (!named.isEmpty()) {
        startTable_ = absoluteOf(sys::PathOf(argumentBytes(named.front())));
    }
    const QStringList codes = parser_.values(list);
    if (codes.size() > 1) {
        error_ = tr("Name one codes file at most.");
    } else if (!codes.isEmpty() && codes.front().isEmpty()) {
        error_ = tr("The codes file's name is empty.");
    } else if (!codes.isEmpty()) {
        listFile_ = absoluteOf(sys::PathOf(argumentBytes(codes.front())));
    }
}

}  // namespace irurc
