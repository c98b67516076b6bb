#pragma once
// The small progress window of a print run: "Drucken", the request for patience and the
// page being printed.

#include <QDialog>

class QLabel;

namespace vistrel {

class TPrintingForm final : public QDialog {
public:
    explicit TPrintingForm(QWidget* parent = nullptr);

    QLabel* PageLabel = nullptr;

protected:
    // The window has no close button; a run ends it.
    void reject() override {}
};

} // namespace vistrel
