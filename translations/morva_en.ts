<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AlreadyRunning</name>
    <message>
        <location filename="../dialogs/already_running.cpp" line="+15"/>
        <source>Morva Läuft schon</source>
        <translation>Morva Is Already Running</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Morva läuft bereits!</source>
        <translation>Morva is already running!</translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <location filename="../shell/board_accessible.cpp" line="+62"/>
        <location line="+36"/>
        <source>Spieltisch</source>
        <translation>Card table</translation>
    </message>
</context>
<context>
    <name>CardBacks</name>
    <message>
        <location filename="../dialogs/backs.cpp" line="+28"/>
        <source>Rückseiten</source>
        <translation>Card Backs</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <location filename="../board/card_names.cpp" line="+11"/>
        <source>Kreuz</source>
        <translation>Clubs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Karo</source>
        <translation>Diamonds</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Herz</source>
        <translation>Hearts</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pik</source>
        <translation>Spades</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ass</source>
        <translation>Ace</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zwei</source>
        <translation>Two</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drei</source>
        <translation>Three</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vier</source>
        <translation>Four</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fünf</source>
        <translation>Five</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sechs</source>
        <translation>Six</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sieben</source>
        <translation>Seven</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Acht</source>
        <translation>Eight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neun</source>
        <translation>Nine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zehn</source>
        <translation>Ten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bube</source>
        <translation>Jack</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dame</source>
        <translation>Queen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>König</source>
        <translation>King</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %2</source>
        <extracomment>%1 is the suit, %2 the rank: &quot;Herz Sieben&quot;</extracomment>
        <translation>%2 of %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>verdeckte Karte, %1</source>
        <translation>face-down card, %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, offen, %2</source>
        <translation>%1, face up, %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>leere Reihe %1</source>
        <translation>empty row %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reihe %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>leere Ablage %1</source>
        <translation>empty foundation %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ablage %1</source>
        <translation>foundation %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>leerer Stapel</source>
        <translation>empty stock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stapel, %1 Karte</source>
        <translation>stock, %1 card</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stapel, %1 Karten</source>
        <translation>stock, %1 cards</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>leerer Abwurf</source>
        <translation>empty waste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abwurf</source>
        <translation>waste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>leerer Abwurf, darunter</source>
        <translation>empty waste, underneath</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abwurf, darunter</source>
        <translation>waste, underneath</translation>
    </message>
</context>
<context>
    <name>DealNumber</name>
    <message>
        <location filename="../dialogs/deal_number.cpp" line="+28"/>
        <source>Spiel Nr.</source>
        <translation>Deal No.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spielnummer (1 bis 4294967295):</source>
        <translation>Deal number (1 to 4294967295):</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nur Zahlen von 1 bis 4294967295</source>
        <translation>Only numbers from 1 to 4294967295</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <location filename="../store/files.cpp" line="+101"/>
        <source>Keine Berechtigung</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das Dateisystem ist schreibgeschützt</source>
        <translation>The file system is read-only</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auf dem Datenträger ist kein Platz mehr frei</source>
        <translation>There is no space left on the disk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das Speicherkontingent ist ausgeschöpft</source>
        <translation>The disk quota is exhausted</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Datei wird größer, als erlaubt ist</source>
        <translation>The file would grow larger than allowed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Datei oder der Ordner ist nicht vorhanden</source>
        <translation>The file or folder does not exist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das ist ein Ordner</source>
        <translation>That is a folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ein Teil des Pfades ist kein Ordner</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Verknüpfungen führen im Kreis</source>
        <translation>The links go round in a circle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ein- oder Ausgabefehler</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Es sind keine Sperren mehr verfügbar</source>
        <translation>No more locks are available</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das ist keine gewöhnliche Datei</source>
        <translation>That is not a regular file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Systemfehler Nr. %1</source>
        <translation>System error no. %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <location line="+3"/>
        <source>Die Datei ist schreibgeschützt</source>
        <translation>The file is write-protected</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Der Ordner ließ sich nicht auf den Datenträger schreiben: %1</source>
        <translation>The folder could not be written to the disk: %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../dialogs/help.cpp" line="+23"/>
        <source>Morva – Hilfe</source>
        <translation>Morva – Help</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die Hilfe ist nicht installiert: %1 fehlt.</source>
        <translation>The help is not installed: %1 is missing.</translation>
    </message>
