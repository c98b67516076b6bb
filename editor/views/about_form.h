#pragma once
// The editor's info window: the info picture (a click shows it large in the logo window),
// the program's name, version and release, the maker with its mail and web addresses, the
// liability note and a marquee of thanks that runs while the window is shown.

#include "engine/views/info_window.h"

class QFrame;
class QLabel;
class QPushButton;

namespace vistrel {

class TBorderLabel;
class TScrollLabel;
class TURL;

class TAboutForm final : public TInfoForm {
public:
    explicit TAboutForm(QWidget* parent = nullptr);
    ~TAboutForm() override;

    QFrame* Panel1 = nullptr;
    TBorderLabel* TitleLabel = nullptr;
    QLabel* ReleaseLabel = nullptr;
    TURL* MailLink = nullptr;
    TURL* SiteLink = nullptr;
    QLabel* LiabilityLabel = nullptr;
    QLabel* ThanksCaption = nullptr;
    TScrollLabel* ScrollLabel = nullptr;
    QPushButton* OKBtn = nullptr;
};

// The info window while one exists, or nullptr.
extern TAboutForm* AboutForm;

class TShowForm;

// The show's info key and button show this info window modally over the show.
void UseAboutFormInShow(TShowForm& Show);

} // namespace vistrel
