/*
 * Shows a SymbolCheckList in a Qt list view, with the marks painted by the control itself. Model
 * observes the items and turns their changes into Qt's model signals, while Delegate moves the
 * text right to leave the mark column free. Mouse and keyboard events run through AsUserInput,
 * which watches the selection model during Qt's handling and raises OnClick afterwards; selection
 * changes made by the program outside it raise none. Mark geometry comes from the items, whose
 * check size must follow the image list or the style.
 */
#include "editor/views/symbol_check_list_box.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

#include "engine/views/image_control.h"
#include "platform/exceptions.h"

namespace vistrel {

namespace {

// Passes width and height because QRect counts its right edge in: Left 2 and Width 10 give right()
// 11, not 12.
QRect ToQRect(const TRect& r) {
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

} // namespace

// The items as Qt's views see them: texts only; the marks are drawn by the list itself.
class TSymbolCheckListBox::Model final : public QAbstractListModel, public SymbolCheckListObserver {
public:
    // The items hold a plain pointer to this model from here until the destructor takes it back,
    // so they must outlive it.
    explicit Model(SymbolCheckList& items) : items_(items) { items_.SetObserver(this); }
    ~Model() override { items_.SetObserver(nullptr); }

    int rowCount(const QModelIndex& parent) const override {
        // Only the invisible root has rows; a flat list must report none beneath an item.
        return parent.isValid() ? 0 : items_.Count();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Roles other than the text get nothing, the check state included, so Qt draws no check
        // box of its own beside ours.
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

    // Qt requires each Begin call before the items change and its End call after, or its views and
    // persistent indexes get out of step.
    void BeginInsert(int First, int Last) override { beginInsertRows({}, First, Last); }
    void EndInsert() override { endInsertRows(); }
    void BeginRemove(int First, int Last) override { beginRemoveRows({}, First, Last); }
    void EndRemove() override { endRemoveRows(); }
    void BeginMove(int From, int To) override {
        // Qt wants the row to insert before, counted while the item is still in its old place.
        // Moving 1 to 3 therefore passes 4, while moving 3 to 1 passes 1.
        beginMoveRows({}, From, From, {}, To > From ? To + 1 : To);
    }
    void EndMove() override { endMoveRows(); }
    void BeginReset() override { beginResetModel(); }
    void EndReset() override { endResetModel(); }
    void ItemChanged(int Index) override {
        const QModelIndex changed = index(Index);
        emit dataChanged(changed, changed);
    }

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
        // Only the painting is narrowed. The row's own rectangle still includes the mark column,
        // so a press there still finds the row.
        narrowed.rect.setLeft(option.rect.left() + list_.GetCheckWidth());
        QStyledItemDelegate::paint(painter, narrowed, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize text = QStyledItemDelegate::sizeHint(option, index);
        // Adds the mark column that paint takes away, and replaces the style's height with the
        // list's own.
        return QSize(text.width() + list_.GetCheckWidth(), list_.ItemHeight());
    }

private:
    TSymbolCheckListBox& list_;
};

// Model and delegate refer to what is built before them, so the members must stay declared in the
// order items, model, delegate.
TSymbolCheckListBox::TSymbolCheckListBox(QWidget* parent)
    : QListView(parent), items_(std::make_unique<SymbolCheckList>()),
      model_(std::make_unique<Model>(*items_)), delegate_(std::make_unique<Delegate>(*this)) {
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setItemDelegate(delegate_.get());
    setModel(model_.get());
    // Counts only what happens while AsUserInput is running. Both signals are needed: in extended
    // selection the focus can move without the selection changing, and the other way round.
    const auto noteMoved = [this] {
        if (userInput_ > 0) {
            selectionMoved_ = true;
        }
    };
    // Must follow setModel, which gives the view a new selection model; earlier connections would
    // hang on the old one.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, noteMoved);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, noteMoved);
    GetCheckSize();
    ResetItemHeight();
}

// Members are destroyed before the QListView base, which would otherwise still point to both
// during its own teardown.
TSymbolCheckListBox::~TSymbolCheckListBox() {
    // The view lets go of the model and delegate before they go.
    setModel(nullptr);
    setItemDelegate(nullptr);
}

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
    // Makes the view ask the delegate for row sizes again; a repaint alone would keep the old row
    // positions.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void TSymbolCheckListBox::changeEvent(QEvent* event) {
    QListView::changeEvent(event);
    // The font decides the row height and the style the size of its check boxes, so each change
    // refreshes only what depends on it.
    if (event->type() == QEvent::FontChange) {
        ResetItemHeight();
    } else if (event->type() == QEvent::StyleChange) {
        GetCheckSize();
    }
}

void TSymbolCheckListBox::SetMultiSelect(bool MultiSelect) {
    if (MultiSelect == this->MultiSelect()) {
        return;
    }
    // With rows 2 and 5 selected and the focus on 5, going to single selection leaves 5 selected;
    // going back leaves nothing selected but the focus on 5. Clearing the selection does not touch
    // the current index.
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
    // DragOnly because the view takes no drops itself; what a drag does is up to OnStartDrag.
    setDragDropMode(Automatic ? DragOnly : NoDragDrop);
}

// Qt's own startDrag is not called, so OnStartDrag carries the whole drag. It usually runs inside
// mouseMoveEvent, with userInput_ above zero.
void TSymbolCheckListBox::startDrag(Qt::DropActions) {
    dragged_ = true;
    if (OnStartDrag) {
        // What a drop inside the drag selects is its handler's doing, not the user's, so
        // it raises no OnClick of its own.
        const int input = std::exchange(userInput_, 0);
        OnStartDrag();
        // Restored because the enclosing AsUserInput still has to count down from it.
        userInput_ = input;
        selectionMoved_ = false;
    }
}

void TSymbolCheckListBox::SetDropLine(int Index) {
    if (Index == dropLine_) {
        return;
    }
    // Repaints just the row's last pixel line: a row at top 20 and 16 high has bottom() 35.
    const auto lineArea = [this](int row) {
        const QRect item = ItemRect(row);
        return QRect(item.left(), item.bottom(), item.width(), 1);
    };
    // Rows may have been removed since the line was set, so the old index is checked as well.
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

int TSymbolCheckListBox::ItemIndex() const {
    const QModelIndex focused = currentIndex();
    // In single selection a row can be focused without being selected, which counts as none; in
    // multi-selection the focus alone is enough.
    if (!focused.isValid() || (!MultiSelect() && !selectionModel()->isSelected(focused))) {
        return -1;
    }
    return focused.row();
}

void TSymbolCheckListBox::SetItemIndex(int Index) {
    const QModelIndex target = model_->index(Index);
    // An index out of range, such as -1, gives an invalid target: multi-selection then loses only
    // its focus, single selection both focus and selection.
    if (MultiSelect()) {
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    } else if (target.isValid()) {
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    } else {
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
    // The selection model does not know the view's mode, so a plain Select would add a second
    // selected row. Moving the current index as well keeps ItemIndex in step.
    if (!MultiSelect() && Selected) {
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
        return;
    }
    selectionModel()->select(target, Selected ? QItemSelectionModel::Select
                                              : QItemSelectionModel::Deselect);
}

int TSymbolCheckListBox::SelCount() const {
    return static_cast<int>(selectionModel()->selectedIndexes().size());
}

int TSymbolCheckListBox::ItemAtPos(const QPoint& Pos) const {
    const QModelIndex at = indexAt(Pos);
    return at.isValid() ? at.row() : -1;
}

QRect TSymbolCheckListBox::ItemRect(int Index) const {
    return visualRect(model_->index(Index));
}

TRect TSymbolCheckListBox::MarkColumn(int Index) const {
    const QRect row = ItemRect(Index);
    return Bounds(row.left(), row.top(), GetCheckWidth(), row.height());
}

QRect TSymbolCheckListBox::MarkArea(int Index) const {
    const TRect column = MarkColumn(Index);
    // The mark can be higher than its row: 20 pixels in a row of 16 stick out by 4 in all, and
    // these need repainting too.
    return ToQRect(column).united(ToQRect(items_->CheckRect(column)));
}

void TSymbolCheckListBox::InvalidateCheck(int Index) {
    viewport()->update(MarkArea(Index));
}

void TSymbolCheckListBox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                      const QList<int>& roles) {
    QListView::dataChanged(topLeft, bottomRight, roles);
    // The base class updates the rows' own rectangles, which would leave stale pixels where a mark
    // reaches into a neighbour.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        InvalidateCheck(row);
    }
}

void TSymbolCheckListBox::DrawCheck(QPainter& Painter, const TRect& Rect,
                                    TCheckBoxState State) const {
    const QRect mark = ToQRect(items_->CheckRect(Rect));
    if (images_) {
        const size_t image = State == cbChecked ? 0 : State == cbUnchecked ? 1 : 2;
        // An image list with too few pictures draws nothing for that state rather than reading
        // past its end.
        if (image < images_->Images.size()) {
            Painter.drawPixmap(mark.topLeft(), images_->Images[image]);
        }
        return;
    }
    QStyleOptionButton box;
    box.initFrom(this);
    box.rect = mark;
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
    // How far above the area a row may lie and still have its mark reach in. With marks 20 and
    // rows 16 high this is 5, so for an area starting at 100 the search begins at 95.
    const int reach = std::max(0, items_->CheckHeight() - itemHeight_) + 1;
    const int at = ItemAtPos(QPoint(0, std::max(0, area.top() - reach)));
    QPainter painter(viewport());
    // One row earlier than the hit, to be sure. If no row lies there, the point is below the last
    // one, whose mark may still reach down, so the loop starts with that.
    for (int row = at >= 0 ? std::max(0, at - 1) : count - 1; row < count; ++row) {
        const QRect mark = MarkArea(row);
        // Marks follow each other downwards, so no later one can reach the area either.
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

// Calls may nest, and only the outermost resets the note and raises OnClick, so one user event
// gives at most one. By then the counter is back at zero, and a selection the handler changes
// raises no further OnClick.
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

// The order matters: the mark toggles first, for any button, then Qt selects, and the handlers run
// last and so see both results. The position is taken relative to the row's left edge, which moves
// with horizontal scrolling.
void TSymbolCheckListBox::HandlePress(QMouseEvent* event, bool doubleClick) {
    const QPoint pos = event->position().toPoint();
    const int row = ItemAtPos(pos);
    const bool toggled = row >= 0 && items_->InMarkColumn(pos.x() - ItemRect(row).left()) &&
                         items_->ToggleClickCheck(row);
    // Only the left button selects, as in the platform's list box.
    if (event->button() == Qt::LeftButton) {
        // A double click is passed on as an ordinary press, so its second press selects just like
        // the first.
        QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->scenePosition(),
                          event->globalPosition(), event->button(), event->buttons(),
                          event->modifiers(), event->pointingDevice());
        AsUserInput([&] { QListView::mousePressEvent(&press); });
    }
    if (OnMouseDown) {
        OnMouseDown(event->button(), event->modifiers(), pos);
    }
    // Fast clicking on a mark toggles it press by press and is not taken for a double click on the
    // item.
    if (doubleClick && !toggled && event->button() == Qt::LeftButton && OnDblClick) {
        OnDblClick();
    }
}

void TSymbolCheckListBox::mousePressEvent(QMouseEvent* event) {
    // A new press ends the memory of an earlier drag, or its release would be swallowed below.
    dragged_ = false;
    HandlePress(event, false);
}

void TSymbolCheckListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    HandlePress(event, true);
}

void TSymbolCheckListBox::mouseMoveEvent(QMouseEvent* event) {
    // The move may extend the selection or lead into startDrag, which is why it counts as user
    // input.
    AsUserInput([&] { QListView::mouseMoveEvent(event); });
}

// Releases of other buttons are dropped since Qt never saw their presses. The drag flag is read
// and cleared only for the left button, so a right release in between leaves it standing.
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
    if (event->key() == Qt::Key_Space) {
        // Read after Qt's handling and a possible OnClick, either of which may have moved the
        // focus.
        const QModelIndex focused = currentIndex();
        if (focused.isValid()) {
            items_->ToggleClickCheck(focused.row());
        }
    }
}

} // namespace vistrel
