/*
 * Checks what `Message` writes to the engine log, by collecting each line with its level through a
 * `Watcher`. One test runs a table of calls with values of different types and compares the
 * resulting text; the other checks which of the `MESSAGE_` macros are kept in this build.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Message.h"
#include "engine/base/Error.h"

namespace Testing {
namespace {

using Engine::Log::Level;

/// The lines written while it lives.
struct Lines {
    struct Line {
        Level Level;
        std::string Text;
        bool operator==(const Line&) const = default;
    };

    std::vector<Line> Written;
    // Declared after `Written`, so it is created later and destroyed first, and the callback never
    // meets a dead vector. The callback holds `this`, so the object must stay where it was made.
    Engine::Log::Watcher Watcher{[this](Level level, std::string_view text) {
        Written.push_back({level, std::string(text)});
    }};
};

TEST(MessageTest, PassesValuesToTheLogAtEachLevel) {
    const struct {
        std::function<void()> Call;
        Level Level;
        std::string Text;
    } cases[] = {
        {[] { Message::Log("<color=red>plain</color>"); }, Level::Info, "<color=red>plain</color>"},
        {[] { Message::Log(std::string("owned")); }, Level::Info, "owned"},
        {[] { Message::Log(1.5f); }, Level::Info, "1.5"},
        {[] { Message::Warning(-3); }, Level::Warning, "-3"},
        {[] { Message::Warning(0.25); }, Level::Warning, "0.25"},
        {[] { Message::Warning(true); }, Level::Warning, "true"},
        {[] { Message::Error(Engine::Vec2(1, 2.5f)); }, Level::Error, "(1, 2.5)"},
        {[] { Message::Error(Engine::Vec3(0, -1, 3)); }, Level::Error, "(0, -1, 3)"},
        {[] { Message::Exception(std::runtime_error("lost")); }, Level::Exception, "std.runtime_error: lost"},
        {[] { Message::Exception(Engine::Error("said so")); }, Level::Exception, "said so"},
        {[] { Message::Exception(std::make_exception_ptr(std::logic_error("bad"))); }, Level::Exception,
         "std.logic_error: bad"},
    };
    for (const auto& test : cases) {
        // A fresh collector for each case, so the comparison also fails when a call writes more
        // than one line.
        Lines lines;
        test.Call();
        EXPECT_EQ(lines.Written, (std::vector<Lines::Line>{{test.Level, test.Text}})) << test.Text;
    }
}

TEST(MessageTest, TheBuildKeepsLogWarningAndErrorCalls) {
    int evaluated = 0;
    const auto text = [&evaluated] {
        ++evaluated;
        return "text";
    };
    Lines lines;
    MESSAGE_LOG(text());
    MESSAGE_WARNING(text());
    MESSAGE_ERROR(text());
    // The comma expression would raise `evaluated` to 4 if the argument were evaluated. The
    // expected 3 shows that exception calls are left out here, argument and all.
    MESSAGE_EXCEPTION((++evaluated, std::runtime_error("never")));
    EXPECT_EQ(evaluated, 3);
    EXPECT_EQ(lines.Written.size(), 3u);
}

}  // namespace
}  // namespace Testing
