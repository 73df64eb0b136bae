/*
 * Tests the runtime descriptions of types: how they are registered, found by name or object, and
 * used to create objects, read fields from JSON, invoke methods and copy fields. The sample types
 * state their members in a static Reflect function, which fills a builder, and the fixture
 * registers them before each test. Members are then reached by name through an untyped pointer to
 * the whole object, so the samples include a base at a nonzero offset, a nested struct, containers
 * and a property without a field of its own.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"

// Unnamed namespaces are left out of type names, so these are still "Code.Fsm_Hair" and so on.
namespace Code {
namespace {

// Values count from 0, so the number 2 in JSON reads as Angry.
enum class Mood { Calm, Happy, Angry };

// Not an Engine::Object, yet described in the same way, so it can be read as a nested value and as
// a list element.
struct Tint {
    Engine::Color Shade;
    float Strength = 0;

    static void Reflect(Engine::TypeBuilder<Tint>& type) {
        type.Field("Shade", &Tint::Shade).Field("Strength", &Tint::Strength);
    }
};

// An attribute with content, so that the tests can tell which one was attached where.
struct Tooltip : Engine::Attribute {
    std::string Text;
    explicit Tooltip(std::string text) : Text(std::move(text)) {}
};

struct BaseProp : Engine::Object {
    int Level = 0;
    Engine::Ref<Engine::Object> Holder;
    std::vector<int> Calls;

    static void Reflect(Engine::TypeBuilder<BaseProp>& type) {
        // With goes by position: before any member it describes the type, and after a member it
        // describes that member. Moving a With line therefore changes its owner. Here the first
        // text belongs to BaseProp and the second to Level, while Holder gets none.
        type.With(Tooltip("a prop"))
            .Field("Level", &BaseProp::Level)
            .With(Tooltip("how far it has come"))
            .Field("Holder", &BaseProp::Holder)
            .Method("Raise", &BaseProp::Raise);
    }

    // Records the level after adding, so raising by 2 twice stores 2 and then 4.
    void Raise(int by) { Calls.push_back(Level += by); }
};

/// Another base first, so that the prop is not at the start of the object.
struct Padding {
    virtual ~Padding() = default;
    double Filler[3] = {};
};

// Because Padding comes first, the address of the whole object differs from that of its BaseProp
// part. Fields inherited from BaseProp must be reached with that offset added; otherwise reading
// Level would touch the memory of Padding.
struct Fsm_Hair final : Padding, BaseProp {
    // The nonzero z shows whether a two-number array leaves the third component alone.
    Engine::Vec3 Offset{0, 0, 7};
    Mood Feeling = Mood::Calm;
    Tint Colour;
    std::vector<Tint> Layers;
    std::optional<std::string> Note;
    std::map<std::string, float> Weights;
    Engine::Quat Turn = Engine::NoRotation;
    // Not declared as a field; it is reachable by name only through the property Double.
    int Hidden = 0;

    static void Reflect(Engine::TypeBuilder<Fsm_Hair>& type) {
        type.Base<BaseProp>()
            .Field("Offset", &Fsm_Hair::Offset)
            .Field("Feeling", &Fsm_Hair::Feeling)
            .Field("Colour", &Fsm_Hair::Colour)
            .Field("Layers", &Fsm_Hair::Layers)
            .Field("Note", &Fsm_Hair::Note)
            .Field("Weights", &Fsm_Hair::Weights)
            .Field("Turn", &Fsm_Hair::Turn)
            .Property("Double", &Fsm_Hair::Double, &Fsm_Hair::SetDouble)
            .Method("Describe", &Fsm_Hair::Describe)
            .Method("Sum", &Fsm_Hair::Sum);
    }

    int Double() const { return Hidden * 2; }
    // Integer division, so an odd value loses one: 10 stores 5, but 7 stores 3 and reads back as
    // 6.
    void SetDouble(int value) { Hidden = value / 2; }
    std::string Describe(std::string prefix, Mood mood) { return prefix + std::string(Engine::EnumName(mood)); }
    // Static, so it can be invoked without an object.
    static int Sum(int a, int b) { return a + b; }
};

/// Inherits its base's description.
struct Fsm_Plain : BaseProp {};

/// Shares its short name with Code::Fsm_Hair.
namespace Other {
// Makes the short name "Fsm_Hair" ambiguous, while both full names stay unique.
struct Fsm_Hair : Engine::Object {};
}  // namespace Other

// The pure virtual method means that it can be registered but never created.
struct Abstract : Engine::Object {
    virtual void Act() = 0;
};

}  // namespace
}  // namespace Code

namespace {

using namespace Engine;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Registration is repeated for each test, because the fixture is constructed anew each time.
// Adding a type again must therefore be harmless and give the description that already exists.
class TypeInfoTest : public ::testing::Test {
protected:
    TypeInfoTest() {
        Types::Add<Code::Fsm_Hair>();
        Types::Add<Code::Fsm_Plain>();
        Types::Add<Code::Other::Fsm_Hair>();
        Types::Add<Code::Abstract>();
    }

    // Initialized before the constructor body, so this Add comes first and the one in the body is
    // a repeat. Comparing addresses with Types::Find later confirms that there is a single
    // description.
    const TypeInfo& hair = Types::Add<Code::Fsm_Hair>();
    // Left in its default state, in which a reference written as a name, such as "Child", cannot
    // be resolved and makes the read fail.
    ReadContext refuses;
};

TEST_F(TypeInfoTest, NamesComeFromTheCompiler) {
    EXPECT_EQ(FullTypeName(typeid(Code::Fsm_Hair)), "Code.Fsm_Hair");
    EXPECT_EQ(ShortTypeName(typeid(Code::Fsm_Hair)), "Fsm_Hair");
    // Only the start is compared, since the rest of a library type's name depends on the compiler
    // and library.
    EXPECT_EQ(ShortTypeName(typeid(std::map<std::string, int>)).substr(0, 4), "map<");
    EXPECT_EQ(hair.Name, "Code.Fsm_Hair");
    EXPECT_EQ(hair.ShortName(), "Fsm_Hair");
}

TEST_F(TypeInfoTest, TypesAreFoundByFullNameUniqueShortNameOrObject) {
    EXPECT_EQ(Types::Find("Code.Fsm_Hair"), &hair);
    EXPECT_EQ(Types::Find("Code.Other.Fsm_Hair"), Types::Find(typeid(Code::Other::Fsm_Hair)));
    EXPECT_EQ(Types::Find("Fsm_Hair"), nullptr) << "two types have that short name";
    EXPECT_EQ(Types::Find("Fsm_Plain"), Types::Find(typeid(Code::Fsm_Plain)));
    EXPECT_EQ(Types::Find("Nothing"), nullptr);
    EXPECT_EQ(Types::Find(typeid(int)), nullptr);

    Code::Fsm_Hair object;
    // Typed as the base, so the lookup has to go by the object's runtime type.
    const Object& asBase = object;
    EXPECT_EQ(&Types::Of(asBase), &hair);
    // Never registered, so the lookup must throw rather than settle for the description of Object.
    struct Unregistered : Object {};
    EXPECT_THAT([] { Types::Of(Unregistered()); }, ThrowsMessage<Error>(HasSubstr("Unregistered")));

    const std::vector<const TypeInfo*> all = Types::All();
    EXPECT_TRUE(std::ranges::is_sorted(all, {}, &TypeInfo::Name));
    EXPECT_NE(std::ranges::find(all, &hair), all.end());
}

TEST_F(TypeInfoTest, BasesAttributesAndMembersAreSearchedUpTheChain) {
    // The fixture never adds BaseProp itself; it is known because types derived from it were
    // added.
    const TypeInfo& base = *Types::Find(typeid(Code::BaseProp));
    const TypeInfo& plain = *Types::Find(typeid(Code::Fsm_Plain));
    EXPECT_EQ(hair.Base, &base);
    EXPECT_EQ(plain.Base, &base) << "a type without a Reflect of its own takes its base from the inherited one";
    EXPECT_TRUE(hair.DerivesFrom(base));
    EXPECT_TRUE(hair.DerivesFrom(hair));
    // Derivation includes the type itself but runs in one direction only.
    EXPECT_FALSE(base.DerivesFrom(hair));

    ASSERT_NE(hair.FindAttribute<Code::Tooltip>(), nullptr);
    EXPECT_EQ(hair.FindAttribute<Code::Tooltip>()->Text, "a prop");
    // Declared on BaseProp, so it is found by searching upwards from the derived type.
    const FieldInfo* level = hair.FindField("Level");
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->Attributes.size(), 1u) << "an attribute belongs to the member declared before it";
    EXPECT_EQ(dynamic_cast<const Code::Tooltip&>(*level->Attributes[0]).Text, "how far it has come");
    EXPECT_TRUE(hair.FindField("Holder")->Attributes.empty());
    EXPECT_NE(hair.FindMethod("Raise"), nullptr);
    EXPECT_EQ(hair.FindField("Nothing"), nullptr);
    // The search never goes down: a base does not know the fields of its derived types.
    EXPECT_EQ(base.FindField("Offset"), nullptr);
}

TEST_F(TypeInfoTest, ObjectsAreMadeWhenTheyCanBe) {
    EXPECT_NE(hair.Create<Object>(), nullptr);
    EXPECT_NE(hair.Create<Code::BaseProp>(), nullptr);
    // Create checks the made type against the requested one. Both types derive from BaseProp, but
    // neither is the other, so the request fails.
    EXPECT_THAT([&] { hair.Create<Code::Fsm_Plain>(); }, ThrowsMessage<Error>(HasSubstr("Fsm_Plain")));
    EXPECT_THAT([] { Types::Find(typeid(Code::Abstract))->Create<Object>(); },
                ThrowsMessage<Error>(HasSubstr("Code.Abstract")));
}

TEST_F(TypeInfoTest, FieldsAreReadInEveryForm) {
    Code::Fsm_Hair object;
    // One value for each accepted form: an enum by name, a color as hex or as an array, a rotation
    // as a single angle, and nested structs in a list. Level comes from the base and Double goes
    // through its setter.
    hair.ReadFields(WholeObject(object), Json::parse(R"({
        "Level": 4,
        "Offset": [1, 2],
        "Feeling": "Happy",
        "Colour": {"Shade": "#ff000080", "Strength": 0.5},
        "Layers": [{"Strength": 1}, {"Shade": [0, 0, 1]}],
        "Note": "short",
        "Weights": {"a": 1, "b": 2.5},
        "Turn": 90,
        "Double": 10
    })"),
                    refuses);
    EXPECT_EQ(object.Level, 4);
    EXPECT_EQ(object.Offset, Vec3(1, 2, 7)) << "a missing z is kept";
    EXPECT_EQ(object.Feeling, Code::Mood::Happy);
    EXPECT_EQ(object.Colour.Shade, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(object.Colour.Strength, 0.5f);
    ASSERT_EQ(object.Layers.size(), 2u);
    // Three channels are enough for a color; alpha is then 1.
    EXPECT_EQ(object.Layers[1].Shade, (Color{0, 0, 1, 1}));
    EXPECT_EQ(object.Note, "short");
    EXPECT_EQ(object.Weights.at("b"), 2.5f);
    // A single number turns about z, so 90 equals the Euler angles 0, 0, 90.
    EXPECT_NEAR(glm::dot(object.Turn, FromEuler({0, 0, 90})), 1, 1e-5);
    // The setter halves the 10 that was read.
    EXPECT_EQ(object.Hidden, 5);

    // Reads into the same object again, since null has to clear a note that is already set. An
    // enum is also accepted as a number, and a single number fills all three components of a
    // vector.
    hair.ReadFields(WholeObject(object), Json::parse(R"({"Feeling": 2, "Note": null, "Offset": 3})"), refuses);
    EXPECT_EQ(object.Feeling, Code::Mood::Angry);
    EXPECT_EQ(object.Note, std::nullopt);
    EXPECT_EQ(object.Offset, Vec3(3));
}

TEST_F(TypeInfoTest, ReadingNamesTheUnknownFieldOrTheUnfitValue) {
    struct Case {
        const char* fields;
        const char* mentioned;
    };
    // The expected text is whatever helps to locate the mistake: the field name, the inner field
    // for a nested struct, the unresolved name for a reference, or the type when the JSON is not
    // an object at all.
    const Case cases[] = {
        {R"({"Nothing": 1})", "Nothing"},
        {R"({"Level": "high"})", "Level"},
        {R"({"Level": 1.5})", "Level"},
        {R"({"Feeling": "Sad"})", "Feeling"},
        {R"({"Offset": [1, 2, 3, 4]})", "Offset"},
        {R"({"Colour": {"Shade": "red"}})", "Shade"},
        {R"({"Layers": {"Strength": 1}})", "Layers"},
        {R"({"Holder": "Child"})", "Child"},
        {R"([1, 2])", "Fsm_Hair"},
    };
    for (const Case& c : cases) {
        // A new object per case, so a partly finished read cannot influence the next one.
        Code::Fsm_Hair object;
        EXPECT_THAT([&] { hair.ReadFields(WholeObject(object), Json::parse(c.fields), refuses); },
                    ThrowsMessage<Error>(HasSubstr(c.mentioned)))
            << c.fields;
    }
}

TEST_F(TypeInfoTest, MethodsAreInvokedByNameWithArgumentsReadAsFields) {
    Code::Fsm_Hair object;
    void* whole = WholeObject(object);
    // A span over this one value serves as an argument list of length one.
    const Json two = 2;
    // A method that returns void yields a null JSON value.
    EXPECT_EQ(hair.Invoke(whole, "Raise", std::span(&two, 1)), nullptr);
    EXPECT_EQ(hair.Invoke(whole, "Raise", std::span(&two, 1)), nullptr);
    EXPECT_EQ(object.Calls, (std::vector<int>{2, 4}));

    // Arguments are converted like fields, so the enum is passed by name.
    const std::vector<Json> describe{"feels ", "Angry"};
    EXPECT_EQ(hair.Invoke(whole, "Describe", describe), "feels Angry");
    const std::vector<Json> sum{3, 4};
    EXPECT_EQ(hair.Invoke(nullptr, "Sum", sum), 7);
    EXPECT_TRUE(hair.FindMethod("Sum")->IsStatic);

    EXPECT_THAT([&] { hair.Invoke(whole, "Fly"); }, ThrowsMessage<Error>(HasSubstr("Fly")));
    // Raise takes one argument and gets none, which must be an error and not a default of 0.
    EXPECT_THAT([&] { hair.Invoke(whole, "Raise"); }, ThrowsMessage<Error>(HasSubstr("Raise")));
    const std::vector<Json> unfit{"feels ", true};
    EXPECT_THROW(hair.Invoke(whole, "Describe", unfit), Error);
}

TEST_F(TypeInfoTest, CopyingFieldsPointsReferencesIntoTheCopy) {
    Code::Fsm_Hair original;
    Code::Fsm_Hair outsider;
    original.Level = 3;
    original.Offset = {4, 5, 6};
    original.Layers = {{Color::Black(), 2}};
    original.Weights = {{"w", 1}};
    original.Hidden = 8;
    // Points at its own object, the case in which a plain copy would leave the copy referring to
    // the original.
    original.Holder = &original;

    Code::Fsm_Hair copy;
    // Maps the original to its copy and returns other objects unchanged, so references within the
    // copied set move along and those leading outside are kept.
    const CloneMap map = [&](Object* object) -> Object* { return object == &original ? &copy : object; };
    hair.CopyFields(WholeObject(original), WholeObject(copy), map);
    EXPECT_EQ(copy.Level, 3);
    EXPECT_EQ(copy.Offset, original.Offset);
    EXPECT_EQ(copy.Layers.size(), 1u);
    EXPECT_EQ(copy.Weights, original.Weights);
    // Carried over by the property: the getter gives 16 and the setter halves it back to 8.
    EXPECT_EQ(copy.Hidden, 8);
    EXPECT_EQ(copy.Holder.Get(), &copy);

    original.Holder = &outsider;
    hair.CopyFields(WholeObject(original), WholeObject(copy), map);
    EXPECT_EQ(copy.Holder.Get(), &outsider);
}

}  // namespace
