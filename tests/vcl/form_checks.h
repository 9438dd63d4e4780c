// Checks on forms and input as the window system delivers it, shared by the window tests.
#pragma once

#include "vcl/internal/Faces.h"
#include "vcl/internal/Widgets.h"
#include "vcl/vcl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTransform>

#include <climits>
#include <cstdlib>
#include <vector>

// Whether the frame of `form` lies in the middle of the screen's available area.
inline testing::AssertionResult IsCentredOnScreen(const TForm& form)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = form.Widget()->frameGeometry();
    if (std::abs(frame.center().x() - area.center().x()) <= 1 && std::abs(frame.center().y() - area.center().y()) <= 1)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "frame at " << frame.x() << "," << frame.y() << " size " << frame.width()
                                       << "x" << frame.height() << " on a screen area of " << area.width() << "x"
                                       << area.height();
}

// Clicks `button` the way the window system delivers a click, so that modality applies.
inline void ClickThroughTheWindowSystem(TButton* button)
{
    QWidget* widget = button->Widget();
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(widget->window(), widget->rect().center()));
}

// The kinds of control the forms are built from, told apart by the Qt widget behind them.
enum class ControlKind { Label, Button, ListBox, GroupBox, Bevel };

inline bool IsOfKind(const QWidget* widget, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label: return qobject_cast<const QLabel*>(widget) != nullptr;
    case ControlKind::Button: return qobject_cast<const QPushButton*>(widget) != nullptr;
    case ControlKind::ListBox: return qobject_cast<const QListWidget*>(widget) != nullptr;
    case ControlKind::GroupBox: return qobject_cast<const QGroupBox*>(widget) != nullptr;
    case ControlKind::Bevel: return qobject_cast<const TBevelWidget*>(widget) != nullptr;
    }
    return false;
}

// Whether `widget` draws in the face the layer maps `font` to: family, size, weight,
// width and spacing (what it leaves to its parent's font may differ in other respects).
inline testing::AssertionResult IsDrawnIn(const QWidget* widget, const TFont& font)
{
    const QFont& actual = widget->font();
    const QFont wanted = QtFont(font);
    if (actual.family() == wanted.family() && actual.pixelSize() == wanted.pixelSize() &&
        actual.bold() == wanted.bold() && actual.stretch() == wanted.stretch() &&
        actual.letterSpacing() == wanted.letterSpacing())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.toString().toStdString() << " instead of "
                                       << wanted.toString().toStdString();
}

// The runs of text a widget paints, as its paint engine is handed them: each run's room,
// from where its baseline starts, as wide as its glyphs' advances and as high as its face's
// ascent and descent, in the widget's coordinates. Nothing is drawn, and nothing is clipped.
class TTextRuns : public QPaintDevice {
public:
    explicit TTextRuns(QWidget* widget) : m_widget(widget) { widget->render(this, QPoint(), QRegion(), {}); }

    const std::vector<QRectF>& Runs() const { return m_engine.Runs; }

    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_widget->width();
        case PdmHeight: return m_widget->height();
        case PdmWidthMM: return m_widget->widthMM();
        case PdmHeightMM: return m_widget->heightMM();
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX: return m_widget->logicalDpiX();
        case PdmDpiY: return m_widget->logicalDpiY();
        case PdmPhysicalDpiX: return m_widget->physicalDpiX();
        case PdmPhysicalDpiY: return m_widget->physicalDpiY();
        case PdmDevicePixelRatio: return qRound(m_widget->devicePixelRatioF());
        case PdmDevicePixelRatioScaled: return qRound(m_widget->devicePixelRatioF() * devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    class TEngine : public QPaintEngine {
    public:
        TEngine() : QPaintEngine(AllFeatures) {}

        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyTransform)
                m_transform = state.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // what is not text is not recorded (Qt's fallbacks for polygons call each other)
        void drawPath(const QPainterPath&) override {}
        using QPaintEngine::drawPolygon;
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& origin, const QTextItem& run) override
        {
            const QRectF room(origin.x(), origin.y() - run.ascent(), run.width(), run.ascent() + run.descent());
            Runs.push_back(m_transform.mapRect(room));
        }

        std::vector<QRectF> Runs;

    private:
        QTransform m_transform;
    };

    QWidget* m_widget;
    mutable TEngine m_engine;
};

// Whether the text of `widget`, a button or a label, fits inside it: a button's caption as
// the style lays it out, with the style's margins around it (QStyle::sizeFromContents, less
// the minimum size some styles prefer, which is a wish and no room the text needs; a default
// button is drawn a pixel smaller all round); a label's text as it paints it, every run of it
// (a synthesised bold's second stroke too, in the face, with the signs where the face keeps
// them) inside its contents rectangle. Other widgets have nothing to fit.
inline testing::AssertionResult TextFits(QWidget* widget)
{
    const auto* button = qobject_cast<const QPushButton*>(widget);
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (!button && !label)
        return testing::AssertionSuccess();
    QRectF room;
    QRectF text;
    if (button) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->autoDefault() || button->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        // a contents size no style's minimum reaches, so that only the margins are added to it
        const QSize large(1000, 1000);
        const QSize margins = button->style()->sizeFromContents(QStyle::CT_PushButton, &option, large, button) - large;
        const int defaultFrame = button->isDefault() ? 2 : 0;
        room = button->rect();
        text = QRectF(QPointF(), button->fontMetrics().size(Qt::TextShowMnemonic, button->text()) + margins +
                                     QSize(defaultFrame, defaultFrame));
    } else {
        room = label->contentsRect();
        const TTextRuns painted(widget);
        for (const QRectF& run : painted.Runs())
            text = text.isNull() ? run : text.united(run);
        if (painted.Runs().empty()) {
            if (label->text().isEmpty())
                return testing::AssertionSuccess();
            return testing::AssertionFailure() << "\"" << label->text().toStdString() << "\" is not painted as text";
        }
    }
    if (room.contains(text))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\"" << widget->property("text").toString().toStdString() << "\" takes "
                                       << text.left() << ".." << text.right() << " x " << text.top() << ".."
                                       << text.bottom() << ", has " << room.left() << ".." << room.right() << " x "
                                       << room.top() << ".." << room.bottom();
}

// Makes `name` the user's regional settings while it lives.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
    ~ScopedLocale() { QLocale::setDefault(m_before); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QLocale m_before;
};
