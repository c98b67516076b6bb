/*
 * Shows a list whose rows carry a mark in a column of their own, left of the text. SymbolCheckList
 * holds the texts and marks; Model passes its changes on to Qt, Delegate keeps the text out of the
 * mark column, and paintEvent draws the marks over the finished rows. Mouse and key events run
 * inside AsUserInput, which turns the selection changes they cause into at most one OnClick;
 * changes made outside it raise none. Code that changes many rows works on sorted, merged row
 * ranges instead of single rows.
 */
#include "editor/main_window/views/symbol_check_list_box.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/views/image_control.h"
#include "platform/exceptions.h"

namespace vistrel {

namespace {

QRect ToQRect(const TRect& r) {
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

} // namespace

// The items as Qt's views see them: texts only; the marks are drawn by the list itself.
class TSymbolCheckListBox::Model final : public QAbstractListModel, public SymbolCheckListObserver {
public:
    // The items must outlive the model, since the destructor still takes its registration back
    // from them.
    explicit Model(SymbolCheckList& items) : items_(items) { items_.SetObserver(this); }
    ~Model() override { items_.SetObserver(nullptr); }

    int rowCount(const QModelIndex& parent) const override {
        // A flat list: rows exist under the invalid root index, and an item has no children.
        return parent.isValid() ? 0 : items_.Count();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= items_.Count()) {
            return {};
        }
        return QString::fromStdString(items_.GetText(index.row()));
    }
    // Not user-checkable: the list toggles marks itself, and Qt would toggle a second time.
    // Draggable only while the list's automatic dragging is on.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled
                               : Qt::NoItemFlags;
    }

    void BeginInsert(int First, int Last) override { beginInsertRows({}, First, Last); }
    void EndInsert() override { endInsertRows(); }
    void BeginRemove(int First, int Last) override { beginRemoveRows({}, First, Last); }
    void EndRemove() override { endRemoveRows(); }
    void BeginMove(int From, int To) override {
        // To is the row's final place, but Qt wants the row to insert before, counted before the
        // move. Moving row 1 to 3 therefore passes 4, while moving row 3 to 1 passes 1. From and
        // To must differ, because Qt rejects a move onto itself.
        beginMoveRows({}, From, From, {}, To > From ? To + 1 : To);
    }
    void EndMove() override { endMoveRows(); }
    void BeginReset() override { beginResetModel(); }
    void EndReset() override { endResetModel(); }
    void ItemsChanged(int First, int Last) override { emit dataChanged(index(First), index(Last)); }

private:
    SymbolCheckList& items_;
};

// Text and selection highlight right of the mark column; rows "Wg" high.
class TSymbolCheckListBox::Delegate final : public QStyledItemDelegate {
public:
    explicit Delegate(TSymbolCheckListBox& list) : list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem narrowed = option;
        // Only the left edge moves, so the highlight ends where it did and the mark column stays
        // free for paintEvent.
        narrowed.rect.setLeft(option.rect.left() + list_.GetCheckWidth());
        QStyledItemDelegate::paint(painter, narrowed, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize text = QStyledItemDelegate::sizeHint(option, index);
        // The height ignores the text's own hint: the view is set to uniform item sizes, so each
        // row must report the same one.
        return QSize(text.width() + list_.GetCheckWidth(), list_.ItemHeight());
    }

private:
    TSymbolCheckListBox& list_;
};

TSymbolCheckListBox::TSymbolCheckListBox(QWidget* parent)
    : QListView(parent), items_(std::make_unique<SymbolCheckList>()),
      model_(std::make_unique<Model>(*items_)), delegate_(std::make_unique<Delegate>(*this)) {
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setItemDelegate(delegate_.get());
    setModel(model_.get());
    const auto noteMoved = [this] {
        if (userInput_ > 0) {
            selectionMoved_ = true;
        }
    };
    // These connections must follow setModel, which creates the selection model they listen to.
    // Both signals are needed because with multiple selection the focus can move while the
    // selection stays, and the reverse.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, noteMoved);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, noteMoved);
    GetCheckSize();
    ResetItemHeight();
}

