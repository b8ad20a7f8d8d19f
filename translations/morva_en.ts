<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AlreadyRunning</name>
    <message>
        <source>Morva Läuft schon</source>
        <translation>Morva Is Already Running</translation>
    </message>
    <message>
        <source>Morva läuft bereits!</source>
        <translation>Morva is already running!</translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Spieltisch</source>
        <translation>Card table</translation>
    </message>
</context>
<context>
    <name>CardBacks</name>
    <message>
        <source>Rückseiten</source>
        <translation>Card Backs</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>CardDecks</name>
    <message>
        <source>%1 lässt sich nicht lesen.</source>
        <translation>%1 cannot be read.</translation>
    </message>
    <message>
        <source>In %1 fehlt die Karte %2.</source>
        <translation>%1 lacks the card %2.</translation>
    </message>
    <message>
        <source>Es ist nicht installiert.</source>
        <translation>It is not installed.</translation>
    </message>
    <message>
        <source>Das Kartenbild „%1“ lässt sich nicht zeigen: %2
Morva zeigt seine eigenen Karten.</source>
        <translation>The card deck “%1” cannot be shown: %2
Morva shows its own cards.</translation>
    </message>
</context>
<context>
    <name>CardFaces</name>
    <message>
        <source>A</source>
        <comment>the ace&apos;s index</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <comment>the jack&apos;s index</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>D</source>
        <comment>the queen&apos;s index</comment>
        <translation>Q</translation>
    </message>
    <message>
        <source>K</source>
        <comment>the king&apos;s index</comment>
        <translation>K</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>Kreuz</source>
        <translation>Clubs</translation>
    </message>
    <message>
        <source>Karo</source>
        <translation>Diamonds</translation>
    </message>
    <message>
        <source>Herz</source>
        <translation>Hearts</translation>
    </message>
    <message>
        <source>Pik</source>
        <translation>Spades</translation>
    </message>
    <message>
        <source>Ass</source>
        <translation>Ace</translation>
    </message>
    <message>
        <source>Zwei</source>
        <translation>Two</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Three</translation>
    </message>
    <message>
        <source>Vier</source>
        <translation>Four</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Five</translation>
    </message>
    <message>
        <source>Sechs</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Seven</translation>
    </message>
    <message>
        <source>Acht</source>
        <translation>Eight</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Nine</translation>
    </message>
    <message>
        <source>Zehn</source>
        <translation>Ten</translation>
    </message>
    <message>
        <source>Bube</source>
        <translation>Jack</translation>
    </message>
    <message>
        <source>Dame</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>König</source>
        <translation>King</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the suit, %2 the rank: &quot;Herz Sieben&quot;</extracomment>
        <translation>%2 of %1</translation>
    </message>
    <message>
        <source>verdeckte Karte, %1</source>
        <translation>face-down card, %1</translation>
    </message>
    <message>
        <source>%1, offen, %2</source>
        <translation>%1, face up, %2</translation>
    </message>
    <message>
        <source>leere Reihe %1</source>
        <translation>empty row %1</translation>
    </message>
    <message>
        <source>Reihe %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>leere Ablage %1</source>
        <translation>empty foundation %1</translation>
    </message>
    <message>
        <source>Ablage %1</source>
        <translation>foundation %1</translation>
    </message>
    <message>
        <source>leerer Stapel</source>
        <translation>empty stock</translation>
    </message>
    <message>
        <source>Stapel, %1 Karte</source>
        <translation>stock, %1 card</translation>
    </message>
    <message>
        <source>Stapel, %1 Karten</source>
        <translation>stock, %1 cards</translation>
    </message>
    <message>
        <source>leerer Abwurf</source>
        <translation>empty waste</translation>
    </message>
    <message>
        <source>Abwurf</source>
        <translation>waste</translation>
    </message>
    <message>
        <source>leerer Abwurf, darunter</source>
        <translation>empty waste, underneath</translation>
    </message>
    <message>
        <source>Abwurf, darunter</source>
        <translation>waste, underneath</translation>
    </message>
