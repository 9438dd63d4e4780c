// Inside the layer: the Qt widgets the controls stand on, and the way into Qt's strings.
// The forms never see this.
#pragma once

#include "vcl/values/Font.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <string_view>
#include <vector>

// UTF-8 text, as the forms write it, for Qt.
inline QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A push button whose heavier frame marks it as the default button.
class TButtonWidget : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Static text drawn and measured as the forms' sizes were measured: in the form's own
// faces, with a bold drawn twice where the face has none.
class TLabelWidget : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The font as the form states it, which the Qt font only approximates.
    TFont FormFont;
    // Only draws part of another label's text, and is not read on its own.
    bool Decorative = false;

    // Qt's text flags for the caption: word wrap, and the access-key mark where there
    // is a control to move the focus to.
    int TextFlags() const { return (wordWrap() ? Qt::TextWordWrap : 0) | (buddy() ? Qt::TextShowMnemonic : 0); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A list of lines that puts the reader on its current line each time it takes the focus.
class TListBoxWidget : public QListWidget {
    Q_OBJECT
public:
    explicit TListBoxWidget(QWidget* parent);

    // Every line is `height` pixels high.
    void SetItemHeight(int height);
    int ItemHeight() const;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void AnnounceCurrentLine();
};

// A group box, and once ReadAsTable has made it one, a table of its labels: the cells
// row by row, the first row the column headings and the first column the row headings,
// with the cell the user is on, which the arrow keys move and a focus frame shows.
class TGroupBoxWidget : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

    void ReadAsTable(int columns, std::vector<QPointer<QLabel>> cells);

    // Whether the group box is read as a table. Its keys only move the reader from cell
    // to cell: it is read, not used, and stays as it is while its form is busy.
    bool IsTable() const { return m_columns > 0; }
    int Columns() const { return m_columns; }
    int Rows() const { return m_columns > 0 ? Count() / m_columns : 0; }
    int Count() const { return static_cast<int>(m_cells.size()); }
    int Current() const { return m_current; }

    QLabel* Cell(int index) const { return index >= 0 && index < Count() ? m_cells[index].data() : nullptr; }
    QLabel* Cell(int row, int column) const
    {
        return row >= 0 && row < Rows() && column >= 0 && column < m_columns ? Cell(row * m_columns + column) : nullptr;
    }
    int IndexOf(const QObject* label) const
    {
        for (int i = 0; label && i < Count(); ++i) {
            if (m_cells[i] == label)
                return i;
        }
        return -1;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool Move(const QKeyEvent& key);
    void AnnounceCurrent();
    void PaintFocusFrame();

    int m_columns = 0;
    std::vector<QPointer<QLabel>> m_cells;
    int m_current = 0;
};

// Whether `widget` is a group box read as a table.
inline bool IsReadAsTable(const QWidget* widget)
{
    const auto* box = qobject_cast<const TGroupBoxWidget*>(widget);
    return box && box->IsTable();
}

// A sunken line: shadow above, highlight below, along the bottom edge.
class TBevelWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};