TSymbolCheckListBox::~TSymbolCheckListBox() {
    // The view lets go of the model and delegate before they go.
    setModel(nullptr);
    setItemDelegate(nullptr);
}

// The list keeps only the pointer, so the images must live for as long as they are set here. Null
// goes back to the style's own check box and its size.
void TSymbolCheckListBox::SetImages(TImageList* Images) {
    images_ = Images;
    GetCheckSize();
    viewport()->update();
}

void TSymbolCheckListBox::GetCheckSize() {
    if (images_) {
        items_->SetCheckSize(images_->Width, images_->Height);
    } else {
        items_->SetCheckSize(style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this),
                             style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this));
    }
}

void TSymbolCheckListBox::ResetItemHeight() {
    itemHeight_ = fontMetrics().size(Qt::TextSingleLine, QStringLiteral("Wg")).height();
    // The rows were laid out with the old height, so a repaint alone would leave them in their old
    // places.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void TSymbolCheckListBox::changeEvent(QEvent* event) {
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        ResetItemHeight();
    } else if (event->type() == QEvent::StyleChange) {
        GetCheckSize();
    }
}

// Switching the mode drops the selection but keeps the focus. With rows 2 to 5 selected and the
// focus on 4, going to single selection leaves just row 4 selected; going to multiple selection
// leaves nothing selected.
void TSymbolCheckListBox::SetMultiSelect(bool MultiSelect) {
    if (MultiSelect == this->MultiSelect()) {
        return;
    }
    const QModelIndex focused = currentIndex();
    selectionModel()->clearSelection();
    setSelectionMode(MultiSelect ? ExtendedSelection : SingleSelection);
    if (focused.isValid()) {
        selectionModel()->setCurrentIndex(focused, MultiSelect
                                                       ? QItemSelectionModel::NoUpdate
                                                       : QItemSelectionModel::ClearAndSelect);
    }
}

void TSymbolCheckListBox::SetDragAutomatic(bool Automatic) {
    setDragEnabled(Automatic);
    setDragDropMode(Automatic ? DragOnly : NoDragDrop);
}

// Qt's own drag is not run: OnStartDrag takes its place, and without a handler nothing is dragged.
void TSymbolCheckListBox::startDrag(Qt::DropActions) {
    // Lets mouseReleaseEvent recognise the release that belongs to this drag.
    dragged_ = true;
    if (OnStartDrag) {
        // What a drop inside the drag selects is its handler's doing, not the user's, so
        // it raises no OnClick of its own.
        const int input = std::exchange(userInput_, 0);
        OnStartDrag();
        // The drag starts inside the AsUserInput of a mouse move, which still has to count this
        // depth down again.
        userInput_ = input;
        selectionMoved_ = false;
    }
}

// Repaints just the one-pixel line at the old and the new place. An index outside the list, such
// as -1, shows no line, and the range is tested for the old index too, as rows may have gone since
// it was set.
void TSymbolCheckListBox::SetDropLine(int Index) {
    if (Index == dropLine_) {
        return;
    }
    const auto lineArea = [this](int row) {
        const QRect item = ItemRect(row);
        return QRect(item.left(), item.bottom(), item.width(), 1);
    };
    if (dropLine_ >= 0 && dropLine_ < items_->Count()) {
        viewport()->update(lineArea(dropLine_));
    }
    dropLine_ = Index;
    if (dropLine_ >= 0 && dropLine_ < items_->Count()) {
        viewport()->update(lineArea(dropLine_));
    }
}

bool TSymbolCheckListBox::MultiSelect() const {
    return selectionMode() == ExtendedSelection;
}

// In single selection Qt can keep a focused row that is not selected, which counts here as no
// item. In multiple selection the focus alone decides, selected or not.
int TSymbolCheckListBox::ItemIndex() const {
    const QModelIndex focused = currentIndex();
    if (!focused.isValid() || (!MultiSelect() && !selectionModel()->isSelected(focused))) {
        return -1;
    }
    return focused.row();
}

void TSymbolCheckListBox::SetItemIndex(int Index) {
    const QModelIndex target = model_->index(Index);
    if (MultiSelect()) {
        // An Index outside the list, such as -1, gives an invalid target: this takes the focus
        // away and leaves the selection as it is.
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    } else if (target.isValid()) {
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    } else {
        // Single selection ties focus and selection together, so both go.
        selectionModel()->clear();
    }
}

