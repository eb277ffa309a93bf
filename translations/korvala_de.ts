<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Board</name>
    <message>
        <source>Blue pad</source>
        <translation>Blaue Taste</translation>
    </message>
    <message>
        <source>Yellow pad</source>
        <translation>Gelbe Taste</translation>
    </message>
    <message>
        <source>Green pad</source>
        <translation>Grüne Taste</translation>
    </message>
    <message>
        <source>Red pad</source>
        <translation>Rote Taste</translation>
    </message>
    <message>
        <source>%1: %2 or keypad %3</source>
        <comment>pad tool tip: the pad&apos;s name, its letter key, its keypad key</comment>
        <translation>%1: %2 oder Ziffernblock %3</translation>
    </message>
    <message>
        <source>Happy face</source>
        <translation>Fröhliches Gesicht</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Trauriges Gesicht</translation>
    </message>
    <message>
        <source>Neutral face</source>
        <translation>Neutrales Gesicht</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Stufe 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Stufe 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Stufe 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Stufe 4</translation>
    </message>
    <message>
        <source>Game 1</source>
        <translation>Spiel 1</translation>
    </message>
    <message>
        <source>Game 2</source>
        <translation>Spiel 2</translation>
    </message>
    <message>
        <source>Game 3</source>
        <translation>Spiel 3</translation>
    </message>
    <message>
        <source>Start or stop a game: Return</source>
        <translation>Spiel starten oder beenden: Eingabe</translation>
    </message>
    <message>
        <source>%1: Tab to it, then Space</source>
        <comment>selector tool tip: the selector&apos;s name</comment>
        <translation>%1: mit Tab hierher, dann Leertaste</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>the help icon, as a screen reader says it</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>the info icon, as a screen reader says it</comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>info (help: F1)</source>
        <comment>the help icon&apos;s tool tip</comment>
        <translation>Info (Hilfe: F1)</translation>
    </message>
    <message>
        <source>info (Tab to it, then Space)</source>
        <comment>the info icon&apos;s tool tip</comment>
        <translation>Info (mit Tab hierher, dann Leertaste)</translation>
    </message>
    <message>
        <source>START</source>
        <comment>board label above the start button: capitals, short</comment>
        <translation>START</translation>
    </message>
    <message>
        <source>GAME</source>
        <comment>board label above the game selectors 1 2 3: capitals, short</comment>
        <translation>SPIEL</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <comment>board label above the level selectors 1 2 3 4: capitals, short</comment>
        <translation>STUFE</translation>
    </message>
    <message>
        <source>Key %1</source>
        <comment>a pad&apos;s description: its letter key</comment>
        <translation>Taste %1</translation>
    </message>
    <message numerus="yes">
        <source>%n colours in game 1</source>
        <comment>a level selector&apos;s description: the colours to repeat in game 1</comment>
        <translation>
            <numerusform>%n Farbe in Spiel 1</numerusform>
            <numerusform>%n Farben in Spiel 1</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts or stops a game, Return</source>
        <comment>START&apos;s description</comment>
        <translation>Startet oder beendet ein Spiel, Eingabe</translation>
    </message>
    <message>
        <source>One player repeats the sequence</source>
        <comment>game 1&apos;s description</comment>
        <translation>Ein Spieler wiederholt die Folge</translation>
    </message>
    <message>
        <source>Each player repeats the sequence and adds a colour</source>
        <comment>game 2&apos;s description</comment>
        <translation>Jeder Spieler wiederholt die Folge und fügt eine Farbe hinzu</translation>
    </message>
    <message>
        <source>Two to four players, a colour each</source>
        <comment>game 3&apos;s description</comment>
        <translation>Zwei bis vier Spieler, jeder mit einer Farbe</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Best score for game %1: 1 colour.</source>
        <comment>said after a game&apos;s outcome: a new best score of one colour</comment>
        <translation>Bestleistung in Spiel %1: 1 Farbe.</translation>
    </message>
    <message numerus="yes">
        <source>Best score for game %1: %n colours.</source>
        <comment>said after a game&apos;s outcome: the new best score</comment>
        <translation>
            <numerusform>Bestleistung in Spiel %1: %n Farbe.</numerusform>
            <numerusform>Bestleistung in Spiel %1: %n Farben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Whole sequence repeated.</source>
        <comment>said when game 3 ends with the whole sequence repeated</comment>
        <translation>Die ganze Folge wurde wiederholt.</translation>
    </message>
    <message>
        <source>You won.</source>
        <comment>said when game 1 or 2 is won</comment>
        <translation>Gewonnen!</translation>
    </message>
    <message>
        <source>Too late, game over.</source>
        <comment>said when a game is lost by the five seconds&apos; wait</comment>
        <translation>Zu spät, Spiel vorbei.</translation>
    </message>
    <message>
        <source>Wrong colour, game over.</source>
        <comment>said when a game is lost by a wrong colour</comment>
        <translation>Falsche Farbe, Spiel vorbei.</translation>
    </message>
    <message>
        <source>%1 out, too late.</source>
        <comment>said when a game 3 player is out: the player&apos;s colour</comment>
        <translation>%1 scheidet aus, zu spät.</translation>
    </message>
    <message>
        <source>%1 out, wrong colour.</source>
        <comment>said when a game 3 player is out: the player&apos;s colour</comment>
        <translation>%1 scheidet aus, falsche Farbe.</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <comment>said when game 3 ends: the last player&apos;s colour</comment>
        <translation>%1 gewinnt.</translation>
    </message>
    <message>
        <source>Level 4, levels 1 to 3 unavailable.</source>
        <comment>said when game 2 is chosen, which plays at level 4 only</comment>
        <translation>Stufe 4, Stufen 1 bis 3 nicht wählbar.</translation>
    </message>
    <message>
        <source>Levels 1 to 4 available.</source>
        <comment>said when game 1 or 3 is chosen again after game 2</comment>
        <translation>Stufen 1 bis 4 wählbar.</translation>
    </message>
    <message>
        <source>Rules of the three games, F1</source>
        <comment>the help icon&apos;s description, said after its name</comment>
        <translation>Regeln der drei Spiele, F1</translation>
    </message>
    <message>
        <source>Best scores and links</source>
        <comment>the info icon&apos;s description, said after its name</comment>
        <translation>Bestleistungen und Links</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Memory Game</source>
        <translation>Gedächtnisspiel</translation>
    </message>
    <message>
        <source>Repeat a growing sequence of lights and tones on four coloured pads</source>
        <translation>Wiederhole eine wachsende Folge von Lichtern und Tönen auf vier farbigen Tasten</translation>
    </message>
    <message>
        <source>memory;colors;colours;sequence;tones;lights;pads;</source>
        <translation>Gedächtnis;Farben;Folge;Töne;Lichter;Tasten;</translation>
    </message>
    <message>
        <source>Memory game of lights and tones on four coloured pads</source>
        <translation>Gedächtnisspiel mit Lichtern und Tönen auf vier farbigen Tasten</translation>
    </message>
    <message>
        <source>Korvala trains visual and audio memory. The board has four coloured pads, blue, yellow, green and red, each with its own tone. The computer lights the pads one after the other and the players repeat the colours by clicking the pads, with five seconds for each colour. A face in the middle of the board smiles at a win and frowns at a mistake.</source>
        <translation>Korvala trainiert das Gedächtnis für Bilder und Töne. Das Spielbrett hat vier farbige Tasten, blau, gelb, grün und rot, jede mit ihrem eigenen Ton. Der Computer lässt die Tasten nacheinander aufleuchten, und die Spielenden wiederholen die Farben, indem sie auf die Tasten klicken, mit fünf Sekunden für jede Farbe. Ein Gesicht in der Mitte des Bretts lächelt bei einem Sieg und runzelt bei einem Fehler die Stirn.</translation>
    </message>
    <message>
        <source>Three games are on offer:</source>
        <translation>Drei Spiele stehen zur Wahl:</translation>
    </message>
    <message>
        <source>Game 1: one player repeats a sequence that grows by one colour per turn, up to 8, 14, 20 or 31 colours depending on the level, played faster as it grows.</source>
        <translation>Spiel 1: Eine Person wiederholt eine Folge, die jede Runde um eine Farbe wächst, je nach Stufe bis 8, 14, 20 oder 31 Farben, und dabei immer schneller wird.</translation>
    </message>
    <message>
        <source>Game 2: the computer gives the first colour only; each player repeats the sequence and adds a colour of their own.</source>
        <translation>Spiel 2: Der Computer gibt nur die erste Farbe vor; jede Person wiederholt die Folge und fügt eine eigene Farbe hinzu.</translation>
    </message>
    <message>
        <source>Game 3: each player owns a colour; a missed or late colour is out, and the last colour left wins.</source>
        <translation>Spiel 3: Jede Person hat ihre eigene Farbe; eine verpasste oder zu späte Farbe scheidet aus, und die letzte übrige Farbe gewinnt.</translation>
    </message>
    <message>
        <source>The best score of each game is kept between runs.</source>
        <translation>Die Bestleistung jedes Spiels bleibt von einem Start zum nächsten erhalten.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>LTR</source>
        <comment>the direction the language is written in: RTL for right to left, else LTR</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Korvala is a memory game of colours and tones for your desktop: 
