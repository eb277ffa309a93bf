<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Board</name>
    <message>
        <source>Blue pad</source>
        <translation>Blauwe knop</translation>
    </message>
    <message>
        <source>Yellow pad</source>
        <translation>Gele knop</translation>
    </message>
    <message>
        <source>Green pad</source>
        <translation>Groene knop</translation>
    </message>
    <message>
        <source>Red pad</source>
        <translation>Rode knop</translation>
    </message>
    <message>
        <source>%1: %2 or keypad %3</source>
        <comment>pad tool tip: the pad&apos;s name, its letter key, its keypad key</comment>
        <translation>%1: %2 of numeriek toetsenblok %3</translation>
    </message>
    <message>
        <source>Happy face</source>
        <translation>Blij gezicht</translation>
    </message>
    <message>
        <source>Sad face</source>
        <translation>Verdrietig gezicht</translation>
    </message>
    <message>
        <source>Neutral face</source>
        <translation>Neutraal gezicht</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Niveau 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Niveau 4</translation>
    </message>
    <message>
        <source>Game 1</source>
        <translation>Spel 1</translation>
    </message>
    <message>
        <source>Game 2</source>
        <translation>Spel 2</translation>
    </message>
    <message>
        <source>Game 3</source>
        <translation>Spel 3</translation>
    </message>
    <message>
        <source>Start or stop a game: Return</source>
        <translation>Een spel starten of stoppen: Enter</translation>
    </message>
    <message>
        <source>%1: Tab to it, then Space</source>
        <comment>selector tool tip: the selector&apos;s name</comment>
        <translation>%1: ga erheen met Tab, dan spatie</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>the help icon, as a screen reader says it</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>the info icon, as a screen reader says it</comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>info (help: F1)</source>
        <comment>the help icon&apos;s tool tip</comment>
        <translation>info (help: F1)</translation>
    </message>
    <message>
        <source>info (Tab to it, then Space)</source>
        <comment>the info icon&apos;s tool tip</comment>
        <translation>info (ga erheen met Tab, dan spatie)</translation>
    </message>
    <message>
        <source>START</source>
        <comment>board label above the start button: capitals, short</comment>
        <translation>START</translation>
    </message>
    <message>
        <source>GAME</source>
        <comment>board label above the game selectors 1 2 3: capitals, short</comment>
        <translation>SPEL</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <comment>board label above the level selectors 1 2 3 4: capitals, short</comment>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <source>Key %1</source>
        <comment>a pad&apos;s description: its letter key</comment>
        <translation>Toets %1</translation>
    </message>
    <message numerus="yes">
        <source>%n colours in game 1</source>
        <comment>a level selector&apos;s description: the colours to repeat in game 1</comment>
        <translation>
            <numerusform>%n kleur in spel 1</numerusform>
            <numerusform>%n kleuren in spel 1</numerusform>
        </translation>
    </message>
    <message>
        <source>Starts or stops a game, Return</source>
        <comment>START&apos;s description</comment>
        <translation>Start of stopt een spel, Enter</translation>
    </message>
    <message>
        <source>One player repeats the sequence</source>
        <comment>game 1&apos;s description</comment>
        <translation>Eén speler herhaalt de reeks</translation>
    </message>
    <message>
        <source>Each player repeats the sequence and adds a colour</source>
        <comment>game 2&apos;s description</comment>
        <translation>Elke speler herhaalt de reeks en voegt een kleur toe</translation>
    </message>
    <message>
        <source>Two to four players, a colour each</source>
        <comment>game 3&apos;s description</comment>
        <translation>Twee tot vier spelers, elk een kleur</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>a game 3 player&apos;s colour in an announcement</comment>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Best score for game %1: 1 colour.</source>
        <comment>said after a game&apos;s outcome: a new best score of one colour</comment>
        <translation>Beste score voor spel %1: 1 kleur.</translation>
    </message>
    <message numerus="yes">
        <source>Best score for game %1: %n colours.</source>
        <comment>said after a game&apos;s outcome: the new best score</comment>
        <translation>
            <numerusform>Beste score voor spel %1: %n kleur.</numerusform>
            <numerusform>Beste score voor spel %1: %n kleuren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Whole sequence repeated.</source>
        <comment>said when game 3 ends with the whole sequence repeated</comment>
        <translation>De hele reeks is herhaald.</translation>
    </message>
    <message>
        <source>You won.</source>
        <comment>said when game 1 or 2 is won</comment>
        <translation>Gewonnen!</translation>
    </message>
    <message>
        <source>Too late, game over.</source>
        <comment>said when a game is lost by the five seconds&apos; wait</comment>
        <translation>Te laat, spel voorbij.</translation>
    </message>
    <message>
        <source>Wrong colour, game over.</source>
        <comment>said when a game is lost by a wrong colour</comment>
        <translation>Verkeerde kleur, spel voorbij.</translation>
    </message>
    <message>
        <source>%1 out, too late.</source>
        <comment>said when a game 3 player is out: the player&apos;s colour</comment>
        <translation>%1 ligt eruit, te laat.</translation>
    </message>
    <message>
        <source>%1 out, wrong colour.</source>
        <comment>said when a game 3 player is out: the player&apos;s colour</comment>
        <translation>%1 ligt eruit, verkeerde kleur.</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <comment>said when game 3 ends: the last player&apos;s colour</comment>
        <translation>%1 wint.</translation>
    </message>
    <message>
        <source>Level 4, levels 1 to 3 unavailable.</source>
        <comment>said when game 2 is chosen, which plays at level 4 only</comment>
        <translation>Niveau 4, niveaus 1 tot 3 niet beschikbaar.</translation>
    </message>
    <message>
        <source>Levels 1 to 4 available.</source>
        <comment>said when game 1 or 3 is chosen again after game 2</comment>
        <translation>Niveaus 1 tot 4 beschikbaar.</translation>
    </message>
    <message>
        <source>Rules of the three games, F1</source>
        <comment>the help icon&apos;s description, said after its name</comment>
        <translation>Regels van de drie spellen, F1</translation>
    </message>
    <message>
        <source>Best scores and links</source>
        <comment>the info icon&apos;s description, said after its name</comment>
        <translation>Beste scores en links</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Memory Game</source>
        <translation>Geheugenspel</translation>
    </message>
    <message>
        <source>Repeat a growing sequence of lights and tones on four coloured pads</source>
        <translation>Herhaal een groeiende reeks lichtjes en tonen op vier gekleurde knoppen</translation>
    </message>
    <message>
        <source>memory;colors;colours;sequence;tones;lights;pads;</source>
        <translation>geheugen;kleuren;reeks;tonen;lichtjes;knoppen;</translation>
    </message>
    <message>
        <source>Memory game of lights and tones on four coloured pads</source>
        <translation>Geheugenspel met lichtjes en tonen op vier gekleurde knoppen</translation>
    </message>
    <message>
        <source>Korvala trains visual and audio memory. The board has four coloured pads, blue, yellow, green and red, each with its own tone. The computer lights the pads one after the other and the players repeat the colours by clicking the pads, with five seconds for each colour. A face in the middle of the board smiles at a win and frowns at a mistake.</source>
        <translation>Korvala traint het geheugen voor wat je ziet en hoort. Het bord heeft vier gekleurde knoppen, blauw, geel, groen en rood, elk met een eigen toon. De computer laat de knoppen een voor een oplichten en de spelers herhalen de kleuren door op de knoppen te klikken, met vijf seconden voor elke kleur. Een gezicht in het midden van het bord lacht bij winst en fronst bij een fout.</translation>
    </message>
    <message>
        <source>Three games are on offer:</source>
        <translation>Er zijn drie spellen:</translation>
    </message>
    <message>
        <source>Game 1: one player repeats a sequence that grows by one colour per turn, up to 8, 14, 20 or 31 colours depending on the level, played faster as it grows.</source>
        <translation>Spel 1: één speler herhaalt een reeks die elke beurt een kleur langer wordt, tot 8, 14, 20 of 31 kleuren naargelang het niveau, en steeds sneller gaat.</translation>
    </message>
    <message>
        <source>Game 2: the computer gives the first colour only; each player repeats the sequence and adds a colour of their own.</source>
        <translation>Spel 2: de computer geeft alleen de eerste kleur; elke speler herhaalt de reeks en voegt er een eigen kleur aan toe.</translation>
    </message>
    <message>
        <source>Game 3: each player owns a colour; a missed or late colour is out, and the last colour left wins.</source>
        <translation>Spel 3: elke speler heeft een eigen kleur; een gemiste of te late kleur ligt eruit, en de laatste kleur die overblijft wint.</translation>
    </message>
    <message>
        <source>The best score of each game is kept between runs.</source>
        <translation>De beste score van elk spel blijft bewaard tot de volgende keer.</translation>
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
        <translation>Korvala is een geheugenspel met kleuren en tonen voor je computer: het bord laat zijn gekleurde knoppen een voor een oplichten en klinken, en jij herhaalt ze in dezelfde volgorde.</translation>
    </message>
    <message>
        <source>This program will train your visual memory and your audio memory.
