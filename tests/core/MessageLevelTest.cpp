// Built as code that keeps only the lowest level of log calls.
#undef Debug_Warning
#undef Debug_Error
#undef Debug_Exception
#define Debug_Log

#include <gtest/gtest.h>

#include "core/Message.h"

namespace Testing {
namespace {

TEST(MessageLevelTest, ACallThatIsLeftOutDoesNotEvaluateItsArgument) {
    int evaluated = 0;
    // Counts how often a macro's argument is evaluated, which the log alone could not show for a
    // call that is left out.
    const auto text = [&evaluated](const char* line) {
        ++evaluated;
        return line;
    };
    std::vector<std::string> written;
    const Engine::Log::Watcher watcher([&](Engine::Log::Level, std::string_view line) { written.emplace_back(line); });

    MESSAGE_LOG(text("kept"));
    MESSAGE_WARNING(text("left out"));
    MESSAGE_ERROR(text("left out"));
    EXPECT_EQ(evaluated, 1);
    EXPECT_EQ(written, std::vector<std::string>{"kept"});

    // Calling the function directly goes past the macros, so the build's level has no say and a
    // second line is written.
    Message::Error(text("the function itself still logs"));
    EXPECT_EQ(written.size(), 2u);
}

}  // namespace
}  // namespace Testing
