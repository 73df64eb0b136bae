/*
 * Checks the text helpers without the engine, mostly through tables of inputs and expected
 * results. The parsers share one contract: text that does not fit as a whole gives the caller's
 * fallback, or a zero value if none was passed, and no exception. Formatting and removal differ,
 * as they throw on arguments they cannot use.
 */
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/extensions/StringExtension.h"

namespace Testing {
namespace {

using namespace Core::StringExtension;

TEST(StringExtension, EmptinessTestsTreatAbsentTextsAsEmpty) {
    const char* absentPointer = nullptr;
    const std::string* absentString = nullptr;
    // The text includes U+3000, the ideographic space, so trimming has to know white space beyond
    // ASCII.
    const std::string blank = " \t\u3000\n";
    const std::optional<std::string> unset;
    const std::optional<std::string> word = "a";

    struct Case {
        const char* name;
        bool isNullOrEmpty;
        bool isTrimNullOrEmpty;
    };
    const Case cases[] = {
        {"null pointer", IsNullOrEmpty(absentPointer), IsTrimNullOrEmpty(absentPointer)},
        {"null string", IsNullOrEmpty(absentString), IsTrimNullOrEmpty(absentString)},
        {"empty optional", IsNullOrEmpty(unset), IsTrimNullOrEmpty(unset)},
        {"empty", IsNullOrEmpty(""), IsTrimNullOrEmpty("")},
        {"white space", IsNullOrEmpty(blank), IsTrimNullOrEmpty(blank)},
        {"word", IsNullOrEmpty(word), IsTrimNullOrEmpty(word)},
        {"padded word", IsNullOrEmpty(&blank), IsTrimNullOrEmpty(" x ")},
    };
    // Rows pair with the cases above by index, so both tables must keep the same order. The white
    // space row is the telling one: it has characters, so it is not empty, but trimming leaves
    // nothing.
    const bool expected[][2] = {{true, true},  {true, true},   {true, true},  {true, true},
                                {false, true}, {false, false}, {false, false}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].isNullOrEmpty, expected[i][0]) << cases[i].name;
        EXPECT_EQ(cases[i].isTrimNullOrEmpty, expected[i][1]) << cases[i].name;
    }
    EXPECT_TRUE(IsNotNullAndEmpty("x"));
    EXPECT_FALSE(IsNotNullAndEmpty(absentPointer));
    EXPECT_FALSE(IsTrimNotNullAndEmpty(absentPointer));
    EXPECT_FALSE(IsTrimNotNullAndEmpty(blank));
    EXPECT_TRUE(IsTrimNotNullAndEmpty(" x "));
}

TEST(StringExtension, NumbersParseWithWhiteSpaceAndSignsOrFallBack) {
    const char* absent = nullptr;
    struct IntCase {
        const char* text;
        int expected;
    };
    // An expected -1 is the fallback passed below. 2147483648 is one above the largest int and
    // falls back instead of wrapping, while -2147483648 is the smallest int and still fits. Group
    // commas and decimal points are refused here, though ToFloat takes them.
    for (const IntCase& test : std::vector<IntCase>{{" 42 ", 42},
                                                    {"+7", 7},
                                                    {"-2147483648", -2147483648},
                                                    {"\t-3\n", -3},
                                                    {"12x", -1},
                                                    {"2147483648", -1},
                                                    {"1,000", -1},
                                                    {"4.0", -1},
                                                    {"+-1", -1},
                                                    {"- 1", -1},
                                                    {"", -1}}) {
        EXPECT_EQ(ToInt(test.text, -1), test.expected) << '"' << test.text << '"';
    }
    EXPECT_EQ(ToInt("12x", 7), 7);
    EXPECT_EQ(ToInt(absent), 0);

    struct FloatCase {
        const char* text;
        float expected;
    };
    // Commas are skipped once a digit has come: -1,234.5e1 is read as -1234.5 times 10, or -12345,
    // but ,5 is refused. 1e39 is above the largest float, about 3.4e38, and falls back instead of
    // becoming infinite; the words inf and nan are refused as well.
    for (const FloatCase& test : std::vector<FloatCase>{{" 1.5 ", 1.5f},
                                                        {"-1,234.5e1", -12345.0f},
                                                        {"+.25", 0.25f},
                                                        {"3.", 3.0f},
                                                        {"2E-2", 0.02f},
                                                        {"1e39", -1.0f},
                                                        {"1e", -1.0f},
                                                        {",5", -1.0f},
                                                        {".", -1.0f},
                                                        {"inf", -1.0f},
                                                        {"nan", -1.0f},
                                                        {"1.2.3", -1.0f}}) {
        EXPECT_FLOAT_EQ(ToFloat(test.text, -1.0f), test.expected) << '"' << test.text << '"';
    }
    EXPECT_EQ(ToFloat(absent, 2.5f), 2.5f);
}

