// The player's windows show their texts whole with this desktop's fonts, at the default
// size and at a larger one.
#include "player/views/player_about_form.h"

#include <QFileDialog>
#include <QLabel>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/views/choose_show_file.h"
#include "tests/player/player_test_support.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fit.h"

namespace vistrel::testing {
namespace {

TEST(PlayerWindowsFit, TheInfoWindowNamesTheMakerAsItsProgrammer) {
    TempDir dir;
    ProgramFolderSettings settings{dir.path().string()};
    // The form is built inside the lambda so that it is laid out with the fonts in force during
    // that run.
    WithDesktopFonts([] {
        TPlayerAboutForm form;
        EXPECT_TRUE(WindowFits(form));
        std::vector<std::string> programmer;
        for (const QLabel* label : form.findChildren<QLabel*>()) {
            // A label can hold several lines, so each is tested by itself; the wanted line need
            // not be the label's first.
            for (const QString& line : label->text().split(QLatin1Char('\n'))) {
                if (line.startsWith(QStringLiteral("Programmierung:"))) {
                    programmer.push_back(line.toStdString());
                }
            }
        }
        // Comparing the whole list fails when the line is missing, worded differently or present
        // twice.
        EXPECT_EQ(programmer, std::vector<std::string>{"Programmierung: Velm-Software"});
    });
}

TEST(PlayerWindowsFit, TheOpenDialog) {
    QFileDialog dialog;
    // The set-up comes first, since it supplies the title and the filter text that have to fit.
    SetUpShowFileDialog(dialog);
    EXPECT_TRUE(WindowFits(dialog));
}

} // namespace
} // namespace vistrel::testing
