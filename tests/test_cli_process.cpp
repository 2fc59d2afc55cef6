// The built irurc-cli as a person runs it from a shell: output that cannot
// be written, input that cannot be read, and the program's folder found
// through a link, under a name that is no UTF-8, or after its file is gone.
#include <gtest/gtest.h>

#include "table_faults.hpp"
#include "temp_folder.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string quoted(const std::string& arg) {
    std::string q = "'";
    for (const char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

int statusOf(int raw) {
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    return WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : -1;
}

class ProcessTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        std::ofstream(folder_ / "t.dat", std::ios::binary) << fullTable();
        std::ofstream(folder_ / "codes", std::ios::binary) << "1F\n";
    }

    // Runs `script` in the test's folder; `cli` stands for the program. The
    // search goes on after each program put in, whose path may hold "cli ".
    int shell(std::string script) {
        const std::string program = quoted(IRURC_CLI);
        for (std::size_t at = 0; (at = script.find("cli ", at)) != std::string::npos; at += program.size()) {
            script.replace(at, 3, program);
        }
        return statusOf(std::system(("cd " + quoted(folder_.string()) + " && " + script).c_str()));
    }

    std::string out() { return slurp(folder_ / "out"); }
    std::string err() { return slurp(folder_ / "err"); }

    // A copy of the program in `folder` (made), with the sample table beside
    // it when `withTable`.
    fs::path install(const fs::path& folder, bool withTable) {
        fs::create_directories(folder);
        fs::copy_file(IRURC_CLI, folder / "irurc-cli");
        if (withTable) fs::copy_file(folder_ / "t.dat", folder / "_urc.dat");
        return folder / "irurc-cli";
    }
};

TEST_F(ProcessTest, OutputThatCannotBeWrittenIsStatusTwo) {
    for (const char* args : {"grid --file t.dat", "check --file t.dat", "ir2urc --file t.dat 1F",
                             "ir2urc --file t.dat < codes", "--help", "--version"}) {
        EXPECT_EQ(shell("cli " + std::string(args) + " >/dev/full 2>err"), 2) << args;
        EXPECT_EQ(err(), "irurc-cli: standard output: No space left on device\n") << args;
        EXPECT_EQ(shell("cli " + std::string(args) + " >&- 2>err"), 2) << args;
        EXPECT_EQ(err(), "irurc-cli: standard output: Bad file descriptor\n") << args;
    }
}

// Codes from an endless input are answered as they come, and a reader that
// stops ends the program quietly, whether or not the pipe's signal reaches it.
TEST_F(ProcessTest, EndlessInputAndAClosedPipe) {
    for (const char* signal : {"", "trap '' PIPE; "}) {
        const int status = shell(std::string(signal) + "yes 1F | cli ir2urc --file t.dat 2>err | head -3 >out");
        EXPECT_EQ(status, 0) << signal;
        EXPECT_EQ(out(), "1F\t31\t200\n1F\t31\t200\n1F\t31\t200\n") << signal;
        EXPECT_EQ(err(), "") << signal;
    }
}

TEST_F(ProcessTest, InputThatCannotBeReadIsStatusTwo) {
    EXPECT_EQ(shell("cli ir2urc --file t.dat < / >out 2>err"), 2);
    EXPECT_EQ(err(), "irurc-cli: standard input: Is a directory\n");
    EXPECT_EQ(shell("cli urc2ir --file t.dat <&- >out 2>err"), 2);
    EXPECT_EQ(err(), "irurc-cli: standard input: Bad file descriptor\n");
}

// A code typed at a terminal is answered while the input is still open:
// the person ends the input (Ctrl-D) only once the answer has come out. A
// pipe that pauses after a code is answered at its end alone, as if sent
// at once. (Were the terminal's answer held back, the script would wait for
// ever; timeout ends it.)
TEST_F(ProcessTest, AnswersEachCodeTypedBeforeTheInputEnds) {
    if (shell("command -v python3 >/dev/null") != 0) GTEST_SKIP() << "no python3 to give a terminal with";
    std::ofstream(folder_ / "type.py")
        << "import os, pty, select, sys, time\n"
           "pid, fd = pty.fork()\n"
           "if pid == 0:\n"
           "    os.execv(sys.argv[1], [sys.argv[1], 'ir2urc', '--file', 't.dat'])\n"
           "os.write(fd, b'1F\\n')\n"
           "seen = b''\n"
           "while b'\\t200' not in seen:\n"
           "    select.select([fd], [], [])\n"
           "    seen += os.read(fd, 1024)\n"
           "os.write(fd, b'\\x04')\n"
           "try:\n"
           "    while True:\n"
           "        more = os.read(fd, 1024)\n"
           "        if not more: break\n"
           "        seen += more\n"
           "except OSError:\n"
           "    pass\n"
           "open('out', 'wb').write(seen.replace(b'\\r', b''))\n"
           "sys.exit(os.waitstatus_to_exitcode(os.waitpid(pid, 0)[1]))\n";
    EXPECT_EQ(shell("timeout 60 python3 type.py " + quoted(IRURC_CLI)), 0);
    EXPECT_EQ(out(), "1F\n1F\t31\t200\n");  // what was typed, echoed, then the answer

    std::ofstream(folder_ / "pipe.sh") << "{ echo 1F; sleep 0.3; echo 0A; } |\n"
                                       << "  " << quoted(IRURC_CLI) << " ir2urc --file t.dat >out 2>err\n";
    EXPECT_EQ(shell("timeout 60 sh pipe.sh"), 0);
    EXPECT_EQ(out(), "1F\t31\t200\n0A\t10\t179\n");
    EXPECT_EQ(err(), "");
}

