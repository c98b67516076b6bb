// The texts as the editor program holds them (the engine's among them): none of the
// misspellings once mended in them comes back.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_dir.h"

namespace vistrel::testing {
namespace {

TEST(ProgramTexts, HoldNoneOfTheMendedMisspellings) {
    const std::string program = ReadFileBytes(VISTREL_EDITOR_PROGRAM);
    ASSERT_NE(program.find("HTML-Einstellungen laden"), std::string::npos);
    for (const char* misspelled : {
             "Einstellungungen",
             "Häcken",
             "Häken",
             "wenn möchten",
             "unwideruflich",
             "veröffentlich,",
             "Dateinamem",
             "unerstützte",
             "konnt nicht",
             "aktelle",
             "öffen\"",
             "nur im das",
             "Alpabetisch",
             "nocheinmal",
             "Zum deaktivieren",
             "keinem Unterstützten",
             "den Bilder einstellen",
             "eine anderen Anwendung",
             "(Einstellbar",
             "u.A.",
             "markierten Bild aus",
             "den Reihenfolge",
             "einigem Mehr",
             "mit ihrem CD",
         }) {
        EXPECT_EQ(program.find(misspelled), std::string::npos) << misspelled;
    }
}

} // namespace
} // namespace vistrel::testing