</context>
<context>
    <name>Highscore</name>
    <message>
        <location filename="../dialogs/highscore_window.cpp" line="+20"/>
        <source>Highscore Liste</source>
        <translation>High Score List</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beweg.</source>
        <translation>Moves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="../shell/menu_table.cpp" line="+20"/>
        <source>Spiel</source>
        <translation>Game</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Neues Spiel</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Tipp</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Lösbar?</source>
        <translation>&amp;Solvable?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Vorführen</source>
        <translation>&amp;Demonstrate</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Fortsetzen</source>
        <translation>Res&amp;ume</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;piel Nr. …</source>
        <translation>Deal &amp;No. …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Benden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Spielername</source>
        <translation>&amp;Player Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Optik</source>
        <translation>&amp;Appearance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zufällige Rückseite</source>
        <translation>Random Back</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Rückseite</source>
        <translation>Card &amp;Back</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Farbe</source>
        <translation>&amp;Colour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hintergrundfarbe</source>
        <translation>&amp;Table Colour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Leerfeldfarbe</source>
        <translation>&amp;Empty Cell Colour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tisch &amp;anpassen</source>
        <translation>&amp;Fit Table</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Statuszeile</source>
        <translation>&amp;Status Line</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;nimationen</source>
        <translation>A&amp;nimations</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sound</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Zeige Karte</source>
        <translation>Show &amp;Cards</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto. Sammler</source>
        <translation>Auto. Collector</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Highscore</source>
        <translation>&amp;High Scores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;tatistik</source>
        <translation>S&amp;tatistics</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hilfe zum Spiel</source>
        <translation>&amp;Help on the Game</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Über</source>
        <translation>&amp;About</translation>
    </message>
</context>
<context>
    <name>PlayerName</name>
    <message>
        <location filename="../dialogs/name.cpp" line="+19"/>
        <location line="+5"/>
        <source>Spielername</source>
        <translation>Player Name</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SaveNotice</name>
    <message>
        <location filename="../shell/save_notice.cpp" line="+41"/>
        <source>

Das Spiel geht weiter; bei der nächsten Änderung wird wieder gespeichert.</source>
        <translation>

The game goes on; the next change will be saved again.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>

„Wiederholen“ versucht es noch einmal, „Verwerfen“ beendet Morva, ohne die Änderungen zu speichern.</source>
        <translation>

“Retry” tries once more, “Discard” ends Morva without saving the changes.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wiederholen</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../store/location.cpp" line="+56"/>
        <source>Die Einstellungen können nicht im Programmordner „%1“ gespeichert werden, und es gibt keinen Konfigurationsordner.</source>
        <translation>The settings cannot be saved in the program folder “%1”, and there is no configuration folder.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Es gibt keinen Konfigurationsordner für die Einstellungen.</source>
        <translation>There is no configuration folder for the settings.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Einstellungen können weder im Programmordner „%1“ noch im Konfigurationsordner „%2“ gespeichert werden: %3</source>
        <translation>The settings can be saved neither in the program folder “%1” nor in the configuration folder “%2”: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Einstellungen können nicht im Konfigurationsordner „%1“ gespeichert werden: %2</source>
        <translation>The settings cannot be saved in the configuration folder “%1”: %2</translation>
    </message>
    <message>
        <location filename="../store/settings.cpp" line="+144"/>
        <location line="+29"/>
        <source>Die Einstellungsdatei „%1“ kann nicht gelesen werden: %2</source>
        <translation>The settings file “%1” cannot be read: %2</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Die Einstellungsdatei „%1“ kann nicht angelegt werden: %2</source>
        <translation>The settings file “%1” cannot be created: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Die Einstellungsdatei „%1“ kann nicht gespeichert werden: %2</source>
        <translation>The settings file “%1” cannot be saved: %2</translation>
    </message>
    <message>
        <location filename="../board/settings.cpp" line="+59"/>
        <source>Der Spielstand in „%1“ kann nicht gespeichert werden: %2</source>
        <translation>The game in “%1” cannot be saved: %2</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <location filename="../shell/instance.cpp" line="+36"/>
        <source>Der Einstellungsordner „%1“ kann nicht gesperrt werden: %2</source>
        <translation>The settings folder “%1” cannot be locked: %2</translation>
    </message>
