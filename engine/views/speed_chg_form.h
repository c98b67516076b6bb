#pragma once
// The delay dialog: the time each picture of the shown document stays, in milliseconds.
// Its creator keeps it for the whole show; closing it only hides it.

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;
class QSpinBox;

namespace vistrel {

class TVistrel;

class TSpeedChgForm final : public QDialog {
public:
    // The options dialog's largest delay, so that no stored delay is cut.
    static constexpr int32_t MaxPause = 999999999;

    explicit TSpeedChgForm(QWidget* parent = nullptr);
    ~TSpeedChgForm() override;

    // Shows the dialog modally with the document's delay; OK stores the edited value. A
    // stored delay the field cannot show stays unless the user changes the value.
    int Execute(TVistrel& Show);

    void PauseEditChange();
    void OKBtnClick();
    void CancelBtnClick();

    QSpinBox* PauseEdit = nullptr;
    QLabel* SecondsLabel = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();

    TVistrel* show_ = nullptr;
    int32_t shownPause_ = 0;
};

// The delay dialog of the running show, or nullptr.
extern TSpeedChgForm* SpeedChgForm;

} // namespace vistrel
