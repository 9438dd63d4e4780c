// The events the layer's widgets and forms send assistive technology: where the user is, an
// interface to make anew, and an announcement.
#include "vcl/internal/AccessibleEvents.h"

#include <QAccessible>
#include <QWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "vcl/internal/AccessibleFamilies.h"
#endif

void FocusChild(QWidget* container, int child)
{
    QAccessibleEvent focus(container, QAccessible::Focus);
    focus.setChild(child);
    QAccessible::updateAccessibility(&focus);
}

void ForgetAccessibleInterface(QObject* object)
{
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
}

void AnnounceIn(QWidget* window, const QString& sentence)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(window, sentence);
    QAccessible::updateAccessibility(&announcement);
#else
    AnnounceAsNotification(window, sentence);
#endif
}