</context>
<context>
    <name>DealNumber</name>
    <message>
        <source>Spiel Nr.</source>
        <translation>Deal No.</translation>
    </message>
    <message>
        <source>Spielnummer (1 bis 4294967295):</source>
        <translation>Deal number (1 to 4294967295):</translation>
    </message>
    <message>
        <source>Nur Zahlen von 1 bis 4294967295</source>
        <translation>Only numbers from 1 to 4294967295</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Morva braucht eine grafische Oberfläche, und hier ist keine gesetzt (weder DISPLAY noch WAYLAND_DISPLAY).
Starten Sie Morva in einem Terminal Ihrer Desktop-Sitzung (X11 oder Wayland), über ssh mit ssh -X, oder nennen Sie die Anzeige: DISPLAY=:0 morva</source>
        <translation>Morva needs a graphical desktop, and none is set here (neither DISPLAY nor WAYLAND_DISPLAY).
Start Morva from a terminal of your desktop session (X11 or Wayland), over ssh with ssh -X, or name the display: DISPLAY=:0 morva</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Keine Berechtigung</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt</source>
        <translation>The file system is read-only</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei</source>
        <translation>There is no space left on the disk</translation>
    </message>
    <message>
        <source>Das Speicherkontingent ist ausgeschöpft</source>
        <translation>The disk quota is exhausted</translation>
    </message>
    <message>
        <source>Die Datei wird größer, als erlaubt ist</source>
        <translation>The file would grow larger than allowed</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner ist nicht vorhanden</source>
        <translation>The file or folder does not exist</translation>
    </message>
    <message>
        <source>Das ist ein Ordner</source>
        <translation>That is a folder</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>Die Verknüpfungen führen im Kreis</source>
        <translation>The links go round in a circle</translation>
    </message>
    <message>
        <source>Ein- oder Ausgabefehler</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Es sind keine Sperren mehr verfügbar</source>
        <translation>No more locks are available</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei</source>
        <translation>That is not a regular file</translation>
    </message>
    <message>
        <source>Systemfehler Nr. %1</source>
        <translation>System error no. %1</translation>
    </message>
    <message>
        <source>Die Datei ist schreibgeschützt</source>
        <translation>The file is write-protected</translation>
    </message>
    <message>
        <source>Der Ordner ließ sich nicht auf den Datenträger schreiben: %1</source>
        <translation>The folder could not be written to the disk: %1</translation>
    </message>
    <message>
        <source>Die Verknüpfung in einem Ordner, in den alle schreiben dürfen, gehört einem anderen Benutzer: ihr wird nicht gefolgt</source>
        <translation>The link in a folder everyone may write to belongs to another user: it is not followed</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Morva – Hilfe</source>
        <translation>Morva – Help</translation>
    </message>
    <message>
        <source>Die Hilfe ist nicht installiert: %1 fehlt.</source>
        <translation>The help is not installed: %1 is missing.</translation>
    </message>
