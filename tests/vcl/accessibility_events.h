// What the windows tell assistive technology, recorded in-process as Qt's own
// accessibility tests record it: the platform's accessibility switched on, as a screen
// reader switches it on, and every event handed to the test instead of the platform's bridge.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QVariant>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <string>
#include <vector>

// Whether the tests run on the platform they were registered for, the one whose
// accessibility a screen reader talks to: Windows' own, or on Linux the X platform.
inline testing::AssertionResult OnTheDesktopPlatform()
{
#ifdef Q_OS_WIN
    const QLatin1String desktop("windows");
#else
    const QLatin1String desktop("xcb");
#endif
    if (QGuiApplication::platformName() == desktop)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "registered for the platform \"" << desktop.data() << "\", but running on \""
                                       << QGuiApplication::platformName().toStdString() << "\"";
}

// While it lives, the program runs as it does while assistive technology listens (as
// Qt's own accessibility tests run): Qt then tells the accessible interfaces of every
// change it reports only to a listener, such as an item view's change of its rows.
class ScopedAccessibility {
public:
    ScopedAccessibility() : m_platform(QGuiApplicationPrivate::platformIntegration()->accessibility())
    {
        if (m_platform == nullptr)
            return;
        m_wasActive = m_platform->isActive();
        m_platform->setActive(true);
    }
    ~ScopedAccessibility()
    {
        if (m_platform != nullptr)
            m_platform->setActive(m_wasActive);
    }
    ScopedAccessibility(const ScopedAccessibility&) = delete;
    ScopedAccessibility& operator=(const ScopedAccessibility&) = delete;

    // false on a platform without accessibility, where nothing listens
    bool Listening() const { return m_platform != nullptr; }

private:
    QPlatformAccessibility* m_platform;
    bool m_wasActive = false;
};

// While it lives, notes what a screen reader would say something about, in the order it is
// sent: "focus: <name>" for the keyboard focus arriving on a control ("focus leaves: <name>"
// where Qt reports a control giving the focus up, by the same event), and "announcement:
// <sentence>" for an announcement: Qt's own announcement event from Qt 6.8 on, before it a
// notification that appears, showing, with the sentence as its name. A notification that
// appears but says it is not showing is noted as "invisible notification: <name>"; a
// notification's value changing to a string, which Qt's UI Automation bridge raises as a
// notification of its own, as "value: <string>".
class HeardByAssistiveTechnology {
public:
    HeardByAssistiveTechnology()
    {
        if (!m_listening.Listening())
            return; // Heard() says so
        Recording() = this;
        m_previousHandler = QAccessible::installUpdateHandler(&Record);
    }

    ~HeardByAssistiveTechnology()
    {
        if (!m_listening.Listening())
            return;
        QAccessible::installUpdateHandler(m_previousHandler);
        Recording() = nullptr;
    }

    HeardByAssistiveTechnology(const HeardByAssistiveTechnology&) = delete;
    HeardByAssistiveTechnology& operator=(const HeardByAssistiveTechnology&) = delete;

    std::vector<std::string> Heard() const
    {
        if (!m_listening.Listening())
            return {"(this platform has no accessibility)"};
        return m_heard;
    }

    void Clear() { m_heard.clear(); }

private:
    static HeardByAssistiveTechnology*& Recording()
    {
        static HeardByAssistiveTechnology* recording = nullptr;
        return recording;
    }

    static void Record(QAccessibleEvent* event)
    {
        QAccessibleInterface* iface = event->accessibleInterface();
        if (Recording() == nullptr || iface == nullptr)
            return;
        const std::string name = iface->text(QAccessible::Name).toStdString();
        std::vector<std::string>& heard = Recording()->m_heard;
        switch (event->type()) {
        case QAccessible::Focus: heard.push_back((iface->state().focused ? "focus: " : "focus leaves: ") + name); break;
        case QAccessible::ObjectShow:
            if (iface->role() == QAccessible::Notification)
                heard.push_back((iface->state().invisible ? "invisible notification: " : "announcement: ") + name);
            break;
        case QAccessible::ValueChanged: {
            const QVariant value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
            if (iface->role() == QAccessible::Notification && value.typeId() == QMetaType::QString)
                heard.push_back("value: " + value.toString().toStdString());
            break;
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        case QAccessible::Announcement:
            heard.push_back("announcement: " +
                            static_cast<QAccessibleAnnouncementEvent*>(event)->message().toStdString());
            break;
#endif
        default: break;
        }
    }

    ScopedAccessibility m_listening;
    QAccessible::UpdateHandler m_previousHandler = nullptr;
    std::vector<std::string> m_heard;
};

// What HeardByAssistiveTechnology notes for one announcement of `sentence`: on Windows
// before Qt 6.8 the value change too that Qt's UI Automation bridge speaks, on Linux not.
inline std::vector<std::string> Announced(const std::string& sentence)
{
    std::vector<std::string> heard{"announcement: " + sentence};
#if defined(Q_OS_WIN) && QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    heard.push_back("value: " + sentence);
#endif
    return heard;
}