the board lights its coloured pads and sounds their tones one after 
another, and you repeat them in the same order.</source>
        <translation>Korvala ist ein Gedächtnisspiel mit Farben und Tönen für deinen Computer: Das Spielbrett lässt seine farbigen Tasten nacheinander aufleuchten und erklingen, und du wiederholst sie in derselben Reihenfolge.</translation>
    </message>
    <message>
        <source>This program will train your visual memory and your audio memory.
Each game starts when clicking the START button.</source>
        <translation>Das Spiel trainiert dein Gedächtnis für Bilder und für Töne. Jedes Spiel beginnt, wenn du auf die Taste START klickst.</translation>
    </message>
    <message>
        <source>Game selector to 1. One player plays.
The purpose is to make the user replay the sequence played by 
the computer. </source>
        <translation>Spielwahl auf 1. Eine Person spielt. Ziel ist es, die Folge nachzuspielen, die der Computer vorgespielt hat.</translation>
    </message>
    <message>
        <source>Korvala starts with just one colour. Repeat that color by 
clicking it.
Then Korvala replays this first color and adds one.
Repeat these 2 colors in order.
Then Korvala will duplicate these 2 first colors and add one.
Continue playing as long as you can repeat each sequence of 
colors correctly. </source>
        <translation>Korvala beginnt mit nur einer Farbe. Wiederhole sie, indem du darauf klickst. Dann spielt Korvala diese erste Farbe noch einmal und fügt eine hinzu. Wiederhole diese 2 Farben in der richtigen Reihenfolge. Dann spielt Korvala die ersten 2 Farben und fügt wieder eine hinzu. Spiele weiter, solange du jede Folge richtig wiederholen kannst.</translation>
    </message>
    <message>
        <source>The full length of the sequence is 8 colours at level 1,  14 colours 
