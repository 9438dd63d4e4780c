// The check between the accessibility bus and Qt's bridge to it (AT-SPI over D-Bus).
//
// Qt's bridge (Qt 6.4.2, and as read 6.8.2: atspiadaptor.cpp) reads a message's arguments by
// position without counting them: AtSpiAdaptor::handleMessage takes a Properties call's second
// argument as the property's name, and accessibleInterface, componentInterface,
// actionInterface, textInterface, tableInterface and the others read each method's arguments
// as the method has them. A message with fewer arguments than that, GetAll("...Accessible")
// among them (busctl's and gdbus's introspect send it), ends the program before any accessible
// interface of ours is asked. editableTextInterface grows InsertText's text to the length the message
// names (text.resize(length)), and valueInterface takes SetCurrentValue's value as the third
// argument of a Properties Set, also when it comes as a method with one.
//
// Once the bridge has registered its object, the guard takes it from the connection with
// public QtDBus calls, stands at its path itself, and hands on to it what fits the bridge's
// own introspection of the object; it refuses the rest with the bus's error. It depends on
// two names of the bridge, the same in 6.4.2 and 6.8.2: its connection's, "a11y", and its
// object's path. Where it does not find the bridge's object there, it leaves the bridge
// alone and says so once.
#include "vcl/internal/BusGuard.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

const QString Accessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString EditableText = QStringLiteral("org.a11y.atspi.EditableText");
const QString Value = QStringLiteral("org.a11y.atspi.Value");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString Introspectable = QStringLiteral("org.freedesktop.DBus.Introspectable");

const TBusVerdict Passes{TBusVerdict::Pass, QDBusError::NoError, {}};

TBusVerdict Refusal(QDBusError::ErrorType error, const QString& why)
{
    return {TBusVerdict::Refuse, error, why};
}

// The bridge answers a property's Get and Set as its methods "Get" and "Set" followed by
// the property's name; only Get, Set and GetAll with their own arguments reach it.
TBusVerdict JudgeProperties(const TBusCall& call, const TStatedCalls& stated)
{
    if (call.Member == u"GetAll" && call.Signature == u"s")
        return {TBusVerdict::NoProperties, QDBusError::NoError, {}};
    const bool get = call.Member == u"Get" && call.Signature == u"ss";
    const bool set = call.Member == u"Set" && call.Signature == u"ssv";
    if (!get && !set)
        return Refusal(QDBusError::InvalidArgs, QStringLiteral("%1 takes Get(ss), Set(ssv) and GetAll(s), not %2(%3)")
                                                    .arg(Properties, call.Member, call.Signature));
    const QString interface = call.Arguments.at(0).toString();
    const QString name = call.Arguments.at(1).toString();
    const auto property = stated.Properties.constFind(interface + u'.' + name);
    const bool known = property != stated.Properties.constEnd();
    if (get && (known || stated.Takes(interface, call.Member + name) == QString()))
        return Passes;
    if (set && known && *property)
        return Passes;
    return Refusal(QDBusError::InvalidArgs,
                   QStringLiteral("no property %1.%2 to %3 here").arg(interface, name, call.Member));
}

} // namespace

TStatedCalls TStatedCalls::FromIntrospection(const QString& xml)
{
    TStatedCalls stated;
    // the bridge states its interfaces one after the other, with no node around them
    QXmlStreamReader reader(xml.trimmed().startsWith(u"<interface") ? QStringLiteral("<node>%1</node>").arg(xml) : xml);
    QString interface;
    QString method;
    while (reader.readNext() != QXmlStreamReader::Invalid && !reader.atEnd()) {
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const auto attribute = [&attributes](const char* name) { return attributes.value(QLatin1StringView(name)); };
        const QString name = attribute("name").toString();
        if (reader.name() == u"interface") {
            interface = name;
            method.clear();
        } else if (reader.name() == u"method") {
            method = interface + u'.' + name;
            stated.Methods.insert(method, {});
        } else if (reader.name() == u"arg") {
            if (!method.isEmpty() && attribute("direction") != u"out")
                stated.Methods[method] += attribute("type");
        } else if (reader.name() == u"property") {
            method.clear();
            stated.Properties.insert(interface + u'.' + name, attribute("access").contains(u"write"));
        } else if (reader.name() == u"signal") {
            method.clear();
        }
    }
    stated.Read = !reader.hasError();
    return stated;
}

std::optional<QString> TStatedCalls::Takes(const QString& interface, const QString& member) const
{
    if (const auto method = Methods.constFind(interface + u'.' + member); method != Methods.constEnd())
        return *method;
    // the bridge answers more of Accessible than it states (GetInterfaces, the properties
    // Locale and AccessibleId), none of it with arguments
    if (interface == Accessible)
        return QString();
    return std::nullopt;
}

