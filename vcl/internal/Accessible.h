// Inside the layer: how its widgets meet assistive technology beyond Qt's own accessible
// interfaces. The forms never see this.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

// The layer's accessibility factory: the accessible interface of each of its widgets that
// Qt's own would not read as the user sees it; null for any other object.
QAccessibleInterface* AccessibleFor(const QString& className, QObject* object);

// Tells assistive technology that child `child` of `container`, which has the keyboard
// focus, is where the user is.
void FocusChild(QWidget* container, int child);

// Makes Qt make the accessible interface of `object` anew when next asked: Qt makes one
// once and keeps it, so one made before a control changed its kind would stay.
void ForgetAccessibleInterface(QObject* object);

// Tells assistive technology what a command did in `window`, in one sentence that a
// screen reader speaks without the user moving.
void AnnounceIn(QWidget* window, const QString& sentence);
