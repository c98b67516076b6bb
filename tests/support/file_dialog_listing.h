#pragma once
// What Qt's own file dialog lists: its folder is read by a thread of its own, so the list
// is taken once it holds the names expected, or after ten seconds as it then stands. And
// choosing a file in it as the user does.

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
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

// Types the file's name into the dialog's name field and presses its OK. (selectFile leaves
// the field as it is while the field has the focus, which a dialog that became active
// first gives it.)
inline void ChooseFile(QFileDialog& dialog, const QString& fileName) {
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        name->setText(fileName);
    }
    static_cast<QDialog&>(dialog).accept();
}

} // namespace vistrel::testing
