#pragma once
// The main window's open and save dialogs for show files and its dialog for adding
// pictures; tests put fakes in their place.

#include <string>
#include <vector>

class QWidget;

namespace vistrel {

class ShowFileDialogs {
public:
    virtual ~ShowFileDialogs() = default;
    // The chosen file's absolute name; empty when cancelled.
    virtual std::string ChooseShowToOpen(QWidget* Owner, const std::string& InitialFolder) = 0;
    virtual std::string ChooseShowToSave(QWidget* Owner, const std::string& InitialFolder) = 0;
    // The chosen files' absolute names in the dialog's order; none when cancelled.
    virtual std::vector<std::string> ChoosePictures(QWidget* Owner,
                                                    const std::string& InitialFolder) = 0;
};

// "Vistrel laden" (the file must exist) and "Vistrel speichern" (asks before overwriting),
// both with the show filter and the extension "vsq"; "Bilder hinzufügen" (several existing
// files) with the picture filter.
class QtShowFileDialogs final : public ShowFileDialogs {
public:
    std::string ChooseShowToOpen(QWidget* Owner, const std::string& InitialFolder) override;
    std::string ChooseShowToSave(QWidget* Owner, const std::string& InitialFolder) override;
    std::vector<std::string> ChoosePictures(QWidget* Owner,
                                            const std::string& InitialFolder) override;
};

} // namespace vistrel
