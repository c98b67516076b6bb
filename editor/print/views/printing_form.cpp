/*
 * Builds the fixed-size progress window of a print run. The constructor measures both texts and
 * places them once; whoever shows the window writes the current page into PageLabel afterwards.
 */
#include "editor/print/views/printing_form.h"

#include <QLabel>

#include <algorithm>

#include "engine/views/centre_on_screen.h"

namespace vistrel {

namespace {

constexpr int kClientWidth = 225;
constexpr int kClientHeight = 73;
constexpr int kMargin = 8;

} // namespace

TPrintingForm::TPrintingForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("PrintingForm"));
    setWindowTitle(QStringLiteral("Drucken"));
    auto* message =
        new QLabel(QStringLiteral("Es wird gedruckt...bitte haben Sie etwas Geduld."), this);
    QFont bold = message->font();
    bold.setBold(true);
    message->setFont(bold);
    message->setAlignment(Qt::AlignCenter);
    PageLabel = new QLabel(this);
    PageLabel->setObjectName(QStringLiteral("PageLabel"));
    PageLabel->setAlignment(Qt::AlignCenter);

    // Room for the widest page line a run can show.
    PageLabel->setText(QStringLiteral("Seite 99999 von 99999"));
    const int width = std::max({kClientWidth, message->sizeHint().width() + 2 * kMargin,
                                PageLabel->sizeHint().width() + 2 * kMargin});
    const int lineHeight = std::max(message->sizeHint().height(), PageLabel->sizeHint().height());
    const int height = std::max(kClientHeight, 2 * lineHeight + 3 * kMargin + kMargin);
    const int top = (height - 2 * lineHeight - kMargin) / 2;
    message->setGeometry(kMargin, top, width - 2 * kMargin, lineHeight);
    PageLabel->setGeometry(kMargin, top + lineHeight + kMargin, width - 2 * kMargin, lineHeight);
    // The sample text served only for measuring; the label keeps its geometry and stays blank
    // until a page is set.
    PageLabel->clear();
    setFixedSize(width, height);
    CentreOnScreen(*this);
}

} // namespace vistrel
