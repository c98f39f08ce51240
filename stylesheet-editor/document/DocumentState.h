#pragma once
// What a text document is besides its text: the file it belongs to, whether it has
// unsaved changes, how its file is encoded (encoding, byte order mark, line break, as
// platform::EditorFile keeps them) and the file's stamp on disk as last loaded or saved.
//
// The state is the one place these are kept and read; the window's captions, the enabled
// states, the recovery copy and the file watch follow its signals. Each setter signals
// only what it changed, after every field it sets holds its new value.
//
// "Modified" is a flag, as the editors have always had it: any edit sets it, and only an
// open, a save, a reload or giving the edits up clears it. An edit undone back to the
// saved text leaves it set.

#include "platform/core/EditorFile.h"
#include "platform/core/FileStamp.h"

#include <QObject>
#include <QString>

namespace ostinel::document {

class DocumentState : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Empty: an untitled text.
    const QString& path() const { return path_; }
    bool isModified() const { return modified_; }
    // How the file was read and how the next save writes it.
    const platform::EditorFile& file() const { return file_; }
    const platform::FileStamp& stamp() const { return stamp_; }

    // The text now is the file `path` as it is on disk (opened, saved, reloaded; an empty
    // path: a new untitled text), read or written through `file`: unmodified, stamped
    // now. Signals `settled` even when nothing else changed.
    void setCurrent(const QString& path, const platform::EditorFile& file);
    // The text changed: modified, and `edited` every time.
    void markEdited();
    // The text is one a recovery copy kept for `path`, to be written through `file`: edited
    // over the file as it is on disk now.
    void setRestored(const QString& path, const platform::EditorFile& file);
    // False gives the edits up (the text is dropped or about to be): signals `settled`.
    void setModified(bool modified);
    void setPath(const QString& path);
    void setFile(const platform::EditorFile& file);
    void setStamp(const platform::FileStamp& stamp);

signals:
    void pathChanged(const QString& path);
    void modifiedChanged(bool modified);
    // The encoding, the byte order mark or the line break changed.
    void fileChanged();
    void stampChanged();
    // Every change of the text, also while it is modified already.
    void edited();
    // Nothing of the text is unsaved any more: opened, saved, reloaded, new, or its
    // edits given up.
    void settled();

private:
    // Sets the fields, then signals what changed.
    void set(const QString& path, const platform::EditorFile& file,
             const platform::FileStamp& stamp, bool modified);

    QString path_;
    bool modified_ = false;
    platform::EditorFile file_;
    platform::FileStamp stamp_;
};

} // namespace ostinel::document
