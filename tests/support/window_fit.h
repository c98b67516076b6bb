#pragma once
// Does a window fit its texts with the fonts this desktop has? One line per window test:
//
//     EXPECT_TRUE(WindowFits(dialog));
//
// The window is shown (offscreen in the tests, with the application's default font; a
// control that asks for Arial gets Liberation Sans) and walked. A finding names the control
// by its class, object name and text, with its geometry in its parent:
// - two visible sibling controls overlap;
// - a visible control reaches past its parent;
// - a label's, button's, check box's, radio button's, group box's or spin box's text needs
//   more room than its control gives: the mnemonic '&' is not counted; check indicators,
//   frames and margins are measured through the style; a word-wrapped label is measured
//   wrapped at its own width; a spin box must show its widest value;
// - two visible controls share a mnemonic (Alt and a letter): buttons, group boxes, tabs,
//   menu titles and the labels that have a buddy;
// - Liberation Sans is not installed (fonts-liberation2), so every Arial text would be
//   measured in a stand-in;
// - the window is a child widget inside another window instead of a window of its own;
// - once shown, its frame lies partly outside the screen's free area (the whole screen for
//   a full-screen window), or, placed centred on the screen (WindowPlace::ScreenCentre in
//   engine/views/window_placement.h), its frame's centre is more than 2 px off the area's.
//
// Not walked: other top-level windows, Qt's own dialogs (file, colour, font, message,
// input, progress and print dialogs; given one, the check passes), hidden controls and the
// inner parts of Qt's composite controls (scroll areas are entered at their content).
//
// A desktop's font is often larger than the default one the tests get: WithDesktopFonts
// runs a check, windows made inside it, once with the default font and once with it at a
// larger size.
//
// Exempt: a control whose dynamic property "textRunsPast" is true (MarkTextRunsPast in
// engine/views/text_runs_past.h): its text's width is not measured (nor, for a word-wrapped
// label, its height), and two such controls may share one place. Exemptions go by that
// property, never by a control's name.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace vistrel::testing {

// Every finding, one line each; none when the window fits. The window is hidden again
// afterwards if it was hidden before.
std::vector<std::string> WindowFitFindings(QWidget& window);

// The findings as a gtest result, naming the font they were found with.
::testing::AssertionResult WindowFits(QWidget& window);

// Runs check with the application's default font, then with that font at 12 points.
void WithDesktopFonts(const std::function<void()>& check);

} // namespace vistrel::testing
