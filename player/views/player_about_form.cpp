#include "player/views/player_about_form.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "engine/maker_site.h"
#include "engine/settings/settings.h"
#include "engine/views/border_label.h"
#include "engine/views/centre_on_screen.h"
#include "engine/views/image_control.h"
#include "engine/views/info_window.h"
#include "engine/views/scroll_label.h"
#include "engine/views/url_label.h"
#include "engine/views/window_place.h"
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

} // namespace

TPlayerAboutForm::TPlayerAboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    PlayerAboutForm = this;
    setWindowTitle(QStringLiteral("Info"));

    UpperPanel = InfoPanel(this, QFrame::Raised, QRect());
    ImagePanel = InfoPanel(UpperPanel, QFrame::Sunken, QRect(TextLeft, 8, 119, 95));
    AboutImage = new TImage(ImagePanel);
    AboutImage->setObjectName(QStringLiteral("AboutImage"));
    AboutImage->setGeometry(1, 1, 117, 93);
    AboutImage->Stretch = true;
    AboutImage->OnClick = [this] { AboutImageClick(); };

    InfoColumn column;
    TitleLabel = InfoOutlined(UpperPanel, column, "Vistrel", 40, QRect(136, 6, 204, 48));
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    PlayerLabel = InfoOutlined(UpperPanel, column, "PLAYER", 19, QRect(138, 52, 202, 24));
    PlayerLabel->setObjectName(QStringLiteral("PlayerLabel"));
    VersionLabel = new QLabel(UpperPanel);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    VersionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FormCreate(); // the picture and the version text, placed by its size below
    column.Place(*VersionLabel, QRect(136, 84, 204, 18), VersionLabel->sizeHint().height());
    column.Beside(*ImagePanel);

    InfoSeparator(UpperPanel, column, QRect(TextLeft, 110, TextWidth, 2));
    InfoText(UpperPanel, column, "Ein Programm der Velm-Software.\nProgrammierung: Velm-Software",
             QRect(TextLeft, 116, TextWidth, 32));
    InfoText(UpperPanel, column,
             "Der Vistrel-Player ist kostenlos. Er darf unverändert weitergegeben und zusammen mit "
             "eigenen Schauen verteilt werden, aber nicht verkauft.",
             QRect(TextLeft, 150, TextWidth, 46));
    InfoText(UpperPanel, column,
             "Für die Bilder, Texte und Musik der gezeigten Schauen sind allein ihre Ersteller "
             "verantwortlich.",
             QRect(TextLeft, 196, TextWidth, 32));
    InfoSeparator(UpperPanel, column, QRect(TextLeft, 230, TextWidth, 2));
    InfoText(UpperPanel, column, "Herzlichen Dank an:", QRect(TextLeft, 234, TextWidth, 16));
    ThanksLabel = new TScrollLabel(UpperPanel);
    ThanksLabel->setObjectName(QStringLiteral("ThanksLabel"));
    ThanksLabel->SetInterval(100);
    ThanksLabel->SetCaption(
        "alle, die Vistrel mit Ideen, Bildern und Fehlerberichten besser gemacht haben - die "
        "Tester der ersten Stunde - und jeden, der eine Schau mit Freunden teilt!   ");
    column.Place(*ThanksLabel, QRect(TextLeft, 250, TextWidth, 16),
                 ThanksLabel->fontMetrics().height());
    InfoSeparator(UpperPanel, column, QRect(TextLeft, 270, TextWidth, 2));
    InfoText(UpperPanel, column, "Neues über Vistrel finden Sie im Internet unter:",
             QRect(TextLeft, 274, TextWidth, 14));
    SiteLink = new TURL(UpperPanel);
    SiteLink->setObjectName(QStringLiteral("SiteLink"));
    SiteLink->setText(QString::fromStdString(MakerSiteHost));
    SiteLink->SetURL(MakerSiteURL);
    column.Place(*SiteLink, QRect(TextLeft, 288, TextWidth, 14), SiteLink->sizeHint().height());

    LowerPanel = InfoPanel(this, QFrame::Raised, QRect());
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
    VersionLabel->setText(QString::fromStdString(VersionText(PlayerVersion, PlayerRelease)));
}

void TPlayerAboutForm::FormActivate() {
    ThanksLabel->SetActive(true);
}

void TPlayerAboutForm::FormClose() {
    ThanksLabel->SetActive(false);
}

void TPlayerAboutForm::AboutImageClick() {
    ShowInfoPictureLarge(this, *AboutImage);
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