</context>
<context>
    <name>Highscore</name>
    <message>
        <source>Highscore Liste</source>
        <translation>High Score List</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Beweg.</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>das eben gewonnene Spiel</source>
        <translation>the game just won</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Karte vom Stapel ziehen</source>
        <translation>Turn a card from the stock</translation>
    </message>
    <message>
        <source>Abwurf zurück auf den Stapel</source>
        <translation>Turn the waste back onto the stock</translation>
    </message>
    <message>
        <source>%1 auf %2</source>
        <extracomment>%1 the card moved, %2 the card it is put on: &quot;Herz Neun auf Kreuz Zehn&quot;</extracomment>
        <translation>%1 onto %2</translation>
    </message>
    <message>
        <source>%1 auf eine freie Ablage</source>
        <translation>%1 onto an empty foundation</translation>
    </message>
    <message>
        <source>%1 in die leere Reihe %2</source>
        <translation>%1 into the empty row %2</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Spiel</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Tipp</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>&amp;Lösbar?</source>
        <translation>&amp;Solvable?</translation>
    </message>
    <message>
        <source>&amp;Vorführen</source>
        <translation>&amp;Demonstrate</translation>
    </message>
    <message>
        <source>&amp;Fortsetzen</source>
        <translation>Res&amp;ume</translation>
    </message>
    <message>
        <source>S&amp;piel Nr. …</source>
        <translation>Deal N&amp;o. …</translation>
    </message>
    <message>
        <source>&amp;Benden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Spielername</source>
        <translation>&amp;Player Name</translation>
    </message>
    <message>
        <source>&amp;Optik</source>
        <translation>&amp;Appearance</translation>
    </message>
    <message>
        <source>Zufällige Rückseite</source>
        <translation>Random Back</translation>
    </message>
    <message>
        <source>&amp;Rückseite</source>
        <translation>Card &amp;Back</translation>
    </message>
    <message>
        <source>&amp;Farbe</source>
        <translation>&amp;Colour</translation>
    </message>
    <message>
        <source>&amp;Hintergrundfarbe</source>
        <translation>&amp;Table Colour</translation>
    </message>
    <message>
        <source>&amp;Leerfeldfarbe</source>
        <translation>&amp;Empty Cell Colour</translation>
    </message>
    <message>
        <source>Tisch &amp;anpassen</source>
        <translation>&amp;Fit Table</translation>
    </message>
    <message>
        <source>&amp;Statuszeile</source>
        <translation>&amp;Status Line</translation>
    </message>
    <message>
        <source>A&amp;nimationen</source>
        <translation>A&amp;nimations</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <source>&amp;Zeige Karte</source>
        <translation>Show &amp;Cards</translation>
    </message>
    <message>
        <source>Auto. Sammler</source>
        <translation>Auto. Collector</translation>
    </message>
    <message>
        <source>&amp;Highscore</source>
        <translation>&amp;High Scores</translation>
    </message>
    <message>
        <source>S&amp;tatistik</source>
        <translation>S&amp;tatistics</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Hilfe zum Spiel</source>
        <translation>&amp;Help on the Game</translation>
    </message>
    <message>
        <source>&amp;Über</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Spiel neu &amp;starten</source>
        <translation>Res&amp;tart Game</translation>
    </message>
    <message>
        <source>&amp;Lösbarkeit anzeigen</source>
        <translation>Show &amp;Winnability</translation>
    </message>
    <message>
        <source>&amp;Vollbild</source>
        <translation>F&amp;ull Screen</translation>
    </message>
    <message>
        <source>&amp;Kartenbild</source>
        <translation>Card &amp;Deck</translation>
    </message>
</context>
<context>
    <name>PlayerName</name>
    <message>
        <source>Spielername</source>
        <translation>Player Name</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SaveNotice</name>
    <message>
        <source>

Das Spiel geht weiter; bei der nächsten Änderung wird wieder gespeichert.</source>
        <translation>

The game goes on; the next change will be saved again.</translation>
    </message>
    <message>
        <source>

„Wiederholen“ versucht es noch einmal, „Verwerfen“ beendet Morva, ohne die Änderungen zu speichern.</source>
        <translation>

“Retry” tries once more, “Discard” ends Morva without saving the changes.</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Die Einstellungen können nicht im Programmordner „%1“ gespeichert werden, und es gibt keinen Konfigurationsordner.</source>
        <translation>The settings cannot be saved in the program folder “%1”, and there is no configuration folder.</translation>
    </message>
    <message>
        <source>Es gibt keinen Konfigurationsordner für die Einstellungen.</source>
        <translation>There is no configuration folder for the settings.</translation>
    </message>
    <message>
        <source>Die Einstellungen können weder im Programmordner „%1“ noch im Konfigurationsordner „%2“ gespeichert werden: %3</source>
        <translation>The settings can be saved neither in the program folder “%1” nor in the configuration folder “%2”: %3</translation>
    </message>
    <message>
        <source>Die Einstellungen können nicht im Konfigurationsordner „%1“ gespeichert werden: %2</source>
        <translation>The settings cannot be saved in the configuration folder “%1”: %2</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei „%1“ kann nicht gelesen werden: %2</source>
        <translation>The settings file “%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei „%1“ kann nicht angelegt werden: %2</source>
        <translation>The settings file “%1” cannot be created: %2</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei „%1“ kann nicht gespeichert werden: %2</source>
        <translation>The settings file “%1” cannot be saved: %2</translation>
    </message>
    <message>
        <source>Der Spielstand in „%1“ kann nicht gespeichert werden: %2</source>
        <translation>The game in “%1” cannot be saved: %2</translation>
    </message>
    <message>
        <source>Spieler 1</source>
        <translation>Player 1</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Der Einstellungsordner „%1“ kann nicht gesperrt werden: %2</source>
        <translation>The settings folder “%1” cannot be locked: %2</translation>
    </message>
    <message>
        <source>Der Einstellungsordner „%1“ ist verschoben oder gelöscht worden, während Morva lief. Damit keine andere Kopie von Morva überschrieben wird, wird nichts gespeichert, solange der Ordner fehlt.</source>
        <translation>The settings folder “%1” was moved or deleted while Morva was running. So that no other copy of Morva is overwritten, nothing is saved while the folder is missing.</translation>
    </message>