// The CSV written is what a CSV reader takes back: every row's cells as they
// were, quotes, commas and semicolons inside them too.
TEST_F(ProcessTest, CsvReadsBackAsWritten) {
    if (shell("command -v python3 >/dev/null") != 0) GTEST_SKIP() << "no python3 to read CSV with";
    std::ofstream(folder_ / "list", std::ios::binary)
        << "Command\tCode\tNote\n"
           "Say \"hi\"\t1F\ta, b; c\n"
           "\"Power, main\"\t20\t\"\"\n"
           " lead\t21\tä ö\n";
    std::ofstream(folder_ / "read.py") << "import csv, sys\n"
                                         "for row in csv.reader(open(sys.argv[1], newline='', encoding='utf-8')):\n"
                                         "    print('|'.join(row))\n";
    EXPECT_EQ(shell("cli ir2urc --csv --file t.dat --input list >csv 2>err && python3 read.py csv >out"), 0) << err();
    EXPECT_EQ(out(), "Command|Note|IR / Hex|IR / Dec|URC / Dec|Reason\n"
                     "Say \"hi\"|a, b; c|1F|31|200|\n"
                     "Power, main||20|32|201|\n"
                     "lead|ä ö|21|33|202|\n");
}

TEST_F(ProcessTest, AReadErrorInTheTableIsNoTable) {
    for (const char* args : {"grid", "check", "ir2urc FF"}) {
        EXPECT_EQ(shell("cli " + std::string(args) + " --file /proc/self/mem >out 2>err"), 2) << args;
        EXPECT_EQ(err(), "irurc-cli: /proc/self/mem: Input/output error\n") << args;
    }
}

// Started from elsewhere, through a relative link, from a folder whose name
// is no UTF-8: the table beside the program is found; one in the current
// folder never stands in for it.
TEST_F(ProcessTest, FindsTheTableBesideItself) {
    const fs::path odd = folder_ / "bad\xff\xfe" "dir";
    install(odd, true);
    fs::create_directory(folder_ / "bin");
    fs::create_symlink(fs::path("..") / odd.filename() / "irurc-cli", folder_ / "bin" / "irurc-cli");
    for (const fs::path& program : {odd / "irurc-cli", folder_ / "bin" / "irurc-cli"}) {
        EXPECT_EQ(shell(quoted(program.string()) + " check >out 2>err"), 0) << program << err();
        EXPECT_EQ(out().rfind((odd / "_urc.dat").string() + ": 256 pairs loaded", 0), 0U) << out();
    }
    const fs::path lone = install(folder_ / "lone", false);
    fs::copy_file(folder_ / "t.dat", folder_ / "_urc.dat");
    EXPECT_EQ(shell(quoted(lone.string()) + " check >out 2>err"), 2);
    EXPECT_EQ(err(), "irurc-cli: " + (lone.parent_path() / "_urc.dat").string() + ": No such file or directory\n");
}

// The program's file removed before the program asks for its folder.
TEST_F(ProcessTest, FindsItsFolderAfterItsFileIsGone) {
    const fs::path program = install(folder_ / "gone", true);
    const int file = ::open(program.c_str(), O_RDONLY);
    ASSERT_GE(file, 0);
    fs::remove(program);
    const int out = ::open((folder_ / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out, STDOUT_FILENO);
        char name[] = "irurc-cli";
        char command[] = "check";
        char* argv[] = {name, command, nullptr};
        ::fexecve(file, argv, environ);
        ::_exit(127);
    }
    int raw = 0;
    ::waitpid(child, &raw, 0);
    ::close(out);
    ::close(file);
    EXPECT_EQ(statusOf(raw), 0);
    EXPECT_EQ(this->out().rfind((folder_ / "gone" / "_urc.dat").string() + ": 256 pairs loaded", 0), 0U) << this->out();
}

}  // namespace
