/*
 * Shows one picture at full size in a modal window around a scroll box. ShowPicture loads the file
 * into Image1 and passes on to Execute, which has FormActivate fit the image widget and the window
 * to the picture before the modal loop starts. The constructor registers the window in the global
 * PreviewForm, and the destructor clears it again.
 */
#include "editor/views/preview_form.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/views/centre_on_screen.h"
#include "engine/views/image_control.h"
#include "engine/views/window_placement.h"

namespace vistrel {

TPreviewForm* PreviewForm = nullptr;

TPreviewForm::TPreviewForm(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint) {
    PreviewForm = this;
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(QStringLiteral("Vorschau"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ScrollBox1->setLineWidth(BoxBorder);
    ScrollBox1->setAlignment(Qt::AlignCenter);
    ScrollBox1->setWidgetResizable(false);
    layout->addWidget(ScrollBox1);
    Image1 = new TImage;
    Image1->setObjectName(QStringLiteral("Image1"));
    ScrollBox1->setWidget(Image1);
    // An explicit minimum keeps the layout from imposing the scroll area's own one, so the window
    // can shrink to a tiny picture.
    setMinimumSize(1, 1);
    CentreOnScreen(*this);
}

TPreviewForm::~TPreviewForm() {
    // A window made later has taken over the pointer and must keep it.
    if (PreviewForm == this) {
        PreviewForm = nullptr;
    }
}

void TPreviewForm::ShowPicture(const std::string& FileName, const std::string& ShowFileName) {
    Image1->resize(400, 300); // the size of an error picture
    LoadPictureIntoImage(FileName, ShowFileName, *Image1);
    Execute();
}

int TPreviewForm::Execute() {
    FormActivate();
    return exec();
}

void TPreviewForm::FormActivate() {
    Image1->PictureChanged();
    const QSize picture(Image1->Picture.Width(), Image1->Picture.Height());
    // The scroll area leaves its widget's size alone, so the image gets the picture's size here.
    Image1->resize(picture);
    // Never narrower than its title bar wants; a smaller picture stands centred in it.
    const QSize full =
        (picture + QSize(2 * BoxBorder, 2 * BoxBorder)).expandedTo(QSize(TitleBarWidth(*this), 1));
    // An 800 by 600 picture gives at most 804 by 604, unless the title bar wants more width.
    setMaximumSize(full);
    // The first size also stays within the screen's free area, frame included.
    resize(full.boundedTo(FreeScreenArea().size().shrunkBy(FrameMarginsOf(*this)))
               .expandedTo(QSize(1, 1)));
    // The scroll bars outlive a showing, so the next picture would otherwise open at the old
    // position.
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
}

} // namespace vistrel
