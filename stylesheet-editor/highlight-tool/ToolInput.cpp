/*
 * Opens the tool's input (a named file or standard input) as a file descriptor, serves it as raw
 * bytes, and decides its encoding before any byte is handed on. The constructor refuses folders
 * and records whether the input is a regular file; that flag selects how decideEncoding reads
 * ahead. decideEncoding must run before the first read(): a seekable regular file is checked and
 * then wound back, while any other input is kept in spool_, which read() serves in full before
 * going back to the descriptor.
 */
#include "stylesheet-editor/highlight-tool/ToolInput.h"

#include "platform/core/EditorTextStream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostinel::highlighting {

// A path is quoted in messages, so an error reads "cannot open 'a.css': ...".
ToolInput::ToolInput(const std::optional<std::string>& path)
    : name_(path ? "'" + *path + "'" : std::string("standard input"))
{
    if (path) {
        fd_ = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) {
            throw StreamError("cannot open " + name_ + ": " + std::strerror(errno));
        }
        owned_ = true;
    } else {
        fd_ = STDIN_FILENO;
    }
    struct stat info
    {};
    if (::fstat(fd_, &info) != 0) {
        // errno is saved first because close() may change it before the message is built.
        const int error = errno;
        if (owned_) {
            ::close(fd_);
        }
        throw StreamError("cannot read " + name_ + ": " + std::strerror(error));
    }
    if (S_ISDIR(info.st_mode)) {
        if (owned_) {
            ::close(fd_);
        }
        throw StreamError("cannot read " + name_ + ": it is a folder");
    }
    regular_ = S_ISREG(info.st_mode);
}

ToolInput::~ToolInput()
{
    if (owned_) {
        ::close(fd_);
    }
}

// Returns 0 only at the end of the input; an interrupted read is retried, and any other error
// throws.
std::size_t ToolInput::readRaw(char* to, std::size_t max)
{
    for (;;) {
        const ssize_t got = ::read(fd_, to, max);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            throw StreamError("cannot read " + name_ + ": " + std::strerror(errno));
        }
    }
}

std::size_t ToolInput::read(char* to, std::size_t max)
{
    // Spooled bytes come first. For example, with 10 spooled, 8 already served and max 64, n is 2.
    if (spoolRead_ < spool_.size()) {
        const std::size_t n = std::min(max, spool_.size() - spoolRead_);
        std::memcpy(to, spool_.data() + spoolRead_, n);
        spoolRead_ += n;
        if (spoolRead_ == spool_.size()) {
            // Swapping with an empty string releases the spool's memory once it has been served,
            // so up to spoolLimit is not held for the rest of the stream.
            std::string().swap(spool_);
            spoolRead_ = 0;
        }
        return n;
    }
    return readRaw(to, max);
}

ToolInput::Decision ToolInput::decideEncoding(std::size_t spoolLimit)
{
    platform::Utf8Check check;
    constexpr std::size_t kChunk = 256 << 10;
    // The current position is restored afterwards rather than 0, so an input that is already
    // partway through resumes where it stood.
    if (regular_ && ::lseek(fd_, 0, SEEK_CUR) >= 0) {
        const off_t start = ::lseek(fd_, 0, SEEK_CUR);
        const std::unique_ptr<char[]> chunk(new char[kChunk]);
        bool atEnd = false;
        // Reading stops at the first invalid byte, because one such byte already decides
        // Windows-1251.
        while (check.validSoFar()) {
            const std::size_t got = readRaw(chunk.get(), kChunk);
            if (got == 0) {
                atEnd = true;
                break;
            }
            check.feed(std::string_view(chunk.get(), got));
        }
        // UTF-8 only when the whole file was read and the check's finish() accepts it.
        const bool utf8 = atEnd && check.finish();
        if (::lseek(fd_, start, SEEK_SET) < 0) {
            throw StreamError("cannot read " + name_ + " again: " + std::strerror(errno));
        }
        return {utf8 ? platform::TextEncoding::Utf8 : platform::TextEncoding::Windows1251, true};
    }

    // Kept in memory, so it is served again by read().
    spool_.reserve(spoolLimit); // no growing copies; pages are touched as they fill
    // Stops at the limit, at the end of the input, or at the first byte that is not UTF-8.
    while (spool_.size() < spoolLimit && check.validSoFar()) {
        const std::size_t want = std::min(kChunk, spoolLimit - spool_.size());
        const std::size_t at = spool_.size();
        // Grown before the read to give readRaw room, then cut back to what arrived; for example,
        // want 256 KiB and got 1000 leaves at + 1000.
        spool_.resize(at + want);
        const std::size_t got = readRaw(spool_.data() + at, want);
        spool_.resize(at + got);
        if (got == 0) {
            const bool utf8 = check.finish();
            return {utf8 ? platform::TextEncoding::Utf8 : platform::TextEncoding::Windows1251,
                    true};
        }
        check.feed(std::string_view(spool_.data() + at, got));
    }
    // A bad byte within the limit decides the whole input, so fromWholeInput stays true.
    if (!check.validSoFar()) {
        return {platform::TextEncoding::Windows1251, true};
    }
    // The whole limit was valid UTF-8, but the rest is unseen; main words its warning differently
    // in this case.
    return {platform::TextEncoding::Utf8, false};
}

} // namespace ostinel::highlighting
