/*
 * Follows services from creation on first use, or explicit installation, to their shared end.
 * Destructors and a hook append to one list, whose order is then compared.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/base/Service.h"

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Global because the destructors of the services write to it; a test clears it before use.
std::vector<std::string> ended;

struct First {
    ~First() { ended.emplace_back("first"); }
};
struct Second {
    ~Second() { ended.emplace_back("second"); }
};
// Has no default constructor, so it cannot be made on first use.
struct NeedsArguments {
    explicit NeedsArguments(int value) : Value(value) {}
    int Value;
};

TEST(ServiceTest, ServicesAreMadeOnFirstUseAndEndNewestFirst) {
    ended.clear();
    First& first = Service<First>();
    EXPECT_EQ(&Service<First>(), &first);
    Service<Second>();
    // Registered last and expected first, while both services still exist.
    Detail::AtServicesEnd([] { ended.emplace_back("hook"); });
    Detail::EndServices();
    EXPECT_THAT(ended, ElementsAre("hook", "second", "first"));
    EXPECT_EQ(FindService<First>(), nullptr);
    // Nothing is left to end, so neither the hook nor a destructor runs again.
    Detail::EndServices();
    EXPECT_EQ(ended.size(), 3u);
}

TEST(ServiceTest, ServicesThatNeedArgumentsMustBeInstalled) {
    EXPECT_THAT([] { Service<NeedsArguments>(); }, ThrowsMessage<Error>(HasSubstr("NeedsArguments")));
    InstallService(std::make_shared<NeedsArguments>(5));
    EXPECT_EQ(Service<NeedsArguments>().Value, 5);
    Detail::EndServices();
    EXPECT_EQ(FindService<NeedsArguments>(), nullptr);
}

}  // namespace
