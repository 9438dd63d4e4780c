// How the layer's compound controls meet assistive technology: a list box by its current
// line, a group box of labels as a table. Internal to the layer; the forms never see it.
#pragma once

class QAccessibleInterface;
class QListWidget;
class QObject;
class QString;
class QWidget;

// Keeps assistive technology on the current line of `list` while the list has the
// keyboard focus, the first line when none was chosen.
void FollowCurrentLine(QListWidget* list);

// Tells assistive technology that child `child` of `container`, which has the keyboard
// focus, is where the user is.
void FocusChild(QWidget* container, int child);

// The face of a list box; null for any other object.
QAccessibleInterface* ListAccessibleFor(const QString& className, QObject* object);

// Whether `widget` is a group box read as a table. Its keys only move the reader from
// cell to cell: it is read, not used, and stays as it is while its form is busy.
bool IsReadAsTable(const QWidget* widget);

// The face of a group box read as a table, or of one of its cells; null for any other
// object.
QAccessibleInterface* TableAccessibleFor(const QString& className, QObject* object);
