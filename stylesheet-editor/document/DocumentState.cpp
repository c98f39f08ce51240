/*
 * Keeps a document's path, encoding, disk stamp and modified flag. Every public setter goes
 * through set, which compares the new values, assigns all four, and then emits one change signal
 * for each value that differed. The setters differ in what they add: setCurrent and
 * setModified(false) emit settled, while markEdited and setRestored emit edited.
 */
#include "stylesheet-editor/document/DocumentState.h"

namespace ostinel::document {

namespace {

// Files that agree on encoding, mark and line break count as the same, so fileChanged fires only
// for a change in one of those three.
bool sameEncoding(const platform::EditorFile& a, const platform::EditorFile& b)
{
    return a.encoding() == b.encoding() && a.hasBom() == b.hasBom() &&
           a.lineBreak() == b.lineBreak();
}

} // namespace

void DocumentState::set(const QString& path, const platform::EditorFile& file,
                        const platform::FileStamp& stamp, bool modified)
{
    const bool pathChange = path != path_;
    const bool fileChange = !sameEncoding(file, file_);
    const bool stampChange = !(stamp == stamp_);
    const bool modifiedChange = modified != modified_;
    path_ = path;
    file_ = file;
    stamp_ = stamp;
    modified_ = modified;
    // Observers read the whole state: each signal comes once every field is set.
    if (pathChange) {
        emit pathChanged(path_);
    }
    if (fileChange) {
        emit fileChanged();
    }
    if (stampChange) {
        emit stampChanged();
    }
    if (modifiedChange) {
        emit modifiedChanged(modified_);
    }
}

void DocumentState::setCurrent(const QString& path, const platform::EditorFile& file)
{
    set(path, file, platform::fileStamp(path), false);
    // Emitted after set, so followers of settled read the new path and stamp.
    emit settled();
}

void DocumentState::markEdited()
{
    set(path_, file_, stamp_, true);
    // On the first edit, edited comes after modifiedChanged; on every later edit, with the flag
    // already set, it comes alone.
    emit edited();
}

void DocumentState::setRestored(const QString& path, const platform::EditorFile& file)
{
    set(path, file, platform::fileStamp(path), true);
    emit edited();
}

void DocumentState::setModified(bool modified)
{
    set(path_, file_, stamp_, modified);
    // setModified(true) signals only modifiedChanged, and only when the flag was clear; it never
    // emits edited.
    if (!modified) {
        emit settled();
    }
}

void DocumentState::setPath(const QString& path)
{
    set(path, file_, stamp_, modified_);
}

void DocumentState::setFile(const platform::EditorFile& file)
{
    set(path_, file, stamp_, modified_);
}

void DocumentState::setStamp(const platform::FileStamp& stamp)
{
    set(path_, file_, stamp, modified_);
}

} // namespace ostinel::document
