// Inside the layer: the check that stands between the accessibility bus and Qt's bridge to
// it, so that no message a client sends there ends the program or holds it up.
#pragma once

#include <QDBusError>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// What the bridge states of one of its objects in its introspection, by "interface.name":
// each method's in-arguments as a D-Bus signature, and each property, writable or not.
struct TStatedCalls {
    QHash<QString, QString> Methods;
    QHash<QString, bool> Properties;
    // false where the introspection could not be read: nothing is known of the object
    bool Read = true;

    static TStatedCalls FromIntrospection(const QString& xml);

    // The signature the bridge takes `member` of `interface` with; none where it does not
    // state the method.
    std::optional<QString> Takes(const QString& interface, const QString& member) const;
};

// What becomes of a message to one of the bridge's objects: passed on to the bridge,
// answered with no properties (GetAll), or refused with the bus's error and why.
struct TBusVerdict {
    enum { Pass, NoProperties, Refuse } Kind = Pass;
    QDBusError::ErrorType Error = QDBusError::NoError;
    QString Why;
};

// A method call on the accessibility bus as the check sees it: its arguments' signature as
// it came over the bus, and its arguments.
struct TBusCall {
    QString Interface;
    QString Member;
    QString Signature;
    QList<QVariant> Arguments;
};

// The verdict on a method call to an object of which the bridge states `stated`.
TBusVerdict JudgeBusCall(const TBusCall& call, const TStatedCalls& stated);

// Puts the check in front of Qt's bridge whenever accessibility comes on; where there is no
// accessibility bus, it does nothing.
void GuardAccessibilityBus();