bool TSymbolCheckListBox::Selected(int Index) const {
    return selectionModel()->isSelected(model_->index(Index));
}

void TSymbolCheckListBox::SetSelected(int Index, bool Selected) {
    const QModelIndex target = model_->index(Index);
    if (!target.isValid()) {
        throw EListError(Index);
    }
    // Selecting goes through the current index here, so that the row selected before is replaced
    // and ItemIndex follows. A plain Select would add a second row.
    if (!MultiSelect() && Selected) {
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
        return;
    }
    selectionModel()->select(target, Selected ? QItemSelectionModel::Select
                                              : QItemSelectionModel::Deselect);
}

int TSymbolCheckListBox::SelCount() const {
    int count = 0;
    for (const auto& [first, last] : SelectedRanges()) {
        count += last - first + 1;
    }
    return count;
}

// The result is ascending, and between two ranges lies at least one unselected row.
// InvertSelection and DeleteItems rely on both.
std::vector<std::pair<int, int>> TSymbolCheckListBox::SelectedRanges() const {
    std::vector<std::pair<int, int>> ranges;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (range.isValid()) {
            ranges.emplace_back(range.top(), range.bottom());
        }
    }
    std::sort(ranges.begin(), ranges.end());
    // Neighbouring and overlapping ranges become one.
    size_t kept = 0;
    // Merges in place: kept never runs ahead of the range being read, so nothing unread is
    // overwritten. The sorted ranges 1-2, 3-4 and 8-9 become 1-4 and 8-9.
    for (const auto& range : ranges) {
        if (kept > 0 && range.first <= ranges[kept - 1].second + 1) {
            ranges[kept - 1].second = std::max(ranges[kept - 1].second, range.second);
        } else {
            ranges[kept++] = range;
        }
    }
    ranges.resize(kept);
    return ranges;
}

std::vector<int> TSymbolCheckListBox::SelectedRows() const {
    std::vector<int> rows;
    for (const auto& [first, last] : SelectedRanges()) {
        for (int row = first; row <= last; ++row) {
            rows.push_back(row);
        }
    }
    return rows;
}

void TSymbolCheckListBox::SelectRanges(const std::vector<std::pair<int, int>>& Ranges) {
    // Emptied first: Qt compares an old and a new selection range by range.
    selectionModel()->clearSelection();
    QItemSelection selection;
    for (const auto& [first, last] : Ranges) {
        selection.select(model_->index(first), model_->index(last));
    }
    // The ranges go to Qt in one call, so it reports one change for them instead of one per range.
    // The focus does not move.
    if (!selection.isEmpty()) {
        selectionModel()->select(selection, QItemSelectionModel::Select);
    }
}

void TSymbolCheckListBox::SelectAll() {
    if (MultiSelect() && items_->Count() > 0) {
        SelectRanges({{0, items_->Count() - 1}});
    }
}

void TSymbolCheckListBox::InvertSelection() {
    if (!MultiSelect()) {
        return;
    }
    // Collects the gaps between the selected ranges, with next as the first row not yet dealt
    // with. Of 10 rows with 2-4 and 7-9 selected, 0-1 and 5-6 result; next ends at 10, so no tail
    // is added.
    std::vector<std::pair<int, int>> inverted;
    int next = 0;
    for (const auto& [first, last] : SelectedRanges()) {
        if (first > next) {
            inverted.emplace_back(next, first - 1);
        }
        next = last + 1;
    }
    if (next < items_->Count()) {
        inverted.emplace_back(next, items_->Count() - 1);
    }
    SelectRanges(inverted);
}

void TSymbolCheckListBox::ClearSelection() {
    selectionModel()->clearSelection();
}

