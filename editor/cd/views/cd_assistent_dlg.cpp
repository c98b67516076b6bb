#include "editor/cd/views/cd_assistent_dlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>

#include "editor/cd/action_progress.h"
#include "editor/cd/cd_folder.h"
#include "editor/cd/picture_copy.h"
#include "editor/cd/picture_erase.h"
#include "editor/cd/views/file_animate.h"
#include "editor/cd/views/folder_lists.h"
#include "editor/main_window/main_window_controller.h"
#include "engine/document/document.h"
#include "engine/views/blink_label.h"
#include "engine/views/border_label.h"
#include "engine/views/centre_on_screen.h"
#include "engine/views/image_control.h"
#include "engine/views/jpeg_resource.h"
#include "engine/views/named_control.h"
#include "engine/views/text_runs_past.h"
#include "engine/views/window_flags.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/help_service.h"
#include "platform/message_service.h"

namespace vistrel {

namespace {

constexpr int ClientWidth = 427;
constexpr int ClientHeight = 300;
constexpr int Margin = 8;
constexpr int Gap = 6;
constexpr int SideWidth = 145;
constexpr int SideHeight = 239;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int FolderTreeHeight = 96;
constexpr int BarHeight = 16;
constexpr int HelpContext = 400;

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

QSize ButtonSize(const QPushButton& button) {
    const QSize hint = button.sizeHint();
    return {std::max(ButtonWidth, hint.width()), std::max(ButtonHeight, hint.height())};
}

// The list's entries in the main window's document while an action reads them.
class ListInDocument {
public:
    explicit ListInDocument(MainWindowController& Main) : main_(Main) {
        main_.CopyListToDocument();
    }
    ~ListInDocument() { main_.Document->Clear(); }
    ListInDocument(const ListInDocument&) = delete;
    ListInDocument& operator=(const ListInDocument&) = delete;

private:
    MainWindowController& main_;
};

// Places a page's controls one below the other in a column, each as high as its text
// needs at the column's width.
class Layout {
public:
    Layout(QWidget* page, int left, int width) : page_(page), left_(left), width_(width) {}

    QLabel* Label(const char* text, int indent = 0) {
        auto* label = new QLabel(Text(text), page_);
        Wrapped(label, indent);
        return label;
    }
    QLabel* Title(const char* text, qreal scale = 1.0) {
        auto* label = new QLabel(Text(text), page_);
        QFont font = label->font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * scale);
        label->setFont(font);
        Wrapped(label, 0);
        y_ += Gap;
        return label;
    }
    // A word-wrapped label at the column's width less the indent.
    void Wrapped(QLabel* label, int indent) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        Need(label->minimumSizeHint().width() + indent);
        Put(label, label->heightForWidth(width_ - indent), indent);
    }
    // One line for a text that is shortened to the column (a folder).
    QLabel* Line(const char* name, Qt::Alignment alignment) {
        auto* label = Named(new QLabel(page_), name);
        label->setAlignment(alignment | Qt::AlignVCenter);
        MarkTextRunsPast(*label);
        Put(label, label->fontMetrics().height() + 2);
        return label;
    }
    template <class W> W* Put(W* control, int height, int indent = 0, int width = 0) {
        control->setParent(page_);
        control->setGeometry(left_ + indent, y_, width > 0 ? width : width_ - indent, height);
        y_ += height + Gap;
        return control;
    }
    QRadioButton* Radio(const char* name, const char* text) {
        auto* radio = Named(new QRadioButton(Text(text), page_), name);
        Need(radio->sizeHint().width());
        return Put(radio, radio->sizeHint().height());
    }
    // A button at the column's right edge.
    QPushButton* Button(const char* name, const char* text) {
        auto* button = Named(new QPushButton(Text(text), page_), name);
        const QSize size = ButtonSize(*button);
        Need(size.width());
        return Put(button, size.height(), width_ - size.width());
    }
    // A label with a button at its right, on one line.
    QPushButton* LabelWithButton(const char* text, const char* name, const char* buttonText) {
        auto* button = Named(new QPushButton(Text(buttonText), page_), name);
        const QSize size = ButtonSize(*button);
        auto* label = new QLabel(Text(text), page_);
        label->setWordWrap(true);
        Need(label->minimumSizeHint().width() + Gap + size.width());
        const int labelWidth = width_ - size.width() - Gap;
        const int height = std::max(label->heightForWidth(labelWidth), size.height());
        label->setGeometry(left_, y_, labelWidth, height);
        button->setGeometry(left_ + width_ - size.width(), y_ + (height - size.height()) / 2,
                            size.width(), size.height());
        y_ += height + Gap;
        return button;
    }
    // A progress bar between the labels "0%" and "100%", or below the bar above.
    QProgressBar* Bar(const char* name, const QProgressBar* above = nullptr) {
        auto* bar = Named(new QProgressBar(page_), name);
        bar->setTextVisible(false);
        if (above) {
            return Put(bar, above->height(), above->x() - left_, above->width());
        }
        auto* zero = new QLabel(QStringLiteral("0%"), page_);
        auto* hundred = new QLabel(QStringLiteral("100%"), page_);
        const QSize label = hundred->sizeHint();
        const int height = std::max(BarHeight, label.height());
        zero->setGeometry(left_, y_, label.width(), height);
        hundred->setGeometry(left_ + width_ - label.width(), y_, label.width(), height);
        Need(2 * (label.width() + Gap) + 4 * BarHeight);
        return Put(bar, height, label.width() + Gap, width_ - 2 * (label.width() + Gap));
    }
    void Skip(int pixels) { y_ += pixels; }
    // A control of its own that needs this much of the column's width.
    void Need(int width) { need_ = std::max(need_, width); }
    int Bottom() const { return y_ - Gap + Margin; }
    int Width() const { return width_; }
    int Left() const { return left_; }
    // The window's width that the column's controls need.
    int NeededWindowWidth() const { return left_ + need_ + Margin; }

private:
    QWidget* page_;
    int left_;
    int width_;
    int y_ = Margin;
    int need_ = 0;
};

} // namespace

