// The layer's one accessibility factory, which hands out the accessible interface of each of
// its widgets as Qt's own factory does for Qt's widgets, and nothing else: the events its
// widgets and forms send are AccessibleEvents.cpp's.
#include "vcl/internal/Accessible.h"

#include "vcl/internal/AccessibleFamilies.h"
#include "vcl/internal/FormWindow.h"
#include "vcl/internal/Widgets.h"

#include <QAccessible>

QAccessibleInterface* AccessibleFor(const QString&, QObject* object)
{
    // Qt asks for each class the object is, its own first: the object tells which interface it gets
    if (auto* window = qobject_cast<TFormWindow*>(object))
        return NewFormAccessible(window);
    if (auto* list = qobject_cast<TListBoxWidget*>(object))
        return NewListAccessible(list);
    if (auto* box = qobject_cast<TGroupBoxWidget*>(object); box && box->IsTable())
        return NewTableAccessible(box);
    if (auto* label = qobject_cast<TLabelWidget*>(object)) {
        if (label->Decorative)
            return NewDecorativeAccessible(label);
        if (const auto* box = qobject_cast<const TGroupBoxWidget*>(label->parent()); box && box->IndexOf(label) >= 0)
            return NewCellAccessible(label);
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    return AnnouncerAccessibleFor(object);
#else
    return nullptr;
#endif
}
