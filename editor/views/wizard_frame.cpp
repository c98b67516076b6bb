/*
 * Provides the common window of the wizards: a stack of pages above a bar with Cancel, Back and
 * Next. A wizard builds its pages with Page, puts them into PageControl, adds the bar and then
 * calls FitFrame, which sizes the window for all of them. ShowPage later switches pages by object
 * name. FitFrame needs the bar's panel and FocusNext its Next button, so AddButtonBar has to run
 * before either.
 */
#include "editor/views/wizard_frame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "engine/views/centre_on_screen.h"
#include "engine/views/image_control.h"
#include "engine/views/jpeg_resource.h"
#include "engine/views/named_control.h"
#include "engine/views/window_flags.h"
#include "platform/graphics/jpeg_image.h"

namespace vistrel {

namespace {

// The designed client area, grown where the desktop's font needs more room.
constexpr int ClientWidth = 427;
constexpr int ClientHeight = 300;
constexpr int SideWidth = 145;
constexpr int SideHeight = 239;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int BarHeight = 34;

} // namespace

QPushButton* WizardButton(const char* Name, const char* Text) {
    auto* button = Named(new QPushButton(QString::fromUtf8(Text)), Name);
    // The larger of text and design wins in each dimension: a hint of 90 by 22 gives 90 by 25.
    button->setMinimumSize(button->sizeHint().expandedTo(QSize(ButtonWidth, ButtonHeight)));
    return button;
}

QLabel* WizardParagraph(const QString& Text) {
    auto* label = new QLabel(Text);
    label->setWordWrap(true);
    // Plain text keeps Qt from reading characters such as "<" as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* WizardHeading(const QString& Text, qreal Scale) {
    QLabel* label = WizardParagraph(Text);
    QFont font = label->font();
    font.setBold(true);
    // Scale is relative to the normal label font: 9 points at 1.5 give 13.5.
    font.setPointSizeF(font.pointSizeF() * Scale);
    label->setFont(font);
    return label;
}

TWizardFrame::TWizardFrame(const char* Name, const char* Caption, QWidget* parent)
    : QDialog(parent, DialogWindowFlags) {
    setObjectName(QString::fromUtf8(Name));
    setWindowTitle(QString::fromUtf8(Caption));
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    PageControl = Named(new QStackedWidget, "PageControl");
    frame->addWidget(PageControl, 1);
}

// Returns the page without adding it to PageControl; that is left to the caller. Name becomes the
// object name by which ShowPage finds the page, and Content passes to the page's layout. A null
// SidePicture leaves the picture panel out, and the content takes the full width.
QWidget* TWizardFrame::Page(const char* Name, const char* SidePicture, QLayout* Content) {
    auto* page = Named(new QWidget, Name);
    auto* row = new QHBoxLayout(page);
    if (SidePicture != nullptr) {
        auto* panel = new QFrame;
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFixedSize(SideWidth, SideHeight);
        auto* image = new TImage(panel);
        image->setObjectName(QString::fromUtf8(Name) + QStringLiteral("Image"));
        image->Stretch = true;
        const int border = panel->frameWidth();
        // Keeps the picture inside the sunken frame: with a frame width of 1 it is 143 by 237 at
        // (1, 1).
        image->setGeometry(border, border, SideWidth - 2 * border, SideHeight - 2 * border);
        std::unique_ptr<TJPEGImage> jpeg;
        LoadJPEGResource(SidePicture, jpeg);
        image->Picture.Assign(jpeg.get());
        image->PictureChanged();
        row->addWidget(panel, 0, Qt::AlignTop);
    }
    row->addLayout(Content, 1);
    return page;
}

void TWizardFrame::ShowPage(std::string_view Name) {
    // A string_view need not end in a null character, so the length is passed along.
    const QString name = QString::fromUtf8(Name.data(), static_cast<qsizetype>(Name.size()));
    // Searching direct children only keeps a control inside a page from being taken for a page. An
    // unknown name leaves the current page showing.
    if (auto* page = PageControl->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) {
        PageControl->setCurrentWidget(page);
    }
}

void TWizardFrame::AddButtonBar(CancelPlace Place) {
    // Made inside the window, so that its margins are those of the pages.
    auto* panel = Named(new QWidget(this), "BottomPanel");
    auto* column = new QVBoxLayout(panel);
    QMargins margins = column->contentsMargins();
    margins.setTop(0);
    column->setContentsMargins(margins);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);
    // Has to exist before the first AddBarButton, which appends to it.
    bar_ = new QHBoxLayout;
    column->addLayout(bar_);
    layout()->addWidget(panel);
    barPanel_ = panel;
    if (Place == CancelPlace::Left) {
        CancelBtn = AddBarButton("CancelBtn", "&Abbrechen");
    }
    // The stretch takes up the spare width, so a Cancel button added before it stays at the left
    // edge and the later buttons go to the right.
    bar_->addStretch(1);
    BackBtn = AddBarButton("BackBtn", "&Zurück");
    if (Place == CancelPlace::BetweenBackAndNext) {
        CancelBtn = AddBarButton("CancelBtn", "&Abbrechen");
    }
    NextBtn = AddBarButton("NextBtn", "&Weiter");
}

QPushButton* TWizardFrame::AddBarButton(const char* Name, const char* Text) {
    QPushButton* button = WizardButton(Name, Text);
    bar_->addWidget(button);
    return button;
}

// Call this last: it reaches only the buttons and tabs that already exist, and measures only the
// pages already added.
void TWizardFrame::FitFrame() {
    // No button of the pages or the bar is a default one (see keyPressEvent).
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
    }
    // Tabs show their texts whole rather than behind scroll arrows.
    for (auto* tabs : findChildren<QTabWidget*>()) {
        tabs->setUsesScrollButtons(false);
    }
    // The bar as high as designed, but never below what its line and buttons need: a fixed
    // minimum under its layout's own would let a tall page squeeze it.
    barPanel_->setMinimumHeight(std::max(BarHeight, barPanel_->layout()->minimumSize().height()));
    QLayout* frame = layout();
    const QSize least = frame->totalMinimumSize();
    const int width = std::max(ClientWidth, least.width());
    // Wrapped text needs more height the narrower it is, so the width is settled first. With a
    // least size of 450 by 280 and a height of 320 for that width, the window becomes 450 by 320.
    // A layout without such a dependency reports -1, which the maximum ignores.
    const int height = std::max({ClientHeight, least.height(), frame->totalHeightForWidth(width)});
    setMinimumSize(width, height);
    resize(width, height);
    CentreOnScreen(*this);
}

// While Next is disabled the focus stays where it is.
void TWizardFrame::FocusNext() {
    if (NextBtn->isEnabled()) {
        NextBtn->setFocus();
    }
}

void TWizardFrame::keyPressEvent(QKeyEvent* event) {
    // Enter presses the button with the focus; with no default button, Enter in an edit
    // stays the edit's.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && button != nullptr &&
        button->isEnabled()) {
        button->click();
        // The key is used up here; others, such as Escape, still get the usual dialog handling
        // below.
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vistrel
