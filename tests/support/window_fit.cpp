/*
 * Shows a window, lets its events settle and collects findings as lines of text: sibling controls
 * that overlap, controls past their parent, texts with too little room, shared mnemonics and a
 * misplaced frame. Walk descends recursively from the window through plain containers, measuring
 * visible controls and comparing siblings in pairs; mnemonics are gathered by a separate search
 * over the window's descendants. These steps depend on the window being visible, so they run
 * between showing it and hiding it again. WindowFits() turns the list into a gtest result, and
 * WithDesktopFonts() runs a check under two application fonts.
 */
#include "tests/support/window_fit.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <typeinfo>

#include "engine/views/text_runs_past.h"
#include "engine/views/window_placement.h"

namespace vistrel::testing {
namespace {

// Qt's own dialogs lay themselves out; the print dialogs are named, since the check links
// no print support.
bool IsQtDialog(const QWidget& widget) {
    for (const char* name : {"QFileDialog", "QColorDialog", "QFontDialog", "QMessageBox",
                             "QInputDialog", "QProgressDialog", "QErrorMessage",
                             "QAbstractPrintDialog", "QPageSetupDialog", "QPrintPreviewDialog"}) {
        if (widget.inherits(name)) {
            return true;
        }
    }
    return false;
}

// The nearest of Qt's own classes: most of our classes have no meta-object of their own,
// and those that have are named in our namespace.
QString QtClassOf(const QWidget& widget) {
    for (const QMetaObject* meta = widget.metaObject(); meta != nullptr;
         meta = meta->superClass()) {
        // A class without Q_OBJECT already reports its base's meta-object; one with it reports a
        // name such as vistrel::X, which does not begin with Q.
        if (meta->className()[0] == 'Q') {
            return QString::fromLatin1(meta->className());
        }
    }
    return {};
}

// Plain containers are walked into; Qt's composite controls keep their parts to themselves.
bool IsContainer(const QWidget& widget) {
    static const QStringList containers{
        "QWidget",    "QFrame",    "QDialog",  "QMainWindow",      "QGroupBox",  "QStackedWidget",
        "QTabWidget", "QSplitter", "QToolBox", "QDialogButtonBox", "QWizardPage"};
    // The nearest Qt class is compared, not each base: a QLabel is also a QFrame, yet it gives
    // "QLabel" and is not entered.
    return containers.contains(QtClassOf(widget));
}

std::string ClassName(const QWidget& widget) {
    int status = 0;
    // typeid on the reference gives the widget's real class, even without a meta-object. The
    // demangled name is allocated with malloc, hence the free(); when demangling fails the pointer
    // is null, free() does nothing and the raw name stands.
    char* demangled = abi::__cxa_demangle(typeid(widget).name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? demangled : typeid(widget).name();
    std::free(demangled);
    // Each prefix is erased wherever it occurs, inside template arguments too: vistrel::(anonymous
    // namespace)::Box becomes Box.
    for (const std::string prefix : {"vistrel::", "(anonymous namespace)::"}) {
        for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix)) {
            name.erase(at, prefix.size());
        }
    }
    return name;
}

// Controls of other kinds give an empty text, spin boxes among them; MeasuredNeeds() therefore
// handles those before it asks here.
QString TextOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        return group->title();
    }
    return {};
}

std::string SizeText(const QSize& size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

std::string GeometryText(const QRect& r) {
    return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + SizeText(r.size()) +
           ")";
}

// The class, the object name and the text of the control.
std::string Describe(const QWidget& widget) {
    std::string text = ClassName(widget);
    if (!widget.objectName().isEmpty()) {
        text += " " + widget.objectName().toStdString();
    }
    const QString shown = TextOf(widget);
    if (!shown.isEmpty()) {
        QString oneLine = shown;
        // A line break is written as the two characters \n, which keeps a finding on one line.
        oneLine.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        text += " \"" + oneLine.toStdString() + "\"";
    }
    return text;
}

// The control with the containers it lies in, from the window down.
std::string PathOf(const QWidget& widget, const QWidget& window) {
    std::string path = Describe(widget);
    for (const QWidget* up = widget.parentWidget(); up != nullptr && up != &window;
         up = up->parentWidget()) {
        std::string step = ClassName(*up);
        if (!up->objectName().isEmpty()) {
            step += " " + up->objectName().toStdString();
        }
        path = step + " > " + path;
    }
    return ClassName(window) + " > " + path;
}

// The room a push button's text needs: the style's margins and frame, without the
// minimum width some styles give every text button.
QSize PushButtonNeeds(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    if (button.autoDefault() || button.isDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    const QStyle* style = button.style();
    QSize needs = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    if (!button.icon().isNull()) {
        needs.rwidth() += button.iconSize().width() + 4;
        needs.rheight() = std::max(needs.height(), button.iconSize().height());
    }
    if (button.menu() != nullptr) {
        needs.rwidth() += style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, &button);
    }
    // If the style gives a margin of 6, a frame of 2 and a default indicator of 1, a 40x16 text
    // needs 6 + 4 + 2 = 12 more each way, 52x28.
    int margins = style->pixelMetric(QStyle::PM_ButtonMargin, &option, &button) +
                  2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    if (option.features & QStyleOptionButton::AutoDefaultButton) {
        margins += 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, &option, &button);
    }
    return needs + QSize(margins, margins);
}

