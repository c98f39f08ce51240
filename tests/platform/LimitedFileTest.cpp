// What a loader gets for every kind of path a user can pick: files are read whole up to
// the limit, folders, FIFOs and devices are refused at once (a FIFO without a writer must
// not block), and the limit holds for files that report no size.

#include "platform/core/LimitedFile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

constexpr qint64 kLimit = 64;

QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QString makeFifo(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("pipe"));
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
}

} // namespace

TEST(LimitedFile, ReadsRegularFilesUpToTheLimit)
{
    QTemporaryDir dir;
    const QByteArray full(kLimit, 'x');
    struct Case
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"empty", {}}, {"small", "a { color: red }\r\n"}, {"exactly the limit", full}};
    for (const Case& c : cases) {
        const LimitedRead read = readLimitedFile(writeFile(dir, c.name, c.bytes), kLimit);
        ASSERT_TRUE(read) << c.name << ": " << read.reason.toStdString();
        EXPECT_EQ(read.bytes, c.bytes) << c.name;
    }
    const LimitedRead over = readLimitedFile(writeFile(dir, "over", full + 'y'), kLimit);
    EXPECT_EQ(over.refusal, ReadRefusal::TooLarge);
    EXPECT_TRUE(over.bytes.isEmpty());
    EXPECT_EQ(over.reason, tooLargeReason(kLimit));
}

TEST(LimitedFile, WindowsRefuseEveryPathThatIsNoRegularFile)
{
    QTemporaryDir dir;
    const QString fifo = makeFifo(dir);
    struct Case
    {
        QString path;
        ReadRefusal refusal;
    } cases[] = {
        {dir.path(), ReadRefusal::Folder},
        {fifo, ReadRefusal::NotRegular}, // nothing writes to it: must not wait
        {QStringLiteral("/dev/zero"), ReadRefusal::NotRegular},
        {QStringLiteral("/dev/urandom"), ReadRefusal::NotRegular},
        {QStringLiteral("/dev/null"), ReadRefusal::NotRegular},
        {dir.filePath(QStringLiteral("missing.css")), ReadRefusal::System},
    };
    for (const Case& c : cases) {
        auto pending =
            std::async(std::launch::async, [&] { return readLimitedFile(c.path, kLimit); });
        ASSERT_EQ(pending.wait_for(std::chrono::seconds(10)), std::future_status::ready)
            << c.path.toStdString() << " blocked";
        const LimitedRead read = pending.get();
        EXPECT_EQ(read.refusal, c.refusal) << c.path.toStdString();
        EXPECT_FALSE(read.reason.isEmpty()) << c.path.toStdString();
    }
}

TEST(LimitedFile, TheLimitHoldsForFilesThatReportNoSize)
{
    // Files under /proc are regular and report size 0, yet have content.
    const LimitedRead proc = readLimitedFile(QStringLiteral("/proc/self/maps"), 8);
    EXPECT_EQ(proc.refusal, ReadRefusal::TooLarge);
    // The command line reads devices and pipes, still within the limit.
    const LimitedRead zero =
        readLimitedFile(QStringLiteral("/dev/zero"), 1024 * 1024, FileSource::AnyFile);
    EXPECT_EQ(zero.refusal, ReadRefusal::TooLarge);
    EXPECT_EQ(zero.reason, tooLargeReason(1024 * 1024));
}

TEST(LimitedFile, TheCommandLineReadsAPipe)
{
    QTemporaryDir dir;
    const QString fifo = makeFifo(dir);
    auto writer = std::async(std::launch::async, [&] {
        QFile out(fifo);
        if (out.open(QIODevice::WriteOnly)) {
            out.write("ff0000\r\n");
        }
    });
    const LimitedRead read = readLimitedFile(fifo, kLimit, FileSource::AnyFile);
    writer.get();
    ASSERT_TRUE(read) << read.reason.toStdString();
    EXPECT_EQ(read.bytes, QByteArray("ff0000\r\n"));
}
