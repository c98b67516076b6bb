#pragma once
// The frame both wizards share: pages with hidden tabs, one shown at a time and found by
// their component names, most of them with a side picture at their left; below them a bar
// with Back, Cancel and Next. The window is laid out from the font: as large as it was
// designed (427 x 300), larger where a text needs it, and centred on the screen. No button
// is a default one: Enter, like Space, presses the button with the focus, and the focus
// starts on Next, so neither key leaves the wizard by surprise.

#include <QDialog>

#include <string_view>

class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QStackedWidget;

namespace vistrel {

// A button at least as large as the wizards' buttons (75 x 25).
QPushButton* WizardButton(const char* Name, const char* Text);
// A page's text: plain, wrapped to the page's width.
QLabel* WizardParagraph(const QString& Text);
// A page's heading: such a text in bold, Scale times the font's size.
QLabel* WizardHeading(const QString& Text, qreal Scale);

class TWizardFrame : public QDialog {
public:
    QStackedWidget* PageControl = nullptr;
    QPushButton* BackBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* NextBtn = nullptr;

    // The page of that component name becomes the shown one; without one the page stays.
    void ShowPage(std::string_view Name);

protected:
    TWizardFrame(const char* Name, const char* Caption, QWidget* parent);

    // A page for PageControl: the JPEG resource SidePicture (none when null) stretched into
    // a lowered 145 x 239 panel at its left, named after the page with "Image" appended;
    // Content beside it.
    static QWidget* Page(const char* Name, const char* SidePicture, QLayout* Content);

    enum class CancelPlace { Left, BetweenBackAndNext };
    // The bar below the pages, under a line; called once the pages are built. Back and Next
    // stand at the right, Cancel where asked; they are made from left to right, the order
    // Tab walks them in.
    void AddButtonBar(CancelPlace Place);
    // One more button at the bar's right end.
    QPushButton* AddBarButton(const char* Name, const char* Text);
    // Sizes the window for its pages, called last: as designed, wider and taller where a
    // text needs it (a tab's among them), centred on the screen.
    void FitFrame();
    // Called once the wizard has set Next's state for the first page.
    void FocusNext();

    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* barPanel_ = nullptr;
    QHBoxLayout* bar_ = nullptr;
};

} // namespace vistrel