TCDAssistentDlg::TCDAssistentDlg(MainWindowController& Main, CreateFolderPrompt CreateDir,
                                 QWidget* parent)
    : QDialog(parent, DialogWindowFlags), main_(Main), createDir_(std::move(CreateDir)) {
    setObjectName(QStringLiteral("CDAssistentDlg"));
    setWindowTitle(QStringLiteral("Zusammenstellungs-Assistent"));
    PageControl = new QStackedWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // Built again wider when a text does not fit a column.
    int width = ClientWidth;
    for (int needed; (needed = BuildPages(width)) > width; width = needed) {
        while (PageControl->count() > 0) {
            delete PageControl->widget(0);
        }
    }
    BuildButtonBar(width);
    FormCreate();
}

TCDAssistentDlg::~TCDAssistentDlg() = default;

int TCDAssistentDlg::BuildPages(int Width) {
    // The side pictures' frames, and the pages' columns, whichever reach further down.
    int pagesHeight = SideHeight + 2 * Margin;
    int neededWidth = 0;
    const auto page = [this](const char* name) {
        auto* widget = new QWidget;
        widget->setObjectName(QString::fromUtf8(name));
        PageControl->addWidget(widget);
        return widget;
    };
    // A page with its side picture in a lowered frame at the left.
    const auto pictured = [&](const char* name) {
        QWidget* widget = page(name);
        auto* frame = new QFrame(widget);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(1);
        frame->setGeometry(Margin, Margin, SideWidth, SideHeight);
        auto* image = new TImage(frame);
        image->setObjectName(QString::fromUtf8(name) + QStringLiteral("Image"));
        image->setGeometry(1, 1, SideWidth - 2, SideHeight - 2);
        image->Stretch = true;
        const int left = 2 * Margin + SideWidth;
        return Layout(widget, left, Width - left - Margin);
    };
    const auto done = [&](const Layout& column) {
        pagesHeight = std::max(pagesHeight, column.Bottom());
        neededWidth = std::max(neededWidth, column.NeededWindowWidth());
    };

    {
        Layout c = pictured("StartPage");
        c.Title("Zusammenstellungs- Assistent", 1.4);
        c.Label("Dieser Assistent hilft Ihnen, eine Vistrel so vorzubereiten, dass Sie sie einfach "
                "auf CD brennen können. Sie können ihn auch dazu benutzen, um einfach Ihre Bilder "
                "zu sortieren.");
        c.Label("Der Assistent benutzt die Einstellungen, die Sie in der Bilderliste gemacht "
                "haben. D.h. er bezieht sich auf die Bilder, die mit einem grünen Häkchen markiert "
                "sind.");
        c.Skip(Gap);
        BackToPicListBtn = c.LabelWithButton(
            "Wenn Sie die Bilderliste noch einmal bearbeiten wollen klicken Sie hier:",
            "BackToPicListBtn", "Z&urück");
        done(c);
    }
    {
        Layout c = pictured("ChooseActionPage");
        c.Label("Was wollen Sie mit den markierten Bildern machen?");
        constexpr int Indent = 18;
        CDBurnCheck = c.Radio("CDBurnCheck", "Auf &CD brennen");
        c.Label(CDBurnExplanation().c_str(), Indent);
        CopyPicturesCheck = c.Radio("CopyPicturesCheck", "nur die Bilder &kopieren");
        c.Label("Hierbei kopiert der  Assistent nur die ausgewählten Bilder in ein Verzeichnis.",
                Indent);
        DeletePicturesCheck = c.Radio("DeletePicturesCheck", "nicht markierte Dateien &löschen");
        done(c);
    }
    const auto folderPage = [&](const char* name, const char* title, const char* text,
                                QLabel*& dirLabel, TDirectoryListBox*& list,
                                TDriveComboBox*& drives, QPushButton*& button,
                                const char* buttonName, int number) {
        const std::string n = std::to_string(number);
        Layout c = pictured(name);
        c.Title(title);
        c.Label(text);
        dirLabel = c.Line(("DirLabel" + n).c_str(), Qt::AlignLeft);
        list =
            c.Put(Named(new TDirectoryListBox, ("DirectoryListBox" + n).c_str()), FolderTreeHeight);
        drives = Named(new TDriveComboBox, ("DriveComboBox" + n).c_str());
        button = Named(new QPushButton(Text("&neues Verzeichnis")), buttonName);
        const QSize size = ButtonSize(*button);
        c.Need(size.width() + Gap + 4 * size.height());
        c.Put(drives, std::max(drives->sizeHint().height(), size.height()), 0,
              c.Width() - size.width() - Gap);
        button->setParent(drives->parentWidget());
        button->setGeometry(c.Left() + c.Width() - size.width(), drives->y(), size.width(),
                            drives->height());
        drives->SetDirList(list);
        list->SetDirLabel(dirLabel);
        done(c);
    };
    folderPage("BurnCDChooseDirPage", "Zum CD-Brennen vorbereiten.",
               "Geben Sie das Verzeichnis an, in das die Dateien, die für die selbststartende "
               "Vistrel-CD nötig sind, kopiert werden sollen.",
               DirLabel1, DirectoryListBox1, DriveComboBox1, CDBurnCreateDirBtn,
               "CDBurnCreateDirBtn", 1);
    folderPage("CopyPicturesChooseDirPage", "Verzeichnis zum Kopieren auswählen",
               "Geben Sie das Verzeichnis an, in das Sie die Bilder kopieren möchten.", DirLabel2,
               DirectoryListBox2, DriveComboBox2, CopyPicturesCreateDirBtn,
               "CopyPicturesCreateDirBtn", 2);
    {
        Layout c = pictured("ConfirmCreateVistrelPage");
        c.Title("Bestätigen");
        CopyGreenPicturesCheck =
            c.Radio("CopyGreenPicturesCheck", "Bilder mit &grünem Häkchen kopieren");
        CopyAllPicturesCheck = c.Radio("CopyAllPicturesCheck", "Alle Bilder &kopieren");
        c.Label(
            "Wählen Sie diese Einstellung, wenn Sie möchten, dass alle Bilder inklusive der, die "
            "Sie als \"nicht anzeigen\" gekennzeichnet haben (rotes Kreuz), kopiert werden.",
            18);
        c.Label("Klicken Sie nun auf \"Starten\", wenn jetzt alle benötigten Dateien für die "
                "Vistrel-CD in das Verzeichnis:");
        ShowDirLabel1 = c.Line("ShowDirLabel1", Qt::AlignHCenter);
        c.Label("kopiert werden sollen.");
        StartCreateVistrel = c.Button("StartCreateVistrel", "&Starten");
        done(c);
    }
    {
        Layout c = pictured("ConfirmCopyPicturesPage");
        c.Title("Bestätigen");
        c.Label("Klicken Sie nun auf \"Starten\", wenn Sie alle Bilder, die mit einem grünen "
                "Häkchen markiert sind, in das Verzeichnis:");
        ShowDirLabel2 = c.Line("ShowDirLabel2", Qt::AlignHCenter);
        c.Label("kopieren möchten.");
        StartCopyPicturesBtn = c.Button("StartCopyPicturesBtn", "&Starten");
        done(c);
    }
    {
        Layout c = pictured("ConfirmDeletePicturesPage");
        c.Title("Bestätigen");
        c.Label("Klicken Sie nun auf \"Löschen\", wenn Sie alle Dateien, die mit einem ROTEN "
                "KREUZ markiert sind, löschen möchten.");
        BlinkLabel1 = Named(new TBlinkLabel, "BlinkLabel1");
        BlinkLabel1->setText(QStringLiteral("Achtung:"));
        QFont bold = BlinkLabel1->font();
        bold.setBold(true);
        BlinkLabel1->setFont(bold);
        QPalette red = BlinkLabel1->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        BlinkLabel1->setPalette(red);
        BlinkLabel1->SetInterval(500);
        c.Put(BlinkLabel1, BlinkLabel1->sizeHint().height());
        BorderLabel1 = Named(new TBorderLabel, "BorderLabel1");
        BorderLabel1->setText(Text("Die Dateien werden unwiderruflich gelöscht!!!"));
        BorderLabel1->setFont(bold);
        QPalette white = BorderLabel1->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        BorderLabel1->setPalette(white);
        BorderLabel1->SetBorderColor(clRed);
        c.Wrapped(BorderLabel1, 0);
        DeletePicturesBtn = c.Button("DeletePicturesBtn", "&Löschen");
        done(c);
    }
    const auto workingPage = [&](const char* name, const char* text, TFileAnimate::Clip clip,
                                 TFileAnimate*& animate, const char* animateName,
                                 QProgressBar*& overall, const char* overallName,
                                 QProgressBar** file, const char* fileName) {
        Layout c(page(name), Margin, Width - 2 * Margin);
        c.Title("Bitte warten...");
        c.Label(text);
        animate = Named(new TFileAnimate(clip), animateName);
        const QSize size = animate->sizeHint();
        c.Need(size.width());
        c.Put(animate, size.height(), (c.Width() - size.width()) / 2, size.width());
        c.Label("Fortschritt:");
        overall = c.Bar(overallName);
        if (file) {
            *file = c.Bar(fileName, overall);
        }
        done(c);
    };
    workingPage("CreateVistrelWorkingPage", "Die Dateien für die Vistrel-CD werden jetzt kopiert.",
                TFileAnimate::Clip::CopyFiles, CreateVistrelAnimate, "CreateVistrelAnimate",
                VistrelCreateProgressBar, "VistrelCreateProgressBar",
                &VistrelCreateCopyFileProgressBar, "VistrelCreateCopyFileProgressBar");
    workingPage("CopyingFilesWorkingPage", "Die markierten Bilder werden jetzt kopiert.",
                TFileAnimate::Clip::CopyFiles, CopyFilesAnimate, "CopyFilesAnimate",
                CopyPicturesProgressBar, "CopyPicturesProgressBar", &CopyPicturesFileProgressBar,
                "CopyPicturesFileProgressBar");
    workingPage("DeleteFilesWorkingPage",
                "Die Bilder die mit dem roten Häkchen markiert sind, werden gelöscht.",
                TFileAnimate::Clip::DeleteFile, DeleteFilesAnimate, "DeleteFilesAnimate",
                DeleteFilesProgressBar, "DeleteFilesProgressBar", nullptr, nullptr);

    pagesHeight_ = pagesHeight;
    return neededWidth;
}

