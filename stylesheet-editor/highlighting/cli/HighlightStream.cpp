#include "stylesheet-editor/highlighting/cli/HighlightStream.h"

#include "stylesheet-editor/highlighting/Writers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ostinel::highlighting {

namespace {

// A writer is handed at most this much text (and at most kRunsPerCall runs) at a time, so
// what one call adds to the output buffer is bounded: an escape is at most eight bytes per
// byte of text, a tag at most 40 bytes per run.
constexpr std::size_t kSlice = 16 << 10;
constexpr std::size_t kRunsPerCall = 512;
constexpr std::size_t kSliceOutput = 8 * kSlice + 40 * kRunsPerCall;

// A buffer of fixed size in front of the output; it is never allowed to grow.
class OutputBuffer
{
public:
    OutputBuffer(ByteOutput& output, std::size_t size)
        : output_(output)
        , size_(size)
    {
        bytes.reserve(size_ + kSliceOutput);
    }
    void flushIfFull()
    {
        if (bytes.size() >= size_) {
            flush();
        }
    }
    void flush()
    {
        if (!bytes.empty()) {
            output_.write(bytes);
            bytes.clear();
        }
    }
    std::string bytes;

private:
    ByteOutput& output_;
    std::size_t size_;
};

// What the reading thread hands to the writing thread: tokens (for the listing) or runs of
// one style with their text (for the writers), runs no longer than kSlice bytes.
struct Piece // a token of the listing
{
    std::uint32_t length = 0;
    StyleNumber style = 0;
    TokenValue value = 0;
};

constexpr std::size_t kBlockText = 64 << 10;
constexpr std::size_t kBlockPieces = 8 << 10;

struct Block
{
    std::size_t base = 0; // offset of the block's first byte in the whole text
    std::string text;     // the runs' text; empty for the listing, which needs none
    // The tokenizer writes runs straight into this fixed array; `runCount` are filled.
    std::unique_ptr<Tokenizer::StyleRun[]> runs{new Tokenizer::StyleRun[kBlockPieces]};
    std::size_t runCount = 0;
    std::vector<Piece> pieces;
    bool full() const { return runCount == kBlockPieces || text.size() >= kBlockText; }
};

constexpr std::size_t kBlocks = 4;

// A fixed set of blocks going round between the two threads: free, filled, written.
class BlockQueue
{
public:
    BlockQueue()
    {
        for (std::size_t i = 0; i < kBlocks; ++i) {
            all_.push_back(std::make_unique<Block>());
            all_.back()->text.reserve(kBlockText + kSlice);
            all_.back()->pieces.reserve(kBlockPieces);
            free_.push_back(all_.back().get());
        }
    }
    // The reader's next block to fill; nullptr once the writer has stopped.
    Block* takeFree()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !free_.empty() || stopped_; });
        if (stopped_) {
            return nullptr;
        }
        Block* b = free_.front();
        free_.pop_front();
        return b;
    }
    // Waking the other thread is a system call; it can only be waiting for a block when
    // none was there.
    void pushFilled(Block* b)
    {
        bool wasEmpty = false;
        {
            std::lock_guard lock(mutex_);
            wasEmpty = filled_.empty();
            filled_.push_back(b);
        }
        if (wasEmpty) {
            changed_.notify_all();
        }
    }
    // The writer's next block; nullptr when the reader is done and all are written.
    Block* takeFilled()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !filled_.empty() || closed_; });
        if (filled_.empty()) {
            return nullptr;
        }
        Block* b = filled_.front();
        filled_.pop_front();
        return b;
    }
    void giveBack(Block* b)
    {
        b->text.clear();
        b->runCount = 0;
        b->pieces.clear();
        bool wasEmpty = false;
        {
            std::lock_guard lock(mutex_);
            wasEmpty = free_.empty();
            free_.push_back(b);
        }
        if (wasEmpty) {
            changed_.notify_all();
        }
    }
    // The reader has no more blocks (or failed).
    void close()
    {
        {
            std::lock_guard lock(mutex_);
            closed_ = true;
        }
        changed_.notify_all();
    }
    // The writer failed: the reader stops at its next block.
    void stop()
    {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        changed_.notify_all();
    }

private:
    std::vector<std::unique_ptr<Block>> all_;
    std::deque<Block*> free_;
    std::deque<Block*> filled_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool closed_ = false;
    bool stopped_ = false;
};

// Thrown in the reading thread when the writing thread has stopped.
struct WriterStopped
{};

