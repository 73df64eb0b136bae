/*
 * Checks attribute lookup and calls by name to non-public methods, using a small class family that
 * registers itself with the type registry. Each Reflect function describes its class to a
 * TypeBuilder, and the fixture runs them through Add before each test body. The helpers then work
 * from that registered data, so a member left out of Reflect cannot be found by them. Problems in
 * a call show up either as a null result, when no method matches, or as an Engine::Error.
 */
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/extensions/SystemReflectionExtension.h"
#include "engine/base/TypeBuilder.h"

namespace Testing {
namespace {

using namespace Core::SystemReflectionExtension;
using Engine::Types::Add;

struct Tag : Engine::Attribute {
    explicit Tag(std::string text = "") : Text(std::move(text)) {}
    std::string Text;
};

struct SpecialTag : Tag {
    using Tag::Tag;
    // Registering the base lets a lookup by typeid(Tag) find a SpecialTag, since a typeid alone
    // says nothing of base classes.
    static void Reflect(Engine::TypeBuilder<SpecialTag>& type) { type.Base<Tag>(); }
};

struct Unused : Engine::Attribute {};

class Panel : public Engine::Object {
public:
    static void Reflect(Engine::TypeBuilder<Panel>& type) {
        // With applies to what was named last: before the first member that is the type itself,
        // afterwards the field or method just added. Moving a With line therefore moves its
        // attribute to another member.
        type.With(Tag("panel"))
            .Field("Speed", &Panel::_speed)
            .With(SpecialTag("speed"))
            .Field("Plain", &Panel::_plain)
            .Method("Scaled", &Panel::Scaled, Engine::MemberAccess::Protected)
            .With(Tag("scaled"))
            .Method("Name", &Panel::NameOf, Engine::MemberAccess::Private)
            .Method("Fail", &Panel::Fail, Engine::MemberAccess::Private)
            .Method("Twice", &Panel::Twice, Engine::MemberAccess::Private)
            .Method("Twice", &Panel::TwiceMore, Engine::MemberAccess::Private)
            .Method("Make", &Panel::Make, Engine::MemberAccess::Private)
            .Method("Shared", &Panel::Shared, Engine::MemberAccess::Private)
            .Method("Open", &Panel::Open);
    }

    int Calls = 0;
    int Open() { return 7; }

protected:
    virtual int Scaled(int by) { return _speed * by; }

private:
    std::string NameOf() { return "panel"; }
    void Fail() { throw std::runtime_error("inside"); }
    void Twice() {}
    void TwiceMore(int) {}
    static int Make() { return 1; }
    void Shared() { ++Calls; }

    int _speed = 3;
    int _plain = 0;
};

class Popup : public Panel {
public:
    static void Reflect(Engine::TypeBuilder<Popup>& type) {
        // The override is registered again with its own attribute, and is the one method in
        // Popup's own list.
        type.Base<Panel>().Method("Scaled", &Popup::Scaled, Engine::MemberAccess::Protected).With(Tag("popup scaled"));
    }

protected:
    int Scaled(int by) override { return -by; }
};

class ReflectionTest : public ::testing::Test {
protected:
    void SetUp() override { Add<SpecialTag>(); }

