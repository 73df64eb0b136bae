/*
 * Exercises the log through its two outputs, watcher callbacks and a file. A watcher receives
 * lines from its construction to the end of its scope, so the scopes in these tests decide what is
 * seen. The log is shared by the whole process, which is why the file test closes its file again.
 */
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/ScratchFolder.h"

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Pair;

using Lines = std::vector<std::pair<Log::Level, std::string>>;

TEST(LogTest, WatchersSeeEveryLineWhileTheyLive) {
    Lines lines;
    {
        const Log::Watcher watcher([&](Log::Level level, std::string_view line) { lines.emplace_back(level, line); });
        Log::Info("{} guests", 3);
        Log::Warning("slow");
        Log::Exception(std::make_exception_ptr(Error("broke")));
        Log::Exception(std::make_exception_ptr(std::out_of_range("index 9")));
        // An int carries no message, so the line is only required to contain "exception".
        Log::Exception(std::make_exception_ptr(42));
        // A null pointer adds no line: six calls are made in this scope and five lines are
        // expected.
        Log::Exception(nullptr);
    }
    Log::Error("unseen");
    EXPECT_THAT(lines,
                ElementsAre(Pair(Log::Level::Info, "3 guests"), Pair(Log::Level::Warning, "slow"),
                            Pair(Log::Level::Exception, "broke"), Pair(Log::Level::Exception, HasSubstr("index 9")),
                            Pair(Log::Level::Exception, HasSubstr("exception"))));
}

TEST(LogTest, AWatcherThatWritesOrThrowsDoesNotLoop) {
    int calls = 0;
    const Log::Watcher watcher([&](Log::Level, std::string_view) {
        ++calls;
        // Writing here could re-enter the watcher without end; the count of 1 shows that the
        // nested line is not handed back to it.
        Log::Info("from the watcher");
        throw std::runtime_error("a broken watcher");
    });
    Log::Info("line");
    EXPECT_EQ(calls, 1);
}

TEST(LogTest, AnyThreadMayWrite) {
    std::atomic<int> seen{0};
    const Log::Watcher watcher([&](Log::Level, std::string_view) { ++seen; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i) Log::Info("line {}", i);
        });
    }
    // All threads must finish before the counter is read and the watcher goes: 4 threads × 100
    // lines = 400.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(seen, 400);
}

TEST(LogTest, TheFileKeepsEveryLineAndStaysBounded) {
    const Testing::ScratchFolder dir;
    const Path file = dir.Path() / "logs" / "game.log";
    Log::SetFile(file);
    Log::Info("first line");
    Log::Error("an error");
    // Read while the log still has the file open, so lines must reach it without a close.
    const Bytes written = Files::Read(file);
    EXPECT_THAT(written, HasSubstr("first line"));
    EXPECT_THAT(written, HasSubstr("an error"));

    const std::string filler(1000, 'x');
    // At least 5,000,000 bytes, so one file keeping them all would pass the 2 MiB limit below.
    for (int i = 0; i < 5000; ++i) Log::Info("{}", filler);
    // An empty path closes the file.
    Log::SetFile({});
    Log::Info("after closing");
    Path old = file;
    // Appends to the file name, giving game.log.old; the / operator would name a child instead.
    old += ".old";
    EXPECT_LT(std::filesystem::file_size(file), 2u * 1024 * 1024);
    EXPECT_LT(std::filesystem::file_size(old), 3u * 1024 * 1024);
    EXPECT_THAT(Files::Read(file), Not(HasSubstr("after closing")));
}

}  // namespace