// Rows must be ascending and without repeats, because the position reached in it also serves as
// the number of removed rows above the current one.
void TSymbolCheckListBox::DeleteItems(const std::vector<int>& Rows) {
    if (Rows.empty()) {
        return;
    }
    if (!MultiSelect()) {
        items_->DeleteItems(Rows);
        return;
    }
    // The selection of the rows that stay, moved up past the removed ones. Qt would split
    // a selected range at every removed row inside it, and every further removal would
    // walk all the pieces.
    const std::vector<std::pair<int, int>> before = SelectedRanges();
    std::vector<std::pair<int, int>> kept;
    size_t removed = 0;
    // Walks the selection and the removed rows side by side. With 2-8 selected and rows 4 and 5
    // removed, 2-3 is kept first, 4 and 5 are skipped, and 6-8 moves up by two to 4-6. That
    // touches 2-3, so the result is the single range 2-6.
    for (auto [first, last] : before) {
        while (first <= last) {
            while (removed < Rows.size() && Rows[removed] < first) {
                ++removed;
            }
            const int shift = static_cast<int>(removed);
            if (removed < Rows.size() && Rows[removed] == first) {
                ++first;
                continue;
            }
            const int end = removed < Rows.size() ? std::min(last, Rows[removed] - 1) : last;
            if (!kept.empty() && kept.back().second == first - shift - 1) {
                kept.back().second = end - shift;
            } else {
                kept.emplace_back(first - shift, end - shift);
            }
            first = end + 1;
        }
    }
    selectionModel()->clearSelection();
    try {
        items_->DeleteItems(Rows);
    } catch (...) {
        SelectRanges(before); // rows outside the list: nothing was removed
        throw;
    }
    SelectRanges(kept);
}

int TSymbolCheckListBox::ItemAtPos(const QPoint& Pos) const {
    const QModelIndex at = indexAt(Pos);
    return at.isValid() ? at.row() : -1;
}

// In viewport coordinates, so the result changes with scrolling and must not be kept.
QRect TSymbolCheckListBox::ItemRect(int Index) const {
    return visualRect(model_->index(Index));
}

TRect TSymbolCheckListBox::MarkColumn(int Index) const {
    const QRect row = ItemRect(Index);
    return Bounds(row.left(), row.top(), GetCheckWidth(), row.height());
}

QRect TSymbolCheckListBox::MarkArea(int Index) const {
    const TRect column = MarkColumn(Index);
    return ToQRect(column).united(ToQRect(items_->CheckRect(column)));
}

void TSymbolCheckListBox::InvalidateCheck(int Index) {
    viewport()->update(MarkArea(Index));
}

void TSymbolCheckListBox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                      const QList<int>& roles) {
    QListView::dataChanged(topLeft, bottomRight, roles);
    // The list repaints all of its area for a range; a mark may reach beyond its row.
    if (topLeft.row() == bottomRight.row()) {
        InvalidateCheck(topLeft.row());
    } else {
        viewport()->update();
    }
}

void TSymbolCheckListBox::DrawCheck(QPainter& Painter, const TRect& Rect,
                                    TCheckBoxState State) const {
    const QRect mark = ToQRect(items_->CheckRect(Rect));
    if (images_) {
        // Any state other than checked and unchecked takes image 2. If the image list has no such
        // entry, the mark is left out and the style's box does not step in.
        const size_t image = State == cbChecked ? 0 : State == cbUnchecked ? 1 : 2;
        if (image < images_->Images.size()) {
            Painter.drawPixmap(mark.topLeft(), images_->Images[image]);
        }
        return;
    }
    QStyleOptionButton box;
    box.initFrom(this);
    box.rect = mark;
    // Added to the flags that initFrom has set, such as enabled; a plain assignment would lose
    // them.
    box.state |= State == cbChecked     ? QStyle::State_On
                 : State == cbUnchecked ? QStyle::State_Off
                                        : QStyle::State_NoChange;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &Painter, this);
}