at level 2, 20 colours at level 3 and 31 colours at level 4.
After 5th, 9th and 13th colour, Korvala increases speed.</source>
        <translation>Die ganze Folge hat auf Stufe 1 8 Farben, auf Stufe 2 14, auf Stufe 3 20 und auf Stufe 4 31 Farben. Nach der 5., 9. und 13. Farbe wird Korvala schneller.</translation>
    </message>
    <message>
        <source>When replaying the current sequence, the player is given a time 
delay of 5 seconds between clicking each colour.</source>
        <translation>Beim Nachspielen hast du für jede Farbe 5 Sekunden Zeit.</translation>
    </message>
    <message>
        <source>You succeed when you replay exactly  the full sequence at a 
given level with no error.
You loose when you click a false colour or if you wait beyond the 
time delay between two successive colours.</source>
        <translation>Du gewinnst, wenn du die ganze Folge der gewählten Stufe ohne Fehler nachspielst. Du verlierst, wenn du eine falsche Farbe anklickst oder zwischen zwei Farben länger wartest als erlaubt.</translation>
    </message>
    <message>
        <source>Game selector to 2. Level is automatically switched to 4.
One or more players can play together.
The purpose is to create a longer and longer sequence of colors 
until a maximum of 31.</source>
        <translation>Spielwahl auf 2. Die Stufe springt von selbst auf 4. Eine oder mehrere Personen können zusammen spielen. Ziel ist es, eine immer längere Farbfolge zu bilden, bis höchstens 31 Farben.</translation>
    </message>
    <message>
        <source>Korvala ONLY gives the first color of the sequence.
