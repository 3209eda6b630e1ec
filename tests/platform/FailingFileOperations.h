#pragma once

#include "platform/AtomicFile.h"

#include <cerrno>
#include <string>
#include <vector>

// While it lives, makes one step of WriteFileAtomically fail as a failing
// disk would (with the errno a disk gives), and records the steps taken, so
// that a test sees that a written file and its folder were synced.
class FailingFileOperations : public FileOperations
{
public:
    enum class Fault {
        None,
        Write,      // every write refused
        ShortWrite, // the first write takes half, then every write is refused
        Sync,
        Close,
        Rename,
        FolderSync,
    };

    explicit FailingFileOperations(Fault fault = Fault::None, int code = EIO)
        : m_fault(fault),
          m_code(code)
    {
        m_previous = SetFileOperationsForTests(this);
    }
    ~FailingFileOperations() override { SetFileOperationsForTests(m_previous); }
    FailingFileOperations(const FailingFileOperations&) = delete;
    FailingFileOperations& operator=(const FailingFileOperations&) = delete;

    long Write(int fd, const char* data, size_t size) override
    {
        note("write");
        if (m_fault == Fault::Write || (m_fault == Fault::ShortWrite && m_shortWritten))
            return refuse();
        if (m_fault == Fault::ShortWrite) {
            // The disk takes what still fits; the next write gets the reason.
            m_shortWritten = true;
            return FileOperations::Write(fd, data, size > 1 ? size / 2 : size);
        }
        return FileOperations::Write(fd, data, size);
    }
    int SyncData(int fd) override
    {
        note("sync");
        return m_fault == Fault::Sync ? refuse() : FileOperations::SyncData(fd);
    }
    int Close(int fd) override
    {
        note("close");
        if (m_fault != Fault::Close)
            return FileOperations::Close(fd);
        // A deferred write error: the descriptor is gone all the same.
        FileOperations::Close(fd);
        return refuse();
    }
    int Rename(const char* from, const char* to) override
    {
        note("rename");
        return m_fault == Fault::Rename ? refuse() : FileOperations::Rename(from, to);
    }
    int SyncFolder(int fd) override
    {
        note("folder sync");
        return m_fault == Fault::FolderSync ? refuse() : FileOperations::SyncFolder(fd);
    }

    // The steps taken, each once in a row ("write" for any number of writes).
    const std::vector<std::string>& Steps() const { return m_steps; }
    int Count(const std::string& step) const
    {
        int n = 0;
        for (const std::string& s : m_steps)
            n += s == step ? 1 : 0;
        return n;
    }

private:
    int refuse()
    {
        errno = m_code;
        return -1;
    }
    void note(const char* step)
    {
        if (m_steps.empty() || m_steps.back() != step || std::string(step) != "write")
            m_steps.emplace_back(step);
    }

    Fault m_fault;
    int m_code;
    bool m_shortWritten = false;
    std::vector<std::string> m_steps;
    FileOperations* m_previous = nullptr;
};