// The reading side: turns each batch of tokens into pieces of blocks.
class BlockFiller
{
public:
    BlockFiller(BlockQueue& queue, bool keepText)
        : queue_(queue)
        , keepText_(keepText)
    {}
    // Reads the next batch from the window at `cursor` (only tokens that more text cannot
    // change, unless at the end); false when there was none. `base` is the window's offset
    // in the whole text.
    bool read(const Tokenizer& tokenizer, std::string_view text, Tokenizer::Cursor& cursor,
              bool atEnd, std::size_t base)
    {
        if (!keepText_) {
            const std::size_t count = atEnd ? tokenizer.scan(text, cursor, tokens_)
                                            : tokenizer.scanDecided(text, cursor, tokens_);
            for (std::size_t i = 0; i < count; ++i) {
                const Token& t = tokens_[i];
                Block& b = block(base + t.start);
                b.pieces.push_back({static_cast<std::uint32_t>(t.length), t.style, t.value});
                if (b.pieces.size() >= kBlockPieces) {
                    push();
                }
            }
            return count > 0;
        }
        // Runs go straight from the tokenizer into the block, their text after them.
        for (;;) {
            Block& b = block(base + cursor.pos);
            const std::size_t from = cursor.pos;
            const std::size_t count =
                tokenizer.scanRuns(text, cursor,
                                   std::span<Tokenizer::StyleRun>(b.runs.get() + b.runCount,
                                                                  kBlockPieces - b.runCount),
                                   !atEnd, static_cast<std::uint32_t>(kSlice));
            if (count == 0 && b.runCount > 0) {
                push(); // perhaps a long token that only an empty block has room for
                continue;
            }
            b.runCount += count;
            b.text.append(text.substr(from, cursor.pos - from));
            if (b.full()) {
                push();
            }
            return count > 0;
        }
    }
    void finish()
    {
        if (current_) {
            push();
        }
    }

private:
    Block& block(std::size_t at)
    {
        if (!current_) {
            current_ = queue_.takeFree();
            if (!current_) {
                throw WriterStopped{};
            }
            current_->base = at;
        }
        return *current_;
    }
    void push()
    {
        queue_.pushFilled(current_);
        current_ = nullptr;
    }
    BlockQueue& queue_;
    bool keepText_;
    Block* current_ = nullptr;
    std::array<Token, 4096> tokens_;
};

// The writing side.
class TokenLines
{
public:
    explicit TokenLines(OutputBuffer& out)
        : out_(out)
    {}
    void write(const Block& b)
    {
        // Lines are put together here and go to the buffer a few kilobytes at a time.
        char* p = stage_.data();
        char* const full = stage_.data() + stage_.size() - 96; // room for one line
        std::size_t at = b.base;
        for (const Piece& piece : b.pieces) {
            if (p >= full) {
                out_.bytes.append(stage_.data(), p);
                out_.flushIfFull();
                p = stage_.data();
            }
            p = put(p, at, ' ');
            p = put(p, piece.length, ' ');
            p = put(p, piece.value, ' ');
            p = put(p, piece.style, '\n');
            at += piece.length;
        }
        out_.bytes.append(stage_.data(), p);
        out_.flushIfFull();
    }

private:
    // A number and the byte after it; 20 digits hold any 64-bit number.
    static char* put(char* p, std::uint64_t value, char after)
    {
        const std::to_chars_result r = std::to_chars(p, p + 20, value);
        *r.ptr = after;
        return r.ptr + 1;
    }
    OutputBuffer& out_;
    std::array<char, 16 << 10> stage_;
};

template <class Writer>
class StyledRuns
{
public:
    StyledRuns(Writer& writer, OutputBuffer& out)
        : writer_(writer)
        , out_(out)
    {}
    void write(const Block& b)
    {
        const std::string_view text = b.text;
        const std::size_t n = b.runCount;
        const Tokenizer::StyleRun* runs = b.runs.get();
        std::size_t at = 0;
        if constexpr (requires {
                          writer_.writeRuns(text, std::span<const Tokenizer::StyleRun>());
                      }) {
            // Many runs in one call, but never more than kSliceOutput of output at once.
            std::size_t i = 0;
            while (i < n) {
                std::size_t j = i;
                std::size_t bytes = 0;
                while (j < n && j - i < kRunsPerCall && bytes + runs[j].length <= kSlice) {
                    bytes += runs[j++].length;
                }
                writer_.writeRuns(text.substr(at, bytes),
                                  std::span<const Tokenizer::StyleRun>(runs + i, j - i));
                out_.flushIfFull();
                at += bytes;
                i = j;
            }
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                writer_.write(text.substr(at, runs[i].length), runs[i].style);
                out_.flushIfFull();
                at += runs[i].length;
            }
        }
    }

private:
    Writer& writer_;
    OutputBuffer& out_;
};

