// A form's announcements: one sentence for assistive technology, spoken by a screen
// reader wherever the user is, and nothing on the screen.
#include "vcl/Forms.h"

#include "vcl/internal/Accessible.h"
#include "vcl/internal/FormWindow.h"

#include <QAccessible>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Qt before 6.8 has no announcement of its own. Screen readers speak a notification as
// it appears, wherever the focus is (Orca: on its "showing" change), so each sentence is
// the name of a notification of the form that appears anew for it. The widget behind
// it is never shown: only assistive technology sees the notification.
class TAnnouncer : public QWidget {
public:
    explicit TAnnouncer(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("Announcer"));
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    QString Sentence;
};

class TAnnouncerAccessible : public QAccessibleWidget {
public:
    explicit TAnnouncerAccessible(TAnnouncer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification), m_announcer(announcer)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_announcer->Sentence : QString();
    }

    // showing, for whoever asks, once it has something to say; never on the screen
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = m_announcer->Sentence.isEmpty();
        return state;
    }

    QRect rect() const override { return {}; }

private:
    TAnnouncer* m_announcer;
};

TAnnouncer* AnnouncerOf(QWidget* window)
{
    for (QObject* child : window->children()) {
        if (auto* announcer = dynamic_cast<TAnnouncer*>(child))
            return announcer;
    }
    return new TAnnouncer(window);
}

} // namespace
#endif

QAccessibleInterface* AnnouncerAccessibleFor(const QString&, [[maybe_unused]] QObject* object)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (auto* announcer = dynamic_cast<TAnnouncer*>(object))
        return new TAnnouncerAccessible(announcer);
#endif
    return nullptr;
}

void TForm::Announce(std::string_view sentence)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(m_window.get(), ToQt(sentence));
    QAccessible::updateAccessibility(&announcement);
#else
    TAnnouncer* announcer = AnnouncerOf(m_window.get());
    if (!announcer->Sentence.isEmpty()) {
        QAccessibleEvent hidden(announcer, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
    }
    announcer->Sentence = ToQt(sentence);
    QAccessibleEvent renamed(announcer, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}
