#pragma once
// What Qt's own file dialog lists: its folder is read by a thread of its own, so the list
// is taken once it holds the names expected, or after ten seconds as it then stands.

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFileDialog>
#include <QListView>
#include <QStringList>
#include <QTest>

namespace vistrel::testing {

// The names listed under the selected filter, sorted (folders among them).
inline QStringList ListedNames(QFileDialog& dialog, QStringList expected) {
    expected.sort();
    const auto listed = [&dialog] {
        QStringList names;
        if (const auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"))) {
            const QAbstractItemModel* model = view->model();
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
                names << model->index(row, 0, view->rootIndex()).data().toString();
            }
        }
        names.sort();
        return names;
    };
    // Either way the list as it then stands is the answer.
    static_cast<void>(QTest::qWaitFor([&] { return listed() == expected; }, 10000));
    return listed();
}

// The filters as the dialog's box shows them.
inline QStringList ShownFilters(QFileDialog& dialog) {
    QStringList shown;
    if (const auto* box = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        for (int i = 0; i < box->count(); ++i) {
            shown << box->itemText(i);
        }
    }
    return shown;
}

} // namespace vistrel::testing
