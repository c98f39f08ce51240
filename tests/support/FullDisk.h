#pragma once
// A tiny filesystem that can be filled to its last byte, for saves that must fail
// part-way and leave the old bytes whole.

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>

namespace testsupport {

// A 64 KiB tmpfs: put the files under test on it, then fill() it. Mounting needs root (or
// CAP_SYS_ADMIN): a test skips when mounted() is false.
class FullDisk
{
public:
    FullDisk()
    {
        mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0,
                           "size=64k") == 0;
    }
    ~FullDisk()
    {
        if (mounted_) {
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
        }
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }
    void fill()
    {
        QFile filler(path("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("f", 1) == 1) {
        }
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

} // namespace testsupport