Then the first player repeats that color and adds one.
The next player repeats the 2 first colors and adds one.
Each player continues repeating the last sequence and adds one.
The player who fails to repeat correctly the last sequence is 
eliminated.
Then restarts the game with the remaining players.
The last player left in the game wins.
If a player succeeds in repeating the longest sequence of 31 
colors, he is also the winner.</source>
        <translation>Korvala gibt NUR die erste Farbe der Folge vor. Die erste Person wiederholt sie und fügt eine Farbe hinzu. Die nächste wiederholt die ersten 2 Farben und fügt eine hinzu. So wiederholt jede Person reihum die ganze Folge und fügt eine Farbe hinzu. Wer die Folge nicht richtig wiederholt, scheidet aus. Dann beginnt das Spiel neu mit den übrigen Personen. Wer als Letzte oder Letzter übrig bleibt, gewinnt. Wer die längste Folge mit 31 Farben schafft, gewinnt ebenfalls.</translation>
    </message>
    <message>
        <source>Playing alone is obviously possible but the game will be less 
attractive as far as your can create a very repetitive sequence of 
colors.
But ... even with a repetitive sequence maybe you will get some 
difficulty to reach the maximum of 31 colors.</source>
        <translation>Natürlich kann man auch allein spielen, aber das ist weniger spannend, weil man sich dann eine sehr gleichförmige Folge ausdenken kann. Aber … selbst mit einer gleichförmigen Folge ist es gar nicht so leicht, 31 Farben zu erreichen!</translation>
    </message>
    <message>
        <source>As in game 1, each player is given a time delay of 5 seconds to 
repeat each color of the last sequence.</source>
        <translation>Wie in Spiel 1 hat jede Person für jede Farbe der Folge 5 Sekunden Zeit.</translation>
    </message>
    <message>
        <source>Game selector to 3. Level is automatically switched to 4.
Two, three or four players can play together.
The longest sequence is 31.
Each player chooses a color and click ONLY that color.
Play like in game 1 except that each player clicks its chosen color 
in the right order.</source>
        <translation>Spielwahl auf 3. Die Stufe springt von selbst auf 4. Zwei, drei oder vier Personen können zusammen spielen. Die längste Folge hat 31 Farben. Jede Person wählt eine Farbe und klickt NUR auf diese Farbe. Gespielt wird wie in Spiel 1, nur klickt jede Person ihre eigene Farbe an der richtigen Stelle der Folge.</translation>
    </message>
    <message>
        <source>If a player fails to click his color in the proper sequence, he is 
eliminated and his color is also eliminated.
Also, if a player waits more than 5 seconds to click, he is 
eliminated.
Then Korvala starts a new sequence with the remaining 
colors.</source>
        <translation>Wer seine Farbe nicht an der richtigen Stelle anklickt, scheidet aus, und seine Farbe mit ihm. Wer länger als 5 Sekunden mit dem Klicken wartet, scheidet ebenfalls aus. Dann beginnt Korvala eine neue Folge mit den übrigen Farben.</translation>
    </message>
    <message>
        <source>The last color and last player in the game is the winner !</source>
        <translation>Die letzte Farbe im Spiel und wer sie spielt, gewinnt!</translation>
    </message>
    <message>
        <source>If the case of three players, start the game normally but DON&apos;T 
ANSWER to the first color played by Korvala.
This color will be eliminated and the three players play with the 
three remaining colors.</source>
        <translation>Zu dritt beginnt ihr das Spiel wie immer, ANTWORTET aber NICHT auf die erste Farbe, die Korvala spielt. Diese Farbe scheidet aus, und ihr spielt zu dritt mit den drei übrigen Farben.</translation>
    </message>
    <message>
        <source>If the case of two players, each player chooses two colors to play 
with them. If one of his color is elimanated, he continues playing 
with his second color.</source>
        <translation>Zu zweit wählt jede Person zwei Farben und spielt mit beiden. Scheidet eine davon aus, spielt sie mit der anderen weiter.</translation>
    </message>
    <message>
        <source>Enjoy the game.</source>
        <translation>Viel Spaß beim Spielen!</translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s heading in the help text</comment>
        <translation>Spiel %1:</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>by %1</source>
        <comment>the author credit: the author&apos;s name</comment>
        <translation>von %1</translation>
    </message>
    <message>
        <source>%1 Group : Zendrik Software</source>
        <comment>the group&apos;s heading: the hosting service&apos;s name</comment>
        <translation>%1-Gruppe: Zendrik Software</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Bestleistungen</translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s best score follows</comment>
        <translation>Spiel %1:</translation>
    </message>
    <message numerus="yes">
        <source>%n colors</source>
        <comment>a best score: the number of colours repeated</comment>
        <translation>
            <numerusform>%n Farbe</numerusform>
            <numerusform>%n Farben</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
</context>
</TS>
