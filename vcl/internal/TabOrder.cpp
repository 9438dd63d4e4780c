// The tab order: each control's place in it, kept by the link from its widget, and the chain
// for Tab that a window's controls make by their places.
#include "vcl/internal/TabOrder.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The link of `widget` to its control, if a control stands on it.
TControlLink* LinkOf(const QWidget* widget)
{
    return widget ? widget->findChild<TControlLink*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Appends the children of `parent` that have a tab order, lowest first, each
// followed by its own children.
void CollectTabOrder(QWidget* parent, std::vector<QWidget*>& chain)
{
    std::vector<std::pair<int, QWidget*>> children;
    for (QObject* child : parent->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
            const TControlLink* link = LinkOf(widget);
            children.emplace_back(link ? link->TabOrder.value_or(0) : 0, widget);
        }
    }
    std::stable_sort(children.begin(), children.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, child] : children) {
        if (const TControlLink* link = LinkOf(child); link && link->TabOrder)
            chain.push_back(child);
        CollectTabOrder(child, chain);
    }
}

} // namespace

TControl* ControlOf(const QWidget* widget)
{
    const TControlLink* link = LinkOf(widget);
    return link ? link->Control : nullptr;
}

void ArrangeTabOrder(QWidget* window)
{
    std::vector<QWidget*> chain;
    CollectTabOrder(window, chain);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void PlaceInTabOrder(QWidget* widget, int order)
{
    LinkOf(widget)->TabOrder = order;
    if (widget->window()->isVisible())
        ArrangeTabOrder(widget->window());
}