Each game starts when clicking the START button.</source>
        <translation>Dit spel traint je geheugen voor wat je ziet en wat je hoort. Elk spel begint als je op de knop START klikt.</translation>
    </message>
    <message>
        <source>Game selector to 1. One player plays.
The purpose is to make the user replay the sequence played by 
the computer. </source>
        <translation>Spelkeuze op 1. Eén speler speelt. Het doel is de reeks na te spelen die de computer heeft voorgespeeld.</translation>
    </message>
    <message>
        <source>Korvala starts with just one colour. Repeat that color by 
clicking it.
Then Korvala replays this first color and adds one.
Repeat these 2 colors in order.
Then Korvala will duplicate these 2 first colors and add one.
Continue playing as long as you can repeat each sequence of 
colors correctly. </source>
        <translation>Korvala begint met maar één kleur. Herhaal die door erop te klikken. Dan speelt Korvala die eerste kleur opnieuw en voegt er een aan toe. Herhaal deze 2 kleuren in de juiste volgorde. Daarna speelt Korvala de eerste 2 kleuren en voegt er weer een toe. Speel door zolang je elke reeks goed kunt herhalen.</translation>
    </message>
    <message>
        <source>The full length of the sequence is 8 colours at level 1,  14 colours 
at level 2, 20 colours at level 3 and 31 colours at level 4.
After 5th, 9th and 13th colour, Korvala increases speed.</source>
        <translation>De hele reeks telt 8 kleuren op niveau 1, 14 op niveau 2, 20 op niveau 3 en 31 op niveau 4. Na de 5e, 9e en 13e kleur gaat Korvala sneller.</translation>
    </message>
    <message>
        <source>When replaying the current sequence, the player is given a time 