// The size the control's text needs, or nothing when it has no text to measure.
std::optional<QSize> MeasuredNeeds(const QWidget& widget) {
    // Asked first, because TextOf() has no text for a spin box and the next test would pass it
    // over.
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget)) {
        // Its widest value with the arrows; one line of text inside the frame.
        const int frame = spin->style()->pixelMetric(QStyle::PM_SpinBoxFrameWidth);
        return QSize(spin->sizeHint().width(), spin->fontMetrics().height() + 2 * frame);
    }
    if (TextOf(widget).isEmpty()) {
        return std::nullopt;
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        // For a label 150 wide, the height is that of its lines broken at 150; sizeHint() would
        // choose a width of its own.
        if (label->wordWrap()) {
            return QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()));
        }
        return label->sizeHint();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        return PushButtonNeeds(*button);
    }
    if (const auto* tool = qobject_cast<const QToolButton*>(&widget)) {
        // The text is set but not shown in this style, so it needs no room.
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly) {
            return std::nullopt;
        }
        return tool->sizeHint();
    }
    if (qobject_cast<const QCheckBox*>(&widget) != nullptr ||
        qobject_cast<const QRadioButton*>(&widget) != nullptr) {
        return widget.sizeHint();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        return group->minimumSizeHint();
    }
    return std::nullopt;
}

// A text meant to run past its control runs past its side: its height still counts, but
// not for a word-wrapped one, which runs past at the bottom.
std::optional<QSize> TextNeeds(const QWidget& widget) {
    std::optional<QSize> needs = MeasuredNeeds(widget);
    if (needs && TextRunsPast(widget)) {
        const auto* label = qobject_cast<const QLabel*>(&widget);
        if (label != nullptr && label->wordWrap()) {
            return std::nullopt;
        }
        // Width 0 fits any control: a text needing 180x16 in a 40x6 label becomes 0x16, which
        // still fails on the height.
        needs->setWidth(0);
    }
    return needs;
}

// Container() and Control() call each other down the tree: the one picks the visible children of a
// container, the other checks a child against that container and enters it if it is one itself.
// Findings keep the order of this descent, a control's inner ones before its overlaps with later
// siblings. The window is held by reference and must outlive the walk.
class Walk {
public:
    explicit Walk(const QWidget& window) : window_(window) {}

    void Container(const QWidget& container) {
        // The content of a scroll area may be larger than its viewport by design, so it is walked
        // without being compared with it; scroll bars and viewport are not checked.
        if (const auto* scroll = qobject_cast<const QScrollArea*>(&container)) {
            if (scroll->widget() != nullptr && scroll->widget()->isVisible()) {
                Container(*scroll->widget());
            }
            return;
        }
        std::vector<const QWidget*> controls;
        for (const QObject* child : container.children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            // Children of a widget include layouts and actions, for which the cast gives null; a
            // child dialog is a window and has its own place on the screen.
            if (widget != nullptr && !widget->isWindow() && widget->isVisible()) {
                controls.push_back(widget);
            }
        }
        for (size_t i = 0; i < controls.size(); ++i) {
            Control(container, *controls[i]);
            // Starting at i + 1 looks at each pair once: of three controls 0-1, 0-2 and 1-2.
            for (size_t j = i + 1; j < controls.size(); ++j) {
                Overlap(*controls[i], *controls[j]);
            }
        }
    }

