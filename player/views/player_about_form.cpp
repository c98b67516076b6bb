#include "player/views/player_about_form.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdio>

#include "engine/maker_site.h"
#include "engine/settings/settings.h"
#include "engine/views/border_label.h"
#include "engine/views/centre_on_screen.h"
#include "engine/views/image_control.h"
#include "engine/views/logo_form.h"
#include "engine/views/scroll_label.h"
#include "engine/views/url_label.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/bitmap_painter.h"

namespace vistrel {

TPlayerAboutForm* PlayerAboutForm = nullptr;

namespace {

constexpr int ClientWidth = 348;
constexpr int ClientHeight = 349;
constexpr int LowerPanelHeight = 44;
constexpr int TextLeft = 8;
constexpr int TextWidth = ClientWidth - 2 * TextLeft;

const char* const InfoPictureName = "Vistrel.jpg";
const char* const PlayerVersion = "2.0";
const char* const PlayerRelease = "18";

QFrame* Panel(QWidget* parent, QFrame::Shadow shadow, const QRect& geometry) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setLineWidth(1);
    panel->setGeometry(geometry);
    return panel;
}

// Places controls top-down at the design's places, for a desktop font larger than the
// design's: a control whose text needs more height grows, and pushes everything below it
// down by as much; none starts above the bottom of the one before.
class Column {
public:
    void Place(QWidget& control, const QRect& design, int neededHeight) {
        const int top = std::max(design.y() + shift_, bottom_);
        const int height = std::max(design.height(), neededHeight);
        control.setGeometry(design.x(), top, design.width(), height);
        bottom_ = top + height;
        shift_ = std::max(shift_, bottom_ - (design.y() + design.height()));
    }
    void Place(QWidget& control, const QRect& design) { Place(control, design, 0); }
    // A control beside the column: what follows starts below it too.
    void Beside(const QWidget& control) {
        bottom_ = std::max(bottom_, control.y() + control.height());
    }
    // How far the column has moved down from the design.
    int Shift() const { return shift_; }

private:
    int shift_ = 0;
    int bottom_ = 0;
};

void Separator(QWidget* parent, Column& column, int top) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column.Place(*line, QRect(TextLeft, top, TextWidth, 2));
}

QLabel* Text(QWidget* parent, Column& column, const char* text, int top, int height) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    column.Place(*label, QRect(TextLeft, top, TextWidth, height), label->heightForWidth(TextWidth));
    return label;
}

TBorderLabel* Outlined(QWidget* parent, Column& column, const char* text, int pixelHeight,
                       const QRect& design) {
    auto* label = new TBorderLabel(parent);
    label->setText(QString::fromUtf8(text));
    QFont font(FontFamilyFor("Arial"));
    font.setPixelSize(pixelHeight);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->SetBorderColor(clNavy);
    column.Place(*label, design, label->sizeHint().height());
    return label;
}

} // namespace

std::string PlayerVersionText(const std::string& Version, const std::string& Release) {
    char text[64];
    std::snprintf(text, sizeof text, "Version %s%s", Version.c_str(), Release.c_str());
    return text;
}

