/*
 * Two layouts that arrange an object's direct UI children by their implicit sizes, skipping
 * inactive ones. The fitter fills one row from the right edge and cuts widths to the space left.
 * The flow layout first splits the children into rows, then places each row and sums up the
 * heights. Both run once when enabled and again as widths or children change.
 */
#include "Shell/Aids/LayoutGroups.h"

#include "Engine/Ui/UiObject.h"

namespace Shell {
namespace {

using Engine::UiObject;

std::vector<UiObject*> RectanglesIn(const Engine::SceneObject& parent)
{
    std::vector<UiObject*> rectangles;
    for (Engine::SceneObject* child : parent.Children()) {
        if (auto* rectangle = dynamic_cast<UiObject*>(child))
            rectangles.push_back(rectangle);
    }
    return rectangles;
}

} // namespace

// Hands out the width in child order while `taken` counts what is used. With a width of 100, a
// spacing of 10 and children of 60 and 50, the first gets 60 at offset 0 and the second gets the
// remaining 30 at offset -70.
void LayoutPriorityFitter::CalculateLayout()
{
    const QPointF rightMiddle(1, 0.5);
    const auto children = RectanglesIn(Owner());
    qreal taken = 0;
    for (UiObject* child : children) {
        if (!child->IsActive())
            continue;
        if (child != children.front())
            taken += spacing;
        // Once the row is full the space left can be negative, and the outer maximum turns that
        // into a width of 0.
        const qreal width = std::max(0.0, std::min(child->implicitWidth(), Ui().width() - taken));
        child->SetAnchors(rightMiddle, rightMiddle);
        child->SetPivot(rightMiddle);
        child->SetAnchoredPosition({-taken, 0});
        child->setWidth(width);
        taken += width;
    }
}

void LayoutPriorityFitter::OnEnabled()
{
    WhileEnabled(&Ui(), &QQuickItem::widthChanged, &LayoutPriorityFitter::CalculateLayout);
    // A child is announced while it is still being built or torn down.
    WhileEnabled(&Ui(), &QQuickItem::childrenChanged, [this] { RequestLayout(); });
    CalculateLayout();
}

void FlowLayoutGroup::OnEnabled()
{
    const auto markDirty = [this] { RequestLayout(); };
    WhileEnabled(this, &FlowLayoutGroup::changed, markDirty);
    WhileEnabled(&Ui(), &QQuickItem::widthChanged, markDirty);
    WhileEnabled(&Ui(), &QQuickItem::childrenChanged, markDirty);
    OnLayout();
}

void FlowLayoutGroup::OnLayout()
{
    const auto markDirty = [this] { RequestLayout(); };
    // The child subscriptions are rebuilt on every layout, so new children are watched and none is
    // subscribed twice. Inactive children are included, because their activation has to trigger a
    // layout.
    _childChanges.Clear();
    for (const UiObject* child : RectanglesIn(Owner())) {
        _childChanges.Add(child, &UiObject::activeChanged, this, markDirty);
        _childChanges.Add(child, &QQuickItem::implicitWidthChanged, this, markDirty);
        _childChanges.Add(child, &QQuickItem::implicitHeightChanged, this, markDirty);
    }

    const std::vector<Row> rows = Rows();
    qreal y = topMargin;
    for (const Row& row : rows) {
        Place(row, y);
        y += row.height + m_Spacing.y();
    }
    // Each row added a spacing after itself, so the last one is taken off again: rows of 20 and 30
    // with a spacing of 5 and no margins give 55. Without rows only the margins remain.
    Ui().setImplicitHeight(y - (rows.empty() ? 0 : m_Spacing.y()) + bottomMargin);
}

std::vector<FlowLayoutGroup::Row> FlowLayoutGroup::Rows() const
{
    std::vector<Row> rows;
    for (UiObject* child : RectanglesIn(Owner())) {
        if (!child->IsActive())
            continue;
        // An exact fit stays in the row. With an inner width of 100 and a spacing of 10, children
        // of 40 and 50 share a row and a following 30 starts a new one. A child wider than the
        // whole row gets a row of its own.
        if (rows.empty() || rows.back().width + m_Spacing.x() + child->implicitWidth() > InnerWidth())
            rows.emplace_back();
        Row& row = rows.back();
        row.width += (row.children.empty() ? 0 : m_Spacing.x()) + child->implicitWidth();
        row.height = std::max(row.height, child->implicitHeight());
        row.children.push_back(child);
    }
    return rows;
}

void FlowLayoutGroup::Place(const Row& row, qreal y) const
{
    const bool isFromRight = childAlignment.testFlag(Qt::AlignRight);
    const qreal shareAbove = childAlignment & Qt::AlignBottom ? 1 : childAlignment & Qt::AlignVCenter ? 0.5 : 0;
    // `along` is the distance from the edge that the row starts at. With right alignment it counts
    // from the right, so the first child ends up rightmost.
    qreal along = childAlignment & Qt::AlignHCenter ? (InnerWidth() - row.width) / 2 : 0;
    for (UiObject* child : row.children) {
        const QSizeF preferred(child->implicitWidth(), child->implicitHeight());
        if (m_ChildControlWidth) {
            child->setX(leftMargin + (isFromRight ? InnerWidth() - along - preferred.width() : along));
            child->setWidth(preferred.width());
        }
        if (m_ChildControlHeight) {
            child->setY(y + (row.height - preferred.height()) * shareAbove);
            child->setHeight(preferred.height());
        }
        // Advances even when the widths are not controlled.
        along += preferred.width() + m_Spacing.x();
    }
}

qreal FlowLayoutGroup::InnerWidth() const
{
    return Ui().width() - leftMargin - rightMargin;
}

} // namespace Shell
