#pragma once
// The editor settings and keyboard command table a highlighting scheme carries. The editor
// applies them while the scheme is active. Both built-in schemes carry the same data.

#include "stylesheet-editor/highlighting/SchemeColour.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ostinel::highlighting {

struct SchemeFont
{
    std::string_view face;
    int pointSize = 0;
    int charset = 0; // 204 Cyrillic, 1 the default character set
    SchemeColour colour;
    std::uint8_t fontStyle = 0; // FontStyle bits (Scheme.h)
};

// The editor options a scheme switches on or off. Names are those of the form's Options.
enum EditorOption : std::uint32_t {
    smoSyntaxHighlight = 1u << 0,
    smoPrintWrap = 1u << 1,
    smoPrintLineNos = 1u << 2,
    smoPrintFilename = 1u << 3,
    smoPrintDate = 1u << 4,
    smoPrintPageNos = 1u << 5,
    smoAutoIndent = 1u << 6,
    smoTabToColumn = 1u << 7,
    smoWordSelect = 1u << 8,
    smoShowRMargin = 1u << 9,
    smoShowGutter = 1u << 10,
    smoShowWrapColumn = 1u << 11,
    smoTitleAsFilename = 1u << 12,
    smoProcessDroppedFiles = 1u << 13,
    smoBlockOverwriteCursor = 1u << 14,
    smoShowWrapGlyph = 1u << 15,
    smoColumnTrack = 1u << 16,
    smoUseTAB = 1u << 17,
    smoSmartFill = 1u << 18,
    smoOLEDragSource = 1u << 19,
    smoWordWrap = 1u << 20,
    smoWrapOverride = 1u << 21,
    smoCaretAfterEOL = 1u << 22,
    smoLineNumbers = 1u << 23,
    smoShowAllChars = 1u << 24,
};
using EditorOptions = std::uint32_t;

struct EditorSettings
{
    SchemeFont font;
    SchemeFont gutterFont;
    int rightMargin = 0;
    int wordWrapColumn = 0; // 0: no wrapping
    int gutterWidth = 0;
    int marginWidth = 0;
    int indentStep = 0;
    int tabWidth = 0;
    std::span<const int> tabColumns; // empty: none
    SchemeColour marginColour;
    SchemeColour gutterColour;
    SchemeColour selectedForeground;
    SchemeColour selectedBackground;
    EditorOptions options = 0;
    std::string_view templateHotKey;      // code templates (there are none)
    std::string_view autoReplaceHotKey;   // auto-replace (there are no entries)
    std::string_view autoReplaceTriggers; // characters that trigger auto-replace
};

// A key, platform-neutral: a letter or digit key is its upper-case ASCII code
// (letterKey, digitKey); the other keys the bindings use are named.
enum class Key : std::uint16_t {
    None = 0,
    Left = 0x100,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Insert,
    Delete,
    Backspace,
};
constexpr Key letterKey(char upperCase)
{
    return static_cast<Key>(upperCase);
}
constexpr Key digitKey(int digit)
{
    return static_cast<Key>('0' + digit);
}

enum KeyModifier : std::uint8_t { NoModifier = 0, Shift = 1, Ctrl = 2, Alt = 4 };

struct KeyStroke
{
    Key key = Key::None;
    std::uint8_t modifiers = NoModifier; // KeyModifier bits
    constexpr bool operator==(const KeyStroke&) const = default;
};

// The editor commands the schemes bind.
enum class EditorCommand : std::uint8_t {
    CursorLeft,
    CursorRight,
    LineStart,
    LineEnd,
    UpOneLine,
    DownOneLine,
    UpOnePage,
    DownOnePage,
    WordBefore,
    WordAfter,
    DocumentStart,
    DocumentEnd,
    CutToClipboard,
    CopyToClipboard,
    PasteFromClipboard,
    DeleteCharAtCursor,
    DeleteCharBeforeCaret,
    IndentBlock,
    UnindentBlock,
    ToggleInsertMode,
    SetBookmark0,
    SetBookmark1,
    SetBookmark2,
    SetBookmark3,
    SetBookmark4,
    SetBookmark5,
    SetBookmark6,
    SetBookmark7,
    SetBookmark8,
    SetBookmark9,
    GotoBookmark0,
    GotoBookmark1,
    GotoBookmark2,
    GotoBookmark3,
    GotoBookmark4,
    GotoBookmark5,
    GotoBookmark6,
    GotoBookmark7,
    GotoBookmark8,
    GotoBookmark9,
    DeleteLine,
    Undo,
    Redo,
    DeletePreviousWord,
    PrintSelection,
    DeleteNextWord,
    ScrollUpOneLine,
    ScrollDownOneLine,
};

// One command with one key stroke or a sequence of two. For the second key of a
// sequence the modifier keys are ignored: Ctrl+K then I and Ctrl+K then Ctrl+I are the
// same binding (see matchesSecond).
struct KeyBinding
{
    EditorCommand command;
    std::string_view name; // e.g. "Cursor left"
    KeyStroke first;
    KeyStroke second; // key None when the binding is a single stroke

    bool isSequence() const { return second.key != Key::None; }
    bool matchesSecond(KeyStroke pressed) const { return pressed.key == second.key; }
};

// The 48 bindings both schemes carry, in the scheme's order.
std::span<const KeyBinding> standardKeyBindings();
// The editor settings both schemes carry.
const EditorSettings& standardEditorSettings();

// "Ctrl+K", "Shift+Ctrl+Z", "Page Up", ...; a sequence as "Ctrl+K, I".
std::string keyStrokeText(KeyStroke stroke);
std::string keyBindingText(const KeyBinding& binding);

} // namespace ostinel::highlighting