void TSymbolCheckListBox::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    const int count = items_->Count();
    if (count == 0) {
        return;
    }
    // Marks come after the rows: a mark higher than its row reaches into its neighbours,
    // which must not paint over it.
    const QRect area = event->rect();
    // How far above the repainted area a row may lie and still have its mark reach into it: with
    // marks 16 and rows 14 high, 3 pixels.
    const int reach = std::max(0, items_->CheckHeight() - itemHeight_) + 1;
    const int at = ItemAtPos(QPoint(0, std::max(0, area.top() - reach)));
    QPainter painter(viewport());
    // Starts one row early to be sure of the neighbour's mark. Where the point lies below the
    // rows, at is -1, and only the last row's mark can still reach into the area.
    for (int row = at >= 0 ? std::max(0, at - 1) : count - 1; row < count; ++row) {
        const QRect mark = MarkArea(row);
        if (mark.top() > area.bottom()) {
            break;
        }
        if (mark.intersects(area)) {
            DrawCheck(painter, MarkColumn(row), items_->GetState(row));
        }
    }
    // The insertion line of a move, over everything.
    if (dropLine_ >= 0 && dropLine_ < count) {
        const QRect item = ItemRect(dropLine_);
        painter.fillRect(QRect(item.left(), item.bottom(), item.width(), 1), Qt::black);
    }
}

// Runs handling as the user's doing. Calls may nest, and only the outermost one resets the note
// and raises OnClick, so an arrow key that changes both focus and selection gives one click. The
// depth is back at 0 when OnClick runs, so what its handler selects is not taken for the user's.
template <typename F> void TSymbolCheckListBox::AsUserInput(F&& handling) {
    const bool outer = userInput_ == 0;
    if (outer) {
        selectionMoved_ = false;
    }
    ++userInput_;
    handling();
    --userInput_;
    if (outer && selectionMoved_ && OnClick) {
        selectionMoved_ = false;
        OnClick();
    }
}

void TSymbolCheckListBox::HandlePress(QMouseEvent* event, bool doubleClick) {
    const QPoint pos = event->position().toPoint();
    const int row = ItemAtPos(pos);
    // Worked out before the selection and the handlers below, which may scroll or change the list.
    // The button is not asked here, so a press with any of them in the mark column can toggle.
    const bool toggled = row >= 0 && items_->InMarkColumn(pos.x() - ItemRect(row).left()) &&
                         items_->ToggleClickCheck(row);
    // Only the left button selects, as in the platform's list box.
    if (event->button() == Qt::LeftButton) {
        // A double click is passed on as a plain press, so its second click selects like the
        // first.
        QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->scenePosition(),
                          event->globalPosition(), event->button(), event->buttons(),
                          event->modifiers(), event->pointingDevice());
        AsUserInput([&] { QListView::mousePressEvent(&press); });
    }
    if (OnMouseDown) {
        OnMouseDown(event->button(), event->modifiers(), pos);
    }
    // A double click that toggled a mark has done its work and does not also count as one on the
    // item.
    if (doubleClick && !toggled && event->button() == Qt::LeftButton && OnDblClick) {
        OnDblClick();
    }
}

void TSymbolCheckListBox::mousePressEvent(QMouseEvent* event) {
    // A flag left by an earlier drag would make the release of this press disappear.
    dragged_ = false;
    HandlePress(event, false);
}

void TSymbolCheckListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    HandlePress(event, true);
}

void TSymbolCheckListBox::mouseMoveEvent(QMouseEvent* event) {
    // With the button held, this can extend the selection or start a drag, and the whole drag then
    // runs inside this call.
    AsUserInput([&] { QListView::mouseMoveEvent(event); });
}

void TSymbolCheckListBox::mouseReleaseEvent(QMouseEvent* event) {
    // The release that ends a drag belongs to the drag (the platform's drag loop takes it):
    // the rows it moved keep their selection.
    if (event->button() != Qt::LeftButton || std::exchange(dragged_, false)) {
        return;
    }
    AsUserInput([&] { QListView::mouseReleaseEvent(event); });
}

void TSymbolCheckListBox::keyPressEvent(QKeyEvent* event) {
    AsUserInput([&] { QListView::keyPressEvent(event); });
    // Comes after Qt's handling, so an OnClick raised by the key still sees the old mark. The
    // focused row is taken directly and not through ItemIndex, so in single selection it toggles
    // even when it is not selected.
    if (event->key() == Qt::Key_Space) {
        const QModelIndex focused = currentIndex();
        if (focused.isValid()) {
            items_->ToggleClickCheck(focused.row());
        }
    }
}

} // namespace vistrel
