// Inside the layer: its accessibility factory, which Qt asks for the accessible interface of
// each object. The forms never see this.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The layer's accessibility factory: the accessible interface of each of its widgets that
// Qt's own would not read as the user sees it; null for any other object.
QAccessibleInterface* AccessibleFor(const QString& className, QObject* object);
