// Inside the layer: how its widgets meet assistive technology beyond Qt's own faces. The
// forms never see this.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

// The layer's accessibility factory: the face of each of its widgets that Qt's own
// would not read as the user sees it; null for any other object.
QAccessibleInterface* AccessibleFor(const QString& className, QObject* object);

// Tells assistive technology what a command did in `window`, in one sentence that a
// screen reader speaks without the user moving.
void AnnounceIn(QWidget* window, const QString& sentence);
