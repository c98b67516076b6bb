/*
 * Edits working copies of the centring flag and the three link texts, which FormActivate takes
 * from the wizard's preset. A typed text or one from the small editor changes just the copy; the
 * texts go into the preset together, once each has passed CheckNavigationFormat.
 */
#include "editor/html/navigation_links_dlg.h"

#include "editor/html/html_assistent.h"
#include "editor/html/navigation_format.h"
#include "platform/message_service.h"

namespace vistrel {

THTMLFormatNavigationLinksController::THTMLFormatNavigationLinksController(
    THTMLAssistentController& Wizard)
    : wizard_(Wizard) {
    FormActivate();
}

void THTMLFormatNavigationLinksController::FormActivate() {
    const TMyHTMLPreset& p = wizard_.FPreset;
    navCenter_ = p.NavCenter;
    texts_ = {p.NavPrev, p.NavNext, p.NavBack};
}

void THTMLFormatNavigationLinksController::TextChanged(Edit Which, const std::string& Text) {
    texts_[static_cast<size_t>(Which)] = Text;
}

void THTMLFormatNavigationLinksController::ComboEditor(Edit Which) {
    wizard_.ComboEditor(texts_[static_cast<size_t>(Which)]);
}

bool THTMLFormatNavigationLinksController::Button1Click() {
    wizard_.FPreset.NavCenter = navCenter_;
    // The Edit values 0 to 2 are also the indices into texts_. focused_ is set before the test, so
    // it stays on the text that failed: if text 1 is refused, it holds NavNextEdit and none of the
    // three texts has been stored.
    for (int32_t edit = NavPrevEdit; edit <= NavBackEdit; ++edit) {
        focused_ = edit;
        if (!CheckNavigationFormat(texts_[static_cast<size_t>(edit)])) {
            ShowMessage("Fehler im Format! Sie müssen sich an die genauen Formatierungsregeln "
                        "halten!");
            return false;
        }
    }
    wizard_.FPreset.NavPrev = texts_[NavPrevEdit];
    wizard_.FPreset.NavNext = texts_[NavNextEdit];
    wizard_.FPreset.NavBack = texts_[NavBackEdit];
    return true;
}

} // namespace vistrel
