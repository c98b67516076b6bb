#pragma once
// The editor's info window: the info picture (a click shows it large in the logo window),
// the program's name, version and release, the maker with its mail and web addresses, the
// liability note and a marquee of thanks that runs while the window is shown.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace vistrel {

class TBorderLabel;
class TImage;
class TScrollLabel;
class TURL;

class TAboutForm final : public QDialog {
public:
    explicit TAboutForm(QWidget* parent = nullptr);
    ~TAboutForm() override;

    void FormCreate();
    void FormActivate();
    void FormClose();
    void AboutImageClick();

    QFrame* Panel1 = nullptr;
    QFrame* ImagePanel = nullptr;
    TImage* AboutImage = nullptr;
    TBorderLabel* TitleLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* ReleaseLabel = nullptr;
    TURL* MailLink = nullptr;
    TURL* SiteLink = nullptr;
    QLabel* LiabilityLabel = nullptr;
    QLabel* ThanksCaption = nullptr;
    TScrollLabel* ScrollLabel = nullptr;
    QPushButton* OKBtn = nullptr;

    // Any way the window closes (OK, Esc, the window's close) ends here.
    void done(int result) override;

protected:
    bool event(QEvent* event) override;
};

// The info window while one exists, or nullptr.
extern TAboutForm* AboutForm;

} // namespace vistrel
