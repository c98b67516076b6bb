/*
 * Builds the info window in code: texts on an upper panel, the OK button on a lower one. Each text
 * has a design rectangle, and the shared InfoColumn gathers how far texts taller than designed
 * push the later ones down. The panels get their geometry last, when that shift is known.
 */
#include "player/views/player_about_form.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "engine/maker_site.h"
#include "engine/views/border_label.h"
#include "engine/views/centre_on_screen.h"
#include "engine/views/info_window.h"
#include "engine/views/scroll_label.h"
#include "engine/views/url_label.h"

namespace vistrel {

TPlayerAboutForm* PlayerAboutForm = nullptr;

namespace {

// Design sizes: the width stays as it is, while the two heights are starting values that grow with
// the texts and the button.
constexpr int ClientWidth = 348;
constexpr int ClientHeight = 349;
constexpr int LowerPanelHeight = 44;
constexpr int TextLeft = 8;
// 348 less a margin of 8 on both sides leaves 332.
constexpr int TextWidth = ClientWidth - 2 * TextLeft;

const char* const PlayerVersion = "2.0";
const char* const PlayerRelease = "18";

} // namespace

TPlayerAboutForm::TPlayerAboutForm(QWidget* parent)
    : TInfoForm(parent, PlayerVersion, PlayerRelease) {
    // The window created last owns the global pointer.
    PlayerAboutForm = this;
    // The empty rectangle is a placeholder, since the panel's height depends on the column filled
    // below.
    UpperPanel = InfoPanel(this, QFrame::Raised, QRect());
    CreateInfoPicture(UpperPanel, TextLeft, 8);

    InfoColumn column;
    TitleLabel = InfoOutlined(UpperPanel, column, "Vistrel", 40, QRect(136, 6, 204, 48));
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    PlayerLabel = InfoOutlined(UpperPanel, column, "PLAYER", 19, QRect(138, 52, 202, 24));
    PlayerLabel->setObjectName(QStringLiteral("PlayerLabel"));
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
    // Marquee comes from the base class; both pointers name the same label.
    Marquee = ThanksLabel;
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
    // The label shows the host, while the address it stands for is set separately.
    SiteLink->setText(QString::fromStdString(MakerSiteHost));
    SiteLink->SetURL(MakerSiteURL);
    column.Place(*SiteLink, QRect(TextLeft, 288, TextWidth, 14), SiteLink->sizeHint().height());

    LowerPanel = InfoPanel(this, QFrame::Raised, QRect());
    OKBtn = new QPushButton(QStringLiteral("OK"), LowerPanel);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    // The button is at least 75 by 25 and larger if its font asks for it.
    const QSize button = OKBtn->sizeHint().expandedTo(QSize(75, 25));
    // Keeps 8 above and below the button: a height of 25 needs 41, so the panel stays at 44; a
    // height of 34 makes it 50.
    const int lowerHeight = std::max(LowerPanelHeight, button.height() + 16);

    // The window grows by as much as its texts pushed the design down.
    const int clientHeight = ClientHeight + column.Shift() + lowerHeight - LowerPanelHeight;
    // With a shift of 10 and a lower panel of 50, the height is 349 + 10 + 50 - 44 = 365. The
    // upper panel then gets 315, its designed 305 plus the shift.
    setFixedSize(ClientWidth, clientHeight);
    UpperPanel->setGeometry(0, 0, ClientWidth, clientHeight - lowerHeight);
    LowerPanel->setGeometry(0, clientHeight - lowerHeight, ClientWidth, lowerHeight);
    OKBtn->setGeometry(QRect(
        QPoint((ClientWidth - button.width()) / 2, (lowerHeight - button.height()) / 2), button));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    // Comes last because centring needs the final size.
    CentreOnScreen(*this);
}

TPlayerAboutForm::~TPlayerAboutForm() {
    // If a newer window has taken over the pointer, destroying this one must leave it alone.
    if (PlayerAboutForm == this) {
        PlayerAboutForm = nullptr;
    }
}

} // namespace vistrel
