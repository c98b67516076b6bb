#pragma once
// The player's info window: the info picture (a click shows it large in the logo window),
// the program's name and version, the maker, the terms of use, a disclaimer for the shows
// it plays, a marquee of thanks while the window is active, and the maker's web address.

#include <QDialog>

#include <string>

class QFrame;
class QLabel;
class QPushButton;

namespace vistrel {

class TBorderLabel;
class TImage;
class TScrollLabel;
class TURL;

class TPlayerAboutForm final : public QDialog {
public:
    explicit TPlayerAboutForm(QWidget* parent = nullptr);
    ~TPlayerAboutForm() override;

    void FormCreate();
    void FormActivate();
    void FormClose();
    // The info picture in a logo window without its timer: it stays until a key or click.
    void AboutImageClick();

    QFrame* UpperPanel = nullptr;
    QFrame* ImagePanel = nullptr;
    TImage* AboutImage = nullptr;
    TBorderLabel* TitleLabel = nullptr;
    TBorderLabel* PlayerLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    TScrollLabel* ThanksLabel = nullptr;
    TURL* SiteLink = nullptr;
    QFrame* LowerPanel = nullptr;
    QPushButton* OKBtn = nullptr;

    // Any way the window closes (OK, Esc, the window's close) ends here.
    void done(int result) override;

protected:
    bool event(QEvent* event) override;
};

// The info window while one exists, or nullptr.
extern TPlayerAboutForm* PlayerAboutForm;

} // namespace vistrel
