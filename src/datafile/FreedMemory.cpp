/*
 * Runs queued tasks one at a time on a single background thread, started by the first task. The
 * three public functions share one queue object: callers push at the back under its mutex and the
 * thread takes from the front, which keeps the order given. At program end the queue is emptied
 * before the thread is joined.
 */
#include "datafile/FreedMemory.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

class FreeingThread
{
public:
    ~FreeingThread()
    {
        // Records freed after the end of main would outlive what their
        // destructors may still use.
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_ending = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void Add(std::function<void()> work)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_tasks.push_back(std::move(work));
            if (!m_thread.joinable())
                m_thread = std::thread([this] { Run(); });
        }
        m_wake.notify_all();
    }

    // A task must not call this: m_busy stays true while it runs, so it would wait for itself.
    void Wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_idle.wait(lock, [this] { return m_tasks.empty() && !m_busy; });
    }

private:
    void Run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_ending || !m_tasks.empty(); });
            // m_ending alone does not stop the loop; tasks still queued run first.
            if (m_tasks.empty())
                return; // ending, with nothing left
            std::function<void()> work = std::move(m_tasks.front());
            m_tasks.pop_front();
            m_busy = true;
            // Unlocked while the task runs, so callers can queue more meanwhile and a task may
            // itself call FreeLater.
            lock.unlock();
            work();
            work = nullptr; // what the task owned goes on this thread too
            lock.lock();
            m_busy = false;
            if (m_tasks.empty())
                m_idle.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_tasks;
    // Covers the task already popped but still running, when m_tasks can be empty.
    bool m_busy = false;
    bool m_ending = false;
    std::thread m_thread;
};

FreeingThread& freeingThread()
{
    static FreeingThread thread;
    return thread;
}

} // namespace

void FreeLater(std::function<void()> work)
{
    freeingThread().Add(std::move(work));
}

void ReturnFreedMemoryLater()
{
#ifdef __GLIBC__
    FreeLater([] { malloc_trim(0); });
#endif
}

void WaitForFreedMemory()
{
    freeingThread().Wait();
}
