#include "stylesheet-editor/highlight-tool/HighlightStream.h"

#include "stylesheet-editor/highlight-tool/StreamBlocks.h"
#include "stylesheet-editor/highlight-tool/TokenListing.h"
#include "stylesheet-editor/highlighting/HtmlWriter.h"
#include "stylesheet-editor/highlighting/RtfWriter.h"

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

using namespace stream;

namespace {

constexpr std::size_t kBlocks = 4;

// A fixed set of blocks going round between the two threads: free, filled, written.
class BlockQueue
{
public:
    // `keepText`: blocks of runs with their text, else blocks of tokens.
    explicit BlockQueue(bool keepText)
    {
        for (std::size_t i = 0; i < kBlocks; ++i) {
            all_.push_back(std::make_unique<Block>());
            Block& b = *all_.back();
            if (keepText) {
                b.text.reserve(kBlockText + kSlice);
                b.runs.reset(new Tokenizer::StyleRun[kBlockItems]);
            } else {
                b.tokens.reset(new Tokenizer::TokenRun[kBlockItems]);
            }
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
        b->count = 0;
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

// The reading side: has the tokenizer fill blocks.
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
            Block& b = block(base + cursor.pos);
            const std::span<Tokenizer::TokenRun> room(b.tokens.get() + b.count,
                                                      kBlockItems - b.count);
            const std::size_t count = tokenizer.scanTokenRuns(text, cursor, room, !atEnd);
            b.count += count;
            if (b.full()) {
                push();
            }
            return count > 0;
        }
        // Runs go straight from the tokenizer into the block, their text after them.
        for (;;) {
            Block& b = block(base + cursor.pos);
            const std::size_t from = cursor.pos;
            const std::span<Tokenizer::StyleRun> room(b.runs.get() + b.count,
                                                      kBlockItems - b.count);
            const std::size_t count =
                tokenizer.scanRuns(text, cursor, room, !atEnd, static_cast<std::uint32_t>(kSlice));
            if (count == 0 && b.count > 0) {
                push(); // perhaps a long token that only an empty block has room for
                continue;
            }
            b.count += count;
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
        const std::size_t n = b.count;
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
    BlockQueue queue(format != OutputFormat::Tokens);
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
