// The document's state: what each change signals, and that an observer reading the
// state from a signal sees every field already at its new value.

#include "stylesheet-editor/document/DocumentState.h"

#include "tests/support/TestFiles.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

using namespace ostinel::document;
using testsupport::writeAll;

namespace {

// Records each signal with the state as an observer reads it at that moment:
// "signal path modified|clean on-disk|no-file".
class Recorder
{
public:
    // The recorder keeps a reference to the state, so the state must outlive it; in the fixture
    // `state` is declared before `seen`, so it is built first and destroyed last.
    explicit Recorder(const DocumentState& state)
        : state_(state)
    {
        QObject::connect(&state, &DocumentState::pathChanged, [this] { note("path"); });
        QObject::connect(&state, &DocumentState::modifiedChanged, [this] { note("modified"); });
        // fileChanged is noted under the name "encoding", and every expectation in the tests uses
        // that label.
        QObject::connect(&state, &DocumentState::fileChanged, [this] { note("encoding"); });
        QObject::connect(&state, &DocumentState::stampChanged, [this] { note("stamp"); });
        QObject::connect(&state, &DocumentState::edited, [this] { note("edited"); });
        QObject::connect(&state, &DocumentState::settled, [this] { note("settled"); });
    }
    // Hands back everything noted since the last take and empties the list, so each check sees
    // only the signals of the steps after the previous take.
    QStringList take() { return std::exchange(seen_, {}); }

private:
    void note(const char* signal)
    {
        // The fields are read inside the slot, so each line shows the state while the signal is
        // being emitted; for example, opening a.css gives "path <dir>/a.css clean on-disk".
        seen_ << QStringLiteral("%1 %2 %3 %4")
                     .arg(QLatin1String(signal), state_.path(),
                          QLatin1String(state_.isModified() ? "modified" : "clean"),
                          QLatin1String(state_.stamp().exists ? "on-disk" : "no-file"));
    }

    const DocumentState& state_;
    QStringList seen_;
};

// A file setting with Windows-1251 and LF breaks, unlike the UTF-8 of an untitled text, so a test
// can see that both values are carried through.
platform::EditorFile windows1251Lf()
{
    platform::EditorFile file;
    file.setEncoding(platform::TextEncoding::Windows1251, false);
    file.setLineBreak(platform::LineBreak::Lf);
    return file;
}

class DocumentStateTest : public ::testing::Test
{
protected:
    // Declaration order matters here: `dir` must exist before `a` asks it for a path, and `state`
    // must exist before `seen` connects to it.
    QTemporaryDir dir;
    QString a = dir.filePath(QStringLiteral("a.css"));
    DocumentState state;
    Recorder seen{state};

    // Each test starts with a.css on disk, so the stamp taken for it has `exists` set.
    DocumentStateTest() { writeAll(a, "a { }\r\n"); }
    // Builds the lines a Recorder would note for the given signal names, all with path `a` and the
    // same tail; expect({"path"}, "clean on-disk") gives "path <dir>/a.css clean on-disk".
    QStringList expect(std::initializer_list<const char*> names, const char* rest)
    {
        QStringList out;
        for (const char* name : names) {
            out << QStringLiteral("%1 %2 %3").arg(QLatin1String(name), a, QLatin1String(rest));
        }
        return out;
    }
};

} // namespace

TEST_F(DocumentStateTest, AnOpenSignalsEachFieldWithTheWholeNewStateInPlace)
{
    EXPECT_TRUE(state.path().isEmpty());
    EXPECT_FALSE(state.isModified());
    EXPECT_FALSE(state.stamp().exists);

    // The flag is already clear, so no "modified" signal is sent; "settled" comes last, after
    // every field has its new value.
    state.setCurrent(a, windows1251Lf());
    EXPECT_EQ(seen.take(), expect({"path", "encoding", "stamp", "settled"}, "clean on-disk"));
    EXPECT_EQ(state.file().encoding(), platform::TextEncoding::Windows1251);
    EXPECT_EQ(state.file().lineBreak(), platform::LineBreak::Lf);
    EXPECT_EQ(state.stamp(), platform::fileStamp(a));
}

TEST_F(DocumentStateTest, TheFlagTurnsOnceAndEveryEditIsTold)
{
    // The signals from opening are thrown away, so the next check sees only what the edits send.
    state.setCurrent(a, {});
    seen.take();
    state.markEdited();
    state.markEdited();
    EXPECT_EQ(seen.take(), expect({"modified", "edited", "edited"}, "modified on-disk"));

    // Saved over an unchanged file: only the flag, and settled.
    state.setCurrent(a, {});
    EXPECT_EQ(seen.take(), expect({"modified", "settled"}, "clean on-disk"));
    // Settled again with nothing changed: said all the same, for those who keep copies.
    state.setCurrent(a, {});
    EXPECT_EQ(seen.take(), expect({"settled"}, "clean on-disk"));
}

TEST_F(DocumentStateTest, GivingEditsUpSettlesAndSettingWhatIsThereSaysNothing)
{
    state.setCurrent(a, windows1251Lf());
    state.markEdited();
    seen.take();

    // Each setter is given the value the state already holds, including the modified flag, so none
    // of them signals.
    state.setPath(a);
    state.setFile(windows1251Lf());
    state.setStamp(platform::fileStamp(a));
    state.setModified(true);
    EXPECT_TRUE(seen.take().isEmpty());

    // Clearing the flag signals "modified" and then "settled", as a save does.
    state.setModified(false);
    EXPECT_EQ(seen.take(), expect({"modified", "settled"}, "clean on-disk"));
}

TEST_F(DocumentStateTest, EachSetterChangesOnlyItsField)
{
    state.setCurrent(a, {});
    seen.take();

    platform::EditorFile marked;
    marked.setEncoding(platform::TextEncoding::Utf8, true);
    state.setFile(marked);
    EXPECT_EQ(seen.take(), expect({"encoding"}, "clean on-disk"));
    EXPECT_TRUE(state.file().hasBom());

    // A default stamp has `exists` false, so the line reads "no-file" while the path stays a.css.
    state.setStamp({});
    EXPECT_EQ(seen.take(), expect({"stamp"}, "clean no-file"));

    const QString b = dir.filePath(QStringLiteral("b.css"));
    state.setPath(b);
    // The line is written out by hand because `expect` always uses path `a`; the stamp is still
    // the empty one, so it reads "no-file".
    EXPECT_EQ(seen.take(), QStringList{QStringLiteral("path %1 clean no-file").arg(b)});
    EXPECT_TRUE(state.file().hasBom()) << "a new name keeps the encoding";

    // A new untitled text: no name, no file, UTF-8 without a mark.
    state.markEdited();
    seen.take();
    // The path is empty, so each line has two spaces in a row; no "stamp" signal is sent because
    // the stamp was already empty.
    state.setCurrent({}, {});
    EXPECT_EQ(seen.take(), (QStringList{QStringLiteral("path  clean no-file"),
                                        QStringLiteral("encoding  clean no-file"),
                                        QStringLiteral("modified  clean no-file"),
                                        QStringLiteral("settled  clean no-file")}));
    EXPECT_FALSE(state.file().hasBom());
}
