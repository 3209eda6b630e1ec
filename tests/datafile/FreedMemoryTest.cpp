// What an open replaced is let go on a thread of its own, task after task in
// the order given, and the caller can wait for all of it.

#include "datafile/FreedMemory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

TEST(FreedMemory, TasksRunInOrderOffTheCallersThreadAndCanBeWaitedFor)
{
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::atomic<bool> release{false};
    // The first task holds the thread until released: the others queue up
    // behind it and the wait below must not return early.
    FreeLater([&] {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::lock_guard<std::mutex> lock(mutex);
        order.push_back(0);
        threads.push_back(std::this_thread::get_id());
    });
    // What a task owns is released on the freeing thread as well.
    auto owned = std::make_shared<int>(7);
    std::weak_ptr<int> watch = owned;
    for (int i = 1; i <= 20; ++i) {
        FreeLater([&, i, owned] {
            const std::lock_guard<std::mutex> lock(mutex);
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
        });
    }
    owned.reset();
    ReturnFreedMemoryLater();
    EXPECT_FALSE(watch.expired());
    release = true;
    WaitForFreedMemory();

    EXPECT_TRUE(watch.expired());
    ASSERT_EQ(order.size(), 21u);
    for (int i = 0; i <= 20; ++i)
        EXPECT_EQ(order[static_cast<size_t>(i)], i);
    for (const std::thread::id id : threads) {
        EXPECT_NE(id, std::this_thread::get_id());
        EXPECT_EQ(id, threads.front());
    }
    WaitForFreedMemory(); // nothing left: returns at once
}
