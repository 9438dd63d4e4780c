// What the check in front of Qt's accessibility bridge lets through, for an object the bridge
// states a few methods and properties of, in its own manner: interfaces one after the other
// with no node around them, an out-argument between in-arguments.
#include "vcl/internal/BusGuard.h"

#include <gtest/gtest.h>

#include <QDBusVariant>

#include <climits>
#include <ostream>

namespace {

const char* const Introspection = R"xml(
  <interface name="org.a11y.atspi.Accessible">
    <property access="read" type="s" name="Name"/>
    <method name="GetChildAtIndex">
      <arg direction="in" type="i" name="index"/>
      <arg direction="out" type="(so)"/>
    </method>
    <method name="GetRole">
      <arg direction="out" type="u"/>
    </method>
  </interface>
  <interface name="org.a11y.atspi.Text">
    <method name="GetCharacterExtents">
      <arg direction="in" type="i" name="offset"/>
      <arg direction="out" type="i" name="x"/>
      <arg direction="in" type="u" name="coordType"/>
    </method>
    <method name="GetBoundedRanges">
      <arg direction="in" type="i"/><arg direction="in" type="i"/><arg direction="in" type="i"/>
      <arg direction="in" type="i"/><arg direction="in" type="u"/><arg direction="in" type="u"/>
      <arg direction="in" type="u"/>
      <arg direction="out" type="a(iisv)"/>
    </method>
  </interface>
  <interface name="org.a11y.atspi.EditableText">
    <method name="InsertText">
      <arg direction="in" type="i" name="position"/>
      <arg direction="in" type="s" name="text"/>
      <arg direction="in" type="i" name="length"/>
      <arg direction="out" type="b"/>
    </method>
  </interface>
  <interface name="org.a11y.atspi.Value">
    <property access="read" type="d" name="MinimumValue"/>
    <property access="readwrite" type="d" name="CurrentValue"/>
    <method name="SetCurrentValue">
      <arg direction="in" type="d" name="value"/>
    </method>
  </interface>
)xml";

const QString Atspi = QStringLiteral("org.a11y.atspi.");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");

struct GuardCase {
    const char* what;
    TBusCall call;
    int verdict;
    QDBusError::ErrorType error = QDBusError::NoError;
};

void PrintTo(const GuardCase& guardCase, std::ostream* out)
{
    *out << guardCase.what;
}

TBusCall Call(const char* interface, const char* member, const char* signature, QList<QVariant> arguments = {})
{
    return {Atspi + QLatin1StringView(interface), QLatin1StringView(member), QLatin1StringView(signature), arguments};
}

TBusCall Property(const char* member, const char* signature, QList<QVariant> arguments = {})
{
    return {Properties, QLatin1StringView(member), QLatin1StringView(signature), arguments};
}

QVariant Variant(double value)
{
    return QVariant::fromValue(QDBusVariant(value));
}

constexpr int Pass = TBusVerdict::Pass;
constexpr int Refuse = TBusVerdict::Refuse;

class BusGuard : public testing::TestWithParam<GuardCase> {};