delay of 5 seconds between clicking each colour.</source>
        <translation>Bij het naspelen heb je voor elke kleur 5 seconden de tijd.</translation>
    </message>
    <message>
        <source>You succeed when you replay exactly  the full sequence at a 
given level with no error.
You loose when you click a false colour or if you wait beyond the 
time delay between two successive colours.</source>
        <translation>Je wint als je de hele reeks van het gekozen niveau zonder fout naspeelt. Je verliest als je op een verkeerde kleur klikt of tussen twee kleuren langer wacht dan mag.</translation>
    </message>
    <message>
        <source>Game selector to 2. Level is automatically switched to 4.
One or more players can play together.
The purpose is to create a longer and longer sequence of colors 
until a maximum of 31.</source>
        <translation>Spelkeuze op 2. Het niveau springt vanzelf op 4. Eén of meer spelers kunnen samen spelen. Het doel is een steeds langere reeks kleuren te maken, tot hoogstens 31.</translation>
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
        <translation>Korvala geeft ALLEEN de eerste kleur van de reeks. De eerste speler herhaalt die en voegt er een toe. De volgende speler herhaalt de eerste 2 kleuren en voegt er een toe. Zo herhaalt iedereen om de beurt de hele reeks en voegt er een kleur aan toe. Wie de reeks niet goed herhaalt, ligt eruit. Dan begint het spel opnieuw met de spelers die over zijn. De laatste speler die overblijft, wint. Wie de langste reeks van 31 kleuren weet te herhalen, wint ook.</translation>
    </message>
    <message>
        <source>Playing alone is obviously possible but the game will be less 
