/*
 * Supplies the one key-binding table and the one set of editor settings that every scheme shares,
 * and renders key strokes as display text. The two accessors return read-only views of file-scope
 * constants, so callers neither own nor change them and the data lasts for the whole program. Text
 * output is layered: keyBindingText joins one or two keyStrokeText results, and keyStrokeText puts
 * modifier names before keyName.
 */
#include "stylesheet-editor/highlighting/EditorSettings.h"

#include <array>

namespace ostinel::highlighting {

namespace {

// Modifiers default to none, so key(Key::Left) is a bare stroke; the Redo entry passes Shift |
// Ctrl, the bits 1 | 2, giving 3.
constexpr KeyStroke key(Key k, std::uint8_t modifiers = NoModifier)
{
    return {k, modifiers};
}
// Shorthand for the most common form: one key with only the Ctrl bit (2) set.
constexpr KeyStroke ctrl(Key k)
{
    return {k, Ctrl};
}

using C = EditorCommand;

// Entries follow the EditorCommand enumerators one for one, so entry i carries command value i. A
// new command needs its entry at the matching place and the count raised; an array longer than its
// list quietly fills the tail with default bindings. The trailing {} leaves the second stroke at
// Key::None, so isSequence is false. Two-stroke entries start with Ctrl+K or Ctrl+Q and end in a
// bare key, because only the key of a second stroke is compared.
constexpr std::array<KeyBinding, 48> kBindings{{
    {C::CursorLeft, "Cursor left", key(Key::Left), {}},
    {C::CursorRight, "Cursor right", key(Key::Right), {}},
    {C::LineStart, "Line start", key(Key::Home), {}},
    {C::LineEnd, "Line end", key(Key::End), {}},
    {C::UpOneLine, "Up one line", key(Key::Up), {}},
    {C::DownOneLine, "Down one line", key(Key::Down), {}},
    {C::UpOnePage, "Up one page", key(Key::PageUp), {}},
    {C::DownOnePage, "Down one page", key(Key::PageDown), {}},
    {C::WordBefore, "Move to word before", ctrl(Key::Left), {}},
    {C::WordAfter, "Move to word after", ctrl(Key::Right), {}},
    {C::DocumentStart, "Document start", ctrl(Key::Home), {}},
    {C::DocumentEnd, "Document end", ctrl(Key::End), {}},
    {C::CutToClipboard, "Cut to clipboard", ctrl(letterKey('X')), {}},
    {C::CopyToClipboard, "Copy to clipboard", ctrl(letterKey('C')), {}},
    {C::PasteFromClipboard, "Paste from clipboard", ctrl(letterKey('V')), {}},
    {C::DeleteCharAtCursor, "Delete character at cursor", key(Key::Delete), {}},
    {C::DeleteCharBeforeCaret, "Delete character before caret", key(Key::Backspace), {}},
    {C::IndentBlock, "Indent selected block", ctrl(letterKey('K')), key(letterKey('I'))},
    {C::UnindentBlock, "Un-indent selected block", ctrl(letterKey('K')), key(letterKey('U'))},
    {C::ToggleInsertMode, "Toggle insert/overwrite mode", key(Key::Insert), {}},
    {C::SetBookmark0, "Set Bookmark 0", ctrl(letterKey('K')), key(digitKey(0))},
    {C::SetBookmark1, "Set Bookmark 1", ctrl(letterKey('K')), key(digitKey(1))},
    {C::SetBookmark2, "Set Bookmark 2", ctrl(letterKey('K')), key(digitKey(2))},
    {C::SetBookmark3, "Set Bookmark 3", ctrl(letterKey('K')), key(digitKey(3))},
    {C::SetBookmark4, "Set Bookmark 4", ctrl(letterKey('K')), key(digitKey(4))},
    {C::SetBookmark5, "Set Bookmark 5", ctrl(letterKey('K')), key(digitKey(5))},
    {C::SetBookmark6, "Set Bookmark 6", ctrl(letterKey('K')), key(digitKey(6))},
    {C::SetBookmark7, "Set Bookmark 7", ctrl(letterKey('K')), key(digitKey(7))},
    {C::SetBookmark8, "Set Bookmark 8", ctrl(letterKey('K')), key(digitKey(8))},
    {C::SetBookmark9, "Set Bookmark 9", ctrl(letterKey('K')), key(digitKey(9))},
    {C::GotoBookmark0, "Goto Bookmark 0", ctrl(letterKey('Q')), key(digitKey(0))},
    {C::GotoBookmark1, "Goto Bookmark 1", ctrl(letterKey('Q')), key(digitKey(1))},
    {C::GotoBookmark2, "Goto Bookmark 2", ctrl(letterKey('Q')), key(digitKey(2))},
    {C::GotoBookmark3, "Goto Bookmark 3", ctrl(letterKey('Q')), key(digitKey(3))},
    {C::GotoBookmark4, "Goto Bookmark 4", ctrl(letterKey('Q')), key(digitKey(4))},
    {C::GotoBookmark5, "Goto Bookmark 5", ctrl(letterKey('Q')), key(digitKey(5))},
    {C::GotoBookmark6, "Goto Bookmark 6", ctrl(letterKey('Q')), key(digitKey(6))},
    {C::GotoBookmark7, "Goto Bookmark 7", ctrl(letterKey('Q')), key(digitKey(7))},
    {C::GotoBookmark8, "Goto Bookmark 8", ctrl(letterKey('Q')), key(digitKey(8))},
    {C::GotoBookmark9, "Goto Bookmark 9", ctrl(letterKey('Q')), key(digitKey(9))},
    {C::DeleteLine, "Delete current line", ctrl(letterKey('Y')), {}},
    {C::Undo, "Undo", ctrl(letterKey('Z')), {}},
    {C::Redo, "Redo", key(letterKey('Z'), Shift | Ctrl), {}},
    {C::DeletePreviousWord, "Delete previous word", ctrl(Key::Backspace), {}},
    {C::PrintSelection, "Print selection", ctrl(letterKey('K')), key(letterKey('P'))},
    {C::DeleteNextWord, "Delete next word", ctrl(Key::Delete), {}},
    {C::ScrollUpOneLine, "Scroll display up one line", ctrl(Key::Up), {}},
    {C::ScrollDownOneLine, "Scroll display down one line", ctrl(Key::Down), {}},
}};

// Twenty flags, bits 0 through 19, so the value is 0xFFFFF; bits 20 to 24, word wrap through
// show-all-characters, stay off.
constexpr EditorOptions kOptions =
    smoSyntaxHighlight | smoPrintWrap | smoPrintLineNos | smoPrintFilename | smoPrintDate |
    smoPrintPageNos | smoAutoIndent | smoTabToColumn | smoWordSelect | smoShowRMargin |
    smoShowGutter | smoShowWrapColumn | smoTitleAsFilename | smoProcessDroppedFiles |
    smoBlockOverwriteCursor | smoShowWrapGlyph | smoColumnTrack | smoUseTAB | smoSmartFill |
    smoOLEDragSource;

// Fields are given in declaration order, matching the labels. The trigger string's doubled
// backslashes are C++ escapes, so the stored text has single backslashes before the braced names.
const EditorSettings kSettings{
    /*font*/ {"Courier New", 10, 204, {0, SystemColour::WindowText}, 0},
    /*gutterFont*/ {"MS Sans Serif", 8, 1, {0, SystemColour::WindowText}, 0},
    /*rightMargin*/ 80,
    /*wordWrapColumn*/ 0,
    /*gutterWidth*/ 34,
    /*marginWidth*/ 2,
    /*indentStep*/ 1,
    /*tabWidth*/ 4,
    /*tabColumns*/ {},
    /*marginColour*/ {colourRef(0xFF, 0xFF, 0xFF), SystemColour::None},
    /*gutterColour*/ {0, SystemColour::ButtonFace},
    /*selectedForeground*/ {colourRef(0xFF, 0xFF, 0xFF), SystemColour::None},
    /*selectedBackground*/ {colourRef(0x0A, 0x24, 0x6A), SystemColour::None},
    /*options*/ kOptions,
    /*templateHotKey*/ "Ctrl+J",
    /*autoReplaceHotKey*/ "Ctrl+J",
    /*autoReplaceTriggers*/ ";,:.=()[]\\{Return}\\{Tab}\\{Space}",
};

// Named keys map to fixed words; Key::None yields an empty string, so a default stroke with no
// modifiers renders as "".
std::string keyName(Key k)
{
    switch (k) {
    case Key::None:
        return {};
    case Key::Left:
        return "Left";
    case Key::Right:
        return "Right";
    case Key::Up:
        return "Up";
    case Key::Down:
        return "Down";
    case Key::Home:
        return "Home";
    case Key::End:
        return "End";
    case Key::PageUp:
        return "Page Up";
    case Key::PageDown:
        return "Page Down";
    case Key::Insert:
        return "Ins";
    case Key::Delete:
        return "Del";
    case Key::Backspace:
        return "Backspace";
    }
    // Any other value is a letter or digit code from letterKey or digitKey, and the code itself is
    // the text: letterKey('X') gives "X", digitKey(3) gives "3".
    return std::string(1, static_cast<char>(k));
}

} // namespace

// The span refers to the static array, so it stays valid for the whole program.
std::span<const KeyBinding> standardKeyBindings()
{
    return kBindings;
}

const EditorSettings& standardEditorSettings()
{
    return kSettings;
}

// Prefixes always come in the order Shift, Ctrl, Alt, whatever the bit order; Redo's stroke,
// modifiers 3 with letter Z, renders as "Shift+Ctrl+Z".
std::string keyStrokeText(KeyStroke stroke)
{
    std::string text;
    if (stroke.modifiers & Shift) {
        text += "Shift+";
    }
    if (stroke.modifiers & Ctrl) {
        text += "Ctrl+";
    }
    if (stroke.modifiers & Alt) {
        text += "Alt+";
    }
    return text + keyName(stroke.key);
}

// A two-stroke binding gets its second stroke after ", ": IndentBlock gives "Ctrl+K" plus ", I",
// that is "Ctrl+K, I". A single-stroke binding is just its first stroke.
std::string keyBindingText(const KeyBinding& binding)
{
    std::string text = keyStrokeText(binding.first);
    if (binding.isSequence()) {
        text += ", " + keyStrokeText(binding.second);
    }
    return text;
}

} // namespace ostinel::highlighting