TEST_P(BusGuard, PassesToTheBridgeOnlyWhatItCanRead)
{
    const GuardCase& expected = GetParam();
    const TStatedCalls stated = TStatedCalls::FromIntrospection(QString::fromUtf8(Introspection));
    ASSERT_TRUE(stated.Read);
    const TBusVerdict verdict = JudgeBusCall(expected.call, stated);
    EXPECT_EQ(verdict.Kind, expected.verdict) << qPrintable(verdict.Why);
    EXPECT_EQ(verdict.Error, expected.error) << qPrintable(verdict.Why);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, BusGuard,
    testing::Values(
        GuardCase{"a method with its arguments", Call("Accessible", "GetChildAtIndex", "i", {3}), Pass},
        GuardCase{"a method with none", Call("Accessible", "GetRole", ""), Pass},
        GuardCase{"in-arguments around an out-argument", Call("Text", "GetCharacterExtents", "iu", {0, 0u}), Pass},
        GuardCase{"too few arguments", Call("Accessible", "GetChildAtIndex", ""), Refuse, QDBusError::InvalidArgs},
        GuardCase{"too few of seven", Call("Text", "GetBoundedRanges", "iiiiuu", {0, 0, 1, 1, 0u, 0u}), Refuse,
                  QDBusError::InvalidArgs},
        GuardCase{"an argument of another type", Call("Accessible", "GetChildAtIndex", "s", {"x"}), Refuse,
                  QDBusError::InvalidArgs},
        GuardCase{"too many arguments", Call("Accessible", "GetRole", "i", {1}), Refuse, QDBusError::InvalidArgs},
        // the bridge answers GetInterfaces and the like without stating them
        GuardCase{"what Accessible does not state, without arguments", Call("Accessible", "GetInterfaces", ""), Pass},
        GuardCase{"what Accessible does not state, with arguments", Call("Accessible", "GetInterfaces", "i", {1}),
                  Refuse, QDBusError::InvalidArgs},
        GuardCase{"an interface not stated", Call("Table", "GetAccessibleAt", "ii", {0, 0}), Refuse,
                  QDBusError::UnknownMethod},
        GuardCase{"no interface", TBusCall{{}, "GetRole", {}, {}}, Refuse, QDBusError::UnknownMethod},
        GuardCase{"introspection", TBusCall{"org.freedesktop.DBus.Introspectable", "Introspect", {}, {}}, Pass},
        GuardCase{"a value set as a method", Call("Value", "SetCurrentValue", "d", {1.0}), Refuse,
                  QDBusError::InvalidArgs},
        GuardCase{"a text inserted as long as it is", Call("EditableText", "InsertText", "isi", {0, "xy", 2}), Pass},
        GuardCase{"a text inserted longer than it is", Call("EditableText", "InsertText", "isi", {0, "xy", 3}), Refuse,
                  QDBusError::InvalidArgs},
        GuardCase{"a text inserted far longer", Call("EditableText", "InsertText", "isi", {0, "x", INT_MAX}), Refuse,
                  QDBusError::InvalidArgs},

        GuardCase{"all properties", Property("GetAll", "s", {Atspi + "Accessible"}), TBusVerdict::NoProperties},
        GuardCase{"all properties of nothing", Property("GetAll", ""), Refuse, QDBusError::InvalidArgs},
        GuardCase{"a property", Property("Get", "ss", {Atspi + "Accessible", "Name"}), Pass},
        GuardCase{"a property Accessible does not state", Property("Get", "ss", {Atspi + "Accessible", "Locale"}),
                  Pass},
        GuardCase{"a property without its name", Property("Get", "s", {Atspi + "Accessible"}), Refuse,
                  QDBusError::InvalidArgs},
        GuardCase{"a property of no name", Property("Get", ""), Refuse, QDBusError::InvalidArgs},
        // the bridge takes Get("...", "X") as its method GetX, with no arguments
        GuardCase{"a method asked as a property", Property("Get", "ss", {Atspi + "Text", "BoundedRanges"}), Refuse,
                  QDBusError::InvalidArgs},
        GuardCase{"a method of Accessible asked as a property",
                  Property("Get", "ss", {Atspi + "Accessible", "ChildAtIndex"}), Refuse, QDBusError::InvalidArgs},
        GuardCase{"a property set", Property("Set", "ssv", {Atspi + "Value", "CurrentValue", Variant(1.0)}), Pass},
        GuardCase{"a property set that is read only",
                  Property("Set", "ssv", {Atspi + "Value", "MinimumValue", Variant(1.0)}), Refuse,
                  QDBusError::InvalidArgs},
        GuardCase{"a property set to nothing", Property("Set", "ss", {Atspi + "Value", "CurrentValue"}), Refuse,
                  QDBusError::InvalidArgs},
        GuardCase{"another method of Properties", Property("Frobnicate", ""), Refuse, QDBusError::InvalidArgs}));

TEST(BusGuardIntrospection, UnreadableTellsThatNothingIsKnown)
{
    EXPECT_FALSE(TStatedCalls::FromIntrospection(QStringLiteral("<interface name=\"x\"><method>")).Read);
}

} // namespace
