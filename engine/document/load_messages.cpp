/*
 * Turns the outcome of a load into at most one message box. LoadShowDocument runs the loader,
 * folds an exception into a ReadError result and passes it on to ReportLoadResult, which picks the
 * box and its wording by outcome.
 */
#include "engine/document/load_messages.h"

#include <exception>

#include "engine/routines/text_routines.h"
#include "platform/message_service.h"

namespace vistrel {

void ReportLoadResult(const VistrelLoadResult& Result, const std::string& FileName) {
    // Built only for a box: a loaded file costs nothing here.
    const auto file = [&](const char* rest) { return "Die Datei " + Quoted(FileName) + rest; };
    switch (Result.Outcome) {
    case VistrelLoadOutcome::Loaded:
    case VistrelLoadOutcome::OtherFileType:
        return;
    case VistrelLoadOutcome::NotFound:
        MessageDlg(file(" wurde nicht gefunden."), TMsgDlgType::mtError, mbOK, 0);
        return;
    case VistrelLoadOutcome::NotAVistrelFile:
        MessageDlg(file(" ist keine Velm-Software Vistrel-Datei!"), TMsgDlgType::mtError, mbOK, 0);
        return;
    case VistrelLoadOutcome::WrongVersion:
        MessageDlg(file(" ist eine Velm-Software Vistrel-Datei, hat aber eine falsche Version!"),
                   TMsgDlgType::mtError, mbOK, 0);
        return;
    case VistrelLoadOutcome::LoadError:
        ShowMessage("Fehler beim Laden der Datei " + Quoted(FileName) + ".");
        return;
    case VistrelLoadOutcome::ReadError:
        // The text is the exception's own, so the box names the file only if that message does.
        ShowErrorBox(Result.ErrorText);
        return;
    }
}

VistrelLoadResult LoadShowDocument(TVistrel& Document, const std::string& FileName) {
    VistrelLoadResult result;
    try {
        result = Document.LoadFromFile(FileName);
    } catch (const std::exception& e) {
        result = {VistrelLoadOutcome::ReadError, ExceptionMessage(e)};
    }
    // Stays outside the try block, so an exception from showing a box is not taken for a read
    // error.
    ReportLoadResult(result, FileName);
    // A container of another type tests false although no box appeared, so callers must look at
    // Outcome to tell it apart.
    return result;
}

} // namespace vistrel