// The window of decoded text and the scan over it: `sink.read` reads the tokens of the
// window batch by batch.
template <class Sink>
void scanStream(const Tokenizer& tokenizer, ByteInput& input, platform::EditorTextDecoder& decoder,
                const StreamLimits& limits, Sink& sink)
{
    const std::size_t chunk = std::max<std::size_t>(limits.readChunk, 1);
    const std::size_t maxWindow = std::max(limits.maxWindow, limits.window);
    const std::size_t room = maxWindow + platform::EditorTextDecoder::maxTextSize(chunk);
    // Pages of the window that are never reached are never touched, so an ordinary text
    // uses only the first `limits.window` bytes of it.
    const std::unique_ptr<char[]> window(new char[room]);
    const std::unique_ptr<char[]> raw(new char[chunk]);
    std::size_t length = 0; // text in the window
    std::size_t base = 0;   // the window's offset in the whole text
    std::size_t fillLimit = std::max<std::size_t>(limits.window, 1);
    bool atEnd = false;
    Tokenizer::Cursor cursor = tokenizer.begin();

    for (;;) {
        while (!atEnd && length < fillLimit) {
            const std::size_t got = input.read(raw.get(), chunk);
            if (got == 0) {
                length += decoder.finish(window.get() + length);
                atEnd = true;
            } else {
                length += decoder.decode(std::string_view(raw.get(), got), window.get() + length);
            }
        }
        const std::string_view text(window.get(), length);
        while (sink.read(tokenizer, text, cursor, atEnd, base)) {
        }
        if (atEnd) {
            return;
        }
        if (cursor.pos > 0) {
            // Keep only the text from the next token on.
            std::memmove(window.get(), window.get() + cursor.pos, length - cursor.pos);
            base += cursor.pos;
            length -= cursor.pos;
            cursor.pos = 0;
            fillLimit = std::max<std::size_t>(limits.window, 1);
        } else if (fillLimit < maxWindow) {
            fillLimit = std::min(maxWindow, 2 * fillLimit);
        } else {
            throw StreamError("a single token at byte " + std::to_string(base) +
                              " of the text needs more than " + std::to_string(maxWindow >> 20) +
                              " MiB of look-ahead (an unclosed comment or tag, or a word that "
                              "long); the text is not highlighted beyond it");
        }
    }
}

// Writes every block the queue gives; on failure stops the reader and passes the error on.
template <class Sink>
void writeBlocks(BlockQueue& queue, Sink& sink, std::exception_ptr& failure)
{
    try {
        while (Block* b = queue.takeFilled()) {
            sink.write(*b);
            queue.giveBack(b);
        }
    } catch (...) {
        failure = std::current_exception();
        queue.stop();
    }
}

} // namespace

void highlightStream(const Tokenizer& tokenizer, OutputFormat format, std::string_view title,
                     ByteInput& input, platform::EditorTextDecoder& decoder, ByteOutput& output,
                     const StreamLimits& limits)
{
    // Reading, decoding and tokenizing run in this thread; the output is made and written
    // in a second one, a few blocks behind.
    OutputBuffer out(output, std::max<std::size_t>(limits.outputBuffer, 1));
    const Scheme& scheme = tokenizer.scheme();
    BlockQueue queue;
    std::exception_ptr writeFailure;
    std::thread writer([&] {
        try {
            switch (format) {
            case OutputFormat::Tokens: {
                TokenLines lines(out);
                writeBlocks(queue, lines, writeFailure);
                break;
            }
            case OutputFormat::Html: {
                HtmlWriter html(scheme, out.bytes);
                html.begin(title);
                StyledRuns runs(html, out);
                writeBlocks(queue, runs, writeFailure);
                html.end();
                break;
            }
            case OutputFormat::Rtf: {
                RtfWriter rtf(scheme, out.bytes);
                rtf.begin();
                StyledRuns runs(rtf, out);
                writeBlocks(queue, runs, writeFailure);
                rtf.end();
                break;
            }
            }
            if (!writeFailure) {
                out.flush();
            }
        } catch (...) {
            writeFailure = std::current_exception();
            queue.stop();
        }
    });

    std::exception_ptr readFailure;
    try {
        BlockFiller filler(queue, format != OutputFormat::Tokens);
        scanStream(tokenizer, input, decoder, limits, filler);
        filler.finish();
    } catch (const WriterStopped&) {
    } catch (...) {
        readFailure = std::current_exception();
    }
    queue.close(); // after a failed read, what was read before it is still written

    writer.join();
    if (readFailure) {
        std::rethrow_exception(readFailure);
    }
    if (writeFailure) {
        std::rethrow_exception(writeFailure);
    }
}

} // namespace ostinel::highlighting
