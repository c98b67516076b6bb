#include "player/views/player_about_form.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <cstdio>

#include "engine/maker_site.h"
#include "engine/settings/settings.h"
#include "engine/views/border_label.h"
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

void Separator(QWidget* parent, int top) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(TextLeft, top, TextWidth, 2);
}

QLabel* Text(QWidget* parent, const char* text, int top, int height) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setGeometry(TextLeft, top, TextWidth, height);
    return label;
}

TBorderLabel* Outlined(QWidget* parent, const char* text, int pixelHeight, const QRect& geometry) {
    auto* label = new TBorderLabel(parent);
    label->setText(QString::fromUtf8(text));
    QFont font(FontFamilyFor("Arial"));
    font.setPixelSize(pixelHeight);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->SetBorderColor(clNavy);
    label->setGeometry(geometry);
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
    setFixedSize(ClientWidth, ClientHeight);

    UpperPanel =
        Panel(this, QFrame::Raised, QRect(0, 0, ClientWidth, ClientHeight - LowerPanelHeight));
    ImagePanel = Panel(UpperPanel, QFrame::Sunken, QRect(TextLeft, 8, 119, 95));
    AboutImage = new TImage(ImagePanel);
    AboutImage->setGeometry(1, 1, 117, 93);
    AboutImage->Stretch = true;
    AboutImage->OnClick = [this] { AboutImageClick(); };

    TitleLabel = Outlined(UpperPanel, "Vistrel", 40, QRect(136, 6, 204, 48));
    PlayerLabel = Outlined(UpperPanel, "PLAYER", 19, QRect(138, 52, 202, 24));
    VersionLabel = new QLabel(UpperPanel);
    VersionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    VersionLabel->setGeometry(136, 84, 204, 18);

    Separator(UpperPanel, 110);
    Text(UpperPanel, "Ein Programm der Velm-Software.\nProgrammierung: Arne Tessendorf", 116, 32);
    Text(UpperPanel,
         "Der Vistrel-Player ist kostenlos. Er darf unverändert weitergegeben und zusammen mit "
         "eigenen Schauen verteilt werden, aber nicht verkauft.",
         150, 46);
    Text(UpperPanel,
         "Für die Bilder, Texte und Musik der gezeigten Schauen sind allein ihre Ersteller "
         "verantwortlich.",
         196, 32);
    Separator(UpperPanel, 230);
    Text(UpperPanel, "Herzlichen Dank an:", 234, 16);
    ThanksLabel = new TScrollLabel(UpperPanel);
    ThanksLabel->setGeometry(TextLeft, 250, TextWidth, 16);
    ThanksLabel->SetInterval(100);
    ThanksLabel->SetCaption(
        "alle, die Vistrel mit Ideen, Bildern und Fehlerberichten besser gemacht haben - die "
        "Tester der ersten Stunde - und jeden, der eine Schau mit Freunden teilt!   ");
    Separator(UpperPanel, 270);
    Text(UpperPanel, "Neues über Vistrel finden Sie im Internet unter:", 274, 14);
    SiteLink = new TURL(UpperPanel);
    SiteLink->setText(QString::fromStdString(MakerSiteHost));
    SiteLink->SetURL(MakerSiteURL);
    SiteLink->setGeometry(TextLeft, 288, TextWidth, 14);

    LowerPanel = Panel(this, QFrame::Raised,
                       QRect(0, ClientHeight - LowerPanelHeight, ClientWidth, LowerPanelHeight));
    OKBtn = new QPushButton(QStringLiteral("OK"), LowerPanel);
    OKBtn->setGeometry((ClientWidth - 75) / 2, (LowerPanelHeight - 25) / 2, 75, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - ClientWidth) / 2,
             area.y() + (area.height() - ClientHeight) / 2);
    }
    FormCreate();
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
