/*
 * Builds the editor's info window from top to bottom by hand rather than with a Qt layout. Design
 * rectangles go through an InfoColumn together with the height each text really needs, so taller
 * texts push later rows down, and the window height is settled only after the OK button has its
 * place. The base class contributes the picture and the version label through FormCreate, which
 * therefore runs in the middle of the constructor. UseAboutFormInShow hooks the same window into a
 * show as a modal dialog on the stack.
 */
#include "editor/views/about_form.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

#include "engine/maker_site.h"
#include "engine/views/border_label.h"
#include "engine/views/centre_on_screen.h"
#include "engine/views/info_window.h"
#include "engine/views/scroll_label.h"
#include "engine/views/show_form.h"
#include "engine/views/url_label.h"

namespace vistrel {

TAboutForm* AboutForm = nullptr;

namespace {

constexpr int ClientWidth = 348;
constexpr int ClientHeight = 363;
constexpr int Margin = 8;
constexpr int TextWidth = ClientWidth - 2 * Margin;
constexpr int ScrollWidth = 149;
constexpr int ButtonTop = 324;

const char* const EditorVersion = "2.0";
const char* const EditorRelease = "18";
const char* const MakerMail = "info@velm-software.example";

TURL* Link(QWidget* parent, InfoColumn& column, const std::string& text, const std::string& url,
           const QRect& design) {
    auto* link = new TURL(parent);
    link->setText(QString::fromStdString(text));
    link->SetURL(url);
    // The height hint is read after the text is set, so it measures the real content.
    column.Place(*link, design, link->sizeHint().height());
    return link;
}

} // namespace

TAboutForm::TAboutForm(QWidget* parent) : TInfoForm(parent, EditorVersion, EditorRelease) {
    AboutForm = this;
    setObjectName(QStringLiteral("AboutForm"));
    // The panel starts with an empty rectangle because its height depends on the rows; it gets the
    // full client area at the end.
    Panel1 = InfoPanel(this, QFrame::Raised, QRect());
    CreateInfoPicture(Panel1, Margin, 8);

    InfoColumn column;
    TitleLabel = InfoOutlined(Panel1, column, "Vistrel", 40, QRect(136, 6, 204, 48));
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    TitleLabel->setAlignment(Qt::AlignCenter);
    ReleaseLabel = new QLabel(QStringLiteral("Release: 06.05.2000"), Panel1);
    ReleaseLabel->setObjectName(QStringLiteral("ReleaseLabel"));
    ReleaseLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FormCreate(); // the picture and the version text, placed by its size below
    // VersionLabel and ImagePanel are used only after FormCreate has run; moving these lines above
    // it would place them before the base class has set them up.
    column.Place(*VersionLabel, QRect(136, 62, 204, 18), VersionLabel->sizeHint().height());
    column.Place(*ReleaseLabel, QRect(136, 82, 204, 18), ReleaseLabel->sizeHint().height());
    column.Beside(*ImagePanel);

    InfoSeparator(Panel1, column, QRect(Margin, 110, TextWidth, 2));
    InfoText(Panel1, column, "Ein Programm der Velm-Software.\nProgrammierung: Velm-Software",
             QRect(Margin, 116, TextWidth, 32));
    InfoText(Panel1, column,
             "Fragen, Anregungen und Fehlerberichte bitte an:", QRect(Margin, 150, TextWidth, 16));
    MailLink = Link(Panel1, column, MakerMail, std::string("mailto:") + MakerMail,
                    QRect(Margin, 166, TextWidth, 16));
    MailLink->setObjectName(QStringLiteral("MailLink"));
    SiteLink = Link(Panel1, column, MakerSiteHost, MakerSiteURL, QRect(Margin, 182, TextWidth, 16));
    SiteLink->setObjectName(QStringLiteral("SiteLink"));
    InfoSeparator(Panel1, column, QRect(Margin, 202, TextWidth, 2));
    LiabilityLabel = InfoText(Panel1, column,
                              "Es wird keine Garantie oder Haftung für den Inhalt der angezeigten "
                              "Vistrel übernommen.",
                              QRect(Margin, 208, TextWidth, 32));
    LiabilityLabel->setObjectName(QStringLiteral("LiabilityLabel"));
    InfoSeparator(Panel1, column, QRect(Margin, 244, TextWidth, 2));

    // The marquee follows its caption on the line when both fit, else below it.
    ThanksCaption = new QLabel(QStringLiteral("Vielen Dank für die Unterstützung:"), Panel1);
    ThanksCaption->setObjectName(QStringLiteral("ThanksCaption"));
    ScrollLabel = new TScrollLabel(Panel1);
    // The inherited pointer gives the base class access to this window's marquee.
    Marquee = ScrollLabel;
    ScrollLabel->setObjectName(QStringLiteral("ScrollLabel"));
    ScrollLabel->SetInterval(100);
    ScrollLabel->SetCaption("allen Testern, die mit Geduld, Ideen und Fehlerberichten geholfen "
                            "haben - und allen, die ihre Bilder als Vistrel weitergeben!   ");
    const int captionWidth = ThanksCaption->sizeHint().width();
    const int lineHeight =
        std::max(ThanksCaption->sizeHint().height(), ScrollLabel->fontMetrics().height());
    // With 4 pixels of gap and 149 for the marquee, both fit while the caption is at most 179 wide
    // (179 + 4 + 149 = 332); at 180 the marquee gets its own row.
    if (captionWidth + 4 + ScrollWidth <= TextWidth) {
        column.Place(*ThanksCaption, QRect(Margin, 250, captionWidth, 16), lineHeight);
        ScrollLabel->setGeometry(Margin + captionWidth + 4, ThanksCaption->y(), ScrollWidth,
                                 ThanksCaption->height());
    } else {
        column.Place(*ThanksCaption, QRect(Margin, 250, TextWidth, 16), lineHeight);
        column.Place(*ScrollLabel, QRect(Margin, 268, ScrollWidth, 16), lineHeight);
    }
    column.Beside(*ScrollLabel);

    OKBtn = new QPushButton(QStringLiteral("&OK"), Panel1);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    const QSize button = OKBtn->sizeHint().expandedTo(QSize(75, 25));
    column.Place(*OKBtn, QRect((ClientWidth - button.width()) / 2, ButtonTop, button.width(), 25),
                 button.height());
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    // The window grows by as much as its texts pushed the design down.
    const int clientHeight = std::max(ClientHeight, OKBtn->y() + OKBtn->height() + 14);
    setFixedSize(ClientWidth, clientHeight);
    Panel1->setGeometry(0, 0, ClientWidth, clientHeight);
    CentreOnScreen(*this);
}

TAboutForm::~TAboutForm() {
    // A newer window may have taken the global over; destroying the older one must not clear it.
    if (AboutForm == this) {
        AboutForm = nullptr;
    }
}

void UseAboutFormInShow(TShowForm& Show) {
    // The show leaves its place above all others meanwhile.
    Show.Controller().OnInfo = [show = QPointer<TShowForm>(&Show)] {
        // QPointer turns null if the show has been destroyed, and the window then opens without a
        // parent instead of using a dangling pointer.
        TAboutForm about(show.data());
        about.exec();
    };
}

} // namespace vistrel