    // The fixture is built anew for each test, so Add is called repeatedly for the same types and
    // has to give their information each time. These members are set before SetUp runs.
    const Engine::TypeInfo& panel = Add<Panel>();
    const Engine::TypeInfo& popup = Add<Popup>();
};

TEST_F(ReflectionTest, AttributesAreFoundByKindOnTypesFieldsAndMethods) {
    EXPECT_TRUE(HasAttribute<Tag>(panel));
    EXPECT_EQ(GetAttribute<Tag>(panel)->Text, "panel");
    EXPECT_FALSE(HasAttribute<Unused>(panel));
    EXPECT_EQ(GetAttribute<Unused>(panel), nullptr);

    const Engine::FieldInfo& speed = *panel.FindField("Speed");
    EXPECT_TRUE(HasAttribute<Tag>(speed)) << "a derived attribute class is of the base kind";
    EXPECT_EQ(GetAttribute<Tag>(speed)->Text, "speed");
    EXPECT_TRUE(HasAttribute(speed, typeid(Tag))) << "at run time too, for registered attribute classes";
    EXPECT_EQ(static_cast<const Tag*>(GetAttribute(speed, typeid(SpecialTag)))->Text, "speed");
    EXPECT_FALSE(HasAttribute<Tag>(*panel.FindField("Plain")));
    EXPECT_EQ(GetAttribute(*panel.FindField("Plain"), typeid(Tag)), nullptr);

    EXPECT_EQ(GetAttribute<Tag>(*panel.FindMethod("Scaled"))->Text, "scaled");
    EXPECT_FALSE(HasAttribute<Tag>(*panel.FindMethod("Name")));
}

TEST_F(ReflectionTest, InheritedAttributesCountOnlyWhenAsked) {
    EXPECT_FALSE(HasAttribute<Tag>(popup));
    EXPECT_FALSE(HasAttribute(popup, typeid(Tag)));
    EXPECT_TRUE(HasAttribute<Tag>(popup, true));
    EXPECT_EQ(GetAttribute<Tag>(popup, true)->Text, "panel");

    // Popup registers one method, so the first is its Scaled. With inheritance asked for, the
    // attribute of Panel's Scaled would fit too, but the nearer one wins.
    const Engine::MethodInfo& overriding = popup.Methods.front();
    EXPECT_EQ(GetAttribute<Tag>(overriding, true)->Text, "popup scaled") << "its own come first";
    EXPECT_FALSE(HasAttribute<SpecialTag>(overriding, true));
    EXPECT_TRUE(HasAttribute<Tag>(overriding, true));
}

TEST_F(ReflectionTest, NonPublicMethodsAreCalledOnTheDeclaredType) {
    Popup object;
    Panel& asPanel = object;
    EXPECT_EQ(ReflectionCallPrivateMethod<int>(object, "Scaled", 2), -2);
    // The method is found through Panel, yet Popup's override runs: the result is -2, where
    // Panel's own body would give 3 * 2 = 6.
    EXPECT_EQ(ReflectionCallPrivateMethod<int>(asPanel, "Scaled", 2), -2) << "a virtual method still dispatches";
    EXPECT_EQ(ReflectionCallPrivateMethod<std::string>(asPanel, "Name"), "panel");
    // A void method also gives null, just like a method that was not found, so the counter is what
    // proves that the call took place.
    EXPECT_TRUE(ReflectionCallPrivateMethod(asPanel, "Shared").is_null());
    EXPECT_EQ(object.Calls, 1);
    // The search uses the static type of the argument and does not climb to bases: the same object
    // offers Name as a Panel but not as a Popup.
    EXPECT_TRUE(ReflectionCallPrivateMethod(object, "Name").is_null()) << "a base's private method is not found";
    EXPECT_TRUE(ReflectionCallPrivateMethod(asPanel, "Open").is_null()) << "a public method is not found";
    EXPECT_TRUE(ReflectionCallPrivateMethod(object, "Open").is_null());

    EXPECT_TRUE(ReflectionCallPrivateMethod(object, "Missing").is_null());
    EXPECT_TRUE(ReflectionCallPrivateMethod(object, "Make").is_null()) << "a static method is not found";
    int plain = 0;
    EXPECT_TRUE(ReflectionCallPrivateMethod(plain, "Scaled", 1).is_null()) << "an unregistered type has none";

    // A null result converts to an empty optional, but a plain int has no way to express it, so
    // that conversion is an error.
    EXPECT_EQ(ReflectionCallPrivateMethod<std::optional<int>>(asPanel, "Shared"), std::nullopt);
    EXPECT_THROW(ReflectionCallPrivateMethod<int>(asPanel, "Shared"), Engine::Error) << "nothing for a value";
    EXPECT_THROW(ReflectionCallPrivateMethod<int>(asPanel, "Name"), Engine::Error) << "a text for a number";
}

TEST_F(ReflectionTest, AmbiguousNamesUnfitArgumentsAndFailuresInsideAreErrors) {
    Panel object;
    // The name alone decides: two methods called Twice are an error even though just one of them
    // takes no arguments.
    EXPECT_THROW(ReflectionCallPrivateMethod(object, "Twice"), Engine::Error);
    EXPECT_THROW(ReflectionCallPrivateMethod(object, "Scaled"), Engine::Error);
    EXPECT_THROW(ReflectionCallPrivateMethod(object, "Scaled", 1, 2), Engine::Error);
    // A try block is used because the caught error is examined twice, for the method's name in its
    // text and for the exception nested in it.
    try {
        ReflectionCallPrivateMethod(object, "Fail");
        FAIL() << "no error";
    } catch (const Engine::Error& failure) {
        EXPECT_NE(std::string(failure.what()).find("Fail"), std::string::npos) << failure.what();
        // rethrow_if_nested does nothing when no exception is nested, so this also fails if the
        // original error was lost.
        EXPECT_THROW(std::rethrow_if_nested(failure), std::runtime_error) << "the method's own error is nested";
    }
}

}  // namespace
}  // namespace Testing
