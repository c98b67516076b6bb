#pragma once
// The print window "VelmPrint": margins, fitting options, printer, preview. A thin view over
// the print controller, which holds the state and makes every decision.

#include <QDialog>

#include <array>
#include <memory>

#include "editor/print/velm_print_controller.h"
#include "editor/print/velm_printer.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;

namespace vistrel {

class TPrintingForm;

class TVelmPrintForm final : public QDialog {
public:
    explicit TVelmPrintForm(TVelmPrintController& Controller, QWidget* parent = nullptr);
    ~TVelmPrintForm() override;

    TVelmPrintController& Controller() const { return controller_; }

    QStackedWidget* PageControl = nullptr;
    QWidget* PrintOnePagePage = nullptr;
    QGroupBox* MarginsGroup = nullptr;
    QLabel* PapersizeLabel = nullptr;
    QWidget* BorderEditPanel = nullptr;
    // In the order of TMarginEdit: left, right, top, bottom.
    std::array<QLineEdit*, MarginEditCount> MarginEdits{};
    std::array<QWidget*, MarginEditCount> Spins{};
    QGroupBox* FormatGroup = nullptr;
    QCheckBox* StretchCheck = nullptr;
    QCheckBox* SameBordersCheck = nullptr;
    QCheckBox* KeepProportionsCheck = nullptr;
    QCheckBox* CenterCheck = nullptr;
    QPushButton* PrinterSetupBtn = nullptr;
    QLineEdit* PrinterNameEdit = nullptr;
    QPushButton* PrintOnePageBtn = nullptr;
    QGroupBox* PreviewGroup = nullptr;
    QScrollArea* OnePagePreviewScrollBox = nullptr;
    QWidget* OnePagePreviewPaintBox = nullptr;
    QToolButton* ZoomInPreview = nullptr;
    QToolButton* ZoomOutPreview = nullptr;
    QToolButton* ZoomVisiblePreview = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    // The progress window while a print run is under way.
    TPrintingForm* PrintingForm = nullptr;

    // The spin buttons of an edit: up, down.
    QToolButton* SpinButton(TMarginEdit Edit, bool Up) const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void LayOut();
    void Connect();
    // Shows the controller's state; the controls' own signals stay quiet meanwhile.
    void Refresh();
    void PreviewBoxResized();

    TVelmPrintController& controller_;
    std::unique_ptr<TPrintingForm> printingForm_;
    bool shown_ = false;
};

// Runs the print window modally, centred on the screen, with a Qt timer and the locale's
// decimal separator.
class QtVelmPrintFormRunner final : public VelmPrintFormRunner {
public:
    explicit QtVelmPrintFormRunner(QWidget* parent = nullptr) : parent_(parent) {}
    std::unique_ptr<TTimer> NewPreviewTimer() override;
    char DecimalSeparator() const override;
    void ShowModal(TVelmPrintController& Form) override;

private:
    QWidget* parent_;
};

} // namespace vistrel