</context>
<context>
    <name>SolverCommands</name>
    <message>
        <location filename="../shell/solver_commands.cpp" line="+54"/>
        <source>Dieses Spiel ist nicht mehr zu gewinnen.</source>
        <translation>This game can no longer be won.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>

Mit „Rückgängig“ (Strg+Z) lassen sich Züge zurücknehmen, bis es wieder geht.</source>
        <translation>

“Undo” (Ctrl+Z) takes moves back until it can be won again.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>In der kurzen Zeit wurde kein Tipp gefunden.</source>
        <translation>No hint was found in the short time.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>In 10 Sekunden ließ sich nicht entscheiden, ob dieses Spiel noch zu gewinnen ist.</source>
        <translation>Within 10 seconds it could not be decided whether this game can still be won.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dieses Spiel ist zu gewinnen: mit noch %1 Zügen, insgesamt %2.</source>
        <translation>This game can be won: with %1 more moves, %2 in all.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Weniger geht nicht.</source>
        <translation> It cannot be done in fewer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Ob es mit weniger geht, ließ sich in 10 Sekunden nicht beweisen.</source>
        <translation> Whether it can be done in fewer could not be proved within 10 seconds.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Es wurde keine Lösung gefunden.</source>
        <translation>No solution was found.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Gewonnen! Mit Tipp oder Vorführung gewonnene Spiele kommen nicht in die Highscore-Liste.</source>
        <translation>Won! Games won with a hint or a demonstration do not enter the high score list.</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <location filename="../dialogs/splash.cpp" line="+29"/>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Kartenspiel</source>
        <translation>Card Game</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ein weiterer Test um herauszufinden was geht</source>
        <translation>Another test to find out what works</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>für Linux</source>
        <translation>for Linux</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>© 2026 Morva-Team</source>
        <translation>© 2026 Morva Team</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Registered to: </source>
        <translation>Registered to: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Serial Number: </source>
        <translation>Serial Number: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kritik, und Anregungen unter</source>
        <translation>Criticism and suggestions to</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Click to E-mail</source>
        <translation>Click to E-mail</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Weiter</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>EMail Fehler</source>
        <translation>E-mail Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keine Email auf diesem System installiert!</source>
        <translation>No e-mail program installed on this system!</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <location filename="../shell/startup.cpp" line="+83"/>
        <source>Der Programmordner „%1“ ist nicht erreichbar.</source>
        <translation>The program folder “%1” cannot be reached.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Schwerer Fehler!</source>
        <translation>Fatal Error!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wo ist die Cards32.dll???</source>
        <translation>Where is Cards32.dll???</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <location filename="../dialogs/statistics_window.cpp" line="+31"/>
        <source>%1 Sieg</source>
        <translation>%1 win</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Siege</source>
        <translation>%1 wins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Niederlage</source>
        <translation>%1 loss</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Niederlagen</source>
        <translation>%1 losses</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+49"/>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+46"/>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Gespielte Spiele: %1</source>
        <translation>Games played: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gewonnen: %1 (davon mit Hilfe: %2)</source>
        <translation>Won: %1 (with help: %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anteil gewonnen: %1</source>
        <translation>Share won: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aktuelle Serie: %1</source>
        <translation>Current streak: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Längste Gewinnserie: %1</source>
        <translation>Longest winning streak: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Längste Verlustserie: %1</source>
        <translation>Longest losing streak: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wenigste Züge: %1</source>
        <translation>Fewest moves: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kürzeste Zeit: %1</source>
        <translation>Shortest time: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mittlere Züge gewonnener Spiele: %1</source>
        <translation>Mean moves of games won: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Soll die Statistik wirklich auf null gesetzt werden?</source>
        <translation>Really reset the statistics to zero?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <location filename="../shell/status_line.cpp" line="+32"/>
        <source>Spiel Nr. %1</source>
        <translation>Deal No. %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Züge: %1</source>
        <translation>Moves: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeit: %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stapel: %1</source>
        <translation>Stock: %1</translation>
    </message>
</context>
</TS>
