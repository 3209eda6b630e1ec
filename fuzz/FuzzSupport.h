#pragma once

// What every fuzzer of a reader needs around it: a home of its own (nothing
// reads or writes the real user's settings), an application object, the
// message layer answering by script, scratch files, and a check that ends the
// run with a finding.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QSet>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/Messages.h"
#include "TemporaryHome.h"

namespace orma::fuzz {

// A finding: libFuzzer saves the input and fails; the line of the check
// that failed is printed first.
inline void check(bool condition, const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s:%d\n", file, line);
        std::abort();
    }
}

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file below the folder (hidden ones too), as paths relative to it:
// what a reader wrote where it should not shows as a new entry.
inline QSet<QString> filesUnder(const QString& folder)
{
    QSet<QString> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(QDir(folder).relativeFilePath(it.next()));
    return files;
}

// The fuzzer's process: made at the first input, gone at the end (the home
// removed among the exit handlers, after the application object).
class Process
{
public:
    // gui: a QGuiApplication on the offscreen platform (text layout, pictures).
    static Process& get(bool gui = false)
    {
        static Process process(gui);
        return process;
    }

    // A scratch path inside the home.
    QString path(const QString& name) const { return QDir(m_home).filePath(name); }
    const QString& home() const { return m_home; }

private:
    explicit Process(bool gui)
        : m_homeText(orma::test::makeTemporaryHome()),
          m_home(QString::fromStdString(m_homeText))
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (gui)
            m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
        else
            m_app = std::make_unique<QCoreApplication>(m_argc, m_argv);
        orma::MessageScript::setTestMode(true); // nobody could answer a message box here
    }
    ~Process()
    {
        m_app.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_homeText, ec);
    }

    std::string m_homeText;
    QString m_home;
    int m_argc = 1;
    char m_name[8] = "fuzzer";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_app;
};

// The path of a file of the source tree (seed corpora, shipped resources).
inline QString sourcePath(const char* relative)
{
    return QStringLiteral(ORMA_SOURCE_DIR "/") + QLatin1String(relative);
}

} // namespace orma::fuzz