TEST(StringExtension, DatesParseInTheirUsualFormsOrFallBack) {
    using namespace std::chrono;
    // Builds the expected local time from calendar fields, so the parser is compared with the
    // chrono calendar and not with another parser.
    const auto at = [](int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
        return DateTime{local_days{year{y} / m / d}} + hours{h} + minutes{min} + seconds{s};
    };
    EXPECT_EQ(ToDateTime("2024-03-09"), at(2024, 3, 9));
    EXPECT_EQ(ToDateTime(" 2024/3/9 7:05 "), at(2024, 3, 9, 7, 5));
    // With slashes and the year last, the month comes first: 03/09/2024 is 9 March.
    EXPECT_EQ(ToDateTime("03/09/2024 23:59:30"), at(2024, 3, 9, 23, 59, 30));
    EXPECT_EQ(ToDateTime("2024-03-09T10:00:00.5"), at(2024, 3, 9, 10) + milliseconds{500});
    EXPECT_EQ(ToDateTime("2024-02-29"), at(2024, 2, 29));

    const DateTime fallback = at(2000, 1, 1);
    // Each text breaks one rule: 2023 has no 29 February, months end at 12 and hours at 23,
    // minutes need two digits although the hour may have one, and nothing may follow the date.
    for (const char* bad :
         {"2023-02-29", "2024-13-01", "2024-03-09 24:00", "2024-03-09 7:5", "2024-03-09x", "9", "", "today"}) {
        EXPECT_EQ(ToDateTime(bad, fallback), fallback) << '"' << bad << '"';
    }
    EXPECT_EQ(ToDateTime("nonsense"), ZeroDateTime);
    EXPECT_EQ(year_month_day{floor<days>(ZeroDateTime)}, year{1} / 1 / 1);
}

TEST(StringExtension, RoundGoesHalfUpAndCountsTakeTheirUnitAfterDividing) {
    EXPECT_EQ(Round(2.5f, 0), 3.0f);
    // Half goes towards positive infinity, not away from zero, so -2.5 gives -2 where std::round
    // would give -3.
    EXPECT_EQ(Round(-2.5f, 0), -2.0f);
    EXPECT_FLOAT_EQ(Round(1.25f), 1.3f);
    // A negative digit count rounds left of the point: 1234 / 100 = 12.34, which rounds to 12 and
    // gives 1200.
    EXPECT_EQ(Round(1234.0f, -2), 1200.0f);
    EXPECT_EQ(Round(3e9f, 0), 3e9f) << "beyond 32 bits the whole number is kept as it is";

    struct Case {
        int num;
        int digit;
        const char* expected;
    };
    // The unit is chosen from the number before rounding: 999999 is below a million, so it is
    // divided by 1000 to 999.999 and rounds to 1000K, not 1M. Numbers below 1000, negative ones
    // included, are written without a unit, and a zero fraction is dropped, as in 1K.
    for (const Case& test : std::vector<Case>{{0, 1, "0"},
                                              {999, 1, "999"},
                                              {1000, 1, "1K"},
                                              {12345, 1, "12.3K"},
                                              {1000000, 1, "1M"},
                                              {-5000, 1, "-5000"},
                                              {999999, 1, "1000K"},
                                              {2147483647, 2, "2.15B"},
                                              {1500, 0, "2K"}}) {
        EXPECT_EQ(FormatCurrency(test.num, test.digit), test.expected) << test.num << " to " << test.digit;
    }
}

TEST(StringExtension, TextEdits) {
    // Doubled braces stand for literal ones, so {{{0}}} is an opening brace, argument 0 and a
    // closing brace.
    EXPECT_EQ(FillFormat("{1} and {0}, {{{0}}}", "a", 2), "2 and a, {a}");
    EXPECT_THROW(FillFormat("{2}", 1), fmt::format_error);
    EXPECT_THROW(FillFormat("{0", 1), fmt::format_error);

    std::string builder = Builder("world");
    EXPECT_EQ(&AddPrefix(builder, "hello "), &builder);
    EXPECT_EQ(builder, "hello world");

    EXPECT_EQ(Reverse("abc"), "cba");
    // The middle character takes three bytes in UTF-8; reversing byte by byte would break it.
    EXPECT_EQ(Reverse("a美b"), "b美a") << "a character of several bytes stays whole";
    EXPECT_TRUE(HasChinese("make-over 美容"));
    // Full-width Latin letters are wide and take several bytes, yet they do not count as Chinese.
    EXPECT_FALSE(HasChinese("ｍａｋｅ"));
    EXPECT_TRUE(HasSpace("a b"));
    EXPECT_FALSE(HasSpace("a\tb"));

    // Patterns are removed in the order given, each from what the last one left: 'ac' does not
    // occur in 'abcabc' until 'b' is gone.
    EXPECT_EQ(RemoveString("abcabc", "b", "ac"), "") << "the first removal leaves 'acac'";
    EXPECT_EQ(RemoveString("aaa", "aa"), "a");
    EXPECT_THROW(RemoveString("abc", ""), std::invalid_argument);
    EXPECT_THROW(RemoveString("abc", static_cast<const char*>(nullptr)), std::invalid_argument);

    // An absent part still takes its place, so both separators stay and the positions of the other
    // parts can be told.
    const std::vector<std::optional<std::string>> parts{"a", std::nullopt, "c"};
    EXPECT_EQ(StringJoin(parts, ", "), "a, , c");
    EXPECT_EQ(StringJoin(std::vector<std::string>{}, ","), "");
}

}  // namespace
}  // namespace Testing
