/*
 * Checks that reflected fields survive the way to JSON and back. The types in Code list their
 * fields in Reflect, Types::Add makes a TypeInfo from that, and its WriteFields and ReadFields
 * walk the list. Record has a field of each kind that can be written, while Holder has one that
 * cannot. The tests cover the round trip, the form of the written values, and the errors, which
 * must name the field at fault.
 */
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"

namespace Code {
namespace {

// Unnamed lies far from the other values on purpose: it is written as the number 70, where High is
// written by name.
enum class Grade { Low, High, Unnamed = 70 };

struct Step {
    int Index = 0;
    std::map<int, int> Choices;

    static void Reflect(Engine::TypeBuilder<Step>& type) {
        type.Field("Index", &Step::Index).Field("Choices", &Step::Choices);
    }
    // Lets the optional and the vector of steps in Record be compared as a whole.
    bool operator==(const Step&) const = default;
};

struct Progress {
    int Level = 0;

    static void Reflect(Engine::TypeBuilder<Progress>& type) { type.Field("Level", &Progress::Level); }
};

// A new kind of field needs three things: the member, its line in Reflect, and a value other than
// the default in the round trip test. With a default value, a field that is never written would go
// unnoticed.
struct Record final : Progress {
    bool Flag = false;
    unsigned Count = 0;
    std::int64_t Big = 0;
    float Volume = 0;
    double Precise = 0;
    std::string Text;
    Engine::Json Extra;
    Grade Rank = Grade::Low;
    Engine::Vec2 Offset{};
    Engine::Vec2i Cell{};
    Engine::Vec3 Place{};
    Engine::Vec4 Weights{};
    Engine::Quat Turn = Engine::NoRotation;
    Engine::Color Tint;
    Engine::Rect Area;
    std::vector<int> Ids;
    std::array<float, 2> Pair{};
    std::map<std::string, bool> Flags;
    std::map<int, std::map<int, bool>> Unlocks;
    std::optional<Step> Current;
    std::vector<Step> Steps;
    int Hidden = 0;

    static void Reflect(Engine::TypeBuilder<Record>& type) {
        // The base comes first, which puts Level ahead of Record's own fields in the written
        // object.
        type.Base<Progress>()
            .Field("Flag", &Record::Flag)
            .Field("Count", &Record::Count)
            .Field("Big", &Record::Big)
            .Field("Volume", &Record::Volume)
            .Field("Precise", &Record::Precise)
            .Field("Text", &Record::Text)
            .Field("Extra", &Record::Extra)
            .Field("Rank", &Record::Rank)
            .Field("Offset", &Record::Offset)
            .Field("Cell", &Record::Cell)
            .Field("Place", &Record::Place)
            .Field("Weights", &Record::Weights)
            .Field("Turn", &Record::Turn)
            .Field("Tint", &Record::Tint)
            .Field("Area", &Record::Area)
            .Field("Ids", &Record::Ids)
            .Field("Pair", &Record::Pair)
            .Field("Flags", &Record::Flags)
            .Field("Unlocks", &Record::Unlocks)
            .Field("Current", &Record::Current)
            .Field("Steps", &Record::Steps)
            .Property("Double", &Record::Double, &Record::SetDouble);
    }

    // Hidden is not reflected itself and travels only through this pair: 21 is written as 42 and
    // read back as 21.
    int Double() const { return Hidden * 2; }
    void SetDouble(int value) { Hidden = value / 2; }
};

struct Holder {
    Engine::Ref<Engine::Object> Target;

    static void Reflect(Engine::TypeBuilder<Holder>& type) { type.Field("Target", &Holder::Target); }
};

}  // namespace
}  // namespace Code