    std::vector<std::string> Findings;

private:
    void Control(const QWidget& container, const QWidget& control) {
        // geometry() is in the parent's coordinates, as rect() is: a control at x 180 and 30 wide
        // ends at 210 and leaves a parent 200 wide.
        if (!container.rect().contains(control.geometry())) {
            Findings.push_back(PathOf(control, window_) + " at " +
                               GeometryText(control.geometry()) + " reaches past its parent (" +
                               SizeText(container.size()) + ")");
        }
        if (const std::optional<QSize> needs = TextNeeds(control)) {
            if (needs->width() > control.width() || needs->height() > control.height()) {
                Findings.push_back(PathOf(control, window_) + " at " +
                                   GeometryText(control.geometry()) + ": its text needs " +
                                   SizeText(*needs));
            }
        }
        if (IsContainer(control) || qobject_cast<const QScrollArea*>(&control) != nullptr) {
            Container(control);
        }
    }

    void Overlap(const QWidget& a, const QWidget& b) {
        if (TextRunsPast(a) && TextRunsPast(b)) {
            return; // stacked on purpose
        }
        // Edges that only touch do not intersect: x 8 with width 10 covers 8 to 17, and a
        // neighbour may start at 18.
        if (a.geometry().intersects(b.geometry())) {
            Findings.push_back(PathOf(a, window_) + " at " + GeometryText(a.geometry()) +
                               " overlaps " + Describe(b) + " at " + GeometryText(b.geometry()));
        }
    }

    const QWidget& window_;
};

// A letter that Alt takes to a control: buttons, group boxes, tabs and menu titles have
// theirs, a label only with a buddy. Two of them in one window make Alt+letter only move
// the focus between them, so a clash counts among the visible ones, enabled or not.
struct Mnemonic {
    QKeySequence Key;
    std::string Owner;
};

void AddMnemonic(std::vector<Mnemonic>& mnemonics, const QString& text, std::string owner) {
    // "&Hilfe" and "&hilfe" both give Alt+H, while a text without a mnemonic, or with "&&" alone,
    // gives an empty sequence and is dropped.
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty()) {
        mnemonics.push_back({key, std::move(owner)});
    }
}

std::vector<Mnemonic> VisibleMnemonics(const QWidget& window) {
    std::vector<Mnemonic> mnemonics;
    // The search is recursive and enters composite controls too, which Walk leaves alone; the
    // window() test keeps out the controls of child dialogs.
    for (const QWidget* widget : window.findChildren<const QWidget*>()) {
        if (widget->window() != &window || !widget->isVisible()) {
            continue;
        }
        // Menu titles and tabs are not widgets of their own, so their bar is asked for them, each
        // with its own visibility.
        if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            for (const QAction* menu : bar->actions()) {
                if (menu->isVisible()) {
                    AddMnemonic(mnemonics, menu->text(),
                                "QMenuBar menu \"" + menu->text().toStdString() + "\"");
                }
            }
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->isTabVisible(i)) {
                    AddMnemonic(mnemonics, tabs->tabText(i),
                                "QTabBar tab \"" + tabs->tabText(i).toStdString() + "\"");
                }
            }
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->buddy() != nullptr) {
                AddMnemonic(mnemonics, label->text(), PathOf(*label, window));
            }
        } else if (qobject_cast<const QAbstractButton*>(widget) != nullptr ||
                   qobject_cast<const QGroupBox*>(widget) != nullptr) {
            AddMnemonic(mnemonics, TextOf(*widget), PathOf(*widget, window));
        }
    }
    return mnemonics;
}

std::vector<std::string> MnemonicClashes(const QWidget& window) {
    // Grouping by the key's text makes one finding per letter, in the order of the letters,
    // however many controls share it; owners stay in the order they were found.
    std::map<QString, std::vector<std::string>> owners;
    for (const Mnemonic& m : VisibleMnemonics(window)) {
        owners[m.Key.toString(QKeySequence::PortableText)].push_back(m.Owner);
    }
    std::vector<std::string> findings;
    for (const auto& [key, sharing] : owners) {
        if (sharing.size() > 1) {
            std::string finding = key.toStdString() + " is shared by";
            for (size_t i = 0; i < sharing.size(); ++i) {
                finding += (i == 0 ? " " : " and ") + sharing[i];
            }
            findings.push_back(finding);
        }
    }
    return findings;
}

