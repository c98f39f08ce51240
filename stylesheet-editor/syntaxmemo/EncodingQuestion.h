#pragma once
// The question before a save would change a file's encoding: a Windows-1251 text that
// took characters the code page lacks ("中", "ü"; "€" is one of its own) can only be
// saved whole as UTF-8, and a site that declares windows-1251 would then show its
// Cyrillic garbled.

class QByteArray;
class QString;
class QWidget;

namespace platform {
class EditorFile;
}

namespace ostinel {

// True when the editor's text (`utf8`) can be saved to `file`: it fits its encoding, or the user
// answered Да to saving it in UTF-8. Отмена: nothing may be written.
bool confirmSaveEncoding(QWidget* parent, const platform::EditorFile& file, const QByteArray& utf8);

// The save both editors' documents go through: the encoding question, then the write
// through `file` (its encoding and line break); a failure is shown. True: written.
bool saveEditorText(QWidget* parent, platform::EditorFile& file, const QString& path,
                    const QByteArray& utf8);

} // namespace ostinel
