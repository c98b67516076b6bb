/*
 * Checks that SetControlsEnabled switches a widget and the controls inside it, each by its own
 * setting, inner ones first. A small form of nested Qt widgets is built for each test, and an
 * event filter on all of them records the order in which their enabled state changes.
 */
#include "engine/views/controls_enabled.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace vistrel {
namespace {

// Records the controls whose enabled state changes, in order.
class EnabledChanges : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) {
            names.push_back(watched->objectName().toStdString());
        }
        return false;
    }
    std::vector<std::string> names;
};

// The panel owns the group and the group its boxes, so Qt deletes them with the panel. Members are
// built in the order declared, so each parent must stand before its children.
struct Form {
    Form() {
        panel.setObjectName("Panel");
        group->setObjectName("GroupBox");
        first->setObjectName("First");
        second->setObjectName("Second");
        for (QWidget* w : std::initializer_list<QWidget*>{&panel, group, first, second}) {
            w->installEventFilter(&changes);
        }
    }
    QWidget panel;
    QGroupBox* group = new QGroupBox(&panel);
    QCheckBox* first = new QCheckBox(group);
    QCheckBox* second = new QCheckBox(group);
    EnabledChanges changes;
};

TEST(SetControlsEnabled, SetsEveryControlTheInnerOnesFirst) {
    Form form;
    SetControlsEnabled(&form.panel, false);
    EXPECT_EQ(form.changes.names,
              (std::vector<std::string>{"First", "Second", "GroupBox", "Panel"}));
    for (QWidget* w :
         std::initializer_list<QWidget*>{&form.panel, form.group, form.first, form.second}) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }

    // Each was set on its own: enabling only the panel leaves the inner ones off.
    form.panel.setEnabled(true);
    EXPECT_FALSE(form.first->isEnabled());

    SetControlsEnabled(&form.panel, true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{&form.panel, form.group, form.first, form.second}) {
        // isEnabled is true for a child when its parents are enabled too, so this covers the whole
        // chain.
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
}

TEST(SetControlsEnabled, LeavesTheControlsAroundAlone) {
    Form form;
    SetControlsEnabled(form.group, false);
    EXPECT_TRUE(form.panel.isEnabled());
    EXPECT_FALSE(form.group->isEnabled());
    EXPECT_FALSE(form.second->isEnabled());
    // The panel's name is missing: the call reached the group and its boxes and did not touch the
    // parent.
    EXPECT_EQ(form.changes.names, (std::vector<std::string>{"First", "Second", "GroupBox"}));
    SetControlsEnabled(nullptr, false); // nothing to do
}

} // namespace
} // namespace vistrel