namespace {

using namespace Engine;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(FieldWriteTest, EveryWritableKindReadsBackTheSame) {
    Code::Record original;
    original.Level = 7;
    original.Flag = true;
    // Too large for a signed 32-bit integer, as Big is on the negative side, so a detour through
    // int would show. A third needs all the digits of a double.
    original.Count = 4'000'000'000u;
    original.Big = -(std::int64_t{1} << 40);
    original.Volume = -0.1f;
    original.Precise = 1.0 / 3;
    original.Text = "纹理 \"quoted\"";
    original.Extra = Json::parse(R"({"any": [1, "thing"]})");
    original.Rank = Code::Grade::High;
    original.Offset = {0.5f, -2};
    original.Cell = {3, -4};
    original.Place = {1, 2, 3};
    original.Weights = {0.25f, 0.5f, 0.75f, 1};
    original.Turn = FromEuler({0, 0, 30});
    original.Tint = {0.2f, 0.4f, 0.6f, 0.8f};
    original.Area = {1, 2, 30, 40};
    original.Ids = {5, 3, 5};
    original.Pair = {1.5f, 2.5f};
    original.Flags = {{"a", true}, {"b", false}};
    // JSON keys are strings, so the integer keys, a negative one among them, have to be turned
    // into text and back on both levels.
    original.Unlocks = {{-1, {{0, true}}}, {12, {{3, false}, {40, true}}}};
    original.Current = Code::Step{2, {{9, 1}}};
    original.Steps = {{1, {}}, {2, {{1, 2}}}};
    original.Hidden = 21;

    const TypeInfo& type = Types::Add<Code::Record>();
    const Json written = type.WriteFields(&original);
    Code::Record copy;
    ReadContext context;
    // Going through text and parsing it again also tests the printed digits and the escaping of
    // quotes, not just the values in memory.
    type.ReadFields(&copy, Json::parse(written.dump()), context);

    EXPECT_EQ(copy.Level, 7) << "base fields are written too";
    EXPECT_EQ(copy.Flag, true);
    EXPECT_EQ(copy.Count, original.Count);
    EXPECT_EQ(copy.Big, original.Big);
    EXPECT_EQ(copy.Volume, original.Volume);
    EXPECT_EQ(copy.Precise, original.Precise);
    EXPECT_EQ(copy.Text, original.Text);
    EXPECT_EQ(copy.Extra, original.Extra);
    EXPECT_EQ(copy.Rank, original.Rank);
    EXPECT_EQ(copy.Offset, original.Offset);
    EXPECT_EQ(copy.Cell, original.Cell);
    EXPECT_EQ(copy.Place, original.Place);
    EXPECT_EQ(copy.Weights, original.Weights);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(copy.Turn, original.Turn)), 1, 1e-5);
    EXPECT_EQ(copy.Tint, original.Tint);
    EXPECT_EQ(copy.Area.width, 30);
    EXPECT_EQ(copy.Ids, original.Ids);
    EXPECT_EQ(copy.Pair, original.Pair);
    EXPECT_EQ(copy.Flags, original.Flags);
    EXPECT_EQ(copy.Unlocks, original.Unlocks);
    EXPECT_EQ(copy.Current, original.Current);
    EXPECT_EQ(copy.Steps, original.Steps);
    EXPECT_EQ(copy.Hidden, 21) << "a property is written through its getter";
    // Writing the copy again catches what the checks above leave out, such as the other three
    // numbers of Area.
    EXPECT_EQ(type.WriteFields(&copy), written);
}

TEST(FieldWriteTest, WrittenValuesAreThoseThatAPersonWouldWrite) {
    Code::Record record;
    record.Volume = 0.1f;
    record.Rank = Code::Grade::High;
    record.Unlocks = {{12, {{3, true}}}};
    const Json written = Types::Add<Code::Record>().WriteFields(&record);
    // 0.1f widened to a double would print as 0.10000000149011612. The shortest digits that give
    // back the same float are written instead.
    EXPECT_EQ(written["Volume"].dump(), "0.1");
    EXPECT_EQ(written["Rank"], "High");
    EXPECT_EQ(written["Unlocks"], Json::parse(R"({"12": {"3": true}})"));
    // An optional without a value is written as null, so its key is still there.
    EXPECT_EQ(written["Current"], nullptr);
    EXPECT_EQ(written.begin().key(), "Level") << "base fields come first";

    record.Rank = Code::Grade::Unnamed;
    EXPECT_EQ(Types::Add<Code::Record>().WriteFields(&record)["Rank"], 70) << "a value without a name as its number";
}

TEST(FieldWriteTest, WhatCannotBeWrittenOrReadBackIsNamed) {
    Code::Holder holder;
    // A reference to an object has no written form. The error gives both the type and the field,
    // so that it can be found among many.
    EXPECT_THAT([&] { Types::Add<Code::Holder>().WriteFields(&holder); },
                ThrowsMessage<Error>(HasSubstr("Holder.Target")));

    Code::Record record;
    // JSON has no number for NaN, so it is refused when written and does not turn into something
    // else.
    record.Volume = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THAT([&] { Types::Add<Code::Record>().WriteFields(&record); }, ThrowsMessage<Error>(HasSubstr("Volume")));

    ReadContext context;
    // Among these keys are a word, a fraction and a whole number beyond the range of int. The
    // inner maps are empty, so it can only be the key that fails.
    for (const char* unfit : {R"({"x": {}})", R"({"1.5": {}})", R"({"": {}})", R"({"99999999999": {}})"}) {
        EXPECT_THAT(
            [&] {
                Types::Add<Code::Record>().ReadFields(&record, Json{{"Unlocks", Json::parse(unfit)}}, context);
            },
            ThrowsMessage<Error>(HasSubstr("Unlocks")))
            << unfit;
    }
}

}  // namespace
