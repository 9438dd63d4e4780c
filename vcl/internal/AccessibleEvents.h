// Inside the layer: what its widgets and forms tell assistive technology beyond what Qt sends
// by itself. Only Qt is needed for it. The forms never see this.
#pragma once

class QObject;
class QString;
class QWidget;

// Tells assistive technology that child `child` of `container`, which has the keyboard
// focus, is where the user is.
void FocusChild(QWidget* container, int child);

// Makes Qt make the accessible interface of `object` anew when next asked: Qt makes one
// once and keeps it, so one made before a control changed its kind would stay.
void ForgetAccessibleInterface(QObject* object);

// Tells assistive technology what a command did in `window`, in one sentence that a
// screen reader speaks without the user moving.
void AnnounceIn(QWidget* window, const QString& sentence);
