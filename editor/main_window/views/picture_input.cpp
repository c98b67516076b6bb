/*
 * Connects the picture widgets of the form to the command objects. The constructor hooks up
 * signals and list callbacks, and installs this object as event filter for input that has no
 * signal here: keys on the list, moves over its rows, the mouse on the preview image and a click
 * on the colour panel. Qt's buttons, modifiers and positions are translated first, and each call
 * into the commands then runs inside the window's RunGuarded. The filter's return value decides
 * whether the widget still sees the event.
 */
#include "editor/main_window/views/picture_input.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "editor/main_window/main_window_controller.h"
#include "editor/main_window/open_pictures.h"
#include "editor/main_window/picture_commands.h"
#include "editor/main_window/views/qx_form.h"
#include "editor/main_window/views/symbol_check_list_box.h"
#include "platform/qt/virtual_keys.h"

namespace vistrel {

namespace {

// Buttons beyond the three, such as back and forward, become Other, and so does NoButton.
MouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::Other;
    }
}

// Takes the state after the event, as Qt reports it: pressing left with Shift down gives Left and
// Shift true, while releasing left gives Left false. That is why press and release also pass the
// button that changed.
PointerState HeldOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    PointerState held;
    held.Left = buttons.testFlag(Qt::LeftButton);
    held.Right = buttons.testFlag(Qt::RightButton);
    held.Middle = buttons.testFlag(Qt::MiddleButton);
    held.Shift = modifiers.testFlag(Qt::ShiftModifier);
    held.Ctrl = modifiers.testFlag(Qt::ControlModifier);
    held.Alt = modifiers.testFlag(Qt::AltModifier);
    return held;
}

TPoint PointOf(const QMouseEvent& event) {
    // Positions are fractional in Qt 6 and are rounded to the nearest pixel: (10.6, 4.2) becomes
    // (11, 4).
    const QPoint at = event.position().toPoint();
    return {at.x(), at.y()};
}

} // namespace

PictureInput::PictureInput(TQXForm& Form, MainWindowController& Window, PictureCommands& Commands)
    : form_(Form), window_(Window), commands_(Commands) {
    // Refers to a member of commands_, not to a local object, so the lambdas below may keep it
    // after the constructor ends.
    PictureListEditing& editing = commands_.Editing;
    // clicked, never toggled: a box set from code reaches no setter.
    const std::pair<QCheckBox*, void (PictureListEditing::*)(bool)> boxes[] = {
        {form_.ShowImageCheck, &PictureListEditing::ShowImageCheckClick},
        {form_.ZoomImageCheck, &PictureListEditing::ZoomImageCheckClick},
        {form_.KeepProportionsCheck, &PictureListEditing::KeepProportionsCheckClick},
        {form_.CenterImageCheck, &PictureListEditing::CenterImageCheckClick},
        {form_.ShowCommentCheck, &PictureListEditing::ShowCommentCheckClick},
    };
    for (const auto& [box, handler] : boxes) {
        // The member pointer is copied into the lambda under its own name, since a structured
        // binding can't be captured directly in C++17. The checked argument is the box's state
        // after the click.
        connect(box, &QCheckBox::clicked, this, [this, &editing, handler = handler](bool checked) {
            window_.RunGuarded([&] { (editing.*handler)(checked); });
        });
    }
    connect(form_.BgColorBtn, &QPushButton::clicked, this,
            [this, &editing] { window_.RunGuarded([&] { editing.BgColorBtnClick(); }); });
    // The window fills the memo with its signals blocked, so this is the user's edit.
    connect(form_.CommentsMemo, &QPlainTextEdit::textChanged, this, [this, &editing] {
        // The signal carries no text, so the whole memo is read again at each change.
        const std::string text = form_.CommentsMemo->toPlainText().toStdString();
        window_.RunGuarded([&] { editing.CommentsMemoChange(text); });
    });

    TSymbolCheckListBox& list = *form_.PicListBox;
    // The list's callbacks are plain function members that hold this pointer; unlike the
    // connections above they don't end by themselves with this object, so it must live as long as
    // the list can call them.
    list.OnMouseDown = [this](Qt::MouseButton Button, Qt::KeyboardModifiers, const QPoint& Pos) {
        const int item = form_.PicListBox->ItemAtPos(Pos);
        window_.RunGuarded([&] { commands_.Preview.PicListBoxMouseDown(ButtonOf(Button), item); });
    };
    list.OnDblClick = [this] { window_.RunGuarded([&] { commands_.PicListBoxDblClick(); }); };
    list.OnClick = [this] { window_.PicListBoxClick(); };
    // ToggleClickCheck raises this after the mark has changed, so the handler finds the new state
    // in the list. SetChecked doesn't raise it, so marks set from code don't come through here.
    list.Items().OnClickCheck = [this, &editing](int Index) {
        window_.RunGuarded([&] { editing.PicListBoxClickCheck(Index); });
    };
    // The main window's list opens its popup itself and selects nothing on a right click.
    list.setContextMenuPolicy(Qt::PreventContextMenu);
    // Without tracking, Qt sends moves only while a button is down, and the handler for the row
    // under the pointer would miss plain hovering.
    list.viewport()->setMouseTracking(true);
    // Keys arrive at the list and mouse events at its viewport, so both need the filter.
    list.installEventFilter(this);
    list.viewport()->installEventFilter(this);
    form_.PreviewImage->setMouseTracking(true);
    form_.PreviewImage->installEventFilter(this);
    form_.BGColorPanel->installEventFilter(this);
}