// A shown window's place: its frame within the screen's free area (the whole screen for a
// full-screen window), and centred on that area when it is placed so.
std::vector<std::string> PlacementFindings(const QWidget& window) {
    std::vector<std::string> findings;
    const QScreen* screen = window.screen();
    // A child widget has no place of its own on the screen; ChildWindowFindings() reports it
    // instead.
    if (!window.isWindow() || screen == nullptr) {
        return findings;
    }
    const QRect frame = window.frameGeometry();
    const QRect area = window.isFullScreen() ? screen->geometry() : screen->availableGeometry();
    const std::string where = ClassName(window) + " at " + GeometryText(frame);
    if (!area.contains(frame)) {
        findings.push_back(where + " lies partly outside the screen's free area " +
                           GeometryText(area));
    }
    // Twice the centres, so that a frame of odd size counts exactly.
    const QPoint offCentre =
        (frame.topLeft() + frame.bottomRight()) - (area.topLeft() + area.bottomRight());
    // The difference counts half pixels: in an area from 0 to 799, a frame from 300 to 499 gives
    // 799 - 799 = 0 and one from 303 to 502 gives 6, over the limit of 4 that stands for 2 pixels.
    if (WindowPlaceOf(window) == WindowPlace::ScreenCentre &&
        (std::abs(offCentre.x()) > 2 * 2 || std::abs(offCentre.y()) > 2 * 2)) {
        findings.push_back(where + " is not centred on the screen's free area " +
                           GeometryText(area));
    }
    return findings;
}

// A window the check is given stands on its own, not inside another window.
std::vector<std::string> ChildWindowFindings(const QWidget& window) {
    if (window.isWindow()) {
        return {};
    }
    // A widget without a parent is a window, so there is a parent to name here.
    return {Describe(window) + " is a child widget of " + ClassName(*window.parentWidget()) +
            ", not a window of its own"};
}

} // namespace

std::vector<std::string> WindowFitFindings(QWidget& window) {
    std::vector<std::string> findings;
    if (QFontInfo(QFont(QStringLiteral("Liberation Sans"))).family() !=
        QStringLiteral("Liberation Sans")) {
        findings.push_back("Liberation Sans is not installed (fonts-liberation2): Arial texts "
                           "are measured in a stand-in");
    }
    // Comes after the font test, so a Qt dialog can still be given that one finding.
    if (IsQtDialog(window)) {
        return findings;
    }
    const std::vector<std::string> child = ChildWindowFindings(window);
    findings.insert(findings.end(), child.begin(), child.end());
    const bool wasHidden = !window.isVisible();
    window.show();
    // Showing queues layout and resize events; unless they are handled here, the walk could
    // measure geometry from before the layout.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    Walk walk(window);
    walk.Container(window);
    // Must precede hide(): a hidden window has no visible controls and so no mnemonics to compare.
    const std::vector<std::string> clashes = MnemonicClashes(window);
    const std::vector<std::string> placement = PlacementFindings(window);
    if (wasHidden) {
        window.hide();
    }
    findings.insert(findings.end(), walk.Findings.begin(), walk.Findings.end());
    findings.insert(findings.end(), clashes.begin(), clashes.end());
    findings.insert(findings.end(), placement.begin(), placement.end());
    return findings;
}

::testing::AssertionResult WindowFits(QWidget& window) {
    const std::vector<std::string> findings = WindowFitFindings(window);
    if (findings.empty()) {
        return ::testing::AssertionSuccess();
    }
    const QFont font = QApplication::font();
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    result << "the window does not fit its texts in " << font.family().toStdString() << " "
           << font.pointSizeF() << " pt:";
    for (const std::string& finding : findings) {
        result << "\n  " << finding;
    }
    return result;
}

void WithDesktopFonts(const std::function<void()>& check) {
    check();
    // A guard whose destructor puts the font back even when the second check throws. saved is set
    // by its member initializer before the constructor's body runs, so it holds the font from
    // before the change, although it is declared last.
    struct Larger {
        Larger() {
            QFont larger = saved;
            larger.setPointSize(12);
            QApplication::setFont(larger);
        }
        ~Larger() { QApplication::setFont(saved); }
        const QFont saved = QApplication::font();
    } larger;
    check();
}

} // namespace vistrel::testing
