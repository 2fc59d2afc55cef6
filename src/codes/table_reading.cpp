#include "table_reading.hpp"

#include <istream>
#include <streambuf>

#include "codes/data_file.hpp"

namespace irurc {
namespace {

// Passes another stream buffer's bytes on, unbuffered, until `stop` is set.
class StoppableBuffer final : public std::streambuf {
public:
    StoppableBuffer(std::streambuf& from, const std::atomic<bool>& stop) : from_(from), stop_(stop) {}

protected:
    int_type underflow() override {
        checkStop();
        return from_.sgetc();
    }
    int_type uflow() override {
        checkStop();
        return from_.sbumpc();
    }
    std::streamsize xsgetn(char* to, std::streamsize count) override {
        checkStop();
        return from_.sgetn(to, count);
    }

private:
    void checkStop() const {
        if (stop_.load(std::memory_order_relaxed)) {
            throw std::system_error(std::make_error_code(std::errc::operation_canceled));
        }
    }

    std::streambuf& from_;
    const std::atomic<bool>& stop_;
};

}  // namespace

TableReading ReadTable(const std::filesystem::path& file, const std::atomic<bool>* stop) {
    TableReading reading;
    reading.file = file;
    reading.identity = sys::IdentityOf(file);
    const auto keep = [&reading](const Finding& f) {
        if (f.aboutOneLine() && reading.findings.size() >= MostLineFindings) {
            ++reading.findingsNotShown;
        } else {
            reading.findings.push_back(f);
        }
    };
    try {
        ReadDataFile(file, [&](std::istream& in) {
            if (!stop) {
                reading.summary = CheckTable(in, keep);
                return;
            }
            StoppableBuffer stoppable(*in.rdbuf(), *stop);
            std::istream checked(&stoppable);
            checked.exceptions(std::ios::badbit);
            reading.summary = CheckTable(checked, keep);
        });
    } catch (const std::system_error& failure) {
        reading.error = failure.code();
        reading.summary = {};
        reading.findings.clear();
        reading.findingsNotShown = 0;
    }
    return reading;
}

}  // namespace irurc
