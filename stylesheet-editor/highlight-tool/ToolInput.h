#pragma once
// The command-line tool's input: a named file or standard input, as raw bytes, and the
// decision between UTF-8 and Windows-1251 made before any text is highlighted.
//
// A regular file is checked whole first and then read again from its start. A pipe, a
// terminal or a device cannot be read twice: its first bytes (up to a limit) are kept,
// and the decision is made on them. That is the whole input when it ends within the
// limit, and whenever a byte that is not UTF-8 turns up within it; otherwise the input is
// read as UTF-8, and a later byte that is not UTF-8 is read as its Windows-1251 character
// (the decoder counts them, and the tool warns).

#include "platform/core/TextEncoding.h"
#include "stylesheet-editor/highlight-tool/HighlightStream.h"

#include <optional>
#include <string>

namespace ostinel::highlighting {

class ToolInput : public ByteInput
{
public:
    // Opens `path`, or standard input when there is none. Throws StreamError.
    explicit ToolInput(const std::optional<std::string>& path);
    ~ToolInput() override;
    ToolInput(const ToolInput&) = delete;
    ToolInput& operator=(const ToolInput&) = delete;

    // The name for messages: the path, or "standard input".
    const std::string& name() const { return name_; }
    bool isRegularFile() const { return regular_; }

    struct Decision
    {
        platform::TextEncoding encoding = platform::TextEncoding::Utf8;
        bool fromWholeInput = true; // false: UTF-8 taken from the first `spoolLimit` bytes
    };
    // Reads ahead to decide; reading starts from the beginning afterwards.
    Decision decideEncoding(std::size_t spoolLimit = 8 << 20);

    std::size_t read(char* to, std::size_t max) override;

private:
    std::size_t readRaw(char* to, std::size_t max);

    int fd_ = -1;
    bool owned_ = false;
    bool regular_ = false;
    std::string name_;
    std::string spool_; // bytes read ahead, served before the rest
    std::size_t spoolRead_ = 0;
};

} // namespace ostinel::highlighting
