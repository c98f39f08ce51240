#pragma once
// Bookmarks 0-9 of the editor: Scintilla markers 0-9 on the gutter, each drawn as its
// digit. Setting a bookmark again on its own line takes it away.

class QsciScintilla;

namespace ostinel {

class MemoBookmarks
{
public:
    static constexpr int kMarkerMask = 0x3FF; // markers 0-9

    // Defines the ten glyphs.
    explicit MemoBookmarks(QsciScintilla& editor);

    // On the caret's line.
    void set(int number);
    void go(int number);
    // The line (0-based) or -1.
    int line(int number) const;
    void clearAll();

private:
    QsciScintilla& editor_;
};

} // namespace ostinel
