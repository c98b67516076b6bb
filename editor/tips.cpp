/*
 * Supplies the fixed list of German tips as one shared, read-only table. Each entry is built from
 * several adjacent string literals, which the language joins into one string, so a comma ends a
 * tip and a missing one would silently merge two neighbours. The line breaks are part of the data:
 * every literal ends in a lone carriage return, without a line feed, and whoever displays a tip
 * has to understand that form. Nothing here picks a tip or remembers which was shown; callers
 * receive the whole list through VistrelTips.
 */
#include "editor/tips.h"

namespace vistrel {

// Returns a reference to the one table, so a call copies nothing and every caller sees the same
// strings in the same order. The reference stays valid until static objects are destroyed at exit;
// code running from another static object's destructor must not count on it. A position in the
// list is the only identity a tip has here, so inserting or removing an entry in the middle shifts
// the later ones: with a new entry at index 2, the tip on starting the player with a command line
// parameter moves from 2 to 3.
const TTipStrings& VistrelTips() {
    // A function-local static is built on the first call, and the language makes that happen once
    // even when threads race for it. It is therefore also ready for a caller that runs during
    // another file's static initialisation. Many lines keep a space before the carriage return,
    // while words split at a hyphen have none: swapping the break for a space would turn the first
    // tip's "Vistrel-Player" into "Vistrel- Player", and dropping it would fuse the lines of the
    // key list. The last tip shows the pattern: two literals, one entry, two carriage returns.
    static const TTipStrings tips = {
        "...dass Sie die Navigationsleiste im Vistrel-\r"
        "Player verbergen können, indem Sie einmal auf \r"
        "das Bild klicken. \r"
        "Sie können die Menüzeile durch einen \r"
        "nochmaligen Klick wieder sichtbar machen.\r",
        "...dass Sie im Vistrel-Player folgende \r"
        "Tasten benutzen können:\r"
        "\r"
        "Links/Rechts  - Bild vor/zurück\r"
        "Leertaste - Pause\r"
        "Escape - Beenden\r"
        "K - Kommentarbox einblenden/ausblenden\r"
        "P - Pause zwischen den Bildern einstellen\r"
        "I - Infodialogbox zeigen\r"
        "\r",
        "...dass Sie den Vistrel-Player \r"
        "(VistrelPlayer) mit einer Vistrel als \r"
        "Kommandozeilenparameter starten können. \r"
        "\r"
        "z.B.: VistrelPlayer TestShow.vsq\r",
        "...dass wenn Sie auf das kleine Vorschaufenster \r"
        "klicken, das Bild in seiner Originalgröße gezeigt \r"
        "wird.\r",
        "...dass Sie mit dem \r"
        "Zusammenstellungsassistenten \r"
        "(zu finden unter dem Menüpunkt \"Optionen\") \r"
        "u.a. eine selbststartende Vistrel-CD erstellen \r"
        "können. \r",
        "...dass wenn Sie in der Bilderliste mehrere \r"
        "Dateien markiert haben, sich die \r"
        "Bildeinstellungen auf alle markierten Bilder \r"
        "auswirken.\r",
        "...dass die Reihenfolge der Bilder entweder \r"
        "zufällig  sein kann, oder Sie sie im Sortiermodus \r"
        "(zu finden unter dem Menüpunkt \"Bild\", \r"
        "\"Sortieren\", \"Sortiermodus\") per Drag&Drop \r"
        "festlegen können.\r",
        "...dass Sie den Vistrel-Player \r"
        "(VistrelPlayer) für den nicht-kommerziellen \r"
        "Einsatz beliebig kopieren dürfen. D.h. Sie können \r"
        "Ihre erstellten Vistrels so an Andere \r"
        "weitergeben.\r",
        "...dass wenn Ihnen das Laden der Vorschau zu \r"
        "lange dauert, Sie sie abschalten können (unter \r"
        "dem Menüpunkt \"Optionen\", \"Programm-\r"
        "Einstellungen\", \"Programmeinstellungen\").\r",
        "...dass wenn Sie mit der rechten Maustaste \r"
        "im Vistrel-Player auf das Bild klicken, Sie \r"
        "vom Vollbildmodus in den Fenstermodus \r"
        "kommen und dann die Größe beliebig \r"
        "verändern können. Mit einem weiteren Klick \r"
        "mit der rechten Maustaste gelangen Sie \r"
        "wieder in den Vollbildmodus.\r",
        "...dass Sie aus dem Vorschaufenster die Bilder in \r"
        "eine andere Anwendung ziehen können.\r",
        "...dass Sie die Velm-Software \"Vistrel\" \r"
        "mehrfach starten können und dann per \r"
        "Drag&Drop Dateinamen zwischen den Bilderlisten \r"
        "hin- und herschieben können.\r",
        "...dass Sie Ihre erstellte Vistrel mit dem HTML-\r"
        "Assistenten als komplette Internetsite mit \r"
        "mehreren untereinander verknüpften \r"
        "Internetseiten exportieren können.\r",
        "...dass Sie die Hintergrundfarbe der Bilder \r"
        "festlegen können, indem Sie im Vorschaufenster \r"
        "\"Shift\" (Großschreibetaste) drücken und dann mit \r"
        "der Pipette die Farbe auswählen können.\r",
        "...dass Sie Ihr Grafikbearbeitungsprogramm mit \r"
        "einem (oder mehreren) Bild(ern) öffnen können, \r"
        "indem Sie in der Bilderliste doppelt auf den \r"
        "Dateinamen klicken.\r",
        "...dass Sie beim Drag&Drop entweder \r"
        "Dateinamen oder Bilddaten in andere \r"
        "Anwendungen ziehen können (einstellbar unter \r"
        "\"Optionen\", \"Programm-Einstellungen\", \r"
        "\"Drag&Drop\").\r",
        "...dass Sie unter \"Optionen\", \"Programm-\r"
        "Einstellungen\", \"Standard\" die Einstellungen \r"
        "festlegen können, mit denen jede neue Vistrel \r"
        "erstellt wird.\r",
        "...dass Sie das aktuelle Bild als Desktop-\r"
        "Hintergrundbild einstellen können, indem Sie \r"
        "STRG+B drücken.\r",
        "...dass Sie die Velm-Software \"Vistrel\" so \r"
        "einrichten können, dass bei jeder Anmeldung \r"
        "ein neues Desktop-Hintergrundbild aus der \r"
        "aktuellen Vistrel ausgewählt wird. (\"Optionen\", \r"
        "\"Desktop-Hintergrundbild\", \"Einstellungen\")\r",
        "...dass wenn Sie im Dateimanager mit der \r"
        "rechten Maustaste auf eine VSQ-Datei (Velm-\r"
        "Software Vistrel) klicken, Sie im Dateimanager-Menü \r"
        "folgende Möglichkeiten haben: \"Vistrel öffnen\", \r"
        "\"Vistrel starten\" und \"Hintergrundbild aus der \r"
        "Vistrel auswählen\".\r",
        "...dass Sie die Dateinamen nach Namen bzw. \r"
        "Erweiterung sortieren lassen können (\"Bild\", \r"
        "\"Sortieren\", \"Alphabetisch sortieren\").\r",
        "...dass Sie zu allen Einstellungsmöglichkeiten \r"
        "eine Hilfe bekommen können, wenn Sie auf das \r"
        "Fragezeichen in der rechten oberen Ecke der \r"
        "entsprechenden Dialogbox klicken und dann auf \r"
        "die Einstellung.\r",
        "...dass Sie die Einstellungen, die Sie im HTML-\r"
        "Assistenten gemacht haben, abspeichern und \r"
        "später wiederverwenden können.\r",
        "...dass Sie Dateinamen von anderen \r"
        "Anwendungen (z.B. vom Dateimanager) auf \r"
        "die Bilderliste oder das Vorschau-Fenster ziehen \r"
        "können, um sie in der Bilderliste aufzunehmen.\r",
        "...dass der Bildschirmschoner, während die \r"
        "Vistrel läuft, automatisch abgeschaltet wird.\r",
    };
    return tips;
}

} // namespace vistrel
