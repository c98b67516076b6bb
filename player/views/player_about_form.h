#pragma once
// The player's info window: the info picture (a click shows it large in the logo window),
// the program's name and version, the maker, the terms of use, a disclaimer for the shows
// it plays, a marquee of thanks while the window is active, and the maker's web address.

#include "engine/views/info_window.h"

class QFrame;
class QPushButton;

namespace vistrel {

class TBorderLabel;
class TScrollLabel;
class TURL;

class TPlayerAboutForm final : public TInfoForm {
public:
    explicit TPlayerAboutForm(QWidget* parent = nullptr);
    ~TPlayerAboutForm() override;

    QFrame* UpperPanel = nullptr;
    TBorderLabel* TitleLabel = nullptr;
    TBorderLabel* PlayerLabel = nullptr;
    TScrollLabel* ThanksLabel = nullptr;
    TURL* SiteLink = nullptr;
    QFrame* LowerPanel = nullptr;
    QPushButton* OKBtn = nullptr;
};

// The info window while one exists, or nullptr.
extern TPlayerAboutForm* PlayerAboutForm;

} // namespace vistrel