bool PictureInput::eventFilter(QObject* watched, QEvent* event) {
    TSymbolCheckListBox& list = *form_.PicListBox;
    if (watched == &list && event->type() == QEvent::KeyPress) {
        const uint16_t pressed = VirtualKeyOf(static_cast<QKeyEvent&>(*event));
        // Passed by reference: the handler sets it to 0 to consume the key, and the untouched copy
        // in pressed shows whether there was a key to consume. A code that was 0 from the start
        // would otherwise look consumed and never reach the list.
        uint16_t key = pressed;
        window_.RunGuarded([&] { PicListBoxKeyDown(key, window_.List(), window_.ShowFileName); });
        // A key the handler consumed (Enter) never reaches the list.
        return pressed != 0 && key == 0;
    }
    if (watched == list.viewport() && event->type() == QEvent::MouseMove) {
        const int item = list.ItemAtPos(static_cast<QMouseEvent&>(*event).position().toPoint());
        window_.RunGuarded([&] { commands_.Preview.PicListBoxMouseMove(item); });
        // The list still gets the move; the preview only listens in.
        return false;
    }
    if (watched == form_.PreviewImage) {
        return PreviewMouse(*event);
    }
    // The type test must come before the cast, as only a mouse event has a button. The panel acts
    // on the release of the left button, with the same handler as the colour button.
    if (watched == form_.BGColorPanel && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent&>(*event).button() == Qt::LeftButton) {
        window_.RunGuarded([&] { commands_.Editing.BgColorBtnClick(); });
        return true;
    }
    return false;
}

bool PictureInput::PreviewMouse(QEvent& event) {
    const QEvent::Type type = event.type();
    // Other events, painting among them, go on to the widget; the cast below relies on this test.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto& mouse = static_cast<QMouseEvent&>(event);
    // A move has no button of its own, so its handler gets only the held state; press and release
    // get both.
    const PointerState held = HeldOf(mouse.buttons(), mouse.modifiers());
    const TPoint point = PointOf(mouse);
    PicturePreview& preview = commands_.Preview;
    window_.RunGuarded([&] {
        if (type == QEvent::MouseButtonPress) {
            preview.PreviewImageMouseDown(ButtonOf(mouse.button()), held, point);
        } else if (type == QEvent::MouseMove) {
            preview.PreviewImageMouseMove(held, point);
        } else {
            preview.PreviewImageMouseUp(ButtonOf(mouse.button()), held, point);
        }
    });
    // Handled presses, moves and releases stop here, so the image widget doesn't process them too.
    return true;
}

} // namespace vistrel
