#pragma once
// Files and controls as the tests read and make them.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QString>

#include <gtest/gtest.h>

namespace testsupport {

// A file's bytes; "<missing>" where it cannot be read, so a failed comparison says so.
inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

// A settings file in QSettings' INI format with `body` under [General]; its folder is made.
inline void writeIni(const QString& path, const QByteArray& body)
{
    QDir().mkpath(QFileInfo(path).path());
    writeAll(path, "[General]\n" + body);
}

// A child control by its object name; a missing one fails the test where it is asked for.
template <typename T>
T* control(const QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace testsupport
