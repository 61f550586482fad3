// dtm-host's command line, callable in-process so tests can drive it like a person would.
#pragma once

#include <array>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

// Runs one dtm-host command; returns the process exit code. Output that cannot be written (a full
// disk, a closed standard output) fails the command with exit code 1 and a message on `err`.
int runDtmHost(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// An output file descriptor as a stream buffer that keeps the reason (errno) its first write
// failed, so that runDtmHost can name why the output was lost. Once a write failed, every later
// one fails too.
class DescriptorOutput final : public std::streambuf {
public:
    explicit DescriptorOutput(int descriptor) : descriptor_(descriptor) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    ~DescriptorOutput() override { sync(); }
    DescriptorOutput(const DescriptorOutput&) = delete;
    DescriptorOutput& operator=(const DescriptorOutput&) = delete;

    // The errno of the first failed write, 0 while none failed.
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool drain();

    int descriptor_;
    int error_ = 0;
    std::array<char, 65536> buffer_{};
};
