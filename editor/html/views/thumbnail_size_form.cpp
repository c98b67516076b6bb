/*
 * Lets the user pick a thumbnail size, proportions, shadow and compression, with all values held
 * by controller_. Each size or shadow input is handed to the controller first, then Refresh
 * rereads the whole state, so one input can alter several widgets. Refresh silences the spin boxes
 * while it writes to them, since they would otherwise report its values as new input. OK closes
 * the dialog only when the controller agrees.
 */
#include "editor/html/views/thumbnail_size_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor/html/views/dialog_layout.h"
#include "engine/views/window_flags.h"
#include "platform/qt/context_help.h"

namespace vistrel {

TThumbNailSizeDlg::TThumbNailSizeDlg(THTMLAssistentController& Wizard, QWidget* parent)
    : QDialog(parent, DialogWindowFlags), controller_(Wizard) {
    setObjectName(QStringLiteral("ThumbNailSizeDlg"));
    setWindowTitle(QStringLiteral("Thumbnaileinstellungen"));
    auto* outer = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* group =
        Named(new QGroupBox(QString::fromUtf8(" Größe eines Thumbnails (in Bildpunkten/Pixeln): ")),
              "ThumbNailSizeGroupBox");
    auto* items = new QVBoxLayout(group);
    ThumbNailSizeGroup = new QButtonGroup(this);
    int id = 0;
    for (const std::string& item : TThumbNailSizeController::Items()) {
        auto* radio = new QRadioButton(QString::fromStdString(item));
        radio->setObjectName(QStringLiteral("ThumbNailSize%1").arg(id));
        // Ids count up from 0 in the order of Items(), so an id is the item's index: the click
        // handler passes it to the controller and Refresh looks the button up by ItemIndex().
        ThumbNailSizeGroup->addButton(radio, id++);
        items->addWidget(radio);
    }
    top->addWidget(group);

    auto* sizes = new QGridLayout;
    auto* note =
        new QLabel(QStringLiteral("Je größer das Bild ist, desto länger ist die Ladezeit."));
    note->setWordWrap(true);
    sizes->addWidget(note, 0, 0, 1, 2);
    const int maxSide = TThumbNailSizeController::MaxSide;
    ThumbNailWidthEdit = Named(new QSpinBox, "ThumbNailWidthEdit");
    // The ranges are set before any signal is connected. A new spin box stands at 0, so a minimum
    // of 1 changes its value at once, which must not reach the controller as input.
    ThumbNailWidthEdit->setRange(1, maxSide);
    ThumbNailHeightEdit = Named(new QSpinBox, "ThumbNailHeightEdit");
    ThumbNailHeightEdit->setRange(1, maxSide);
    auto* widthLabel = new QLabel(QStringLiteral("&Breite: "));
    widthLabel->setBuddy(ThumbNailWidthEdit);
    auto* heightLabel = new QLabel(QStringLiteral("&Höhe: "));
    heightLabel->setBuddy(ThumbNailHeightEdit);
    sizes->addWidget(widthLabel, 1, 0);
    sizes->addWidget(ThumbNailWidthEdit, 1, 1);
    sizes->addWidget(heightLabel, 2, 0);
    sizes->addWidget(ThumbNailHeightEdit, 2, 1);
    KeepProportionsCheck = Named(new QCheckBox(QStringLiteral("Seiten&verhältnisse beibehalten")),
                                 "KeepProportionsCheck");
    sizes->addWidget(KeepProportionsCheck, 3, 0, 1, 2);
    ShadowCheck = Named(new QCheckBox(QStringLiteral("&Schatten erstellen")), "ShadowCheck");
    sizes->addWidget(ShadowCheck, 4, 0, 1, 2);
    ShadowWidthEdit = Named(new QSpinBox, "ShadowWidthEdit");
    ShadowWidthEdit->setRange(0, TThumbNailSizeController::MaxShadowWidth);
    ShadowWidthLabel = Named(new QLabel(QStringLiteral("Schattenb&reite:")), "ShadowWidthLabel");
    ShadowWidthLabel->setBuddy(ShadowWidthEdit);
    sizes->addWidget(ShadowWidthLabel, 5, 0);
    sizes->addWidget(ShadowWidthEdit, 5, 1);
    // Rows 0 to 5 are filled; the empty row 6 takes the spare height and keeps the fields together
    // at the top.
    sizes->setRowStretch(6, 1);
    top->addLayout(sizes, 1);
    outer->addLayout(top);

    auto* compression = new QGroupBox(QStringLiteral(" Kompression: "));
    auto* compressionRows = new QVBoxLayout(compression);
    auto* text = new QLabel(QStringLiteral(
        "Hier stellen Sie ein, wie sehr die Vorschaubilder (Thumbnails) komprimiert werden "
        "sollen. Je stärker die Kompression ist, desto schlechter ist die Bildqualität, dafür "
        "ist die Ladezeit wesentlich geringer. Wenn Sie also vorhaben, die Seite im Internet zu "
        "veröffentlichen, sollten Sie auf möglichst kurze Ladezeiten achten."));
    text->setWordWrap(true);
    compressionRows->addWidget(text);
    SetupCompressionBtn = Named(new QPushButton(QStringLiteral("&Kompression einstellen....")),
                                "SetupCompressionBtn");
    compressionRows->addWidget(SetupCompressionBtn, 0, Qt::AlignLeft);
    outer->addWidget(compression);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OKBtn = Named(new QPushButton(QStringLiteral("&OK")), "OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = Named(new QPushButton(QStringLiteral("&Abbrechen")), "CancelBtn");
    // An auto-default button becomes the default while it has the focus. Switching that off here
    // and for the compression button keeps OK the one that Enter presses.
    CancelBtn->setAutoDefault(false);
    SetupCompressionBtn->setAutoDefault(false);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    outer->addLayout(buttons);

    // idClicked comes only from the user, not from setChecked, so Refresh can tick a radio button
    // without ending up here again.
    connect(ThumbNailSizeGroup, &QButtonGroup::idClicked, this, [this](int index) {
        controller_.ThumbNailSizeGroupClick(index);
        Refresh();
    });
    // Pairs each spin box with the controller method that takes its value; the three share one
    // signature, so a single loop can connect them.
    const std::pair<QSpinBox*, void (TThumbNailSizeController::*)(int32_t)> edits[] = {
        {ThumbNailWidthEdit, &TThumbNailSizeController::ThumbNailWidthEditChange},
        {ThumbNailHeightEdit, &TThumbNailSizeController::ThumbNailHeightEditChange},
        {ShadowWidthEdit, &TThumbNailSizeController::ShadowWidthEditChange},
    };
    for (const auto& [edit, change] : edits) {
        // The init capture copies the member pointer into the lambda, which outlives both the loop
        // variable and the edits array.
        connect(edit, &QSpinBox::valueChanged, this, [this, change = change](int value) {
            (controller_.*change)(value);
            // The controller may settle on other numbers than the one entered, so all fields are
            // read back, including the one being edited.
            Refresh();
        });
    }
    connect(KeepProportionsCheck, &QCheckBox::clicked, this,
            [this](bool on) { controller_.KeepProportionsCheckClick(on); });
    connect(ShadowCheck, &QCheckBox::clicked, this, [this](bool on) {
        controller_.ShadowCheckClick(on);
        // ShadowWidthEnabled() may differ after this click, and only Refresh passes it on to the
        // width field and its label.
        Refresh();
    });
    connect(SetupCompressionBtn, &QPushButton::clicked, this,
            [this] { controller_.SetupCompressionBtnClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        // A false result leaves the dialog open with its entries intact.
        if (controller_.OKBtnClick()) {
            accept();
        }
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // First fill from the controller. It needs every widget and the button group to exist, so it
    // comes after all of them are built.
    Refresh();
    const std::pair<QWidget*, int> contexts[] = {
        {ThumbNailWidthEdit, 1100}, {ThumbNailHeightEdit, 1101}, {KeepProportionsCheck, 1102},
        {ShadowCheck, 1103},        {ShadowWidthEdit, 1104},     {SetupCompressionBtn, 729},
    };
    for (const auto& [control, context] : contexts) {
        SetHelpContext(*control, context);
    }
    EnableDialogHelp(*this);
    FitWindow(*this, 418, 284);
}

TThumbNailSizeDlg::~TThumbNailSizeDlg() = default;

void TThumbNailSizeDlg::Refresh() {
    const TThumbNailSizeController& c = controller_;
    // setValue emits valueChanged when the number differs. Unblocked, writing the width would call
    // the controller and a nested Refresh before height and shadow were written. The blockers
    // restore the signals when the function returns; the check boxes need none, as their handlers
    // listen to clicked, which setChecked does not emit.
    const QSignalBlocker blockWidth(ThumbNailWidthEdit);
    const QSignalBlocker blockHeight(ThumbNailHeightEdit);
    const QSignalBlocker blockShadow(ShadowWidthEdit);
    ThumbNailWidthEdit->setValue(c.Width());
    ThumbNailHeightEdit->setValue(c.Height());
    ShadowWidthEdit->setValue(c.ShadowWidth());
    KeepProportionsCheck->setChecked(c.KeepProportions());
    ShadowCheck->setChecked(c.Shadow());
    ShadowWidthEdit->setEnabled(c.ShadowWidthEnabled());
    ShadowWidthLabel->setEnabled(c.ShadowWidthEnabled());
    // button() returns null for an index that no radio button carries; the current choice then
    // stays as it is.
    if (QAbstractButton* item = ThumbNailSizeGroup->button(c.ItemIndex())) {
        item->setChecked(true);
    }
}

} // namespace vistrel