void TCDAssistentDlg::BuildButtonBar(int Width) {
    // The bar below the pages: a line, then Back, Cancel and Next at the right.
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    BackBtn = new QPushButton(Text("&Zurück"), this);
    CancelBtn = new QPushButton(Text("&Abbrechen"), this);
    NextBtn = new QPushButton(Text("&Weiter"), this);
    BackBtn->setObjectName(QStringLiteral("BackBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    NextBtn->setObjectName(QStringLiteral("NextBtn"));
    int buttonHeight = ButtonHeight;
    int buttonsWidth = 0;
    for (QPushButton* button : {BackBtn, CancelBtn, NextBtn}) {
        buttonHeight = std::max(buttonHeight, ButtonSize(*button).height());
        buttonsWidth += ButtonSize(*button).width() + Gap;
    }
    const int width = std::max(Width, buttonsWidth + 2 * Margin);
    const int pages = std::max(pagesHeight_, ClientHeight - 2 * Margin - buttonHeight - 2);
    PageControl->setGeometry(0, 0, width, pages);
    line->setGeometry(Margin, pages, width - 2 * Margin, 2);
    int x = width - Margin;
    const int top = pages + 2 + Margin;
    for (QPushButton* button : {NextBtn, CancelBtn, BackBtn}) {
        const int w = ButtonSize(*button).width();
        x -= w;
        button->setGeometry(x, top, w, buttonHeight);
        x -= Gap;
    }
    setFixedSize(width, top + buttonHeight + Margin);
    CentreOnScreen(*this);

    connect(NextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });
    connect(BackBtn, &QPushButton::clicked, this, [this] { BackBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
    connect(BackToPicListBtn, &QPushButton::clicked, this, [this] { close(); });
    connect(CDBurnCreateDirBtn, &QPushButton::clicked, this,
            [this] { CDBurnCreateDirBtnClick(CDBurnCreateDirBtn); });
    connect(CopyPicturesCreateDirBtn, &QPushButton::clicked, this,
            [this] { CDBurnCreateDirBtnClick(CopyPicturesCreateDirBtn); });
    connect(StartCreateVistrel, &QPushButton::clicked, this, [this] { StartCreateVistrelClick(); });
    connect(StartCopyPicturesBtn, &QPushButton::clicked, this,
            [this] { StartCopyPicturesBtnClick(); });
    connect(DeletePicturesBtn, &QPushButton::clicked, this, [this] { DeletePicturesBtnClick(); });
}

void TCDAssistentDlg::FormCreate() {
    CDBurnCheck->setChecked(true);
    CopyGreenPicturesCheck->setChecked(true);
    std::unique_ptr<TJPEGImage> jpeg;
    const struct {
        const char* resource;
        std::vector<const char*> pages;
    } pictures[] = {
        {"CDASSIST", {"StartPage"}},
        {"CDCREATE", {"ConfirmCreateVistrelPage"}},
        {"CHOOSEACTION", {"ChooseActionPage"}},
        {"CHOOSEDIR", {"BurnCDChooseDirPage", "CopyPicturesChooseDirPage"}},
        {"COPYPICS", {"ConfirmCopyPicturesPage"}},
        {"DELPICS", {"ConfirmDeletePicturesPage"}},
    };
    for (const auto& picture : pictures) {
        LoadJPEGResource(picture.resource, jpeg);
        for (const char* name : picture.pages) {
            auto* image =
                PageControl->findChild<TImage*>(QString::fromUtf8(name) + QStringLiteral("Image"));
            image->Picture.Assign(jpeg.get());
            image->PictureChanged();
        }
    }
}

void TCDAssistentDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!activated_) {
        activated_ = true;
        // After the window is on the screen, so that the message stands over it.
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    }
}

void TCDAssistentDlg::FormActivate() {
    const WizardActivation activation =
        pages_.FormActivate(main_.CountPictures(AllPictures), main_.CountPictures(TickedPictures),
                            main_.CountPictures(CrossedPictures));
    PageControlChange();
    CDBurnCheck->setEnabled(activation.CDBurnEnabled);
    CopyPicturesCheck->setEnabled(activation.CopyPicturesEnabled);
    DeletePicturesCheck->setEnabled(activation.DeletePicturesEnabled);
    NextBtn->setEnabled(activation.NextEnabled);
    // Enter or Space goes on to the next page, never out of the wizard.
    if (NextBtn->isEnabled()) {
        NextBtn->setFocus();
    }
    if (activation.ShowEmptyListMessage) {
        MessageDlg("Sie können den Assistenten erst benutzen, wenn Sie mindestens ein Bild in der "
                   "Liste haben",
                   TMsgDlgType::mtInformation, mbOK | mbHelp, 411);
    }
}

void TCDAssistentDlg::PageControlChange() {
    PageControl->setCurrentIndex(pages_.ActivePageIndex());
    const WizardButtons buttons = pages_.PageControlChange();
    BackBtn->setEnabled(buttons.Back);
    NextBtn->setEnabled(buttons.Next);
    CancelBtn->setEnabled(buttons.Cancel);
}

void TCDAssistentDlg::GotoPage(std::string_view Name) {
    pages_.GotoPage(Name);
    PageControlChange();
}

void TCDAssistentDlg::NextBtnClick() {
    const std::string refusal =
        pages_.ActivePage() == "BurnCDChooseDirPage"
            ? CDFolderRefusal(DirectoryListBox1->Directory(), main_.ShowFileName)
            : std::string();
    const WizardChoices choices{CDBurnCheck->isChecked(), CopyPicturesCheck->isChecked(),
                                DeletePicturesCheck->isChecked()};
    const auto shown = [](QLabel* label, const std::string& folder) {
        const QString path = QString::fromStdString(folder);
        label->setText(label->fontMetrics().elidedText(path, Qt::ElideMiddle, label->width()));
        label->setToolTip(path);
    };
    switch (pages_.NextBtnClick(choices, !refusal.empty())) {
    case NextEffect::ShowCDFolder:
        shown(ShowDirLabel1, DirectoryListBox1->Directory());
        break;
    case NextEffect::ShowCopyFolder:
        shown(ShowDirLabel2, DirectoryListBox2->Directory());
        break;
    case NextEffect::RefuseCDFolder:
        MessageDlg(refusal, TMsgDlgType::mtError, mbOK, 0);
        break;
    case NextEffect::None:
        break;
    }
    PageControlChange();
}

void TCDAssistentDlg::BackBtnClick() {
    pages_.BackBtnClick();
    PageControlChange();
}

void TCDAssistentDlg::CDBurnCreateDirBtnClick(QPushButton* Sender) {
    TDirectoryListBox* list = Sender == CDBurnCreateDirBtn ? DirectoryListBox1 : DirectoryListBox2;
    if (createDir_) {
        if (const std::optional<std::string> made = createDir_(this, list->Directory())) {
            list->SetDirectory(*made);
        }
    }
    list->setFocus();
}

ActionProgress TCDAssistentDlg::ProgressOf(QProgressBar* Overall, QProgressBar* File,
                                           TFileAnimate* Animate) {
    ActionProgress progress;
    progress.SetMaximum = [Overall](int32_t maximum) { Overall->setMaximum(maximum); };
    progress.SetPosition = [Overall](int32_t position) { Overall->setValue(position); };
    progress.ProcessMessages = [] { QApplication::processEvents(); };
    progress.Animate = [Animate](bool active) { Animate->SetActive(active); };
    if (File) {
        progress.File.SetMaximum = [this, File](uint64_t maximum) {
            fileMaximum_ = maximum;
            File->setMaximum(BarMaximum(maximum));
        };
        progress.File.SetPosition = [this, File](uint64_t position) {
            File->setValue(BarPosition(position, fileMaximum_));
        };
        progress.File.ProcessMessages = progress.ProcessMessages;
    }
    return progress;
}

void TCDAssistentDlg::RunAction(std::string_view WorkingPage, const std::function<void()>& Action) {
    GotoPage(WorkingPage);
    working_ = true;
    try {
        Action();
    } catch (const std::exception& e) {
        ShowExceptionBox(e);
    }
    working_ = false;
    accept();
}

void TCDAssistentDlg::StartCreateVistrelClick() {
    const std::string folder = DirectoryListBox1->Directory();
    if (const std::string refusal = CDFolderRefusal(folder, main_.ShowFileName); !refusal.empty()) {
        MessageDlg(refusal, TMsgDlgType::mtError, mbOK, 0);
        return;
    }
    RunAction("CreateVistrelWorkingPage", [&] {
        const ListInDocument show(main_);
        BuildCDFolder(*main_.Document, main_.ShowFileName, folder,
                      CopyAllPicturesCheck->isChecked(),
                      ProgressOf(VistrelCreateProgressBar, VistrelCreateCopyFileProgressBar,
                                 CreateVistrelAnimate));
    });
}

void TCDAssistentDlg::StartCopyPicturesBtnClick() {
    RunAction("CopyingFilesWorkingPage", [&] {
        const ListInDocument show(main_);
        CopyTickedPictures(
            *main_.Document, main_.ShowFileName, DirectoryListBox2->Directory(),
            ProgressOf(CopyPicturesProgressBar, CopyPicturesFileProgressBar, CopyFilesAnimate));
    });
}

void TCDAssistentDlg::DeletePicturesBtnClick() {
    RunAction("DeleteFilesWorkingPage", [&] {
        DeleteCrossedPictures(main_.List(), main_.ShowFileName,
                              ProgressOf(DeleteFilesProgressBar, nullptr, DeleteFilesAnimate));
    });
}

void TCDAssistentDlg::reject() {
    // Esc or Cancel while an action runs: the window closes after the summary anyway.
    if (!working_) {
        QDialog::reject();
    }
}

void TCDAssistentDlg::closeEvent(QCloseEvent* event) {
    if (working_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TCDAssistentDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        ShowHelp(HelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowCDAssistent(MainWindowController& Main, CreateFolderPrompt CreateDir, QWidget* Parent) {
    auto* dialog = new TCDAssistentDlg(Main, std::move(CreateDir), Parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

} // namespace vistrel