TPlayerAboutForm::TPlayerAboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    PlayerAboutForm = this;
    setWindowTitle(QStringLiteral("Info"));

    UpperPanel = Panel(this, QFrame::Raised, QRect());
    ImagePanel = Panel(UpperPanel, QFrame::Sunken, QRect(TextLeft, 8, 119, 95));
    AboutImage = new TImage(ImagePanel);
    AboutImage->setObjectName(QStringLiteral("AboutImage"));
    AboutImage->setGeometry(1, 1, 117, 93);
    AboutImage->Stretch = true;
    AboutImage->OnClick = [this] { AboutImageClick(); };

    Column column;
    TitleLabel = Outlined(UpperPanel, column, "Vistrel", 40, QRect(136, 6, 204, 48));
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    PlayerLabel = Outlined(UpperPanel, column, "PLAYER", 19, QRect(138, 52, 202, 24));
    PlayerLabel->setObjectName(QStringLiteral("PlayerLabel"));
    VersionLabel = new QLabel(UpperPanel);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    VersionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FormCreate(); // the picture and the version text, placed by its size below
    column.Place(*VersionLabel, QRect(136, 84, 204, 18), VersionLabel->sizeHint().height());
    column.Beside(*ImagePanel);

    Separator(UpperPanel, column, 110);
    Text(UpperPanel, column, "Ein Programm der Velm-Software.\nProgrammierung: Velm-Software", 116,
         32);
    Text(UpperPanel, column,
         "Der Vistrel-Player ist kostenlos. Er darf unverändert weitergegeben und zusammen mit "
         "eigenen Schauen verteilt werden, aber nicht verkauft.",
         150, 46);
    Text(UpperPanel, column,
         "Für die Bilder, Texte und Musik der gezeigten Schauen sind allein ihre Ersteller "
         "verantwortlich.",
         196, 32);
    Separator(UpperPanel, column, 230);
    Text(UpperPanel, column, "Herzlichen Dank an:", 234, 16);
    ThanksLabel = new TScrollLabel(UpperPanel);
    ThanksLabel->setObjectName(QStringLiteral("ThanksLabel"));
    ThanksLabel->SetInterval(100);
    ThanksLabel->SetCaption(
        "alle, die Vistrel mit Ideen, Bildern und Fehlerberichten besser gemacht haben - die "
        "Tester der ersten Stunde - und jeden, der eine Schau mit Freunden teilt!   ");
    column.Place(*ThanksLabel, QRect(TextLeft, 250, TextWidth, 16),
                 ThanksLabel->fontMetrics().height());
    Separator(UpperPanel, column, 270);
    Text(UpperPanel, column, "Neues über Vistrel finden Sie im Internet unter:", 274, 14);
    SiteLink = new TURL(UpperPanel);
    SiteLink->setObjectName(QStringLiteral("SiteLink"));
    SiteLink->setText(QString::fromStdString(MakerSiteHost));
    SiteLink->SetURL(MakerSiteURL);
    column.Place(*SiteLink, QRect(TextLeft, 288, TextWidth, 14), SiteLink->sizeHint().height());

    LowerPanel = Panel(this, QFrame::Raised, QRect());
    OKBtn = new QPushButton(QStringLiteral("OK"), LowerPanel);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    const QSize button = OKBtn->sizeHint().expandedTo(QSize(75, 25));
    const int lowerHeight = std::max(LowerPanelHeight, button.height() + 16);

    // The window grows by as much as its texts pushed the design down.
    const int clientHeight = ClientHeight + column.Shift() + lowerHeight - LowerPanelHeight;
    setFixedSize(ClientWidth, clientHeight);
    UpperPanel->setGeometry(0, 0, ClientWidth, clientHeight - lowerHeight);
    LowerPanel->setGeometry(0, clientHeight - lowerHeight, ClientWidth, lowerHeight);
    OKBtn->setGeometry(QRect(
        QPoint((ClientWidth - button.width()) / 2, (lowerHeight - button.height()) / 2), button));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    CentreOnScreen(*this);
}

TPlayerAboutForm::~TPlayerAboutForm() {
    if (PlayerAboutForm == this) {
        PlayerAboutForm = nullptr;
    }
}

void TPlayerAboutForm::FormCreate() {
    LoadPictureIntoImage(AppDir + InfoPictureName, "", *AboutImage);
    VersionLabel->setText(QString::fromStdString(PlayerVersionText(PlayerVersion, PlayerRelease)));
}

void TPlayerAboutForm::FormActivate() {
    ThanksLabel->SetActive(true);
}

void TPlayerAboutForm::FormClose() {
    ThanksLabel->SetActive(false);
}

void TPlayerAboutForm::AboutImageClick() {
    auto* logo = new TLogoForm(this);
    logo->LogoTimer.SetEnabled(false);
    logo->ShowLogo(AboutImage->Picture.Bitmap());
}

void TPlayerAboutForm::done(int result) {
    FormClose();
    QDialog::done(result);
}

bool TPlayerAboutForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QDialog::event(event);
}

} // namespace vistrel