</context>
<context>
    <name>SolverCommands</name>
    <message>
        <source>Dieses Spiel ist nicht mehr zu gewinnen.</source>
        <translation>This game can no longer be won.</translation>
    </message>
    <message>
        <source>

Mit „Rückgängig“ (Strg+Z) lassen sich Züge zurücknehmen, bis es wieder geht.</source>
        <translation>

“Undo” (Ctrl+Z) takes moves back until it can be won again.</translation>
    </message>
    <message>
        <source>In der kurzen Zeit wurde kein Tipp gefunden.</source>
        <translation>No hint was found in the short time.</translation>
    </message>
    <message>
        <source>In 10 Sekunden ließ sich nicht entscheiden, ob dieses Spiel noch zu gewinnen ist.</source>
        <translation>Within 10 seconds it could not be decided whether this game can still be won.</translation>
    </message>
    <message>
        <source>Dieses Spiel ist zu gewinnen: mit noch %1 Zügen, insgesamt %2.</source>
        <translation>This game can be won: with %1 more moves, %2 in all.</translation>
    </message>
    <message>
        <source> Weniger geht nicht.</source>
        <translation> It cannot be done in fewer.</translation>
    </message>
    <message>
        <source>Es wurde keine Lösung gefunden.</source>
        <translation>No solution was found.</translation>
    </message>
    <message>
        <source>Gewonnen! Mit Tipp oder Vorführung gewonnene Spiele kommen nicht in die Highscore-Liste.</source>
        <translation>Won! Games won with a hint or a demonstration do not enter the high score list.</translation>
    </message>
    <message>
        <source>Ein Spiel, in dem „Tipp“ oder „Vorführen“ geholfen hat, kommt nicht in die Highscore-Liste und zählt nicht für die Rekorde der Statistik.</source>
        <translation>A game in which “Hint” or “Demonstrate” helped is not entered in the high-score list and does not count for the records of the statistics.</translation>
    </message>
    <message>
        <source>Nicht mehr fragen</source>
        <translation>Do not ask again</translation>
    </message>
    <message>
        <source> Von hier aus sind es mindestens %1 Züge.</source>
        <translation> From here on it takes at least %1 moves.</translation>
    </message>
    <message>
        <source> Ob es mit weniger als %1 geht, ließ sich in 10 Sekunden nicht beweisen.</source>
        <translation> Whether it can be done in fewer than %1 could not be proven in 10 seconds.</translation>
    </message>
    <message>
        <source>Wird geprüft, ob dieses Spiel noch zu gewinnen ist …</source>
        <translation>Checking whether this game can still be won …</translation>
    </message>
    <message>
        <source>Dieses Spiel ist zu gewinnen: mit noch höchstens %1 Zügen, insgesamt höchstens %2.</source>
        <translation>This game can be won: with at most %1 more moves, at most %2 in all.</translation>
    </message>
    <message>
        <source> Der kürzeste Weg wird noch gesucht …</source>
        <translation> The shortest way is still being searched for …</translation>
    </message>
    <message>
        <source> Von hier aus geht es nicht mit weniger.</source>
        <translation> From here on it cannot be done in fewer.</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Kartenspiel</source>
        <translation>Card Game</translation>
    </message>
    <message>
        <source>Ein weiterer Test um herauszufinden was geht</source>
        <translation>Another test to find out what works</translation>
    </message>
    <message>
        <source>für Linux</source>
        <translation>for Linux</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>© 2026 Morva-Team</source>
        <translation>© 2026 Morva Team</translation>
    </message>
    <message>
        <source>Registered to: </source>
        <translation>Registered to: </translation>
    </message>
    <message>
        <source>Serial Number: </source>
        <translation>Serial Number: </translation>
    </message>
    <message>
        <source>Kritik, und Anregungen unter</source>
        <translation>Criticism and suggestions to</translation>
    </message>
    <message>
        <source>Click to E-mail</source>
        <translation>Click to E-mail</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>EMail Fehler</source>
        <translation>E-mail Error</translation>
    </message>
    <message>
        <source>Keine Email auf diesem System installiert!</source>
        <translation>No e-mail program installed on this system!</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Der Programmordner „%1“ ist nicht erreichbar.</source>
        <translation>The program folder “%1” cannot be reached.</translation>
    </message>
    <message>
        <source>„%1“ ist mit %2 Bytes zu groß, um Morvas eigene Datei zu sein, und wird nicht gelesen; an ihrer Stelle gelten die Vorgaben. Beim ersten Speichern wird sie unverändert als „%3“ beiseitegelegt.</source>
        <translation>“%1”, at %2 bytes, is too large to be Morva’s own file and is not read; the defaults stand in for it. The first save puts it aside unchanged as “%3”.</translation>
    </message>
    <message>
        <source>In „%1“ stehen Werte, die Morva nicht annimmt; an ihrer Stelle gelten die Vorgaben:</source>
        <translation>“%1” holds values Morva does not accept; the defaults stand in for them:</translation>
    </message>
    <message>
        <source>Die Datei ist unverändert als „%1“ aufbewahrt.</source>
        <translation>The file is kept unchanged as “%1”.</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht aufbewahren: %1</source>
        <translation>The file could not be kept: %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1 Sieg</source>
        <translation>%1 win</translation>
    </message>
    <message>
        <source>%1 Siege</source>
        <translation>%1 wins</translation>
    </message>
    <message>
        <source>%1 Niederlage</source>
        <translation>%1 loss</translation>
    </message>
    <message>
        <source>%1 Niederlagen</source>
        <translation>%1 losses</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Gespielte Spiele: %1</source>
        <translation>Games played: %1</translation>
    </message>
    <message>
        <source>Gewonnen: %1 (davon mit Hilfe: %2)</source>
        <translation>Won: %1 (with help: %2)</translation>
    </message>
    <message>
        <source>Anteil gewonnen: %1</source>
        <translation>Share won: %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Aktuelle Serie: %1</source>
        <translation>Current streak: %1</translation>
    </message>
    <message>
        <source>Längste Gewinnserie: %1</source>
        <translation>Longest winning streak: %1</translation>
    </message>
    <message>
        <source>Längste Verlustserie: %1</source>
        <translation>Longest losing streak: %1</translation>
    </message>
    <message>
        <source>Wenigste Züge: %1</source>
        <translation>Fewest moves: %1</translation>
    </message>
    <message>
        <source>Kürzeste Zeit: %1</source>
        <translation>Shortest time: %1</translation>
    </message>
    <message>
        <source>Mittlere Züge gewonnener Spiele: %1</source>
        <translation>Mean moves of games won: %1</translation>
    </message>
    <message>
        <source>Soll die Statistik wirklich auf null gesetzt werden?</source>
        <translation>Really reset the statistics to zero?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Mittlere Züge über dem kürzesten Weg: %1</source>
        <translation>Mean moves above the shortest way: %1</translation>
    </message>
    <message>
        <source>In den wenigsten Zügen gewonnen: %1</source>
        <translation>Won in the fewest moves: %1</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Spiel Nr. %1</source>
        <translation>Deal No. %1</translation>
    </message>
    <message>
        <source>Züge: %1</source>
        <translation>Moves: %1</translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <source>Stapel: %1</source>
        <translation>Stock: %1</translation>
    </message>
    <message>
        <source>mit Hilfe</source>
        <translation>with help</translation>
    </message>
    <message>
        <source>lösbar</source>
        <translation>winnable</translation>
    </message>
    <message>
        <source>nicht mehr lösbar</source>
        <translation>no longer winnable</translation>
    </message>
    <message>
        <source>Gewonnen in 1 Zug und %1</source>
        <translation>Won in 1 move and %1</translation>
    </message>
    <message>
        <source>Gewonnen in %1 Zügen und %2</source>
        <translation>Won in %1 moves and %2</translation>
    </message>
    <message>
        <source>%1 – der kürzeste Weg hat %2.</source>
        <translation>%1 – the shortest way takes %2.</translation>
    </message>
    <message>
        <source>%1 – der kürzeste Weg hat höchstens %2.</source>
        <translation>%1 – the shortest way takes at most %2.</translation>
    </message>
</context>
</TS>