TBusVerdict JudgeBusCall(const TBusCall& call, const TStatedCalls& stated)
{
    // the connection answers Introspect itself once the bridge declines it
    if (call.Member == u"Introspect" && call.Signature.isEmpty() &&
        (call.Interface.isEmpty() || call.Interface == Introspectable))
        return Passes;
    if (call.Interface == Properties)
        return JudgeProperties(call, stated);
    const std::optional<QString> takes = stated.Takes(call.Interface, call.Member);
    if (!takes)
        return Refusal(QDBusError::UnknownMethod,
                       QStringLiteral("no method %1.%2 here").arg(call.Interface, call.Member));
    if (*takes != call.Signature)
        return Refusal(
            QDBusError::InvalidArgs,
            QStringLiteral("%1.%2 takes (%3), not (%4)").arg(call.Interface, call.Member, *takes, call.Signature));
    if (call.Interface == Value && call.Member == u"SetCurrentValue")
        return Refusal(QDBusError::InvalidArgs, QStringLiteral("the value is set as the property CurrentValue"));
    if (call.Interface == EditableText && call.Member == u"InsertText" &&
        call.Arguments.at(2).toInt() > call.Arguments.at(1).toString().size())
        return Refusal(QDBusError::InvalidArgs, QStringLiteral("a length longer than the text"));
    return Passes;
}

namespace {

const QString BridgeConnection = QStringLiteral("a11y");
const QString BridgePath = QStringLiteral("/org/a11y/atspi/accessible");

void SayOnce(const char* what)
{
    static bool said = false;
    if (!said)
        qWarning("%s: messages on the accessibility bus go to Qt's bridge unchecked", what);
    said = true;
}

// Stands at the bridge's path, in front of the bridge's object, which it lives as long as.
class TBusGuard : public QDBusVirtualObject {
    Q_OBJECT
public:
    explicit TBusGuard(QDBusVirtualObject* bridge) : QDBusVirtualObject(bridge), m_bridge(bridge) {}

    QString introspect(const QString& path) const override { return m_bridge->introspect(path); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString xml = m_bridge->introspect(message.path());
        // a path the bridge has no object for, or what is not a call: the bridge's own answer
        if (xml.isEmpty() || message.type() != QDBusMessage::MethodCallMessage)
            return m_bridge->handleMessage(message, connection);
        const TStatedCalls& stated = Stated(xml);
        if (!stated.Read) {
            SayOnce("the bridge's introspection could not be read");
            return m_bridge->handleMessage(message, connection);
        }
        const TBusVerdict verdict =
            JudgeBusCall({message.interface(), message.member(), message.signature(), message.arguments()}, stated);
        switch (verdict.Kind) {
        case TBusVerdict::NoProperties:
            connection.send(message.createReply(QVariant::fromValue(QVariantMap())));
            return true;
        case TBusVerdict::Refuse: connection.send(message.createErrorReply(verdict.Error, verdict.Why)); return true;
        case TBusVerdict::Pass: break;
        }
        return m_bridge->handleMessage(message, connection);
    }

private:
    // the bridge states each kind of object alike: read each distinct introspection once
    const TStatedCalls& Stated(const QString& xml)
    {
        auto known = m_stated.find(xml);
        if (known == m_stated.end())
            known = m_stated.insert(xml, TStatedCalls::FromIntrospection(xml));
        return *known;
    }

    QDBusVirtualObject* m_bridge;
    QHash<QString, TStatedCalls> m_stated;
};

// The bridge registers its object as accessibility comes on, right after telling so.
void GuardBridge()
{
    QDBusConnection bus(BridgeConnection);
    if (!bus.isConnected())
        return;
    QObject* registered = bus.objectRegisteredAt(BridgePath);
    if (qobject_cast<TBusGuard*>(registered))
        return;
    auto* bridge = qobject_cast<QDBusVirtualObject*>(registered);
    if (!bridge) {
        SayOnce(qPrintable(QStringLiteral("no object of Qt's accessibility bridge at %1 on the connection \"%2\"")
                               .arg(BridgePath, BridgeConnection)));
        return;
    }
    bus.unregisterObject(BridgePath);
    auto* guard = new TBusGuard(bridge);
    if (!bus.registerVirtualObject(BridgePath, guard, QDBusConnection::SubPath)) {
        delete guard;
        bus.registerVirtualObject(BridgePath, bridge, QDBusConnection::SubPath);
        SayOnce("the check could not take the place of Qt's accessibility bridge");
    }
}

class TActivation : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QTimer::singleShot(0, GuardBridge);
    }
};

} // namespace

void GuardAccessibilityBus()
{
    static TActivation activation;
    QAccessible::installActivationObserver(&activation);
    GuardBridge();
}

#include "BusGuard.moc"
