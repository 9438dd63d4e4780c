// What the check in front of Qt's accessibility bridge lets through, for an object as the
// bridge states it (a spin box, with the interfaces whose arguments the bridge reads unchecked),
// and how it reads what the bridge states.
#include "vcl/internal/BusGuard.h"

#include "atspi_texts.h"

#include <gtest/gtest.h>

#include <QDBusVariant>

#include <climits>
#include <optional>
#include <ostream>
#include <string>

namespace {

// Runs a table of D-Bus calls through JudgeBusCall and compares the kind and error of each verdict
// with the row's expectation. Call and Property build most of the rows, and what the object states
// is parsed from introspection XML into TStatedCalls, which is the judge's second input. The
// parser is then tested by itself: on a text that mixes methods with signals, through Stated, and
// on one that breaks off. The tests share no mutable state, as each parses its own text.
const QString Atspi = QStringLiteral("org.a11y.atspi.");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");

// One row of the table. A row that expects no error leaves the last field out, and NoError is then
// still compared, so a passing verdict that carries an error fails the test.
struct GuardCase {
    const char* what;
    TBusCall call;
    int verdict;
    QDBusError::ErrorType error = QDBusError::NoError;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GuardCase. Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const GuardCase& guardCase, std::ostream* out)
{
    *out << guardCase.what;
}

// The signature is written by hand and not derived from the arguments, so a row has to keep the
// two in step: "iu" goes with {0, 0u}, where the suffix makes the second QVariant unsigned.
TBusCall Call(const char* interface, const char* member, const char* signature, QList<QVariant> arguments = {})
{
    return {Atspi + QLatin1StringView(interface), QLatin1StringView(member), QLatin1StringView(signature), arguments};
}

// The interface here is always the Properties one. The interface that owns the property travels as
// the first argument, so reading a name is "ss" with {Atspi + "Accessible", "Name"}.
TBusCall Property(const char* member, const char* signature, QList<QVariant> arguments = {})
{
    return {Properties, QLatin1StringView(member), QLatin1StringView(signature), arguments};
}

// Properties.Set takes its value as a D-Bus variant, "v" in "ssv". A bare double would be a "d"
// and contradict the signature in the row.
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
    const TStatedCalls stated = TStatedCalls::FromIntrospection(QString::fromUtf8(SpinBoxIntrospection));
    // A fatal check, because a verdict reached from an unread introspection would say nothing
    // about the row.
    ASSERT_TRUE(stated.Read);
    const TBusVerdict verdict = JudgeBusCall(expected.call, stated);
    EXPECT_EQ(verdict.Kind, expected.verdict) << qPrintable(verdict.Why);
    EXPECT_EQ(verdict.Error, expected.error) << qPrintable(verdict.Why);
}

// Among the refusals, UnknownMethod is expected only where the interface is missing or not stated;
// the others expect InvalidArgs. GetAll with its argument is neither passed nor refused but gets a
// third kind, NoProperties, without an error. The InsertText rows show that matching types are not
// enough: for "xy" a length of 2 passes and 3 is refused, though both calls are "isi".
INSTANTIATE_TEST_SUITE_P(
    Calls, BusGuard,
    testing::Values(
        GuardCase{"a method with its arguments", Call("Accessible", "GetChildAtIndex", "i", {3}), Pass},
        GuardCase{"a method with none", Call("Accessible", "GetRole", ""), Pass},
        GuardCase{"an action by its number", Call("Action", "DoAction", "i", {0}), Pass},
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

// The in-arguments the bridge states `member` of `interface` with, or that it does not state it.
std::string Stated(const TStatedCalls& stated, const QString& interface, const char* member)
{
    const std::optional<QString> takes = stated.Takes(interface, QLatin1StringView(member));
    // The brackets keep two answers apart: a stated method without in-arguments gives "()", while
    // an empty optional gives "not stated".
    return takes ? "(" + takes->toStdString() + ")" : "not stated";
}

// In D-Bus introspection a method argument without a direction counts as an in-argument. A reader
// that carried the signals' arguments over to the method before them would therefore report more
// than "()" for GetItems.
TEST(BusGuardIntrospection, ReadsNoSignalAsAMethodNorItsArgumentsAsAMethodsOwn)
{
    const TStatedCalls stated = TStatedCalls::FromIntrospection(QString::fromUtf8(CacheIntrospection));
    // Checked first because the "not stated" expectations below would also hold if nothing had
    // been read.
    ASSERT_TRUE(stated.Read);
    const QString cache = Atspi + "Cache";
    // the signals right after GetItems carry arguments without a direction
    EXPECT_EQ(Stated(stated, cache, "GetItems"), "()");
    EXPECT_EQ(Stated(stated, cache, "AddAccessible"), "not stated");
    EXPECT_EQ(Stated(stated, cache, "RemoveAccessible"), "not stated");
    // the connection's own interfaces around it, read as any other
    EXPECT_EQ(Stated(stated, Properties, "GetAll"), "(s)");
    // This signal belongs to the same interface as GetAll, which was found just above, so it is
    // the single member that is left out and not the whole interface.
    EXPECT_EQ(Stated(stated, Properties, "PropertiesChanged"), "not stated");
}

// The text ends inside an open method element. Read has to be false here, since an empty result
// alone would look like an object that states nothing; that is why the other tests check Read
// before they use the result.
TEST(BusGuardIntrospection, UnreadableTellsThatNothingIsKnown)
{
    EXPECT_FALSE(TStatedCalls::FromIntrospection(QStringLiteral("<interface name=\"x\"><method>")).Read);
}

} // namespace
