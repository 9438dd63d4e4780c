// How the layer's controls meet assistive technology beyond Qt's own faces: a list box by
// its current line, a group box of labels as a table, a form's announcements. Internal
// to the layer; the forms never see it.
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

// Makes Qt make the accessible face of `object` anew when next asked: Qt makes a face
// once and keeps it, so one made before a control changed its kind would stay.
void ForgetFace(QObject* object);

// The face of the notification a form's announcements appear in (before Qt 6.8,
// which announces by itself); null for any other object.
QAccessibleInterface* AnnouncerAccessibleFor(const QString& className, QObject* object);

// Whether `widget` is a group box read as a table. Its keys only move the reader from
// cell to cell: it is read, not used, and stays as it is while its form is busy.
bool IsReadAsTable(const QWidget* widget);

// The face of a group box read as a table, or of one of its cells; null for any other
// object.
QAccessibleInterface* TableAccessibleFor(const QString& className, QObject* object);