attractive as far as your can create a very repetitive sequence of 
colors.
But ... even with a repetitive sequence maybe you will get some 
difficulty to reach the maximum of 31 colors.</source>
        <translation>Je kunt natuurlijk ook alleen spelen, maar dat is minder spannend, omdat je dan een heel eentonige reeks kunt bedenken. Maar… zelfs met een eentonige reeks is 31 kleuren halen nog niet zo makkelijk!</translation>
    </message>
    <message>
        <source>As in game 1, each player is given a time delay of 5 seconds to 
repeat each color of the last sequence.</source>
        <translation>Net als in spel 1 heeft elke speler 5 seconden voor elke kleur van de reeks.</translation>
    </message>
    <message>
        <source>Game selector to 3. Level is automatically switched to 4.
Two, three or four players can play together.
The longest sequence is 31.
Each player chooses a color and click ONLY that color.
Play like in game 1 except that each player clicks its chosen color 
in the right order.</source>
        <translation>Spelkeuze op 3. Het niveau springt vanzelf op 4. Twee, drie of vier spelers kunnen samen spelen. De langste reeks telt 31 kleuren. Elke speler kiest een kleur en klikt ALLEEN op die kleur. Je speelt zoals in spel 1, maar elke speler klikt op het juiste moment in de reeks op zijn eigen kleur.</translation>
    </message>
    <message>
        <source>If a player fails to click his color in the proper sequence, he is 
eliminated and his color is also eliminated.
Also, if a player waits more than 5 seconds to click, he is 
eliminated.
Then Korvala starts a new sequence with the remaining 
colors.</source>
        <translation>Wie niet op het juiste moment op zijn kleur klikt, ligt eruit, en zijn kleur ook. Wie langer dan 5 seconden wacht met klikken, ligt er ook uit. Dan begint Korvala een nieuwe reeks met de kleuren die over zijn.</translation>
    </message>
    <message>
        <source>The last color and last player in the game is the winner !</source>
        <translation>De laatste kleur in het spel, en wie die speelt, wint!</translation>
    </message>
    <message>
        <source>If the case of three players, start the game normally but DON&apos;T 
ANSWER to the first color played by Korvala.
This color will be eliminated and the three players play with the 
three remaining colors.</source>
        <translation>Met drie spelers begin je het spel zoals altijd, maar je ANTWOORDT NIET op de eerste kleur die Korvala speelt. Die kleur ligt eruit, en de drie spelers spelen met de drie kleuren die over zijn.</translation>
    </message>
    <message>
        <source>If the case of two players, each player chooses two colors to play 
with them. If one of his color is elimanated, he continues playing 
with his second color.</source>
        <translation>Met twee spelers kiest elke speler twee kleuren en speelt met allebei. Ligt een ervan eruit, dan speelt hij door met de andere.</translation>
    </message>
    <message>
        <source>Enjoy the game.</source>
        <translation>Veel plezier!</translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s heading in the help text</comment>
        <translation>Spel %1:</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>by %1</source>
        <comment>the author credit: the author&apos;s name</comment>
        <translation>door %1</translation>
    </message>
    <message>
        <source>%1 Group : Zendrik Software</source>
        <comment>the group&apos;s heading: the hosting service&apos;s name</comment>
        <translation>%1-groep: Zendrik Software</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Beste scores</translation>
    </message>
    <message>
        <source>Game %1 :</source>
        <comment>a game&apos;s best score follows</comment>
        <translation>Spel %1:</translation>
    </message>
    <message numerus="yes">
        <source>%n colors</source>
        <comment>a best score: the number of colours repeated</comment>
        <translation>
            <numerusform>%n kleur</numerusform>
            <numerusform>%n kleuren</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
</context>
</TS>
